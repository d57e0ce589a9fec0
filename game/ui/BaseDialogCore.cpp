// BaseDialogCore.cpp -- show, hide and placement of a dialog's panel under the UI canvas.
#include "game/ui/BaseDialogCore.h"

#include <algorithm>

#include "game/platform/SendMsgAndroidUtil.h"
#include "game/ui/UIContent.h"
#include "game/ui/UIManager.h"
#include "game/ui/UITools.h"

// Creates a dialog's panel on the first Show and keeps it, so later shows and hides only switch
// its canvas group. Init runs when a panel is created; each change of visibility then runs the
// canvas step, the hooks and the event in that order. Stacking order is counted from UIManager's
// MaxSiblingIndex.
int BaseDialogCore::SiblingIndex() const {
    engine::Node* p = _panelGo.get();
    return p ? p->GetSiblingIndex() : 0;
}

int BaseDialogCore::OffsetSiblingIndex() const {
    if (!_panelGo) return 0;
    return SiblingIndex() - UIManager::Instance()->MaxSiblingIndex();
}

void BaseDialogCore::Show() {
    if (_isVisble) return;
    if (!_panelGo) {
        engine::Node* panel = UIManager::Instance()->CreateDialog(_dialogType);
        _panelGo = panel;
        _panelTran = panel->GetComponent<engine::RectTransform>();
        // Visibility is the canvas group's alpha; a panel made without one still gets it.
        auto* group = panel->GetComponent<engine::CanvasGroup>();
        _canvasGroup = group ? group : panel->AddComponent<engine::CanvasGroup>();
        panel->SetActive(true);
        try {
            Init();
        } catch (...) {
            // A panel whose widgets could not be bound is dropped, so the next Show starts from a fresh
            // copy instead of showing half-bound widgets.
            engine::Destroy(panel);
            // _panelGo decides whether Show creates a panel, so it has to be empty before the
            // error leaves. _isVisble is still false here, which lets Show be called again.
            _panelGo.reset();
            _panelTran.reset();
            _canvasGroup.reset();
            throw;
        }
    }
    CanvasShowLogic();
    AfterShow();
    // Set after AfterShow, so a Hide called from that hook returns at once, while listeners of the
    // event already see the dialog as visible.
    _isVisble = true;
    OnShowOrHideEvent.Invoke(true);
}

void BaseDialogCore::Show(bool isLast, int offsetIndex) {
    // Returns early for a visible dialog, but the placement below still runs, so this call can
    // also reorder an open one.
    Show();
    SetHierarchy(isLast, offsetIndex);
}

void BaseDialogCore::CanvasShowLogic() { UITools::SetGroupShown(_canvasGroup.get(), true); }

void BaseDialogCore::Hide() {
    if (!_isVisble) return;
    CanvasHideLogic();
    AfterHide();
    RecycleCom();
    // Still true during AfterHide and RecycleCom, so neither may call Hide: it would enter this
    // method again.
    _isVisble = false;
    OnShowOrHideEvent.Invoke(false);
}

void BaseDialogCore::CanvasHideLogic() { UITools::SetGroupShown(_canvasGroup.get(), false); }

void BaseDialogCore::SetHierarchy(bool isLast, int offsetIndex) {
    engine::Node* p = _panelGo.get();
    if (!p) return;
    if (isLast) {
        p->SetAsLastSibling();
        return;
    }
    // With a maximum of 7, offset -2 gives index 5 and offset -9 is held at 0.
    p->SetSiblingIndex(std::max(0, UIManager::Instance()->MaxSiblingIndex() + offsetIndex));
}

void BaseDialogCore::OnBtnClick(engine::Button* btn) { SendMsgAndroidUtil::ClickSelectBtn(btn->node()->name()); }

std::string BaseDialogCore::ClassName() const { return UIContent::DialogClassName(_dialogType); }

engine::Node* BaseDialogCore::FindNode(const std::string& path) const {
    engine::Node* panel = _panelGo.get();
    // An empty path means the panel itself.
    engine::Node* n = panel ? (path.empty() ? panel : panel->Find(path)) : nullptr;
    if (!n) throw engine::Error(ClassName() + ": the panel has no node " + path);
    return n;
}

engine::Button* BaseDialogCore::BindBtn(const std::string& path) {
    auto* btn = GetCom<engine::Button>(path);
    // Goes through the virtual OnBtnClick, so a derived dialog handles its buttons by overriding
    // it.
    btn->onClick.Add(this, [this, btn] { OnBtnClick(btn); });
    return btn;
}
