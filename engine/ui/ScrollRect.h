// ScrollRect.h -- drags its content inside a viewport, with inertia and an elastic edge.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {


// Fields in asset files: "content", "viewport" (node paths), "vertical", "horizontal", "movementType"
//   ("Elastic" | "Clamped" | "Unrestricted"), "elasticity", "inertia", "decelerationRate".
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    bool vertical = true, horizontal = false;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* c) { content_ = c; }
    RectTransform* viewport() const;
    // 1 at the top of the content, 0 at its bottom.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    float velocityY() const { return velocity_; }
    void StopMovement() { velocity_ = 0; }

    void Deserialize(const FieldReader& r) override;
    void LateUpdate() override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

private:
    // How far the content must move (canvas units, +y up) to sit inside the viewport.
    float offsetY() const;
    float screenToCanvasY(float pixels) const;
    Ref<RectTransform> content_, viewport_;
    bool dragging_ = false;
    float velocity_ = 0, elasticVelocity_ = 0, dragStartPos_ = 0, pointerStart_ = 0, prevPos_ = 0;
};

}  // namespace engine
