// ScriptRunner.cpp -- the script commands: one table that both the line check and the execution read.
#include "app/ScriptRunner.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/DebugState.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptTargets.h"
#include "engine/platform/Backend.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/HostLink.h"
#include "engine/render/Screen.h"
#include "game/camera/CameraFollowDrive.h"
#include "game/camera/CameraManager.h"
#include "game/config/UtilsTools.h"
#include "game/dialogs/minigame/MedicalMiniGameDialog.h"
#include "game/minigame/TreatmentAutoPlayer.h"
#include "game/vehicle/VehicleManager.h"

namespace app {
using namespace engine;

namespace {
// Loads a text script, checks it completely, then plays it a frame at a time. FromText looks up
// each command in one table, whose parse function checks the arguments and whose run function acts
// on them later, so a malformed line is refused before any input is fed. Tick first serves
// whatever is still pending (a finger to lift, a drag, a wait, a treatment, a drive) and then runs
// lines until one returns false, which gives up the rest of the frame. A failure at run time
// stores an error and finishes the script.
bool isNumber(const std::string& s, bool allowFraction) {
    if (s.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (*end != '\0' || v < 0) return false;
    return allowFraction || s.find_first_of(".eE") == std::string::npos;
}

// Runs of blanks count as one separator and an empty text gives an empty list, so callers need
// only check the number of words.
std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The parse functions share one contract: they return an empty string and fill args when the line
// is good, or return what is wrong with it. The run functions index args without checking, so the
// counts and formats must be settled here.
std::string parseWait(const std::string&, const std::string& rest, std::vector<std::string>& args) {
    if (!isNumber(rest, true)) return "wait needs seconds";
    args = {rest};
    return "";
}

std::string parseFrames(const std::string&, const std::string& rest, std::vector<std::string>& args) {
    // A fraction or an exponent is refused: "3" passes, "3.0" and "3e1" do not.
    if (!isNumber(rest, false)) return "frames needs a count";
    args = {rest};
    return "";
}

// A comparison in front of a number (">=20") compares; otherwise the value is JSON, or a bare word as a string.
struct Expected {
    // One of >=, <=, > or <, or empty when the value is to be matched for equality.
    std::string op;
    nlohmann::json value;
};

Expected parseExpected(const std::string& text) {
    // The two-character operators must come first. If ">" were tried before ">=", ">=20" would
    // leave "=20", which is not JSON.
    for (const char* op : {">=", "<=", ">", "<"}) {
        std::string o = op;
        if (text.rfind(o, 0) == 0) return {o, nlohmann::json::parse(text.substr(o.size()), nullptr, false)};
    }
    // With exceptions turned off, bad JSON comes back as a discarded value. So 20 becomes a
    // number, true a boolean, and a bare word such as Garage falls back to a string.
    nlohmann::json v = nlohmann::json::parse(text, nullptr, false);
    return {"", v.is_discarded() ? nlohmann::json(text) : v};
}

// Seconds of unscaled time a wait-until waits when the line names none.
const char* const kDefaultWaitUntilTimeout = "30";

std::string parseWaitUntil(const std::string&, const std::string& rest, std::vector<std::string>& args) {
    args = words(rest);
    if (args.size() < 2 || args.size() > 3) return "wait-until needs a key, a value and an optional timeout";
    Expected e = parseExpected(args[1]);
    // This also catches a malformed number: ">=abc" has the operator but a discarded value, which
    // is not a number.
    if (!e.op.empty() && !e.value.is_number()) return "wait-until compares " + e.op + " with numbers only";
    if (args.size() == 3 && !isNumber(args[2], true)) return "wait-until timeout needs seconds";
    // The default is filled in here so that runWaitUntil can rely on three arguments.
    if (args.size() == 2) args.push_back(kDefaultWaitUntilTimeout);
    return "";
}

// The whole rest of the line is the path, so it may contain blanks. In a drag line it may not,
// because the distances follow it.
std::string parseWidget(const std::string& cmd, const std::string& rest, std::vector<std::string>& args) {
    if (rest.empty()) return cmd + " needs a widget path";
    args = {rest};
    return "";
}

std::string parseFile(const std::string& cmd, const std::string& rest, std::vector<std::string>& args) {
    if (rest.empty()) return cmd + " needs a file";
    args = {rest};
    return "";
}

std::string parseWheel(const std::string&, const std::string& rest, std::vector<std::string>& args) {
    char* end = nullptr;
    std::strtod(rest.c_str(), &end);
    // The sign is free here, since a wheel turns both ways. The empty test is needed because
    // strtod on "" also stops at the terminator and would look like a full parse.
    if (rest.empty() || *end != '\0') return "wheel needs a number of notches";
    args = {rest};
    return "";
}

std::string parseDrag(const std::string&, const std::string& rest, std::vector<std::string>& args) {
    std::istringstream ds(rest);
    std::string path, dx, dy, extra;
    ds >> path >> dx >> dy >> extra;
    char* ex = nullptr;
    char* ey = nullptr;
    std::strtod(dx.c_str(), &ex);
    std::strtod(dy.c_str(), &ey);
    // An absent distance is caught by its empty test, since strtod alone would accept it as 0. A
    // fourth word is refused instead of being silently dropped.
    if (path.empty() || dx.empty() || dy.empty() || *ex != '\0' || *ey != '\0' || !extra.empty())
        return "drag needs a widget path and two pixel distances";
    args = {path, dx, dy};
    return "";
}

std::string parseKey(const std::string&, const std::string& rest, std::vector<std::string>& args) {
    std::istringstream ks(rest);
    std::string k, dir;
    ks >> k >> dir;
    if (KeyFromName(k) == Key::None) return "unknown key '" + k + "'";
    if (dir != "down" && dir != "up") return "key needs down or up";
    args = {k, dir};
    return "";
}

std::string parseHost(const std::string&, const std::string& rest, std::vector<std::string>& args) {
    size_t sp = rest.find(' ');
    std::string method = rest.substr(0, sp);
    if (method != "GetAndroidMsg" && method != "CustomReward") return "host needs GetAndroidMsg or CustomReward";
    // The message is everything after the first blank, with its inner blanks kept. A line with the
    // method alone posts an empty message.
    args = {method, sp == std::string::npos ? "" : rest.substr(sp + 1)};
    return "";
}

std::string parseTreat(const std::string&, const std::string& rest, std::vector<std::string>& args) {
    if (!rest.empty() && rest != "miss") return "treat takes nothing or miss";
    // args stays empty for a plain "treat"; runTreat reads the mode from whether it holds
    // anything.
    if (!rest.empty()) args = {rest};
    return "";
}

std::string parseMiniGame(const std::string&, const std::string& rest, std::vector<std::string>& args) {
    if (!isNumber(rest, false)) return "minigame needs a mini-game record id";
    args = {rest};
    return "";
}

std::string parseDriveToAim(const std::string&, const std::string& rest, std::vector<std::string>& args) {
    if (!rest.empty() && !isNumber(rest, true)) return "drive-to-aim takes a timeout in seconds";
    args = {rest.empty() ? "240" : rest};
    return "";
}

// Strips one minus and checks the remainder as a non-negative number: "-3.5" passes through "3.5",
// while "--3" leaves "-3" and fails. On an empty string s[0] is the terminator, so isNumber sees
// "" and refuses it.
bool isSigned(const std::string& s) { return isNumber(s[0] == '-' ? s.substr(1) : s, true); }

// Why a recorded line's fields are malformed, or empty.
std::string recordedLineProblem(const std::string& c, const std::vector<std::string>& a) {
    // Used where the number of fields is all that is checked.
    auto count = [&](size_t n, const char* what) { return a.size() == n ? std::string() : c + " needs " + what; };
    if (c == "recording") return count(3, "a version, a seed and a save digest");
    if (c == "at") return a.size() == 1 && isNumber(a[0], false) ? "" : "at needs a frame number";
    if (c == "dt") return a.size() == 1 && isNumber(a[0], true) ? "" : "dt needs seconds";
    if (c == "screen") return a.size() == 2 && isNumber(a[0], false) && isNumber(a[1], false) ? "" : "screen needs a width and a height";
    if (c == "touch")
        return a.size() == 4 && (a[0] == "down" || a[0] == "move" || a[0] == "up") && isNumber(a[1], false) && isSigned(a[2]) && isSigned(a[3])
                   ? ""
                   : "touch needs down, move or up, a finger and a position";
    if (c == "pad-axis") return a.size() == 2 && isSigned(a[1]) ? "" : "pad-axis needs a name and a value";
    if (c == "pad-button") return a.size() == 2 && (a[1] == "down" || a[1] == "up") ? "" : "pad-button needs a name and down or up";
    if (c == "scroll") return a.size() == 1 && isSigned(a[0]) ? "" : "scroll needs notches";
    if (c == "accel") return a.size() == 3 && isSigned(a[0]) && isSigned(a[1]) && isSigned(a[2]) ? "" : "accel needs three values";
    // The command left over at this point is "text". Its bytes come as pairs of lowercase hex
    // digits, so an odd length cannot be decoded and is refused.
    if (a.size() != 1 || a[0].size() % 2 || a[0].find_first_not_of("0123456789abcdef") != std::string::npos) return "text needs hex bytes";
    return {};
}

// The lines a recording is made of.
std::string parseRecorded(const std::string& cmd, const std::string& rest, std::vector<std::string>& args) {
    // The fields are split at blanks, so a pad axis or button name has to be a single word to fit
    // the expected count.
    args = words(rest);
    return recordedLineProblem(cmd, args);
}

std::string parseCollect(const std::string&, const std::string& rest, std::vector<std::string>& args) {
    if (rest != "money" && rest != "repair" && rest != "time") return "collect needs money, repair or time";
    args = {rest};
    return "";
}

std::string parseDriveTo(const std::string&, const std::string& rest, std::vector<std::string>& args) {
    args = words(rest);
    // Appending the default timeout first lets one check cover both forms: "10 -20" becomes "10
    // -20 240".
    if (args.size() == 2) args.push_back("240");
    if (args.size() != 3 || !isSigned(args[0]) || !isSigned(args[1]) || !isNumber(args[2], true))
        return "drive-to needs X Z in metres and an optional timeout in seconds";
    return "";
}

std::string parsePlace(const std::string&, const std::string& rest, std::vector<std::string>& args) {
    args = words(rest);
    if (args.size() != 3 || !std::all_of(args.begin(), args.end(), isSigned)) return "place needs x, z and a heading";
    return "";
}

std::string parseNothing(const std::string& cmd, const std::string& rest, std::vector<std::string>&) {
    return rest.empty() ? "" : cmd + " takes no argument";
}
}  // namespace

// Compares one value of the state dump with the text of a wait-until line. An operator demands
// numbers on both sides, and without one the two must be equal or the list must contain the value.
// For example, 25 reaches ">=20", and ["A","B"] reaches B.
bool DumpValueReached(const nlohmann::json& actual, const std::string& expected) {
    Expected e = parseExpected(expected);
    if (!e.op.empty()) {
        // A value of another type counts as not reached yet, so the wait goes on until its
        // deadline.
        if (!actual.is_number() || !e.value.is_number()) return false;
        double a = actual.get<double>(), b = e.value.get<double>();
        return e.op == ">=" ? a >= b : e.op == "<=" ? a <= b : e.op == ">" ? a > b : a < b;
    }
    if (actual == e.value) return true;
    // A list (the dialogs shown) reaches a single value when it holds it.
    return actual.is_array() && !e.value.is_array() &&
           std::find(actual.begin(), actual.end(), e.value) != actual.end();
}

// The table is static because script lines keep pointers to its entries, which must outlive each
// runner and stay valid when a runner is moved. Several names may share a run function, which then
// tells them apart by l.command.
const std::vector<ScriptCommand>& ScriptRunner::Commands() {
    static const std::vector<ScriptCommand> table = {
        {"wait", parseWait, &ScriptRunner::runWait},
        {"frames", parseFrames, &ScriptRunner::runFrames},
        {"wait-until", parseWaitUntil, &ScriptRunner::runWaitUntil},
        {"tap", parseWidget, &ScriptRunner::runWidget},
        {"press", parseWidget, &ScriptRunner::runWidget},
        {"release", parseWidget, &ScriptRunner::runRelease},
        {"drag", parseDrag, &ScriptRunner::runWidget},
        {"wheel", parseWheel, &ScriptRunner::runWheel},
        {"key", parseKey, &ScriptRunner::runKey},
        {"screenshot", parseFile, &ScriptRunner::runScreenshot},
        {"dump", parseNothing, &ScriptRunner::runDump},
        {"host", parseHost, &ScriptRunner::runHost},
        {"minigame", parseMiniGame, &ScriptRunner::runMiniGame},
        {"treat", parseTreat, &ScriptRunner::runTreat},
        {"drive-to-aim", parseDriveToAim, &ScriptRunner::runDriveToAim},
        {"collect", parseCollect, &ScriptRunner::runCollect},
        {"drive-to", parseDriveTo, &ScriptRunner::runDriveTo},
        {"place", parsePlace, &ScriptRunner::runPlace},
        {"recording", parseRecorded, &ScriptRunner::runRecorded},
        {"at", parseRecorded, &ScriptRunner::runRecorded},
        {"dt", parseRecorded, &ScriptRunner::runRecorded},
        {"screen", parseRecorded, &ScriptRunner::runRecorded},
        {"touch", parseRecorded, &ScriptRunner::runRecorded},
        {"pad-axis", parseRecorded, &ScriptRunner::runRecorded},
        {"pad-button", parseRecorded, &ScriptRunner::runRecorded},
        {"accel", parseRecorded, &ScriptRunner::runRecorded},
        {"text", parseRecorded, &ScriptRunner::runRecorded},
        {"scroll", parseRecorded, &ScriptRunner::runRecorded},
    };
    return table;
}

// Splits the text into lines, checks each against the command table and stops at the first bad
// one. Blank lines and lines starting with # are skipped but still counted, so the numbers in
// messages match the file.
std::optional<ScriptRunner> ScriptRunner::FromText(const std::string& text, const std::string& name, std::string& error) {
    ScriptRunner r;
    r.name_ = name;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    long long recordedFrame = 0;
    while (std::getline(in, raw)) {
        ++number;
        // Scripts saved with CRLF line ends would otherwise carry a carriage return in their last
        // argument.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        size_t start = raw.find_first_not_of(" \t");
        if (start == std::string::npos || raw[start] == '#') continue;
        std::string line = raw.substr(start);
        size_t sp = line.find_first_of(" \t");
        ScriptLine l{number, line.substr(0, sp), {}};
        // Blanks after the command are no argument: "dump " is "dump".
        size_t argAt = sp == std::string::npos ? sp : line.find_first_not_of(" \t", sp);
        std::string rest = argAt == std::string::npos ? "" : line.substr(argAt);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();
        // Reports in the form name:line: reason: text. It returns nullopt so that a caller can
        // leave FromText in the same statement.
        auto bad = [&](const std::string& why) {
            error = name + ":" + std::to_string(number) + ": " + why + ": " + line;
            return std::nullopt;
        };
        const auto& table = Commands();
        auto entry = std::find_if(table.begin(), table.end(), [&](const ScriptCommand& c) { return l.command == c.name; });
        if (entry == table.end()) return bad("unknown command '" + l.command + "'");
        std::string why = entry->parse(l.command, rest, l.args);
        if (!why.empty()) return bad(why);
        l.entry = &*entry;
        // The start of the recorded run is needed before the first frame, so it is taken while
        // loading; runRecorded has nothing left to do for this line.
        if (l.command == "recording") r.start_ = RunStart{l.args[0], std::strtoull(l.args[1].c_str(), nullptr, 10), l.args[2]};
        if (l.command == "at") recordedFrame = std::strtoll(l.args[0].c_str(), nullptr, 10);
        // A dt belongs to the last "at" before it, or to frame 0 if there was none. The map holds
        // changes, not one entry per frame: "at 0, dt 0.016, at 40, dt 0.02" stores entries for 0
        // and 40.
        if (l.command == "dt") r.frameTimes_[recordedFrame] = std::strtof(l.args[0].c_str(), nullptr);
        r.lines_.push_back(std::move(l));
    }
    return r;
}

std::optional<ScriptRunner> ScriptRunner::FromFile(const std::string& path, std::string& error) {
    FileIO::ReadError why;
    auto text = FileIO::ReadText(path, &why);
    if (!text) {
        error = "cannot read script " + why.why;
        return std::nullopt;
    }
    return FromText(*text, path, error);
}

void ScriptRunner::Attach() {
    // A second call does nothing while the system is registered. The order -100 runs it after the
    // recorder's -200 within the input phase, so the recorder has marked frame time and screen
    // size before this runner feeds input. The callback holds this object's address, so a runner
    // must be in its final place before it is attached.
    if (systemId_ == 0) systemId_ = Application::AddSystem(Phase::Input, -100, "ScriptRunner", [this] { Tick(); });
}

ScriptRunner::ScriptRunner(ScriptRunner&& o) noexcept
    : name_(std::move(o.name_)), lines_(std::move(o.lines_)), next_(o.next_), waitUntil_(o.waitUntil_),
      waitFrames_(o.waitFrames_), waitForFrame_(o.waitForFrame_), start_(std::move(o.start_)),
      frameTimes_(std::move(o.frameTimes_)), waitLine_(o.waitLine_), waitDeadline_(o.waitDeadline_), releaseTap_(o.releaseTap_),
      tapX_(o.tapX_), tapY_(o.tapY_), pressed_(std::move(o.pressed_)), dragPath_(std::move(o.dragPath_)), dragStep_(o.dragStep_),
      scrollDrags_(o.scrollDrags_), treating_(std::move(o.treating_)), finished_(o.finished_), error_(std::move(o.error_)),
      driving_(o.driving_), driver_(std::move(o.driver_)) {
    // An attached runner is not moved: its system holds its address.
    o.systemId_ = 0;
}

// A drive cut off halfway is released first. Then the system is removed, because its callback
// would otherwise call into a destroyed object.
ScriptRunner::~ScriptRunner() {
    if (driving_) driver_.ReleaseAll();
    if (systemId_) Application::RemoveSystem(systemId_);
}

// Both a normal end and a failure set finished_; a non-empty error_ is what tells them apart. The
// message quotes just the first argument, in the form name:line: command arg: reason.
void ScriptRunner::fail(const ScriptLine& l, const std::string& why) {
    error_ = name_ + ":" + std::to_string(l.number) + ": " + l.command + (l.args.empty() ? "" : " " + l.args[0]) +
             ": " + why;
    if (logFailures_) Log::Error(error_);
    finished_ = true;
}

// One call per frame. The pending work is tested before the next line is read, and each test that
// finds its work unfinished returns, so script lines do not overtake the action before them.
void ScriptRunner::Tick() {
    if (finished_) return;
    // Lifts the finger a tap put down in the frame before. It does not return, so the following
    // line can run in this same frame.
    if (releaseTap_) {
        Input::FeedTouchUp(0, {tapX_, tapY_});
        releaseTap_ = false;
    }
    if (dragStep_ < dragPath_.size()) {
        feedDragStep();
        return;
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    // Holds the lines after an "at" until their recorded frame comes; it passes at once in scripts
    // that have none.
    if (Time::frameCount() < waitForFrame_) return;
    if (waitUntil_ >= 0) {
        // The small tolerance absorbs rounding in the clock, which could otherwise cost a wait one
        // extra frame.
        if (Time::unscaledTime() + 1e-9 < waitUntil_) return;
        waitUntil_ = -1;
    }
    // A pending wait-until is polled again each frame. When it is reached, control falls through
    // and the next line runs in this frame.
    if (waitLine_ >= 0 && !runWaitUntil(lines_[waitLine_])) return;
    if (treating_) {
        std::string why;
        TreatmentAutoPlayer::Status s = treating_->Tick(why);
        if (s == TreatmentAutoPlayer::Status::Running) return;
        treating_.reset();
        if (s == TreatmentAutoPlayer::Status::Failed) {
            // next_ was advanced before the line ran, so the line that started the treatment is
            // the one before it. The same holds for a drive below.
            fail(lines_[next_ - 1], why);
            return;
        }
    }
    if (driving_) {
        std::string why;
        AimDriver::Status s = driver_.Tick(why);
        if (s == AimDriver::Status::Running) return;
        driving_ = false;
        if (s == AimDriver::Status::Failed) {
            fail(lines_[next_ - 1], why);
            return;
        }
    }
    // A run function returns true to let the next line run in this frame and false to end the
    // frame's work. next_ moves on before the call, which is why a tap that must run again steps
    // it back.
    while (next_ < lines_.size() && !finished_) {
        const ScriptLine& l = lines_[next_++];
        if (!(this->*(l.entry->run))(l)) return;
    }
    // Not reached when the last line returned false. The script then finishes in a later tick,
    // once that line's pending work, such as the lift of a tap, is done.
    if (next_ >= lines_.size()) finished_ = true;
}

bool ScriptRunner::runWait(const ScriptLine& l) {
    waitUntil_ = Time::unscaledTime() + std::strtod(l.args[0].c_str(), nullptr);
    return false;
}

bool ScriptRunner::runFrames(const ScriptLine& l) {
    // Returning false already costs one frame, hence the minus one. "frames 3" stores 2, the next
    // two ticks count it down, and the third goes on. "frames 0" stores -1 and continues at once.
    waitFrames_ = std::strtol(l.args[0].c_str(), nullptr, 10) - 1;
    return waitFrames_ < 0;
}

bool ScriptRunner::runWaitUntil(const ScriptLine& l) {
    // The position in lines_ identifies the wait, so l must be an element of lines_ and not a
    // copy. The deadline is set when the line first runs, and later polls of the same line keep
    // it.
    long index = static_cast<long>(&l - lines_.data());
    if (waitLine_ != index) {
        waitLine_ = index;
        waitDeadline_ = Time::unscaledTime() + std::strtod(l.args[2].c_str(), nullptr);
    }
    nlohmann::json dump = DebugState::Dump();
    auto it = dump.find(l.args[0]);
    // The value is tested before the deadline, so one that arrives in the very last frame still
    // counts. A key absent from the dump is treated as not reached, since it may appear later.
    if (it != dump.end() && DumpValueReached(*it, l.args[1])) {
        waitLine_ = -1;
        return true;
    }
    if (Time::unscaledTime() + 1e-9 >= waitDeadline_) {
        // Cleared on failure as on success; while it is set, Tick keeps polling this line.
        waitLine_ = -1;
        fail(l, "did not reach " + l.args[1] + " within " + l.args[2] + " s (last: " +
                    (it == dump.end() ? std::string("absent") : it->dump()) + ")");
    }
    return false;
}

bool ScriptRunner::runDump(const ScriptLine&) {
    std::string line = DebugState::Dump().dump();
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
    return true;
}

bool ScriptRunner::runTreat(const ScriptLine& l) {
    treating_ = std::make_unique<TreatmentAutoPlayer>(!l.args.empty());
    std::string why;
    // The first tick happens right away, so a treatment that cannot start fails in this frame.
    // Otherwise Tick carries it on in later frames.
    if (treating_->Tick(why) == TreatmentAutoPlayer::Status::Failed) {
        treating_.reset();
        fail(l, why);
    }
    return false;
}

// Opens the treatment as a patient pick-up would, for demos and tests of the mini-game alone.
bool ScriptRunner::runMiniGame(const ScriptLine& l) {
    const int id = std::atoi(l.args[0].c_str());
    // An engine error thrown while the record is looked up or the dialog is opened becomes a
    // failure of this line instead of leaving the frame loop.
    try {
        MedicalMiniGameDialog::Instance().StartMiniGame(UtilsTools::FindMedicalMiniGameConfigContent(id),
                                                        [id] { Log::Info("script", "mini-game " + std::to_string(id) + " complete"); });
    } catch (const Error& e) {
        fail(l, e.what());
        return false;
    }
    return true;
}

// The drive commands: the script waits while the driver drives, or fails with why it could not start.
bool ScriptRunner::startDrive(const ScriptLine& l, bool started, const std::string& why) {
    // Returns false in both cases: a started drive needs later frames, and a failed line has
    // finished the script.
    if (started) driving_ = true;
    else fail(l, why);
    return false;
}

bool ScriptRunner::runDriveToAim(const ScriptLine& l) {
    std::string why;
    // why is passed on by reference, so startDrive sees the reason Begin wrote, whichever argument
    // is evaluated first. The other drive commands rely on the same thing.
    return startDrive(l, driver_.Begin(std::strtof(l.args[0].c_str(), nullptr), why), why);
}

bool ScriptRunner::runCollect(const ScriptLine& l) {
    // The last case needs no test, because parseCollect has let through just these three words.
    const CollectPropType kind = l.args[0] == "money" ? CollectPropType::Money : l.args[0] == "repair" ? CollectPropType::Repair : CollectPropType::Time;
    std::string why;
    return startDrive(l, driver_.BeginCollect(kind, kCollectTimeout, why), why);
}

bool ScriptRunner::runDriveTo(const ScriptLine& l) {
    const Vec2 point{std::strtof(l.args[0].c_str(), nullptr), std::strtof(l.args[1].c_str(), nullptr)};
    std::string why;
    return startDrive(l, driver_.BeginPoint(point, std::strtof(l.args[2].c_str(), nullptr), why), why);
}

// As the rescue puts the vehicle on a rescue point: stopped in P, upright, the chase camera behind it.
bool ScriptRunner::runPlace(const ScriptLine& l) {
    auto* vm = CitySimulation::VehicleManager::Instance();
    Node* vehicle = vm->CurDriveVehicleObj();
    if (!vehicle) {
        fail(l, "no vehicle is driven");
        return false;
    }
    // The vehicle is stopped before it is moved, so it does not carry its old motion to the new
    // place.
    vm->StopCurVehicleToGearP();
    vehicle->SetRotation(Quat::Euler(0, std::strtof(l.args[2].c_str(), nullptr), 0));
    // The arguments are x, z and heading, so the second one is the third coordinate; the height is
    // fixed at 0.5.
    vehicle->SetPosition({std::strtof(l.args[0].c_str(), nullptr), 0.5f, std::strtof(l.args[1].c_str(), nullptr)});
    CameraManager::Instance()->CameraFollowDrive()->ResetCameraPosToLookVehicle();
    return true;
}

// A recording's lines feed the input as it was fed when the run was recorded.
bool ScriptRunner::runRecorded(const ScriptLine& l) {
    const std::string& c = l.command;
    if (c == "recording" || c == "dt") return true;  // read when the script was loaded
    if (c == "at") {
        waitForFrame_ = std::strtoll(l.args[0].c_str(), nullptr, 10);
        // A frame already reached lets the lines under it run now. Otherwise this frame ends, and
        // Tick holds the script until the number comes up.
        return Time::frameCount() >= waitForFrame_;
    }
    if (c == "screen") {
        Screen::SetSize(std::atoi(l.args[0].c_str()), std::atoi(l.args[1].c_str()));
        return true;
    }
    if (c == "touch") {
        const int finger = std::atoi(l.args[1].c_str());
        const Vec2 p{std::strtof(l.args[2].c_str(), nullptr), std::strtof(l.args[3].c_str(), nullptr)};
        if (l.args[0] == "down") Input::FeedTouchDown(finger, p);
        else if (l.args[0] == "move") Input::FeedTouchMove(finger, p);
        else Input::FeedTouchUp(finger, p);
        return true;
    }
    if (c == "pad-axis") {
        Input::FeedPadAxis(l.args[0], std::strtof(l.args[1].c_str(), nullptr));
        return true;
    }
    if (c == "pad-button") {
        Input::FeedPadButton(l.args[0], l.args[1] == "down");
        return true;
    }
    if (c == "accel") {
        Input::FeedAcceleration({std::strtof(l.args[0].c_str(), nullptr), std::strtof(l.args[1].c_str(), nullptr), std::strtof(l.args[2].c_str(), nullptr)});
        return true;
    }
    if (c == "scroll") {
        Input::FeedScroll(std::strtof(l.args[0].c_str(), nullptr));
        return true;
    }
    char bytes[64];  // text
    size_t n = 0;
    for (size_t i = 0; i + 1 < l.args[0].size() && n < sizeof bytes; i += 2)
        bytes[n++] = static_cast<char>(std::strtol(l.args[0].substr(i, 2).c_str(), nullptr, 16));
    Input::FeedText(std::string_view(bytes, n));
    return true;
}

bool ScriptRunner::runKey(const ScriptLine& l) {
    // A key stays down until its own "up" line. Since the script goes on in the same frame,
    // several keys can change together.
    Input::FeedKey(KeyFromName(l.args[0]), l.args[1] == "down");
    return true;
}

bool ScriptRunner::runHost(const ScriptLine& l) {
    HostLink::Post(l.args[0], l.args[1]);
    return true;
}

bool ScriptRunner::runWheel(const ScriptLine& l) {
    Input::FeedScroll(static_cast<float>(std::strtod(l.args[0].c_str(), nullptr)));
    return false;  // one frame sees the notches
}

bool ScriptRunner::runScreenshot(const ScriptLine& l) {
    std::string why;
    // A picture that cannot be taken is logged and does not fail the script, so the same script
    // also plays where screenshots are unavailable.
    if (Application::backend().Screenshot(l.args[0], why))
        Log::Info("script", "screenshot " + l.args[0]);
    else
        Log::Info("script", "screenshot " + l.args[0] + " skipped: " + why);
    // The picture is taken when this frame is presented: the lines after it wait for the next frame, or a
    // `place` or `tap` right after would already show in it. Headless runs wait the same frame.
    return false;
}

bool ScriptRunner::runRelease(const ScriptLine& l) {
    const std::string& path = l.args[0];
    // Looked up by the path as written, so a release must spell it exactly as the press did.
    auto it = pressed_.find(path);
    if (it == pressed_.end()) {
        fail(l, "was not pressed");
        return false;
    }
    // The widget may have gone or left the screen while it was held. The finger is lifted anyway,
    // at (0, 0) if there is no centre, so it does not stay down.
    Node* n = ScriptTargets::Get() ? ScriptTargets::Get()->Resolve(path) : nullptr;
    auto centre = n ? ScriptTargets::Get()->ScreenCenter(*n) : std::nullopt;
    Input::FeedTouchUp(it->second, centre.value_or(Vec2{0, 0}));
    pressed_.erase(it);
    return true;
}

// tap, press and drag go through the real event system at the widget's centre.
bool ScriptRunner::runWidget(const ScriptLine& l) {
    const std::string& path = l.args[0];
    ScriptTargets* targets = ScriptTargets::Get();
    if (!targets) {
        fail(l, "no user interface to act on");
        return false;
    }
    Node* widget = targets->Resolve(path);
    if (!widget) {
        fail(l, "no such widget");
        return false;
    }
    if (!widget->activeInHierarchy()) {
        fail(l, "widget is hidden");
        return false;
    }
    if (l.command == "tap") {
        // A finger first drags the widget's list until the widget is in view, then taps it.
        if (auto drag = targets->ScrollIntoView(*widget)) {
            // Counts the drags made for one tap, as the tap runs again after each. Without the
            // limit, a widget that does not come into view would keep the script dragging for
            // ever.
            if (++scrollDrags_ > kMaxScrollDrags) {
                fail(l, "cannot be scrolled into view");
                return false;
            }
            planDrag(drag->from, drag->to);
            --next_;  // the tap runs again once the drag is done
            return false;
        }
        scrollDrags_ = 0;
    }
    auto centre = targets->ScreenCenter(*widget);
    if (!centre) {
        fail(l, "widget is off screen");
        return false;
    }
    // A touch goes to what lies on top, so the action is refused when something else covers the
    // centre. The message names the covering node, such as a dialog that opened over the button.
    Node* top = targets->TopmostAt(*centre);
    if (!top || !top->IsChildOf(widget)) {
        fail(l, std::string("widget is covered by ") + (top ? top->Path() : "nothing that takes touches (blocked)"));
        return false;
    }
    if (l.command == "drag") {
        // The end point is the centre plus the two distances: a centre of (400, 300) with "drag
        // path 0 -120" ends at (400, 180). It is not checked against the screen.
        planDrag(*centre, *centre + Vec2{static_cast<float>(std::strtod(l.args[1].c_str(), nullptr)),
                                          static_cast<float>(std::strtod(l.args[2].c_str(), nullptr))});
        return false;
    }
    if (l.command == "tap") {
        Input::FeedTouchDown(0, *centre);
        tapX_ = centre->x;
        tapY_ = centre->y;
        // Tick lifts the finger at the stored position, so the lift lands where the touch began
        // even if the widget moves in between.
        releaseTap_ = true;
        return false;  // the finger lifts on the next frame
    }
    // press: each held widget gets its own finger so several can be held at once.
    if (pressed_.count(path)) {
        fail(l, "is already pressed");
        return false;
    }
    // Finger 0 is kept for taps and drags, so they can be made while widgets are held. The lowest
    // free number is used: with 1 and 2 held, releasing 1 gives it to the next press.
    int finger = 1;
    while (std::any_of(pressed_.begin(), pressed_.end(), [&](auto& e) { return e.second == finger; })) ++finger;
    pressed_[path] = finger;
    Input::FeedTouchDown(finger, *centre);
    return true;
}

// Lays out the whole gesture as one point per frame, which feedDragStep then plays. It replaces
// any earlier path, and the first point is fed in the next tick.
void ScriptRunner::planDrag(Vec2 from, Vec2 to) {
    dragPath_.clear();
    dragStep_ = 0;
    // Both ends are included, so t runs from 0 to exactly 1. The cast avoids integer division,
    // which would keep t at 0 until the last step.
    for (int i = 0; i <= kDragMoveFrames; ++i) {
        float t = static_cast<float>(i) / kDragMoveFrames;
        dragPath_.emplace_back(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    }
    // The finger rests before it lifts, so the list does not fly on.
    for (int i = 0; i < kDragHoldFrames; ++i) dragPath_.emplace_back(to.x, to.y);
}

// The first point puts the finger down, the last lifts it, and those between move it. Clearing the
// path at the end makes Tick's test fail, so the script resumes in the following frame.
void ScriptRunner::feedDragStep() {
    Vec2 p{dragPath_[dragStep_].first, dragPath_[dragStep_].second};
    if (dragStep_ == 0) Input::FeedTouchDown(0, p);
    else if (dragStep_ + 1 == dragPath_.size()) Input::FeedTouchUp(0, p);
    else Input::FeedTouchMove(0, p);
    if (++dragStep_ == dragPath_.size()) {
        dragPath_.clear();
        dragStep_ = 0;
    }
}

}  // namespace app
