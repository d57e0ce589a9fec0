// AutoPlayer.cpp -- one decision at a time from what is on screen; each decision is a short script played
// through the script runner, so the bot can do nothing a finger could not.
#include "app/AutoPlayer.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/AimDriver.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptTargets.h"
#include "engine/ui/Button.h"
#include "game/config/TaskContent.h"
#include "game/config/VehicleContent.h"
#include "game/dialogs/garage/GarageSubDialog.h"
#include "game/dialogs/guide/PlotDialog.h"
#include "game/guide/GuideManager.h"
#include "game/mission/Mission.h"
#include "game/mission/MissionManager.h"
#include "game/mission/NormalPickPatientMission.h"
#include "game/props/BaseCollectProp.h"
#include "game/props/CollectPropManager.h"
#include "game/save/SaveDataManager.h"
#include "game/save/TaskInfo.h"
#include "game/save/VehicleInfo.h"
#include "game/ui/UiScriptTargets.h"
#include "game/vehicle/VehicleManager.h"

namespace app {
using engine::Time;

namespace {
// The limit applies in the ground plane only: propNearby compares squared distances and leaves
// height out.
constexpr float kNearbyMetres = 60;
constexpr const char* kTaskButton = "MainMenuDialog/TaskPanel/TaskItemSrollRect/Viewport/Content/Task%d/TackSpot/TackBottom/BtnEnterTask";

// True only if the path resolves to a node that is active together with its parents. It doesn't
// tell whether a finger could press it: a disabled or covered button still counts as shown.
bool shown(const std::string& path) {
    engine::ScriptTargets* t = engine::ScriptTargets::Get();
    engine::Node* n = t ? t->Resolve(path) : nullptr;
    return n && n->activeInHierarchy();
}

// Builds a two-line script, the press and then a pause, so that the next decision sees the screen
// after it has reacted. Steps that start a longer transition pass a longer settle time, such as 3
// or 4.
std::string tap(const std::string& path, double settle = 1.0) { return "tap " + path + "\nwait " + std::to_string(settle) + "\n"; }

// The first of the paths that is on screen, or empty.
std::string firstShown(std::initializer_list<const char*> paths) {
    // The order of the list is the priority: with several paths on screen the earliest wins.
    for (const char* p : paths)
        if (shown(p)) return p;
    return {};
}

std::string taskButton(int taskId) {
    char path[160];
    std::snprintf(path, sizeof path, kTaskButton, taskId);
    return path;
}

// A live prop of the kind within a short drive of the vehicle.
bool propNearby(CollectPropType kind) {
    engine::Node* car = CitySimulation::VehicleManager::Instance()->CurDriveVehicleObj();
    // Without a vehicle there is nothing to measure from, and without a prop manager there are no
    // props, so either case means nothing is nearby.
    if (!car || !CollectPropManager::Exists()) return false;
    std::vector<BaseCollectProp*> live;
    CollectPropManager::Instance()->LiveProps(live);
    for (BaseCollectProp* p : live) {
        const engine::Vec3 d = p->node()->position() - car->position();
        // No root is needed, since both sides are squared. A prop 40 m east and 40 m north gives
        // 3200, under 3600, and counts; one at 50 and 40 gives 4100 and does not.
        if (p->Kind() == kind && p->IsOpenCollect() && d.x * d.x + d.z * d.z < kNearbyMetres * kNearbyMetres) return true;
    }
    return false;
}

// The first button a finger can use under the guide's current stage, as a script path, or empty.
void shownButtons(engine::Node& n, const std::string& path, std::string& found) {
    // Depth-first in child order. A filled found string ends this loop and those of the callers
    // above it, so the first match is kept.
    for (size_t i = 0; i < n.childCount() && found.empty(); ++i) {
        engine::Node& c = *n.child(i);
        if (!c.activeInHierarchy()) continue;
        const std::string here = path + "/" + c.name();
        // A button that can't be pressed doesn't end the search: its own children are still looked
        // through, like those of a plain container.
        if (auto* b = c.GetComponent<engine::Button>(); b && b->interactable()) found = here;
        else shownButtons(c, here, found);
    }
}

// Empty has several causes: no guide running, its stage not on screen, or no usable button in it
// yet. decide() treats them alike and then drives or waits.
std::string guideButton() {
    if (!GuideManager::Exists() || !GuideManager::Instance()->IsInGuide) return {};
    const std::string stage = std::string("GuideDialog/") + GuideStageName(GuideManager::Instance()->CurStage);
    engine::ScriptTargets* t = engine::ScriptTargets::Get();
    engine::Node* n = t ? t->Resolve(stage) : nullptr;
    std::string found;
    if (n && n->activeInHierarchy()) shownButtons(*n, stage, found);
    return found;
}

// What money buys in the garage now, as its page shows it: a player saves for a second vehicle first and
// buys the cheapest on sale as soon as it is affordable; after that the driven vehicle's cheapest upgrade.
struct GaragePlan {
    // Vehicle id 0 stands for "buy nothing". The upgrade row needs -1 for "none" because row 0 is
    // a real one, power.
    int buy = 0, price = 0;  // the vehicle to buy
    int row = -1, cost = 0;  // the upgrade row of the driven vehicle
    int level = 0;           // that property's level after the upgrade
};
// Indexed by GaragePlan::row, as is kRowPaths below. Both must keep the order of levels and costs
// in garagePlan(), or the bot would press one upgrade while having weighed the price of another.
constexpr const char* kRowNames[] = {"power", "control", "durability"};
constexpr const char* kRowPaths[] = {"UpgradePart/BtnUpgradePower", "UpgradePart/BnUpgradeControl", "UpgradePart/BtnUpgradeDurable"};
constexpr const char* kGarage = "MainMenuDialog/GaragePanel/";

// Only reads the save data, so it can be asked afresh at each decision. inMenu() and inGarage()
// both rely on it: the garage is opened when the plan holds something and left when it holds
// nothing, which keeps the bot from switching back and forth.
GaragePlan garagePlan() {
    const SaveDataManager& save = SaveDataManager::Instance();
    GaragePlan plan;
    int owned = 0, cheapest = 0, cheapestPrice = 0;
    for (int id : save.GetVehicleIdList()) {
        const VehicleInfo& v = save.GetVehicleInfo(id);
        const int price = v.CurVehicleContent().Price;
        owned += v.IsOwn;
        // Cheapest starts at 0, so the first vehicle that qualifies is taken whatever it costs;
        // later ones must be strictly cheaper, and a tie keeps the earlier one.
        if (!v.IsOwn && v.IsUnlock && v.CurVehicleContent().IsGarageBrowse && (!cheapest || price < cheapestPrice)) cheapest = id, cheapestPrice = price;
    }
    // While saving for the second vehicle the plan returns empty rather than falling through to
    // upgrades, which would eat the savings. With one vehicle owned and the cheapest at 5000,
    // money of 3000 buys nothing and 5000 buys the vehicle. If nothing is on sale, upgrades are
    // considered even with a single vehicle.
    if (owned < 2 && cheapest) {
        if (save.Money() >= cheapestPrice) plan.buy = cheapest, plan.price = cheapestPrice;
        return plan;
    }
    const VehicleInfo& driven = save.GetVehicleInfo(save.CurDriveVehicleId());
    // The three entries here and in costs follow the row numbers: 0 power, 1 control, 2
    // durability.
    const int levels[] = {driven.PowerLv, driven.ControlLv, driven.DurableLv};
    const int costs[] = {driven.NextUpGradePowerLvCost(), driven.NextUpGradeControlLvCost(), driven.NextUpGradeDurableLvCost()};
    for (int r = 0; r < 3; ++r)
        // The row offers an upgrade only with more money than it costs.
        if (levels[r] < driven.MaxLv() && save.Money() > costs[r] && (plan.row < 0 || costs[r] < plan.cost))
            plan.row = r, plan.cost = costs[r], plan.level = levels[r] + 1;
    return plan;
}

std::string vehicleName(int id) { return SaveDataManager::Instance().GetVehicleInfo(id).CurVehicleContent().Name; }

// The process's resident memory in kB as the kernel counts it, 0 where it cannot be read.
long residentKilobytes() {
    // This is the Linux view of the running process. Where the file can't be opened the result is
    // 0, and Tick() then leaves out the log line.
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    long kb = 0;
    char line[256];
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1) break;
    std::fclose(f);
    return kb;
}

// Only a mission in its Execute state counts. One that exists in another state gives false here,
// so onDriveScreen() checks for it separately before it opens the menu.
bool missionRunning() {
    if (!MissionManager::Exists()) return false;
    Mission* m = MissionManager::Instance()->CurMission.get();
    return m && m->CurMissionState == MissionState::Execute;
}
}  // namespace

AutoPlayer::~AutoPlayer() {
    // The registered callback holds a raw pointer to this object, so it has to be removed before
    // the object goes away.
    if (_systemId) engine::Application::RemoveSystem(_systemId);
}

void AutoPlayer::Attach() {
    // A nonzero id marks the bot as attached, so a second call doesn't register a second Tick()
    // per frame.
    if (_systemId == 0) _systemId = engine::Application::AddSystem(engine::Phase::Input, -100, "AutoPlayer", [this] { Tick(); });
}

// Picks in this order: an endless run when enough tasks have passed since the last, the first open
// unfinished task, endless as a stopgap, then the task that kept failing. 0 means nothing is left
// to play.
int AutoPlayer::nextTask() const {
    const SaveDataManager& save = SaveDataManager::Instance();
    int endless = 0;
    for (const TaskInfo* t : save.TaskInfoList()) {
        if (t->TaskType != TaskType::Endless) continue;
        const TaskContent& c = t->Content();
        // A locked endless mode is a candidate too if money can open it now. decide() then finds
        // no start button in its info dialog and presses the buy button instead.
        const bool affordable = c.CanInitiativeUnlock && c.TaskInitiativeUnlockCondition == TaskInitiativeUnlockCondition::CostMoney &&
                                save.Money() >= c.InitiativeUnlockParam;
        if (t->IsUnlock || affordable) {
            endless = t->TaskId;
            break;
        }
    }
    // Now and then a run of the endless mode between tasks, as a player would once it is open.
    if (endless && _tasksSinceEndless >= kTasksBetweenEndless) return endless;
    for (const TaskInfo* t : save.TaskInfoList()) {
        if (t->TaskType == TaskType::Endless) continue;

        // A task failed three times in a row waits until the endless mode has been played once more.
        if (t->IsUnlock && !t->HaveFinish() && !(t->TaskId == _lastTask && _failuresOfTask >= 3)) return t->TaskId;
    }
    if (endless) return endless;
    // Reached only when there is no endless mode to play: better to retry the task that failed
    // three times than to stop.
    for (const TaskInfo* t : save.TaskInfoList())
        if (t->IsUnlock && !t->HaveFinish()) return t->TaskId;
    return 0;
}

AutoPlayer::Step AutoPlayer::inMenu() {
    // Spending comes before playing. Once the garage has used up what the plan allows, the plan is
    // empty and this falls through to the tasks.
    if (const GaragePlan plan = garagePlan(); plan.buy || plan.row >= 0)
        return {tap("MainMenuDialog/MenuBar/BtnGarage"), "garage: money " + std::to_string(SaveDataManager::Instance().Money()) + " buys something, look"};
    const int task = nextTask();
    if (task == 0) {
        // finish() has already ended the run, and Tick() checks for that before it would start the
        // empty step returned here.
        finish("every open task is finished and nothing is left to afford", false);
        return {"", ""};
    }
    // The failure count belongs to _lastTask alone, so choosing a different task, the endless one
    // included, starts it again from zero.
    if (task != _lastTask) _lastTask = task, _failuresOfTask = 0;
    return {tap(taskButton(task)), "task " + std::to_string(task) + ": open its info"};
}

AutoPlayer::Step AutoPlayer::inGarage() {
    const SaveDataManager& save = SaveDataManager::Instance();
    const GaragePlan plan = garagePlan();
    // Current() is used without a null check because decide() calls this method only while the
    // garage page exists and is visible.
    const int preview = GarageSubDialog::Current()->CurPreviewVehicleId();
    const std::string money = " (money " + std::to_string(save.Money()) + ")";
    // Browse with the arrows to the vehicle the step is about.
    auto browseTo = [&](int id) -> Step {
        // The direction comes from positions in the id list, not from comparing ids. Each step
        // presses one arrow once, and the next decision compares again: with the list 3, 7, 5 and
        // 3 on show, reaching 5 takes the right arrow twice.
        const std::vector<int> ids = save.GetVehicleIdList();
        const bool right = std::find(ids.begin(), ids.end(), id) > std::find(ids.begin(), ids.end(), preview);
        return {tap(std::string(kGarage) + (right ? "BtnArrowRight" : "BtnArrowLeft")), "garage: browse towards the " + vehicleName(id)};
    };
    if (plan.buy) {
        if (preview != plan.buy) return browseTo(plan.buy);
        // Remembered across decisions, because buying and choosing to drive are separate presses.
        // Once the vehicle is owned the plan no longer asks to buy it, and the next block selects
        // it.
        _boughtVehicle = plan.buy;
        return {tap(std::string(kGarage) + "ButtonPart/BtnBuy"), "garage: buy the " + vehicleName(plan.buy) + " for " + std::to_string(plan.price) + money};
    }
    if (_boughtVehicle) {
        if (preview != _boughtVehicle) return browseTo(_boughtVehicle);
        // Clears the memory while reading it, so the select button is pressed for one decision
        // only and later visits go on to upgrades.
        const int id = std::exchange(_boughtVehicle, 0);
        return {tap(std::string(kGarage) + "ButtonPart/BtnSelect", 3), "garage: drive the " + vehicleName(id) + " from now on"};
    }
    if (plan.row >= 0) {
        // The plan was worked out for the driven vehicle, so that one has to be on show before an
        // upgrade row is pressed.
        if (preview != save.CurDriveVehicleId()) return browseTo(save.CurDriveVehicleId());
        return {tap(std::string(kGarage) + kRowPaths[plan.row]), "garage: upgrade the " + vehicleName(preview) + "'s " + kRowNames[plan.row] +
                                                                     " to level " + std::to_string(plan.level) + " for " + std::to_string(plan.cost) + money};
    }
    return {tap("MainMenuDialog/MenuBar/BtnTask"), "garage: nothing more to afford, back to the tasks"};
}

AutoPlayer::Step AutoPlayer::onDriveScreen() {
    const bool running = missionRunning();
    const bool endless = running && MissionManager::Instance()->CurMissionType() == MissionType::EndlessPickPatientMission;
    // A prop close by is worth the detour: clocks in the endless mode, money while driving freely.
    if (const char* kind = endless ? "time" : running ? nullptr : "money"; kind && propNearby(endless ? CollectPropType::Time : CollectPropType::Money))
        return {std::string("collect ") + kind + "\nwait 0.2\n", std::string("pick up the ") + kind + " prop close by"};
    // A running mission can be without a place to drive to, for instance during a treatment.
    // Waiting briefly and deciding again avoids starting a drive without a target.
    if (running) return AimDriver::HasObjective() ? Step{"drive-to-aim 300\nwait 0.5\n", "drive to the objective"} : Step{"wait 0.3\n", ""};
    if (MissionManager::Exists() && MissionManager::Instance()->CurMission) return {"wait 0.5\n", ""};  // starting or ending
    return {tap("ControlDialog/BtnMenu"), "free driving: open the menu"};
}

AutoPlayer::Step AutoPlayer::decide() {
    const std::vector<std::string> dialogs = VisibleDialogNames();
    // Tells whether the dialog is visible at all, not whether it is in front. Several can be
    // visible at once, so the order of the tests below sets the priority: a dialog that opens over
    // another has to be tested before it.
    auto top = [&](const char* name) { return std::find(dialogs.begin(), dialogs.end(), name) != dialogs.end(); };
    const SaveDataManager& save = SaveDataManager::Instance();
    // The first-run guide: read each story to its end, close each explanation, press what the guide asks for.
    if (top("PlotDialog"))
        return PlotDialog::Instance().NextEnabled() ? Step{tap("PlotDialog/BtnNext", 0.6), "guide: read on"} : Step{"wait 0.3\n", ""};
    if (top("GuideExplainDialog")) return {tap("GuideExplainDialog/Window/ExplainInfo/BtnOk", 0.6), "guide: understood"};
    if (top("MedicalMiniGameDialog")) return {"treat\nwait 0.5\n", "treat the patient"};
    // While the guide runs, this block returns in each case, so none of the tests below it are
    // reached.
    if (top("GuideDialog") && GuideManager::Exists() && GuideManager::Instance()->IsInGuide) {
        // The log shows just the last part of the path: "GuideDialog/Stage/BtnX" becomes "BtnX".
        if (const std::string b = guideButton(); !b.empty()) return {tap(b, 1.2), "guide: press " + b.substr(b.rfind('/') + 1)};
        // Between its steps the guide holds every other button: drive when it asks for that, else wait.
        if (missionRunning() && save.CurControlMode() == ControlMode::ButtonSteer && CitySimulation::VehicleManager::Instance()->HaveFastenBelt)
            return onDriveScreen();
        return {"wait 0.3\n", ""};
    }
    if (top("MakeSureDialog")) return {tap("MakeSureDialog/Window/BtnYes"), "confirm"};
    if (top("NoMoneyTipsDialog")) return {tap("NoMoneyTipsDialog/Window/BtnClose"), "not enough money: close"};
    if (top("EndlessPickPatientSettleDialog")) {
        _failuresOfTask = 0;
        _tasksSinceEndless = 0;
        return {tap("EndlessPickPatientSettleDialog/Window/BtnConfirm", 3), "endless run over: back to driving"};
    }
    if (top("NormalPickPatientSettleDialog")) {
        _failuresOfTask = 0;
        ++_tasksSinceEndless;
        // The dialog has two possible confirm buttons, and the centred one is preferred. If
        // neither is on screen, the close button is pressed.
        const std::string b = firstShown({"NormalPickPatientSettleDialog/Window/BtnConfirmCenter", "NormalPickPatientSettleDialog/Window/BtnConfirm"});
        // The cast gives null when there is no mission or one of another type; the time taken is
        // then left out of the log.
        auto* m = MissionManager::Exists() ? dynamic_cast<NormalPickPatientMission*>(MissionManager::Instance()->CurMission.get()) : nullptr;
        const std::string used = m ? " in " + std::to_string(m->CurRecord()) + " s" : "";
        return {tap(b.empty() ? "NormalPickPatientSettleDialog/Window/BtnClose" : b, 3), "task done" + used + ": back to driving"};
    }
    if (top("NormalPickPatientFailedDialog")) {
        // Counts against the task inMenu() opened last. At three, nextTask() passes it over.
        ++_failuresOfTask;
        return {tap("NormalPickPatientFailedDialog/Window/BtnRecharge", 3), "task failed: back to driving"};
    }
    if (top("EndlessPickPatientTaskInfoDialog")) {
        if (shown("EndlessPickPatientTaskInfoDialog/Window/BtnStart"))
            return {tap("EndlessPickPatientTaskInfoDialog/Window/BtnStart", 4), "endless: start"};
        return {tap("EndlessPickPatientTaskInfoDialog/Window/BtnBuy"), "endless: unlock with money (" + std::to_string(save.Money()) + ")"};
    }
    if (top("NormalPickPatientTaskInfoDialog")) {
        if (shown("NormalPickPatientTaskInfoDialog/Window/BtnStart"))
            return {tap("NormalPickPatientTaskInfoDialog/Window/BtnStart", 4), "start the task"};
        return {tap("NormalPickPatientTaskInfoDialog/Window/BtnClose"), "task not open: close"};
    }
    if (top("UpgradeMakeSureDialog")) return {tap("UpgradeMakeSureDialog/Window/BtnUpgrade"), "garage: pay for the upgrade"};
    // The menu holds both the task page and the garage page. Current() is tested for null before
    // it is asked whether it is visible.
    if (top("MainMenuDialog")) return GarageSubDialog::Current() && GarageSubDialog::Current()->IsVisble() ? inGarage() : inMenu();
    if (top("StartDialog")) return {tap("StartDialog/BtnStart", 3), "start driving"};
    if (top("ControlDialog")) return onDriveScreen();
    return {"wait 0.5\n", ""};  // loading or a dialog still coming in
}

void AutoPlayer::begin(const Step& s) {
    // A reason repeated by consecutive steps is logged once. A silent step in between resets the
    // memory, so the same reason is logged again after it.
    if (!s.why.empty() && s.why != _lastWhy) {
        char at[32];
        std::snprintf(at, sizeof at, "%6.1f min: ", (Time::unscaledTime() - _startTime) / 60.0);
        engine::Log::Info("autoplay", at + s.why);
    }
    _lastWhy = s.why;
    // Kept because stepDone() works out from the script text what kind of step has just ended.
    _current = s;
    std::string error;
    auto parsed = ScriptRunner::FromText(s.script, "autoplay", error);
    if (parsed) {
        _action.emplace(std::move(*parsed));
        // Failures are expected here and handled in stepDone(), which writes its own log lines.
        _action->LogFailures(false);
    } else {
        finish("the bot wrote a bad step: " + error, true);
    }
}

void AutoPlayer::stepDone() {
    // The result and the error text are copied out first, because the reset below destroys the
    // runner that holds them.
    const bool ok = !_action->failed();
    const std::string why = _action->error();
    _action.reset();
    // A search limited to position 0 is a prefix test, so "collect money" counts as a drive while
    // a tap doesn't.
    const bool drive = _current.script.rfind("drive-to-aim", 0) == 0 || _current.script.rfind("collect", 0) == 0;
    if (ok) {
        _retries = 0;
        // Only a drive that succeeds clears this count. A successful rescue tap doesn't, so a
        // vehicle that gets stuck again after each rescue still reaches the limit.
        if (drive) _rescuesInRow = 0;
        _rescues += _current.script.find("BtnRescue") != std::string::npos;
        return;
    }
    // A drive that fails because its mission is over needs neither a rescue nor a retry: with no
    // action left, Tick() decides afresh from whatever is on screen.
    if (drive && !missionRunning() && _current.script.rfind("drive-to-aim", 0) == 0) {
        engine::Log::Info("autoplay", "the mission ended on the way");
        return;
    }
    if (drive) {
        // Stuck or lost on the way: the rescue service puts the vehicle back on a road.
        if (++_rescuesInRow > kMaxRescues) return finish("the rescue did not free the vehicle: " + why, true);
        engine::Log::Info("autoplay", why);
        // This starts the next action from within the end of the last, which is why Tick() checks
        // _action again after stepDone().
        begin({tap("ControlDialog/BtnRescue", 4), "stuck: call the rescue"});
        return;
    }
    // A widget still animating in, or covered for a moment: look again.
    engine::Log::Info("autoplay", "again: " + why);
    // The count grows over consecutive failures, and any step that succeeds sets it back to zero.
    if (++_retries > kMaxRetries) finish("the same step failed " + std::to_string(_retries) + " times: " + why, true);
}

void AutoPlayer::Tick() {
    if (_finished) return;
    // The clock starts with the first tick rather than on attaching; a negative value means it
    // hasn't started.
    if (_startTime < 0) _startTime = Time::unscaledTime();
    const double played = Time::unscaledTime() - _startTime;
    if (played >= (_memoryLoggedAt + kMemoryEveryMinutes) * 60.0) {
        // Advances by the interval instead of taking the current time, so the marks stay on its
        // multiples. With an interval of 5, a check at 5.3 minutes is logged as 5 and the next is
        // due at 10.
        _memoryLoggedAt += kMemoryEveryMinutes;
        if (const long kb = residentKilobytes())
            engine::Log::Info("autoplay", "resident memory after " + std::to_string(_memoryLoggedAt) + " game minutes: " + std::to_string(kb) + " kB");
    }
    // Checked before the running step, so the limit can cut a step short. Running out of time is a
    // normal end and sets no error.
    if (played >= _limitSeconds) return finish("time is up", false);
    if (_action) {
        _action->Tick();
        if (!_action->finished()) return;
        stepDone();
        // stepDone() may have ended the run or begun a rescue. A rescue gets its first tick on the
        // next frame.
        if (_finished || _action) return;
    }
    const Step next = decide();
    if (_finished) return;
    begin(next);
    // begin() leaves no action if its script couldn't be parsed. Otherwise the new step starts in
    // the frame it was decided.
    if (_action) _action->Tick();
}

void AutoPlayer::finish(const std::string& why, bool asError) {
    _finished = true;
    // Drops a step still in progress; from here on Tick() returns at once.
    _action.reset();
    if (!asError) {
        engine::Log::Info("autoplay", why);
        return;
    }
    // Set only when the run ends in an error, so an empty text goes with a normal end.
    _error = "autoplay: " + why;
    engine::Log::Error(_error);
}

AutoPlayer::Summary AutoPlayer::summary() const {
    Summary s;
    s.minutes = _startTime < 0 ? 0 : (Time::unscaledTime() - _startTime) / 60.0;
    const SaveDataManager& save = SaveDataManager::Instance();
    for (const TaskInfo* t : save.TaskInfoList()) {
        if (t->TaskType == TaskType::Endless) {
            // Endless entries feed only the score and the run count. They stay out of tasksTotal,
            // so finished and total compare ordinary tasks alone.
            s.bestEndlessScore = std::max(s.bestEndlessScore, t->Record);
            s.endlessRuns += t->FinishCount;
            continue;
        }
        ++s.tasksTotal;
        s.tasksFinished += t->HaveFinish();
    }
    for (int id : save.GetVehicleIdList()) {
        const VehicleInfo& v = save.GetVehicleInfo(id);
        s.vehiclesOwned += v.IsOwn;
        // Adds up the current levels of owned vehicles: levels 2, 1 and 0 add 3.
        if (v.IsOwn) s.upgrades += v.PowerLv + v.ControlLv + v.DurableLv;
    }
    s.money = save.Money();
    s.rescues = _rescues;
    return s;
}

std::string AutoPlayer::SummaryLine() const {
    const Summary s = summary();
    char line[256];
    // The output is bounded by the buffer: a longer line would be cut off, not written past its
    // end.
    std::snprintf(line, sizeof line,
                  "autoplay: %.1f game minutes, tasks finished %d/%d, money %d, best endless score %d, endless runs %d, rescues %d, "
                  "vehicles owned %d, upgrades %d",
                  s.minutes, s.tasksFinished, s.tasksTotal, s.money, s.bestEndlessScore, s.endlessRuns, s.rescues, s.vehiclesOwned, s.upgrades);
    return line;
}

}  // namespace app
