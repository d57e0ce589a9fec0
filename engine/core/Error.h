// Error.h -- the error that game code raises for a data error; the engine logs it and goes on.
#pragma once
#include <stdexcept>
#include <string>

namespace engine {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// Runs fn, logging "[error] <message>" for anything it throws, so one failing hook ends only itself.
template <class F>
void SafeCall(F&& fn);

}  // namespace engine

#include "engine/core/Log.h"

namespace engine {
template <class F>
void SafeCall(F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(e.what());
    }
}
}  // namespace engine
