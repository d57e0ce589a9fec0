// ExhibitionVehicleCameraControllar.cpp -- finger movement as fractions of the screen turns the showroom camera.
#include "game/camera/ExhibitionVehicleCameraControllar.h"

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/camera/CameraExhibitionVehicle.h"
#include "game/camera/CameraManager.h"
#include "game/core/BuildBind.h"
#include "game/ui/PointerHandleEvent.h"

// Links one finger on the touch area to the showroom camera. Init finds the camera and the pointer
// component and binds the handlers, so it has to run before touches have an effect. OnDown notes
// which finger landed and stops the camera's own motion, Update feeds that finger's movement to
// the camera each frame, and OnUp hands motion back. IsDown and TouchFingerId carry the state
// between them.
ExhibitionVehicleCameraControllar* ExhibitionVehicleCameraControllar::BuildBind(engine::Node& node) {
    return BuildBindOn<ExhibitionVehicleCameraControllar>(node);
}

void ExhibitionVehicleCameraControllar::Init() {
    CameraExhibitionVehicle = CameraManager::Instance()->CameraExhibitionVehicle();
    PointerHandle = GetComponent<PointerHandleEvent>();
    // An existing pointer component is reused, and the Bind calls below need one to be present.
    if (!PointerHandle) PointerHandle = node()->AddComponent<PointerHandleEvent>();
    VerticalSpaceRange = static_cast<float>(engine::Screen::height());
    HorizontalSpaceRange = static_cast<float>(engine::Screen::width());
    PointerHandle->OnDown.Bind(this, &ExhibitionVehicleCameraControllar::OnDown);
    PointerHandle->OnUp.Bind(this, &ExhibitionVehicleCameraControllar::OnUp);
}

void ExhibitionVehicleCameraControllar::CloseController() {
    // Clearing IsDown along with the disabling keeps a later OpenController from resuming a drag
    // that began before the close.
    SetEnabled(false);
    IsDown = false;
}

void ExhibitionVehicleCameraControllar::OnDown(const engine::PointerEventData& e) {
    IsDown = true;
    if (CameraExhibitionVehicle) {
        CameraExhibitionVehicle->CloseAutoFreeMove();
        CameraExhibitionVehicle->CloseSlowActing();
    }
    // The pointer event is matched to a touch by position, because Update needs a finger id to
    // follow.
    for (const engine::Touch& t : engine::Input::touches())
        if (t.position == e.position) TouchFingerId = t.fingerId;
}

void ExhibitionVehicleCameraControllar::OnUp(const engine::PointerEventData&) {
    IsDown = false;
    if (!CameraExhibitionVehicle) return;
    CameraExhibitionVehicle->OpenAutoFreeMove();
    CameraExhibitionVehicle->OpenSlowActing();
}

void ExhibitionVehicleCameraControllar::Update() {
    // The range tests guard the divisions below, as both ranges are 0 until Init has run.
    if (!IsDown || !CameraExhibitionVehicle || HorizontalSpaceRange <= 0 || VerticalSpaceRange <= 0) return;
    for (const engine::Touch& t : engine::Input::touches()) {
        if (t.fingerId != TouchFingerId) continue;
        // Dividing by the screen size makes the turn independent of resolution: 54 pixels on a
        // 1080 pixel wide screen give 0.05.
        const float h = t.deltaPosition.x / HorizontalSpaceRange;
        const float v = t.deltaPosition.y / VerticalSpaceRange;
        CameraExhibitionVehicle->RotaHorzontialAngle(h);
        CameraExhibitionVehicle->RotaVerticalAngle(v);
        CameraExhibitionVehicle->SetHorzontialSlowActAngle(h);
        CameraExhibitionVehicle->SetVercitalSlowActAngle(v);
    }
}
