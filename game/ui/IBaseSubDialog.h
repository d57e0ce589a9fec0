// IBaseSubDialog.h -- what an owning dialog knows of its sub-dialogs.
#pragma once
#include "engine/core/Object.h"

namespace engine {
class Node;
class RectTransform;
}  // namespace engine

// Has the show and hide steps of IBaseDialog but no dialog type or sibling order, and does not
// derive from it, so UIManager's registry cannot hold one. The panel node is handed in through
// BindSubDialog.
class IBaseSubDialog : public engine::LifeOwner {
public:
    virtual ~IBaseSubDialog() = default;
    virtual bool IsVisble() const = 0;
    virtual void SetIsVisble(bool v) = 0;
    virtual engine::Node* PanelGo() const = 0;
    virtual engine::RectTransform* PanelTran() const = 0;
    virtual void BindSubDialog(engine::Node* panelGo) = 0;
    virtual void Init() = 0;
    virtual void Show() = 0;
    virtual void CanvasShowLogic() = 0;
    virtual void Hide() = 0;
    virtual void CanvasHideLogic() = 0;
    virtual void AfterShow() = 0;
    virtual void AfterHide() = 0;
    virtual void RecycleCom() = 0;
};
