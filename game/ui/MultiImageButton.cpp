// MultiImageButton.cpp -- the state tint applied to the whole group of graphics.
#include "game/ui/MultiImageButton.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"

// Fades the graphics of the button's node and its children to the colour of the current state.
// They are gathered once, at the first transition that gets past the early returns, and that list
// serves every later one.
RD_REGISTER_COMPONENT(MultiImageButton);

void MultiImageButton::DoStateTransition(SelectionState state, bool instant) {
    engine::Color c = StateColor(colors, state);
    // An inactive button leaves before the transition check, so it neither throws nor collects.
    if (!node()->activeInHierarchy()) return;
    if (transition != Transition::ColorTint) throw engine::Error("MultiImageButton: only the colour tint transition is supported");
    c = c * colors.colorMultiplier;
    if (!targetGraphic()) return;
    if (!_collected) {
        std::vector<engine::Graphic*> found;
        node()->GetComponentsInChildren(found, true);
        for (auto* g : found) m_graphics.emplace_back(g);
        _collected = true;
    }
    for (auto& g : m_graphics)
        if (engine::Graphic* gr = g.get()) gr->CrossFadeColor(c, instant ? 0 : colors.fadeDuration, true, true);
}
