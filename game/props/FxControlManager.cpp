// FxControlManager.cpp -- effect instances by id: reuse, creation, take-over, pre-creation and clearing.
#include "game/props/FxControlManager.h"

#include <algorithm>

#include "engine/assets/Prefab.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "game/config/ContentManager.h"
#include "game/config/FxConfigContent.h"
#include "game/props/FxObject.h"

// Hands out effect instances from one list per id, creating them on demand and reusing them
// afterwards. Play takes the first idle instance, else creates one while the record's MaxCount
// allows, else recycles one still in use, and then starts it at the place asked for. Instances go
// idle without leaving their list, and one that is destroyed is taken out through Forget. An id
// without a record and a path without a prefab both throw.
const FxConfigContent& FxControlManager::FindContent(int id) {
    const FxConfigContent* c = ContentManager::Instance().DicFxConfigContents().Find(id);
    if (!c) throw engine::Error("字典找不到" + std::to_string(id) + "的特效配置");
    return *c;
}

const engine::Prefab& FxControlManager::ResourcesLoadFxObject(const std::string& path) {
    auto prefab = engine::LoadPrefab(path);
    if (!prefab) throw engine::Error("找不到特效资源" + path);
    return *prefab;
}

// Creates an empty list for an id seen for the first time. Dropping the dead refs here lets
// callers dereference each entry and compare the list's size with MaxCount.
std::vector<engine::Ref<FxObject>>& FxControlManager::listOf(int id) {
    auto& list = _dicFxObjects[id];
    list.erase(std::remove_if(list.begin(), list.end(), [](const engine::Ref<FxObject>& f) { return !f; }), list.end());
    return list;
}

const std::vector<engine::Ref<FxObject>>& FxControlManager::FxObjects(int id) { return listOf(id); }

FxObject* FxControlManager::CreateFxObject(int id) {
    const FxConfigContent& content = FindContent(id);
    engine::Node* n = engine::Instantiate(ResourcesLoadFxObject(content.Path), node());
    auto* fx = n->AddComponent<FxObject>();
    n->SetActive(false);
    fx->Init(content);
    return fx;
}

FxObject* FxControlManager::Play(int id, const engine::Vec3& pos, FxPlayMode mode, engine::Node* father) {
    auto& list = listOf(id);
    FxObject* chosen = nullptr;
    for (auto& f : list)
        if (!f->IsInUse()) {
            chosen = f.get();
            break;
        }
    if (!chosen && static_cast<int>(list.size()) < FindContent(id).MaxCount) {
        chosen = CreateFxObject(id);
        list.push_back(chosen);
    }
    if (!chosen && !list.empty()) {
        // Take over the last one that has been playing a while (the first when none has).
        chosen = list.front().get();
        // With play times 2.0, 1.5 and 0 the second is taken: 0 means that instance has not yet
        // counted a frame.
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if ((*it)->PlayTime() > 0) {
                chosen = it->get();
                break;
            }
        RecycleFxObject(chosen);
    }
    if (!chosen) return nullptr;  // MaxCount 0: the record allows no instance
    if (mode == FxPlayMode::WorldPos)
        chosen->PlayInWorldPos(pos);
    else
        chosen->PlayInLoaclPos(father, pos);
    return chosen;
}

// The count is on top of what exists: with MaxCount 5, 3 instances and a count of 4, it creates 2.
void FxControlManager::OrderFx(int id, int count) {
    auto& list = listOf(id);
    const int max = FindContent(id).MaxCount;
    for (int i = 0; i < count && static_cast<int>(list.size()) < max; ++i) list.push_back(CreateFxObject(id));
}

void FxControlManager::ClearFxObjects(int id) {
    auto& list = listOf(id);
    for (auto& f : list) engine::Destroy(f->node());
    list.clear();
}

// The instance's own recycling only makes it idle; the new parent set here takes it out of the
// node it was attached to.
void FxControlManager::RecycleFxObject(FxObject* fx) {
    fx->RecycleFxObject();
    fx->node()->SetParent(node());
}

// Uses find rather than listOf, so that an id without a list does not gain an empty one.
void FxControlManager::Forget(FxObject* fx) {
    auto it = _dicFxObjects.find(fx->ID());
    if (it == _dicFxObjects.end()) return;
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [fx](const engine::Ref<FxObject>& f) { return f.get() == fx; }),
               list.end());
}
