// MedicalMiniGameTest.cpp -- spot layout, the pointer tolerance, sweep verdicts and their progress, completion
// after the exit clip, breaking off, pause, the spot fade and the dialog's replacement of a running patient.
#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/config/LanguageManager.h"
#include "game/config/MedicalMiniGameConfigContent.h"
#include "game/dialogs/minigame/MedicalMiniGameDialog.h"
#include "game/dialogs/notices/InformDialog.h"
#include "game/minigame/MedicalGameSpot.h"
#include "game/minigame/MedicalMiniGame.h"
#include "game/minigame/TreatmentAutoPlayer.h"
#include "game/mission/TaskPartPoolManager.h"
#include "tests/TestWorld.h"

namespace {
// Drives the treatment dialog frame by frame and checks how its sweeps are laid out, judged and
// turned into progress. The fixture fills a config, Open starts the treatment with it,
// WaitForSweep steps to a running sweep, and a test then presses through CheckSpot, lets
// TreatmentAutoPlayer play, or does nothing. StepToSweepEnd measures what the verdict did to the
// bar. Config changes have to come before Open, and the completed counter shows whether the dialog
// called back.
constexpr float kFrame = 1.0f / 60.0f;

class MedicalMiniGameTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        config.ThreatmentTime = 10;
        // Equal limits take the randomness out of the wait before a sweep, so the tests can count
        // on fixed times.
        config.DelayMin = config.DelayMax = 0.5f;
        config.PointerRotaSpeed = 60;
        config.MinSpotAngle = 20;
        config.MaxSpotAngle = 26;
        config.SpotMaxCount = 2;
    }
    MedicalMiniGameDialog& dialog() { return MedicalMiniGameDialog::Instance(); }
    MedicalMiniGame& game() { return *dialog().MiniGame(); }
    // Opens the treatment and plays its entry clip through.
    void Open() {
        dialog().StartMiniGame(config, [this] { ++completed; });
        RunSeconds(0.5f);
        ASSERT_TRUE(game().IsOpenthreatment());
    }
    // Steps until a sweep runs (its entry clip has ended).
    void WaitForSweep() {
        // The cap of 600 frames, 10 s of game time, turns a sweep that never comes into a failure
        // instead of a hang.
        for (int i = 0; i < 600 && !game().IsStart; ++i) Step();
        ASSERT_TRUE(game().IsStart);
    }
    // Dial angles grow against the z rotation, hence the minus sign: dial angle 30 is a z angle of
    // -30.
    void SetPointer(float angle) { dialog().PanelGo()->Find("MiniGame/Pointer")->SetLocalEulerAngles({0, 0, -angle}); }
    // Steps one frame at a time until the running sweep ends; returns the progress change of that last frame.
    float StepToSweepEnd(TreatmentAutoPlayer* player = nullptr) {
        // Read again before each step, so that after the loop it holds the progress just before
        // the frame that ended the sweep. The difference then contains only that frame's time and
        // the verdict, not the whole sweep's growth.
        float before = game().ThreatmentProc();
        std::string why;
        for (int i = 0; i < 1200 && game().IsStart; ++i) {
            before = game().ThreatmentProc();
            if (player) player->Tick(why);
            Step();
        }
        EXPECT_FALSE(game().IsStart);
        // ThreatmentProc is a fraction from 0 to 1; multiplying by the treatment time gives
        // seconds. With 10 s, a rise from 0.3 to 0.5 comes back as 2.
        return (game().ThreatmentProc() - before) * config.ThreatmentTime;
    }
    std::string Text(int id) { return LanguageManager::Instance().GetValue(id); }

    MedicalMiniGameConfigContent config;
    int completed = 0;
};
}  // namespace

TEST_F(MedicalMiniGameTest, SpotsLieInDialOrderWithinTheAreaAndAsManyAsFit) {
    struct Case {
        int maxCount, minAngle, maxAngle, expected;  // expected < 0: any count up to maxCount
    };
    const Case cases[] = {
        {1, 28, 40, 1}, {3, 12, 20, 3}, {3, 10, 16, 3},
        {10, 30, 31, 4},  // widths of 33.5: four fit in 160 with the 8 kept free, a fifth does not
        {5, 40, 41, 3},   // 43.5 each
        {2, 160, 161, 0}, // nothing fits: an empty sweep
        {0, 10, 20, 0},
    };
    for (const Case& c : cases)
        for (int draw = 0; draw < 40; ++draw) {
            // The layout is random, so each case is drawn 40 times and the limits must hold for
            // every draw.
            auto spots = MedicalMiniGame::RandomSpotConfig(c.maxCount, c.minAngle, c.maxAngle);
            EXPECT_EQ(static_cast<int>(spots.size()), c.expected) << c.maxCount << " of " << c.minAngle;
            // Starts one gap below the lowest start angle, so the check in the loop asks the first
            // spot for exactly MIN_START_ANGLE and each later one for a full gap after its
            // predecessor.
            float end = MedicalMiniGame::MIN_START_ANGLE - MedicalMiniGame::MIN_SPOT_GAP;
            for (const SpotConfig& s : spots) {
                EXPECT_GE(s.Range, c.minAngle);
                // The upper limit is exclusive, unlike the lower one.
                EXPECT_LT(s.Range, c.maxAngle);
                EXPECT_GE(s.Angle + 1e-4f, end + MedicalMiniGame::MIN_SPOT_GAP);
                end = s.RightMargin();
            }
            // A gap is kept free after the last spot too, before the margin at the 180 degree end.
            EXPECT_LE(end + MedicalMiniGame::MIN_SPOT_GAP, 180 - MedicalMiniGame::RIGHT_MIN_GAP + 1e-3f);
        }
}

TEST_F(MedicalMiniGameTest, APressCountsUpToFourDegreesEitherSideOfTheSpotAndNoFurther) {
    struct Case {
        bool beforeStart;
        float offset;
        bool hit;
    };
    // 4.0 and 4.1 bracket the tolerance on both sides: a spot from 30 to 50 is hit from 26 to 54,
    // and missed at 25.9 or 54.1.
    const Case cases[] = {{true, 4.0f, true}, {true, 4.1f, false}, {false, 4.0f, true}, {false, 4.1f, false}};
    Open();
    for (const Case& c : cases) {
        WaitForSweep();
        MedicalGameSpot* spot = game().QueueSpot().front();
        SetPointer(c.beforeStart ? spot->MinAngle() - c.offset : spot->MaxAngle() + c.offset);
        // The press uses the spot's own colour, so the position alone decides the verdict.
        game().CheckSpot(spot->CurSpotType);
        EXPECT_EQ(game().IsCorrect, c.hit) << c.offset << (c.beforeStart ? " before" : " after");
        EXPECT_EQ(spot->ImageSpot->color == MedicalGameSpot::ColorCorrect, c.hit);
        // Start the next case on a fresh sweep.
        game().BreakOff();
        dialog().BreakeOffThreatment();
        Open();
    }
}

TEST_F(MedicalMiniGameTest, AWrongColourOrAPressOverNoSpotSpoilsTheWholeSweep) {
    config.SpotMaxCount = 3;
    // Narrow spots make sure that all three fit, since the checks below index three of them.
    config.MinSpotAngle = 12;
    config.MaxSpotAngle = 14;
    config.ThreatmentTime = 30;
    Open();
    for (bool overSpot : {true, false}) {
        WaitForSweep();
        game().AddThreatment(5);  // enough on the bar that taking a fifth away is not cut off at 0
        ASSERT_EQ(game().QueueSpot().size(), 3u);
        // The pointers are copied because the wrong press empties the queue, while the colours of
        // all three spots are read afterwards.
        std::vector<MedicalGameSpot*> spots(game().QueueSpot().begin(), game().QueueSpot().end());
        SpotType colour = spots[0]->CurSpotType;
        if (overSpot) {
            // One degree inside the spot, so only the colour is wrong in this round; the other
            // round has the right colour and the wrong place.
            SetPointer(spots[0]->MinAngle() + 1);
            colour = colour == SpotType::Blue ? SpotType::Yellow : SpotType::Blue;
        } else {
            SetPointer(1);  // nowhere near the first spot, which starts at 20 or later
        }
        game().CheckSpot(colour);
        EXPECT_FALSE(game().IsCorrect);
        EXPECT_TRUE(game().QueueSpot().empty());
        EXPECT_TRUE(spots[0]->ImageSpot->color == MedicalGameSpot::ColorError);
        // Only the spot due next shows the error; those behind it are merely disabled.
        EXPECT_TRUE(spots[1]->ImageSpot->color == MedicalGameSpot::ColorDisble);
        EXPECT_TRUE(spots[2]->ImageSpot->color == MedicalGameSpot::ColorDisble);
        game().CheckSpot(spots[1]->CurSpotType);  // nothing left to judge: no effect
        // A fifth of 30 s is 6 s, and the last frame still adds its own time: -6 + 1/60 is about
        // -5.983.
        EXPECT_NEAR(StepToSweepEnd(), -0.2f * config.ThreatmentTime + kFrame, 1e-3f);
        EXPECT_EQ(game().VerdictText(), Text(1013002));
    }
}

TEST_F(MedicalMiniGameTest, AClearSweepAddsAFifthOfTheTreatmentAndAMissedOneTakesItAway) {
    Open();
    WaitForSweep();
    TreatmentAutoPlayer player(false);
    // 2 s for the clear sweep plus one frame, about 2.017.
    EXPECT_NEAR(StepToSweepEnd(&player), 0.2f * config.ThreatmentTime + kFrame, 1e-3f);
    EXPECT_EQ(game().VerdictText(), Text(1013001));
    EXPECT_EQ(game().SpoiledCount(), 0);

    // Unpressed, the pointer passes the first spot: it shows the error at once, before the sweep ends.
    WaitForSweep();
    // Fetched before the pointer gets there, because a missed spot does not stay in the queue to
    // be looked up later.
    MedicalGameSpot* first = game().QueueSpot().front();
    while (game().IsStart && game().PointerAngle() <= first->MaxAngle() + 4) Step();
    // The loop leaves on the frame in which the pointer passes the tolerance; two more frames give
    // the game time to judge the miss.
    Step(2);
    EXPECT_TRUE(first->ImageSpot->color == MedicalGameSpot::ColorError);
    EXPECT_FALSE(game().IsCorrect);
    EXPECT_NEAR(StepToSweepEnd(), -0.2f * config.ThreatmentTime + kFrame, 1e-3f);
    EXPECT_EQ(game().VerdictText(), Text(1013002));
    EXPECT_EQ(game().SweepCount(), 2);
    EXPECT_EQ(game().SpoiledCount(), 1);
}

TEST_F(MedicalMiniGameTest, ASweepWithoutSpotsIsJudgedCorrect) {
    // A spot this wide never fits on the dial, so the sweep runs with an empty queue.
    config.MinSpotAngle = 160;
    config.MaxSpotAngle = 161;
    Open();
    WaitForSweep();
    EXPECT_TRUE(game().QueueSpot().empty());
    // Nobody presses, yet the full fifth is added: with no spot to miss, nothing spoils the sweep.
    EXPECT_NEAR(StepToSweepEnd(), 0.2f * config.ThreatmentTime + kFrame, 1e-3f);
    EXPECT_EQ(game().VerdictText(), Text(1013001));
}

TEST_F(MedicalMiniGameTest, ProgressStaysWithinTheTreatmentAndAFullBarWaitsForTheSweepsExitClip) {
    Open();
    // Far more than the bar holds in either direction, to show the clamping at 0 here and at 1
    // below.
    game().AddThreatment(-100);
    EXPECT_FLOAT_EQ(game().ThreatmentProc(), 0);
    WaitForSweep();
    game().AddThreatment(100);
    EXPECT_FLOAT_EQ(game().ThreatmentProc(), 1);
    TreatmentAutoPlayer player(false);  // a spoiled sweep would take a fifth off again
    std::string why;
    // Half a second with a full bar: completion must not come while the sweep is still running.
    for (int i = 0; i < 30; ++i) {
        player.Tick(why);
        Step();
    }
    EXPECT_EQ(completed, 0);  // the sweep still runs
    StepToSweepEnd(&player);
    EXPECT_FLOAT_EQ(game().ThreatmentProc(), 1);
    EXPECT_EQ(completed, 0);  // the exit clip plays first
    RunSeconds(0.7f);
    EXPECT_EQ(completed, 1);
    // A further second shows that the dialog closes and that the callback is not repeated.
    RunSeconds(1);
    EXPECT_FALSE(dialog().IsVisble());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(dialog().StateText(), Text(1013004));
}

TEST_F(MedicalMiniGameTest, OpeningAgainWhileOpenKeepsTheTreatmentAndCallsOnlyTheNewCallback) {
    Open();
    // Builds up some progress first, so that a restart from zero would show in the comparison
    // below.
    RunSeconds(2);
    const float progress = game().ThreatmentProc();
    int second = 0;
    dialog().StartMiniGame(config, [&] { ++second; });
    Step();
    EXPECT_GE(game().ThreatmentProc(), progress);
    EXPECT_TRUE(game().IsOpenthreatment());
    TreatmentAutoPlayer player(false);
    std::string why;
    TreatmentAutoPlayer::Status s = TreatmentAutoPlayer::Status::Running;
    // At most 3600 frames, one minute of game time; the status checked afterwards tells a finish
    // from a timeout.
    for (int i = 0; i < 60 * 60 && s == TreatmentAutoPlayer::Status::Running; ++i) {
        s = player.Tick(why);
        Step();
    }
    EXPECT_EQ(s, TreatmentAutoPlayer::Status::Done) << why;
    EXPECT_EQ(second, 1);
    // The second StartMiniGame replaced the callback given by Open, so the first one is never
    // called.
    EXPECT_EQ(completed, 0);
}

TEST_F(MedicalMiniGameTest, BreakingOffDuringASweepReturnsTheSpotsAndNeverCallsBack) {
    Open();
    WaitForSweep();
    // Without spots in use the pool checks below would pass without testing anything.
    ASSERT_FALSE(game().QueueSpot().empty());
    dialog().BreakeOffThreatment();
    EXPECT_FALSE(dialog().IsVisble());
    auto& pool = *TaskPartPoolManager::Instance()->MedicalGamerSpotObjPool;
    // Every spot must be back: none listed as used, and each idle one inactive and parented to the
    // pool's node.
    EXPECT_TRUE(pool.ListObjUsed.empty());
    for (MedicalGameSpotObj* idle : pool.PrefabStrack) {
        EXPECT_FALSE(idle->Obj()->activeSelf());
        EXPECT_EQ(idle->Obj()->parent(), pool.PoolGo());
    }
    // Three times the treatment time, so a sweep or completion still pending from before would
    // have shown itself.
    RunSeconds(30);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(game().IsStart || game().IsLoadingMiniGame || game().IsOpenthreatment());
}

TEST_F(MedicalMiniGameTest, ASweepDueBeforeABreakOffDoesNotStartInTheNextTreatment) {
    config.DelayMin = config.DelayMax = 2;
    Open();                          // the first sweep is due 2 s after the entry clip
    dialog().BreakeOffThreatment();  // ... but the patient is given up
    dialog().StartMiniGame(config, [this] { ++completed; });
    // Open has already used 0.5 s, enough for the entry clip, so the first treatment's sweep would
    // come at most 2 s from here, inside the 2.3 s. The second treatment has its own entry clip to
    // play before its 2 s begin.
    RunSeconds(2.3f);  // past the first treatment's sweep, before the second one's
    // Both flags are checked because a sweep is loading before it starts, and a stale one could be
    // caught in either state.
    EXPECT_FALSE(game().IsLoadingMiniGame || game().IsStart);
    RunSeconds(1);
    EXPECT_TRUE(game().IsLoadingMiniGame || game().IsStart);
}

TEST_F(MedicalMiniGameTest, PauseFreezesTheBarAndThePointerAndResumeGoesOn) {
    Open();
    WaitForSweep();
    Step(10);
    const float progress = game().ThreatmentProc(), pointer = game().PointerAngle();
    engine::Time::SetTimeScale(0);
    // Frames go on at time scale 0, so anything that counts frames instead of scaled time would
    // move here.
    Step(120);
    EXPECT_FLOAT_EQ(game().ThreatmentProc(), progress);
    EXPECT_FLOAT_EQ(game().PointerAngle(), pointer);
    engine::Time::SetTimeScale(1);
    Step(10);
    EXPECT_GT(game().ThreatmentProc(), progress);
    EXPECT_GT(game().PointerAngle(), pointer);
}

TEST_F(MedicalMiniGameTest, AJudgedSpotTakesItsVerdictColourAndFadesBackIn) {
    struct Case {
        SpotTipsType kind;
        engine::Color colour;
    };
    const Case cases[] = {{SpotTipsType::Correct, MedicalGameSpot::ColorCorrect},
                          {SpotTipsType::Error, MedicalGameSpot::ColorError},
                          {SpotTipsType::Disble, MedicalGameSpot::ColorDisble}};
    MedicalGameSpotObj* obj = MedicalGameSpotObj::New();
    obj->Obj()->SetActive(true);
    MedicalGameSpot* spot = obj->Spot();
    spot->SetConfig(30, 20, SpotType::Blue);
    EXPECT_TRUE(spot->ImageSpot->color == MedicalGameSpot::ColorBlue);
    // The fill is the spot's share of the full circle: 20 of 360 degrees, about 0.056.
    EXPECT_FLOAT_EQ(spot->ImageSpot->fillAmount(), 20.0f / 360.0f);
    for (const Case& c : cases) {
        spot->ShowTips(c.kind);
        EXPECT_TRUE(spot->ImageSpot->color == c.colour);
        // The verdict drops the alpha at once, and the fade then climbs back to 1. It must be
        // under way after 0.2 s and over after 0.55 s, so each case starts from a finished fade.
        EXPECT_FLOAT_EQ(spot->CanvasGroup->alpha, MedicalGameSpot::HIDE_SPOT_ALPHA);
        RunSeconds(0.2f);
        EXPECT_GT(spot->CanvasGroup->alpha, MedicalGameSpot::HIDE_SPOT_ALPHA);
        EXPECT_LT(spot->CanvasGroup->alpha, 1);
        RunSeconds(0.35f);
        EXPECT_FLOAT_EQ(spot->CanvasGroup->alpha, 1);
        EXPECT_FALSE(spot->IsOpenTips());
    }
}

TEST_F(MedicalMiniGameTest, TheAutoPlayerFinishesATreatmentAndItsMissSpoilsExactlyOneSweep) {
    for (bool miss : {false, true}) {
        // The counter belongs to the fixture and would otherwise carry the first round's
        // completion into the second.
        completed = 0;
        Open();
        TreatmentAutoPlayer player(miss);
        std::string why;
        TreatmentAutoPlayer::Status s = TreatmentAutoPlayer::Status::Running;
        int frames = 0;
        for (; frames < 60 * 60 && s == TreatmentAutoPlayer::Status::Running; ++frames) {
            s = player.Tick(why);
            Step();
        }
        EXPECT_EQ(s, TreatmentAutoPlayer::Status::Done) << why;
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(game().SpoiledCount(), miss ? 1 : 0);
        EXPECT_GE(game().SweepCount(), 1);
        std::string again;
        // Ticking on after the end is allowed and keeps reporting Done.
        EXPECT_EQ(player.Tick(again), TreatmentAutoPlayer::Status::Done);
    }
    // A new player has no finished treatment to report, and the dialog has none running, so it
    // fails with a reason instead of waiting.
    TreatmentAutoPlayer idle(false);
    std::string why;
    EXPECT_EQ(idle.Tick(why), TreatmentAutoPlayer::Status::Failed);
    EXPECT_EQ(why, "no treatment is running");
}

TEST_F(MedicalMiniGameTest, PauseDuringTheTutorialOnlyTellsThePlayer) {
    Open();
    dialog().SetGuideLockPause(true);
    // Invokes the handler directly, without a touch, so this covers what the button does and not
    // whether it can be reached.
    dialog().PanelGo()->Find("BthPause")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(InformDialog::Instance().IsVisble());
    EXPECT_EQ(InformDialog::Instance().Message(), Text(1027002));
    // The time scale stays at 1: the locked button shows the notice but does not pause the game.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}
