// WarnDialog.cpp -- slides in when durability first runs low; the video button asks the ad hook for a repair.
#include "game/dialogs/notices/WarnDialog.h"

#include <cstdio>

#include "engine/anim/Animation.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/UISounds.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/UIContent.h"
#include "game/vehicle/VehicleImpact.h"
#include "game/vehicle/VehicleManager.h"

RD_REGISTER_DIALOG(WarnDialog, UIDialogType::Warn);

void WarnDialog::Init() {
    _txtInfo = GetCom<engine::Text>("Window/TxtInfo");
    _txtDurable = GetCom<engine::Text>("Window/ImgNotice/TxtDurable");
    _txtBtnVideo = GetCom<engine::Text>("Window/BtnVideo/TxtBtn");
    // Buttons of the warning are not reported to the host app, so they skip the base click handler.
    _btnVideo = GetCom<engine::Button>("Window/BtnVideo");
    _btnClose = GetCom<engine::Button>("Window/BtnClose");
    for (engine::Button* b : {_btnVideo.get(), _btnClose.get()}) b->onClick.Add(this, [this, b] { OnBtnClick(b); });
    _anim = PanelGo()->GetComponent<engine::Animation>();
    AnimationEventLoader::BuildBind(_anim.get())->AddAnimationEvent(_anim->GetClip("UI_Window_Side_Out"), 1, [this] { Hide(); });
}

void WarnDialog::ShowByAnim() {
    Show(true, 0);
    AfterShow(AdType::Banner, "main");
    _txtInfo->SetText(LanguageManager::Instance().GetValue(1009003));
    // The durability left, as the driving screen writes it, under the warning.
    const VehicleImpact* impact = CitySimulation::VehicleManager::Instance()->CurVehicleImpact();
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.1f", impact ? impact->CurSurplusDruablePercent() * 100 : 0.0f);
    _txtDurable->SetText(LanguageManager::Instance().GetValueToFormat(1015001, {percent}));
    _txtBtnVideo->SetText(LanguageManager::Instance().GetValue(1009004));
    _anim->Play("UI_Window_Side_In");
}

void WarnDialog::HideByAnim() { _anim->Play("UI_Window_Side_Out"); }

void WarnDialog::CanvasHideLogic() {
    if (_anim) _anim->Stop();
    BaseAdDialog::CanvasHideLogic();
}

void WarnDialog::OnBtnClick(engine::Button* btn) {
    UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0);
    if (btn == _btnClose.get()) {
        HideByAnim();
    } else if (btn == _btnVideo.get()) {
        ShowVideo("repair", BounsTipsType::RepairVehicle, 0, [](int) {
            CitySimulation::VehicleManager::Instance()->RepairVehicle(SaveDataManager::Instance().CurDriveVehicleId());
        });
    }
}
