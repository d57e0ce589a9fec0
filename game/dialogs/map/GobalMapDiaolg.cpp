// GobalMapDiaolg.cpp -- finger bookkeeping, drag and pinch within their limits, the wheel, and the legend.
#include "game/dialogs/map/GobalMapDiaolg.h"

#include <algorithm>

#include "engine/core/DebugState.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/core/TimerManager.h"
#include "game/map/MapIconItem.h"
#include "game/map/MiniMapManager.h"
#include "game/ui/PointerHandleEvent.h"
#include "game/ui/UIContent.h"
#include "game/ui/UIManager.h"

using engine::Input;
using engine::Vec2;

RD_REGISTER_DIALOG(GobalMapDiaolg, UIDialogType::GobalMap);

void GobalMapDiaolg::Init() {
    _rawMiniMapGobal = GetCom<engine::RawImage>("MapMask/MiniMapRenderTexGlobal");
    _mapRect = GetCom<engine::RectTransform>("MapMask/MiniMapRenderTexGlobal");
    _btnClose = BindBtn("BtnClose");
    _zoomFreeHandleEvent = GetCom<PointerHandleEvent>("MapMask");
    _mapIconContent = FindNode("Legend/MapIconContent");
    _legend = GetCom<engine::RectTransform>("Legend");
    _txtTitle = GetCom<engine::Text>("TitleBar/TxtTitle");
    _txtTips = GetCom<engine::Text>("TxtTips/Txt");
    // The layout's place and size are recorded before any drag or zoom. Resetting, the drag limits
    // and the texture size all start from these values, so they must not be read again from a
    // moved map.
    _mapOriginalPos = _mapRect->anchoredPosition;
    _originalWidth = _mapRect->sizeDelta.x;
    _originalHeight = _mapRect->sizeDelta.y;
}

// Every showing starts afresh at 1x and in the layout position, whatever the last one left behind.
// Each Bind here has its Unbind in AfterHide; a new subscription needs both.
void GobalMapDiaolg::AfterShow() {
    ShowGobalMiniMap();
    // The limits compare the canvas with the map's sizeDelta, so the canvas is measured in
    // reference units and not in screen pixels.
    const Vec2 reference = UIManager::Instance()->UiCanvasScaler()->referenceResolution;
    _canvasWidth = reference.x;
    _canvasHeight = reference.y;
    _isOpenZoomFree = false;
    ResetMapPosAndScale();
    // A finger still down when the map closed is never reported as lifted, because AfterHide
    // unbinds the pointer events. Its id must not carry over into this showing.
    _listTouchFingerId.clear();
    _curFingerCountMode = FingerCountMode::None;
    _zoomFreeHandleEvent->OnDown.Bind(this, &GobalMapDiaolg::ZoomFreeOnPointerDown);
    _zoomFreeHandleEvent->OnUp.Bind(this, &GobalMapDiaolg::ZoomFreeOnPointerUp);
    RefreshMapIconListInfo();
    MiniMapManager::Instance()->OnMapIconListChangeEvent.Bind(this, &GobalMapDiaolg::RefreshMapIconListInfo);
    TimerManager::Instance()->UpdateDelegateEvent.Bind(this, &GobalMapDiaolg::Update);
    LanguageManager& lang = LanguageManager::Instance();
    _txtTitle->SetText(lang.GetValue(1025004));
    _txtTips->SetText(lang.GetValue(1025005));
}

// Stops the rendering and the callbacks, but keeps the texture and the legend items. The texture
// is used again at the next showing, and the items are recycled when the legend is rebuilt.
void GobalMapDiaolg::AfterHide() {
    HideGobalMiniMap();
    _zoomFreeHandleEvent->OnDown.Unbind(this, &GobalMapDiaolg::ZoomFreeOnPointerDown);
    _zoomFreeHandleEvent->OnUp.Unbind(this, &GobalMapDiaolg::ZoomFreeOnPointerUp);
    MiniMapManager::Instance()->OnMapIconListChangeEvent.Unbind(this, &GobalMapDiaolg::RefreshMapIconListInfo);
    TimerManager::Instance()->UpdateDelegateEvent.Unbind(this, &GobalMapDiaolg::Update);
}

void GobalMapDiaolg::OnBtnClick(engine::Button* btn) {
    BaseDialog::OnBtnClick(btn);
    if (btn == _btnClose.get()) Hide();
}

void GobalMapDiaolg::ShowGobalMiniMap() {
    // Made once, at the layout size, and kept for later showings. Zooming does not make a larger
    // one: at 3x the same pixels are stretched.
    if (!_miniMapGobalRenderTex)
        _miniMapGobalRenderTex = std::make_shared<engine::RenderTexture>(static_cast<int>(_originalWidth), static_cast<int>(_originalHeight));
    _rawMiniMapGobal->SetTexture(_miniMapGobalRenderTex);
    MiniMapManager::Instance()->OpenGobalMiniMapRender(_miniMapGobalRenderTex);
}

void GobalMapDiaolg::HideGobalMiniMap() { MiniMapManager::Instance()->CloseGobelMiniMapRender(); }

// SetScale gives x and y the same value, so x alone stands for the zoom.
float GobalMapDiaolg::CurMapSclar() const { return _mapRect ? _mapRect->node()->localScale().x : 1.0f; }

Vec2 GobalMapDiaolg::MapPosition() const { return _mapRect ? _mapRect->anchoredPosition : Vec2{}; }

void GobalMapDiaolg::SetScale(float scale) { _mapRect->node()->SetLocalScale({scale, scale, 1}); }

void GobalMapDiaolg::ResetMapPosAndScale() {
    _mapRect->anchoredPosition = _mapOriginalPos;
    SetScale(1);
}

void GobalMapDiaolg::RecycleCom() {
    // Each item is recycled while its wrapper still exists; clearing the list then destroys the
    // wrappers.
    for (auto& item : _listMapIconItems) item->Recycle();
    _listMapIconItems.clear();
}

// Rebuilds the whole legend at every change of the icon list. Sorting by enum value keeps the
// order of entries steady, whatever order the manager returns them in.
void GobalMapDiaolg::RefreshMapIconListInfo() {
    RecycleCom();
    std::vector<MapIconType> types = MiniMapManager::Instance()->GetCurIconlist();
    std::sort(types.begin(), types.end());
    for (MapIconType type : types) {
        auto item = MapIconItem::Make<MapIconItem>(UIComType::MapIconItem, _mapIconContent.get());
        item->SetCom(type);
        item->SetVisble(true);
        // The list's size before the push is this entry's index, and the half step centres it in
        // its slot: the first sits at -26, the second at -78. Pushing the item earlier would shift
        // every entry down by one step.
        if (engine::RectTransform* rt = item->ComTran())
            rt->anchoredPosition = {0, -LEGEND_STEP * (0.5f + static_cast<float>(_listMapIconItems.size()))};
        _listMapIconItems.push_back(std::move(item));
    }
    // The panel grows with the entries: three of them give 52 * 3 + 24 = 180.
    if (_legend) _legend->sizeDelta.y = LEGEND_STEP * static_cast<float>(_listMapIconItems.size()) + 24;
}

// When the finger is not found, pos is left untouched. The callers rely on this to keep the last
// known position.
bool GobalMapDiaolg::TouchPosition(int fingerId, Vec2& pos) const {
    for (const engine::Touch& t : Input::touches())
        if (t.fingerId == fingerId) {
            pos = t.position;
            return true;
        }
    return false;
}

// The event is matched to a finger by position, so the comparison needs the touch list of the same
// moment as the event.
void GobalMapDiaolg::ZoomFreeOnPointerDown(const engine::PointerEventData& e) {
    for (const engine::Touch& t : Input::touches())
        if (t.position == e.position) _listTouchFingerId.push_back(t.fingerId);
    RefreshFingerMode();
}

void GobalMapDiaolg::ZoomFreeOnPointerUp(const engine::PointerEventData& e) {
    for (const engine::Touch& t : Input::touches())
        if (t.position == e.position) std::erase(_listTouchFingerId, t.fingerId);
    RefreshFingerMode();
}

void GobalMapDiaolg::RefreshFingerMode() {
    // _isOpenZoomFree may still be true here; the None case in Update clears it on the next frame.
    if (_listTouchFingerId.empty()) {
        _curFingerCountMode = FingerCountMode::None;
        return;
    }
    // Drops fingers that are no longer among the touches. Going backwards keeps the indexes still
    // to be visited valid after an erase.
    for (size_t i = _listTouchFingerId.size(); i-- > 0;) {
        Vec2 unused;
        if (!TouchPosition(_listTouchFingerId[i], unused)) _listTouchFingerId.erase(_listTouchFingerId.begin() + static_cast<std::ptrdiff_t>(i));
    }
    const size_t n = _listTouchFingerId.size();
    // Three or more fingers count as two, and the two that went down first drive the zoom.
    _curFingerCountMode = n == 0 ? FingerCountMode::None : n == 1 ? FingerCountMode::One : FingerCountMode::Two;
    switch (_curFingerCountMode) {
        case FingerCountMode::None: _isOpenZoomFree = false; break;
        case FingerCountMode::One:
            _isOpenZoomFree = true;
            RecordLastFirstFingerPos(_listTouchFingerId[0]);
            break;
        case FingerCountMode::Two:
            _isOpenZoomFree = true;
            // The starting positions are taken anew whenever the set of fingers changes. Without
            // this, the first pinch step would be measured from an old position and the map would
            // jump.
            RecordLastFirstFingerPos(_listTouchFingerId[0]);
            RecordLastTwoFingerPos(_listTouchFingerId[1]);
            break;
    }
}

void GobalMapDiaolg::RecordLastFirstFingerPos(int fingerId) { TouchPosition(fingerId, _firstFingerTemPos); }

void GobalMapDiaolg::RecordLastTwoFingerPos(int fingerId) { TouchPosition(fingerId, _secondFingerTemPos); }

void GobalMapDiaolg::Update() {
    // The mouse wheel zooms on a desktop, with or without a finger on the map.
    if (const float notches = Input::mouseScrollDelta(); notches != 0) ZoomBy(notches * WHEEL_NOTCH_SHARE);
    if (!_isOpenZoomFree) return;
    switch (_curFingerCountMode) {
        case FingerCountMode::None: _isOpenZoomFree = false; break;
        case FingerCountMode::One:
            // The list has an entry whenever the mode is One, because RefreshFingerMode derives
            // the mode from the list's size and AfterShow resets both together.
            for (const engine::Touch& t : Input::touches())
                if (t.fingerId == _listTouchFingerId[0]) MoveMap(t.deltaPosition);
            break;
        case FingerCountMode::Two: {
            // Starting from the last positions means that a finger missing from this frame's
            // touches counts as not having moved.
            Vec2 first = _firstFingerTemPos, second = _secondFingerTemPos;
            TouchPosition(_listTouchFingerId[0], first);
            TouchPosition(_listTouchFingerId[1], second);
            SclarMap(first, second, _firstFingerTemPos, _secondFingerTemPos);
            // Stored after the zoom, so that each frame adds only its own change in finger
            // distance and not the whole pinch again.
            _firstFingerTemPos = first;
            _secondFingerTemPos = second;
            break;
        }
    }
}

// Dividing by the screen height makes a pinch count as a share of the screen, whatever the
// resolution. On a screen 1080 high, fingers moving 270 pixels apart give 0.25, which ZoomBy turns
// into 0.5 more scale.
void GobalMapDiaolg::SclarMap(Vec2 first, Vec2 second, Vec2 lastFirst, Vec2 lastSecond) {
    const float screenHeight = static_cast<float>(engine::Screen::height());
    if (screenHeight <= 0) return;
    ZoomBy((Vec2::Distance(first, second) - Vec2::Distance(lastFirst, lastSecond)) / screenHeight);
}

void GobalMapDiaolg::ZoomBy(float d) {
    // The change is added to the scale, not multiplied. One wheel notch is 0.125 * 2 = 0.25, so
    // eight notches go from 1x to 3x.
    SetScale(std::clamp(CurMapSclar() + d * SCLAR_COFF, MIN_SCLAR_SIZE, MAX_SCLAR_SIZE));
    // Zooming in keeps the picture over the screen by itself; zooming out may leave an edge inside it.
    if (d < 0) ClampPosition();
}

namespace {
// The range one axis of the picture may move in at a scale: centred on its place in the layout.
float ClampAxis(float value, float original, float mapSize, float canvasSize) {
    // A picture no larger than the canvas has no room to move and stays at its layout place. This
    // also keeps half from going negative, which would hand std::clamp a lower bound above the
    // upper one.
    if (canvasSize >= mapSize) return original;
    // A map 3000 wide on a canvas of 1920 leaves 540 on either side of its original place.
    const float half = (mapSize - canvasSize) / 2;
    return std::clamp(value, original - half, original + half);
}
}  // namespace

// The ranges come from the current scale, so this has to run after SetScale.
void GobalMapDiaolg::ClampPosition() {
    Vec2& p = _mapRect->anchoredPosition;
    p.x = ClampAxis(p.x, _mapOriginalPos.x, CurMapWidth(), _canvasWidth);
    p.y = ClampAxis(p.y, _mapOriginalPos.y, CurMapHeight(), _canvasHeight);
}

// Both axes are divided by the screen height, which keeps a pixel's worth equal across and down
// before the map's own width and height weigh in. Dividing by the zoom slows the drag as the map
// grows.
void GobalMapDiaolg::MoveMap(Vec2 delta) {
    const float screenHeight = static_cast<float>(engine::Screen::height());
    if (screenHeight <= 0) return;
    const Vec2 v{delta.x / screenHeight / CurMapSclar(), delta.y / screenHeight / CurMapSclar()};
    Vec2& p = _mapRect->anchoredPosition;
    // With a screen 1000 high and a map 2000 wide, a drag of 100 pixels moves the map 0.1 * 2000 *
    // 2 = 400 units at 1x and 200 at 2x, before the limit is applied.
    p.x = ClampAxis(p.x + v.x * _originalWidth * MOVE_COFF, _mapOriginalPos.x, CurMapWidth(), _canvasWidth);
    p.y = ClampAxis(p.y + v.y * _originalHeight * MOVE_COFF, _mapOriginalPos.y, CurMapHeight(), _canvasHeight);
}

namespace {
const bool g_dumpKey = [] {
    // Registered during static initialisation, before any dialog need exist, so the callback
    // checks for the dialog each time it runs. While the map is not showing, the key is left out
    // altogether.
    engine::DebugState::Register("cityMap", [](nlohmann::json& out) {
        if (!GobalMapDiaolg::Exists() || !GobalMapDiaolg::Instance().IsVisble()) return;
        const GobalMapDiaolg& d = GobalMapDiaolg::Instance();
        nlohmann::json legend = nlohmann::json::array();
        for (auto& item : d.MapIconItems())
            if (engine::Node* n = item->ComGo())
                legend.push_back(n->Find("Des")->GetComponent<engine::Text>()->text());
        const Vec2 p = d.MapPosition();
        out["cityMap"] = {{"zoom", d.CurMapSclar()}, {"pos", {p.x, p.y}}, {"legend", legend},
                          {"rendering", MiniMapManager::Instance()->IsOpenGobalMap()}};
    });
    return true;
}();
}  // namespace
