/*
 * Creates, clones, activates, updates and destroys the objects of a scene. Structural changes set
 * flags and tell the index first, and only then run hooks, so a hook that reads the scene sees the
 * new state. Awake and OnEnable go through AwakeTree and AwakeComponent, which also queue the
 * component for RunPendingStarts. Destroy only marks and queues; EndOfFrame runs the last hooks
 * and frees the memory. While loading is set, or when the scene is not live, creation hooks are
 * held back.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

Scene::~Scene() { Clear(); }

// Builds the object and its Transform without running any hook; callers decide when to awaken it.
// The raw pointer stays good after the move into owned, because moving a shared pointer leaves the
// object where it is.
GameObject* Scene::NewObject(const std::string& name, Transform* parent) {
    auto obj = std::make_shared<GameObject>();
    obj->name = name;
    obj->owner = this;
    GameObject* raw = obj.get();
    owned.push_back(std::move(obj));
    auto xf = std::make_shared<Transform>();
    xf->owner = raw;
    xf->typeInfo = dynamic_cast<const ComponentInfo*>(TypeRegistry::Get().InfoOf<Transform>());
    raw->xform = xf.get();
    // The Transform takes the first serial. Serials order components on one object when the index
    // merges its lists.
    xf->serial = raw->nextSerial++;
    raw->components.push_back(std::move(xf));
    raw->xform->parentXf = parent;
    (parent ? parent->children : roots).push_back(raw->xform);
    raw->inheritedActive = !parent || parent->gameObject()->inheritedActive;
    index.Reorder();
    // The rebuild fills its lists from the listed flags, so these must be right even though a
    // rebuild is already due.
    index.RelistObject(raw);
    Reshaped();
    return raw;
}

GameObject* Scene::CreateObject(const std::string& name, Transform* parent) {
    GameObject* obj = NewObject(name, parent);
    if (live && !loading && obj->activeInHierarchy()) AwakeTree(obj);
    return obj;
}

void Scene::OnComponentAdded(Component* c) {
    index.Relist(c);
    Reshaped();
    if (!live || loading || !c->owner->activeInHierarchy()) return;
    AwakeComponent(c);
}

// Awake runs once per component, while OnEnable runs each time it becomes active and enabled. The
// second test comes after Awake on purpose, since Awake may disable or remove its own component.
void Scene::AwakeComponent(Component* c) {
    if (!c->awoken) {
        c->awoken = true;
        c->Awake();
    }
    if (c->enabledFlag && !c->enableNotified && !c->removed && c->owner->activeInHierarchy()) {
        // Pairs the hooks: OnDisable is sent only where this flag is set, and clears it.
        c->enableNotified = true;
        c->OnEnable();
        // A component switched off and on before its Start is queued twice; the started check in
        // RunPendingStarts drops the second entry.
        if (!c->started) pendingStart.emplace_back(c);
    }
}

void Scene::AwakeTree(GameObject* obj) {
    if (!obj->activeFlag) return;
    // Children first collected: a creation step may add or reparent objects.
    std::vector<Ref<Component>> comps(obj->components.begin(), obj->components.end());
    // Each Ref is tested again because an earlier Awake may have removed the component or
    // deactivated the object.
    for (auto& c : comps)
        if (c && !c->removed && obj->activeInHierarchy()) AwakeComponent(c.Get());
    std::vector<Ref<GameObject>> kids;
    for (Transform* ch : obj->xform->children) kids.emplace_back(ch->gameObject());
    // A child that a hook moved to another parent is no longer handled from here.
    for (auto& k : kids)
        if (k && k->xform->parentXf == obj->xform) AwakeTree(k.Get());
}

void Scene::BeginLoad() { loading = true; }

// Lifts loading before the walk, so objects that the hooks create are awakened at once. The roots
// are copied into Refs because those hooks may change the root list.
void Scene::AwakeLoaded() {
    loading = false;
    std::vector<Ref<GameObject>> rs;
    for (Transform* r : roots) rs.emplace_back(r->gameObject());
    for (auto& r : rs)
        if (r) AwakeTree(r.Get());
}

// Works in rounds until nothing is due, so a component enabled by another's Start still starts in
// this call. Inactive ones stay queued for a later call.
void Scene::RunPendingStarts() {
    while (true) {
        std::vector<Component*> due;
        std::vector<Ref<Component>> keep;
        for (auto& r : pendingStart) {
            Component* c = r.Get();
            if (!c || c->started || c->removed) continue;
            if (c->isActiveAndEnabled()) due.push_back(c);
            else keep.push_back(r);
        }
        // Stored before any Start runs, so entries queued by those Starts land in the new list and
        // are not overwritten.
        pendingStart = std::move(keep);
        if (due.empty()) return;
        auto order = [](Component* c) { return c->typeInfo ? c->typeInfo->executionOrder : 0; };
        // Lower order runs first: orders 5, -1, 0 start as -1, 0, 5. Equal orders keep their place
        // in the queue, and no type info counts as 0.
        std::stable_sort(due.begin(), due.end(), [&](Component* a, Component* b) { return order(a) < order(b); });
        std::vector<Ref<Component>> refs(due.begin(), due.end());
        for (auto& r : refs) {
            Component* c = r.Get();
            // An earlier Start may have switched this one off. It leaves the queue here, and
            // AwakeComponent queues it again at its next OnEnable.
            if (!c || c->started || c->removed || !c->isActiveAndEnabled()) continue;
            c->started = true;
            c->Start();
        }
    }
}

void Scene::Inherit(GameObject* obj) {
    Propagate(obj);
    Reshaped();
}

// An object is active when its own flag is set and its parent is active. An active child under a
// parent that goes inactive thus becomes inactive but keeps its own flag.
void Scene::Propagate(GameObject* obj) {
    const Transform* parent = obj->xform->parentXf;
    const bool now = obj->activeFlag && (!parent || parent->gameObject()->inheritedActive);
    // Descendants depend on this object only through this value, so an unchanged value ends the
    // walk.
    if (now == obj->inheritedActive) return;
    obj->inheritedActive = now;
    index.RelistObject(obj);
    for (Transform* ch : obj->xform->children) Propagate(ch->gameObject());
}

void Scene::OnActivated(GameObject* obj) {
    if (live && !loading) AwakeTree(obj);
}

// Sends OnDisable to the components that had OnEnable, the object's own before those of its
// children. Children whose own flag is off were inactive already and are skipped.
void Scene::OnDeactivated(GameObject* obj) {
    if (!live) return;
    for (auto& c : obj->components)
        if (c->enableNotified) {
            c->enableNotified = false;
            c->OnDisable();
        }
    for (Transform* ch : obj->xform->children)
        if (ch->gameObject()->activeFlag) OnDeactivated(ch->gameObject());
}

void Scene::OnComponentEnabledChanged(Component* c) {
    index.Relist(c);
    Reshaped();
    // A component that has not had Awake gets no hook here; AwakeTree reads its enabled flag
    // later.
    if (!live || loading || !c->awoken) return;
    if (c->enabledFlag) AwakeComponent(c);
    else if (c->enableNotified) {
        c->enableNotified = false;
        c->OnDisable();
    }
}

// Chosen by the current parent, so the old list must be fetched before parentXf changes, as
// Reparent does.
std::vector<Transform*>& Scene::SiblingsOf(Transform* t) { return t->parentXf ? t->parentXf->children : roots; }

void Scene::Reparent(Transform* child, Transform* newParent) {
    auto& old = SiblingsOf(child);
    old.erase(std::remove(old.begin(), old.end(), child), old.end());
    child->parentXf = newParent;
    SiblingsOf(child).push_back(child);
    // Only the flags follow the new parent here; Transform::SetParent sends the activation hooks
    // afterwards.
    Propagate(child->gameObject());
    index.Reorder();
    Reshaped();
}

void Scene::MoveSibling(Transform* child, int index) {
    auto& sib = SiblingsOf(child);
    sib.erase(std::remove(sib.begin(), sib.end(), child), sib.end());
    // Clamped after the child is taken out: of three siblings two remain, so 5 becomes 2, the end,
    // and -1 becomes 0.
    index = std::clamp(index, 0, int(sib.size()));
    sib.insert(sib.begin() + index, child);
    this->index.Reorder();
    Reshaped();
}

// Copies the tree's structure and records each original with its copy in remap and pairs.
// Component fields are left to Clone, because a field may refer to an object that has not been
// copied yet.
GameObject* Scene::CopyTree(const GameObject& src, Transform* parent, RemapTable& remap,
                            std::vector<std::pair<Component*, const Component*>>& pairs) {
    GameObject* dst = NewObject(src.name, parent);
    dst->tag = src.tag;
    dst->layer = src.layer;
    dst->activeFlag = src.activeFlag;
    // NewObject worked out activity before the template's own flag was copied, so it is worked out
    // again.
    Propagate(dst);
    dst->xform->localPos = src.xform->localPos;
    dst->xform->localRot = src.xform->localRot;
    dst->xform->localScl = src.xform->localScl;
    remap.map[&src] = dst;
    remap.map[src.xform] = dst->xform;
    for (auto& c : src.components) {
        // NewObject has already made the Transform, and a component without type info has no
        // factory to build it.
        if (c.get() == src.xform || c->removed || !c->typeInfo) continue;
        auto copy = c->typeInfo->factory();
        copy->owner = dst;
        copy->typeInfo = c->typeInfo;
        copy->enabledFlag = c->enabledFlag;
        copy->serial = dst->nextSerial++;
        remap.map[c.get()] = copy.get();
        pairs.emplace_back(copy.get(), c.get());
        index.Relist(copy.get());
        dst->components.push_back(std::move(copy));
    }
    for (Transform* ch : src.xform->children) CopyTree(*ch->gameObject(), dst->xform, remap, pairs);
    return dst;
}

GameObject* Scene::Instantiate(const GameObject& original, Transform* parent) {
    return Clone(original, parent, nullptr);
}

GameObject* Scene::Instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
    auto place = [&](Transform* root) {
        // The given pose is in world space. Under an unrotated, unscaled parent at (10,0,0),
        // position (12,0,0) becomes local (2,0,0).
        root->localPos = parent ? parent->InverseTransformPoint(position) : position;
        root->localRot = parent ? (parent->rotation().Inverse() * rotation).Normalized() : rotation;
        root->Changed(false);
    };
    return Clone(original, parent, place);
}

GameObject* Scene::Clone(const GameObject& original, Transform* parent, const std::function<void(Transform*)>& place) {
    RemapTable remap;
    std::vector<std::pair<Component*, const Component*>> pairs;
    // Restored rather than cleared afterwards, so a clone made during a load leaves its hooks to
    // AwakeLoaded.
    bool wasLoading = loading;
    loading = true;  // no lifecycle until every field is in place
    GameObject* root = CopyTree(original, parent, remap, pairs);
    Reshaped();
    if (place) place(root->xform);
    for (auto& [copy, src] : pairs)
        copy->typeInfo->ForEachField([&, copy = copy, src = src](const FieldInfo& f) { f.Copy(copy, src); });
    // A second pass over all pairs: the table is complete and no later Copy can overwrite a
    // remapped field.
    for (auto& [copy, src] : pairs)
        copy->typeInfo->ForEachField([&, copy = copy](const FieldInfo& f) { f.Remap(copy, remap); });
    for (auto& [copy, src] : pairs) copy->OnCloned();
    loading = wasLoading;
    if (live && !loading && root->activeInHierarchy()) AwakeTree(root);
    return root;
}

// A friend of Object, so the local helper below can set the protected flag through it.
void MarkDestroyPending(Object* o) { o->destroyPending = true; }

namespace {
void MarkPending(GameObject* obj) {
    MarkDestroyPending(obj);
    for (Transform* ch : obj->transform()->Children()) MarkPending(ch->gameObject());
}
}  // namespace

// The whole tree is marked but only its top is queued. A later Destroy on a descendant finds the
// mark and does nothing.
void Scene::Destroy(GameObject* obj) {
    if (!obj || obj->destroyPending) return;
    MarkPending(obj);
    destroyQueue.emplace_back(obj);
}

void Scene::Destroy(Component* c) {
    if (!c) return;
    // An object cannot lose its Transform alone, so destroying that destroys the object.
    if (c == c->owner->xform) { Destroy(c->owner); return; }
    if (c->destroyPending) return;
    c->destroyPending = true;
    componentDestroyQueue.emplace_back(c);
}

// Sets the flags and updates the index before the hooks run, which also makes a nested call for
// the same component return at once.
void Scene::RemoveComponentNow(Component* c) {
    if (!c || c->removed || c == c->owner->xform) return;
    c->removed = true;
    c->destroyPending = true;
    index.Relist(c);
    Reshaped();
    if (c->enableNotified) {
        c->enableNotified = false;
        c->OnDisable();
    }
    if (live && c->awoken) c->OnDestroy();
    auto& list = c->owner->components;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        // Keeps the component allocated until EndOfFrame, since the index lists and a running
        // CallEach may still hold its raw pointer.
        removedComponents.push_back(std::move(*it));
        list.erase(it);
    }
}

// Runs the last hooks children first and detaches the tree, but frees no object; Clear does that
// afterwards.
void Scene::ReleaseTree(GameObject* obj) {
    for (Transform* ch : obj->xform->children) ReleaseTree(ch->gameObject());
    obj->xform->children.clear();
    for (auto& c : obj->components) {
        if (c->enableNotified) {
            c->enableNotified = false;
            c->OnDisable();
        }
        if (live && c->awoken) c->OnDestroy();
    }
}

// Handles components first, then objects. Each queue is moved out before its hooks run, and the
// loops repeat until hooks add no more.
void Scene::EndOfFrame() {
    while (!componentDestroyQueue.empty()) {
        auto queue = std::move(componentDestroyQueue);
        componentDestroyQueue.clear();
        for (auto& r : queue)
            if (Component* c = r.Get()) {
                c->destroyPending = false;  // let RemoveComponentNow proceed
                RemoveComponentNow(c);
            }
    }
    while (!destroyQueue.empty()) {
        auto queue = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& r : queue) {
            GameObject* obj = r.Get();
            // Empty when the object went with a tree released earlier in this loop.
            if (!obj) continue;
            // Callbacks of the going tree run first; the tree is then cut off and released.
            const std::vector<GameObject*> tree = Subtree(obj);
            for (GameObject* o : tree)
                for (auto& c : o->components) {
                    if (c->enableNotified) {
                        c->enableNotified = false;
                        c->OnDisable();
                    }
                    if (live && c->awoken && !c->removed) {
                        // Set before OnDestroy so that the component cannot receive it a second
                        // time.
                        c->removed = true;
                        Reshaped();
                        c->OnDestroy();
                    }
                }
            auto& sib = SiblingsOf(obj->xform);
            sib.erase(std::remove(sib.begin(), sib.end(), obj->xform), sib.end());
            // Must run while the tree is still allocated, because it writes to the components'
            // flags.
            index.Forget(tree);
            Reshaped();
            // Shares ownership while owned is being compacted, so destructors run at
            // dying.clear(), once owned is consistent again.
            std::vector<std::shared_ptr<GameObject>> dying;
            for (auto& p : owned)
                if (std::find(tree.begin(), tree.end(), p.get()) != tree.end()) dying.push_back(p);
            owned.erase(std::remove_if(owned.begin(), owned.end(),
                                       [&](auto& p) { return std::find(tree.begin(), tree.end(), p.get()) != tree.end(); }),
                        owned.end());
            dying.clear();
        }
    }
    // The lists hold raw pointers that Tidy reads, so it has to come before the removed components
    // are freed.
    index.Tidy();
    removedComponents.clear();
}

void Scene::Clear() {
    index.Clear();
    Reshaped();
    // Walks a copy, since hooks may change the root list.
    for (Transform* r : std::vector<Transform*>(roots)) ReleaseTree(r->gameObject());
    roots.clear();
    pendingStart.clear();
    destroyQueue.clear();
    componentDestroyQueue.clear();
    removedComponents.clear();
    auto dying = std::move(owned);
    owned.clear();
    // Cleared again because a hook that read the index during the release would have rebuilt it.
    index.Clear();
    Reshaped();
    dying.clear();
}

std::vector<GameObject*> Scene::Subtree(GameObject* top) {
    std::vector<GameObject*> out;
    SceneIndex::AppendInOrder({top->xform}, out);
    return out;
}

std::vector<GameObject*> Scene::Objects() const { return index.Objects(); }

// For "A/B/C" it tries each root named A and looks up "B/C" below it. When that fails, the next
// root of the same name gets its turn.
GameObject* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* r : roots) {
        if (r->gameObject()->name != head) continue;
        if (slash == std::string_view::npos) return r->gameObject();
        if (Transform* t = r->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

template <void (Component::*hook)()>
void Scene::CallEach(size_t list) {
    // A copy: the hooks may change the lists.
    const std::vector<Component*> items = index.Items(list);
    // The flags are read just before each call, so a component switched off by an earlier hook is
    // skipped.
    for (Component* c : items)
        if (c->listed && c->awoken) (c->*hook)();
}

void Scene::UpdateAll() { CallEach<&Component::Update>(SceneIndex::kUpdate); }
void Scene::FixedUpdateAll() { CallEach<&Component::FixedUpdate>(SceneIndex::kFixedUpdate); }

}  // namespace engine
