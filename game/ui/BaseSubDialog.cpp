// BaseSubDialog.cpp -- binding, show and hide of a sub-dialog.
#include "game/ui/BaseSubDialog.h"

#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "game/platform/SendMsgAndroidUtil.h"
#include "game/ui/UITools.h"

// Shows and hides a panel that already exists inside a dialog, so BindSubDialog must supply the
// node before the first Show. Show and Hide act only when _isVisble would change; they switch the
// canvas group, run the hooks, and notify listeners last, once the flag holds its new value.
void BaseSubDialog::BindSubDialog(engine::Node* panelGo) {
    if (!panelGo) throw engine::Error("BaseSubDialog: no node to bind");
    _panelGo = panelGo;
    _panelTran = panelGo->GetComponent<engine::RectTransform>();
    auto* group = panelGo->GetComponent<engine::CanvasGroup>();
    _canvasGroup = group ? group : panelGo->AddComponent<engine::CanvasGroup>();
    _isVisble = false;
    // Called directly because Hide would return at once with the flag already false.
    CanvasHideLogic();
    Init();
}

void BaseSubDialog::Show() {
    if (_isVisble) return;
    CanvasShowLogic();
    AfterShow();
    _isVisble = true;
    OnShowOrHideEvent.Invoke(true);
}

void BaseSubDialog::CanvasShowLogic() { UITools::SetGroupShown(_canvasGroup.get(), true); }

void BaseSubDialog::Hide() {
    if (!_isVisble) return;
    CanvasHideLogic();
    AfterHide();
    RecycleCom();
    _isVisble = false;
    OnShowOrHideEvent.Invoke(false);
}

void BaseSubDialog::CanvasHideLogic() { UITools::SetGroupShown(_canvasGroup.get(), false); }

void BaseSubDialog::OnBtnClick(engine::Button* btn) {
    SendMsgAndroidUtil::ClickSelectBtn("OnClick" + btn->node()->name());
}
