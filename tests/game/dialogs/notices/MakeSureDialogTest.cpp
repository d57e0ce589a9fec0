// MakeSureDialogTest.cpp -- a confirmation runs its answer once; no and close act alike, with or without an action.
#include "engine/ui/Button.h"
#include "game/dialogs/notices/MakeSureDialog.h"
#include "tests/TestWorld.h"

namespace {
// Shows the one shared confirmation with counting actions, presses its buttons by path, and checks
// which action ran and when the window goes. An answer runs at the press, while the window leaves
// only after its out-clip, so game time must pass before a check that it is hidden.
class MakeSureDialogTest : public TestWorld {
protected:
    void Press(const char* path) {
        MakeSureDialog::Instance().PanelGo()->Find(path)->GetComponent<engine::Button>()->onClick.Invoke();
    }
};
}  // namespace

TEST_F(MakeSureDialogTest, YesRunsOnceAndTheDialogClosesAfterItsClip) {
    int yes = 0, no = 0;
    auto& d = MakeSureDialog::Instance();
    d.ShowInfo("Sure?", [&] { ++yes; }, [&] { ++no; });
    Press("Window/BtnYes");
    // Lands while the out-clip still plays and the button is still there; the first press must
    // have used up the answer.
    Press("Window/BtnYes");
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_TRUE(d.IsVisble());  // the out-clip is playing
    RunSeconds(0.5f);
    EXPECT_FALSE(d.IsVisble());
}

TEST_F(MakeSureDialogTest, NoAndCloseRunTheNoActionOrOnlyClose) {
    auto& d = MakeSureDialog::Instance();
    for (const char* button : {"Window/BtnNo", "Window/BtnClose"}) {
        int yes = 0, no = 0;
        d.ShowInfo("Sure?", [&] { ++yes; }, [&] { ++no; });
        Press(button);
        EXPECT_EQ(no, 1) << button;
        EXPECT_EQ(yes, 0) << button;
        RunSeconds(0.5f);
        EXPECT_FALSE(d.IsVisble()) << button;
        // With no action given, the button must still close the window.
        d.ShowInfo("Sure?", [&] { ++yes; }, nullptr);
        Press(button);
        RunSeconds(0.5f);
        EXPECT_FALSE(d.IsVisble()) << button;
        EXPECT_EQ(yes, 0) << button;
    }
}
