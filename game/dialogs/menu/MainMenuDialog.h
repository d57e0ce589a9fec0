// MainMenuDialog.h -- the menu opened from the driving screen: a bar with back, tasks, garage and settings, the
// money and the vehicle's durability, over the task page.
#pragma once
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Animation;
class Button;
class Image;
class Node;
class Text;
}  // namespace engine
class GarageSubDialog;
class TaskSubDialog;

class MainMenuDialog : public BaseDialog<MainMenuDialog> {
public:
    enum class SubDIalogType { Task = 0, Garage = 1 };
    static constexpr const char* ANIM_NAME_IN = "UI_MainMenu_In";
    static constexpr const char* ANIM_NAME_OUT = "UI_MainMenu_Out";

    MainMenuDialog();
    ~MainMenuDialog() override;

    void Init() override;
    void CanvasShowLogic() override;
    void CanvasHideLogic() override;
    void AfterShow() override;
    void AfterHide() override;
    void Update() override;
    void OnBtnClick(engine::Button* btn) override;

    void HideByAnim(std::function<void()> hideAnimEndHandle);
    void SwitchSubDialog(SubDIalogType subDIalogType);
    // The guide's way into the garage: the garage page, then the guide is told.
    void GuideOpenGarageDialog();

    TaskSubDialog* TaskPage() const { return _taskSubDialog.get(); }
    GarageSubDialog* GaragePage() const { return _garageSubDialog.get(); }
    std::string MoneyText() const;
    std::string DurableText() const;

private:
    void OnAnimOutEnd();
    void OnTaskPageShowOrHide(bool isVisble);
    void OnGaragePageShowOrHide(bool isVisble);
    void OnSettingShowOrHide(bool isVisble);
    void RefreshMoneyShow();

    std::unique_ptr<TaskSubDialog> _taskSubDialog;
    std::unique_ptr<GarageSubDialog> _garageSubDialog;
    std::function<void()> _hideAnimEndHandle;
    engine::Ref<engine::Animation> _anim;
    engine::Ref<engine::Button> _btnBack, _btnGarage, _btnTask, _btnOption;
    engine::Ref<engine::Node> _garageActive, _taskActive, _optionActive;
    engine::Ref<engine::Text> _txtDurable, _txtMoney;
    engine::Ref<engine::Image> _barDurable;
};
