// Objects: hierarchy edits, activation, transforms, component attachment.
#include "platform/object.h"

#include <algorithm>

#include "platform/engine.h"

namespace platform {

// Keeps the object tree and what hangs on it: who owns an object, whether it is active, where it
// stands in the world, and when its components wake. An object is owned by its parent or, as a
// root, by a scene, and moving it means detaching it and handing that ownership on. World values
// aren't stored; they are worked out from the local ones up the parent chain at each call.
// Components wake through the engine once their object is active in the hierarchy, so attaching,
// activating and reparenting each check for that.
Engine& Component::engine() const { return object_->engine(); }

bool Component::isActiveAndEnabled() const {
  return enabled && !destroyed_ && object_ && object_->activeInHierarchy();
}

SequenceHandle Component::StartSequence(Sequence s) {
  // The component's life token goes along as the owner; StopAllSequences later finds the sequences
  // by the same token.
  return engine().sequences().Start(std::move(s), life_);
}
void Component::StopSequence(const SequenceHandle& h) { engine().sequences().Stop(h); }
void Component::StopAllSequences() { engine().sequences().StopOwnedBy(life_.get()); }

GameObject::~GameObject() {
  // Children first, then components (their destructors may not touch the object).
  ownedChildren_.clear();
  childList_.clear();
  components_.clear();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The link to the object comes first, because engine() and the active check go through it.
  raw->object_ = this;
  components_.push_back(std::move(c));
  engine_->Register(raw);
  // On an inactive object the component is only registered; AwakeTree wakes it later.
  if (!destroyed() && activeInHierarchy()) engine_->AwakeComponent(raw);
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void GameObject::SetActive(bool on) {
  if (active_ == on) return;
  active_ = on;
  // Under an inactive ancestor nothing wakes yet; that happens when the ancestor is switched on.
  if (on && activeInHierarchy()) AwakeTree();
}

void GameObject::AwakeTree() {
  if (!active_ || destroyed()) return;
  // Goes by index and reads the size again each time, so the loop stays valid if waking a
  // component attaches another and the vector grows.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->awoken_ && !c->destroyed_) engine_->AwakeComponent(c);
  }
  for (size_t i = 0; i < childList_.size(); ++i) childList_[i]->AwakeTree();
}

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

// Only a root carries the scene pointer, so a child's scene is looked up there.
Scene* GameObject::scene() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

// Takes the object out of its parent or scene and returns the ownership. The caller must store the
// result, since dropping it destroys the object and its whole subtree. Null means that no owner
// held it.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  std::unique_ptr<GameObject> self;
  if (parent_) {
    auto& owned = parent_->ownedChildren_;
    auto it = std::find_if(owned.begin(), owned.end(), [this](auto& p) { return p.get() == this; });
    if (it != owned.end()) {
      self = std::move(*it);
      owned.erase(it);
    }
    std::erase(parent_->childList_, this);
    parent_ = nullptr;
  } else if (scene_) {
    auto& roots = scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [this](auto& p) { return p.get() == this; });
    if (it != roots.end()) {
      self = std::move(*it);
      roots.erase(it);
    }
    scene_ = nullptr;
  }
  return self;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child, size_t index) {
  child->parent_ = this;
  child->scene_ = nullptr;
  index = std::min(index, childList_.size());
  // childList_ holds the sibling order, while ownedChildren_ only owns and may be ordered
  // differently. The raw pointer is taken before the move empties the child.
  childList_.insert(childList_.begin() + static_cast<long>(index), child.get());
  ownedChildren_.push_back(std::move(child));
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // Refuses to hang an object below itself, which would make the parent walks endless.
  if (newParent == this || (newParent && newParent->IsChildOf(this))) return;
  // Read before detaching, as these values depend on the old parent chain.
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Vec3 worldScale = lossyScale();
  auto self = DetachFromOwner();
  if (!self) return;
  if (newParent) {
    newParent->AdoptChild(std::move(self), newParent->childList_.size());
  } else {
    Scene* s = engine_->TargetScene();
    scene_ = s;
    s->roots_.push_back(std::move(self));
  }
  if (worldPositionStays) {
    if (newParent) {
      // Converts the saved world values to the new parent's space. With a parent at x = 10 and
      // scale 2, a world x of 14 becomes local 2, and a world scale of 3 becomes 1.5. A parent
      // scale of 0 gives 0 instead of a division by zero.
      localPosition = newParent->WorldToLocal().MulPoint(worldPos);
      localRotation = newParent->rotation().Inverse() * worldRot;
      Vec3 ps = newParent->lossyScale();
      localScale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                    ps.z != 0 ? worldScale.z / ps.z : 0};
    } else {
      localPosition = worldPos;
      localRotation = worldRot;
      localScale = worldScale;
    }
  }
  if (activeInHierarchy()) AwakeTree();
}

// Follows names one level at a time, taking the first live child that matches. An empty path
// returns the object itself, and "a/" finds the same as "a".
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto* c : cur->childList_)
      if (!c->destroyed() && c->name_ == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

// Searches depth first: a child's whole subtree comes before its next sibling, so a deep match can
// win over a shallower one further on.
GameObject* GameObject::FindDescendant(std::string_view n) const {
  for (auto* c : childList_) {
    if (c->destroyed()) continue;
    if (c->name_ == n) return c;
    if (auto* d = c->FindDescendant(n)) return d;
  }
  return nullptr;
}

void GameObject::Destroy() { engine_->Destroy(this); }

// Only clears the life tokens of the object, its components and everything below; no memory is
// freed here, so pointers in the tree stay valid.
void GameObject::MarkDestroyed() {
  life_->alive = false;
  for (auto& c : components_) c->life_->alive = false;
  for (auto* ch : childList_) ch->MarkDestroyed();
}

void GameObject::DontDestroyOnLoad() {
  GameObject* r = root();
  Scene* p = engine_->persistentScene();
  if (r->scene_ == p) return;
  auto self = r->DetachFromOwner();
  if (!self) return;
  // Set after detaching, which clears the scene pointer. The whole tree moves, even when called on
  // a child.
  r->scene_ = p;
  p->roots_.push_back(std::move(self));
}

void GameObject::SetPosition(Vec3 world) {
  localPosition = parent_ ? parent_->WorldToLocal().MulPoint(world) : world;
}

Quat GameObject::rotation() const {
  Quat q = localRotation;
  // Each ancestor's rotation goes on the left, so the object's own rotation acts first.
  for (const GameObject* o = parent_; o; o = o->parent_) q = o->localRotation * q;
  return q;
}

void GameObject::SetRotation(Quat world) {
  localRotation = parent_ ? parent_->rotation().Inverse() * world : world;
}

Vec3 GameObject::lossyScale() const {
  Vec3 s = localScale;
  // Multiplies axis by axis and ignores rotation, so below a rotated object with an uneven scale
  // it only approximates what LocalToWorld does.
  for (const GameObject* o = parent_; o; o = o->parent_) s = s.Scaled(o->localScale);
  return s;
}

Mat4 GameObject::LocalToWorld() const {
  Mat4 m = Mat4::TRS(localPosition, localRotation, localScale);
  for (const GameObject* o = parent_; o; o = o->parent_)
    m = Mat4::TRS(o->localPosition, o->localRotation, o->localScale) * m;
  return m;
}

}  // namespace platform
