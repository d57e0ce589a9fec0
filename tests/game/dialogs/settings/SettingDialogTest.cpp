// SettingDialogTest.cpp -- the settings apply only on save: sound mutes music and effects, the steering mode
// reaches the driving screen, a new language redraws every text on screen; the about and redeem windows.
#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/config/LanguageManager.h"
#include "game/dialogs/drive/ControlDialog.h"
#include "game/dialogs/notices/InformDialog.h"
#include "game/dialogs/settings/AboutUsDialog.h"
#include "game/dialogs/settings/RedeemDialog.h"
#include "game/dialogs/settings/SettingDialog.h"
#include "game/props/FireHydrant.h"
#include "game/props/FxControlManager.h"
#include "game/props/FxObject.h"
#include "game/save/PlayerPrefsTools.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/BgmSounds.h"
#include "game/sound/SoundLoader.h"
#include "game/sound/UISounds.h"
#include "game/ui/UIManager.h"
#include "tests/game/controls/DriveWorld.h"

using namespace engine;

namespace {
// Works the settings window the way a player would and then reads what reached the stored
// preferences, the audio sources and the driving screen. Clicks and choices stay inside the window
// until save is pressed; close drops them, and the next opening shows the stored values again.
// Game time has to run after opening and after leaving, so that the window's clips are over before
// the next step.
class SettingDialogTest : public DriveWorld {
protected:
    void SetUp() override {
        DriveWorld::SetUp();
        // The tests need the driving world on top of the base set-up: its vehicle carries several
        // of the sound players checked below.
        MakeCity({});
    }
    static SettingDialog& Settings() { return SettingDialog::Instance(); }
    void Open() {
        Settings().ShowByAnim();
        RunSeconds(0.5f);
    }
    void Click(IBaseDialog& d, const std::string& path) { d.PanelGo()->Find(path)->GetComponent<Button>()->onClick.Invoke(); }
    // Only ever switches a toggle on. Nothing here switches the former choice off.
    void Choose(const std::string& path) { Settings().PanelGo()->Find(path)->GetComponent<Toggle>()->SetIsOn(true); }
    bool On(const std::string& path) { return Settings().PanelGo()->Find(path)->GetComponent<Toggle>()->isOn(); }
    Color ColorOf(const std::string& path) { return Settings().PanelGo()->Find(path)->GetComponent<Text>()->color; }
    // Every text a player can see: active and under no transparent canvas group.
    static void VisibleTexts(Node* n, std::vector<std::string>& out) {
        // Leaves out the whole subtree, since a child of an inactive node is not seen either. The
        // walk tests each level on its way down, so activeSelf is enough.
        if (!n->activeSelf()) return;
        // Zero alpha hides everything beneath it, as with a notice that has faded out but is still
        // active.
        if (auto* g = n->GetComponent<CanvasGroup>(); g && g->alpha <= 0) return;
        if (auto* t = n->GetComponent<Text>(); t && !t->text().empty()) out.push_back(t->text());
        for (size_t i = 0; i < n->childCount(); ++i) VisibleTexts(n->child(i), out);
    }
    static bool HasChinese(const std::string& s) {
        // UTF-8 of the CJK ideographs starts with bytes 0xE4 to 0xE9.
        return std::any_of(s.begin(), s.end(), [](char c) {
            // char may be signed, and then 0xE4 would read as -28 and never fall in the range.
            // Bytes inside a UTF-8 sequence run from 0x80 to 0xBF, so they cannot match by
            // accident.
            auto b = static_cast<unsigned char>(c);
            return b >= 0xE4 && b <= 0xE9;
        });
    }
};
}  // namespace

TEST_F(SettingDialogTest, SoundSwitchedOffIsKeptOnlyBySaveAndThenMutesMusicAndEffects) {
    // The music must have been started, or there would be no source to look up further down.
    BgmSounds::Instance()->PlayMainMenuBgm();
    Open();
    EXPECT_EQ(ColorOf("Window/SettingMusic/BtnMusic/Switch/TxtON"), SettingDialog::SOUND_ON_COLOR);
    Click(Settings(), "Window/SettingMusic/BtnMusic");
    EXPECT_EQ(ColorOf("Window/SettingMusic/BtnMusic/Switch/TxtON"), SettingDialog::SOUND_OFF_COLOR);
    // The "on" colour marks whichever label is in force, so with the sound off it moves to TxtOFF.
    EXPECT_EQ(ColorOf("Window/SettingMusic/BtnMusic/Switch/TxtOFF"), SettingDialog::SOUND_ON_COLOR);
    Click(Settings(), "Window/BtnClose");
    RunSeconds(0.5f);
    EXPECT_FALSE(Settings().IsVisble());
    EXPECT_TRUE(PlayerPrefsTools::SoundSwitchIsOn());
    Open();
    // The dropped click must not linger in the window: it shows the stored switch again.
    EXPECT_EQ(ColorOf("Window/SettingMusic/BtnMusic/Switch/TxtON"), SettingDialog::SOUND_ON_COLOR);
    AudioSource* music = BgmSounds::Instance()->Loader()->GetAudioSource(BgmSounds::MAIN_MENU_BGM_ID);
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->mute);
    Click(Settings(), "Window/SettingMusic/BtnMusic");
    Click(Settings(), "Window/BtnSave");
    EXPECT_FALSE(PlayerPrefsTools::SoundSwitchIsOn());
    // The one button stands for both stored switches, sound and music.
    EXPECT_FALSE(PlayerPrefsTools::MusicSwitchIsOn());
    // Checked before any time runs, so the mute must come with the save and not with the end of
    // the clip.
    EXPECT_TRUE(music->mute);
    RunSeconds(0.5f);
    EXPECT_FALSE(Settings().IsVisble());  // an unchanged language leaves with the out-clip
    Open();
    Click(Settings(), "Window/SettingMusic/BtnMusic");
    Click(Settings(), "Window/BtnSave");
    EXPECT_FALSE(music->mute);
}

TEST_F(SettingDialogTest, TheSavedSoundSwitchMutesAndUnmutesEveryMusicAndEffectPlayer) {
    BgmSounds::Instance()->PlayMainMenuBgm();
    // An interface sound is played first so that its player exists when the list is gathered.
    UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0);
    FxObject* water = FxControlManager::Instance()->PlayFx(FireHydrant::WATER_FX_ID, Vec3{3, 0, 3});
    ASSERT_NE(water, nullptr);
    // Every player there is: the music, the interface sounds, the vehicle's engine, tyres, knocks and siren,
    // a hydrant's water jet; and a jet started while the sound is off.
    auto players = [&](FxObject* later) {
        std::vector<AudioSource*> all{BgmSounds::Instance()->Loader()->GetAudioSource(BgmSounds::MAIN_MENU_BGM_ID)};
        // The second jet is null until it has been started, and is skipped then.
        for (Node* n : {UISounds::Instance()->node(), Vehicle(), water->node(), later ? later->node() : nullptr})
            if (n) n->GetComponentsInChildren<AudioSource>(all, true);
        return all;
    };
    // Guards the loops below, which would pass on an empty list without checking anything.
    ASSERT_GE(players(nullptr).size(), 6u);
    // Flips whatever is stored rather than setting a value: the first call mutes, the second
    // unmutes.
    auto saveSound = [&] {
        Open();
        Click(Settings(), "Window/SettingMusic/BtnMusic");
        Click(Settings(), "Window/BtnSave");
        RunSeconds(0.5f);
    };
    saveSound();
    FxObject* later = FxControlManager::Instance()->PlayFx(FireHydrant::WATER_FX_ID, Vec3{9, 0, 3});
    // A separate jet, so its player was started under the mute and did not just keep it from the
    // first one.
    ASSERT_NE(later, water);
    for (AudioSource* s : players(later)) EXPECT_TRUE(s->mute) << s->node()->Path();
    saveSound();
    for (AudioSource* s : players(later)) EXPECT_FALSE(s->mute) << s->node()->Path();
}

TEST_F(SettingDialogTest, SteeringModeIsStoredOnSaveAndTheDrivingScreenShowsItsWidget) {
    struct Case {
        const char* toggle;
        ControlMode mode;
        const char* widget;
    };
    // Each mode must differ from the one stored before it, and the first from the mode the game
    // starts with. Otherwise the check after close, that the mode is not yet the chosen one, would
    // fail.
    const Case cases[] = {{"Window/SettingControl/BtnControl2", ControlMode::LineSteer, "Steering2"},
                          {"Window/SettingControl/BtnControl1", ControlMode::EmulationSteer, "Steering1"},
                          {"Window/SettingControl/BtnControl4", ControlMode::GravitySensor, ""},
                          {"Window/SettingControl/BtnControl3", ControlMode::ButtonSteer, "Steering3"}};
    ControlDialog& hud = ControlDialog::Instance();
    for (const Case& c : cases) {
        Open();
        // The third toggle is on exactly when button steering is stored, so each opening must read
        // the save afresh.
        EXPECT_TRUE(On("Window/SettingControl/BtnControl3") == (SaveDataManager::Instance().CurControlMode() == ControlMode::ButtonSteer));
        Choose(c.toggle);
        Click(Settings(), "Window/BtnClose");  // without save nothing changes
        RunSeconds(0.5f);
        EXPECT_NE(SaveDataManager::Instance().CurControlMode(), c.mode) << c.toggle;
        Open();
        Choose(c.toggle);
        Click(Settings(), "Window/BtnSave");
        RunSeconds(0.5f);
        EXPECT_EQ(SaveDataManager::Instance().CurControlMode(), c.mode) << c.toggle;
        hud.Show(true, 0);
        RunSeconds(0.5f);
        // Gravity steering has the empty name, which matches no widget, so all three must be
        // hidden. Wrapping w in a std::string compares the characters and not the pointers.
        for (const char* w : {"Steering1", "Steering2", "Steering3"})
            EXPECT_EQ(hud.PanelGo()->Find(w)->activeInHierarchy(), std::string(w) == c.widget) << c.toggle << " " << w;
        hud.Hide();
    }
}

TEST_F(SettingDialogTest, ANewLanguageClosesEverythingAndEveryTextOnScreenIsInIt) {
    // A driving screen and a notice are up in the old language before the switch, so there is text
    // that has to change.
    ControlDialog::Instance().Show(true, 0);
    InformDialog::Instance().ShowInformOnly(LanguageManager::Instance().GetValue(1027005), false);
    Open();
    std::vector<std::string> before;
    VisibleTexts(UIManager::Instance()->CanvasNode(), before);
    // Shows that the search does find Chinese text beforehand; without this, finding none
    // afterwards would prove nothing.
    EXPECT_TRUE(std::any_of(before.begin(), before.end(), HasChinese));
    Choose("Window/SettingLanguage/BtnEN");
    Click(Settings(), "Window/BtnSave");
    EXPECT_FALSE(Settings().IsVisble());  // at once, without the out-clip
    EXPECT_EQ(LanguageManager::GetCurLanguage(), LanguageType::English);
    RunSeconds(0.5f);  // the driving screen's entrance
    std::vector<std::string> after;
    VisibleTexts(UIManager::Instance()->CanvasNode(), after);
    EXPECT_TRUE(ControlDialog::Instance().IsVisble());
    // With no texts at all the loop below would pass unseen.
    EXPECT_FALSE(after.empty());
    for (const std::string& t : after) EXPECT_FALSE(HasChinese(t)) << t;
    Open();
    EXPECT_TRUE(On("Window/SettingLanguage/BtnEN"));
    EXPECT_EQ(Settings().PanelGo()->Find("Window/Title/TxtTitle")->GetComponent<Text>()->text(), "Settings");
}

TEST_F(SettingDialogTest, AboutAndRedeemShowTheVersionClickOnceAndSayWhatIsNotAvailableYet) {
    const std::string notAvailable = LanguageManager::Instance().GetValue(InformDialog::TXT_NOT_AVAILABLE);
    Open();
    Click(Settings(), "Window/BtnAboutMe");
    AboutUsDialog& about = AboutUsDialog::Instance();
    EXPECT_TRUE(about.IsVisble());
    EXPECT_TRUE(Settings().IsVisble());
    // With an empty version the comparison below could match a line that tells the player nothing.
    EXPECT_FALSE(AboutUsDialog::AppVersion().empty());
    EXPECT_EQ(about.PanelGo()->Find("Window/TxtVersion")->GetComponent<Text>()->text(),
              LanguageManager::Instance().GetValueToFormat(1002007, {AboutUsDialog::AppVersion()}));
    // Nothing stands behind the contact values and the follow button: each says so on screen.
    for (const char* path : {"Window/AboutQQ/TxtValue", "Window/AboutTel/TxtValue", "Window/AboutEmail/TxtValue", "Window/BtnTessel"}) {
        // Blanks the message before each click, so the answer to the previous button cannot pass
        // for this one's.
        InformDialog::Instance().ShowInformOnly("", false);
        Click(about, path);
        EXPECT_EQ(InformDialog::Instance().Message(), notAvailable) << path;
        EXPECT_TRUE(about.IsVisble()) << path;
    }
    Click(about, "Window/BtnClose");
    RunSeconds(0.5f);
    EXPECT_FALSE(about.IsVisble());
    RedeemDialog& redeem = RedeemDialog::Instance();
    // Opens and closes the window several times before the counted click. A listener added anew at
    // each opening would pile up, and the host would then be called more than once.
    for (int i = 0; i < 3; ++i) {
        Click(Settings(), "Window/BtnExchange");
        RunSeconds(0.5f);
        Click(redeem, "Window/BtnClose");
        RunSeconds(0.5f);
        EXPECT_FALSE(redeem.IsVisble());
    }
    Click(Settings(), "Window/BtnExchange");
    auto& log = CaptureLog();
    Click(redeem, "Window/BtnRedeem");
    // Counts whole log lines equal to this one. It must be exactly one, on the window's fourth
    // opening.
    EXPECT_EQ(std::count(log.begin(), log.end(), "[host] ClickBtnRedeem"), 1);
    EXPECT_TRUE(redeem.IsVisble());  // the code is not read; the player is told redeeming is not available
    EXPECT_EQ(InformDialog::Instance().Message(), notAvailable);
}
