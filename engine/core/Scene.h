// Scene.h -- a loaded scene (its root nodes) and the scene manager with background loading.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

class Scene {
public:
    Scene(int index, std::string name) : index_(index), name_(std::move(name)) {}
    ~Scene();
    int buildIndex() const { return index_; }
    const std::string& name() const { return name_; }
    // Nodes of a scene that is still loading get no lifecycle hooks until it is activated.
    bool isLoaded() const { return loaded_; }
    size_t rootCount() const { return roots_.size(); }
    Node* root(size_t i) const { return roots_[i].get(); }
    Node* FindRoot(const std::string& name) const;

    // Engine internal.
    void addRoot(std::unique_ptr<Node> n);
    std::unique_ptr<Node> takeRoot(Node* n);
    void activate();
    void destroyAll();

private:
    int index_;
    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<Node>> roots_;
    friend class Node;
};

// What a scene is made of: a count of steps, each building part of the scene (usually one root node).
// A background load builds as many steps a frame as fit in SceneManagerEngine::kBuildBudget cost units
// (about a microsecond each here). The costs are estimates from the scene's content, never clock readings,
// so a recorded run replays frame for frame. Without stepCost every step fills a frame.
struct SceneSource {
    std::string name;
    std::function<size_t()> stepCount;
    std::function<void(size_t step, Scene& scene)> buildStep;
    std::function<int(size_t step)> stepCost = nullptr;
    // Spent from the budget of the frame that starts the load (reading the scene file in stepCount).
    std::function<int()> startCost = nullptr;
};

class AsyncOperation {
public:
    // 0..0.9 while building or held; 1 when done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManagerEngine;
    float progress_ = 0;
    bool done_ = false;
};

// The engine's scene list and switching (the game has its own SceneMoudle::SceneManager on top).
class SceneManagerEngine {
public:
    static constexpr int kBuildBudget = 2000;
    static void Register(int index, SceneSource source);
    static bool IsRegistered(int index);
    // Switches at the end of the current frame.
    static void LoadScene(int index);
    // Builds over the following frames; progress holds at 0.9 until allowSceneActivation.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    static Scene* activeScene();
    // The scene new root nodes go to: the one being built during a build step, else the active one.
    static Scene* targetScene();
    static Scene* persistentScene();  // holder of DontDestroyOnLoad roots

    // Engine internal: run by the frame loop at the end of each frame.
    static void EndOfFrame();
    static void Reset();
};

}  // namespace engine
