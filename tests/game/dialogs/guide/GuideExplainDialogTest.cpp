// GuideExplainDialogTest.cpp -- an explanation page with its picture and label, its callback once on OK, and a
// page change while open.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "game/config/GuideExplainContent.h"
#include "game/config/LanguageManager.h"
#include "game/config/UtilsTools.h"
#include "game/dialogs/guide/GuideExplainDialog.h"
#include "tests/game/guide/GuideTestWorld.h"

namespace {
// Each test shows a page on the one shared dialog, runs half a second so the clip can play, then
// presses OK through TapPath, whose empty return the tests read as a press that went through.
// Since every test and every loop pass uses the same instance, a page is normally closed before
// the next one is shown. The last test skips that close on purpose, to reach the page change.
class GuideExplainDialogTest : public GuideTestWorld {
protected:
    GuideExplainDialog& dialog() { return GuideExplainDialog::Instance(); }
    static constexpr const char* kOk = "GuideExplainDialog/Window/ExplainInfo/BtnOk";
};
}  // namespace

TEST_F(GuideExplainDialogTest, ALastPageShowsItsPictureAndOkAndCallsBackOnce) {
    for (int id : {1001, 1002}) {
        SCOPED_TRACE(id);
        int ends = 0;
        dialog().ShowGuideExplain(UtilsTools::FindGuideExplainContent(id), [&] { ++ends; });
        RunSeconds(0.5f);
        EXPECT_EQ(dialog().CurExplainId(), id);
        EXPECT_EQ(dialog().OkText(), LanguageManager::Instance().GetValue(GuideExplainDialog::TXT_OK));
        auto* picture = dialog().PanelGo()->Find("Window/ExplainInfo/ImgGuide")->GetComponent<engine::Image>();
        ASSERT_TRUE(picture->sprite()) << "the picture " << UtilsTools::FindGuideExplainContent(id).ImagePath << " is missing";
        ASSERT_EQ(TapPath(kOk), "");
        EXPECT_EQ(ends, 1);
        TapPath(kOk);  // the window is leaving: a second press changes nothing
        RunSeconds(0.5f);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(dialog().IsVisble());
    }
}

TEST_F(GuideExplainDialogTest, EveryWrittenLineOfAPageStaysOnOneLineInBothLanguages) {
    engine::UiDrawList list;
    engine::UiGeometry geo(list);
    for (LanguageType language : {LanguageType::Chinese, LanguageType::English}) {
        LanguageManager::Instance().ChangeLanguageType(language);
        for (int id : {1001, 1002}) {
            dialog().ShowGuideExplain(UtilsTools::FindGuideExplainContent(id), [] {});
            RunSeconds(0.5f);
            auto* t = dialog().PanelGo()->Find("Window/ExplainInfo/TxtContent")->GetComponent<engine::Text>();
            // The line count is read only after Populate has laid the current text out in the
            // node's own rectangle. A text with two newlines must therefore come out as exactly
            // three lines.
            t->Populate(geo, engine::RectTransform::Of(t->node())->rect());
            const std::string& shown = t->text();
            // a line that wraps leaves a word or two alone on the next line
            EXPECT_EQ(t->lineCount(), 1 + std::count(shown.begin(), shown.end(), '\n')) << shown;
            // Closes the page and lets it leave, so the next pass opens a closed dialog instead of
            // taking the page-change route.
            TapPath(kOk);
            RunSeconds(0.5f);
        }
    }
    // The language belongs to a shared manager, so it is put back by hand. A failed EXPECT above
    // does not end the test, so this line is still reached.
    LanguageManager::Instance().ChangeLanguageType(LanguageType::Chinese);
}

TEST_F(GuideExplainDialogTest, ShowingAnotherPageWhileOpenChangesItWithTheClipAndReplacesTheCallback) {
    int first = 0, second = 0;
    dialog().ShowGuideExplain(UtilsTools::FindGuideExplainContent(1001), [&] { ++first; });
    RunSeconds(0.5f);
    // No OK press comes between the two shows, so the first callback has to be dropped without
    // ever running.
    dialog().ShowGuideExplain(UtilsTools::FindGuideExplainContent(1002), [&] { ++second; });
    EXPECT_FALSE(dialog().OkInteractable());  // until the page has changed at the clip's middle
    RunSeconds(0.5f);
    EXPECT_TRUE(dialog().OkInteractable());
    EXPECT_EQ(dialog().CurExplainId(), 1002);
    ASSERT_EQ(TapPath(kOk), "");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}
