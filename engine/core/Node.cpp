// Node.cpp -- scene graph, transforms and the component lifecycle (Awake, OnEnable, OnDisable, OnDestroy).
#include "engine/core/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Error.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Builds the node tree, caches world matrices and decides when components get their hooks. Parents
// own their children, and nodes own their components. Activating, attaching, reparenting and
// enabling lead to awakeAndEnable or disable, whose lifecycle flags keep OnEnable and OnDisable
// paired. A pose change marks the whole subtree dirty, and localToWorld rebuilds matrices on
// demand. Destroy only marks and queues, while destroyNow and DestroyImmediateComponent run the
// final hooks.
uint64_t g_poseCounter = 1;
bool g_watchedPoseChanged = true;

bool nodeLive(const Node* n) { return n->scene() && n->scene()->isLoaded() && n->activeInHierarchy(); }

// Awake runs once in a component's life, OnEnable each time it goes live. Each flag is set before
// its hook, so a hook that leads back here does not run twice.
void awakeAndEnable(Component* c) {
    auto& st = c->lifecycle();
    if (st.destroyed) return;
    if (!st.awoken) {
        st.awoken = true;
        SafeCall([&] { c->Awake(); });
    }
    // Checked after Awake, because Awake may have disabled the component or deactivated its node.
    if (c->enabled() && !st.live && !st.destroyed && c->node()->activeInHierarchy()) {
        st.live = true;
        detail::Runtime::Get().addLive(c);
        SafeCall([&] { c->OnEnable(); });
        if (!st.started) detail::Runtime::Get().queueStart(c);
    }
}

// Does nothing unless the component is live, so callers may repeat it. The flag is cleared before
// OnDisable for the same reason.
void disable(Component* c) {
    auto& st = c->lifecycle();
    if (!st.live) return;
    st.live = false;
    detail::Runtime::Get().removeLive(c);
    SafeCall([&] { c->OnDisable(); });
}
}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

Node* Node::Create(std::string name, Node* parent) {
    std::unique_ptr<Node> n(new Node(std::move(name)));
    Node* raw = n.get();
    if (parent) {
        parent->adoptChild(std::move(n), static_cast<int>(parent->children_.size()));
    } else {
        Scene* s = SceneManagerEngine::targetScene();
        assert(s && "no scene to create a root node in");
        s->addRoot(std::move(n));
    }
    return raw;
}

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->activeSelf_) return false;
    return true;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    activeSelf_ = active;
    // Under an inactive parent only the flag changes; activateTree reads it when the parent
    // becomes active.
    if (!parentActive || !scene_ || !scene_->isLoaded()) return;
    if (active)
        activateTree();
    else
        deactivateTree();
}

void Node::activateTree() {
    if (!activeSelf_ || destroyPending()) return;
    // Index loops: a hook may add components or children while we walk.
    for (size_t i = 0; i < components_.size(); ++i) {
        awakeAndEnable(components_[i].get());
        if (!activeInHierarchy()) return;  // a hook deactivated us
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->activateTree();
}

void Node::deactivateTree() {
    for (size_t i = 0; i < components_.size(); ++i) disable(components_[i].get());
    // Children that are inactive themselves were disabled earlier, so their subtrees are skipped.
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->activeSelf_) children_[i]->deactivateTree();
}

// Runs the final hooks from the deepest children up; it frees no memory. OnDestroy goes only to
// components that had Awake, and the destroyed flag stops a second call.
void Node::destroyNow() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->destroyNow();
    for (auto& c : components_) {
        disable(c.get());
        if (c->state_.awoken && !c->state_.destroyed) SafeCall([&] { c->OnDestroy(); });
        c->state_.destroyed = true;
    }
    ++componentsVersion_;
}

Component* Node::attach(std::unique_ptr<Component> c) {
    // Set before any hook can run, since Awake and OnEnable may call node(). On a node that is not
    // live, Awake waits for activateTree.
    c->node_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    ++componentsVersion_;
    if (nodeLive(this)) awakeAndEnable(raw);
    return raw;
}

void Node::setScene(Scene* s) {
    scene_ = s;
    for (auto& ch : children_) ch->setScene(s);
}

void Node::adoptChild(std::unique_ptr<Node> child, int index) {
    Node* raw = child.get();
    raw->parent_ = this;
    index = std::clamp(index, 0, static_cast<int>(children_.size()));
    children_.insert(children_.begin() + index, std::move(child));
    raw->setScene(scene_);
    raw->markPoseDirty();
}

// Hands ownership to the caller, or null when the node is not a direct child. scene_ is left as it
// was, which SetParent relies on.
std::unique_ptr<Node> Node::detachChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // IsChildOf is also true for the node itself, so this refuses self-parenting as well as
    // cycles.
    if (newParent && newParent->IsChildOf(this)) throw Error("SetParent: " + name_ + " cannot become its own descendant");
    // The world pose must be read before detaching, while the old parent chain still applies.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    bool wasLive = nodeLive(this);
    std::unique_ptr<Node> self;
    if (parent_) {
        self = parent_->detachChild(this);
    } else if (scene_) {
        self = scene_->takeRoot(this);
    }
    assert(self);
    if (newParent) {
        newParent->adoptChild(std::move(self), static_cast<int>(newParent->children_.size()));
    } else {
        // A child taken from its parent still has its scene_, so it becomes a root of the same
        // scene.
        Scene* s = scene_ ? scene_ : SceneManagerEngine::targetScene();
        s->addRoot(std::move(self));
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
        // World scale 6 under a parent scale of 2 gives local 3. On an axis where the parent's
        // scale is 0, the world value is used to avoid dividing by zero.
        SetLocalScale({ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z});
    }
    bool isLive = nodeLive(this);
    // Hooks run only when liveness changes; a move between two live parents triggers none.
    if (isLive && !wasLive)
        activateTree();
    else if (!isLive && wasLive)
        deactivateTree();
}

int Node::GetSiblingIndex() const {
    if (parent_) {
        for (size_t i = 0; i < parent_->children_.size(); ++i)
            if (parent_->children_[i].get() == this) return static_cast<int>(i);
    } else if (scene_) {
        for (size_t i = 0; i < scene_->roots_.size(); ++i)
            if (scene_->roots_[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

// The index is the place after removal: in A, B, C, moving A to 2 gives B, C, A. Out-of-range
// values are clamped, and a root needs a scene.
void Node::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int cur = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (cur == index) return;
    auto owned = std::move(list[cur]);
    list.erase(list.begin() + cur);
    list.insert(list.begin() + index, std::move(owned));
}

// Walks down one name per slash, so "Arm/Hand" looks for Arm among the direct children, then Hand
// within it. The first match is final, with no return to a later sibling of the same name. An
// empty path gives this node.
Node* Node::Find(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (auto& ch : cur->children_)
            if (ch->name_ == part && !ch->destroyPending()) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return const_cast<Node*>(cur);
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

std::string Node::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// Each node in the subtree gets a fresh, larger version. The walk does not stop at nodes already
// dirty, as their versions must move on too.
void Node::markPoseDirty() {
    poseVersion_ = ++g_poseCounter;
    worldDirty_ = true;
    if (poseWatchers_) g_watchedPoseChanged = true;
    for (auto& ch : children_) ch->markPoseDirty();
}

// Reads and clears one flag shared by all nodes, so a change is reported to one caller only.
bool Node::TakeWatchedPoseChange() {
    const bool changed = g_watchedPoseChanged;
    g_watchedPoseChanged = false;
    return changed;
}

const Mat4& Node::localToWorld() const {
    // The cache is valid only because markPoseDirty reaches every descendant; a new way to change
    // a local transform must call it as well.
    if (worldDirty_) {
        Mat4 local = Mat4::TRS(localPos_, localRot_, localScale_);
        world_ = parent_ ? parent_->localToWorld() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

void Node::SetLocalPosition(const Vec3& p) {
    localPos_ = p;
    markPoseDirty();
}
void Node::SetLocalRotation(const Quat& q) {
    localRot_ = q.Normalized();
    markPoseDirty();
}
void Node::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    markPoseDirty();
}

Vec3 Node::position() const {
    const Mat4& m = localToWorld();
    return {m.at(0, 3), m.at(1, 3), m.at(2, 3)};
}

// Multiplies the local rotations up the chain instead of reading the matrix, so scale never enters
// the result.
Quat Node::rotation() const {
    Quat q = localRot_;
    for (const Node* n = parent_; n; n = n->parent_) q = n->localRot_ * q;
    return q;
}

// Multiplies scales per axis and ignores the rotations between, so it cannot express the skew of a
// rotated child under an uneven scale.
Vec3 Node::lossyScale() const {
    Vec3 s = localScale_;
    for (const Node* n = parent_; n; n = n->parent_) s = Vec3::Scale(s, n->localScale_);
    return s;
}

void Node::SetPosition(const Vec3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Node::SetRotation(const Quat& q) {
    // World rotation is parent * local, so the local one is the parent's inverse * world.
    SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q);
}

void Node::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

Vec3 Node::InverseTransformPoint(const Vec3& p) const { return localToWorld().Inverse().MultiplyPoint(p); }

void Node::LookAt(const Vec3& target, const Vec3& up) {
    Vec3 d = target - position();
    // Within about 1e-6 units of the target there is no usable direction, and the rotation stays
    // as it is.
    if (d.SqrLength() > 1e-12f) SetRotation(Quat::LookRotation(d, up));
}

void Node::DontDestroyOnLoad() {
    // The whole tree moves, since only roots can change scene; calling this on a child keeps its
    // ancestors too.
    Node* r = root();
    Scene* keep = SceneManagerEngine::persistentScene();
    if (r->scene_ == keep || !r->scene_) return;
    bool wasLive = nodeLive(r);
    auto owned = r->scene_->takeRoot(r);
    keep->addRoot(std::move(owned));
    if (!wasLive && nodeLive(r)) r->activateTree();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On a node that is not live, the new value is only stored, and activateTree applies it later.
    if (!node_ || !nodeLive(node_)) return;
    if (enabled)
        awakeAndEnable(this);
    else
        disable(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && node_ && state_.live; }

// The node stays usable until the queue is flushed, though Find and activateTree skip it. The
// pending mark keeps it from being queued twice.
void Destroy(Node* node) {
    if (!node || node->destroyPending()) return;
    node->markDestroyPending();
    detail::Runtime::Get().queueDestroy(node);
}

void Destroy(Component* component) {
    if (!component || component->destroyPending()) return;
    component->markDestroyPending();
    detail::Runtime::Get().queueDestroy(component);
}

void DestroyImmediateComponent(Component* c) {
    // Taken first, because erasing the owning pointer below deletes the component and leaves c
    // dangling.
    Node* n = c->node();
    disable(c);
    if (c->lifecycle().awoken && !c->lifecycle().destroyed) SafeCall([&] { c->OnDestroy(); });
    c->lifecycle().destroyed = true;
    auto it = std::find_if(n->components_.begin(), n->components_.end(), [&](auto& p) { return p.get() == c; });
    if (it != n->components_.end()) n->components_.erase(it);
    ++n->componentsVersion_;
}

}  // namespace engine
