// ObjPool.h -- a pool of instances of one template: idle ones wait deactivated under the pool's node.
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/core/PoolManagerType.h"

// T derives from BasePoolObj, is default-constructible and names itself with T::kTypeName.
template <class T>
class ObjPool {
public:
    std::shared_ptr<engine::Prefab> Prefab;
    std::string Path;
    PoolManagerType DepPoolManagerType = PoolManagerType::Test;
    std::vector<T*> PrefabStrack;  // idle: last returned, first handed out
    std::vector<T*> ListObjUsed;

    static std::unique_ptr<ObjPool<T>> BuildPool(PoolManagerType type, const std::string& path) {
        auto pool = std::unique_ptr<ObjPool<T>>(new ObjPool<T>());
        pool->DepPoolManagerType = type;
        pool->Path = path;
        pool->Prefab = engine::LoadPrefab(path);
        if (!pool->Prefab) throw engine::Error("对象池模板资源不存在:" + path);
        pool->poolNode();
        return pool;
    }

    engine::Node* PoolGo() { return poolNode(); }

    T* GetPoolObj() {
        while (!PrefabStrack.empty()) {
            T* obj = PrefabStrack.back();
            PrefabStrack.pop_back();
            if (obj->ObjIsNull()) {
                // Its scene object went with its scene: drop it and try the next.
                obj->Dispose();
                forget(obj);
                continue;
            }
            handOut(obj);
            return obj;
        }
        return New();
    }

    void RecylePoolObj(T* poolObj) {
        // A second return would list it twice as idle: once its scene object is gone the first pick frees
        // it and the second reads freed memory.
        if (std::find(PrefabStrack.begin(), PrefabStrack.end(), poolObj) != PrefabStrack.end()) {
            engine::Log::Warn("ObjPool", std::string(T::kTypeName) + " returned to its pool twice; the second is ignored");
            return;
        }
        poolObj->Recyle();
        if (engine::Node* n = poolObj->Obj()) {
            n->SetActive(false);
            n->SetParent(poolNode(), false);
        }
        poolObj->SetUsed(false);
        auto it = std::find(ListObjUsed.begin(), ListObjUsed.end(), poolObj);
        if (it != ListObjUsed.end()) ListObjUsed.erase(it);
        PrefabStrack.push_back(poolObj);
    }

    T* New() {
        engine::Node* instance = engine::Instantiate(*Prefab, nullptr);
        instance->SetActive(false);
        instance->SetParent(poolNode(), false);
        owned_.push_back(std::make_unique<T>());
        T* obj = owned_.back().get();
        obj->Init(DepPoolManagerType, instance);
        handOut(obj);
        return obj;
    }

    size_t OwnedCount() const { return owned_.size(); }

private:
    ObjPool() = default;

    engine::Node* poolNode() {
        if (!poolGo_) poolGo_ = engine::Node::Create("Pool_" + std::string(T::kTypeName));
        return poolGo_.get();
    }

    void handOut(T* obj) {
        obj->Reset();
        obj->SetUsed(true);
        ListObjUsed.push_back(obj);
    }

    void forget(T* obj) {
        owned_.erase(std::remove_if(owned_.begin(), owned_.end(), [&](auto& p) { return p.get() == obj; }), owned_.end());
    }

    engine::Ref<engine::Node> poolGo_;
    std::vector<std::unique_ptr<T>> owned_;  // the pool owns every pool object, idle or out
};
