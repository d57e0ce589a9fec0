// ActiveSet.h -- the live instances of a component kind (cameras, renderers, players), kept without searches.
#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// Mixed into a component: it joins in OnEnable and leaves in OnDisable (or when destroyed). Leaving swaps
// with the last entry, so the order of items() is not the order of joining.
template <class T>
class ActiveSet {
public:
    static const std::vector<T*>& items() { return items_; }
    bool inActiveSet() const { return slot_ >= 0; }

protected:
    ActiveSet() = default;
    ~ActiveSet() { LeaveActiveSet(); }
    void JoinActiveSet() {
        if (slot_ >= 0) return;
        slot_ = static_cast<int>(items_.size());
        items_.push_back(static_cast<T*>(this));
    }
    void LeaveActiveSet() {
        if (slot_ < 0) return;
        T* last = items_.back();
        items_[static_cast<size_t>(slot_)] = last;
        static_cast<ActiveSet<T>*>(last)->slot_ = slot_;
        items_.pop_back();
        slot_ = -1;
    }

private:
    int slot_ = -1;
    static inline std::vector<T*> items_;
};

}  // namespace engine
