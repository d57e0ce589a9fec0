// ScriptTargets.cpp -- the installed widget finder.
#include "engine/input/ScriptTargets.h"

namespace engine {
namespace {
ScriptTargets* g_targets = nullptr;
}
void ScriptTargets::Install(ScriptTargets* t) { g_targets = t; }
ScriptTargets* ScriptTargets::Get() { return g_targets; }
}  // namespace engine
