// StartDialog.cpp -- the start screen shows the start-screen camera's picture; start leads into driving.
#include "game/dialogs/menu/StartDialog.h"

#include "engine/anim/Animation.h"
#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraChooseVehicle.h"
#include "game/camera/CameraManager.h"
#include "game/config/LanguageManager.h"
#include "game/dialogs/drive/ControlDialog.h"
#include "game/guide/GuideManager.h"
#include "game/save/PlayerPrefsTools.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/LoadingResDialog.h"
#include "game/ui/UIContent.h"
#include "game/vehicle/VehicleManager.h"

// Puts the choose-vehicle camera's picture behind the title and start button, and turns a press of
// that button into free driving. Init makes one render texture and gives it to the RawImage;
// AfterShow points the camera at the same texture and switches it on, and AfterHide makes the
// camera invisible again. The exit clip ends in Hide through an animation event, while the start
// button hides the dialog directly once loading reports completion.
RD_REGISTER_DIALOG(StartDialog, UIDialogType::Start);

void StartDialog::Init() {
    _btnStart = BindBtn("BtnStart");
    _txtBtnStart = GetCom<engine::Text>("BtnStart/TxtBtn");
    _txtTitle = GetCom<engine::Text>("Title");
    _cameraShowTexture = GetCom<engine::RawImage>("CameraShowTexture");
    _anim = PanelGo()->GetComponent<engine::Animation>();
    // This event is what closes the dialog after HideByAnim, which itself only starts the clip.
    AnimationEventLoader::BuildBind(_anim.get())->AddAnimationEvent(_anim->GetClip("UI_Start_Out"), 1, [this] { Hide(); });
    // The size is read once, here, and later shows reuse the same texture.
    _renderTexture = std::make_shared<engine::RenderTexture>(engine::Screen::width(), engine::Screen::height());
    _cameraShowTexture->SetTexture(_renderTexture);
}

void StartDialog::ShowByAnim() {
    Show(true, 0);
    _anim->Play("UI_Start_In");
}

void StartDialog::HideByAnim() {
    _anim->Play("UI_Start_Out");
}

void StartDialog::AfterShow() {
    _txtTitle->SetText(LanguageManager::Instance().GetValue(1010002));
    _txtBtnStart->SetText(LanguageManager::Instance().GetValue(1010001));
    CameraChooseVehicle* cam = CameraManager::Instance()->CameraChooseVehicle();
    // The target is set before the camera is made visible and rendering is opened, so its picture
    // goes into the texture the RawImage already holds.
    cam->SetTargetTexture(_renderTexture);
    cam->SetVisble(true);
    cam->OpenRender();
}

void StartDialog::AfterHide() { CameraManager::Instance()->CameraChooseVehicle()->SetVisble(false); }

void StartDialog::CanvasHideLogic() {
    if (_anim) _anim->Stop();
    BaseDialog::CanvasHideLogic();
}

void StartDialog::OnBtnClick(engine::Button* btn) {
    BaseDialog::OnBtnClick(btn);
    if (btn != _btnStart.get()) return;
    auto* vm = CitySimulation::VehicleManager::Instance();
    // The drive state is set to Free before the current vehicle is driven.
    vm->SetDriveState(CitySimulation::DriveState::Free);
    vm->DriveCurVehicle();
    // The start screen stays up until the loading point completes; only then does it give way to
    // ControlDialog, and the guide starts last, over the driving controls, if the save does not
    // yet mark it complete.
    LoadingResDialog::Instance().PaddingLodingPoint()->CompeletePoint([this] {
        Hide();
        ControlDialog::Instance().Show(true, 0);
        if (!PlayerPrefsTools::IsCompleteGuide()) GuideManager::Instance()->StartGuide();
    });
}
