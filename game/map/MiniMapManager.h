// MiniMapManager.h -- owns the map cameras, the minimap's three view modes and the registry of live map icons.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/BaseSinglton.h"
#include "game/config/GameEnums.h"

namespace engine {
class RenderTexture;
}
class CameraMapAll;
class CameraMapFollow;
class CameraMapLookDown;
class MapIcon;
class MapIconContent;
class MiniMap;

class MiniMapManager : public BaseSinglton<MiniMapManager> {
public:
    static constexpr std::string_view kFullTypeName = "MiniMapManager";
    enum class MiniMapMode : int { Follow3D = 0, LookDown2D = 1, LookDownFollow2D = 2 };

    // Raised when an icon type gains its first icon or loses its last one.
    engine::Event<> OnMapIconListChangeEvent;

    void Init() override;
    void Build() override {}

    void BindMiniMap(MiniMap* miniMap);
    void SetPlayerTarget(engine::Node* target);
    void SwitchMapMode(MiniMapMode mode);
    void ChangeMiniMapModeLeft();
    void ChangeMiniMapModeRight();
    void OpenMiniMapRender();
    void CloseMiniMapRender();
    void SetCurModeRenderTex(const std::shared_ptr<engine::RenderTexture>& texture);
    void OpenGobalMiniMapRender(const std::shared_ptr<engine::RenderTexture>& texture);
    void CloseGobelMiniMapRender();

    void RegisterMapIcon(MapIcon* icon);
    void RemoveMapIcon(MapIcon* icon);
    // The types with at least one live icon, in the order the types first registered.
    std::vector<MapIconType> GetCurIconlist() const;
    static bool CheckMapIcon(const std::vector<engine::Ref<MapIcon>>& list, const MapIcon* icon);
    // The type's icon record; null, with an error line, when the table has none.
    const MapIconContent* FindMapIconContent(MapIconType type) const;

    MiniMapMode CurMode() const { return _curMode; }
    bool IsOpenGobalMap() const { return _isOpenGobalMap; }
    // The rotation every icon takes so that it faces the camera now drawing it.
    engine::Quat CurMiniMapIconRotation() const;

    CameraMapFollow* cameraMapFollow() const { return _cameraMapFollow.get(); }
    CameraMapLookDown* cameraMapLookDown() const { return _cameraMapLookDown.get(); }
    CameraMapAll* cameraMapAll() const { return _cameraMapAll.get(); }

private:
    std::vector<engine::Ref<MapIcon>>& IconList(MapIconType type);

    engine::Ref<MiniMap> _curMiniMap;
    engine::Ref<engine::Node> _cameraMapGo;
    engine::Ref<CameraMapFollow> _cameraMapFollow;
    engine::Ref<CameraMapLookDown> _cameraMapLookDown;
    engine::Ref<CameraMapAll> _cameraMapAll;
    MiniMapMode _curMode = MiniMapMode::Follow3D;
    bool _isOpenGobalMap = false;
    // In order of first registration; a type's list may empty but its entry stays.
    std::vector<std::pair<MapIconType, std::vector<engine::Ref<MapIcon>>>> _dicMapIcon;
    std::vector<std::pair<MapIconType, const MapIconContent*>> _dicMapIconContents;
};
