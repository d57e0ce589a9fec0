// UiRenderer.cpp -- the render-phase system that turns canvases into the UI draw list.
#include "engine/ui/UiRenderer.h"

#include "engine/core/Application.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiTree.h"

namespace engine {

// Rebuilds the whole list by walking each root canvas and letting the graphics of each visited
// node append their vertices. After a graphic has written, the enabled mesh modifiers on the same
// node run in component order over just those vertices. Returning false from the visitor skips the
// node's children as well.
void UiRenderer::Build(UiDrawList& list) {
    list.Clear();
    UiGeometry geo(list);
    for (Canvas* canvas : Canvas::Sorted()) {
        if (!canvas->isRootCanvas()) continue;
        geo.canvasScale = canvas->scaleFactor();
        WalkUi(*canvas, [&](const UiVisit& v) {
            // A fully transparent or masked-away subtree draws nothing.
            if (v.alpha <= 0 || v.clippedAway) return false;
            for (Graphic* g : v.parts->graphics) {
                if (!g->enabled() || g->destroyPending()) continue;
                geo.SetTransform(v.toScreen, v.alpha, v.clip);
                size_t first = list.vertices.size();
                g->Populate(geo, v.rect);
                // A graphic that added no vertices leaves the modifiers nothing to work on.
                if (list.vertices.size() == first) continue;
                for (size_t k = 0; k < v.node->componentCount(); ++k) {
                    Component* c = v.node->component(k);
                    if (auto* m = dynamic_cast<UiMeshModifier*>(c); m && c->enabled())
                        m->ModifyMesh(list.vertices.data() + first, list.vertices.data() + list.vertices.size());
                }
            }
            return true;
        });
    }
}

namespace {
// Initialising this constant registers Build() as a system of the render phase, filling the shared
// frame list.
const bool kSystem = [] {
    Application::AddSystem(Phase::Render, 100, "UiRenderer", [] { UiRenderer::Build(UiDrawList::Frame()); });
    return true;
}();
}  // namespace

}  // namespace engine
