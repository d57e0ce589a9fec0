// BaseComponet.h -- base of pooled UI list items: a node from the UI item pool, parented and shown.
#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "game/ui/UIComType.h"

namespace engine {
class Node;
class RectTransform;
}  // namespace engine

class IBaseComponet : public engine::LifeOwner {
public:
    virtual ~IBaseComponet() = default;
    virtual bool IsVisble() const = 0;
    virtual UIComType ComType() const = 0;
    virtual engine::Node* ComGo() const = 0;
    virtual engine::RectTransform* ComTran() const = 0;
    virtual void Init() = 0;
    virtual void SetCom() = 0;
    virtual void Recycle() = 0;
    virtual void SetVisble(bool v) = 0;
};

class BaseComponet : public IBaseComponet {
public:
    // Takes a node of the type from the pool (or its resource), activates it, parents it under parent at
    // the parent's origin with scale 1. Init runs after construction: create items with Make.
    BaseComponet(UIComType type, engine::Node* parent);
    template <class T, class... A>
    static std::unique_ptr<T> Make(UIComType type, engine::Node* parent, A&&... args) {
        auto item = std::make_unique<T>(type, parent, std::forward<A>(args)...);
        item->Init();
        return item;
    }

    bool IsVisble() const override { return _isVisble; }
    UIComType ComType() const override { return _comType; }
    engine::Node* ComGo() const override { return _comGo.get(); }
    engine::RectTransform* ComTran() const override;
    void Init() override {}
    void SetCom() override {}
    // Back to the pool, if the node still exists.
    void Recycle() override;
    // Activates or deactivates the node only when the value changes.
    void SetVisble(bool v) override;

protected:
    UIComType _comType;
    engine::Ref<engine::Node> _comGo;
    bool _isVisble = false;
};
