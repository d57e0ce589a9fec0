// ScriptRunner.h -- plays a script of user actions through the real input path, one step per frame.
#pragma once
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/AimDriver.h"
#include "app/RunStart.h"
#include "engine/core/Math.h"

class TreatmentAutoPlayer;

namespace app {

class ScriptRunner;
struct ScriptLine;

// One row per script command: the line check and the execution both read it.
struct ScriptCommand {
    const char* name;
    // Checks the rest of the line (trimmed) and splits it into args; returns an error text, empty when fine.
    std::string (*parse)(const std::string& command, const std::string& rest, std::vector<std::string>& args);
    bool (ScriptRunner::*run)(const ScriptLine& l);
};

struct ScriptLine {
    int number;
    std::string command;
    std::vector<std::string> args;  // as the command's parser split the rest of the line
    const ScriptCommand* entry = nullptr;  // its row in the command table
};

// wait-until's test of a dump value: VALUE is JSON or a bare word; ">=N", "<=N", ">N", "<N" compare numbers;
// a list reaches a value it contains.
bool DumpValueReached(const nlohmann::json& actual, const std::string& expected);

class ScriptRunner {
public:
    // Parses the whole script first: an unknown command or a malformed argument is an error naming its line.
    static std::optional<ScriptRunner> FromText(const std::string& text, const std::string& name, std::string& error);
    static std::optional<ScriptRunner> FromFile(const std::string& path, std::string& error);

    // Runs at the start of a frame (input phase): executes commands until one waits.
    void Tick();
    bool finished() const { return finished_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // A recording's start (its first line), which a replay must match.
    const std::optional<RunStart>& recordedStart() const { return start_; }
    // The frame time a recording gives for the frame, if it gives frame times.
    std::optional<float> FrameTimeAt(int64_t frame) const {
        auto it = frameTimes_.upper_bound(frame);
        if (it == frameTimes_.begin()) return std::nullopt;
        return std::prev(it)->second;
    }
    // A caller that handles failures itself (the bot) keeps them out of the error log.
    void LogFailures(bool on) { logFailures_ = on; }
    // Installs this runner into the frame loop until it is destroyed.
    void Attach();
    ScriptRunner() = default;
    ScriptRunner(ScriptRunner&& o) noexcept;
    ScriptRunner& operator=(ScriptRunner&&) = delete;
    ~ScriptRunner();

    // The commands a script may use, in the order the README lists them.
    static const std::vector<ScriptCommand>& Commands();

private:
    // Each returns false when the script must pause until the next frame.
    bool runWait(const ScriptLine& l);
    bool runFrames(const ScriptLine& l);
    bool runWaitUntil(const ScriptLine& l);
    bool runWidget(const ScriptLine& l);
    bool runRelease(const ScriptLine& l);
    bool runKey(const ScriptLine& l);
    bool runWheel(const ScriptLine& l);
    bool runScreenshot(const ScriptLine& l);
    bool runDump(const ScriptLine& l);
    bool runHost(const ScriptLine& l);
    bool runTreat(const ScriptLine& l);
    bool runMiniGame(const ScriptLine& l);
    bool runDriveToAim(const ScriptLine& l);
    bool runCollect(const ScriptLine& l);
    bool runDriveTo(const ScriptLine& l);
    bool startDrive(const ScriptLine& l, bool started, const std::string& why);
    bool runPlace(const ScriptLine& l);
    bool runRecorded(const ScriptLine& l);
    void fail(const ScriptLine& l, const std::string& why);
    void planDrag(engine::Vec2 from, engine::Vec2 to);
    void feedDragStep();

    static constexpr float kCollectTimeout = 120;  // a prop lives three minutes at most
    static constexpr int kDragMoveFrames = 12, kDragHoldFrames = 30, kMaxScrollDrags = 8;

    std::string name_;
    std::vector<ScriptLine> lines_;
    size_t next_ = 0;
    double waitUntil_ = -1;   // unscaled time
    long waitFrames_ = 0;
    int64_t waitForFrame_ = 0;                 // an "at" line holds the script until this frame
    std::optional<RunStart> start_;
    std::map<int64_t, float> frameTimes_;      // recorded frame -> its frame time, until the next entry
    long waitLine_ = -1;      // index of a wait-until still waiting for its key
    double waitDeadline_ = 0;  // unscaled time at which that wait-until fails
    bool releaseTap_ = false;  // finger 0 goes up on the next frame
    float tapX_ = 0, tapY_ = 0;
    std::map<std::string, int> pressed_;  // path -> finger
    // A finger dragging a scroll view before a tap: the points still to feed, one a frame (down first, up last).
    std::vector<std::pair<float, float>> dragPath_;
    size_t dragStep_ = 0;
    int scrollDrags_ = 0;  // drags made for the current tap
    std::unique_ptr<TreatmentAutoPlayer> treating_;  // set while a `treat` line plays the mini-game
    bool finished_ = false;
    std::string error_;
    bool logFailures_ = true;
    int systemId_ = 0;
    bool driving_ = false;  // a drive-to-aim line is running
    AimDriver driver_;
};

}  // namespace app
