// SettingDialog.cpp -- reading the stored choices on show, and storing only what changed on save.
#include "game/dialogs/settings/SettingDialog.h"

#include "engine/anim/Animation.h"
#include "engine/core/DebugState.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/config/LanguageManager.h"
#include "game/dialogs/drive/ControlDialog.h"
#include "game/dialogs/settings/AboutUsDialog.h"
#include "game/dialogs/settings/RedeemDialog.h"
#include "game/save/PlayerPrefsTools.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/BgmSounds.h"
#include "game/sound/SoundLoader.h"
#include "game/sound/UISounds.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/UIContent.h"
#include "game/ui/UIManager.h"

// Lets the player edit sound, language and steering as pending choices and stores them only on
// save. AfterShow copies the stored values into the window, clicks and toggles change just that
// view, and Save compares it with what is stored and writes the differences. A changed language
// closes every dialog and reopens the driving screen; otherwise the window leaves through its out
// clip. The last part registers a debug dump that reports the stored settings next to the pending
// ones.
RD_REGISTER_DIALOG(SettingDialog, UIDialogType::Setting);

namespace {
// The steering choices' names under their toggles, in the toggles' order.
constexpr struct {
    // Path as GetCom takes it. BtnControl1 to BtnControl4 are the emulation, line, button and
    // gravity toggles looked up in Init, so the entries here must keep that pairing.
    const char* path;
    int textId;
} kControlNames[] = {
    {"Window/SettingControl/BtnControl1/TxtName", 1001012},
    {"Window/SettingControl/BtnControl2/TxtName", 1001013},
    {"Window/SettingControl/BtnControl3/TxtName", 1001014},
    {"Window/SettingControl/BtnControl4/TxtName", 1001015},
};
}  // namespace

void SettingDialog::Init() {
    _txtTitle = GetCom<engine::Text>("Window/Title/TxtTitle");
    _txtSoundTitle = GetCom<engine::Text>("Window/SettingMusic/TxtInfo");
    _btnSound = BindBtn("Window/SettingMusic/BtnMusic");
    _txtBtnSound = GetCom<engine::Text>("Window/SettingMusic/BtnMusic/TxtBtn");
    _txtSoundOn = GetCom<engine::Text>("Window/SettingMusic/BtnMusic/Switch/TxtON");
    _txtSoundOff = GetCom<engine::Text>("Window/SettingMusic/BtnMusic/Switch/TxtOFF");
    _txtLanguageChooseTitle = GetCom<engine::Text>("Window/SettingLanguage/TxtInfo");
    // The toggles are only looked up, not bound to OnBtnClick: their state is read when it is
    // needed, by ChosenLanguage and ChosenControlMode.
    _togChinese = GetCom<engine::Toggle>("Window/SettingLanguage/BtnCN");
    _togEnglish = GetCom<engine::Toggle>("Window/SettingLanguage/BtnEN");
    _txtControlModeTitle = GetCom<engine::Text>("Window/SettingControl/TxtInfo");
    _togControlModeEmulation = GetCom<engine::Toggle>("Window/SettingControl/BtnControl1");
    _togControlModeLine = GetCom<engine::Toggle>("Window/SettingControl/BtnControl2");
    _togControlModeButton = GetCom<engine::Toggle>("Window/SettingControl/BtnControl3");
    _togControlModeGravity = GetCom<engine::Toggle>("Window/SettingControl/BtnControl4");
    _txtTips = GetCom<engine::Text>("Window/TxtInfo");
    _btnAboutUs = BindBtn("Window/BtnAboutMe");
    _txtBtnAboutUs = GetCom<engine::Text>("Window/BtnAboutMe/TxtBtn");
    _btnRedeem = BindBtn("Window/BtnExchange");
    _txtBtnRedeem = GetCom<engine::Text>("Window/BtnExchange/TxtBtn");
    // Redeem and save each exist twice, at the side and in the centre. Both copies get the same
    // text and lead to the same branch in OnBtnClick, so either layout works.
    _btnRedeemCenter = BindBtn("Window/BtnExchangeCenter");
    _txtBtnRedeemCenter = GetCom<engine::Text>("Window/BtnExchangeCenter/TxtBtn");
    _btnSave = BindBtn("Window/BtnSave");
    _txtBtnSave = GetCom<engine::Text>("Window/BtnSave/TxtBtn");
    _btnSaveCenter = BindBtn("Window/BtnSaveCenter");
    _txtBtnSaveCenter = GetCom<engine::Text>("Window/BtnSaveCenter/TxtBtn");
    _btnClose = BindBtn("Window/BtnClose");
    _anim = PanelGo()->GetComponent<engine::Animation>();
    // The out clip's event does the hiding; HideByAnim returns while the window is still visible.
    AnimationEventLoader::BuildBind(_anim.get())->AddAnimationEvent(_anim->GetClip(ANIM_NAME_OUT), 1, [this] { Hide(); });
}

void SettingDialog::ShowByAnim() {
    Show(true, 0);
    _anim->Play(ANIM_NAME_IN);
}

void SettingDialog::HideByAnim() { _anim->Play(ANIM_NAME_OUT); }

void SettingDialog::CanvasHideLogic() {
    if (_anim) _anim->Stop();
    BaseDialog::CanvasHideLogic();
}

void SettingDialog::AfterShow() {
    LanguageManager& lang = LanguageManager::Instance();
    _txtTitle->SetText(lang.GetValue(1001001));
    _txtSoundTitle->SetText(lang.GetValue(1001002));
    _txtBtnSound->SetText(lang.GetValue(1001003));
    _txtSoundOn->SetText(lang.GetValue(1001004));
    _txtSoundOff->SetText(lang.GetValue(1001005));
    _txtLanguageChooseTitle->SetText(lang.GetValue(1001006));
    _txtControlModeTitle->SetText(lang.GetValue(1001007));
    _txtTips->SetText(lang.GetValue(1001008));
    _txtBtnAboutUs->SetText(lang.GetValue(1001009));
    _txtBtnRedeem->SetText(lang.GetValue(1001010));
    _txtBtnRedeemCenter->SetText(lang.GetValue(1001010));
    _txtBtnSave->SetText(lang.GetValue(1001011));
    _txtBtnSaveCenter->SetText(lang.GetValue(1001011));
    for (auto& n : kControlNames) GetCom<engine::Text>(n.path)->SetText(lang.GetValue(n.textId));

    // Reading the stored values on each show drops whatever an earlier visit left unsaved: sound
    // switched off and then closed without saving shows as on again.
    _soundIsOn = PlayerPrefsTools::SoundSwitchIsOn();
    _curLanguageType = lang.CurLanguageType();
    // The language and the steering mode read here are also the baselines Save compares the
    // toggles with.
    _curControlMode = SaveDataManager::Instance().CurControlMode();

    DrawSound();
    (_curLanguageType == LanguageType::Chinese ? _togChinese : _togEnglish)->SetIsOn(true);
    // Only the toggle of the stored mode is switched on; this method does not touch the other
    // three.
    switch (_curControlMode) {
        case ControlMode::LineSteer: _togControlModeLine->SetIsOn(true); break;
        case ControlMode::EmulationSteer: _togControlModeEmulation->SetIsOn(true); break;
        case ControlMode::ButtonSteer: _togControlModeButton->SetIsOn(true); break;
        case ControlMode::GravitySensor: _togControlModeGravity->SetIsOn(true); break;
    }
}

void SettingDialog::DrawSound() {
    // The two labels swap colours: with sound on, ON is drawn at full alpha and OFF at about 0.39,
    // and the reverse with sound off.
    _txtSoundOn->color = _soundIsOn ? SOUND_ON_COLOR : SOUND_OFF_COLOR;
    _txtSoundOff->color = _soundIsOn ? SOUND_OFF_COLOR : SOUND_ON_COLOR;
}

// Whatever is not Chinese counts as English, so a third language would need its own test here.
LanguageType SettingDialog::ChosenLanguage() const {
    return _togChinese->isOn() ? LanguageType::Chinese : LanguageType::English;
}

// The first toggle found on wins, in the order button, emulation, line, gravity; with none on, the
// answer is EmulationSteer. If button and line were both on for a moment, the result would be
// ButtonSteer.
ControlMode SettingDialog::ChosenControlMode() const {
    if (_togControlModeButton->isOn()) return ControlMode::ButtonSteer;
    if (_togControlModeEmulation->isOn()) return ControlMode::EmulationSteer;
    if (_togControlModeLine->isOn()) return ControlMode::LineSteer;
    if (_togControlModeGravity->isOn()) return ControlMode::GravitySensor;
    return ControlMode::EmulationSteer;
}

void SettingDialog::OnBtnClick(engine::Button* btn) {
    BaseDialog::OnBtnClick(btn);
    // Played before the branches, so the click on save is still requested under the old sound
    // setting.
    UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0);
    if (btn == _btnSound.get()) {
        // Flips the window's copy and redraws the labels; the stored switch waits for Save.
        _soundIsOn = !_soundIsOn;
        DrawSound();
    } else if (btn == _btnAboutUs.get()) {
        AboutUsDialog::Instance().ShowByAnim();
    } else if (btn == _btnRedeem.get() || btn == _btnRedeemCenter.get()) {
        RedeemDialog::Instance().ShowByAnim();
    } else if (btn == _btnClose.get()) {
        HideByAnim();
    } else if (btn == _btnSave.get() || btn == _btnSaveCenter.get()) {
        Save();
    }
}

// Stores sound, music and steering before the language, because a changed language leaves early
// and those choices must be kept by then.
void SettingDialog::Save() {
    // Compared with the store itself, since _soundIsOn is the edited value and holds no baseline.
    if (_soundIsOn != PlayerPrefsTools::SoundSwitchIsOn()) PlayerPrefsTools::SetSoundSwitch(_soundIsOn);
    // The window has one switch for all sound: the music follows it.
    if (_soundIsOn != PlayerPrefsTools::MusicSwitchIsOn()) PlayerPrefsTools::SetMusicSwitch(_soundIsOn);
    const ControlMode mode = ChosenControlMode();
    if (mode != _curControlMode) {
        SaveDataManager::Instance().SetControlMode(mode);
        // Moves the baseline along, so a second save during the same showing does not write the
        // mode again.
        _curControlMode = mode;
    }
    const LanguageType language = ChosenLanguage();
    if (language != _curLanguageType) {
        // The order matters: old dialogs are closed, the language changes, and only then is the
        // driving screen shown, so that it opens under the new language. Returning here skips the
        // out clip, as this window is already hidden.
        UIManager::Instance()->HideAllDialog();
        LanguageManager::Instance().ChangeLanguageType(language);
        ControlDialog::Instance().Show(true, 0);
        return;
    }
    HideByAnim();
}

namespace {
const char* ControlModeName(ControlMode m) {
    switch (m) {
        case ControlMode::LineSteer: return "LineSteer";
        case ControlMode::EmulationSteer: return "EmulationSteer";
        case ControlMode::ButtonSteer: return "ButtonSteer";
        case ControlMode::GravitySensor: return "GravitySensor";
    }
    // Reached only by a value outside the four enumerators, since each case returns.
    return "";
}
const char* LanguageName(LanguageType t) { return t == LanguageType::English ? "English" : "Chinese"; }

// The constant exists for its initializer, which registers the dump during static initialization.
// The inner function touches the managers only when a dump is requested.
const bool g_dumpKey = [] {
    engine::DebugState::Register("settings", [](nlohmann::json& out) {
        nlohmann::json s = {{"sound", PlayerPrefsTools::SoundSwitchIsOn()},
                            {"music", PlayerPrefsTools::MusicSwitchIsOn()},
                            {"language", LanguageName(LanguageManager::GetCurLanguage())}};
        // Exists is asked before Instance, so a dump taken before the save is there just lacks the
        // "controlMode" key.
        if (SaveDataManager::Exists()) s["controlMode"] = ControlModeName(SaveDataManager::Instance().CurControlMode());
        // The players as the switches left them: [muted, all] of the music and of the interface's effects.
        auto count = [](SoundLoader* l, SoundType t) {
            // A missing loader counts as [0, 0], which reads the same as a loader with no players.
            auto [muted, all] = l ? l->MuteCount(t) : std::pair<int, int>{0, 0};
            return nlohmann::json::array({muted, all});
        };
        s["musicMuted"] = count(BgmSounds::Exists() ? BgmSounds::Instance()->Loader() : nullptr, SoundType::Music);
        s["effectsMuted"] = count(UISounds::Exists() ? UISounds::Instance()->Loader() : nullptr, SoundType::Sound);
        // The "window" entry appears only while the dialog is visible and holds the pending
        // choices. After switching sound off without saving, "sound" is still true while
        // "window.sound" is false.
        if (SettingDialog::Exists() && SettingDialog::Instance().IsVisble()) {
            const SettingDialog& d = SettingDialog::Instance();
            s["window"] = {{"sound", d.SoundIsOn()}, {"language", LanguageName(d.ChosenLanguage())},
                           {"controlMode", ControlModeName(d.ChosenControlMode())}};
        }
        out["settings"] = s;
    });
    return true;
}();
}  // namespace
