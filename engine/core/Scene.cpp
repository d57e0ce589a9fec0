// Scene.cpp -- scenes, the scene list and switching at the end of the frame, synchronously or in the background.
#include "engine/core/Scene.h"

#include <algorithm>
#include <map>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"

namespace engine {

// Keeps the active scene, the persistent one and at most one background build in a single static
// SceneState. Load requests only record work: EndOfFrame runs the build steps, then replaceActive
// tears down the old scene and activates the new one. A synchronous request goes first, and the
// background build does not advance in that call. sourceOf throws for an unregistered index before
// a request changes anything.
Scene::~Scene() = default;

Node* Scene::FindRoot(const std::string& name) const {
    for (auto& r : roots_)
        if (r->name() == name && !r->destroyPending()) return r.get();
    return nullptr;
}

void Scene::addRoot(std::unique_ptr<Node> n) {
    Node* raw = n.get();
    roots_.push_back(std::move(n));
    raw->setScene(this);
}

// Hands ownership to the caller, so dropping the result frees the node. Null when n is not a root
// of this scene.
std::unique_ptr<Node> Scene::takeRoot(Node* n) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == n; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void Scene::activate() {
    loaded_ = true;
    // size() is read again on each pass, so roots added during the walk are activated too, and an
    // index survives the vector growing where an iterator would not.
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->activateTree();
}

void Scene::destroyAll() {
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->destroyNow();
    roots_.clear();
}

namespace {
struct SceneState {
    std::map<int, SceneSource> sources;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    int pendingSync = -1;
    // Background load in progress.
    std::unique_ptr<Scene> building;
    std::shared_ptr<AsyncOperation> op;
    size_t nextStep = 0, steps = 0;
    int spent = 0;  // of this frame's build budget
    Scene* buildTarget = nullptr;  // set while a build step runs
};

SceneState& state() {
    static SceneState s;
    return s;
}

void ensureBase() {
    auto& s = state();
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
        s.persistent->activate();
    }
    if (!s.active) {
        s.active = std::make_unique<Scene>(-1, "Untitled");
        s.active->activate();
    }
}

const SceneSource& sourceOf(int index) {
    auto it = state().sources.find(index);
    if (it == state().sources.end()) throw Error("scene " + std::to_string(index) + " is not in the scene list");
    return it->second;
}

void runStep(Scene& scene, const SceneSource& src, size_t step) {
    auto& s = state();
    // targetScene() returns this scene during the step. It must be cleared afterwards, or later
    // root nodes would go to the scene being built instead of the active one.
    s.buildTarget = &scene;
    SafeCall([&] { src.buildStep(step, scene); });
    s.buildTarget = nullptr;
}

void replaceActive(std::unique_ptr<Scene> next) {
    auto& s = state();
    // The old scene's objects go first (their OnDestroy may still reach the singletons that survive).
    if (s.active) s.active->destroyAll();
    // Finishes the queued destroys before the assignment below frees the old Scene object.
    detail::Runtime::Get().flushDestroys();
    s.active = std::move(next);
    Log::Info("Scene", "loaded " + s.active->name());
    s.active->activate();
}
}  // namespace

void SceneManagerEngine::Register(int index, SceneSource source) { state().sources[index] = std::move(source); }

bool SceneManagerEngine::IsRegistered(int index) { return state().sources.count(index) > 0; }

void SceneManagerEngine::LoadScene(int index) {
    sourceOf(index);
    // A second call before the frame ends overwrites the first, so the last one wins.
    state().pendingSync = index;
}

std::shared_ptr<AsyncOperation> SceneManagerEngine::LoadSceneAsync(int index) {
    auto& s = state();
    const SceneSource& src = sourceOf(index);
    s.building = std::make_unique<Scene>(index, src.name);
    s.op = std::make_shared<AsyncOperation>();
    s.nextStep = 0;
    s.steps = src.stepCount();
    s.spent = src.startCost ? src.startCost() : 0;
    return s.op;
}

Scene* SceneManagerEngine::activeScene() {
    ensureBase();
    return state().active.get();
}

Scene* SceneManagerEngine::targetScene() {
    ensureBase();
    return state().buildTarget ? state().buildTarget : state().active.get();
}

Scene* SceneManagerEngine::persistentScene() {
    ensureBase();
    return state().persistent.get();
}

void SceneManagerEngine::EndOfFrame() {
    ensureBase();
    auto& s = state();
    if (s.pendingSync >= 0) {
        int index = s.pendingSync;
        s.pendingSync = -1;
        const SceneSource& src = sourceOf(index);
        auto next = std::make_unique<Scene>(index, src.name);
        size_t n = src.stepCount();
        for (size_t i = 0; i < n; ++i) runStep(*next, src, i);
        replaceActive(std::move(next));
        return;
    }
    if (!s.building) return;
    // Steps up to the frame's budget, so a long load spreads over frames and the old scene keeps drawing; a
    // step dearer than the whole budget gets a frame of its own.
    const SceneSource& src = sourceOf(s.building->buildIndex());
    while (s.nextStep < s.steps) {
        const int cost = src.stepCost ? src.stepCost(s.nextStep) : SceneManagerEngine::kBuildBudget;
        if (s.spent > 0 && s.spent + cost > SceneManagerEngine::kBuildBudget) break;
        s.spent += cost;
        runStep(*s.building, src, s.nextStep++);
    }
    s.spent = 0;
    // Exactly 0.9 once every step is built: 0.9f * n / n can round below it, and loaders wait for 0.9.
    s.op->progress_ = s.nextStep >= s.steps ? 0.9f : 0.9f * static_cast<float>(s.nextStep) / static_cast<float>(s.steps);
    if (s.nextStep >= s.steps && s.op->allowSceneActivation) {
        s.op->progress_ = 1.0f;
        s.op->done_ = true;
        auto next = std::move(s.building);
        s.op.reset();
        replaceActive(std::move(next));
    }
}

void SceneManagerEngine::Reset() {
    auto& s = state();
    // The scenes are emptied before the first is freed. Registered sources stay, so scenes can be
    // loaded again after a reset.
    if (s.active) s.active->destroyAll();
    if (s.persistent) s.persistent->destroyAll();
    if (s.building) s.building->destroyAll();
    s.active.reset();
    s.persistent.reset();
    s.building.reset();
    s.op.reset();
    s.pendingSync = -1;
    s.buildTarget = nullptr;
}

}  // namespace engine
