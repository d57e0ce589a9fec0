// UIManager.h -- the UI canvas, camera and event system, the dialog registry and the pool of UI list items.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/BaseSinglton.h"
#include "game/ui/UIComType.h"
#include "game/ui/UIDialogType.h"

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
class EventSystem;
}  // namespace engine
class IBaseDialog;

class UIManager : public NodeSinglton<UIManager> {
public:
    static constexpr std::string_view kNodeName = "(Singleton)UIManager";
    static constexpr bool kKeepAcrossScenes = true;

    // Registers the dialogs (UIContent), makes the canvas, the UI camera, the event system and the pool root.
    void Init() override;

    // First registration of a type wins.
    void AddDialogToDic(IBaseDialog* dialog);
    // Instantiates the dialog's panel as the last, inactive child of the canvas. A missing panel resource
    // is an error naming its path.
    engine::Node* CreateDialog(UIDialogType type);
    void Show(UIDialogType type);
    void Hide(UIDialogType type);
    void SetDialogHierarchy(UIDialogType type, bool isLastIndex, int offsetIndex);
    // Hides every registered dialog in registration order.
    void HideAllDialog();
    // The registered dialog of a type, or null.
    IBaseDialog* GetDialog(UIDialogType type) const;
    const std::vector<IBaseDialog*>& Dialogs() const { return _dialogOrder; }

    // A recycled item of that type, or a new one from its resource at the scene root.
    engine::Node* CreateCom(UIComType type);
    // Parks the item, inactive, under the pool root for the next CreateCom of its type.
    void RecycleCom(UIComType type, engine::Node* com);
    size_t PooledCount(UIComType type) const;

    // Touches reach no widget while the event system is closed.
    void CloseEventSystem();
    void OpenEventSystem();

    // A node resource by path, instantiated (under parent); null when it is not a node resource.
    engine::Node* CreateGoFromResources(const std::string& path, engine::Node* parent = nullptr);

    int MaxSiblingIndex() const;
    engine::Node* CanvasNode() const { return _canvasNode.get(); }
    engine::Canvas* UiCanvas() const { return _uiCanvas.get(); }
    engine::CanvasScaler* UiCanvasScaler() const { return _uiCanvasScaler.get(); }
    engine::Camera* UiCamera() const { return _uiCamera.get(); }
    engine::EventSystem* UiEventSystem() const { return _eventSystem.get(); }
    engine::Node* PoolRoot() const { return _poolRoot.get(); }

private:
    engine::Node* instantiateRequired(const std::string& path, engine::Node* parent);

    std::map<UIDialogType, IBaseDialog*> _dicDialogs;
    std::vector<IBaseDialog*> _dialogOrder;
    std::map<UIComType, std::vector<engine::Ref<engine::Node>>> _dicComPool;
    engine::Ref<engine::Node> _canvasNode, _poolRoot;
    engine::Ref<engine::Camera> _uiCamera;
    engine::Ref<engine::Canvas> _uiCanvas;
    engine::Ref<engine::CanvasScaler> _uiCanvasScaler;
    engine::Ref<engine::EventSystem> _eventSystem;
};
