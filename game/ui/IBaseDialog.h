// IBaseDialog.h -- what the UI manager knows of every dialog.
#pragma once
#include "engine/core/Object.h"
#include "game/ui/UIDialogType.h"

namespace engine {
class Node;
class RectTransform;
}  // namespace engine

// Abstract apart from the destructor, so UIContent's factories and UIManager's lists can handle
// any dialog through one pointer type. Those pointers are raw: the registering factory returns the
// address of T::Instance(), so a holder does not own the dialog and must not delete it.
class IBaseDialog : public engine::LifeOwner {
public:
    virtual ~IBaseDialog() = default;
    virtual UIDialogType DialogType() const = 0;
    virtual bool IsVisble() const = 0;
    virtual void SetIsVisble(bool v) = 0;
    virtual engine::Node* PanelGo() const = 0;
    virtual engine::RectTransform* PanelTran() const = 0;
    virtual int SiblingIndex() const = 0;
    virtual int OffsetSiblingIndex() const = 0;
    virtual void Init() = 0;
    virtual void Show() = 0;
    virtual void CanvasShowLogic() = 0;
    virtual void Hide() = 0;
    virtual void CanvasHideLogic() = 0;
    virtual void AfterShow() = 0;
    virtual void AfterHide() = 0;
    virtual void RecycleCom() = 0;
    virtual void SetHierarchy(bool isLastIndex, int index) = 0;
};
