// MiniMapManager.cpp -- map cameras and their modes, the icon registry and the rotation icons take.
#include "game/map/MiniMapManager.h"

#include <algorithm>

#include "engine/assets/Prefab.h"
#include "engine/core/DebugState.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "game/config/ContentManager.h"
#include "game/map/CameraMapAll.h"
#include "game/map/CameraMapFollow.h"
#include "game/map/CameraMapLookDown.h"
#include "game/map/MapIcon.h"
#include "game/map/MiniMap.h"

using Mode = MiniMapManager::MiniMapMode;

namespace {
// Registered during static initialisation, so the callback may run before a manager exists and has
// to test for one. The names are indexed by the mode's numeric value and must keep the enum's
// order.
const bool g_dumpKeys = [] {
    engine::DebugState::Register("miniMapMode", [](nlohmann::json& out) {
        static constexpr const char* kNames[] = {"Follow3D", "LookDown2D", "LookDownFollow2D"};
        if (MiniMapManager::Exists()) out["miniMapMode"] = kNames[static_cast<int>(MiniMapManager::Instance()->CurMode())];
    });
    return true;
}();
}  // namespace

// Loads the icon records and the camera prefab, then leaves all map rendering closed until
// something opens it. A missing prefab or camera node throws, so later methods can use the three
// camera pointers without testing them.
void MiniMapManager::Init() {
    node()->DontDestroyOnLoad();
    for (const MapIconContent& c : ContentManager::Instance().DicMapIconContents()) {
        bool known = std::any_of(_dicMapIconContents.begin(), _dicMapIconContents.end(),
                                 [&](auto& e) { return e.first == c.MapIconType; });
        // The first record of a kind wins and later duplicates are skipped. The table keeps the
        // record's address, not a copy, so the configuration data must stay in place.
        if (!known) _dicMapIconContents.emplace_back(c.MapIconType, &c);
    }
    auto prefab = engine::LoadPrefab("Camera/CameraMap");
    if (!prefab) throw engine::Error("资源不存在: Camera/CameraMap");
    engine::Node* root = engine::Instantiate(*prefab, nullptr);
    // The cameras are a separate root, so they need their own call to survive a scene change along
    // with the manager.
    root->DontDestroyOnLoad();
    _cameraMapGo = root;
    engine::Node* follow = root->Find("CameraMapFollow");
    engine::Node* lookDown = root->Find("CameraMapLookDown");
    engine::Node* all = root->Find("CameraMapAll");
    if (!follow || !lookDown || !all) throw engine::Error("Camera/CameraMap 缺少地图相机节点");
    _cameraMapFollow = CameraMapFollow::BuildBind(*follow);
    _cameraMapLookDown = CameraMapLookDown::BuildBind(*lookDown);
    _cameraMapAll = CameraMapAll::BuildBind(*all);
    CloseMiniMapRender();
    CloseGobelMiniMapRender();
}

// Centres the full-map camera on the scene's map area. Null only forgets the area; the camera
// keeps its last position and size.
void MiniMapManager::BindMiniMap(MiniMap* miniMap) {
    _curMiniMap = miniMap;
    if (!miniMap || !_cameraMapAll) return;
    _cameraMapAll->node()->SetPosition(miniMap->node()->position());
    // The orthographic size is half the visible height, so a MapSize of 800 gives 400 and the view
    // spans the full side.
    if (engine::Camera* cam = _cameraMapAll->Camera()) cam->orthographicSize = miniMap->OrthoSize();
}

// Both rigs get the target, whatever the mode, so a mode switch does not have to pass it on.
void MiniMapManager::SetPlayerTarget(engine::Node* target) {
    _cameraMapFollow->SetFollowTarget(target);
    _cameraMapLookDown->SetFollowTarget(target);
}

// Turns both minimap cameras off and then one on, so two are never left drawing, even when the
// mode is unchanged.
void MiniMapManager::SwitchMapMode(MiniMapMode mode) {
    _curMode = mode;
    _cameraMapFollow->CloseRender();
    _cameraMapFollow->SetVisble(false);
    _cameraMapLookDown->CloseRender();
    _cameraMapLookDown->SetVisble(false);
    switch (mode) {
        case Mode::Follow3D:
            _cameraMapFollow->OpenRender();
            _cameraMapFollow->SetVisble(true);
            break;
        // The two top views share one camera and differ only in whether it turns with the vehicle.
        // For LookDown2D, SetFollowRota also resets the angles left over from turning.
        case Mode::LookDown2D:
        case Mode::LookDownFollow2D:
            _cameraMapLookDown->OpenRender();
            _cameraMapLookDown->SetFollowRota(mode == Mode::LookDownFollow2D);
            _cameraMapLookDown->SetVisble(true);
            break;
    }
}

// Steps from Follow3D to LookDownFollow2D, then LookDown2D, then back to Follow3D. The table is
// indexed by the current mode's value, so a new or reordered mode means changing this table and
// the one below.
void MiniMapManager::ChangeMiniMapModeRight() {
    static constexpr Mode kNext[] = {Mode::LookDownFollow2D, Mode::Follow3D, Mode::LookDown2D};
    SwitchMapMode(kNext[static_cast<int>(_curMode)]);
}

// The exact reverse of the step to the right: Follow3D goes to LookDown2D, from where a step right
// returns to Follow3D.
void MiniMapManager::ChangeMiniMapModeLeft() {
    static constexpr Mode kPrev[] = {Mode::LookDown2D, Mode::LookDownFollow2D, Mode::Follow3D};
    SwitchMapMode(kPrev[static_cast<int>(_curMode)]);
}

void MiniMapManager::OpenMiniMapRender() {
    _cameraMapGo->SetActive(true);
    // The mode outlives closing, so the minimap reopens in the view it had before.
    SwitchMapMode(_curMode);
}

// Switches off the root that carries the cameras and leaves the mode and the render targets alone.
void MiniMapManager::CloseMiniMapRender() { _cameraMapGo->SetActive(false); }

// Gives the texture to the current mode's camera and clears the other's target. SwitchMapMode does
// not move targets, so a change between the 3D view and a top view needs another call here.
void MiniMapManager::SetCurModeRenderTex(const std::shared_ptr<engine::RenderTexture>& texture) {
    engine::Camera* follow = _cameraMapFollow->Camera();
    engine::Camera* lookDown = _cameraMapLookDown->Camera();
    if (!follow || !lookDown) return;
    const bool followMode = _curMode == Mode::Follow3D;
    follow->targetTexture = followMode ? texture : nullptr;
    lookDown->targetTexture = followMode ? nullptr : texture;
}

void MiniMapManager::OpenGobalMiniMapRender(const std::shared_ptr<engine::RenderTexture>& texture) {
    // While this is set, icons take the fixed full-map rotation instead of the minimap's.
    _isOpenGobalMap = true;
    if (engine::Camera* cam = _cameraMapAll->Camera()) cam->targetTexture = texture;
    _cameraMapAll->OpenRender();
    _cameraMapAll->SetVisble(true);
}

void MiniMapManager::CloseGobelMiniMapRender() {
    _cameraMapAll->SetVisble(false);
    _cameraMapAll->CloseRender();
    _isOpenGobalMap = false;
}

// Finds a kind's list or adds an empty one. An entry stays after its last icon leaves, so an empty
// list is normal and GetCurIconlist filters it out.
std::vector<engine::Ref<MapIcon>>& MiniMapManager::IconList(MapIconType type) {
    for (auto& e : _dicMapIcon)
        if (e.first == type) return e.second;
    return _dicMapIcon.emplace_back(type, std::vector<engine::Ref<MapIcon>>{}).second;
}

void MiniMapManager::RegisterMapIcon(MapIcon* icon) {
    auto& list = IconList(icon->IconType);
    list.emplace_back(icon);
    // Listeners care about which kinds are present, not how many icons: the first icon of a kind
    // raises the event, a second one does not.
    if (list.size() == 1) OnMapIconListChangeEvent.Invoke();
}

// Looks the icon up under its present IconType, so the type must not change while the icon is
// registered.
void MiniMapManager::RemoveMapIcon(MapIcon* icon) {
    // Searches by hand because IconList would add an entry for a kind that was never registered.
    auto entry = std::find_if(_dicMapIcon.begin(), _dicMapIcon.end(), [&](auto& e) { return e.first == icon->IconType; });
    if (entry == _dicMapIcon.end()) return;
    auto& list = entry->second;
    auto it = std::find_if(list.begin(), list.end(), [&](const engine::Ref<MapIcon>& r) { return r.rawUnchecked() == icon; });
    // An icon removes itself on disable and again on destroy, so finding nothing here is expected.
    if (it != list.end()) list.erase(it);
    if (list.empty()) OnMapIconListChangeEvent.Invoke();
}

// Lists the kinds that have at least one icon now, in the order in which each kind was first
// registered.
std::vector<MapIconType> MiniMapManager::GetCurIconlist() const {
    std::vector<MapIconType> types;
    for (auto& e : _dicMapIcon)
        if (!e.second.empty()) types.push_back(e.first);
    return types;
}

bool MiniMapManager::CheckMapIcon(const std::vector<engine::Ref<MapIcon>>& list, const MapIcon* icon) {
    return std::any_of(list.begin(), list.end(), [&](const engine::Ref<MapIcon>& r) { return r.rawUnchecked() == icon; });
}

// A kind without a record is logged as an error and gives null, which callers have to handle as
// MapIconItem does.
const MapIconContent* MiniMapManager::FindMapIconContent(MapIconType type) const {
    for (auto& e : _dicMapIconContents)
        if (e.first == type) return e.second;
    engine::Log::Error("不存在枚举为：" + std::to_string(static_cast<int>(type)) + "的配置");
    return nullptr;
}

// Picks the rotation that makes icons face the camera drawing them. The open full map takes
// precedence over the minimap's mode.
engine::Quat MiniMapManager::CurMiniMapIconRotation() const {
    if (!_isOpenGobalMap && _curMode == Mode::Follow3D) return _cameraMapFollow->node()->rotation();
    if (!_isOpenGobalMap && _curMode == Mode::LookDownFollow2D)
        if (engine::Camera* cam = _cameraMapLookDown->Camera()) return cam->node()->rotation();
    // Used for the full map, for LookDown2D, and when the top-view rig has no camera: facing
    // straight down with the world's z axis as up, so icons stay upright on an unturned map.
    return engine::Quat::LookRotation({0, -1, 0}, {0, 0, 1});
}
