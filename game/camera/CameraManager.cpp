// CameraManager.cpp -- each camera: instantiate its template, bind its component, keep it hidden.
#include "game/camera/CameraManager.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/DebugState.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraChooseVehicle.h"
#include "game/camera/CameraExhibitionVehicle.h"
#include "game/camera/CameraFollowDrive.h"

namespace {
// Creates the game's three cameras from their templates, once, in Init, and leaves them hidden
// until someone shows them. The manager's node outlives scene loads. The constant here exists for
// its initializer, which registers a debug reader for the chase camera's position during static
// initialization; the reader looks the manager up when it is called.
const bool g_dumpKeys = [] {
    // Where the chase camera's eye is (the view the player drives with).
    engine::DebugState::Register("cameraPos", [](nlohmann::json& out) {
        // Without a manager, a chase camera or its camera component the key is simply left out.
        if (!CameraManager::Exists()) return;
        ::CameraFollowDrive* chase = CameraManager::Instance()->CameraFollowDrive();
        if (!chase || !chase->Camera()) return;
        // Taken from the camera's node, not the rig's, so a running shake shows in the numbers.
        const engine::Vec3 p = chase->Camera()->node()->position();
        out["cameraPos"] = {p.x, p.y, p.z};
    });
    return true;
}();

template <class T>
T* CreateCamera(const char* path) {
    auto prefab = engine::LoadPrefab(path);
    // A missing template stops Init with its path in the message, rather than leaving a null
    // camera for later callers.
    if (!prefab) throw engine::Error(std::string("资源不存在: ") + path);
    T* camera = T::BuildBind(*engine::Instantiate(*prefab, nullptr));
    camera->SetVisble(false);
    return camera;
}
}  // namespace

void CameraManager::Init() {
    node()->DontDestroyOnLoad();
    _cameraChooseVehicle = CreateCamera<::CameraChooseVehicle>("Camera/Camera_ChooseVehicle");
    _cameraFollowDrive = CreateCamera<::CameraFollowDrive>("Camera/CameraDriveFollow");
    _cameraExhibitionVehicle = CreateCamera<::CameraExhibitionVehicle>("Camera/CameraExhibitionVehicle");
}
