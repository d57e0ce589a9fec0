// MultiImageButton.h -- a button whose state colour tints every graphic of its node and children.
#pragma once
#include <vector>

#include "engine/ui/Button.h"

class MultiImageButton : public engine::Button {
protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    // Collected on first use and kept.
    std::vector<engine::Ref<engine::Graphic>> m_graphics;
    bool _collected = false;
};
