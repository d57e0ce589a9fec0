// AudioListener.cpp -- the listener's registration and the per-frame listener update.
#include "engine/audio/AudioListener.h"

#include "engine/assets/Prefab.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Node.h"

namespace engine {
RD_REGISTER_COMPONENT(AudioListener);

namespace {
// Once a frame the device hears from the listener's node.
const bool kSystems = [] {
    Application::AddSystem(Phase::Animate, 900, "audio", [] {
        AudioListener* l = AudioListener::current();
        if (l) {
            Node* n = l->node();
            AudioDevice::SetListener(n->position(), n->forward(), n->up(), AudioListener::volume());
        } else {
            AudioDevice::SetListener({}, Vec3::forward(), Vec3::up(), AudioListener::volume());
        }
    });
    Application::AddResetHook([] { AudioListener::SetVolume(1); });
    return true;
}();
}  // namespace

}  // namespace engine
