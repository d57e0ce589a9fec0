// BasePoolObj.h -- base of every pooled kind: its scene object and whether it is out of the pool.
#pragma once
#include "engine/core/Node.h"
#include "game/core/PoolManagerType.h"

class IPoolObj {
public:
    virtual ~IPoolObj() = default;
};

class BasePoolObj : public IPoolObj {
public:
    virtual PoolManagerType DepPoolManagerType() const { return _depPoolManagerType; }
    virtual engine::Node* Obj() const { return _obj.get(); }
    virtual bool IsUsed() const { return _isUsed; }
    // Stores the manager type and the scene object; kinds extend it to bind their components.
    virtual void Init(PoolManagerType type, engine::Node* obj) {
        _depPoolManagerType = type;
        _obj = obj;
        _isUsed = false;
    }
    // Makes the object ready for use (taken out of the pool).
    virtual void Reset() = 0;
    // Switches it off (given back to the pool).
    virtual void Recyle() = 0;
    // Gives the object back through its manager.
    virtual void CallPoolRecyle() = 0;
    // Destroys the scene object when not in use and it still exists.
    virtual void Dispose() {
        if (!_isUsed && !ObjIsNull()) engine::Destroy(_obj.get());
    }
    void SetUsed(bool used) { _isUsed = used; }
    bool ObjIsNull() const { return !_obj; }

protected:
    PoolManagerType _depPoolManagerType = PoolManagerType::Test;
    engine::Ref<engine::Node> _obj;
    bool _isUsed = false;
};
