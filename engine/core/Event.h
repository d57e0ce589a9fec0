// Event.h -- multicast handler lists whose handlers carry an identity (target and method) for removal.
#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Object.h"

namespace engine {

// Who a handler belongs to: a target object and the method (or a caller-chosen tag for lambdas).
struct HandlerKey {
    const void* target = nullptr;
    std::array<unsigned char, 16> method{};
    bool operator==(const HandlerKey& o) const { return target == o.target && method == o.method; }

    template <class T, class M>
    static HandlerKey Of(const T* obj, M m) {
        static_assert(sizeof(M) <= 16, "member pointer too large");
        HandlerKey k;
        k.target = obj;
        std::memcpy(k.method.data(), &m, sizeof(M));
        return k;
    }
    static HandlerKey Owner(const void* owner, int tag = 0) {
        HandlerKey k;
        k.target = owner;
        std::memcpy(k.method.data(), &tag, sizeof(tag));
        k.method[15] = 0xA5;  // never equal to a member pointer's bytes in practice
        return k;
    }
};

// Adding appends (duplicates allowed); removing takes out the last handler with the same identity.
// Invocation walks the list as it was when the call began; changes take effect from the next call.
template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    // The handler holds the object's life token: once the object is destroyed the handler is skipped, even
    // when nothing unbound it.
    template <class T>
    void Bind(T* obj, void (T::*m)(Args...)) {
        static_assert(std::is_base_of_v<LifeOwner, T>, "Bind needs an object with a life token (LifeOwner); use Add with an owner otherwise");
        std::shared_ptr<detail::Life> life = static_cast<const LifeOwner*>(obj)->life();
        Add(HandlerKey::Of(obj, m), [obj, m, life](Args... a) {
            if (life->alive) (obj->*m)(a...);
        });
    }
    template <class T>
    void Unbind(T* obj, void (T::*m)(Args...)) {
        Remove(HandlerKey::Of(obj, m));
    }
    void Add(const void* owner, Fn fn, int tag = 0) { Add(HandlerKey::Owner(owner, tag), std::move(fn)); }
    void Remove(const void* owner, int tag = 0) { Remove(HandlerKey::Owner(owner, tag)); }

    void Add(const HandlerKey& key, Fn fn) {
        auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        next->push_back({key, std::move(fn)});
        list_ = std::move(next);
    }
    void Remove(const HandlerKey& key) {
        if (!list_) return;
        for (size_t i = list_->size(); i-- > 0;) {
            if ((*list_)[i].key == key) {
                auto next = std::make_shared<List>(*list_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                list_ = next->empty() ? nullptr : std::move(next);
                return;
            }
        }
    }
    // Removes every handler whose target is obj.
    void RemoveTarget(const void* obj) {
        if (!list_) return;
        auto next = std::make_shared<List>();
        for (auto& h : *list_)
            if (h.key.target != obj) next->push_back(h);
        list_ = next->empty() ? nullptr : std::move(next);
    }
    bool Contains(const HandlerKey& key) const {
        if (list_)
            for (auto& h : *list_)
                if (h.key == key) return true;
        return false;
    }
    void Clear() { list_.reset(); }
    bool empty() const { return !list_ || list_->empty(); }
    size_t size() const { return list_ ? list_->size() : 0; }

    // Calls every handler in order; an error in one is logged and the next still runs.
    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = list_;
        if (!snapshot) return;
        for (auto& h : *snapshot) SafeCall([&] { h.fn(args...); });
    }

private:
    struct Handler {
        HandlerKey key;
        Fn fn;
    };
    using List = std::vector<Handler>;
    std::shared_ptr<const List> list_;
};

}  // namespace engine
