// AutoPlayer.h -- a bot that plays the game as a sensible player would: it looks at the screen (the dialogs
// shown, the money, the task list), decides one step, and acts only through script lines (taps, drive-to-aim,
// treat), the same widgets a person touches.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"

namespace app {

class AutoPlayer {
public:
    // What the run achieved, read from the save as the player would see it.
    struct Summary {
        double minutes = 0;
        int tasksFinished = 0, tasksTotal = 0;
        int money = 0;
        int bestEndlessScore = 0;
        int endlessRuns = 0;
        int rescues = 0;
        int vehiclesOwned = 0;
        int upgrades = 0;  // levels bought over every owned vehicle
    };

    explicit AutoPlayer(double gameMinutes) : _limitSeconds(gameMinutes * 60.0) {}
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;
    ~AutoPlayer();

    // Installs the bot into the frame loop (input phase) until it is destroyed.
    void Attach();
    void Tick();
    bool finished() const { return _finished; }
    bool failed() const { return !_error.empty(); }
    const std::string& error() const { return _error; }
    Summary summary() const;
    std::string SummaryLine() const;

private:
    struct Step {
        std::string script;  // the lines to play
        std::string why;     // the decision, logged
    };
    Step decide();
    Step inMenu();
    Step inGarage();
    Step onDriveScreen();
    // The lowest unfinished open task, else the endless task when it is open or affordable, else 0.
    int nextTask() const;
    void begin(const Step& s);
    void stepDone();
    void finish(const std::string& why, bool asError);

    static constexpr int kMaxRetries = 20;     // the same step failing in a row: the bot is lost
    static constexpr int kMaxRescues = 4;      // rescues in a row that did not get a drive through
    static constexpr int kTasksBetweenEndless = 3;
    static constexpr int kMemoryEveryMinutes = 10;  // a log line with the resident memory, to see it hold still

    double _limitSeconds;
    double _startTime = -1;
    int _systemId = 0;
    std::optional<ScriptRunner> _action;
    Step _current;
    std::string _lastWhy;
    int _retries = 0;
    int _rescuesInRow = 0;
    int _rescues = 0;
    int _failuresOfTask = 0;
    int _lastTask = 0;
    int _tasksSinceEndless = kTasksBetweenEndless;
    int _memoryLoggedAt = 0;  // game minutes
    int _boughtVehicle = 0;  // bought in this visit to the garage and not yet chosen to drive
    bool _finished = false;
    std::string _error;
};

}  // namespace app
