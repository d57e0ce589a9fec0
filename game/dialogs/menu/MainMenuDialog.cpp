// MainMenuDialog.cpp -- the menu bar, its read-outs and the pages; the menu always opens on the task list.
#include "game/dialogs/menu/MainMenuDialog.h"

#include <algorithm>
#include <cstdio>

#include "engine/anim/Animation.h"
#include "engine/core/DebugState.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraFollowDrive.h"
#include "game/camera/CameraManager.h"
#include "game/config/LanguageManager.h"
#include "game/core/TimerManager.h"
#include "game/dialogs/drive/ControlDialog.h"
#include "game/dialogs/garage/GarageSubDialog.h"
#include "game/dialogs/mission/TaskEndlessItem.h"
#include "game/dialogs/mission/TaskNormalItem.h"
#include "game/dialogs/mission/TaskSubDialog.h"
#include "game/dialogs/settings/SettingDialog.h"
#include "game/guide/GuideEventManager.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/UISounds.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/UIContent.h"
#include "game/vehicle/VehicleImpact.h"
#include "game/vehicle/VehicleManager.h"

// Runs the main menu: a bar with money and vehicle condition above a task page and a garage page,
// of which one is shown at a time. Showing the menu subscribes to the pages, the settings, the
// money and the frame update, opens the task page and stops the driving camera's rendering; hiding
// it undoes this. Button presses switch pages through SwitchSubDialog, and the page events move
// the highlights in the bar. Leaving by the back button goes through the out clip, whose end hides
// the menu and then runs the stored callback.
RD_REGISTER_DIALOG(MainMenuDialog, UIDialogType::MainMenu);

MainMenuDialog::MainMenuDialog() = default;

// Covers a menu destroyed while still shown, when AfterHide has not unbound it. At shutdown either
// manager may be gone first, hence the checks.
MainMenuDialog::~MainMenuDialog() {
    if (SaveDataManager::Exists()) SaveDataManager::Instance().OnMoneyChangeEvent.RemoveTarget(this);
    if (TimerManager::Exists()) TimerManager::Instance()->UpdateDelegateEvent.RemoveTarget(this);
}

void MainMenuDialog::Init() {
    _btnBack = BindBtn("MenuBar/BtnBack");
    _btnGarage = BindBtn("MenuBar/BtnGarage");
    _btnTask = BindBtn("MenuBar/BtnTask");
    _btnOption = BindBtn("MenuBar/BtnOption");
    _garageActive = FindNode("MenuBar/BtnGarage/ImgActive");
    _taskActive = FindNode("MenuBar/BtnTask/ImgActive");
    _optionActive = FindNode("MenuBar/BtnOption/ImgActive");
    _txtDurable = GetCom<engine::Text>("MenuBar/InfoDurable/TxtTitle");
    _barDurable = GetCom<engine::Image>("MenuBar/InfoDurable/UIProgBar/Bar");
    _txtMoney = GetCom<engine::Text>("MenuBar/InfoMoney/TxtValue");
    _anim = PanelGo()->GetComponent<engine::Animation>();
    // Position 1 is the end of the out clip. HideByAnim depends on this event, since nothing else
    // there hides the menu or runs its callback.
    AnimationEventLoader::BuildBind(_anim.get())->AddAnimationEvent(_anim->GetClip(ANIM_NAME_OUT), 1, [this] { OnAnimOutEnd(); });
    // The task page shares the menu's animation, so _anim has to be found before the page is made.
    _taskSubDialog = std::make_unique<TaskSubDialog>(_anim.get());
    _taskSubDialog->BindSubDialog(FindNode("TaskPanel"));
    _garageSubDialog = std::make_unique<GarageSubDialog>();
    _garageSubDialog->BindSubDialog(FindNode("GaragePanel"));
    _garageActive->SetActive(false);
    _optionActive->SetActive(false);
}

void MainMenuDialog::CanvasShowLogic() {
    BaseDialog::CanvasShowLogic();
    _anim->Play(ANIM_NAME_IN);
}

void MainMenuDialog::CanvasHideLogic() {
    if (_anim) _anim->Stop();
    BaseDialog::CanvasHideLogic();
}

void MainMenuDialog::AfterShow() {
    // Subscribed before the pages are switched below, so that their show and hide events already
    // reach the highlights.
    _taskSubDialog->SubscibeOnShowOrHideEvent(this, &MainMenuDialog::OnTaskPageShowOrHide);
    _garageSubDialog->SubscibeOnShowOrHideEvent(this, &MainMenuDialog::OnGaragePageShowOrHide);
    SettingDialog::Instance().SubscibeOnShowOrHideEvent(this, &MainMenuDialog::OnSettingShowOrHide);
    _garageSubDialog->Hide();
    _taskSubDialog->Show();
    // The highlights are also set directly, so that they are right even if a page was already in
    // the wanted state and raised no event.
    _taskActive->SetActive(_taskSubDialog->IsVisble());
    _garageActive->SetActive(false);
    _optionActive->SetActive(SettingDialog::Instance().IsVisble());
    // The driving view is not rendered while the menu is up; AfterHide opens it again. Any way of
    // closing the menu must therefore pass through AfterHide.
    if (CameraManager::Exists()) CameraManager::Instance()->CameraFollowDrive()->CloseRender();
    RefreshMoneyShow();
    SaveDataManager::Instance().OnMoneyChangeEvent.Bind(this, &MainMenuDialog::RefreshMoneyShow);
    TimerManager::Instance()->UpdateDelegateEvent.Bind(this, &MainMenuDialog::Update);
    // Fills in the vehicle's condition at once, so the first frame does not show the text of the
    // last visit.
    Update();
}

void MainMenuDialog::AfterHide() {
    // The pages are hidden while still subscribed, so that their hide events can turn the
    // highlights off.
    _taskSubDialog->Hide();
    _garageSubDialog->Hide();
    _taskSubDialog->UnsubscribeOnShowOrHideEvent(this, &MainMenuDialog::OnTaskPageShowOrHide);
    _garageSubDialog->UnsubscribeOnShowOrHideEvent(this, &MainMenuDialog::OnGaragePageShowOrHide);
    SettingDialog::Instance().UnsubscribeOnShowOrHideEvent(this, &MainMenuDialog::OnSettingShowOrHide);
    SaveDataManager::Instance().OnMoneyChangeEvent.Unbind(this, &MainMenuDialog::RefreshMoneyShow);
    TimerManager::Instance()->UpdateDelegateEvent.Unbind(this, &MainMenuDialog::Update);
    if (CameraManager::Exists()) CameraManager::Instance()->CameraFollowDrive()->OpenRender();
}

// Runs each frame while the menu is shown. Without a current vehicle it leaves the last reading in
// place.
void MainMenuDialog::Update() {
    VehicleImpact* impact = CitySimulation::VehicleManager::Exists() ? CitySimulation::VehicleManager::Instance()->CurVehicleImpact() : nullptr;
    if (!impact) return;
    const float share = impact->CurSurplusDruablePercent();
    char percent[32];
    // The text takes a percentage and the bar takes the share itself: 0.756 reads as 75.6 and
    // fills the bar to 0.756.
    std::snprintf(percent, sizeof percent, "%.1f", share * 100.0f);
    _txtDurable->SetText(LanguageManager::Instance().GetValueToFormat(1011011, {percent}));
    _barDurable->SetFillAmount(share);
}

void MainMenuDialog::RefreshMoneyShow() { _txtMoney->SetText(std::to_string(SaveDataManager::Instance().Money())); }

void MainMenuDialog::OnTaskPageShowOrHide(bool isVisble) { _taskActive->SetActive(isVisble); }

void MainMenuDialog::OnGaragePageShowOrHide(bool isVisble) { _garageActive->SetActive(isVisble); }

void MainMenuDialog::OnSettingShowOrHide(bool isVisble) { _optionActive->SetActive(isVisble); }

void MainMenuDialog::OnBtnClick(engine::Button* btn) {
    BaseDialog::OnBtnClick(btn);
    UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0);
    if (btn == _btnBack.get()) {
        // The driving controls come back only after the out clip has ended and the menu is hidden,
        // because the callback waits for OnAnimOutEnd.
        HideByAnim([] { ControlDialog::Instance().Show(true, 0); });
    } else if (btn == _btnGarage.get()) {
        SwitchSubDialog(SubDIalogType::Garage);
    } else if (btn == _btnTask.get()) {
        SwitchSubDialog(SubDIalogType::Task);
    } else if (btn == _btnOption.get()) {
        // Settings is a dialog of its own and not a page, so the page below stays as it is. Its
        // highlight follows through OnSettingShowOrHide.
        SettingDialog::Instance().ShowByAnim();
    }
}

// Only starts the clip; the menu stays visible until the clip's end event. A second call before
// then replaces the stored callback.
void MainMenuDialog::HideByAnim(std::function<void()> hideAnimEndHandle) {
    _hideAnimEndHandle = std::move(hideAnimEndHandle);
    _anim->Play(ANIM_NAME_OUT);
}

void MainMenuDialog::OnAnimOutEnd() {
    Hide();
    // Moved into a local first, so that a callback which calls HideByAnim again stores its
    // successor without replacing the function that is running.
    if (auto handle = std::move(_hideAnimEndHandle)) handle();
}

// Shows the chosen page with its animation and hides the other without one. Asking for the page
// already shown does nothing, so its clip does not play again.
void MainMenuDialog::SwitchSubDialog(SubDIalogType subDIalogType) {
    if (subDIalogType == SubDIalogType::Garage) {
        if (_garageSubDialog->IsVisble()) return;
        _garageSubDialog->ShowByAnim();
        _taskSubDialog->Hide();
        return;
    }
    if (_taskSubDialog->IsVisble()) return;
    _taskSubDialog->ShowByAnim();
    _garageSubDialog->Hide();
}

void MainMenuDialog::GuideOpenGarageDialog() {
    SwitchSubDialog(SubDIalogType::Garage);
    // Invoked even when the garage was already open and SwitchSubDialog returned early, so a guide
    // waiting for the garage is not left hanging.
    GuideEventManager::InvokeAfterShowGarageHandle();
}

std::string MainMenuDialog::MoneyText() const { return _txtMoney ? _txtMoney->text() : ""; }

std::string MainMenuDialog::DurableText() const { return _txtDurable ? _txtDurable->text() : ""; }

namespace {
// Both tables are indexed by the state's enum value, so their order must follow the enums. Endless
// tasks have no EnterNoFinish, which puts Finish at 2 there and at 3 for normal tasks.
const char* const kNormalStates[] = {"Lock", "UnlockNoEnter", "EnterNoFinish", "Finish"};
const char* const kEndlessStates[] = {"Lock", "UnlockNoEnter", "Finish"};

const bool kDump = [] {
    // The task page's spots top to bottom while it is shown: id, state, and the reward arc as lit/segments.
    engine::DebugState::Register("taskList", [](nlohmann::json& out) {
        nlohmann::json list = nlohmann::json::array();
        TaskSubDialog* page = MainMenuDialog::Exists() ? MainMenuDialog::Instance().TaskPage() : nullptr;
        if (page && page->IsVisble()) {
            std::vector<std::pair<float, nlohmann::json>> rows;
            for (auto& item : page->NormalItems()) {
                int lit = 0;
                for (auto& seg : item->AwardLimitItems()) lit += seg->IsTwinkle() ? 1 : 0;
                nlohmann::json row = {{"id", item->TaskId()}, {"state", kNormalStates[static_cast<int>(item->RefreshTaskState())]}};
                // With three of five segments lit this reads 3/5. A task without segments gets no
                // arc entry.
                if (!item->AwardLimitItems().empty()) row["arc"] = std::to_string(lit) + "/" + std::to_string(item->AwardLimitItems().size());
                // y grows upwards, so it is negated to sort from the top: spots at -100 and -300
                // become 100 and 300.
                rows.emplace_back(-item->ComTran()->anchoredPosition.y, row);
            }
            for (auto& item : page->EndlessItems())
                rows.emplace_back(-item->ComTran()->anchoredPosition.y,
                                  nlohmann::json{{"id", item->TaskId()}, {"state", kEndlessStates[static_cast<int>(item->RefreshTaskState())]}});
            std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.first < b.first; });
            for (auto& r : rows) list.push_back(r.second);
        }
        // Written even when the page is hidden; the list is then empty.
        out["taskList"] = list;
    });
    // The menu's read-outs while it is shown.
    engine::DebugState::Register("mainMenu", [](nlohmann::json& out) {
        if (!MainMenuDialog::Exists() || !MainMenuDialog::Instance().IsVisble()) {
            out["mainMenu"] = nullptr;
            return;
        }
        MainMenuDialog& menu = MainMenuDialog::Instance();
        out["mainMenu"] = {{"money", menu.MoneyText()}, {"durable", menu.DurableText()},
                           {"progress", menu.TaskPage()->ProgressText()}, {"finishes", menu.TaskPage()->NumberText()}};
    });
    return true;
}();
}  // namespace
