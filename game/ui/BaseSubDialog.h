// BaseSubDialog.h -- a panel inside a dialog that shows and hides by itself (menu pages, minimap, guide steps).
#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/IBaseSubDialog.h"

class BaseSubDialog : public IBaseSubDialog {
public:
    engine::Event<bool> OnShowOrHideEvent;

    bool IsVisble() const override { return _isVisble; }
    void SetIsVisble(bool v) override { _isVisble = v; }
    engine::Node* PanelGo() const override { return _panelGo.get(); }
    engine::RectTransform* PanelTran() const override { return _panelTran.get(); }
    // Keeps the node, hides it (alpha 0, touches pass), then runs Init. Called once by the owner.
    void BindSubDialog(engine::Node* panelGo) override;
    void Init() override {}
    void Show() override;
    void CanvasShowLogic() override;
    void Hide() override;
    void CanvasHideLogic() override;
    void AfterShow() override {}
    void AfterHide() override {}
    void RecycleCom() override {}
    virtual void Update() {}
    // Reports "OnClick" + the button's node name to the host app.
    virtual void OnBtnClick(engine::Button* btn);

    template <class O>
    void SubscibeOnShowOrHideEvent(O* target, void (O::*method)(bool)) {
        OnShowOrHideEvent.Bind(target, method);
    }
    template <class O>
    void UnsubscribeOnShowOrHideEvent(O* target, void (O::*method)(bool)) {
        OnShowOrHideEvent.Unbind(target, method);
    }

protected:
    engine::Ref<engine::Node> _panelGo;
    engine::Ref<engine::RectTransform> _panelTran;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool _isVisble = false;
};
