// EventSystem.cpp -- raycasts over the canvases and the per-finger press, hover and drag bookkeeping.
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiTree.h"

namespace engine {
// Turns each frame's touches into pointer events for UI nodes. Process hands every touch to press,
// move or release, which raycast the canvases, climb from the hit node to the nearest ancestor
// with a matching handler, and call it. What a finger hovers, presses, may click and may drag is
// kept between frames in g_pointers, shared by all event systems; only the system enabled last is
// in charge. A finger has to begin here before its moves and its end count.
RD_REGISTER_COMPONENT(EventSystem);

namespace {
std::vector<EventSystem*>& systems() {
    static std::vector<EventSystem*> v;
    return v;
}

struct Pointer {
    int id = -1;
    PointerEventData data;
    Ref<Node> hovered, press, click, drag;
    bool dragging = false;
};
// A few fingers at most; the array never grows, so tracking allocates nothing.
constexpr int kMaxPointers = 10;
// An id of -1 marks a free slot, so find(-1) yields room for a new finger. Slots belong to
// fingers, not to an event system.
Pointer g_pointers[kMaxPointers];

// The first node from start upwards with an active component implementing I.
template <class I>
Node* handlerNode(Node* start) {
    // Climbing lets a child without handlers, such as a label, pass the event to the widget around
    // it. Inactive components and those about to be destroyed are passed over, so the search goes
    // on above them.
    for (Node* n = start; n; n = n->parent())
        for (size_t i = 0; i < n->componentCount(); ++i) {
            Component* c = n->component(i);
            if (dynamic_cast<I*>(c) && c->isActiveAndEnabled() && !c->destroyPending()) return n;
        }
    return nullptr;
}

// Calls fn on every active component of n implementing I.
template <class I, class F>
void execute(Node* n, F&& fn) {
    if (!n) return;
    for (size_t i = 0; i < n->componentCount(); ++i) {
        Component* c = n->component(i);
        if (auto* h = dynamic_cast<I*>(c); h && c->isActiveAndEnabled()) SafeCall([&] { fn(*h); });
    }
}

// Ends a finger's tracking in a fixed order: up, click, end of drag, exit. The click needs the
// release point to climb to the same node as the press did, so pressing a button's label and
// letting go on its background still clicks. With a null hitNow no click can match.
void release(Pointer& slot, Node* hitNow, bool clickAllowed) {
    // Free the slot first: a handler may switch the system off, which releases every tracked finger.
    Pointer p = slot;
    slot = Pointer{};
    p.data.pointerPress = p.press.get();
    execute<IPointerUpHandler>(p.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
    if (clickAllowed && p.click && handlerNode<IPointerClickHandler>(hitNow) == p.click.get())
        execute<IPointerClickHandler>(p.click.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
    if (p.dragging) execute<IEndDragHandler>(p.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
    execute<IPointerExitHandler>(p.hovered.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
}

void releaseAll() {
    for (auto& p : g_pointers)
        if (p.id >= 0) release(p, nullptr, false);
}

Pointer* find(int id) {
    for (auto& p : g_pointers)
        if (p.id == id) return &p;
    return nullptr;
}

void press(int id, Vec2 pos) {
    Pointer* p = find(id);
    // A second press with an id still tracked first closes the old one without a click, so one
    // finger never holds two slots.
    if (p) release(*p, nullptr, false);
    p = find(-1);
    // With all ten slots taken the press is dropped, and that finger's later touches find no slot
    // and are ignored.
    if (!p) return;
    p->id = id;
    p->data = PointerEventData{};
    p->data.pointerId = id;
    p->data.position = p->data.pressPosition = pos;
    Node* hit = EventSystem::RaycastTop(pos);
    p->hovered = handlerNode<IPointerEnterHandler>(hit);
    execute<IPointerEnterHandler>(p->hovered.get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(p->data); });
    Node* down = handlerNode<IPointerDownHandler>(hit);
    p->click = handlerNode<IPointerClickHandler>(hit);
    // A press goes to the down handler, or else to what would take the click.
    p->press = down ? down : p->click.get();
    p->drag = handlerNode<IDragHandler>(hit);
    p->data.pointerPress = p->press.get();
    execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(p->data); });
}

// Brings hover up to date first, then starts or continues a drag. The move that starts a drag
// sends both the begin and the first OnDrag.
void move(Pointer& p, Vec2 pos, float threshold) {
    p.data.delta = pos - p.data.position;
    p.data.position = pos;
    Node* hit = EventSystem::RaycastTop(pos);
    Node* enter = handlerNode<IPointerEnterHandler>(hit);
    if (enter != p.hovered.get()) {
        execute<IPointerExitHandler>(p.hovered.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
        p.hovered = enter;
        execute<IPointerEnterHandler>(enter, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
    }
    // Distance is measured from where the press began, not from the last position, so slow
    // movement adds up. With a threshold of 10, a press at (100, 100) moved to (106, 108) has gone
    // exactly 10 and starts the drag.
    if (p.drag && !p.dragging && Vec2::Distance(pos, p.data.pressPosition) >= threshold) {
        p.dragging = true;
        execute<IBeginDragHandler>(p.drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
        // A drag ends the press on anything else and takes away the click.
        if (p.press.get() != p.drag.get()) {
            execute<IPointerUpHandler>(p.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
            // Cleared so that release does not send a second up to the same node.
            p.press = nullptr;
        }
        p.click = nullptr;
    }
    if (p.dragging) execute<IDragHandler>(p.drag.get(), [&](IDragHandler& h) { h.OnDrag(p.data); });
}
}  // namespace

void EventSystem::Deserialize(const FieldReader& r) { r.Get("dragThreshold", dragThreshold); }

void EventSystem::OnEnable() { systems().push_back(this); }

void EventSystem::OnDisable() {
    auto& v = systems();
    // Has to be read before the erase, since afterwards the last entry is another system.
    // Disabling one that is not in charge leaves the tracked fingers alone.
    bool wasCurrent = !v.empty() && v.back() == this;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    if (wasCurrent) releaseAll();
}

EventSystem* EventSystem::current() { return systems().empty() ? nullptr : systems().back(); }

bool EventSystem::IsRaycastTarget(const UiVisit& v) {
    if (!v.blocksRaycasts || v.clippedAway) return false;
    for (const Graphic* g : v.parts->graphics)
        if (g->raycastTarget && g->enabled() && !g->destroyPending()) return true;
    return false;
}

// Each hit overwrites top, so the last one visited wins; canvases come in ascending sorting order,
// so a hit on a higher canvas replaces one below.
Node* EventSystem::RaycastTop(Vec2 p) {
    Node* top = nullptr;
    for (Canvas* c : Canvas::Sorted()) {
        if (!c->isRootCanvas()) continue;
        WalkUi(*c, [&](const UiVisit& v) {
            if (!v.blocksRaycasts || v.clippedAway) return false;
            if (v.clip.width > 0 && !v.clip.Contains(p)) return true;
            if (IsRaycastTarget(v)) {
                Affine2 inv;
                // The point is taken back into the node's own space, so rotated and scaled
                // rectangles are tested exactly. A collapsed transform cannot be inverted and is
                // never hit.
                if (v.toScreen.Invert(inv) && v.rect.Contains(inv.Apply(p))) top = v.node;
            }
            return true;
        });
    }
    return top;
}

void EventSystem::Process() {
    EventSystem* es = current();
    if (!es) return;
    for (const Touch& t : Input::touches()) {
        if (t.phase == TouchPhase::Began) {
            press(t.fingerId, t.position);
            continue;
        }
        // A finger that went down while the system was off is not ours.
        Pointer* p = find(t.fingerId);
        if (!p) continue;
        if (t.phase == TouchPhase::Moved) {
            move(*p, t.position, es->dragThreshold);
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            // The final position may differ from the last one seen, so it counts as a move first.
            // A finger pressed at (100, 100) and lifted at (112, 100) can thus begin and end a
            // drag here, losing its click.
            if (t.position.x != p->data.position.x || t.position.y != p->data.position.y) move(*p, t.position, es->dragThreshold);
            Node* hit = RaycastTop(t.position);
            release(*p, hit, t.phase == TouchPhase::Ended);
        }
    }
}

namespace {
const bool kSystem = [] {
    Application::AddSystem(Phase::Input, 0, "EventSystem", [] { EventSystem::Process(); });
    Application::AddResetHook([] {
        // A reset empties the slots without sending any events, unlike releaseAll.
        for (auto& p : g_pointers) p = Pointer{};
    });
    return true;
}();
}  // namespace

}  // namespace engine
