// UIContent.cpp -- the dialog and item tables, path lookups and dialog registration.
#include "game/ui/UIContent.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/ContentChecks.h"
#include "engine/core/Error.h"
#include "game/ui/UIManager.h"

namespace {
// One dialog of the table: its type, the class name that DialogClassName and DialogTypeOfClass
// work with, and the resource path of its panel. A row that leaves out the last field gets true. A
// false there only exempts the row from the "dialogs" content check; Init still binds its path and
// registers its class if there is one.
struct DialogRow {
    UIDialogType type;
    const char* className;
    const char* path;
    bool shownByTheGame = true;  // four dialogs are registered, but no flow shows them or loads their panels
};
// Registration order; UIManager.HideAllDialog hides in this order too.
constexpr DialogRow kDialogs[] = {
    {UIDialogType::Curtain, "CurtainDialog", "UIDialog/CurtainDialog", false},
    {UIDialogType::Control, "ControlDialog", "UIDialog/ControlDialog"},
    {UIDialogType::Setting, "SettingDialog", "UIDialog/SettingWindowPanel"},
    {UIDialogType::AboutUs, "AboutUsDialog", "UIDialog/AboutWindowPanel"},
    {UIDialogType::Redeem, "RedeemDialog", "UIDialog/RedeemWindowPanel"},
    {UIDialogType::EndlessPickPatientSettle, "EndlessPickPatientSettleDialog", "UIDialog/EndlessPickPatientSettlePanel"},
    {UIDialogType::NormalPickPatientSettle, "NormalPickPatientSettleDialog", "UIDialog/NormalPickPatientSettlePanel"},
    {UIDialogType::Evaluation, "EvaluationDialog", "UIDialog/EvaluationWindowPanel", false},
    {UIDialogType::NormalPickPatientFailed, "NormalPickPatientFailedDialog", "UIDialog/NormalPickPatientFailedPanel"},
    {UIDialogType::GetBonus, "GetBonusDialog", "UIDialog/GetBonusWindowPanel", false},
    {UIDialogType::EndlessPickPatientTaskInfo, "EndlessPickPatientTaskInfoDialog", "UIDialog/EndlessPickPatientTaskInfoPanel"},
    {UIDialogType::NormalPickPatientTaskInfo, "NormalPickPatientTaskInfoDialog", "UIDialog/NormalPickPatientTaskInfoPanel"},
    {UIDialogType::Warn, "WarnDialog", "UIDialog/WarnWindowPanel"},
    {UIDialogType::Start, "StartDialog", "UIDialog/StartPanel"},
    {UIDialogType::MainMenu, "MainMenuDialog", "UIDialog/MainMenuPanel"},
    {UIDialogType::LoadingRes, "LoadingResDialog", "UIDialog/LoadingPanel"},
    {UIDialogType::NormalPickPatientMissionInfo, "NormalPickPatientMissionInfoDialog", "UIDialog/NormalPickPatientMissionInfoPanel"},
    {UIDialogType::EndlessPickPatientMissionInfo, "EndlessPickPatientMissionInfoDialog", "UIDialog/EndlessPickPatientMissionInfoPanel"},
    {UIDialogType::NormalPickPatientPause, "NormalPickPatientPauseDialog", "UIDialog/NormalPickPatientPausePanel"},
    {UIDialogType::EndlessPickPatientPause, "EndlessPickPatientPauseDialog", "UIDialog/EndlessPickPatientPausePanel"},
    {UIDialogType::TaskAim, "TaskAimDialog", "UIDialog/TaskAimPanel"},
    {UIDialogType::MedicalMiniGame, "MedicalMiniGameDialog", "UIDialog/MedicalPanel"},
    {UIDialogType::MakeSure, "MakeSureDialog", "UIDialog/MakeSurePanel"},
    {UIDialogType::UpgradeMakeSure, "UpgradeMakeSureDialog", "UIDialog/UpgradeMakeSurePanel"},
    {UIDialogType::NoMoneyTips, "NoMoneyTipsDialog", "UIDialog/NoMoneyYipsPanel"},
    {UIDialogType::Plot, "PlotDialog", "UIDialog/PlotPanel"},
    {UIDialogType::Guide, "GuideDialog", "UIDialog/GuidePanel"},
    {UIDialogType::GuideExplain, "GuideExplainDialog", "UIDialog/GuideExplainPanel"},
    {UIDialogType::Inform, "InformDialog", "UIDialog/InformDialog"},
    {UIDialogType::GobalMap, "GobalMapDiaolg", "UIDialog/GobalMapDialog"},
    {UIDialogType::ADAnim, "AdDialog", "UIDialog/ADPanel", false},
};

// One pooled item. The name is what UIComTypeName returns and the path is what Init binds; the two
// can differ, as LevelLattic has the path UIComponet/LevelLatticeItem.
struct ComRow {
    UIComType type;
    const char* name;
    const char* path;
};
// A type needs a row here to get a path in Init; without one, GetComPath throws for it.
constexpr ComRow kComs[] = {
    {UIComType::LevelLattic, "LevelLattic", "UIComponet/LevelLatticeItem"},
    {UIComType::TaskNormalItem, "TaskNormalItem", "UIComponet/TackNormalItem"},
    {UIComType::TaskEndlessItem, "TaskEndlessItem", "UIComponet/TackEndlessItem"},
    {UIComType::NormalPickPatientProcessItem, "NormalPickPatientProcessItem", "UIComponet/NormalPickPatientProcessItem"},
    {UIComType::TaskAimItem, "TaskAimItem", "UIComponet/TaskAimItem"},
    {UIComType::TaskAwardLimitItem, "TaskAwardLimitItem", "UIComponet/TaskAwardLimitItem"},
    {UIComType::GuideClickItem, "GuideClickItem", "UIComponet/GuideClickItem"},
    {UIComType::GuideSlideToGearD, "GuideSlideToGearD", "UIComponet/GuideSlideToGearDItem"},
    {UIComType::MessageItem, "MessageItem", "UIComponet/MessageItem"},
    {UIComType::MapIconItem, "MapIconItem", "UIComponet/MapIconItem"},
};

// Indexed by the enum's value, so it follows the enum's order and not that of kDialogs, where
// Redeem comes fifth. The nullptr fills value 26, which has no enumerator: Guide is 25 and
// GuideExplain 27. Without it, every name after Guide would answer for the value one below its
// own.
constexpr const char* kDialogTypeNames[] = {
    "Curtain", "Control", "Setting", "AboutUs", "EndlessPickPatientSettle", "NormalPickPatientSettle", "Evaluation",
    "NormalPickPatientFailed", "GetBonus", "EndlessPickPatientTaskInfo", "NormalPickPatientTaskInfo", "Warn", "Start",
    "MainMenu", "LoadingRes", "NormalPickPatientMissionInfo", "EndlessPickPatientMissionInfo", "NormalPickPatientPause",
    "EndlessPickPatientPause", "TaskAim", "MedicalMiniGame", "MakeSure", "UpgradeMakeSure", "NoMoneyTips", "Plot",
    "Guide", nullptr, "GuideExplain", "Inform", "Redeem", "GobalMap", "ADAnim"};

// Other source files register their dialogs during static initialization, in an order that is not
// fixed between files. A function-local static is built on the first call, so the map exists
// whichever file comes first.
std::map<UIDialogType, UIContent::DialogFactory>& factories() {
    static std::map<UIDialogType, UIContent::DialogFactory> f;
    return f;
}

// The constant exists so that the lambda runs during static initialization and installs the reset
// hook and both content checks.
const bool kHooks = [] {
    // A world reset (tests) makes the registry anew with the next UI manager.
    engine::Application::AddResetHook([] { UIContent::ResetInstance(); });
    // The canvas, camera and event system are needed before any screen can show.
    engine::ContentChecks::Register(
        "ui",
        [](std::vector<std::string>& problems) {
            // An empty result from FileFor counts as missing, and each path is reported
            // separately, for example "missing UIDialog/UICamera.json".
            for (const char* p : {"UIDialog/UICanvas", "UIDialog/UICamera", "UIDialog/EventSystem"})
                if (engine::Resources::FileFor(p, ".json").empty()) problems.push_back(std::string("missing ") + p + ".json");
        },
        true);
    // Every dialog class in this build must find its panel when it is first shown.
    engine::ContentChecks::Register("dialogs", [](std::vector<std::string>& problems) {
        // The factories are looked up when the check runs, not when it is registered, so dialogs
        // registered later during static initialization are still covered. A row is reported only
        // if it is shown by the game, has a registered class and lacks its panel file.
        for (auto& r : kDialogs)
            if (r.shownByTheGame && factories().count(r.type) && engine::Resources::FileFor(r.path, ".json").empty())
                problems.push_back(std::string(r.className) + ": missing panel " + r.path + ".json");
    });
    return true;
}();
}  // namespace

std::string UIDialogTypeName(UIDialogType t) {
    int v = static_cast<int>(t);
    // The null test is needed besides the range test: 31 gives "ADAnim", 26 is in range but has no
    // name and gives "26", and 32 is past the end and gives "32".
    if (v >= 0 && v < static_cast<int>(std::size(kDialogTypeNames)) && kDialogTypeNames[v]) return kDialogTypeNames[v];
    return std::to_string(v);
}

std::string UIComTypeName(UIComType t) {
    // Searched by type instead of indexed, because the enum jumps from 7 to 9; a value of 8
    // matches no row and comes back as "8".
    for (auto& r : kComs)
        if (r.type == t) return r.name;
    return std::to_string(static_cast<int>(t));
}

// Assignment through the index operator means a second registration of a type replaces the first
// factory, whereas the path maps keep their first entry.
void UIContent::RegisterDialogClass(UIDialogType type, DialogFactory factory) { factories()[type] = std::move(factory); }

std::string UIContent::DialogClassName(UIDialogType type) {
    // The class name need not be the enumerator's name plus "Dialog": GobalMap gives
    // "GobalMapDiaolg", and DialogTypeOfClass accepts only that exact spelling.
    for (auto& r : kDialogs)
        if (r.type == type) return r.className;
    return UIDialogTypeName(type);
}

// The match is exact and case-sensitive, and out is left untouched when the result is false.
bool UIContent::DialogTypeOfClass(std::string_view className, UIDialogType& out) {
    for (auto& r : kDialogs)
        if (className == r.className) {
            out = r.type;
            return true;
        }
    return false;
}

const std::vector<UIDialogType>& UIContent::DialogOrder() {
    // Built once on the first call, so the returned reference stays valid and later calls do no
    // work.
    static const std::vector<UIDialogType> order = [] {
        std::vector<UIDialogType> v;
        for (auto& r : kDialogs) v.push_back(r.type);
        return v;
    }();
    return order;
}

// Walking kDialogs, not the factory map, makes the registration order that of the table, whatever
// order the source files registered their classes in.
void UIContent::Init() {
    _canvasPath = "UIDialog/UICanvas";
    _uiCameraPath = "UIDialog/UICamera";
    _eventSystemPath = "UIDialog/EventSystem";
    for (auto& r : kDialogs) {
        AddDialogPath(r.type, r.path);
        // A dialog whose class is not part of this build keeps its path but cannot be shown.
        auto it = factories().find(r.type);
        // The factory creates the singleton on demand and runs its CreateDialog before the manager
        // receives the pointer. The path is bound by then.
        if (it != factories().end()) UIManager::Instance()->AddDialogToDic(it->second(r.type));
    }
    for (auto& r : kComs) AddComPath(r.type, r.path);
}

// emplace leaves an existing entry alone, so the first path bound to a type stays and a later call
// for it has no effect.
void UIContent::AddDialogPath(UIDialogType key, const std::string& path) { _dicDialogPaths.emplace(key, path); }

void UIContent::AddComPath(UIComType key, const std::string& path) { _dicComPaths.emplace(key, path); }

// Throws instead of returning an empty path, so an unbound type is caught here and not as a failed
// load later. The reference points into the map and stays valid while the entry exists, since
// adding other entries to a std::map does not move it.
const std::string& UIContent::GetDialogPath(UIDialogType type) const {
    auto it = _dicDialogPaths.find(type);
    if (it == _dicDialogPaths.end()) throw engine::Error("UIContent未绑定" + UIDialogTypeName(type) + "面板路径");
    return it->second;
}

// Works as GetDialogPath does, on the item map; an unlisted value appears in the error by number,
// so 8 gives "UIContent未绑定8路径".
const std::string& UIContent::GetComPath(UIComType type) const {
    auto it = _dicComPaths.find(type);
    if (it == _dicComPaths.end()) throw engine::Error("UIContent未绑定" + UIComTypeName(type) + "路径");
    return it->second;
}
