// ControlDialog.h -- the driving screen: pedals, gears, steering modes, speed, durability, money, seat belt,
// rescue service and the minimap.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"
#include "game/vehicle/TransmissionGearSelector.h"

namespace engine {
class Animation;
class Button;
class Image;
class Text;
struct PointerEventData;
}  // namespace engine
class CarPhoneInput;
class ControlModeButton;
class ControlModeEmulation;
class ControlModeGravity;
class ControlModeLine;
class FlashTxt;
class GearSelect;
class HudKeyboardInput;
class MiniMapSubDialog;
class PointerHandleEvent;

class ControlDialog : public BaseDialog<ControlDialog> {
public:
    static constexpr float SPEED_TO_SHOW_COFF = 3.6f;
    static constexpr const char* ANIM_NAME_NO_BELT_IN = "UI_Control_Start";
    static constexpr const char* ANIM_NAME_HAVE_BELT_IN = "UI_Control_In";
    static constexpr const char* ANIM_NAME_DRIVING = "UI_Control_Driving";
    static constexpr const char* ANIM_NAME_OUT = "UI_Control_Out";
    // The seat-belt button's label ("Fasten your seat belt").
    static constexpr int TXT_FASTEN_BELT = 4001002;
    static constexpr int TXT_GAS = 1015004, TXT_BRAKE = 1015005;

    // Raised after every gear change made through the screen.
    engine::Event<> OnChangeGearEvent;

    ControlDialog();
    ~ControlDialog() override;

    void Init() override;
    void CanvasShowLogic() override;
    void CanvasHideLogic() override;
    void AfterShow() override;
    void AfterHide() override;
    void Update() override;
    void OnBtnClick(engine::Button* btn) override;

    void BindCarPhoneInput(CarPhoneInput* input);
    void HideByAnim(std::function<void()> callback = nullptr);
    void OpenDriveControl();
    void ChangeGearSelector(TransmissionGearSelector gearSelector);
    void SyncGearBoxShow();
    void TryStopBrake();
    void GuideOpenMainmenu();
    void SetGuideLockPauseFuncation(bool isLock) { _guideLockPauseFunction = isLock; }
    void GuideToSelectGearD();
    void RefreshRescueServiceShow();
    void RefreshMoneyShow();

    // Whole seconds still to wait of a cool-down with that much time left: rounded up, so the count reaches 0 only
    // when the service is back, and never more than the cool-down.
    static int RescueSecondsToWait(float seconds);
    // "mm:ss" of the remaining cool-down, in those whole seconds.
    static std::string FormatRescueTime(float seconds);
    // The speed read-out: |m/s| in km/h without decimals.
    static std::string FormatSpeed(float metersPerSecond);

    // What the screen shows now (the dump and tests read it).
    std::string SpeedText() const;
    std::string RescueText() const;
    // The steering mode whose widget is up (-1 while none is) and the steering it writes.
    int ShownControlMode() const { return _shownControlMode; }
    float SteerAxis() const;

private:
    void OnBrakeDown(const engine::PointerEventData&);
    void OnBrakeUp(const engine::PointerEventData&);
    void OnGasDown(const engine::PointerEventData&);
    void OnGasUp(const engine::PointerEventData&);
    void OnHideAnimEnd();
    // The main menu on top, or back to this screen when the build has none.
    void ShowMainMenu();
    void SwitchControlMode(int mode);
    void UpdateMoneyShow();

    engine::Ref<PointerHandleEvent> _btnBakeUpDownEvent, _btnThrottleUpDownEvent;
    engine::Ref<CarPhoneInput> _carPhoneInput;
    std::unique_ptr<GearSelect> _gearSelect;
    engine::Ref<engine::Animation> _anim;
    engine::Ref<ControlModeLine> _controlModeLine;
    engine::Ref<ControlModeEmulation> _controlModeEmulation;
    engine::Ref<ControlModeButton> _controlModeButton;
    engine::Ref<ControlModeGravity> _controlModeGravity;
    engine::Ref<engine::Button> _btnPause, _btnMainMenu, _btnSafety, _btnRescue;
    engine::Ref<engine::Text> _txtBtnRescure, _txtBtnSafety, _txtBrake, _txtGas;
    bool _isNeedSyncRescueTime = false;
    bool _brakeUpEventDontInvoke = false;
    bool _guideLockPauseFunction = false;
    engine::Ref<engine::Text> _txtSpeed, _txtSpeedTitle, _txtMoney, _txtDurable;
    engine::Ref<engine::Image> _imgDurable;
    std::unique_ptr<FlashTxt> _durbleFlashTxt;
    std::string _shownDurable;
    float _curMoneyShow = 0, _lerpMoneyStart = 0, _curMoneyShowLerpTime = 0;
    bool _isLerpMoneyShow = false;
    int _shownControlMode = -1;
    std::unique_ptr<MiniMapSubDialog> _miniMapSubDialog;
    std::function<void()> _onHideAnimEndHandle;
    engine::Ref<HudKeyboardInput> _hudKeyboardInput;
};
