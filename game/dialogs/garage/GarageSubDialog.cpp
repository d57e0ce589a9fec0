// GarageSubDialog.cpp -- the page's show and hide, the showroom, the browsing rule and the purchase buttons.
#include "game/dialogs/garage/GarageSubDialog.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/DebugState.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraExhibitionVehicle.h"
#include "game/camera/CameraManager.h"
#include "game/camera/ExhibitionVehicleCameraControllar.h"
#include "game/config/LanguageManager.h"
#include "game/config/UtilsTools.h"
#include "game/config/VehicleContent.h"
#include "game/dialogs/notices/InformDialog.h"
#include "game/dialogs/notices/MakeSureDialog.h"
#include "game/dialogs/notices/NoMoneyTipsDialog.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveDataManager.h"
#include "game/save/VehicleInfo.h"
#include "game/sound/UISounds.h"
#include "game/vehicle/CityConfig.h"
#include "game/vehicle/VehicleData.h"
#include "game/vehicle/VehicleImpact.h"
#include "game/vehicle/VehicleManager.h"
#include "game/vehicle/VehicleShowPos.h"

using CitySimulation::VehicleManager;
using engine::Vec2;

namespace {
// The most recently constructed page that is still alive, or null.
GarageSubDialog* g_current = nullptr;

// Same contract as the row's helper, but without the empty-path case: the result is never null,
// because a missing node or component throws.
template <class T>
T* Need(engine::Node& root, const char* path) {
    engine::Node* n = root.Find(path);
    T* c = n ? n->GetComponent<T>() : nullptr;
    if (!c) throw engine::Error(std::string("GarageSubDialog: node ") + path + " is missing its widget");
    return c;
}

engine::Node* NeedNode(engine::Node& root, const char* path) {
    engine::Node* n = root.Find(path);
    if (!n) throw engine::Error(std::string("GarageSubDialog: node ") + path + " is missing");
    return n;
}

// Accepts null and leaves a node alone when its own flag already has the wanted value, so repeated
// refreshes cause no needless activation changes.
void SetShown(engine::Node* n, bool on) {
    if (n && n->activeSelf() != on) n->SetActive(on);
}

// The full mark depends on the durability level, so the same current value can be full at one
// level and damaged at another.
bool Damaged(const VehicleInfo& info) {
    return info.CurDurableCoef < info.CurVehicleContent().GetTotalDurableCoef(info.DurableLv);
}

void PlayClick() { UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0); }

// The world box around what a vehicle draws.
engine::Bounds DrawnBounds(const engine::Node& vehicle) {
    std::vector<engine::MeshRenderer*> parts;
    vehicle.GetComponentsInChildren<engine::MeshRenderer>(parts);
    // Starting from the vehicle's position gives a vehicle without meshes a defined box, and keeps
    // that point inside the box for the others.
    engine::Bounds all{vehicle.position(), vehicle.position()};
    for (engine::MeshRenderer* r : parts)
        if (r->sharedMesh()) all.Encapsulate(engine::Frustum::Transform(r->sharedMesh()->bounds(), r->node()->localToWorld()));
    // Mesh bounds are local to their mesh, so each was taken through its node's matrix first; the
    // result holds only for where the vehicle stands now.
    return all;
}
}  // namespace

GarageSubDialog::GarageSubDialog() { g_current = this; }

GarageSubDialog::~GarageSubDialog() {
    // The test keeps an older page that is destroyed late from clearing the pointer to a newer
    // one.
    if (g_current == this) g_current = nullptr;
}

GarageSubDialog* GarageSubDialog::Current() { return g_current; }

// Binds the widgets, with the page left idle until AfterShow. Paths must match the node names
// exactly, and a missing required one throws here and not later during use.
void GarageSubDialog::Init() {
    engine::Node& root = *_panelGo;
    // Gives each button the same handler and passes the button itself along, so OnBtnClick can
    // tell them apart by pointer.
    auto bind = [this, &root](const char* path) {
        engine::Button* b = Need<engine::Button>(root, path);
        b->onClick.Add(this, [this, b] { OnBtnClick(b); });
        return b;
    };
    _btnArrowLeft = bind("BtnArrowLeft");
    _btnArrowRight = bind("BtnArrowRight");
    _infoPrice = NeedNode(root, "InfoPrice");
    _txtPriceTitle = Need<engine::Text>(root, "InfoPrice/TxtTitle");
    _txtPriceValue = Need<engine::Text>(root, "InfoPrice/TxtValue");
    _starDriverPart = NeedNode(root, "StarDriverPart");
    _txtStarDriver = Need<engine::Text>(root, "StarDriverPart/StarDriver/TxtInfo");
    _btnStarDriver = bind("StarDriverPart/BtnGetStarDriverPermission");
    _txtBtnStarDriver = Need<engine::Text>(root, "StarDriverPart/BtnGetStarDriverPermission/TxtBtn");
    _btnBuy = bind("ButtonPart/BtnBuy");
    _txtBtnBuy = Need<engine::Text>(root, "ButtonPart/BtnBuy/TxtBtn");
    _btnRepair = bind("ButtonPart/BtnRepair");
    _txtBtnRepair = Need<engine::Text>(root, "ButtonPart/BtnRepair/TxtBtn");
    _btnSelect = bind("ButtonPart/BtnSelect");
    _txtBtnSelect = Need<engine::Text>(root, "ButtonPart/BtnSelect/TxtBtn");
    // UpgradeRow indexes this array with the enum's integer value, so the slots must stay in the
    // order Power, Control, Durable.
    _upgradeRows[0] = std::make_unique<BtnUpgradeVehicle>(NeedNode(root, "UpgradePart/BtnUpgradePower"), VehiclePropertyType::Power);
    _upgradeRows[1] = std::make_unique<BtnUpgradeVehicle>(NeedNode(root, "UpgradePart/BnUpgradeControl"), VehiclePropertyType::Control);
    _upgradeRows[2] = std::make_unique<BtnUpgradeVehicle>(NeedNode(root, "UpgradePart/BtnUpgradeDurable"), VehiclePropertyType::Durable);
    _touchRota = ExhibitionVehicleCameraControllar::BuildBind(*NeedNode(root, "TouchRotaSpace"));
    // Closed until the page is shown; AfterShow opens it and AfterHide closes it again.
    _touchRota->CloseController();
    _vehicleRenderTexture = Need<engine::RawImage>(root, "VehicleRenderTexture");
    _vehicleFrame = NeedNode(root, "VehicleFrame");
    _loadingVehicle = NeedNode(root, "LoadingVehicle");
    // The one optional piece: it may be null, which is why every use of the loading animation is
    // guarded.
    _loadingAnim = _loadingVehicle->GetComponent<engine::Animation>();
}

void GarageSubDialog::ShowByAnim() {
    Show();
    // The page's entrance belongs to the main menu panel's animation.
    engine::Node* menu = _panelGo ? _panelGo->parent() : nullptr;
    // If the parent, its animation or the clip is absent, the page is still shown, just without an
    // entrance.
    if (auto* anim = menu ? menu->GetComponent<engine::Animation>() : nullptr; anim && anim->GetClip(ANIM_NAME_IN))
        anim->Play(ANIM_NAME_IN);
}

// Sets up one visit to the page. The marker, the previewed id, the id list and the camera flag
// must all be in place before the two refresh calls, which read them. AfterHide undoes the
// bindings and the impact change made here.
void GarageSubDialog::AfterShow() {
    // Clears a loading sign that an earlier visit may have left running.
    if (_loadingAnim) _loadingAnim->Stop();
    SetShown(_loadingVehicle.get(), false);
    LanguageManager& lang = LanguageManager::Instance();
    _txtBtnBuy->SetText(lang.GetValue(1011006));
    _txtBtnStarDriver->SetText(lang.GetValue(1011007));
    // The showroom borrows a parking marker of the street: not the one the driven vehicle stands at, whose
    // body would throw the showroom's vehicle out of the picture.
    CityConfig* city = PlayerData::Instance()->GetCityConfig();
    // Has to precede RefreshExhibitionVehicle, which places the vehicle at the marker chosen here.
    // With no driven vehicle there is nothing to keep clear of, so any marker will do.
    if (engine::Node* driven = VehicleManager::Instance()->CurDriveVehicleObj())
        city->RandomVehiclePosAwayFrom(driven->position(), SHOWROOM_CLEARANCE);
    else
        city->RandomVehiclePos();
    SaveDataManager& save = SaveDataManager::Instance();
    // Browsing starts at the driven vehicle. Its id must be in the list fetched next, or
    // RefreshArrows throws.
    _curPreviewVehicleId = save.CurDriveVehicleId();
    _listVehicleId = save.GetVehicleIdList();
    // Makes the first camera setup of this visit differ from those made while browsing.
    _haveDeployCameraPos = false;
    _touchRota->OpenController();
    RefreshExhibitionVehicle();
    // Nothing in the showroom may hurt the driven vehicle while the page is up.
    if (VehicleImpact* impact = VehicleManager::Instance()->CurVehicleImpact()) {
        // Saved before RefreshInfoShow, which judges damage and repair cost from the saved record.
        impact->SaveDurableInfo();
        impact->CloseImpact();
    }
    RefreshInfoShow();
    // A paid upgrade in any row refreshes the whole page, because the money spent can change what
    // the other rows can afford. Bound once per visit and unbound in AfterHide, so handlers do not
    // pile up.
    for (auto& row : _upgradeRows) row->UpGradeSuccessEvent.Bind(this, &GarageSubDialog::RefreshInfoShow);
}

void GarageSubDialog::AfterHide() {
    CameraExhibitionVehicle* cam = CameraManager::Instance()->CameraExhibitionVehicle();
    cam->CloseRender();
    cam->SetVisble(false);
    VehicleManager* vm = VehicleManager::Instance();
    vm->HideExhibitionVehicle();
    vm->ClearExhibitionVehicle();
    _touchRota->CloseController();
    for (auto& row : _upgradeRows) row->UpGradeSuccessEvent.Unbind(this, &GarageSubDialog::RefreshInfoShow);
    // Asks for the current vehicle again instead of keeping the one from AfterShow, as the select
    // button may have changed it.
    if (VehicleImpact* impact = vm->CurVehicleImpact()) impact->OpenImpact();
}

// Brings the previewed vehicle to the marker, then works out from its drawn size how the camera
// should frame it. The order matters: the bounds are in world space, so the vehicle must be in
// place before they are measured.
void GarageSubDialog::RefreshExhibitionVehicle() {
    VehicleShowPos* showPos = PlayerData::Instance()->GetCityConfig()->CurVehicleShowPos();
    // The two callbacks switch the loading sign on and off around the load.
    VehicleData* vehicle = VehicleManager::Instance()->GetExhibitionVehicle(
        _curPreviewVehicleId, [this] { OnLoadStart(); }, [this] { OnLoadCompelete(); });
    vehicle->SetVisble(true);
    if (showPos) showPos->SetVehiclePos(vehicle->node());
    CameraExhibitionVehicle* cam = CameraManager::Instance()->CameraExhibitionVehicle();
    // The picture fills the page: the vehicle goes, whole, where the page leaves it free.
    Vec2 corners[4];
    // Corners 0 and 2 are used as opposite corners of the free area.
    engine::RectTransform::Of(_vehicleFrame.get())->GetScreenCorners(corners);
    const Vec2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    // Centre and size as fractions of the screen. Corners (200, 100) and (1000, 700) on a 1600 by
    // 800 screen give the point (0.375, 0.5) and, on the next line, the size (0.5, 0.75).
    cam->FramePoint = {(corners[0].x + corners[2].x) * 0.5f / screen.x, (corners[0].y + corners[2].y) * 0.5f / screen.y};
    cam->FrameSize = {(corners[2].x - corners[0].x) / screen.x, (corners[2].y - corners[0].y) / screen.y};
    const engine::Bounds drawn = DrawnBounds(*vehicle->node());
    // The length of the extents, a radius that does not depend on which way the vehicle is turned:
    // extents (2, 1, 2) give 3.
    cam->TargetRadius = drawn.extents().Length();
    // Height above the marker, not above the world's origin: a centre at 10.8 over a marker at 10
    // gives 0.8. Without a marker it is 0.
    cam->TargetCenterHeight = showPos ? drawn.center().y - showPos->node()->position().y : 0;
    // The second argument is true only for the first call of a visit; the flag set below makes it
    // false for every vehicle browsed to afterwards.
    cam->SetTarget(showPos ? showPos->node() : nullptr, !_haveDeployCameraPos);
    _haveDeployCameraPos = true;
    _vehicleRenderTexture->SetTexture(cam->RenderTexture());
    cam->OpenRender();
    cam->SetVisble(true);
}

void GarageSubDialog::OnLoadStart() {
    SetShown(_loadingVehicle.get(), true);
    if (_loadingAnim) {
        // Stopped first so that a second load starting during the first plays the clip anew.
        _loadingAnim->Stop();
        _loadingAnim->Play(ANIM_NAME_LOADING);
    }
}

void GarageSubDialog::OnLoadCompelete() {
    if (_loadingAnim) _loadingAnim->Stop();
    SetShown(_loadingVehicle.get(), false);
}

// Finds the nearest vehicle offered on each side of the previewed one, and hides an arrow that
// leads nowhere. For the list 1, 2, 3, 4 with 4 previewed and 3 kept out of browsing, left is 2
// and right is -1.
void GarageSubDialog::RefreshArrows() {
    auto at = std::find(_listVehicleId.begin(), _listVehicleId.end(), _curPreviewVehicleId);
    // The searches below start from this position, so an id outside the list cannot be handled and
    // is reported.
    if (at == _listVehicleId.end()) throw engine::Error("列表中不存在Id:" + std::to_string(_curPreviewVehicleId));
    // The arrows pass over vehicles the table keeps out of browsing, to the nearest one offered.
    auto offered = [](int id) { return UtilsTools::FindVehicleContent(id).IsGarageBrowse; };
    _leftVehicleId = -1;
    // Steps back before testing, so the previewed vehicle itself is skipped; when it is first in
    // the list, the loop does not run and left stays -1.
    for (auto it = at; it != _listVehicleId.begin();)
        if (offered(*--it)) {
            _leftVehicleId = *it;
            break;
        }
    _rightVehicleId = -1;
    for (auto it = at + 1; it != _listVehicleId.end(); ++it)
        if (offered(*it)) {
            _rightVehicleId = *it;
            break;
        }
    SetShown(_btnArrowLeft->node(), _leftVehicleId != -1);
    SetShown(_btnArrowRight->node(), _rightVehicleId != -1);
}

// Redraws everything but the vehicle's picture from the saved record. The three branches are
// owned, unlocked but not owned, and locked. Each must set the shared nodes both ways, since any
// of the other states may have been on the page before.
void GarageSubDialog::RefreshInfoShow() {
    RefreshArrows();
    const VehicleInfo& info = SaveDataManager::Instance().GetVehicleInfo(_curPreviewVehicleId);
    const VehicleContent& content = info.CurVehicleContent();
    LanguageManager& lang = LanguageManager::Instance();
    if (info.IsOwn) {
        SetShown(_starDriverPart.get(), false);
        SetShown(_btnBuy->node(), false);
        _txtPriceTitle->SetText(lang.GetValue(1011009));
        SetShown(_btnRepair->node(), true);
        const bool damaged = Damaged(info);
        // For an owned vehicle the price panel carries the repair cost, so it is hidden when there
        // is nothing to repair.
        SetShown(_infoPrice.get(), damaged);
        if (damaged) _txtPriceValue->SetText(std::to_string(SaveDataManager::Instance().GetRepairCost(info.Id)));
        _btnRepair->SetInteractable(damaged);
        _txtBtnRepair->SetText(lang.GetValue(damaged ? 1011004 : 1011012));
        SetShown(_btnSelect->node(), true);
        const bool driven = info.Id == SaveDataManager::Instance().CurDriveVehicleId();
        _txtBtnSelect->SetText(lang.GetValue(driven ? 1011013 : 1011005));
        // The driven vehicle cannot be selected again; its button stays visible but disabled.
        _btnSelect->SetInteractable(!driven);
    } else if (info.IsUnlock) {
        SetShown(_btnRepair->node(), false);
        SetShown(_btnSelect->node(), false);
        SetShown(_starDriverPart.get(), false);
        SetShown(_btnBuy->node(), true);
        SetShown(_infoPrice.get(), true);
        _txtPriceTitle->SetText(lang.GetValueToFormat(1011008, {}));
        _txtPriceValue->SetText(std::to_string(content.Price));
    } else {
        SetShown(_btnRepair->node(), false);
        SetShown(_btnSelect->node(), false);
        SetShown(_btnBuy->node(), false);
        SetShown(_infoPrice.get(), false);
        // A locked vehicle shows the star driver part only when that is its unlock condition. With
        // another condition the part is hidden too, and no action button remains.
        const bool star = content.UnlockCondition == UnlockCondition::StartDriverLimits;
        SetShown(_starDriverPart.get(), star);
        if (star) _txtStarDriver->SetText(lang.GetValue(content.StarDriveAdditionDesId));
    }
    // Done in every branch: the rows work out for themselves whether the vehicle is owned and can
    // be upgraded.
    for (auto& row : _upgradeRows) row->SetBtnShow(info);
}

// Moves to another vehicle of the list. The id must be set first, as both refreshes read it.
void GarageSubDialog::Preview(int vehicleId) {
    _curPreviewVehicleId = vehicleId;
    RefreshExhibitionVehicle();
    RefreshInfoShow();
}

void GarageSubDialog::Buy() {
    SaveDataManager& save = SaveDataManager::Instance();
    const int price = UtilsTools::FindVehicleContent(_curPreviewVehicleId).Price;
    // The exact price is enough: 500 in hand buys a vehicle for 500 and leaves 0. With less,
    // nothing is changed and only the notice appears.
    if (save.Money() < price) {
        NoMoneyTipsDialog::Instance().Show(true, 0);
        return;
    }
    save.CutMoney(price);
    save.OwnVehicle(_curPreviewVehicleId);
    // Comes after the payment and the change of ownership, so the page moves to the owned layout
    // and the rows see the new balance.
    RefreshInfoShow();
}

// Repairs a parked vehicle at once, but asks first when it is the one being driven. Both ways take
// the money, repair and then refresh, so the damage state shown is the new one.
void GarageSubDialog::Repair() {
    SaveDataManager& save = SaveDataManager::Instance();
    const int id = _curPreviewVehicleId;
    const int cost = save.GetRepairCost(id);
    if (save.Money() < cost) {
        NoMoneyTipsDialog::Instance().Show(true, 0);
        return;
    }
    VehicleData* driven = VehicleManager::Instance()->CurVehicleData();
    if (driven && driven->VehicleId() == id) {
        // Id and cost are captured by value: the confirmed repair applies to the vehicle and price
        // of the click, whatever is previewed by then.
        MakeSureDialog::Instance().ShowInfo(LanguageManager::Instance().GetValue(1011014), [this, id, cost] {
            SaveDataManager::Instance().CutMoney(cost);
            VehicleManager::Instance()->RepairVehicle(id);
            RefreshInfoShow();
            InformDialog::Instance().ShowInformOnly(LanguageManager::Instance().GetValue(1027007), false);
        }, nullptr);
        // Leaves here because the callback does the paying; falling through would charge and
        // repair without waiting for the answer.
        return;
    }
    save.CutMoney(cost);
    VehicleManager::Instance()->RepairVehicle(id);
    RefreshInfoShow();
}

// Receives every button bound in Init. The base class goes first, then the click sound, then the
// action for the matching pointer.
void GarageSubDialog::OnBtnClick(engine::Button* btn) {
    BaseSubDialog::OnBtnClick(btn);
    PlayClick();
    if (btn == _btnArrowLeft.get()) {
        // Guards against -1, the mark for no neighbour, which is not an id that can be previewed.
        if (_leftVehicleId != -1) Preview(_leftVehicleId);
    } else if (btn == _btnArrowRight.get()) {
        if (_rightVehicleId != -1) Preview(_rightVehicleId);
    } else if (btn == _btnBuy.get()) {
        Buy();
    } else if (btn == _btnRepair.get()) {
        Repair();
    } else if (btn == _btnSelect.get()) {
        // Acts on the previewed vehicle; RefreshInfoShow disables this button while that is
        // already the driven one.
        VehicleManager::Instance()->ChangeDriveVehicle(_curPreviewVehicleId);
    } else if (btn == _btnStarDriver.get()) {
        InformDialog::Instance().ShowInformOnly(LanguageManager::Instance().GetValue(1027003), false);
    }
}

namespace {
const char* StateName(BtnUpgradeVehicle::BtnState s) {
    switch (s) {
        case BtnUpgradeVehicle::BtnState::VehicleUnOwn: return "VehicleUnOwn";
        case BtnUpgradeVehicle::BtnState::OwnUnderMaxLv: return "OwnUnderMaxLv";
        case BtnUpgradeVehicle::BtnState::OwnReachMaxLv: return "OwnReachMaxLv";
    }
    return "";
}

// The initializer exists for its side effect: it registers the dump during static initialization,
// before any page has to exist. For that reason the callback asks for the current page on each
// run.
const bool g_dumpKey = [] {
    engine::DebugState::Register("garage", [](nlohmann::json& out) {
        GarageSubDialog* g = GarageSubDialog::Current();
        // With no page, a hidden one or one without a panel, the output gets no garage entry at
        // all.
        if (!g || !g->IsVisble() || !g->PanelGo()) return;
        engine::Node& root = *g->PanelGo();
        auto button = [&root](const char* path) {
            engine::Node* n = root.Find(path);
            auto* b = n ? n->GetComponent<engine::Button>() : nullptr;
            // A missing node is reported as not shown and not enabled, so a changed layout does
            // not break the dump.
            return nlohmann::json{{"shown", n && n->activeInHierarchy()}, {"enabled", b && b->interactable()}};
        };
        const VehicleInfo& info = SaveDataManager::Instance().GetVehicleInfo(g->CurPreviewVehicleId());
        nlohmann::json rows = nlohmann::json::array();
        // Same order as the levels written below, so entry 0 of both lists is Power.
        for (auto type : {VehiclePropertyType::Power, VehiclePropertyType::Control, VehiclePropertyType::Durable}) {
            const BtnUpgradeVehicle& row = g->UpgradeRow(type);
            engine::Node& r = *row.Root();
            // Texts and colour are read back from the widgets, so the dump reports what is drawn
            // and not what the save would imply.
            rows.push_back({{"state", StateName(row.State())},
                            {"value", r.Find("TxtValue")->GetComponent<engine::Text>()->text()},
                            {"next", r.Find("TxtValue/TxtUpgrade")->GetComponent<engine::Text>()->text()},
                            {"orange", r.Find("TxtValue")->GetComponent<engine::Text>()->color == BtnUpgradeVehicle::TXT_VALUE_MAX_LV},
                            {"pips", row.PipCount()}, {"lit", row.LitPipCount()}, {"tip", row.TipShown()}});
        }
        // The price is reported only while its panel is really visible, parents included;
        // otherwise it is empty, so an old text is not mistaken for a current price.
        engine::Node* price = root.Find("InfoPrice");
        out["garage"] = {
            {"preview", g->CurPreviewVehicleId()},
            {"money", SaveDataManager::Instance().Money()},
            {"owned", info.IsOwn},
            {"levels", {info.PowerLv, info.ControlLv, info.DurableLv}},
            {"price", price && price->activeInHierarchy() ? root.Find("InfoPrice/TxtValue")->GetComponent<engine::Text>()->text() : ""},
            {"rows", rows},
            {"buttons",
             {{"left", button("BtnArrowLeft")}, {"right", button("BtnArrowRight")}, {"buy", button("ButtonPart/BtnBuy")},
              {"repair", button("ButtonPart/BtnRepair")}, {"select", button("ButtonPart/BtnSelect")},
              {"starDriver", button("StarDriverPart/BtnGetStarDriverPermission")}}}};
    });
    return true;
}();
}  // namespace
