// FxControlManager.h -- plays pooled particle effects by effect id, a bounded set of instances per id.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/BaseSinglton.h"
#include "game/props/FxPlayMode.h"

class FxConfigContent;
class FxObject;

namespace engine {
struct Prefab;
}

class FxControlManager : public NodeSinglton<FxControlManager> {
public:
    static constexpr const char* kNodeName = "(Singleton)FxControlManager";
    static constexpr bool kKeepAcrossScenes = true;

    // An idle instance, a new one while fewer than MaxCount exist, or else one taken over.
    FxObject* Play(int id, const engine::Vec3& pos, FxPlayMode mode, engine::Node* father);
    FxObject* PlayFx(int id, const engine::Vec3& worldPos) { return Play(id, worldPos, FxPlayMode::WorldPos, nullptr); }
    FxObject* PlayFx(int id, engine::Node* father, const engine::Vec3& localPos) {
        return Play(id, localPos, FxPlayMode::LocalPos, father);
    }
    // Creates instances in advance, up to count and never beyond MaxCount.
    void OrderFx(int id, int count);
    void ClearFxObjects(int id);
    // Stops it and takes it back under the manager's node.
    void RecycleFxObject(FxObject* fx);
    FxObject* CreateFxObject(int id);
    // The effect record; a missing id is an error.
    static const FxConfigContent& FindContent(int id);
    static const engine::Prefab& ResourcesLoadFxObject(const std::string& path);

    // Instances of an id in creation order (tests, the dump).
    const std::vector<engine::Ref<FxObject>>& FxObjects(int id);
    // Drops an instance that is being destroyed.
    void Forget(FxObject* fx);

private:
    std::vector<engine::Ref<FxObject>>& listOf(int id);
    std::map<int, std::vector<engine::Ref<FxObject>>> _dicFxObjects;
};
