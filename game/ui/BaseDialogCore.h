// BaseDialogCore.h -- the show/hide lifecycle shared by every dialog (BaseDialog<T> adds the singleton).
#pragma once
#include <string>

#include "engine/core/Error.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/IBaseDialog.h"

// The handler type of OnShowOrHideEvent (DialogShowOrHideEventHandle).
using DialogShowOrHideEvent = engine::Event<bool>;

class BaseDialogCore : public IBaseDialog {
public:
    // Stores the type; called once by the registry.
    void CreateDialog(UIDialogType uiDialogType) { _dialogType = uiDialogType; }

    UIDialogType DialogType() const override { return _dialogType; }
    bool IsVisble() const override { return _isVisble; }
    void SetIsVisble(bool v) override { _isVisble = v; }
    engine::Node* PanelGo() const override { return _panelGo.get(); }
    engine::RectTransform* PanelTran() const override { return _panelTran.get(); }
    engine::CanvasGroup* PanelCanvasGroup() const { return _canvasGroup.get(); }
    // The panel's child index under the canvas; 0 before the panel exists.
    int SiblingIndex() const override;
    // SiblingIndex - MaxSiblingIndex: 0 for the topmost panel, negative below it.
    int OffsetSiblingIndex() const override;

    void Init() override {}
    void Show() override;
    // Show, then place the panel: on top when isLast, else at MaxSiblingIndex + offsetIndex (at least 0).
    virtual void Show(bool isLast, int offsetIndex);
    void CanvasShowLogic() override;
    void Hide() override;
    void CanvasHideLogic() override;
    void AfterShow() override {}
    void AfterHide() override {}
    void RecycleCom() override {}
    void SetHierarchy(bool isLast, int offsetIndex) override;
    virtual void Update() {}
    // Base of every dialog's click handler: reports the button to the host app.
    virtual void OnBtnClick(engine::Button* btn);

    template <class O>
    void SubscibeOnShowOrHideEvent(O* target, void (O::*method)(bool)) {
        OnShowOrHideEvent.Bind(target, method);
    }
    template <class O>
    void UnsubscribeOnShowOrHideEvent(O* target, void (O::*method)(bool)) {
        OnShowOrHideEvent.Unbind(target, method);
    }
    DialogShowOrHideEvent OnShowOrHideEvent;

    // The dialog's class name in the registry ("LoadingResDialog").
    std::string ClassName() const;

protected:
    // Widget lookup under the panel; a missing node or component is an error naming the dialog and path.
    engine::Node* FindNode(const std::string& path) const;
    template <class C>
    C* GetCom(const std::string& path) const {
        engine::Node* n = FindNode(path);
        C* c = n->GetComponent<C>();
        if (!c) throw engine::Error(ClassName() + ": node " + path + " has no " + typeid(C).name());
        return c;
    }
    // Finds the button and routes its clicks to OnBtnClick.
    engine::Button* BindBtn(const std::string& path);

    UIDialogType _dialogType = UIDialogType::Curtain;
    engine::Ref<engine::Node> _panelGo;
    engine::Ref<engine::RectTransform> _panelTran;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool _isVisble = false;
};
