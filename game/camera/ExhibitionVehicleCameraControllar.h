// ExhibitionVehicleCameraControllar.h -- the garage's touch area: a finger dragged over it turns the showroom
// camera, and a flick keeps it turning for a moment after the finger lifts.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "game/camera/CameraExhibitionVehicle.h"

class PointerHandleEvent;

class ExhibitionVehicleCameraControllar : public engine::Component {
public:
    engine::Ref<::CameraExhibitionVehicle> CameraExhibitionVehicle;
    engine::Ref<PointerHandleEvent> PointerHandle;
    float VerticalSpaceRange = 0;    // screen height, pixels
    float HorizontalSpaceRange = 0;  // screen width, pixels
    int TouchFingerId = 0;
    bool IsDown = false;

    static ExhibitionVehicleCameraControllar* BuildBind(engine::Node& node);
    void Init();
    void BindCamera(::CameraExhibitionVehicle* camera) { CameraExhibitionVehicle = camera; }
    void OpenController() { SetEnabled(true); }
    void CloseController();
    void Update() override;

private:
    void OnDown(const engine::PointerEventData& e);
    void OnUp(const engine::PointerEventData& e);
};
