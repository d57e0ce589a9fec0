// UpgradeMakeSureDialog.cpp -- the upgrade runs only with enough money at the moment of the press.
#include "game/dialogs/garage/UpgradeMakeSureDialog.h"

#include "engine/anim/Animation.h"
#include "engine/core/DebugState.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/dialogs/notices/InformDialog.h"
#include "game/dialogs/notices/NoMoneyTipsDialog.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/UISounds.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/UIContent.h"
#include "game/ui/UITools.h"

// Presents one purchase and holds the caller's callback until the player decides. ShowUpgradeInfo
// fills the panel and stores the cost and the callback; the upgrade button leads to Upgrade, which
// compares the saved money with that cost and either runs the callback or opens the no-money
// dialog. Nothing here deducts the cost: the callback is the only step between the check and the
// success message. HideByAnim merely starts the out clip, and an event on that clip does the
// hiding.
RD_REGISTER_DIALOG(UpgradeMakeSureDialog, UIDialogType::UpgradeMakeSure);

namespace {
struct PropertyLook {
    const char* icon;
    int desId;
};
// Indexed by the enum's numeric value, so the rows must keep its order: value 1 gives
// Image_Icon_Upgrade_2 and text 1017007. A new property type needs a row of its own, or the lookup
// would read past the end.
constexpr PropertyLook kLooks[] = {  // by VehiclePropertyType
    {"Icon/Image_Icon_Upgrade_1", 1017006},
    {"Icon/Image_Icon_Upgrade_2", 1017007},
    {"Icon/Image_Icon_Upgrade_3", 1017008},
};
}  // namespace

void UpgradeMakeSureDialog::Init() {
    _txtTitle = GetCom<engine::Text>("Window/TxtTitle/TxtTitle");
    _txtAdd = GetCom<engine::Text>("Window/TxtAdd");
    _imgIcon = GetCom<engine::Image>("Window/ImgIcon");
    _txtInfo = GetCom<engine::Text>("Window/TxtInfo");
    _txtCostTitle = GetCom<engine::Text>("Window/InfoPrice/TxtTitle");
    _txtCost = GetCom<engine::Text>("Window/InfoPrice/TxtValue");
    _btnUpgrade = BindBtn("Window/BtnUpgrade");
    _txtBtnUpgrade = GetCom<engine::Text>("Window/BtnUpgrade/TxtBtn");
    _btnClose = BindBtn("Window/BtnClose");
    _block = GetCom<engine::CanvasGroup>("Block");
    _anim = PanelGo()->GetComponent<engine::Animation>();
    // Without this event the window would stay up after the out clip, with the block still
    // catching presses.
    AnimationEventLoader::BuildBind(_anim.get())->AddAnimationEvent(_anim->GetClip(ANIM_NAME_OUT), 1, [this] { Hide(); });
}

void UpgradeMakeSureDialog::ShowUpgradeInfo(VehiclePropertyType propertyType, int cost, const std::string& propertyAddition,
                                            UpgradeLogicHandle upgradeHandle) {
    Show(true, 0);
    // Upgrade checks this number; the text set below is only its display.
    _cost = cost;
    const PropertyLook& look = kLooks[static_cast<int>(propertyType)];
    LanguageManager& lang = LanguageManager::Instance();
    _txtInfo->SetText(lang.GetValue(look.desId));
    _imgIcon->SetSprite(UITools::LoadSprite(look.icon));
    _txtCost->SetText(lang.GetValueToFormat(1017004, {std::to_string(cost)}));
    _txtAdd->SetText(propertyAddition);
    // Replaces a callback left over from a showing that was closed without buying.
    _upgradeLogicHandle = std::move(upgradeHandle);
}

// Sets the labels that are the same for each property; the texts that depend on the purchase come
// from ShowUpgradeInfo.
void UpgradeMakeSureDialog::AfterShow() {
    LanguageManager& lang = LanguageManager::Instance();
    _txtTitle->SetText(lang.GetValue(1017001));
    _txtCostTitle->SetText(lang.GetValue(1017005));
    _txtBtnUpgrade->SetText(lang.GetValue(1017003));
}

void UpgradeMakeSureDialog::CanvasShowLogic() {
    BaseDialog::CanvasShowLogic();
    // HideByAnim leaves the block switched on, so a reopened dialog would take no presses without
    // this reset.
    _block->blocksRaycasts = false;
    _anim->Play(ANIM_NAME_IN);
}

void UpgradeMakeSureDialog::CanvasHideLogic() {
    if (_anim) _anim->Stop();
    BaseDialog::CanvasHideLogic();
}

void UpgradeMakeSureDialog::OnBtnClick(engine::Button* btn) {
    BaseDialog::OnBtnClick(btn);
    if (btn == _btnUpgrade.get()) {
        // No click sound on this branch: a completed purchase plays UpgradeSuccess from Upgrade
        // instead.
        Upgrade();
    } else if (btn == _btnClose.get()) {
        UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0);
        HideByAnim();
    }
}

void UpgradeMakeSureDialog::Upgrade() {
    // The balance is read at the press because it may have changed since the dialog opened. An
    // equal balance is enough: with 500 in hand a cost of 500 passes and 501 does not.
    if (SaveDataManager::Instance().Money() < _cost) {
        _upgradeLogicHandle = nullptr;
        Hide();
        NoMoneyTipsDialog::Instance().Show(true, 0);
        return;
    }
    // Taken before it runs: a second press during the out-clip finds nothing to buy.
    UpgradeLogicHandle action = std::move(_upgradeLogicHandle);
    // A moved-from std::function may hold anything, so the member is emptied explicitly; the test
    // for an empty action on the next press relies on it.
    _upgradeLogicHandle = nullptr;
    if (!action) return;
    action();
    HideByAnim();
    UISounds::Instance()->PlaySound(UISoundType::UpgradeSuccess, 0);
    InformDialog::Instance().ShowInformOnly(LanguageManager::Instance().GetValue(1027005), false);
}

// The block goes up before the clip starts, so the buttons beneath it take no further presses
// while the window leaves.
void UpgradeMakeSureDialog::HideByAnim() {
    _block->blocksRaycasts = true;
    _anim->Play(ANIM_NAME_OUT);
}

namespace {
// The lambda runs during static initialization for the sake of its Register call; the bool only
// gives it something to initialize.
const bool g_dumpKey = [] {
    // The confirmation's texts as shown, while it is up.
    engine::DebugState::Register("upgradeConfirm", [](nlohmann::json& out) {
        // A dialog not yet created and one that is hidden are reported alike, as null.
        if (!UpgradeMakeSureDialog::Exists() || !UpgradeMakeSureDialog::Instance().IsVisble()) {
            out["upgradeConfirm"] = nullptr;
            return;
        }
        engine::Node& w = *UpgradeMakeSureDialog::Instance().PanelGo();
        auto text = [&w](const char* path) { return w.Find(path)->GetComponent<engine::Text>()->text(); };
        out["upgradeConfirm"] = {{"cost", text("Window/InfoPrice/TxtValue")}, {"gain", text("Window/TxtAdd")},
                                 {"info", text("Window/TxtInfo")}};
    });
    return true;
}();
}  // namespace
