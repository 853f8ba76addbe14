// Game objects and components: names, parents and children, transforms,
// active flags, component hooks and weak handles. A destroyed object or
// component reads as absent at once through every Handle; its memory is freed
// at the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/math.h"
#include "platform/sequence.h"

namespace platform {

class Engine;
class GameObject;
class Scene;
class DrawContext;
struct PointerEvent;

struct LifeToken {
  bool alive = true;
};

// Base of everything a Handle can refer to.
class Object {
 public:
  Object() : life_(std::make_shared<LifeToken>()) {}
  virtual ~Object() { life_->alive = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<LifeToken>& life() const { return life_; }

 protected:
  std::shared_ptr<LifeToken> life_;
};

// A weak reference: get() is null once the target has been destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) : ptr_(p) {
    if (p) life_ = p->life();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& o) : Handle(static_cast<T*>(o.get())) {}
  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<const LifeToken> life_;
};

// Base of components. Hooks: Awake (at creation, once the object is active),
// Start (before its first Update), Update (every frame while active and
// enabled), OnApplicationPause, OnDestroy (at the end of the frame of Destroy).
// Pointer hooks are called on every enabled component of the touched object.
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject* gameObject() const { return object_; }
  GameObject& object() const { return *object_; }
  Engine& engine() const;
  bool enabled = true;
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnDestroy() {}

  // Drawing: called once per rendered frame while active and enabled.
  virtual void Draw(DrawContext& /*dc*/) {}

  // Pointer events (one primary pointer, a finger).
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}  // released over the object it pressed
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerOver(const PointerEvent&) {}  // every frame the finger is over it
  virtual bool HandlesDrag() const { return false; }  // receives drags of touches below it
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  // Starts a timed sequence owned by this component: it ends when the
  // component or its object is destroyed.
  SequenceHandle StartSequence(Sequence s);
  void StopSequence(const SequenceHandle& h);
  void StopAllSequences();

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 protected:
  // Runs before Awake; returning false means the component destroyed its
  // object and gets no Awake (used by SingletonComponent).
  virtual bool BeforeAwake() { return true; }

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* object_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};

class GameObject final : public Object {
 public:
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  Engine& engine() const { return *engine_; }

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return childList_; }
  size_t childCount() const { return childList_.size(); }
  GameObject* child(size_t i) const { return childList_[i]; }
  // With worldPositionStays the world placement is kept; otherwise the local
  // values are kept. A null parent makes it a root of the active scene.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  GameObject* root();
  Scene* scene() const;
  // Direct child by name, or a path "a/b/c" of names.
  GameObject* FindChild(std::string_view path) const;
  // Any descendant by name (depth first).
  GameObject* FindDescendant(std::string_view name) const;
  bool IsChildOf(const GameObject* ancestor) const;

  // Active flags.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* ch : childList_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Destruction (deferred to the end of the frame; reads as absent at once).
  void Destroy();
  bool destroyed() const { return !life_->alive; }
  // Marks this object's root to survive scene loads.
  void DontDestroyOnLoad();
  // Where the object and its children stand in the screen stack: in their
  // scene's place, or above every scene (a screen's fade covering its
  // dialogs; the overlays of the platform services, over everything).
  enum class StackPlace { Scene, Cover, Overlay };
  StackPlace stackPlace = StackPlace::Scene;

  // Transform.
  Vec3 localPosition{};
  Quat localRotation{};
  Vec3 localScale{1, 1, 1};
  Vec3 position() const { return LocalToWorld().Translation(); }
  void SetPosition(Vec3 world);
  Quat rotation() const;
  void SetRotation(Quat world);
  Vec3 localEulerAngles() const { return localRotation.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 e) { localRotation = Quat::Euler(e); }
  Vec3 lossyScale() const;
  Mat4 LocalToWorld() const;
  Mat4 WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
  Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
  Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }

 private:
  friend class Engine;
  friend class Scene;
  GameObject(Engine& e, std::string name) : engine_(&e), name_(std::move(name)) {}
  void Attach(std::unique_ptr<Component> c);
  void MarkDestroyed();
  std::unique_ptr<GameObject> DetachFromOwner();
  void AdoptChild(std::unique_ptr<GameObject> child, size_t index);
  void AwakeTree();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto* ch : childList_) ch->CollectInChildren<T>(out, includeInactive);
  }

  Engine* engine_;
  std::string name_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots only
  bool active_ = true;
  std::vector<std::unique_ptr<GameObject>> ownedChildren_;
  std::vector<GameObject*> childList_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform
