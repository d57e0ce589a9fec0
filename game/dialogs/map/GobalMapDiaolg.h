// GobalMapDiaolg.h -- the full-screen city map: the live picture of the whole city, dragged with one finger,
// zoomed with two (or the mouse wheel) between 1x and 3x, and a legend of the icon kinds on it now.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "game/map/MapIconItem.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Button;
class Node;
class RawImage;
class RectTransform;
class RenderTexture;
class Text;
}  // namespace engine
class PointerHandleEvent;

class GobalMapDiaolg : public BaseDialog<GobalMapDiaolg> {
public:
    static constexpr float MIN_SCLAR_SIZE = 1.0f;
    static constexpr float MAX_SCLAR_SIZE = 3.0f;
    static constexpr float SCLAR_COFF = 2.0f;
    static constexpr float MOVE_COFF = 2.0f;
    // One wheel notch zooms as a pinch of this share of the screen height does.
    static constexpr float WHEEL_NOTCH_SHARE = 0.125f;
    // Legend entries stack down from the top of their container, this far apart.
    static constexpr float LEGEND_STEP = 52;

    enum class FingerCountMode { None = 0, One = 1, Two = 2 };

    void Init() override;
    void AfterShow() override;
    void AfterHide() override;
    void Update() override;
    void RecycleCom() override;
    void OnBtnClick(engine::Button* btn) override;

    void ShowGobalMiniMap();
    void HideGobalMiniMap();
    void ResetMapPosAndScale();
    void RefreshMapIconListInfo();
    void ZoomFreeOnPointerDown(const engine::PointerEventData& e);
    void ZoomFreeOnPointerUp(const engine::PointerEventData& e);
    void RefreshFingerMode();
    void RecordLastFirstFingerPos(int fingerId);
    void RecordLastTwoFingerPos(int fingerId);
    void MoveMap(engine::Vec2 delta);
    void SclarMap(engine::Vec2 first, engine::Vec2 second, engine::Vec2 lastFirst, engine::Vec2 lastSecond);

    float CurMapSclar() const;
    float CurMapWidth() const { return CurMapSclar() * _originalWidth; }
    float CurMapHeight() const { return CurMapSclar() * _originalHeight; }
    engine::Vec2 MapPosition() const;
    FingerCountMode CurFingerCountMode() const { return _curFingerCountMode; }
    const std::vector<std::unique_ptr<MapIconItem>>& MapIconItems() const { return _listMapIconItems; }

private:
    void SetScale(float scale);
    // Clamps the picture's position into the range its scale allows, in both axes.
    void ClampPosition();
    void ZoomBy(float d);
    bool TouchPosition(int fingerId, engine::Vec2& pos) const;

    engine::Ref<engine::RawImage> _rawMiniMapGobal;
    engine::Ref<engine::RectTransform> _mapRect, _legend;
    std::shared_ptr<engine::RenderTexture> _miniMapGobalRenderTex;
    engine::Ref<engine::Button> _btnClose;
    engine::Ref<PointerHandleEvent> _zoomFreeHandleEvent;
    engine::Ref<engine::Node> _mapIconContent;
    engine::Ref<engine::Text> _txtTitle, _txtTips;
    std::vector<int> _listTouchFingerId;
    bool _isOpenZoomFree = false;
    engine::Vec2 _firstFingerTemPos, _secondFingerTemPos;
    FingerCountMode _curFingerCountMode = FingerCountMode::None;
    float _canvasWidth = 0, _canvasHeight = 0;
    engine::Vec2 _mapOriginalPos;
    float _originalWidth = 0, _originalHeight = 0;
    std::vector<std::unique_ptr<MapIconItem>> _listMapIconItems;
};
