// ConfigContentChecks.cpp -- validates the configuration and language tables for --check-content.
#include "game/config/ConfigContentChecks.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <cmath>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/core/ContentChecks.h"
#include "engine/platform/FileIO.h"
#include "game/config/ContentManager.h"
#include "game/config/ContentTools.h"
#include "game/config/GameConfig.h"
#include "game/config/LanguageManager.h"
#include "game/world/RoadGrid.h"

namespace {
// Checks the configuration against itself, the language table, the asset files and the road grid.
// Static initialization registers five named checks; each appends readable lines to the list it is
// given and goes on after a problem, so one run shows as much as possible. CheckTablesLoad is the
// one that turns a load failure into such a line, while the others read the tables through this
// accessor and expect them to load. The text check gathers ids from tables, a fixed list and asset
// files before comparing them with the language table.
const ContentManager& cm() { return ContentManager::Instance(); }

// Gives a prefix such as "Vehicle 3: ", ending in a space because callers append their text
// directly.
std::string where(const char* table, int id) { return std::string(table) + " " + std::to_string(id) + ": "; }

template <class T>
void requireIds(const ContentTable<T>& table, std::initializer_list<int> ids, const char* name,
                std::vector<std::string>& problems) {
    for (int id : ids)
        if (!table.Contains(id)) problems.push_back(std::string(name) + " has no record " + std::to_string(id));
}

// Text ids every table refers to, with where they are used.
std::vector<std::pair<int, std::string>> tableTextIds() {
    std::vector<std::pair<int, std::string>> ids;
    // The description is required just for vehicles with this unlock condition; for others the id
    // is not looked at.
    for (auto& v : cm().DicVehicleContents())
        if (v.UnlockCondition == UnlockCondition::StartDriverLimits) ids.push_back({v.StarDriveAdditionDesId, where("Vehicle", v.Id)});
    for (auto& t : cm().DicTaskConents()) {
        ids.push_back({t.NameId, where("Task", t.Id)});
        ids.push_back({t.DesId, where("Task", t.Id)});
        ids.push_back({t.UnlockDesId, where("Task", t.Id)});
    }
    for (auto& i : cm().DicItemContents()) ids.push_back({i.NameId, where("Item", i.Id)});
    for (auto& j : cm().DicJobPickPatientContents()) {
        ids.push_back({j.GetPatientTipsId, where("Job_PickPatient", j.Id)});
        ids.push_back({j.BackCompeletePosTipsId, where("Job_PickPatient", j.Id)});
    }
    for (auto& p : cm().DicPlotContents()) {
        ids.push_back({p.PrefixId, where("Polt", p.Id)});
        ids.push_back({p.NameId, where("Polt", p.Id)});
        ids.push_back({p.PlotDesId, where("Polt", p.Id)});
    }
    for (auto& g : cm().DicGuideExplainContents()) ids.push_back({g.TxtExplainId, where("GuideExplain", g.Id)});
    for (auto& m : cm().DicMapIconContents()) ids.push_back({m.NameId, where("MapIcon", m.Id)});
    return ids;
}

// Text ids that panels and prefabs name in their "textId" fields, with the file that names them.
std::vector<std::pair<int, std::string>> assetTextIds() {
    namespace fs = std::filesystem;
    std::vector<std::pair<int, std::string>> ids;
    const fs::path& root = engine::Resources::root();
    std::error_code ec;
    // The error code form makes the walk end on a failure instead of throwing; a root that cannot
    // be opened yields no ids.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".json" || !it->is_regular_file(ec)) continue;
        auto text = engine::FileIO::ReadText(it->path());
        if (!text) continue;
        // The quotes belong to the search, so a longer field name that merely contains the word
        // does not match.
        const std::string key = "\"textId\"";
        for (size_t at = text->find(key); at != std::string::npos; at = text->find(key, at + key.size())) {
            // The file is searched as plain text, not parsed: the first digits after the field
            // name are taken as its value. From "textId": 1001005 followed by a comma, atoi reads
            // 1001005 and stops at the comma.
            size_t digits = text->find_first_of("0123456789", at + key.size());
            // No digit after this field means none after a later one either, so the file is done.
            if (digits == std::string::npos) break;
            ids.push_back({std::atoi(text->c_str() + digits), fs::relative(it->path(), root, ec).string() + ": "});
        }
    }
    return ids;
}

// Height plays no part: the point is judged by x and z. The text in `what` must end with its own
// space, as the message is glued on.
void checkPoint(const engine::Vec3& p, const std::string& what, std::vector<std::string>& problems) {
    if (!RoadGrid::Get().IsOnRoad(p.x, p.z))
        problems.push_back(what + "position (" + std::to_string(p.x) + ", " + std::to_string(p.z) + ") is not on a road");
}

// A patient waits at the kerb between crossings, where stopping beside them blocks no junction.
void checkPatient(const engine::Vec3& p, const std::string& what, std::vector<std::string>& problems) {
    checkPoint(p, what, problems);
    const RoadGrid& g = RoadGrid::Get();
    const float h = g.roadWidth * 0.5f;
    // True when v lies within half a road's width of one of the lines, edges included.
    auto near = [h](const std::vector<float>& lines, float v) {
        for (float l : lines)
            if (std::fabs(v - l) <= h) return true;
        return false;
    };
    // Being near a line on one axis is just standing on that road; near on both axes is a
    // crossing. With roads 10 wide along x = 0 and z = 0, (4, 3) is in the crossing, while (4, 30)
    // is not if no other z line is within 5 of it.
    if (near(g.roadsX, p.x) && near(g.roadsZ, p.z))
        problems.push_back(what + "position (" + std::to_string(p.x) + ", " + std::to_string(p.z) + ") is in a crossing");
}

const bool kRegistered = [] {
    engine::ContentChecks::Register("tables", &ConfigContentChecks::CheckTablesLoad, true);
    engine::ContentChecks::Register("start records", &ConfigContentChecks::CheckStartRecords, true);
    engine::ContentChecks::Register("table ids", &ConfigContentChecks::CheckReferences);
    engine::ContentChecks::Register("texts", &ConfigContentChecks::CheckTexts);
    engine::ContentChecks::Register("positions", &ConfigContentChecks::CheckPositions);
    return true;
}();
}  // namespace

void ConfigContentChecks::CheckTablesLoad(std::vector<std::string>& problems) {
    try {
        // Asking for both instances is the whole test. If the first throws, the second is not
        // tried, so this check adds at most one line.
        ContentManager::Instance();
        LanguageManager::Instance();
    } catch (const std::exception& e) {
        problems.push_back(e.what());
    }
}

void ConfigContentChecks::CheckStartRecords(std::vector<std::string>& p) {
    auto& c = cm();
    // The first start gives every vehicle its level-0 durability and owns the first one; the city start
    // tunes and frames the driven vehicle, whichever the player owns.
    for (auto& v : c.DicVehicleContents()) {
        // Levels count from 0, so Maxlv 5 needs six elements in each list. A negative Maxlv is
        // treated as 0 and needs one; without the max, the cast to an unsigned size would turn it
        // into a huge number.
        const size_t need = static_cast<size_t>(std::max(v.Maxlv, 0)) + 1;
        for (size_t n : {v.TireFirctionList.size(), v.AntiRollList.size(), v.DriveForceList.size(), v.ForceCurveList.size(),
                         v.BrakeForceList.size(), v.BrakeForceToMaxSlipList.size(), v.DruableCoefList.size(),
                         v.PowerUpgradeCostList.size(), v.ControlUpgradeCostList.size(), v.DurableUpgradeCostList.size(),
                         v.PowerPropertyPreviewList.size(), v.ControlPropertyPreviewList.size(),
                         v.DurablePropertyPreviewList.size()})
            if (n < need) p.push_back(where("Vehicle", v.Id) + "a per-level list has fewer than Maxlv + 1 elements");
        if (!c.DicCameraViewConfigContents().Contains(v.CameraConfigId))
            p.push_back(where("Vehicle", v.Id) + "camera view " + std::to_string(v.CameraConfigId) + " missing");
    }
    requireIds(c.DicVehicleContents(), {GameConfig::INIT_VEHICLE_ID}, "Vehicle", p);
    requireIds(c.DicTaskConents(), {GameConfig::INIT_UNLOCK_TASK_ID}, "Task", p);
    requireIds(c.DicItemContents(), {SpecialItemId::Money, SpecialItemId::Repair}, "Item", p);
    // The interface sounds and the two pieces of music.
    requireIds(c.DicSoundContents(), {1001001, 1001002, 1001003, 1001004, 1001005, 2001001, 2001002}, "Sounds", p);
    // The minimap shows an icon of every type.
    std::set<MapIconType> iconTypes;
    // The set counts different types, not records: seven icons of five types still fail.
    for (auto& m : c.DicMapIconContents()) iconTypes.insert(m.MapIconType);
    if (iconTypes.size() < 6) p.push_back("MapIcon: not every icon type has a record");
}

void ConfigContentChecks::CheckReferences(std::vector<std::string>& p) {
    auto& c = cm();
    for (auto& t : c.DicTaskConents()) {
        for (int next : t.FinishUnlockITaskIdList)
            if (!c.DicTaskConents().Contains(next)) p.push_back(where("Task", t.Id) + "unlocks missing task " + std::to_string(next));
        if (!c.DicMissionContents().Contains(t.MissionId))
            p.push_back(where("Task", t.Id) + "mission " + std::to_string(t.MissionId) + " missing");
    }
    for (auto& m : c.DicMissionContents()) {
        // Holds the endless jobs that were found, for the score test below. A missing job is
        // reported and left out, so it may also show up there as a gap. The pointers lead into the
        // table, which is not changed during the check.
        std::vector<const JobEndlessPickPatientContent*> endless;
        for (auto& j : m.ListJobDetails) {
            if (m.MissionType == MissionType::EndlessPickPatientMission && j.JobType != JobType::EndlessPickPatient)
                p.push_back(where("Mission", m.Id) + "an endless mission lists a job of another type");
            if (j.JobType == JobType::PickPatient && !c.DicJobPickPatientContents().Contains(j.JobId))
                p.push_back(where("Mission", m.Id) + "pick-patient job " + std::to_string(j.JobId) + " missing");
            if (j.JobType == JobType::EndlessPickPatient) {
                if (auto* e = c.DicJobEndlessPickPatientContents().Find(j.JobId))
                    endless.push_back(e);
                else
                    p.push_back(where("Mission", m.Id) + "endless job " + std::to_string(j.JobId) + " missing");
            }
        }
        if (m.MissionType == MissionType::EndlessPickPatientMission) {
            // Every score from 0 upward must have a candidate job, or the next patient cannot be chosen.
            long long covered = 0;
            // `covered` is the lowest score not yet known to have a job. Passes repeat while one
            // of them moves it on, so the records need no order. With 50 to INT_MAX listed before
            // 0 to 49, the first pass reaches 50 and the second gets past INT_MAX. With 0 to 49
            // and 60 to INT_MAX it stays at 50, which is reported; a mission without endless jobs
            // is reported at 0.
            bool grew = true;
            while (covered <= INT_MAX && grew) {
                grew = false;
                for (auto* e : endless)
                    if (e->ApplyScoreRangeMin <= covered && e->ApplyScoreRangeMax >= covered) {
                        // Widened before the addition, since a range ending at INT_MAX would
                        // overflow an int. Going past INT_MAX is also what ends the loop on
                        // success.
                        covered = static_cast<long long>(e->ApplyScoreRangeMax) + 1;
                        grew = true;
                    }
            }
            if (covered <= INT_MAX) p.push_back(where("Mission", m.Id) + "no endless job applies at score " + std::to_string(covered));
        }
        if (m.MissionTime <= 0) p.push_back(where("Mission", m.Id) + "mission time must be positive");
    }
    for (auto& j : c.DicJobPickPatientContents())
        if (!c.DicMedicalMiniGameConfigContents().Contains(j.MedicalMiniGameId))
            p.push_back(where("Job_PickPatient", j.Id) + "mini-game " + std::to_string(j.MedicalMiniGameId) + " missing");
    // Places are grouped by ring as a set of x and z, so two records at the same spot count as
    // one.
    std::map<int, std::set<std::pair<float, float>>> rings;
    for (auto& pos : c.DicPatientPosContents()) rings[pos.AnnulusRange].insert({pos.Pos.x, pos.Pos.z});
    for (auto& e : c.DicJobEndlessPickPatientContents()) {
        if (!c.DicMedicalMiniGameConfigContents().Contains(e.MedicalMiniGameId))
            p.push_back(where("Job_EndlessPickPatient", e.Id) + "mini-game " + std::to_string(e.MedicalMiniGameId) + " missing");
        // A ring that no place record uses gets an empty set from the lookup and is reported like
        // one with too few places.
        for (int ring : e.PatientPosAnnulusRangeList)
            if (rings[ring].size() < 2)
                p.push_back(where("Job_EndlessPickPatient", e.Id) + "ring " + std::to_string(ring) + " has fewer than two places");
    }
    // The largest spot angle plus 3.5, times the spot count, may not exceed 152: four spots of up
    // to 30 degrees give 134 and pass, five give 167.5 and fail. Equal delays are accepted, equal
    // spot angles are not. The pointer test below is an else branch, so a record failing here gets
    // one line.
    for (auto& g : c.DicMedicalMiniGameConfigContents())
        if (g.SpotMaxCount < 1 || g.MinSpotAngle >= g.MaxSpotAngle ||
            g.SpotMaxCount * (g.MaxSpotAngle + 3.5f) > 152.0f || g.DelayMin > g.DelayMax || g.ThreatmentTime <= 0)
            p.push_back(where("MedicalMiniGameConfig", g.Id) + "spots do not fit the dial or times are inverted");
        // A pointer that does not move never ends its sweep, and the treatment never completes.
        else if (g.PointerRotaSpeed <= 0)
            p.push_back(where("MedicalMiniGameConfig", g.Id) + "the pointer does not move");
    // The next id counts only when the flag is set; the last page of a chain may hold any number
    // there.
    for (auto& pl : c.DicPlotContents())
        if (pl.HaveNextPlot && !c.DicPlotContents().Contains(pl.NextPlotId))
            p.push_back(where("Polt", pl.Id) + "next page " + std::to_string(pl.NextPlotId) + " missing");
    for (auto& g : c.DicGuideExplainContents())
        if (g.HaveNext && !c.DicGuideExplainContents().Contains(g.NextGuideExplainId))
            p.push_back(where("GuideExplain", g.Id) + "next page " + std::to_string(g.NextGuideExplainId) + " missing");
    // One area of a type is enough, wherever it stands in the table.
    std::set<CollectPropType> propTypes;
    for (auto& a : c.DicCollectPropConfigContents()) propTypes.insert(a.CollectPropType);
    for (auto t : {CollectPropType::Money, CollectPropType::Repair, CollectPropType::Time})
        if (!propTypes.count(t)) p.push_back("CollectPropConfig: no spawn area of type " + std::to_string(static_cast<int>(t)));
    // These records are listed by number here, so renumbering one in its table means changing this
    // list too.
    requireIds(c.DicFxConfigContents(), {1001001, 2001001}, "FxConfig", p);
    requireIds(c.DicPlotContents(), {1001, 1003, 1004, 1005, 1006, 1007, 1008, 1010, 1012}, "Polt", p);
    requireIds(c.DicGuideExplainContents(), {1001, 1002}, "GuideExplain", p);
}

void ConfigContentChecks::CheckTexts(std::vector<std::string>& p) {
    // For each id, whether its Chinese and its English text are filled in. The raw rows are read
    // so that both languages are judged in one pass.
    std::map<int, std::pair<bool, bool>> present;
    for (auto& row : ContentManager::ReadTableRows(LanguageManager::LanguagePath)) {
        if (row.empty()) continue;
        int id = ContentTools::FormatStringToInt(row[0]);
        // A row too short to have the column counts as lacking that text instead of being read
        // past its end. When an id appears twice, the later row decides.
        present[id] = {row.size() > 3 && !row[3].empty(), row.size() > 4 && !row[4].empty()};
    }
    // Reports per use, not per id: a missing text named by three records gives three lines, each
    // with its own place.
    auto need = [&](int id, const std::string& what) {
        auto it = present.find(id);
        if (it == present.end())
            p.push_back(what + "text " + std::to_string(id) + " missing");
        else if (!it->second.first || !it->second.second)
            p.push_back(what + "text " + std::to_string(id) + " lacks its Chinese or English text");
    };
    for (auto& [id, what] : tableTextIds()) need(id, what);
    // These ids have no record or file to point to, so they share one plain prefix.
    for (int id : ScreenTextIds()) need(id, "screen ");
    for (auto& [id, what] : assetTextIds()) need(id, what);
}

void ConfigContentChecks::CheckPositions(std::vector<std::string>& p) {
    auto& c = cm();
    for (auto& j : c.DicJobPickPatientContents()) {
        // Start and delivery points are checked when they are marked visible; the patient's place
        // is checked in any case, and by the stricter rule.
        if (j.StartPosIsVisble) checkPoint(j.StartPos, where("Job_PickPatient", j.Id) + "start ", p);
        checkPatient(j.PatientPos, where("Job_PickPatient", j.Id) + "patient ", p);
        if (j.CompeletePosIsVisble) checkPoint(j.CompletePos, where("Job_PickPatient", j.Id) + "delivery ", p);
    }
    for (auto& pos : c.DicPatientPosContents()) checkPatient(pos.Pos, where("PatientPos", pos.Id), p);
    // Range is a half-width, so the signs of dx and dz give the four corners: centre (100, 50)
    // with range 5 is tested at (95, 45), (95, 55), (105, 45) and (105, 55).
    for (auto& a : c.DicCollectPropConfigContents())
        for (float dx : {-a.Range, a.Range})
            for (float dz : {-a.Range, a.Range})
                checkPoint(a.Position + engine::Vec3(dx, 0, dz), where("CollectPropConfig", a.Id) + "area corner ", p);
}

// Text ids checked in addition to those from tables and asset files. An id that appears in none of
// the three sources goes unchecked, so a new one used elsewhere has to be added here. The list is
// built on the first call and lives until the program ends, which keeps the returned reference
// valid.
const std::vector<int>& ConfigContentChecks::ScreenTextIds() {
    static const std::vector<int> ids = {
        1001001, 1001002, 1001003, 1001004, 1001005, 1001006, 1001007, 1001008, 1001009, 1001010, 1001011,
        1002001, 1002002, 1002003, 1002004, 1002005, 1002006, 1002007,
        1003001, 1003002, 1003003, 1003004, 1003005, 1003006, 1003007, 1003008, 1003009,
        1005001, 1005002, 1005003, 1005004, 1005005, 1005006, 1005007, 1005008,
        1007001, 1007003, 1007006, 1007007, 1007008, 1007009, 1007010,
        1008001, 1008002, 1008003, 1008004, 1008005, 1008006, 1008007, 1008008, 1008009, 1008010, 1008011, 1008012,
        1009003, 1009004, 1010001, 1010002,
        1011001, 1011002, 1011003, 1011004, 1011005, 1011006, 1011007, 1011008, 1011009, 1011010, 1011011, 1011012,
        1011013, 1011014, 1012001, 1013001, 1013002, 1013003, 1013004, 1013005, 1014001, 1014002,
        1015001, 1015002, 1015003, 1016001, 1016002, 1016003, 1016004, 1016005, 1016006, 1016007, 1016008,
        1017001, 1017003, 1017004, 1017005, 1017006, 1017007, 1017008, 1018001, 1018002, 1018003, 1018004, 1018005,
        1019001, 1019002, 1020001, 1020002, 1020003, 1020004, 1020005, 1020006, 1020007, 1020008, 1020009, 1020010,
        1021001, 1021002, 1021003, 1021004, 1021005, 1021006, 1021007, 1021008, 1021009, 1021010,
        1022001, 1022002, 1022003, 1022004, 1022005, 1022006, 1022007, 1022008, 1022010, 1022011,
        1023001, 1023002, 1023003, 1024001, 1024002, 1024003, 1024004, 1025001, 1025002, 1025003, 1026001, 1026002,
        1027001, 1027002, 1027003, 1027005, 1027006, 1027007, 1027008, 4001002, 7001001, 7001002, 7001003, 7001004,
    };
    return ids;
}
