// BasePoolManager.h -- a scene-node singleton that groups the pools of one area of the game.
#pragma once
#include "game/core/BaseSinglton.h"
#include "game/core/ObjPool.h"

class IPoolManager {
public:
    virtual ~IPoolManager() = default;
};

template <class T>
class BasePoolManager : public BaseSinglton<T>, public IPoolManager {
public:
    PoolManagerType CurPoolManagerType = PoolManagerType::Test;
    PoolManagerType GetPoolManagerType() const { return CurPoolManagerType; }

    template <class U>
    U* GetObj(ObjPool<U>& pool) {
        return pool.GetPoolObj();
    }
    template <class U>
    void RecyleObj(U* obj, ObjPool<U>& pool) {
        pool.RecylePoolObj(obj);
    }
};
