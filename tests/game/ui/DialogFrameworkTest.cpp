// DialogFrameworkTest.cpp -- dialog show/hide lifecycle, drawing order, hide-all, the registry and the item pool.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/ContentChecks.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/BaseComponet.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/BaseSubDialog.h"
#include "game/ui/UIContent.h"
#include "game/ui/UIManager.h"
#include "tests/game/ui/UiTestWorld.h"

namespace {
// Probe dialogs on types outside the game's table, each with its own panel file.
template <int N>
class Probe : public BaseDialog<Probe<N>> {
public:
    // Probe<3> gets 103, for instance. Each N is a class with its own Instance(), so several
    // dialogs can be open in one test. The tests count from zero, so an instance must not carry
    // counts over from an earlier test.
    static constexpr UIDialogType kType = static_cast<UIDialogType>(100 + N);
    int inits = 0, showLogic = 0, afterShow = 0, clicks = 0, outEndHides = 0;
    // Starts true, so reading false later shows that AfterShow really ran and stored the value.
    bool visibleInAfterShow = true;
    std::vector<bool> events;
    engine::Ref<engine::Animation> anim;

    // The count goes up before BindBtn, which throws when the panel has no "Btn", so a failed Init
    // is counted too. The clip callback is bound only when the panel carries an Animation.
    void Init() override {
        ++inits;
        this->BindBtn("Btn");
        anim = this->PanelGo()->template GetComponent<engine::Animation>();
        if (anim)
            AnimationEventLoader::BuildBind(anim.get())->AddAnimationEvent(anim->GetClip("ProbeOut"), 1, [this] {
                ++outEndHides;
                this->Hide();
            });
    }
    void CanvasShowLogic() override {
        BaseDialogCore::CanvasShowLogic();
        ++showLogic;
    }
    // The clip is stopped before the base hides the panel. Left running, it could go on driving
    // alpha, and its end callback would call Hide again.
    void CanvasHideLogic() override {
        if (anim) anim->Stop();
        BaseDialogCore::CanvasHideLogic();
    }
    void AfterShow() override {
        ++afterShow;
        visibleInAfterShow = this->IsVisble();
    }
    void OnBtnClick(engine::Button* b) override {
        BaseDialogCore::OnBtnClick(b);
        ++clicks;
    }
    // Only starts the clip; the hide itself comes from the callback bound in Init. It needs a
    // panel made with Register<N>(true), since anim is null otherwise.
    void HideByAnim() { anim->Play("ProbeOut"); }
    void OnShowOrHide(bool v) { events.push_back(v); }
};

class DialogFrameworkTest : public UiTestWorld {
protected:
    // The clip fades alpha from 1 to 0 in half a second, and the waiting times in the tests depend
    // on that length.
    void SetUp() override {
        UiTestWorld::SetUp();
        WriteAsset("UIDialog/Clips/ProbeOut",
                   R"({ "name": "ProbeOut", "curves": [ { "property": "alpha", "keys": [[0, 1], [0.5, 0]] } ] })");
    }
    // Writes the panel file, binds its path to the type, creates the dialog and hands it to the
    // manager. The panel is not built until the first Show. The order of Register calls becomes
    // the registration order, which HideAllDialog follows.
    template <int N>
    Probe<N>& Register(bool animated = false) {
        std::string path = "UIDialog/Probe" + std::to_string(N);
        // Begins with a comma because it is spliced in behind the Image entry of the components
        // array.
        std::string anim = animated ? R"(, { "type": "Animation", "clips": ["UIDialog/Clips/ProbeOut"], "playAutomatically": false })" : "";
        WriteAsset(path, R"({ "name": "Probe)" + std::to_string(N) +
                             R"(", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
              "components": [ { "type": "CanvasGroup" }, { "type": "Image" })" + anim + R"( ],
              "children": [ { "name": "Btn", "rect": { "sizeDelta": [200, 80] },
                              "components": [ { "type": "Image" }, { "type": "Button" } ] } ] })");
        UIContent::Instance().AddDialogPath(Probe<N>::kType, path);
        auto& d = Probe<N>::Instance();
        d.CreateDialog(Probe<N>::kType);
        UIManager::Instance()->AddDialogToDic(&d);
        d.SubscibeOnShowOrHideEvent(&d, &Probe<N>::OnShowOrHide);
        return d;
    }
};
}  // namespace

TEST_F(DialogFrameworkTest, FirstShowBuildsThePanelOnceAndShowOnAVisibleDialogOnlyReorders) {
    auto& a = Register<1>();
    auto& b = Register<2>();
    a.Show(true, 0);
    EXPECT_FALSE(a.visibleInAfterShow);  // still reads hidden during AfterShow
    b.Show(true, 0);
    ASSERT_TRUE(a.PanelGo() && b.PanelGo());
    // Zero is the topmost panel and negative values count down from it, so a now lies just under
    // b.
    EXPECT_EQ(a.OffsetSiblingIndex(), -1);
    EXPECT_EQ(b.OffsetSiblingIndex(), 0);

    a.Show(true, 0);
    EXPECT_EQ(a.OffsetSiblingIndex(), 0);
    EXPECT_EQ(b.OffsetSiblingIndex(), -1);
    EXPECT_EQ(a.inits, 1);
    EXPECT_EQ(a.showLogic, 1);
    EXPECT_EQ(a.afterShow, 1);
    EXPECT_EQ(a.events, std::vector<bool>{true});
    EXPECT_EQ(a.PanelCanvasGroup()->alpha, 1);
}

TEST_F(DialogFrameworkTest, HideKeepsThePanelAndANeverShownDialogStaysWithoutOne) {
    auto& a = Register<1>();
    a.Hide();
    EXPECT_EQ(a.PanelGo(), nullptr);
    EXPECT_TRUE(a.events.empty());
    a.Show();
    a.Hide();
    a.Hide();
    ASSERT_NE(a.PanelGo(), nullptr);
    // Hiding does not deactivate the node: it stays active, with alpha 0 and raycasts off on its
    // CanvasGroup.
    EXPECT_TRUE(a.PanelGo()->activeSelf());
    EXPECT_EQ(a.PanelCanvasGroup()->alpha, 0);
    EXPECT_FALSE(a.PanelCanvasGroup()->blocksRaycasts);
    a.Show();
    EXPECT_EQ(a.inits, 1);
    // The calls were Hide, Show, Hide, Hide, Show. The first Hide had nothing to hide and the
    // third repeated the second, so three events remain.
    EXPECT_EQ(a.events, (std::vector<bool>{true, false, true}));
}

TEST_F(DialogFrameworkTest, SetHierarchyClampsBelowZeroAndWaitsForThePanel) {
    auto& a = Register<1>();
    auto& b = Register<2>();
    auto& c = Register<3>();
    a.SetHierarchy(false, -100);  // no panel yet: nothing happens
    EXPECT_EQ(a.SiblingIndex(), 0);
    a.Show(true, 0);
    b.Show(true, 0);
    c.Show(true, 0);
    // c is on top of three panels, at index 2, so an offset of -100 would lead to -98; the index
    // stops at 0.
    c.SetHierarchy(false, -100);
    EXPECT_EQ(c.SiblingIndex(), 0);
    // The offset counts from the top, not from the current place: c moves up from index 0 to index
    // 1.
    UIManager::Instance()->SetDialogHierarchy(c.DialogType(), false, -1);
    EXPECT_EQ(c.OffsetSiblingIndex(), -1);
    UIManager::Instance()->SetDialogHierarchy(c.DialogType(), true, -2);  // on top: the offset is ignored
    EXPECT_EQ(c.OffsetSiblingIndex(), 0);
}

TEST_F(DialogFrameworkTest, HideAllHidesInRegistrationOrderOnceEachAndCancelsARunningOutClip) {
    auto& a = Register<1>(true);
    auto& b = Register<2>();
    auto& c = Register<3>();
    std::vector<int> order;
    a.OnShowOrHideEvent.Add(&order, [&](bool v) { if (!v) order.push_back(1); });
    b.OnShowOrHideEvent.Add(&order, [&](bool v) { if (!v) order.push_back(2); });
    c.OnShowOrHideEvent.Add(&order, [&](bool v) { if (!v) order.push_back(3); });
    // The dialogs are shown in the order 3, 1, 2, so the final check can tell registration order
    // from show order.
    c.Show(true, 0);
    a.Show(true, 0);
    b.Show(true, 0);
    a.HideByAnim();
    Step(10);  // the out-clip is half way
    EXPECT_TRUE(a.IsVisble());
    UIManager::Instance()->HideAllDialog();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // Long enough for the clip to reach its end had it not been stopped, so outEndHides staying 0
    // shows that the callback was cancelled.
    RunSeconds(1);
    EXPECT_EQ(a.outEndHides, 0);
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(DialogFrameworkTest, OutClipEndHidesTheDialogThroughTheLoader) {
    auto& a = Register<1>(true);
    a.Show(true, 0);
    a.HideByAnim();
    // The clip lasts 0.5 s: at 0.3 s the dialog is still visible, and by 0.6 s the end callback
    // has hidden it.
    RunSeconds(0.3f);
    EXPECT_TRUE(a.IsVisble());
    RunSeconds(0.3f);
    EXPECT_FALSE(a.IsVisble());
    EXPECT_EQ(a.outEndHides, 1);
}

TEST_F(DialogFrameworkTest, MissingPanelIsAnErrorNamingThePathAndTheDialogStaysHidden) {
    // Set up by hand, because Register would write the panel file that has to be missing here.
    auto& a = Probe<4>::Instance();
    UIContent::Instance().AddDialogPath(Probe<4>::kType, "UIDialog/NoSuchPanel");
    a.CreateDialog(Probe<4>::kType);
    UIManager::Instance()->AddDialogToDic(&a);
    try {
        a.Show();
        FAIL() << "no error";
    } catch (const engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find("UIDialog/NoSuchPanel"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(a.IsVisble());
    EXPECT_EQ(a.PanelGo(), nullptr);
    UIManager::Instance()->HideAllDialog();  // still safe
}

TEST_F(DialogFrameworkTest, APanelWithoutTheWidgetsInitNeedsIsDroppedAndTheNextShowTriesAfresh) {
    WriteAsset("UIDialog/Probe5", R"({ "name": "Probe5", "components": [ { "type": "CanvasGroup" } ] })");
    UIContent::Instance().AddDialogPath(Probe<5>::kType, "UIDialog/Probe5");
    auto& a = Probe<5>::Instance();
    a.CreateDialog(Probe<5>::kType);
    EXPECT_THROW(a.Show(), engine::Error);  // Init binds "Btn", which this panel lacks
    EXPECT_EQ(a.PanelGo(), nullptr);
    EXPECT_FALSE(a.IsVisble());
    Step();
    EXPECT_EQ(UIManager::Instance()->CanvasNode()->childCount(), 0u);
    EXPECT_THROW(a.Show(), engine::Error);
    // Both attempts reached Init, so the second Show built the panel again instead of keeping the
    // incomplete one.
    EXPECT_EQ(a.inits, 2);
}

TEST_F(DialogFrameworkTest, RegistryPathsAndUnboundTypes) {
    auto& content = UIContent::Instance();
    // Paths are compared letter for letter, so a spelling must change here, in the table and in
    // the asset's name together.
    EXPECT_EQ(content.GetDialogPath(UIDialogType::NoMoneyTips), "UIDialog/NoMoneyYipsPanel");
    EXPECT_EQ(content.GetComPath(UIComType::TaskNormalItem), "UIComponet/TackNormalItem");
    EXPECT_EQ(content.CanvasPath(), "UIDialog/UICanvas");
    try {
        content.GetComPath(static_cast<UIComType>(8));
        FAIL();
    } catch (const engine::Error& e) {
        // The number in the message is the raw enum value. The text is compared exactly, so this
        // source has to be compiled as UTF-8.
        EXPECT_STREQ(e.what(), "UIContent未绑定8路径");
    }
    try {
        content.GetDialogPath(static_cast<UIDialogType>(26));
        FAIL();
    } catch (const engine::Error& e) {
        EXPECT_STREQ(e.what(), "UIContent未绑定26面板路径");
    }
    // Every dialog class linked into this build is registered, in table order, and has no panel yet.
    const auto& order = UIContent::DialogOrder();
    // This index only moves forward, passing over types that have no dialog here. With Control at
    // 1 and Redeem at 4, meeting Redeem and then Control would run off the end of the table and
    // fail.
    size_t at = 0;
    for (IBaseDialog* d : UIManager::Instance()->Dialogs()) {
        while (at < order.size() && order[at] != d->DialogType()) ++at;
        ASSERT_LT(at, order.size()) << "out of table order: " << UIDialogTypeName(d->DialogType());
        EXPECT_EQ(d->PanelGo(), nullptr);
    }
    // The curtain is registered first and hidden first; it and the loading screen are part of this build.
    ASSERT_FALSE(UIManager::Instance()->Dialogs().empty());
    EXPECT_EQ(UIManager::Instance()->Dialogs().front()->DialogType(), UIDialogType::Curtain);
    EXPECT_NE(UIManager::Instance()->GetDialog(UIDialogType::LoadingRes), nullptr);
    EXPECT_EQ(order.front(), UIDialogType::Curtain);
    EXPECT_EQ(order[1], UIDialogType::Control);
    EXPECT_EQ(order[4], UIDialogType::Redeem);
}

TEST_F(DialogFrameworkTest, ButtonsReachTheDialogAndTheClosedEventSystemIgnoresTouches) {
    auto& a = Register<1>();
    a.Show(true, 0);
    engine::Node* btn = a.PanelGo()->Find("Btn");
    Tap(btn);
    EXPECT_EQ(a.clicks, 1);
    UIManager::Instance()->CloseEventSystem();
    Tap(btn);
    EXPECT_EQ(a.clicks, 1);
    UIManager::Instance()->OpenEventSystem();
    Tap(btn);
    // The count is 2 and not 3: the tap made while the event system was closed is dropped, not
    // delivered on reopening.
    EXPECT_EQ(a.clicks, 2);
    a.Hide();  // a hidden panel lets touches through
    // The panel and its button are still active nodes; the ray finds nothing because the
    // CanvasGroup no longer blocks raycasts.
    EXPECT_EQ(engine::EventSystem::RaycastTop(btn->GetComponent<engine::RectTransform>()->ScreenCenter()), nullptr);
}

TEST_F(DialogFrameworkTest, SubDialogIsHiddenUntilShown) {
    auto& a = Register<1>();
    a.Show();
    BaseSubDialog sub;
    std::vector<bool> seen;
    // Subscribed before binding, so an event raised by BindSubDialog would be caught too. The
    // single true at the end shows that binding hides without an event and that the second Show
    // adds none.
    sub.OnShowOrHideEvent.Add(&seen, [&](bool v) { seen.push_back(v); });
    sub.BindSubDialog(a.PanelGo()->Find("Btn"));
    // The panel file gives "Btn" only an Image and a Button, so the CanvasGroup read here has to
    // come from the binding.
    auto* group = sub.PanelGo()->GetComponent<engine::CanvasGroup>();
    EXPECT_FALSE(sub.IsVisble());
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts);
    sub.Show();
    sub.Show();
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_EQ(group->alpha, 1);
}

TEST_F(DialogFrameworkTest, PooledItemsAreReusedWithoutReloading) {
    WriteAsset("UIComponet/MessageItem", R"({ "name": "MessageItem", "rect": { "sizeDelta": [100, 30] } })");
    auto& a = Register<1>();
    a.Show();
    auto item = BaseComponet::Make<BaseComponet>(UIComType::MessageItem, a.PanelGo());
    // This pointer can still be compared later because Recycle parks the node under PoolRoot
    // instead of destroying it.
    engine::Node* first = item->ComGo();
    EXPECT_EQ(first->parent(), a.PanelGo());
    EXPECT_TRUE(item->IsVisble());
    item->Recycle();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->parent(), UIManager::Instance()->PoolRoot());
    auto again = BaseComponet::Make<BaseComponet>(UIComType::MessageItem, a.PanelGo());
    EXPECT_EQ(again->ComGo(), first);
    EXPECT_TRUE(first->activeSelf());
    // The second Make took the only parked node, so the pool is empty and the next Make has to
    // produce a different one.
    EXPECT_EQ(UIManager::Instance()->PooledCount(UIComType::MessageItem), 0u);
    auto other = BaseComponet::Make<BaseComponet>(UIComType::MessageItem, a.PanelGo());
    EXPECT_NE(other->ComGo(), first);
}

TEST_F(DialogFrameworkTest, ContentCheckNamesADialogWhosePanelIsMissing) {
    auto problems = engine::ContentChecks::RunAll();  // this asset root has the canvas but no dialog panels
    // Problems are matched as whole strings, so the three texts below must change along with the
    // wording of the check; the two expected to be absent would not show a mismatch.
    auto has = [&](const std::string& s) { return std::find(problems.begin(), problems.end(), s) != problems.end(); };
    EXPECT_TRUE(has("[dialogs] LoadingResDialog: missing panel UIDialog/LoadingPanel.json"));
    EXPECT_FALSE(has("[dialogs] CurtainDialog: missing panel UIDialog/CurtainDialog.json"));  // never shown
    EXPECT_FALSE(has("[ui] missing UIDialog/UICanvas.json"));
}
