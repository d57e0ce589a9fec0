// BaseDialog.h -- the generic dialog: one process-wide instance per dialog class, created on first access.
#pragma once
#include <memory>
#include <mutex>

#include "engine/core/Application.h"
#include "game/ui/BaseDialogCore.h"

template <class T>
class BaseDialog : public BaseDialogCore {
public:
    static T& Instance() {
        if (!_instance) {
            std::lock_guard<std::mutex> guard(_lock);
            if (!_instance) {
                // A world reset (tests) starts every dialog afresh, as a new run would.
                static const bool hooked = [] {
                    engine::Application::AddResetHook([] { _instance.reset(); });
                    return true;
                }();
                (void)hooked;
                _instance.reset(new T());
            }
        }
        return *_instance;
    }
    static bool Exists() { return _instance != nullptr; }

private:
    static inline std::unique_ptr<T> _instance;
    static inline std::mutex _lock;
};
