// WorldContentChecks.cpp -- the world's content checks, registered with the engine's --check-content run.
#include "game/world/WorldContentChecks.h"

#include <map>
#include <set>

#include "engine/assets/PrefabJson.h"
#include "engine/assets/Resources.h"
#include "engine/core/ContentChecks.h"
#include "engine/platform/FileIO.h"
#include "game/config/ContentManager.h"
#include "game/world/CityLayout.h"
#include "game/world/RoadGrid.h"

using nlohmann::json;

namespace {
// Formats a position for a problem message, leaving the height out: (12.34, 7, -5) reads "(12.3,
// -5.0)".
std::string at(const engine::Vec3& p) {
    char b[64];
    std::snprintf(b, sizeof b, "(%.1f, %.1f)", p.x, p.z);
    return b;
}

// The extension is passed with its dot, and an empty result from FileFor counts as absent.
bool exists(const std::string& path, const char* ext) { return !engine::Resources::FileFor(path, ext).empty(); }
bool textureExists(const std::string& path) { return exists(path, ".png"); }
// One of the two sound formats is enough.
bool clipExists(const std::string& path) { return exists(path, ".wav") || exists(path, ".ogg"); }

// Resources the game's code loads by a fixed path, with the child nodes it looks up in them.
const std::vector<std::pair<std::string, std::vector<std::string>>>& fixedResources() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. An entry with an empty child list is still walked for its references; it just has no
    // node names to look up.
    static const std::vector<std::pair<std::string, std::vector<std::string>>> list = {
        {"Scenes/City", {}},
        {"Camera/Camera_ChooseVehicle", {}},
        {"Camera/CameraDriveFollow", {}},
        {"Camera/CameraExhibitionVehicle", {}},
        {"Camera/CameraMap", {"CameraMapFollow", "CameraMapLookDown", "CameraMapAll"}},
        {"TaskPrefab/Arrow", {"Body"}},
        {"TaskPrefab/MedicalGameSpot", {}},
        {"Prop/CollectMoney", {"Spin"}},
        {"Prop/CollectRepir", {"Spin"}},
        {"Prop/CollectTime", {"Spin"}},
        {"JobPrefab/EndlessPickPatientsJob", {"GetPatientsTrigger", "HospitalTrigger", "ParkingEffect", "HospitalEffect"}},
    };
    return list;
}
const std::vector<std::string> kVehicleChildren = {"TaskTrigger", "MapIcon_Vehicle", "BrakeLight", "SignalLight/A",
                                                   "SignalLight/B", "VehicleMesh/Body"};
const std::vector<std::string> kPickJobChildren = {"GetPatientsTrigger", "FinishTrigger", "ParkingEffect/Parking_Cir",
                                                   "HospitalEffect/Parking_Cir"};

// Follows a slash-separated path down the "children" arrays, one name per level. The name of the
// starting node itself is not compared. For "SignalLight/A" the slash is at 11, so the first pass
// finds "SignalLight" and sets start to 12; the second finds no further slash, looks up "A" and
// stops.
bool hasChild(const json& node, const std::string& path) {
    const json* n = &node;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const json* next = nullptr;
        if (n->contains("children"))
            for (auto& c : n->at("children"))
                if (c.value("name", "") == name) next = &c;
        if (!next) return false;
        n = next;
        // The last segment has to leave the loop here: npos + 1 wraps to 0, and the search would
        // begin again from the first name.
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

// Walks a node tree file and the files it refers to, each once.
class ReferenceWalker {
public:
    // Holds a reference to the caller's list, which must outlive the walker; problems are appended
    // to it.
    explicit ReferenceWalker(std::vector<std::string>& problems) : problems_(problems) {}

    // Loads one tree and checks everything below it. `from` names the referrer and is used just
    // for the missing-file message; problems found inside the tree are prefixed with the tree's
    // own path.
    void Prefab(const std::string& path, const std::string& from) {
        // The path is marked before loading, so prefabs that nest each other in a circle end here
        // instead of recursing forever. A missing prefab is therefore reported once, under its
        // first referrer.
        if (!seen_.insert("prefab:" + path).second) return;
        std::shared_ptr<engine::Prefab> p;
        // A load that throws becomes one problem line, and the walk goes on with the remaining
        // resources.
        try {
            p = engine::LoadPrefab(path);
        } catch (const std::exception& e) {
            problems_.push_back(e.what());
            return;
        }
        if (!p) {
            problems_.push_back(from + "missing resource " + path + ".json");
            return;
        }
        // A tree file either lists several top nodes under "roots" or is itself the single top
        // node.
        if (p->root.contains("roots"))
            for (auto& r : p->root["roots"]) Node(r, path);
        else
            Node(p->root, path);
    }

private:
    // Depth first: the nested prefab, then this node's components, then its children. A nested
    // prefab gets this file as its referrer.
    void Node(const json& n, const std::string& file) {
        if (n.contains("prefab")) Prefab(n["prefab"].get<std::string>(), file + ": ");
        for (auto& c : n.value("components", json::array())) Component(c, file);
        for (auto& ch : n.value("children", json::array())) Node(ch, file);
    }
    // Goes by the fields present rather than by component type, except for "clip". Messages start
    // with file and type, as in "Prop/CollectMoney: AudioSource missing sound ...".
    void Component(const json& c, const std::string& file) {
        const std::string where = file + ": " + c.value("type", "?") + " ";
        if (c.contains("mesh") && c["mesh"].is_string()) {
            // These names stand for built-in shapes, so no mesh file is expected for them.
            static const std::set<std::string> primitives = {"box", "cylinder", "sphere", "plane", "quad"};
            std::string m = c["mesh"].get<std::string>();
            if (!primitives.count(m) && !exists(m, ".mesh.json")) problems_.push_back(where + "missing mesh " + m);
        }
        // The value may be a resource path or the material object itself; Material accepts both.
        if (c.contains("material")) Material(c["material"], where);
        for (auto& m : c.value("materials", json::array())) Material(m, where);
        // On other component types a "clip" field is not taken for a sound and is passed over.
        if (c.contains("clip") && c["clip"].is_string() && c.value("type", "") == "AudioSource" &&
            !clipExists(c["clip"].get<std::string>()))
            problems_.push_back(where + "missing sound " + c["clip"].get<std::string>());
        if (c.contains("sprite") && !textureExists(c["sprite"].get<std::string>()))
            problems_.push_back(where + "missing sprite " + c["sprite"].get<std::string>());
        // Entries of "clips" need a .json file, unlike an AudioSource's single "clip", which needs
        // a .wav or .ogg.
        for (auto& clip : c.value("clips", json::array()))
            if (!exists(clip.get<std::string>(), ".json")) problems_.push_back(where + "missing clip " + clip.get<std::string>());
    }
    // A string is a path: its file is read and the parsed content is passed back in to have its
    // texture checked. An inline object goes straight to the texture check and is not remembered
    // in seen_.
    void Material(const json& m, const std::string& where) {
        if (m.is_string()) {
            std::string path = m.get<std::string>();
            if (!seen_.insert("material:" + path).second) return;
            auto file = engine::Resources::FileFor(path, ".mat.json");
            auto text = file.empty() ? std::nullopt : engine::FileIO::ReadText(file);
            // Parsing with exceptions off turns bad JSON into a discarded value, so an unreadable
            // file and a malformed one give the same "missing material" line.
            json j = text ? json::parse(*text, nullptr, false) : json();
            if (!text || j.is_discarded()) {
                problems_.push_back(where + "missing material " + path);
                return;
            }
            Material(j, where);
            return;
        }
        if (m.contains("texture") && !textureExists(m["texture"].get<std::string>()))
            problems_.push_back(where + "missing texture " + m["texture"].get<std::string>());
    }

    std::vector<std::string>& problems_;
    // Holds prefab and material paths together; the "prefab:" and "material:" prefixes keep equal
    // paths of the two kinds apart.
    std::set<std::string> seen_;
};

// Callers walk the same path first, which is why a null prefab can be passed over silently here.
// Each name not found gives its own line.
void requireChildren(const std::string& path, const std::vector<std::string>& children, std::vector<std::string>& p) {
    auto prefab = engine::LoadPrefab(path);
    if (!prefab) return;  // reported as missing by the reference walk
    for (auto& c : children)
        if (!hasChild(prefab->root, c)) p.push_back(path + ": no child node " + c);
}

// A null from BuildingAt counts as reachable. `what` carries the table, the record and a trailing
// blank, so the position can follow directly.
void checkReachable(const CityLayout& city, const engine::Vec3& p, const std::string& what, std::vector<std::string>& out) {
    // The road grid is one connected network; a place on it is reachable unless a building stands there.
    if (auto* b = city.BuildingAt(p.x, p.z, 1.0f)) out.push_back(what + at(p) + " is blocked by " + b->node);
}

// The constant exists to run the lambda during static initialisation, which registers both checks
// without a call from elsewhere.
const bool kRegistered = [] {
    engine::ContentChecks::Register("world", &WorldContentChecks::CheckWorld);
    engine::ContentChecks::Register("resources", &WorldContentChecks::CheckResources);
    return true;
}();
}  // namespace

void WorldContentChecks::CheckWorld(std::vector<std::string>& p) {
    const RoadGrid& grid = RoadGrid::Get();
    const CityLayout city = CityLayout::Load();
    // One item can yield both problems, since the two tests are independent.
    for (auto& i : city.impactItems) {
        if (auto* b = city.BuildingAt(i.position.x, i.position.z, 0.3f))
            p.push_back("street item " + i.node + " stands inside " + b->node);
        // IsPaved also accepts roads and plazas, so a sidewalk is what is paved and not on a road.
        if (grid.IsOnRoad(i.position.x, i.position.z) || !grid.IsPaved(i.position.x, i.position.z))
            p.push_back("street item " + i.node + " at " + at(i.position) + " is not on a sidewalk");
    }
    // Both lists get the same tests; pointers are used so that neither list is copied.
    for (auto* list : {&city.rescuePoints, &city.showPositions})
        for (auto& r : *list) {
            // IsOnRoad includes plazas, so a point on a forecourt passes.
            if (!grid.IsOnRoad(r.position.x, r.position.z)) p.push_back(r.node + " at " + at(r.position) + " is not on a road");
            if (auto* b = city.BuildingAt(r.position.x, r.position.z, 1.5f)) p.push_back(r.node + " is inside " + b->node);
        }
    // An empty list passes the loop above without a word, so emptiness needs its own test.
    if (city.showPositions.empty()) p.push_back("the city has no vehicle show position");
    if (city.rescuePoints.empty()) p.push_back("the city has no rescue point");
    // A road is taken as a strip across the whole city, so one axis is enough to compare; a
    // plaza's y holds z. With roadWidth 12, a road at x = 100 covers 94 to 106: a plaza starting
    // at 106 touches it, one starting at 107 does not.
    for (auto& plaza : grid.plazas) {
        const float h = grid.roadWidth * 0.5f;
        bool touches = false;
        for (float x : grid.roadsX) touches |= plaza.min.x <= x + h && plaza.max.x >= x - h;
        for (float z : grid.roadsZ) touches |= plaza.min.y <= z + h && plaza.max.y >= z - h;
        if (!touches) p.push_back("plaza " + plaza.name + " does not touch a road");
    }

    auto& c = ContentManager::Instance();
    for (auto& j : c.DicJobPickPatientContents()) {
        const std::string w = "Job_PickPatient " + std::to_string(j.Id) + ": ";
        // Start and delivery count only when their flag is set; the patient's position is checked
        // for every job.
        if (j.StartPosIsVisble) checkReachable(city, j.StartPos, w + "start ", p);
        checkReachable(city, j.PatientPos, w + "patient ", p);
        if (j.CompeletePosIsVisble) checkReachable(city, j.CompletePos, w + "delivery ", p);
    }
    for (auto& pos : c.DicPatientPosContents())
        checkReachable(city, pos.Pos, "PatientPos " + std::to_string(pos.Id) + ": ", p);
    // A prop lands anywhere in its square: the whole square must be clear of buildings.
    for (auto& a : c.DicCollectPropConfigContents())
        for (float dx : {-a.Range, 0.0f, a.Range})
            for (float dz : {-a.Range, 0.0f, a.Range})
                checkReachable(city, a.Position + engine::Vec3(dx, 0, dz), "CollectPropConfig " + std::to_string(a.Id) + ": ", p);
}

// Uses a fresh walker, so nothing visited by an earlier check is skipped.
void WorldContentChecks::CheckReferences(const std::string& path, std::vector<std::string>& problems) {
    ReferenceWalker(problems).Prefab(path, "");
}

void WorldContentChecks::CheckResources(std::vector<std::string>& p) {
    // One walker serves all the tables below: a file shared between them is walked once, and a
    // missing one is reported under the first table that names it.
    ReferenceWalker walk(p);
    for (auto& [path, children] : fixedResources()) {
        walk.Prefab(path, "");
        requireChildren(path, children, p);
    }
    auto& c = ContentManager::Instance();
    for (auto& v : c.DicVehicleContents()) {
        const std::string w = "Vehicle " + std::to_string(v.Id) + ": ";
        walk.Prefab(v.PrefabPath, w);
        requireChildren(v.PrefabPath, kVehicleChildren, p);
        if (!textureExists(v.TexturePath)) p.push_back(w + "missing texture " + v.TexturePath);
    }
    // Jobs can share a prefab, and requireChildren has no memory of its own. Collecting the paths
    // in a set keeps a missing child from being reported once per job.
    std::set<std::string> jobPrefabs;
    for (auto& j : c.DicJobPickPatientContents()) jobPrefabs.insert(j.JobPrefabPath);
    for (auto& path : jobPrefabs) {
        walk.Prefab(path, "Job_PickPatient: ");
        requireChildren(path, kPickJobChildren, p);
    }
    for (auto& s : c.DicSoundContents())
        if (!clipExists(s.AudioPath)) p.push_back("Sounds " + std::to_string(s.Id) + ": missing sound " + s.AudioPath);
    for (auto& f : c.DicFxConfigContents()) walk.Prefab(f.Path, "FxConfig " + std::to_string(f.Id) + ": ");
    for (auto& o : c.DicObjPoolContents()) walk.Prefab(o.Path, "ObjPool " + std::to_string(o.Id) + ": ");
    for (auto& m : c.DicMapIconContents())
        if (!textureExists(m.IconPath)) p.push_back("MapIcon " + std::to_string(m.Id) + ": missing icon " + m.IconPath);
    for (auto& i : c.DicItemContents())
        if (!textureExists(i.IconPath)) p.push_back("Item " + std::to_string(i.Id) + ": missing icon " + i.IconPath);
}
