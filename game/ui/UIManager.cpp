// UIManager.cpp -- the UI's scene objects, dialog registry, placement and the item pool.
#include "game/ui/UIManager.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "game/ui/IBaseDialog.h"
#include "game/ui/UIContent.h"

// Builds the lasting UI scene objects, keeps dialogs both by type and in registration order, and
// lends out pooled list items. Init takes its paths from UIContent and has to come before
// CreateDialog, which parents panels to the canvas made there. Show, Hide and SetDialogHierarchy
// look a dialog up and forward to it, doing nothing for an unregistered type. A missing panel,
// item or base UI resource throws, whereas CreateGoFromResources returns null.
engine::Node* UIManager::instantiateRequired(const std::string& path, engine::Node* parent) {
    auto prefab = engine::LoadPrefab(path);
    if (!prefab) throw engine::Error("UIManager: missing UI resource " + path + " (" + path + ".json)");
    return engine::Instantiate(*prefab, parent);
}

void UIManager::Init() {
    UIContent& content = UIContent::Instance();
    engine::Node* canvas = instantiateRequired(content.CanvasPath(), nullptr);
    _canvasNode = canvas;
    _uiCanvas = canvas->GetComponent<engine::Canvas>();
    if (!_uiCanvas) throw engine::Error("UIManager: " + content.CanvasPath() + " has no Canvas");
    // Unlike the canvas, camera and event system components, the scaler is not checked, so
    // UiCanvasScaler() can return null.
    _uiCanvasScaler = canvas->GetComponent<engine::CanvasScaler>();
    engine::Node* camera = instantiateRequired(content.UiCameraPath(), nullptr);
    _uiCamera = camera->GetComponent<engine::Camera>();
    if (!_uiCamera) throw engine::Error("UIManager: " + content.UiCameraPath() + " has no Camera");
    canvas->DontDestroyOnLoad();
    camera->DontDestroyOnLoad();
    engine::Node* es = instantiateRequired(content.EventSystemPath(), nullptr);
    _eventSystem = es->GetComponent<engine::EventSystem>();
    if (!_eventSystem) throw engine::Error("UIManager: " + content.EventSystemPath() + " has no EventSystem");
    es->DontDestroyOnLoad();
    engine::Node* pool = engine::Node::Create("UIManagerPool");
    // Kept across scene loads so that items parked under it stay available in the next scene.
    pool->DontDestroyOnLoad();
    _poolRoot = pool;
}

void UIManager::AddDialogToDic(IBaseDialog* dialog) {
    // Null and repeated types stop here, which keeps the map and the ordered list holding the same
    // dialogs.
    if (!dialog || _dicDialogs.count(dialog->DialogType())) return;
    _dicDialogs[dialog->DialogType()] = dialog;
    _dialogOrder.push_back(dialog);
}

engine::Node* UIManager::CreateDialog(UIDialogType type) {
    const std::string& path = UIContent::Instance().GetDialogPath(type);
    auto prefab = engine::LoadPrefab(path);
    if (!prefab)
        throw engine::Error("UIManager: missing panel " + path + " of " + UIContent::DialogClassName(type) + " (" + path +
                            ".json)");
    engine::Node* panel = engine::Instantiate(*prefab, _canvasNode.get());
    panel->SetActive(false);
    return panel;
}

IBaseDialog* UIManager::GetDialog(UIDialogType type) const {
    auto it = _dicDialogs.find(type);
    return it == _dicDialogs.end() ? nullptr : it->second;
}

void UIManager::Show(UIDialogType type) {
    if (IBaseDialog* d = GetDialog(type)) d->Show();
}

void UIManager::Hide(UIDialogType type) {
    if (IBaseDialog* d = GetDialog(type)) d->Hide();
}

void UIManager::SetDialogHierarchy(UIDialogType type, bool isLastIndex, int offsetIndex) {
    // The offset counts only when the dialog is not placed last: (true, 3) is forwarded as (true,
    // 0), while (false, 3) goes through unchanged.
    if (IBaseDialog* d = GetDialog(type)) d->SetHierarchy(isLastIndex, isLastIndex ? 0 : offsetIndex);
}

void UIManager::HideAllDialog() {
    // Each Hide is wrapped separately, not the loop as a whole, so a failure caught in one dialog
    // does not stop the rest from being hidden.
    for (IBaseDialog* d : _dialogOrder) engine::SafeCall([d] { d->Hide(); });
}

engine::Node* UIManager::CreateCom(UIComType type) {
    auto& stack = _dicComPool[type];
    // Takes the latest recycled item first and drops references whose node is gone: with A below a
    // destroyed B, B's entry is popped and A is returned.
    while (!stack.empty()) {
        engine::Node* n = stack.back().get();
        stack.pop_back();
        // A reused item is still inactive and under the pool root, so the caller has to reparent
        // and activate it.
        if (n) return n;
    }
    const std::string& path = UIContent::Instance().GetComPath(type);
    auto prefab = engine::LoadPrefab(path);
    if (!prefab) throw engine::Error("UIManager: missing UI item " + path + " (" + path + ".json)");
    return engine::Instantiate(*prefab, nullptr);
}

// The item must not already be in the pool: a second entry would let two CreateCom calls hand out
// the same node.
void UIManager::RecycleCom(UIComType type, engine::Node* com) {
    if (!com) return;
    _dicComPool[type].emplace_back(com);
    com->SetParent(_poolRoot.get(), false);
    com->SetActive(false);
}

// Counts entries, including those whose node has since been destroyed, because only CreateCom
// removes them.
size_t UIManager::PooledCount(UIComType type) const {
    auto it = _dicComPool.find(type);
    return it == _dicComPool.end() ? 0 : it->second.size();
}

void UIManager::CloseEventSystem() {
    if (auto* es = _eventSystem.get()) es->SetEnabled(false);
}

void UIManager::OpenEventSystem() {
    if (auto* es = _eventSystem.get()) es->SetEnabled(true);
}

engine::Node* UIManager::CreateGoFromResources(const std::string& path, engine::Node* parent) {
    auto prefab = engine::LoadPrefab(path);
    return prefab ? engine::Instantiate(*prefab, parent) : nullptr;
}

int UIManager::MaxSiblingIndex() const {
    engine::Node* c = _canvasNode.get();
    // Five children give 4; an empty canvas and an absent one both give -1.
    return c ? static_cast<int>(c->childCount()) - 1 : -1;
}
