// Prefab.cpp -- builds node trees from JSON, reads component fields, and loads prefab and scene files.
#include "engine/assets/PrefabJson.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileIO.h"

namespace engine {

// Turns JSON into live node trees, for prefabs and for scenes that load step by step. build and
// fill create nodes and components under an inactive holder and note each component's fields in a
// pending list; InstantiateJson reads those fields through FieldReader once the whole tree exists,
// then moves the tree to its parent and restores its active state. Component types are found by
// name in a registry. SceneFromFile splits a scene file into root texts and hands out steps that
// parse, price and build one root at a time.
bool HoldsFloat(const nlohmann::json& v) { return v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max(); }

using nlohmann::json;

namespace {
struct Entry {
    ComponentRegistry::Factory add, get;
};
// Created on first use, so a registration made while other files' statics are still being
// initialised finds the map ready.
std::map<std::string, Entry>& registry() {
    static std::map<std::string, Entry> r;
    return r;
}

[[noreturn]] void fieldError(const char* key, const json& v, const char* want) {
    throw Error(std::string("field '") + key + "' must be " + want + ", not " + v.dump());
}

float num(const json& v, const char* key) {
    // A number such as 1e39 is valid JSON but too large for a float, so it is refused before the
    // conversion.
    if (!HoldsFloat(v)) fieldError(key, v, "a number");
    return v.get<float>();
}

Vec3 vec3(const json& v, const char* key) {
    if (!v.is_array() || v.size() != 3) fieldError(key, v, "[x, y, z]");
    return {num(v[0], key), num(v[1], key), num(v[2], key)};
}

Vec2 vec2(const json& v, const char* key) {
    if (!v.is_array() || v.size() != 2) fieldError(key, v, "[x, y]");
    return {num(v[0], key), num(v[1], key)};
}

// A component whose fields wait to be read. fields points into the JSON tree, which must stay
// alive and unmoved until Deserialize has run; fileRoot is the node that paths in those fields
// start from.
struct Pending {
    Component* component;
    const json* fields;
    Node* fileRoot;
};

Node* build(const json& j, Node* parent, Node* fileRoot, std::vector<Pending>& pending, const std::string& source, int depth);

// A node's body: identity, transform, components and children.
void fill(Node* n, const json& j, Node* fileRoot, std::vector<Pending>& pending, const std::string& source, int depth) {
    // A key that is absent leaves the node as it is, which is what lets the same code apply
    // overrides on top of a finished prefab copy.
    if (j.contains("tag")) n->SetTag(j["tag"].get<std::string>());
    if (j.contains("layer")) {
        const json& l = j["layer"];
        int layer = l.is_number_integer() ? l.get<int>() : Layers::NameToLayer(l.get<std::string>());
        // A number past the last layer would shift a mask out of its 32 bits.
        if (layer < 0 || layer >= Layers::Count) throw Error(source + ": unknown layer " + l.dump() + " on " + n->name());
        n->SetLayer(layer);
    }
    if (j.contains("position")) n->SetLocalPosition(vec3(j["position"], "position"));
    if (j.contains("rotation")) n->SetLocalRotation(Quat::Euler(vec3(j["rotation"], "rotation")));
    if (j.contains("scale")) n->SetLocalScale(vec3(j["scale"], "scale"));
    if (j.contains("rect")) {
        // The component is reached by its registered name, so this code needs no UI header.
        if (!ComponentRegistry::Has("RectTransform"))
            throw Error(source + ": node " + n->name() + " has a rect but no UI toolkit is linked");
        // A prefab copy may already carry its RectTransform; the override then refines it.
        Component* rt = ComponentRegistry::Get(*n, "RectTransform");
        if (!rt) rt = ComponentRegistry::Add(*n, "RectTransform");
        pending.push_back({rt, &j["rect"], fileRoot});
    }
    if (j.contains("components")) {
        for (const json& cj : j["components"]) {
            if (!cj.contains("type")) throw Error(source + ": component without a type on " + n->name());
            Component* c = ComponentRegistry::Add(*n, cj["type"].get<std::string>());
            // Set while the holder is still inactive, so the component is already off when the
            // tree becomes active.
            if (cj.contains("enabled") && !cj["enabled"].get<bool>()) c->SetEnabled(false);
            pending.push_back({c, &cj, fileRoot});
        }
    }
    if (j.contains("children"))
        for (const json& cj : j["children"]) build(cj, n, fileRoot, pending, source, depth + 1);
}

// Builds one node, either new or as a copy of another prefab with this body's fields laid over it.
// fill calls back here for the children. Fields of the inner prefab enter the pending list before
// those of the override, so the override is read last and wins.
Node* build(const json& j, Node* parent, Node* fileRoot, std::vector<Pending>& pending, const std::string& source, int depth) {
    // Children and prefab includes both add to the depth, so a prefab that includes itself stops
    // here instead of exhausting the stack.
    if (depth > 64) throw Error(source + ": node tree nested too deeply (a prefab including itself?)");
    if (!j.is_object()) throw Error(source + ": a node must be an object");
    Node* n = nullptr;
    if (j.contains("prefab")) {
        std::string path = j["prefab"].get<std::string>();
        auto inner = LoadPrefab(path);
        if (!inner) throw Error(source + ": missing prefab " + path);
        // A null fileRoot makes the inner prefab's root the start for its own paths, so they
        // resolve the same wherever it is included.
        n = build(inner->root, parent, nullptr, pending, inner->path, depth + 1);
        if (j.contains("name")) n->SetName(j["name"].get<std::string>());
        // Overrides belong to the including file, so their paths start from that file's root; with
        // none given, this node is the root.
        fill(n, j, fileRoot ? fileRoot : n, pending, source, depth);
    } else {
        n = Node::Create(j.value("name", std::string("Node")), parent);
        fill(n, j, fileRoot ? fileRoot : n, pending, source, depth);
    }
    // Only false has an effect: an including node can switch a prefab copy off, but true does not
    // switch on one whose own file says false.
    if (j.contains("active") && !j["active"].get<bool>()) n->SetActive(false);
    return n;
}
}  // namespace

// --- FieldReader ---------------------------------------------------------------------------------------

bool FieldReader::Has(const char* key) const { return j_.contains(key); }

// The key must be present, since operator[] on a const JSON object does not allow a missing one.
void FieldReader::NoComponentAt(const char* key) const {
    throw Error(std::string("field '") + key + "': no such component at " + j_[key].dump());
}

// In all the Get overloads a missing key leaves v untouched, so a component's member initialiser
// serves as the default, while a value of the wrong kind throws.
void FieldReader::Get(const char* key, float& v) const {
    if (Has(key)) v = num(j_[key], key);
}
void FieldReader::Get(const char* key, int& v) const {
    if (!Has(key)) return;
    const nlohmann::json& n = j_[key];
    // Compared as double before converting, because an out-of-range conversion has no defined
    // result: 3000000000 is refused.
    if (!n.is_number() || !(n.get<double>() >= std::numeric_limits<int>::min() && n.get<double>() <= std::numeric_limits<int>::max()))
        fieldError(key, n, "an integer");
    v = n.get<int>();
}
void FieldReader::Get(const char* key, bool& v) const {
    if (!Has(key)) return;
    if (!j_[key].is_boolean()) fieldError(key, j_[key], "true or false");
    v = j_[key].get<bool>();
}
void FieldReader::Get(const char* key, std::string& v) const {
    if (!Has(key)) return;
    if (!j_[key].is_string()) fieldError(key, j_[key], "a text");
    v = j_[key].get<std::string>();
}
void FieldReader::Get(const char* key, Vec2& v) const {
    if (Has(key)) v = vec2(j_[key], key);
}
void FieldReader::Get(const char* key, Vec3& v) const {
    if (Has(key)) v = vec3(j_[key], key);
}
void FieldReader::Get(const char* key, Quat& v) const {
    if (Has(key)) v = Quat::Euler(vec3(j_[key], key));
}
void FieldReader::Get(const char* key, Color& v) const {
    if (!Has(key)) return;
    const nlohmann::json& c = j_[key];
    if (c.is_string()) {
        if (!Color::FromHex(c.get<std::string>().c_str(), v)) fieldError(key, c, "#RRGGBB or #RRGGBBAA");
        return;
    }
    if (!c.is_array() || (c.size() != 3 && c.size() != 4)) fieldError(key, c, "[r, g, b(, a)]");
    // Three numbers give an opaque colour, as alpha defaults to 1.
    v = {num(c[0], key), num(c[1], key), num(c[2], key), c.size() == 4 ? num(c[3], key) : 1.0f};
}
void FieldReader::Get(const char* key, std::vector<float>& v) const {
    if (!Has(key)) return;
    if (!j_[key].is_array()) fieldError(key, j_[key], "a list of numbers");
    v.clear();
    for (auto& e : j_[key]) v.push_back(num(e, key));
}
void FieldReader::Get(const char* key, std::vector<std::string>& v) const {
    if (!Has(key)) return;
    if (!j_[key].is_array()) fieldError(key, j_[key], "a list of texts");
    v.clear();
    // An element that is not a text throws the JSON library's own exception here, which
    // InstantiateJson turns into an Error.
    for (auto& e : j_[key]) v.push_back(e.get<std::string>());
}

// An absent or null field means no node and gives nullptr, but a path that leads nowhere throws,
// so a misspelt path is not taken for an empty one.
Node* FieldReader::GetNode(const char* key) const {
    if (!Has(key) || j_[key].is_null()) return nullptr;
    if (!j_[key].is_string()) fieldError(key, j_[key], "a node path");
    std::string path = j_[key].get<std::string>();
    if (path == ".") return root_;
    Node* n = root_ ? root_->Find(path) : nullptr;
    if (!n) throw Error(std::string("field '") + key + "': no node at path " + path);
    return n;
}

// An absent key leaves out as it was; a present list replaces its content. Unlike GetNode, a null
// entry is not accepted.
void FieldReader::GetNodes(const char* key, std::vector<Node*>& out) const {
    if (!Has(key)) return;
    if (!j_[key].is_array()) fieldError(key, j_[key], "a list of node paths");
    out.clear();
    for (auto& e : j_[key]) {
        std::string path = e.get<std::string>();
        Node* n = path == "." ? root_ : (root_ ? root_->Find(path) : nullptr);
        if (!n) throw Error(std::string("field '") + key + "': no node at path " + path);
        out.push_back(n);
    }
}

// --- registry ------------------------------------------------------------------------------------------

void ComponentRegistry::Register(const std::string& type, Factory add, Factory get) {
    // Registering a name again replaces its factories.
    registry()[type] = {std::move(add), std::move(get)};
}

// Gives null for an unregistered type, where Add throws.
Component* ComponentRegistry::Get(Node& node, const std::string& type) {
    auto it = registry().find(type);
    return it == registry().end() ? nullptr : it->second.get(node);
}
bool ComponentRegistry::Has(const std::string& type) { return registry().count(type) > 0; }

Component* ComponentRegistry::Add(Node& node, const std::string& type) {
    auto it = registry().find(type);
    if (it == registry().end()) throw Error("unknown component type " + type + " on node " + node.name());
    return it->second.add(node);
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    // The registry is an ordered map, so the names come out sorted.
    for (auto& [k, v] : registry()) names.push_back(k);
    return names;
}

// --- instantiate ---------------------------------------------------------------------------------------

Node* InstantiateJson(const json& j, Node* parent, const std::string& sourceName) {
    std::vector<Pending> pending;
    // Build under an inactive holder so no hook runs before every field is read.
    Node* holder = Node::Create("(instantiating)", parent);
    holder->SetActive(false);
    Node* n = nullptr;
    try {
        n = build(j, holder, nullptr, pending, sourceName, 0);
        // Runs after the whole tree is built, so a path may lead to a node that comes later in the
        // file. Entries are read in the order they were noted.
        for (auto& p : pending) p.component->Deserialize(FieldReader(*p.fields, p.fileRoot));
    } catch (const Error& e) {
        // The unfinished tree hangs under the holder and goes with it, so a failed build leaves no
        // half-made nodes behind.
        Destroy(holder);
        throw Error(sourceName + ": " + e.what());
    } catch (const nlohmann::json::exception& e) {
        Destroy(holder);
        throw Error(sourceName + ": " + e.what());
    }
    bool active = n->activeSelf();
    // Switched off before the move, or an active new parent would wake the tree while the holder
    // still stands beside it.
    n->SetActive(false);
    // Has to come before the holder is released, because the holder owns its children.
    n->SetParent(parent, false);
    // The holder goes at once: it must not linger as an extra child or root.
    {
        // Ownership is taken from the parent, or from the scene when the holder is a root, and
        // ends right here instead of waiting for Destroy.
        std::unique_ptr<Node> owned = parent ? parent->detachChild(holder) : holder->scene()->takeRoot(holder);
        owned.reset();
    }
    // The tree wakes here as a whole, in its final place and with its fields read.
    n->SetActive(active);
    return n;
}

Node* Instantiate(const Prefab& prefab, Node* parent) { return InstantiateJson(prefab.root, parent, prefab.path); }

Node* Instantiate(const Prefab& prefab, Node* parent, const Vec3& pos, const Quat& rot) {
    Node* n = InstantiateJson(prefab.root, parent, prefab.path);
    // The tree is already active by now, so code that runs on activation sees the position from
    // the file, not pos.
    n->SetPositionAndRotation(pos, rot);
    return n;
}

std::shared_ptr<Prefab> LoadPrefab(const std::string& path) { return Resources::Load<Prefab>(path); }

namespace {
const bool kPrefabLoader = [] {
    Resources::RegisterLoader<Prefab>([](const std::string& path) -> std::shared_ptr<Prefab> {
        auto file = Resources::FileFor(path, ".json");
        // A missing file gives null, which build reports with the name of the file that asked for
        // it; unreadable or malformed files throw.
        if (file.empty()) return nullptr;
        FileIO::ReadError error;
        auto text = FileIO::ReadText(file, &error);
        if (!text) throw Error(error.why);
        auto p = std::make_shared<Prefab>();
        p->path = path;
        try {
            p->root = json::parse(*text);
        } catch (const json::exception& e) {
            throw Error("malformed asset " + file.string() + ": " + e.what());
        }
        return p;
    });
    return true;
}();
}  // namespace

namespace {
// Estimated build costs in the budget's units (about a microsecond each on a desktop core): a node with its
// components, and the first use in the scene of a mesh, a material (its texture decoded) or a prefab file.
constexpr int kNodeCost = 3;
// Charged once per path in a scene file: a root of one node with a new mesh and a new material
// costs 3 + 400 + 150 = 553, and a second root using the same two costs 3.
constexpr int kMeshCost = 400;
constexpr int kMaterialCost = 150;
// A flat charge for the file: countCost does not open it, so nodes and resources inside the prefab
// are not counted.
constexpr int kPrefabCost = 100;
// Reading the scene file and finding its roots, then parsing a root: about a microsecond per so many bytes.
constexpr size_t kReadBytesPerUnit = 1000;
// The division drops the remainder: a root of 250 bytes adds 2 units, one below 100 bytes adds
// none.
constexpr size_t kParseBytesPerUnit = 100;

// A scene file read once. Its roots are parsed one at a time as the loader reaches them: parsing the whole
// city at once held one frame for over 4 ms.
struct SceneFile {
    // Set last in the read step, so a read that failed is tried again at the next call.
    bool read = false;
    std::string text;
    // These views point into text, which must not change or move once they are made.
    std::vector<std::string_view> rootTexts;  // into text
    // Shares its index with rootTexts and rootCosts.
    std::vector<json> roots;                  // parsed so far, in order; null again once built
    std::vector<int> rootCosts;
    std::set<std::string> seen;  // resources charged to the roots parsed so far
};

// The text of each element of the top-level object's "roots" array, found by matching brackets outside strings.
std::vector<std::string_view> splitRoots(std::string_view text, const std::string& file) {
    std::vector<std::string_view> out;
    // The top-level object is depth 1 and its roots array depth 2, so only a comma at depth 2
    // separates roots. In {"roots": [{"a": [1, 2]}, {}]} the comma between 1 and 2 is at depth 4
    // and is passed over, which gives the two texts {"a": [1, 2]} and {}.
    int depth = 0;
    bool inRoots = false;
    // The last string seen directly in the top-level object; when an array opens there, this is
    // its key.
    std::string_view lastKey;
    size_t elementStart = 0;
    auto element = [&](size_t end) {
        std::string_view e = text.substr(elementStart, end - elementStart);
        const size_t b = e.find_first_not_of(" \t\r\n");
        // Blank text adds nothing, so an empty array gives no roots.
        if (b != std::string_view::npos) out.push_back(e.substr(b, e.find_last_not_of(" \t\r\n") - b + 1));
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '"') {
            // Strings are skipped whole, so brackets and commas inside them do not count. A
            // backslash takes the next character with it, which keeps an escaped quote from ending
            // the string. i stops on the closing quote.
            const size_t start = ++i;
            while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
            if (i >= text.size()) break;
            if (depth == 1) lastKey = text.substr(start, i - start);
        } else if (ch == '{' || ch == '[') {
            if (++depth == 2 && ch == '[' && lastKey == "roots") {
                inRoots = true;
                elementStart = i + 1;
            }
        } else if (ch == '}' || ch == ']') {
            // The last root has no comma after it, so the closing bracket ends it.
            if (depth == 2 && inRoots) {
                element(i);
                inRoots = false;
            }
            // One closing bracket too many leaves depth at -1, which the check after the loop
            // reports.
            if (--depth < 0) break;
        } else if (ch == ',' && depth == 2 && inRoots) {
            element(i);
            elementStart = i + 1;
        }
    }
    // Brackets are counted without regard to their kind; a mismatch inside a root comes out when
    // that root is parsed.
    if (depth != 0) throw Error("malformed asset " + file + ": unbalanced brackets or an unclosed string");
    return out;
}

// Adds up a node and its subtree. seen carries over from root to root, so a resource is charged
// where it first appears.
int countCost(const json& node, std::set<std::string>& seen) {
    // The kind is part of the key, so a mesh and a material with the same path are charged
    // separately. insert tells whether the path is new; a value that is not a string costs
    // nothing.
    auto first = [&](const std::string& kind, const json& path) { return path.is_string() && seen.insert(kind + path.get<std::string>()).second; };
    int cost = kNodeCost;
    if (node.contains("prefab") && first("prefab:", node["prefab"])) cost += kPrefabCost;
    if (node.contains("components"))
        for (const json& c : node["components"]) {
            if (c.contains("mesh") && first("mesh:", c["mesh"])) cost += kMeshCost;
            if (c.contains("material") && first("material:", c["material"])) cost += kMaterialCost;
            if (c.contains("materials") && c["materials"].is_array())
                for (const json& m : c["materials"])
                    if (first("material:", m)) cost += kMaterialCost;
        }
    if (node.contains("children"))
        for (const json& ch : node["children"]) cost += countCost(ch, seen);
    return cost;
}
}  // namespace

// Nothing is read here: the file is opened when the first of the returned functions is called.
// They share one SceneFile, which lives as long as any of them does.
SceneSource SceneFromFile(const std::string& resourcePath) {
    SceneSource s;
    s.name = resourcePath;
    auto file = std::make_shared<SceneFile>();
    auto read = [file, resourcePath]() -> SceneFile& {
        if (!file->read) {
            const auto path = Resources::FileFor(resourcePath, ".json");
            if (path.empty()) throw Error("missing scene file " + resourcePath);
            FileIO::ReadError error;
            auto text = FileIO::ReadText(path, &error);
            if (!text) throw Error(error.why);
            file->text = std::move(*text);
            file->rootTexts = splitRoots(file->text, path.string());
            file->read = true;
        }
        return *file;
    };
    auto parse = [resourcePath](std::string_view text) {
        try {
            return json::parse(text);
        } catch (const json::exception& e) {
            throw Error("malformed asset " + resourcePath + ": " + e.what());
        }
    };
    // Parses the roots up to i, in order, so each resource is charged to the first root that uses it.
    auto parsed = [read, parse](size_t i) -> SceneFile& {
        SceneFile& f = read();
        while (f.roots.size() <= i) {
            // at throws for an index past the last root instead of reading beyond the list.
            const std::string_view text = f.rootTexts.at(f.roots.size());
            f.roots.push_back(parse(text));
            // Stored apart from the tree, so the cost can still be asked for after the tree has
            // been let go.
            f.rootCosts.push_back(countCost(f.roots.back(), f.seen) + static_cast<int>(text.size() / kParseBytesPerUnit));
        }
        return f;
    };
    s.stepCount = [read]() -> size_t { return read().rootTexts.size(); };
    // A built root's parsed tree is let go, and parsed again from its text if the scene loads again: the
    // city's trees would hold several megabytes for the whole game.
    s.buildStep = [parsed, parse, resourcePath](size_t i, Scene&) {
        SceneFile& f = parsed(i);
        // The first build moves the parsed tree out; a later one finds null and parses the text
        // again, without counting the cost anew.
        const json root = f.roots[i].is_null() ? parse(f.rootTexts[i]) : std::move(f.roots[i]);
        f.roots[i] = nullptr;
        // root is local to this step, which is enough because InstantiateJson reads every field
        // before it returns.
        InstantiateJson(root, nullptr, resourcePath);
    };
    // Asking for a cost parses the roots up to i, so that work is done here and buildStep then
    // finds the tree ready.
    s.stepCost = [parsed](size_t i) { return parsed(i).rootCosts[i]; };
    // The load counts the steps first, which reads the file: its size is known by then.
    s.startCost = [read] { return static_cast<int>((read().text.size() + kReadBytesPerUnit - 1) / kReadBytesPerUnit); };
    return s;
}

}  // namespace engine
