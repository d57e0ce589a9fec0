// Object.h -- the life token, base of nodes and components, and Ref<T>, the weak handle that reads as null once
// destroyed.
#pragma once
#include <memory>

namespace engine {

namespace detail {
struct Life {
    bool alive = true;
};
}  // namespace detail

// Owns a life token that reads dead once the owner is destroyed: handlers and handles that outlive their
// object check it instead of calling through a dangling pointer.
class LifeOwner {
public:
    LifeOwner() : life_(std::make_shared<detail::Life>()) {}
    virtual ~LifeOwner() { life_->alive = false; }
    LifeOwner(const LifeOwner&) = delete;
    LifeOwner& operator=(const LifeOwner&) = delete;
    const std::shared_ptr<detail::Life>& life() const { return life_; }

private:
    std::shared_ptr<detail::Life> life_;
};

class Object : public LifeOwner {
public:
    Object() = default;
    // True once Destroy was called; the object still exists until the end of the frame.
    bool destroyPending() const { return destroyPending_; }

    // Engine internal (Destroy).
    void markDestroyPending() { destroyPending_ = true; }

private:
    bool destroyPending_ = false;
    friend class Node;
    friend class Component;
};

// A weak handle to a node or component. Reads as null once its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    template <class U>
    Ref(const Ref<U>& o) : life_(o.lifeHandle()), ptr_(o.rawUnchecked()) {}
    Ref& operator=(T* p) {
        reset(p);
        return *this;
    }
    void reset(T* p = nullptr) {
        ptr_ = p;
        life_ = p ? static_cast<const Object*>(p)->life() : nullptr;
    }
    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    const std::shared_ptr<detail::Life>& lifeHandle() const { return life_; }
    T* rawUnchecked() const { return ptr_; }

private:
    std::shared_ptr<detail::Life> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
