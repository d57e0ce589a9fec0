// MiniMapSubDialog.cpp -- shows the current mode's map picture; renders only while shown and unfolded.
#include "game/dialogs/map/MiniMapSubDialog.h"

#include "engine/anim/Animation.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/dialogs/map/GobalMapDiaolg.h"
#include "game/map/MiniMapManager.h"
#include "game/vehicle/VehicleData.h"
#include "game/vehicle/VehicleManager.h"

using Mode = MiniMapManager::MiniMapMode;

namespace {
// A missing node and a node without the component end in the same error, which names the path. The
// result is therefore never null, and callers use it unchecked.
template <class T>
T* Need(engine::Node& root, const char* path) {
    engine::Node* n = root.Find(path);
    T* c = n ? n->GetComponent<T>() : nullptr;
    if (!c) throw engine::Error(std::string("MiniMapSubDialog: node ") + path + " is missing its widget");
    return c;
}
}  // namespace

// The handler captures the button, so that all clicks meet in OnBtnClick and are told apart there
// by pointer. _panelGo must be set before this is called.
engine::Button* MiniMapSubDialog::Bind(const char* path) {
    engine::Button* b = Need<engine::Button>(*_panelGo, path);
    b->onClick.Add(this, [this, b] { OnBtnClick(b); });
    return b;
}

void MiniMapSubDialog::Init() {
    engine::Node& root = *_panelGo;
    _rawMiniMap = Need<engine::RawImage>(root, "MiniMapRenderTex");
    _miniMapBlock = root.Find("MiniMapBlock");
    _txtCameraMode = Need<engine::Text>(root, "MiniMapBlock/TxtMiniMapMode");
    _btnLeftMode = Bind("MiniMapBlock/BtnLeft");
    _btnRightMode = Bind("MiniMapBlock/BtnRight");
    _btnOpenGobalMiniMap = Bind("MiniMapBlock/BtnGobelMiniMap");
    _btnShrink = Bind("MiniMapBlock/BtnShrink");
    _btnUnfold = Bind("BtnUnfold");
    // The animation may be absent, so each use checks for it; folding then still starts and stops
    // the rendering.
    _anim = root.GetComponent<engine::Animation>();
    _isUnfold = true;
}

void MiniMapSubDialog::AfterShow() {
    // Sized from the picture's rect at the first showing and kept from then on.
    if (!_miniMapRenderTex) {
        const engine::Rect r = _rawMiniMap->node()->GetComponent<engine::RectTransform>()->rect();
        _miniMapRenderTex = std::make_shared<engine::RenderTexture>(static_cast<int>(r.width), static_cast<int>(r.height));
    }
    // A fold clip cut short by hiding must not go on to change the nodes that are set directly
    // below.
    if (_anim) _anim->Stop();
    _btnUnfold->node()->SetActive(!_isUnfold);
    if (_miniMapBlock) _miniMapBlock->SetActive(_isUnfold);
    _btnShrink->node()->SetActive(_isUnfold);
    _rawMiniMap->node()->SetActive(_isUnfold);
    // The fold state survives hiding: a minimap folded before comes back folded and does not
    // render.
    if (_isUnfold) SetMiniMapRender();
    else MiniMapManager::Instance()->CloseMiniMapRender();
}

void MiniMapSubDialog::AfterHide() { MiniMapManager::Instance()->CloseMiniMapRender(); }

// Hands the texture and the target to the manager before rendering is opened. It runs again after
// each mode change, because the texture is set for the current mode and the label names it.
// Without a current vehicle the target is left as it was.
void MiniMapSubDialog::SetMiniMapRender() {
    MiniMapManager* mm = MiniMapManager::Instance();
    _rawMiniMap->SetTexture(_miniMapRenderTex);
    mm->SetCurModeRenderTex(_miniMapRenderTex);
    if (VehicleData* v = CitySimulation::VehicleManager::Instance()->CurVehicleData()) mm->SetPlayerTarget(v->node());
    mm->OpenMiniMapRender();
    _txtCameraMode->SetText(ModeText());
}

std::string MiniMapSubDialog::ModeText() const {
    // The ids do not run in numeric order: mode value 1 takes 1025003 and value 2 takes 1025002. A
    // new mode needs its entry here, or the index runs past the end.
    static constexpr int kNames[] = {1025001, 1025003, 1025002};  // by MiniMapMode value
    return LanguageManager::Instance().GetValue(kNames[static_cast<int>(MiniMapManager::Instance()->CurMode())]);
}

void MiniMapSubDialog::OnBtnClick(engine::Button* btn) {
    BaseSubDialog::OnBtnClick(btn);
    MiniMapManager* mm = MiniMapManager::Instance();
    if (btn == _btnLeftMode.get()) {
        mm->ChangeMiniMapModeLeft();
        SetMiniMapRender();
    } else if (btn == _btnRightMode.get()) {
        mm->ChangeMiniMapModeRight();
        SetMiniMapRender();
    } else if (btn == _btnOpenGobalMiniMap.get()) {
        GobalMapDiaolg::Instance().Show(true, 0);
    } else if (btn == _btnShrink.get()) {
        if (_anim) _anim->Play(ANIM_NAME_SHRINK);
        // Rendering stops at once, while the shrink clip is still playing.
        mm->CloseMiniMapRender();
        _isUnfold = false;
    } else if (btn == _btnUnfold.get()) {
        if (_anim) _anim->Play(ANIM_NAME_UNFOLD);
        // Rendering starts along with the clip, so the picture is live while it unfolds.
        SetMiniMapRender();
        _isUnfold = true;
    }
}
