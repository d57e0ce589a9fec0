// SoundTest.cpp -- sound loaders, the two musics, and the switches muting and unmuting running players.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/save/PlayerPrefsTools.h"
#include "game/sound/BgmSounds.h"
#include "game/sound/SoundLoader.h"
#include "game/sound/SoundManager.h"
#include "game/sound/UISounds.h"
#include "tests/TestWorld.h"

namespace {
class SoundTest : public TestWorld {
protected:
    // GetAudioSource throws for an id the loader does not hold, so a missing player ends the test
    // with an error instead of a null pointer.
    engine::AudioSource* source(SoundLoader* l, int id) { return l->GetAudioSource(id); }
};
}  // namespace

TEST_F(SoundTest, SoundSwitchOffAtStartMutesClicksAndTurningItOnUnmutesTheRunningPlayer) {
    // The stored preference is written before the sound services are asked for, so the mute
    // checked below comes from the saved value and not from a SetSoundSwitch call.
    engine::PlayerPrefs::SetInt("SoundSwitch", 0);
    auto* ui = UISounds::Instance();
    BgmSounds::Instance()->PlayMainMenuBgm();
    ui->PlaySound(UISoundType::BtnClick, 0);
    Step();
    engine::AudioSource* click = source(ui->Loader(), 1001001);
    engine::AudioSource* music = source(BgmSounds::Instance()->Loader(), 2001001);
    EXPECT_TRUE(click->isPlaying());
    // Mute and playing are separate: with the switch off the click still runs, only silently,
    // which is what lets it become audible later without a restart.
    EXPECT_TRUE(click->mute);
    EXPECT_FALSE(music->mute);  // music follows its own switch
    PlayerPrefsTools::SetSoundSwitch(true);
    EXPECT_FALSE(click->mute);
    EXPECT_TRUE(click->isPlaying());
    // A second sound, played after the switch went on, must come out unmuted. Turning the switch
    // off then has to reach both players.
    ui->PlaySound(UISoundType::MedicalMiniGame, 0);
    EXPECT_FALSE(source(ui->Loader(), 1001005)->mute);
    PlayerPrefsTools::SetSoundSwitch(false);
    EXPECT_TRUE(click->mute);
    EXPECT_TRUE(source(ui->Loader(), 1001005)->mute);
}

TEST_F(SoundTest, MutedMusicKeepsPlayingAndItsPosition) {
    BgmSounds::Instance()->PlayMainMenuBgm();
    Step();
    engine::AudioSource* music = source(BgmSounds::Instance()->Loader(), 2001001);
    RunSeconds(1);
    PlayerPrefsTools::SetMusicSwitch(false);
    EXPECT_TRUE(music->mute);
    // Taken after muting, so the later comparison covers only time that passed in silence.
    float at = music->time();
    RunSeconds(1);
    EXPECT_TRUE(music->isPlaying());
    // The limit is 0.9 for a run of one second, which leaves room for frame-sized steps.
    EXPECT_GT(music->time(), at + 0.9f);
    PlayerPrefsTools::SetMusicSwitch(true);
    EXPECT_FALSE(music->mute);
}

TEST_F(SoundTest, MissionMusicTwiceRestartsOnePlayerAndSwitchingMusicDropsTheOther) {
    auto* bgm = BgmSounds::Instance();
    bgm->PlayMissionBgm();
    Step();
    engine::AudioSource* mission = source(bgm->Loader(), 2001002);
    RunSeconds(1);
    bgm->PlayMissionBgm();
    // The same pointer shows that the player was reused; a time near zero after a second of
    // playing shows that it was started again.
    EXPECT_EQ(source(bgm->Loader(), 2001002), mission);
    EXPECT_LT(mission->time(), 0.05f);
    bgm->PlayMainMenuBgm();
    // The loader forgets the mission music at once. The players on the node are counted only after
    // a frame, so that a removal still pending can finish.
    EXPECT_FALSE(bgm->Loader()->HasSound(2001002));
    Step();
    std::vector<engine::AudioSource*> players;
    bgm->node()->GetComponents(players);
    EXPECT_EQ(players.size(), 1u);
}

TEST_F(SoundTest, OrderingTwiceMakesOnePlayerAndUnknownIdsFailOrAreIgnored) {
    engine::Node* n = engine::Node::Create("Speaker");
    SoundLoader* l = SoundLoader::BuildBind(n);
    // Binding a node that already has a loader returns that loader and adds no second one.
    EXPECT_EQ(SoundLoader::BuildBind(n), l);
    l->OrderSound(1001002);
    l->OrderSound(1001002);
    std::vector<engine::AudioSource*> players;
    n->GetComponents(players);
    EXPECT_EQ(players.size(), 1u);
    l->Play(1009999, 0);  // never ordered: ignored
    l->Stop(1009999);
    l->ClearSoundData(1009999);
    try {
        l->GetAudioSource(1001003);
        FAIL();
    } catch (const engine::Error& e) {
        // The text says that no entry with id 1001003 was found in the sound data. Play, Stop and
        // ClearSoundData pass over an id that was never ordered, but asking for its player is an
        // error.
        EXPECT_STREQ(e.what(), "音效数据中找不到id:1001003的条目");
    }
    // Ordering is stricter than playing: the id that Play ignored above throws here.
    EXPECT_THROW(l->OrderSound(1009999), engine::Error);
    l->SetVolume(1001002, 0.5f);
    EXPECT_NEAR(l->GetAudioSource(1001002)->volume, players[0]->volume, 1e-6);
}

TEST_F(SoundTest, ADestroyedLoaderLeavesTheServiceAndTheSwitchStillWorks) {
    auto* ui = UISounds::Instance();
    engine::Node* n = engine::Node::Create("Speaker");
    SoundLoader::BuildBind(n)->OrderSound(1001002);
    // Counted while the new loader is still registered, so exactly one fewer is expected once its
    // node is gone.
    size_t before = SoundManager::Instance()->LoaderCount();
    engine::Destroy(n);
    Step();
    EXPECT_EQ(SoundManager::Instance()->LoaderCount(), before - 1);
    PlayerPrefsTools::SetSoundSwitch(false);
    // The click was not played in this test, so an idle player takes the mute as well.
    EXPECT_TRUE(source(ui->Loader(), 1001001)->mute);
}

TEST_F(SoundTest, TheListenerFollowsTheDrivingCameraAndIsLeftBehindWhenItStops) {
    engine::Node* camNode = engine::Node::Create("DriveCamera");
    auto* cam = camNode->AddComponent<engine::Camera>();
    engine::Node* other = engine::Node::Create("Other");
    auto* otherCam = other->AddComponent<engine::Camera>();
    auto* sm = SoundManager::Instance();
    engine::Node* listener = sm->AudioListenerObj();
    ASSERT_NE(listener, nullptr);
    // The camera is moved before linking, so the position check below shows that the listener was
    // brought to it.
    camNode->SetPosition({5, 2, 7});
    sm->LinkAudioListenerToCamera(cam);
    EXPECT_EQ(listener->parent(), camNode);
    EXPECT_EQ(listener->position(), (engine::Vec3{5, 2, 7}));
    sm->BrokenLinkAudioListenerFormCamrea(otherCam);  // not its camera: stays
    EXPECT_EQ(listener->parent(), camNode);
    // Only the camera that holds the listener can release it, and this has to come before the
    // camera node is destroyed, since a node takes its children with it.
    sm->BrokenLinkAudioListenerFormCamrea(cam);
    EXPECT_EQ(listener->parent(), nullptr);
    engine::Destroy(camNode);
    Step();
    EXPECT_TRUE(SoundManager::Instance()->AudioListenerObj());  // detached in time, it survives the camera
}
