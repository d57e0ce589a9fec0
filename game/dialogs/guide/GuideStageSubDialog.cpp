// GuideStageSubDialog.cpp -- the shared pattern of the guide steps.
#include "game/dialogs/guide/GuideStageSubDialog.h"

#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/config/UtilsTools.h"
#include "game/core/TimerManager.h"
#include "game/dialogs/guide/GuideClickItem.h"
#include "game/dialogs/guide/PlotDialog.h"
#include "game/guide/GuideManager.h"

// Runs the life of one guide step. AfterShow joins the update event, lets the subclass prepare in
// OnStageShow and plays the story, at once or after the delay; when the story ends, OnPlotEnd
// takes over. While the step is shown, Update keeps each copied widget over the real one.
// AfterHide leaves the event and cancels pending delays, and RecycleCom gives the hints back.
GuideStageSubDialog::GuideStageSubDialog(GuideStage stage, int plotId, float plotDelay)
    : _stage(stage), _plotId(plotId), _plotDelay(plotDelay) {}

GuideStageSubDialog::~GuideStageSubDialog() {
    // A step destroyed while shown has not been through AfterHide, and the event would go on
    // calling a dead object. The manager itself may be gone already, hence the check.
    if (TimerManager::Exists()) TimerManager::Instance()->UpdateDelegateEvent.RemoveTarget(this);
}

// Throws instead of returning null, and the callers use the result unchecked. Without a panel, any
// path counts as missing.
engine::Node* GuideStageSubDialog::Find(const std::string& path) const {
    engine::Node* n = PanelGo() ? PanelGo()->Find(path) : nullptr;
    if (!n) throw engine::Error(std::string("GuideDialog: step ") + GuideStageName(_stage) + " has no node " + path);
    return n;
}

engine::Button* GuideStageSubDialog::BindBtn(const std::string& path) {
    auto* btn = Find(path)->GetComponent<engine::Button>();
    if (!btn) throw engine::Error(std::string("GuideDialog: ") + path + " of step " + GuideStageName(_stage) + " is no button");
    btn->onClick.Add(this, [this, btn] { OnBtnClick(btn); });
    return btn;
}

void GuideStageSubDialog::AfterShow() {
    TimerManager::Instance()->UpdateDelegateEvent.Bind(this, &GuideStageSubDialog::Update);
    // Menus rebuild their items on show, so the real widgets are looked up afresh.
    for (MirrorPair& m : _mirrors) m.target.reset();
    OnStageShow();
    // Places the copies right away, so they do not sit at their asset position until the first
    // update.
    Update();
    auto play = [this] {
        PlotDialog::Instance().PaddingPlot(UtilsTools::FindPlotContent(_plotId), [this] {
            // The story can end after the step has been hidden; OnPlotEnd would then finish a step
            // that is no longer running.
            if (IsVisble()) OnPlotEnd();
        });
    };
    if (_plotDelay <= 0) play();
    else Delay(_plotDelay, play);
}

void GuideStageSubDialog::AfterHide() {
    TimerManager::Instance()->UpdateDelegateEvent.Unbind(this, &GuideStageSubDialog::Update);
    // A delay left alive would start the story of a step that has already gone.
    for (auto& d : _delays) d->ClearHandle();
    _delays.clear();
}

void GuideStageSubDialog::RecycleCom() {
    for (auto& h : _hints) h->Recycle();
    _hints.clear();
}

void GuideStageSubDialog::AddHint(const std::string& buttonPath) {
    // For BtnSafety the hint goes under BtnSafety/GuideClickItemContent, a node the asset must
    // have.
    _hints.push_back(BaseComponet::Make<GuideClickItem>(UIComType::GuideClickItem, Find(buttonPath + "/GuideClickItemContent")));
}

void GuideStageSubDialog::Mirror(const std::string& copyPath, TargetFinder target) {
    auto* copy = Find(copyPath)->GetComponent<engine::RectTransform>();
    // The target starts empty and is looked up by Update.
    _mirrors.push_back({copy, std::move(target), {}});
}

void GuideStageSubDialog::Delay(float seconds, std::function<void()> fn) {
    _delays.push_back(TimerManager::Instance()->AddDelayInvoke(seconds, std::move(fn)));
}

void GuideStageSubDialog::Done() { GuideManager::Instance()->OnGuideDone(_stage); }

void GuideStageSubDialog::Update() {
    for (MirrorPair& m : _mirrors) {
        // Tried again on each update while null, because the other dialog may not exist yet.
        if (!m.target) m.target = m.find();
        engine::RectTransform* copy = m.copy.get();
        engine::RectTransform* target = m.target.get();
        if (copy && target && target->node()->activeInHierarchy()) align(*copy, *target);
    }
}

engine::RectTransform* GuideStageSubDialog::rectUnder(engine::Node* panel, const char* path) {
    engine::Node* n = panel ? panel->Find(path) : nullptr;
    return n ? n->GetComponent<engine::RectTransform>() : nullptr;
}

void GuideStageSubDialog::align(engine::RectTransform& copy, const engine::RectTransform& target) {
    const engine::Vec2 c = target.ScreenCenter();
    // A real widget scrolled or slid off the screen is not followed: the copy stays where the player can reach it.
    if (c.x < 0 || c.y < 0 || c.x > engine::Screen::width() || c.y > engine::Screen::height()) return;
    // The centre is in screen space, the position in the parent's. With a parent scaled by 2 and
    // its origin at (100, 50), a centre of (300, 250) becomes (100, 100).
    engine::RectTransform* parent = engine::RectTransform::Of(copy.node()->parent());
    engine::Affine2 toParent;
    // A parent scaled to zero has no inverse; the copy then keeps its place.
    if (!parent || !parent->LocalToScreen().Invert(toParent)) return;
    // The copies' pivots are their centres, so the pivot goes where the real centre is.
    copy.SetLocalPosition(toParent.Apply(c));
}
