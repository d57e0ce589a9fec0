// MissionContentChecks.cpp -- --check-content for the normal tasks: every job point on or beside a road and
// clear of buildings, and every mission time enough to drive its legs at a steady 30 km/h with 20 s per
// treatment, but no more than three times that, so the countdown matters.
#include <string>
#include <vector>

#include "engine/core/ContentChecks.h"
#include "game/config/ContentManager.h"
#include "game/mission/PickPatientsJob.h"
#include "game/world/CityLayout.h"
#include "game/world/RoadGraph.h"

namespace {
// Checks the configured jobs and mission times against the city and collects every problem as
// text, so one run reports all of them. The point check tests each visible start and delivery, the
// patient trigger and the spot where the patient stands. The time check drives each normal
// mission's jobs in order over the road graph and compares the time needed with the time given.
// Both are registered at program start.
constexpr float kPlannedSpeed = 30.0f / 3.6f;  // m/s
constexpr float kTreatmentAllowance = 20.0f;   // s per patient
constexpr float kMostSlack = 3.0f;

std::string at(const engine::Vec3& p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.z) + ")"; }

// The two tests are independent, so a single point can produce two messages.
void checkPoint(const CityLayout& city, const engine::Vec3& p, const std::string& what, std::vector<std::string>& out) {
    if (!RoadGrid::Get().IsPaved(p.x, p.z)) out.push_back(what + at(p) + " is neither on a road nor beside one");
    if (const CityLayout::Box* b = city.BuildingAt(p.x, p.z)) out.push_back(what + at(p) + " is inside " + b->node);
}

void checkJobs(std::vector<std::string>& out) {
    const CityLayout city = CityLayout::Load();
    for (auto& j : ContentManager::Instance().DicJobPickPatientContents()) {
        const std::string w = "Job_PickPatient " + std::to_string(j.Id) + ": ";
        // Start and delivery points are checked only if the record shows them; the patient's
        // points are checked for every record.
        if (j.StartPosIsVisble) checkPoint(city, j.StartPos, w + "start ", out);
        checkPoint(city, j.PatientPos, w + "patient trigger ", out);
        // The patient stands PATIENT_REACH away from the trigger on the kerb side, so that spot
        // can be inside a building even when the trigger itself is clear.
        checkPoint(city, j.PatientPos + PickPatientsJob::KerbSide(j.PatientPos) * PickPatientsJob::PATIENT_REACH, w + "patient ", out);
        if (j.CompeletePosIsVisble) checkPoint(city, j.CompletePos, w + "delivery ", out);
    }
}

void checkMissionTimes(std::vector<std::string>& out) {
    const ContentManager& cm = ContentManager::Instance();
    const RoadGraph graph(RoadGrid::Get());
    for (auto& m : cm.DicMissionContents()) {
        if (m.MissionType != MissionType::NormalPickPatientMission) continue;
        float metres = 0;
        int treatments = 0;
        bool placed = false;
        engine::Vec3 here;
        for (auto& d : m.ListJobDetails) {
            const JobPickPatientContent* j = d.JobType == JobType::PickPatient ? cm.DicJobPickPatientContents().Find(d.JobId) : nullptr;
            if (!j) continue;
            if (j->StartPosIsVisble) here = j->StartPos, placed = true;
            // Without a visible start the first job has no known starting place, so its approach
            // is not counted. Later jobs are measured from the last delivery, or from the last
            // patient if no delivery is shown.
            if (placed) metres += RoadGraph::Length(graph.Route({here.x, here.z}, {j->PatientPos.x, j->PatientPos.z}));
            here = j->PatientPos;
            placed = true;
            ++treatments;
            if (j->CompeletePosIsVisble) {
                metres += RoadGraph::Length(graph.Route({here.x, here.z}, {j->CompletePos.x, j->CompletePos.z}));
                here = j->CompletePos;
            }
        }
        // For example, 1000 m at 30 km/h takes 120 s, and two treatments add 40 s, so 160 s are
        // needed. Times below 160 s or above 480 s are then reported.
        const float need = metres / kPlannedSpeed + kTreatmentAllowance * static_cast<float>(treatments);
        const std::string w = "Mission " + std::to_string(m.Id) + ": ";
        // The comparison uses the exact need; only the text rounds up, so 160.2 s is printed as
        // 161.
        if (static_cast<float>(m.MissionTime) < need)
            out.push_back(w + "mission time " + std::to_string(m.MissionTime) + " s is less than the " + std::to_string(static_cast<int>(need + 0.999f)) +
                          " s its legs need");
        // A mission without pick-patient jobs needs 0 s, so any positive time is reported here.
        if (static_cast<float>(m.MissionTime) > kMostSlack * need)
            out.push_back(w + "mission time " + std::to_string(m.MissionTime) + " s is more than three times the " +
                          std::to_string(static_cast<int>(need)) + " s its legs need");
    }
}

const bool kRegistered = [] {
    engine::ContentChecks::Register("job points", &checkJobs);
    engine::ContentChecks::Register("mission times", &checkMissionTimes);
    return true;
}();
}  // namespace
