// RectTransform.h -- a UI node's rectangle: anchors in the parent rectangle, pivot, anchored position and size.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Affine2.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    void Deserialize(const FieldReader& r) override;

    // The rectangle in its own space: the pivot is the origin.
    Rect rect() const;
    Vec2 size() const { return {rect().width, rect().height}; }
    void SetSizeWithCurrentAnchors(Vec2 size);  // sizeDelta for the wanted size in the current parent
    // Local position of the pivot in the parent's rect space (the editor's localPosition), and its setter.
    Vec2 localPosition() const;
    void SetLocalPosition(Vec2 p);

    // From this rect space to the parent's rect space (node scale and z rotation included).
    Affine2 LocalToParent() const;
    // From this rect space to screen pixels (origin bottom-left); identity above a canvas.
    Affine2 LocalToScreen() const;
    // The rectangle's four corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    void GetScreenCorners(Vec2 out[4]) const;
    Vec2 ScreenCenter() const;
    // True when the screen point falls inside the rectangle.
    bool ContainsScreenPoint(Vec2 p) const;
    // The canvas above (or on) this node; null outside any canvas.
    Canvas* canvas() const;

    static RectTransform* Of(const Node* n);

    // The same computations for a known parent rectangle (tree walks pass it down instead of asking up).
    Rect RectIn(const Rect& parentRect) const;
    Vec2 LocalPositionIn(const Rect& parentRect) const;
    Affine2 LocalToParentIn(const Rect& parentRect) const;

private:
    Rect parentRect() const;
    Canvas* rootCanvasHere() const;
    // The enabled canvas on this node, set by the canvas itself, so layout need not search for it.
    Canvas* canvasHere_ = nullptr;
    friend class Canvas;
};

}  // namespace engine
