// SettingDialog.h -- the settings window: sound, language and steering mode, applied only by "save"; it opens
// the about and redeem windows.
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/config/GameEnums.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Animation;
class Button;
class Text;
class Toggle;
}  // namespace engine

// Keeps pending choices apart from stored ones: the sound choice lives in a field, while language
// and steering live in the toggles.
class SettingDialog : public BaseDialog<SettingDialog> {
public:
    static constexpr const char* ANIM_NAME_IN = "UI_Window_In";
    static constexpr const char* ANIM_NAME_OUT = "UI_Window_Out";
    static constexpr engine::Color SOUND_ON_COLOR{1, 1, 1, 1};
    // The same white as the "on" colour, faded by its alpha alone.
    static constexpr engine::Color SOUND_OFF_COLOR{1, 1, 1, 0.39215687f};

    void Init() override;
    void AfterShow() override;
    void CanvasHideLogic() override;
    void OnBtnClick(engine::Button* btn) override;

    void ShowByAnim();
    void HideByAnim();

    // The choices as the window shows them, saved or not.
    bool SoundIsOn() const { return _soundIsOn; }
    // Reads the toggles looked up by Init, so it must not be called before it.
    LanguageType ChosenLanguage() const;
    ControlMode ChosenControlMode() const;

private:
    // Has to follow every change of _soundIsOn, because the labels do not update by themselves.
    void DrawSound();
    void Save();

    // This and the two values below are placeholders until AfterShow reads the stored settings.
    bool _soundIsOn = true;
    // The language at the time of showing, not the one now chosen; Save needs the difference.
    LanguageType _curLanguageType = LanguageType::Chinese;
    ControlMode _curControlMode = ControlMode::ButtonSteer;

    engine::Ref<engine::Text> _txtTitle, _txtSoundTitle, _txtBtnSound, _txtSoundOn, _txtSoundOff, _txtLanguageChooseTitle,
        _txtControlModeTitle, _txtTips, _txtBtnAboutUs, _txtBtnRedeem, _txtBtnRedeemCenter, _txtBtnSave, _txtBtnSaveCenter;
    engine::Ref<engine::Button> _btnSound, _btnAboutUs, _btnRedeem, _btnRedeemCenter, _btnSave, _btnSaveCenter, _btnClose;
    engine::Ref<engine::Toggle> _togChinese, _togEnglish, _togControlModeEmulation, _togControlModeLine,
        _togControlModeButton, _togControlModeGravity;
    engine::Ref<engine::Animation> _anim;
};
