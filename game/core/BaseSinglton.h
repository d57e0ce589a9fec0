// BaseSinglton.h -- the three singleton forms: scene-node managers, own-node singletons, plain objects.
#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Node.h"
#include "game/core/SingletonRegistry.h"

class IBaseSinglton {
public:
    virtual ~IBaseSinglton() = default;
    virtual void Build() {}
    virtual void Init() {}
};

// A manager on a node named "(Singlton)" + its full type name (T::kFullTypeName). Init runs at creation;
// Build is the owner's to call. A destroyed node counts as missing and is made anew on the next access.
template <class T>
class BaseSinglton : public engine::Component, public IBaseSinglton {
public:
    static T* Instance() {
        if (!_instance) {
            std::lock_guard<std::mutex> guard(_lock);
            if (!_instance) {
                engine::Node* n = engine::Node::Create("(Singlton)" + std::string(T::kFullTypeName));
                T* t = n->AddComponent<T>();
                _instance = t;
                SingletonRegistry::Note(n);
                t->Init();
            }
        }
        return _instance.get();
    }
    static bool Exists() { return static_cast<bool>(_instance); }

protected:
    static inline engine::Ref<T> _instance;
    static inline std::mutex _lock;
};

// A singleton on a node of a fixed name (T::kNodeName), kept across scenes when T::kKeepAcrossScenes.
template <class T>
class NodeSinglton : public engine::Component {
public:
    static T* Instance() {
        if (!_instance) {
            std::lock_guard<std::mutex> guard(_lock);
            if (!_instance) {
                engine::Node* n = engine::Node::Create(std::string(T::kNodeName));
                if (T::kKeepAcrossScenes) n->DontDestroyOnLoad();
                T* t = n->AddComponent<T>();
                _instance = t;
                SingletonRegistry::Note(n);
                t->Init();
            }
        }
        return _instance.get();
    }
    static bool Exists() { return static_cast<bool>(_instance); }
    virtual void Init() {}

protected:
    static inline engine::Ref<T> _instance;
    static inline std::mutex _lock;
};

// A plain object for the whole run: constructor, then Init.
template <class T>
class PlainSinglton : public engine::LifeOwner {
public:
    static T& Instance() {
        if (!_instance) {
            std::lock_guard<std::mutex> guard(_lock);
            if (!_instance) {
                auto t = std::unique_ptr<T>(new T());
                T* raw = t.get();
                _instance = std::move(t);
                raw->Init();
            }
        }
        return *_instance;
    }
    static bool Exists() { return _instance != nullptr; }
    // A fresh instance on the next access (tests, and a data directory change).
    static void ResetInstance() { _instance.reset(); }
    virtual void Init() {}

protected:
    static inline std::unique_ptr<T> _instance;
    static inline std::mutex _lock;
};
