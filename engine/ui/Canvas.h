// Canvas.h -- the root of a UI tree: its reference layout scaled to the screen, drawn in child order.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Affine2.h"

namespace engine {

// Fields in asset files: "sortingOrder". Give the node a "rect"; the canvas fills the screen whatever it says.
class Canvas : public Component {
public:
    // Canvases draw in ascending sorting order (equal orders in the order they were enabled).
    int sortingOrder = 0;

    void Deserialize(const FieldReader& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Canvas units per screen pixel are 1 / scaleFactor(); the canvas rectangle fills the screen.
    float scaleFactor() const;
    Vec2 size() const;
    // Canvas rect space (origin at the canvas centre) to screen pixels.
    Affine2 CanvasToScreen() const;
    // A canvas that is not under another UI rectangle.
    bool isRootCanvas() const;

    // Enabled root canvases, bottom first.
    static const std::vector<Canvas*>& Sorted();

private:
    int enableSerial_ = 0;
};

}  // namespace engine
