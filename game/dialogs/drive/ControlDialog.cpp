// ControlDialog.cpp -- the driving screen's widgets, its show/hide steps, pedals, gears, buttons and read-outs.
#include "game/dialogs/drive/ControlDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/Animation.h"
#include "engine/core/DebugState.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/VehicleController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GameConfig.h"
#include "game/config/LanguageManager.h"
#include "game/controls/CarPhoneInput.h"
#include "game/controls/ControlModeButton.h"
#include "game/controls/ControlModeEmulation.h"
#include "game/controls/ControlModeGravity.h"
#include "game/controls/ControlModeLine.h"
#include "game/controls/GearSelect.h"
#include "game/controls/HudKeyboardInput.h"
#include "game/controls/InputAxes.h"
#include "game/core/BroadcastMessageManager.h"
#include "game/core/TimerManager.h"
#include "game/dialogs/menu/MainMenuDialog.h"
#include "game/guide/GuideEventManager.h"
#include "game/dialogs/mission/NormalPickPatientPauseDialog.h"
#include "game/dialogs/endless/EndlessPickPatientPauseDialog.h"
#include "game/dialogs/notices/InformDialog.h"
#include "game/dialogs/notices/MakeSureDialog.h"
#include "game/dialogs/map/MiniMapSubDialog.h"
#include "game/platform/SendMsgAndroidUtil.h"
#include "game/save/SaveDataManager.h"
#include "game/mission/MissionManager.h"
#include "game/sound/UISounds.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/FlashTxt.h"
#include "game/ui/PointerHandleEvent.h"
#include "game/ui/UIContent.h"
#include "game/vehicle/GearBox.h"
#include "game/vehicle/VehicleData.h"
#include "game/vehicle/VehicleImpact.h"
#include "game/vehicle/VehicleLight.h"
#include "game/vehicle/VehicleManager.h"

using CitySimulation::DriveState;
using CitySimulation::VehicleManager;

// Ties the driving screen's widgets to the current vehicle: pedal, gear and belt actions go out to
// the phone input and the vehicle manager, and speed, durability, money and rescue time come back
// as text. Init finds the widgets and builds the helpers, AfterShow fills them in and subscribes
// to the events, and AfterHide takes the same subscriptions off again. In between, the timer
// service's per-frame event drives Update, which polls the vehicle and carries on what the money
// and rescue events have flagged. Leaving by animation ends in OnHideAnimEnd, which hides the
// screen and then runs the stored callback.
RD_REGISTER_DIALOG(ControlDialog, UIDialogType::Control);

namespace {
// Null both when no vehicle data is current and when that data holds no light, so callers test the
// result.
VehicleLight* CurVehicleLight() {
    VehicleData* data = VehicleManager::Instance()->CurVehicleData();
    return data ? data->VehicleLight.get() : nullptr;
}
}  // namespace

ControlDialog::ControlDialog() = default;
ControlDialog::~ControlDialog() = default;

void ControlDialog::BindCarPhoneInput(CarPhoneInput* input) { _carPhoneInput = input; }

// Rounds up, so the count reaches 0 only when the wait is over: 29.2 gives 30, and 30.0004 also
// gives 30 where a bare ceil would give 31.
int ControlDialog::RescueSecondsToWait(float seconds) {
    // A millisecond's slack: the timer's float count-down lands a hair above the whole second it means.
    const float whole = std::ceil(seconds - 0.001f);
    // A wait that has run below zero gives 0, and no wait reads longer than the full delay.
    return static_cast<int>(std::clamp(whole, 0.0f, GameConfig::RESCUE_SERVICE_DELAY));
}

// The leading zero is a literal used below 600 seconds, where the minutes have one digit: 75 gives
// 01:15 and 600 gives 10:00.
std::string ControlDialog::FormatRescueTime(float seconds) {
    const int s = RescueSecondsToWait(seconds);
    char buf[32];
    std::snprintf(buf, sizeof buf, s < 600 ? "0%d:%02d" : "%d:%02d", s / 60, s % 60);
    return buf;
}

// The sign is dropped, so driving backwards reads as a positive speed and a tiny negative one does
// not print as -0.
std::string ControlDialog::FormatSpeed(float metersPerSecond) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", std::fabs(metersPerSecond * SPEED_TO_SHOW_COFF));
    return buf;
}

std::string ControlDialog::SpeedText() const { return _txtSpeed ? _txtSpeed->text() : std::string(); }

std::string ControlDialog::RescueText() const { return _txtBtnRescure ? _txtBtnRescure->text() : std::string(); }

void ControlDialog::Init() {
    engine::Node& root = *PanelGo();
    _btnBakeUpDownEvent = GetCom<PointerHandleEvent>("BtnBrake");
    _btnThrottleUpDownEvent = GetCom<PointerHandleEvent>("BtnGas");
    _txtBtnRescure = GetCom<engine::Text>("BtnRescue/TxtInfo");
    _txtSpeed = GetCom<engine::Text>("InfoDurable/UISpeed/Txt_Value");
    _txtSpeedTitle = GetCom<engine::Text>("InfoDurable/UISpeed/Txt_KMH");
    _txtDurable = GetCom<engine::Text>("InfoDurable/UITitle/TxtValue");
    _imgDurable = GetCom<engine::Image>("InfoDurable/UIProgBar/Bar");
    _txtMoney = GetCom<engine::Text>("InfoMoney/TxtValue");
    _txtBtnSafety = GetCom<engine::Text>("BtnSafety/TxtBtn");
    _txtBrake = GetCom<engine::Text>("BtnBrake/Txt");
    _txtGas = GetCom<engine::Text>("BtnGas/Txt");
    _anim = root.GetComponent<engine::Animation>();

    // The GearSelect node is dereferenced unchecked, so the panel must contain it. A gear picked
    // on the widget comes back through ChangeGearSelector.
    _gearSelect = std::make_unique<GearSelect>(*FindNode("GearSelect"), [this](TransmissionGearSelector g) { ChangeGearSelector(g); });
    _durbleFlashTxt = std::make_unique<FlashTxt>(_txtDurable.get(), engine::Color(0.7254902f, 0.7294118f, 0.7254902f, 1),
                                                 engine::Color(1, 0, 0, 1), 0.5f);
    _controlModeLine = ControlModeLine::BuidBind(root);
    _controlModeEmulation = ControlModeEmulation::BuildBind(root);
    _controlModeButton = ControlModeButton::BuidBind(root);
    _controlModeGravity = ControlModeGravity::BuildBind(root);
    _miniMapSubDialog = std::make_unique<MiniMapSubDialog>();
    _miniMapSubDialog->BindSubDialog(FindNode("MiniMapDialog"));

    _btnSafety = BindBtn("BtnSafety");
    _btnRescue = BindBtn("BtnRescue");
    _btnPause = BindBtn("BtnPause");
    _btnMainMenu = BindBtn("BtnMenu");
    _btnBakeUpDownEvent->OnDown.Bind(this, &ControlDialog::OnBrakeDown);
    _btnBakeUpDownEvent->OnUp.Bind(this, &ControlDialog::OnBrakeUp);
    _btnThrottleUpDownEvent->OnDown.Bind(this, &ControlDialog::OnGasDown);
    _btnThrottleUpDownEvent->OnUp.Bind(this, &ControlDialog::OnGasUp);
    // HideByAnim relies on this event: without it the out clip would play, but Hide and the stored
    // callback would never run.
    AnimationEventLoader::BuildBind(_anim.get())->AddAnimationEvent(_anim->GetClip(ANIM_NAME_OUT), 1, [this] { OnHideAnimEnd(); });
    _guideLockPauseFunction = false;
    // The keys work by pressing the panel's own widgets, so they need the root and no handlers of
    // their own here.
    _hudKeyboardInput = root.AddComponent<HudKeyboardInput>();
    _hudKeyboardInput->Bind(&root);
}

void ControlDialog::CanvasShowLogic() {
    BaseDialog::CanvasShowLogic();
    // The belt state picks the entry clip at each show, so a screen reopened with the belt on does
    // not start from the unfastened look.
    _anim->Play(VehicleManager::Instance()->HaveFastenBelt ? ANIM_NAME_HAVE_BELT_IN : ANIM_NAME_NO_BELT_IN);
}

void ControlDialog::CanvasHideLogic() {
    if (_anim) _anim->Stop();
    BaseDialog::CanvasHideLogic();
}

// Texts, gear, steering mode and money are all read afresh, since they may have changed while the
// screen was hidden. The events are bound last, once the state their handlers work on is filled
// in; each Bind here needs its Unbind in AfterHide.
void ControlDialog::AfterShow() {
    // An empty cached figure never equals a formatted one, so the next Update with a vehicle
    // writes the durability text even if the value is the same.
    _shownDurable.clear();  // the language may have changed since the last show
    _isNeedSyncRescueTime = false;
    _brakeUpEventDontInvoke = false;
    _txtSpeedTitle->SetText(LanguageManager::Instance().GetValue(1015002));
    _txtBtnSafety->SetText(LanguageManager::Instance().GetValue(TXT_FASTEN_BELT));
    _txtBrake->SetText(LanguageManager::Instance().GetValue(TXT_BRAKE));
    _txtGas->SetText(LanguageManager::Instance().GetValue(TXT_GAS));
    _miniMapSubDialog->Show();
    VehicleManager* vm = VehicleManager::Instance();
    // Must be set before SwitchControlMode below, which hands this input to the steering mode it
    // enables.
    _carPhoneInput = vm->CarPhoneInput.get();
    SyncGearBoxShow();
    SwitchControlMode(static_cast<int>(SaveDataManager::Instance().CurControlMode()));
    // Exactly one of the two buttons shows: the main menu in free driving, pause in any other
    // drive state.
    const bool free = vm->CurDriveState == DriveState::Free;
    _btnMainMenu->node()->SetActive(free);
    _btnPause->node()->SetActive(!free);
    // Both ends of the money count start at the present balance, so opening the screen shows it at
    // once without counting.
    _curMoneyShow = _lerpMoneyStart = static_cast<float>(SaveDataManager::Instance().Money());
    _isLerpMoneyShow = false;
    _txtMoney->SetText(std::to_string(static_cast<long long>(_curMoneyShow)));
    // Called directly because the cool-down may have begun or ended before the event was bound.
    RefreshRescueServiceShow();
    vm->OnRescueServiceCoolDownEvent.Bind(this, &ControlDialog::RefreshRescueServiceShow);
    SaveDataManager::Instance().OnMoneyChangeEvent.Bind(this, &ControlDialog::RefreshMoneyShow);
    TimerManager::Instance()->UpdateDelegateEvent.Bind(this, &ControlDialog::Update);
    // The cast makes the object match the base class method; AfterHide has to pass the same pair
    // to unbind it.
    TimerManager::Instance()->UpdateDelegateEvent.Bind(static_cast<GraphicFlash*>(_durbleFlashTxt.get()), &GraphicFlash::Update);
}

void ControlDialog::AfterHide() {
    TimerManager::Instance()->UpdateDelegateEvent.Unbind(this, &ControlDialog::Update);
    TimerManager::Instance()->UpdateDelegateEvent.Unbind(static_cast<GraphicFlash*>(_durbleFlashTxt.get()), &GraphicFlash::Update);
    VehicleManager::Instance()->OnRescueServiceCoolDownEvent.Unbind(this, &ControlDialog::RefreshRescueServiceShow);
    SaveDataManager::Instance().OnMoneyChangeEvent.Unbind(this, &ControlDialog::RefreshMoneyShow);
    // -1 switches every steering mode off and enables none.
    SwitchControlMode(-1);
    _miniMapSubDialog->Hide();
    // Lifts widgets still held by keys, so that a pedal does not stay pressed once the screen is
    // gone.
    _hudKeyboardInput->ReleaseAll();
    // Update sets this axis each frame but is unbound by now, so a hand brake held at this moment
    // would otherwise stay on.
    if (_carPhoneInput) _carPhoneInput->HandBakeAxis = 0;
}

// The index is the stored control mode cast to int, so the array order must agree with that enum
// and with the names in the hudSteer dump. All modes are disabled before one is enabled, so two
// never steer the same input.
void ControlDialog::SwitchControlMode(int mode) {
    IControlMode* modes[] = {_controlModeLine.get(), _controlModeEmulation.get(), _controlModeButton.get(), _controlModeGravity.get()};
    for (IControlMode* m : modes)
        if (m) m->DisEnableMode();
    // An index outside 0 to 3, or one whose mode was not built, is recorded as -1 and leaves
    // steering off.
    _shownControlMode = mode >= 0 && mode < 4 && modes[mode] ? mode : -1;
    if (_shownControlMode >= 0) modes[mode]->EnableMode(_carPhoneInput.get());
}

float ControlDialog::SteerAxis() const { return _carPhoneInput ? _carPhoneInput->SteerAxis : 0; }

void ControlDialog::Update() {
    // Without a current vehicle or impact component the matching read-outs are skipped and keep
    // their last text.
    VehicleManager* vm = VehicleManager::Instance();
    if (engine::VehicleController* vc = vm->CurVehicleController()) _txtSpeed->SetText(FormatSpeed(vc->speed()));
    if (VehicleImpact* impact = vm->CurVehicleImpact()) {
        // A fraction, not a percentage: 0.456 shows as 45.6 and fills the bar to 0.456.
        const float p = impact->CurSurplusDruablePercent();
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.1f", p * 100);
        // The text is only formatted again when the figure shown changes (no allocation on most frames).
        if (_shownDurable != buf) {
            _shownDurable = buf;
            _txtDurable->SetText(LanguageManager::Instance().GetValueToFormat(1015001, {_shownDurable}));
        }
        _imgDurable->SetFillAmount(p);
        // Runs on every frame, so OpenFlash and CloseFlash must bear being called again in the
        // same state.
        if (p <= 0) _durbleFlashTxt->OpenFlash();
        else _durbleFlashTxt->CloseFlash();
    }
    // No widget carries the hand brake: its key or pad button acts straight on the input while driving.
    if (_carPhoneInput)
        _carPhoneInput->HandBakeAxis = vm->HaveFastenBelt && engine::Input::GetButton(InputAxes::HandBake) ? 1.0f : 0.0f;
    UpdateMoneyShow();
    // Only while the service cools down; once it is ready, RefreshRescueServiceShow has put the
    // plain label back and this must not overwrite it.
    if (_isNeedSyncRescueTime) _txtBtnRescure->SetText(FormatRescueTime(vm->ResuceServiceWaitTime()));
}

// Counts the shown sum towards the balance, with the seconds since the last change as the lerp
// factor, so a count lasts one second. From 100 to 300, a quarter of a second in shows 150. The
// balance is read again each frame, so the count heads for the newest value.
void ControlDialog::UpdateMoneyShow() {
    if (!_isLerpMoneyShow) return;
    const float money = static_cast<float>(SaveDataManager::Instance().Money());
    _curMoneyShowLerpTime += engine::Time::deltaTime();
    // Cutting to whole units keeps fractions off the screen; the count ends when this figure
    // equals the balance exactly.
    _curMoneyShow = std::trunc(engine::Mathf::Lerp(_lerpMoneyStart, money, _curMoneyShowLerpTime));
    if (_curMoneyShow == money) {
        _isLerpMoneyShow = false;
        _lerpMoneyStart = _curMoneyShow;
    }
    _txtMoney->SetText(std::to_string(static_cast<long long>(_curMoneyShow)));
}

void ControlDialog::RefreshMoneyShow() {
    _curMoneyShowLerpTime = 0;
    _isLerpMoneyShow = true;
    // A change in the middle of a count goes on from the figure on screen: with 150 shown on the
    // way from 100 to 300, the new count starts at 150 and does not jump back to 100.
    if (_curMoneyShow != _lerpMoneyStart) _lerpMoneyStart = _curMoneyShow;
}

void ControlDialog::RefreshRescueServiceShow() {
    const bool ready = VehicleManager::Instance()->CanCallResuceService;
    // Grey is only a look: the button still takes clicks, and OnBtnClick answers them with the
    // seconds left.
    if (auto* img = _btnRescue->GetComponent<engine::Image>()) img->color = ready ? engine::Color::white() : engine::Color(0.5f, 0.5f, 0.5f, 1);
    if (ready) _txtBtnRescure->SetText(LanguageManager::Instance().GetValue(1015003));
    _isNeedSyncRescueTime = !ready;
}

void ControlDialog::OnBtnClick(engine::Button* btn) {
    BaseDialog::OnBtnClick(btn);
    VehicleManager* vm = VehicleManager::Instance();
    if (btn == _btnPause.get()) {
        UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0);
        // While the guide holds the lock, a notice replaces the pause dialog. Otherwise the
        // running mission's type decides which pause dialog opens.
        if (_guideLockPauseFunction) InformDialog::Instance().ShowInformOnly(LanguageManager::Instance().GetValue(1027001), false);
        else if (MissionManager::Instance()->CurMissionType() == MissionType::NormalPickPatientMission)
            NormalPickPatientPauseDialog::Instance().Show(true, 0);
        else if (MissionManager::Instance()->CurMissionType() == MissionType::EndlessPickPatientMission)
            EndlessPickPatientPauseDialog::Instance().Show(true, 0);
        else engine::Log::Info("ControlDialog", "no mission is running, so there is no pause dialog to show");
    } else if (btn == _btnMainMenu.get()) {
        UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0);
        // The menu waits in the callback until the out clip has ended and this screen is hidden.
        HideByAnim([this] { ShowMainMenu(); });
    } else if (btn == _btnSafety.get()) {
        OpenDriveControl();
        // Raised after OpenDriveControl, so the event's handlers run when LaunchVehicle has
        // already been called.
        BroadcastMessageManager::Instance()->InvokeWearSafyBeltEvent();
    } else if (btn == _btnRescue.get()) {
        if (vm->CanCallResuceService) {
            // The rescue happens only on confirmation, which comes later, so the callback asks for
            // the vehicle manager again and then refreshes the button from the state the rescue
            // left.
            MakeSureDialog::Instance().ShowInfo(LanguageManager::Instance().GetValue(1016008), [this] {
                VehicleManager::Instance()->RescueCurVehicle();
                RefreshRescueServiceShow();
            }, nullptr);
        } else {
            InformDialog::Instance().ShowInformOnly(
                LanguageManager::Instance().GetValueToFormat(1027006, {std::to_string(RescueSecondsToWait(vm->ResuceServiceWaitTime()))}),
                false);
        }
    }
}

// There is room for one callback: a second call before the clip ends replaces the first one's.
void ControlDialog::HideByAnim(std::function<void()> callback) {
    _onHideAnimEndHandle = std::move(callback);
    _anim->Play(ANIM_NAME_OUT);
}

void ControlDialog::OnHideAnimEnd() {
    Hide();
    // Run from a local, so the callback may itself call HideByAnim and store a new one without
    // overwriting the function being executed.
    if (auto cb = std::move(_onHideAnimEndHandle)) cb();
}

void ControlDialog::OpenDriveControl() {
    _anim->Play(ANIM_NAME_DRIVING);
    VehicleManager::Instance()->LaunchVehicle();
}

// Without an input the gear stays as it is and OnChangeGearEvent is not raised, so listeners hear
// only of changes that were passed on.
void ControlDialog::ChangeGearSelector(TransmissionGearSelector gearSelector) {
    if (!_carPhoneInput) return;
    _carPhoneInput->ChangeGearSelector(gearSelector);
    OnChangeGearEvent.Invoke();
}

// Works in the opposite direction to ChangeGearSelector: the gear box's present gear is put on the
// widget.
void ControlDialog::SyncGearBoxShow() {
    if (GearBox* gear = VehicleManager::Instance()->CurGearBox(); gear && _gearSelect) _gearSelect->SetGear(gear->TransmissionGearSelector);
}

// Lets go of the brake from code while a finger may still rest on the pedal. The flag makes
// OnBrakeUp skip the one release that follows. It is set only if the brake was on, and AfterShow
// clears it so that it cannot swallow a release after the next show.
void ControlDialog::TryStopBrake() {
    if (!_carPhoneInput || !_carPhoneInput->IsBakeOn) return;
    _carPhoneInput->CloseBake();
    _brakeUpEventDontInvoke = true;
}

void ControlDialog::GuideOpenMainmenu() {
    // The guide's event is raised inside the callback, after the menu's Show call, so a guide step
    // waiting for the menu does not start during the out clip.
    HideByAnim([this] {
        ShowMainMenu();
        GuideEventManager::InvokeAfterShowMainMenuEvent();
    });
}

void ControlDialog::ShowMainMenu() { MainMenuDialog::Instance().Show(true, 0); }

void ControlDialog::GuideToSelectGearD() {
    ChangeGearSelector(TransmissionGearSelector::D);
    // The gear was not picked on the widget, so the widget is set separately to match the input.
    if (_gearSelect) _gearSelect->SetGear(TransmissionGearSelector::D);
}

void ControlDialog::OnBrakeDown(const engine::PointerEventData&) {
    if (_carPhoneInput) _carPhoneInput->OpenBake();
    // The input and the light are tested separately, so either still works when the other is
    // absent.
    if (VehicleLight* light = CurVehicleLight()) light->OpenBrakeLight();
}

void ControlDialog::OnBrakeUp(const engine::PointerEventData&) {
    if (_brakeUpEventDontInvoke) {
        _brakeUpEventDontInvoke = false;
        return;
    }
    if (_carPhoneInput) _carPhoneInput->CloseBake();
    if (VehicleLight* light = CurVehicleLight()) light->CloseBrakeLight();
}

void ControlDialog::OnGasDown(const engine::PointerEventData&) {
    if (_carPhoneInput) _carPhoneInput->OpenThrottle();
}

void ControlDialog::OnGasUp(const engine::PointerEventData&) {
    if (_carPhoneInput) _carPhoneInput->CloseThrottle();
}

namespace {
// The constant exists only to run this lambda during static initialisation, which registers the
// dump keys without a call from elsewhere. Each key asks Exists before Instance and is left out of
// the dump while the screen is not shown.
const bool g_dumpKeys = [] {
    // What the driving screen shows, while it is shown.
    engine::DebugState::Register("hudSpeed", [](nlohmann::json& out) {
        if (ControlDialog::Exists() && ControlDialog::Instance().IsVisble()) out["hudSpeed"] = ControlDialog::Instance().SpeedText();
    });
    engine::DebugState::Register("hudSteer", [](nlohmann::json& out) {
        if (!ControlDialog::Exists() || !ControlDialog::Instance().IsVisble()) return;
        // Same order as the modes array in SwitchControlMode: index 2 is the button mode in both.
        static const char* names[] = {"LineSteer", "EmulationSteer", "ButtonSteer", "GravitySensor"};
        const int mode = ControlDialog::Instance().ShownControlMode();
        out["hudSteer"] = {{"mode", mode >= 0 ? names[mode] : nullptr}, {"axis", ControlDialog::Instance().SteerAxis()}};
    });
    engine::DebugState::Register("rescueLabel", [](nlohmann::json& out) {
        if (ControlDialog::Exists() && ControlDialog::Instance().IsVisble()) out["rescueLabel"] = ControlDialog::Instance().RescueText();
    });
    return true;
}();
}  // namespace
