// The frame loop, scene operations and deferred destruction.
#include "platform/engine.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "platform/camera.h"
#include "platform/close_signals.h"
#include "platform/log.h"

namespace platform {
namespace {
Engine* g_current = nullptr;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(gen_);
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
  return d(gen_);
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> out;
  for (auto& r : roots_)
    if (!r->destroyed()) out.push_back(r.get());
  return out;
}

Engine::Engine(EngineConfig config)
    : random_(config.seed), settings_(std::move(config.settings)), screenSize_(config.screenSize) {
  previous_ = g_current;
  g_current = this;
  persistent_ = std::make_unique<Scene>();
  persistent_->name_ = "DontDestroyOnLoad";
  persistent_->persistent_ = true;
}

Engine::~Engine() {
  sequences_.Clear();
  // Every object is destroyed: OnDestroy of awoken components, then freed.
  auto all = [this](const std::function<void(GameObject*)>& fn) {
    for (auto& r : persistent_->roots_) fn(r.get());
    for (auto& s : scenes_)
      for (auto& r : s->roots_) fn(r.get());
  };
  all([this](GameObject* r) { Destroy(r); });
  for (Component* c : components_)
    if (c->awoken_ && !c->destroyed_) {
      c->destroyed_ = true;
      c->OnDestroy();
    }
  sequences_.Clear();
  components_.clear();
  cameras_.clear();
  scenes_.clear();
  persistent_.reset();
  if (g_current == this) g_current = previous_;
}

Engine* Engine::Current() { return g_current; }
Engine& Engine::Get() { return *g_current; }

// ---- scenes ----

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  builders_[name] = std::move(builder);
}

bool Engine::HasScene(std::string_view name) const {
  return builders_.find(name) != builders_.end();
}

std::vector<std::string> Engine::SceneNames() const {
  std::vector<std::string> out;
  for (auto& [n, b] : builders_) out.push_back(n);
  return out;
}

std::shared_ptr<SceneLoad> Engine::LoadScene(const std::string& name, LoadMode mode) {
  auto op = std::make_shared<SceneLoad>();
  op->name_ = name;
  op->mode_ = mode;
  op->requestedFrame_ = -1;  // carried out at the end of this frame
  sceneOps_.push_back(op);
  Notify(name, SceneEvent::Requested);
  return op;
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(const std::string& name, LoadMode mode) {
  auto op = LoadScene(name, mode);
  op->requestedFrame_ = frame_;  // ready one frame after the request at the earliest
  return op;
}

std::shared_ptr<SceneLoad> Engine::UnloadScene(const std::string& name) {
  auto op = std::make_shared<SceneLoad>();
  op->name_ = name;
  op->mode_ = LoadMode::Additive;
  op->requestedFrame_ = -1;
  op->unload_ = true;
  sceneOps_.push_back(op);
  return op;
}

bool Engine::LoadSceneNow(const std::string& name, LoadMode mode) {
  SceneLoad op;
  op.name_ = name;
  op.mode_ = mode;
  Notify(name, SceneEvent::Requested);
  bool ok = Execute(op);
  ProcessDestroyed();
  return ok;
}

bool Engine::IsSceneLoaded(std::string_view name) const { return GetScene(name) != nullptr; }

Scene* Engine::GetScene(std::string_view name) const {
  for (auto& s : scenes_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

int Engine::StackLayer(const GameObject& o) const {
  const int scenes = static_cast<int>(scenes_.size());
  GameObject::StackPlace place = GameObject::StackPlace::Scene;
  const GameObject* root = &o;
  for (const GameObject* a = &o; a; a = a->parent()) {
    place = std::max(place, a->stackPlace);
    root = a;
  }
  if (place == GameObject::StackPlace::Cover) return scenes + 1;
  if (place == GameObject::StackPlace::Overlay) return scenes + 2;
  for (int i = 0; i < scenes; ++i)
    if (root->scene() == scenes_[static_cast<size_t>(i)].get()) return i;
  return scenes;  // the persistent scene
}

std::vector<Scene*> Engine::loadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_) out.push_back(s.get());
  return out;
}

Scene* Engine::NewScene(const std::string& name) {
  auto s = std::make_unique<Scene>();
  s->name_ = name;
  scenes_.push_back(std::move(s));
  return scenes_.back().get();
}

Scene* Engine::TargetScene() const {
  if (building_) return building_;
  if (active_) return active_;
  auto* self = const_cast<Engine*>(this);
  self->active_ = self->NewScene("Untitled");
  return active_;
}

void Engine::DestroyScene(Scene& s) {
  for (auto& r : s.roots_) Destroy(r.get());
  ProcessDestroyed();
  Scene* sp = &s;
  std::erase_if(scenes_, [sp](auto& p) { return p.get() == sp; });
  if (active_ == sp) active_ = scenes_.empty() ? nullptr : scenes_.back().get();
}

bool Engine::Execute(SceneLoad& op) {
  op.done_ = true;
  op.progress_ = 1;
  if (op.unload_) {
    Scene* s = GetScene(op.name_);
    if (!s) {
      Log::Warning("unload: scene not loaded: " + op.name_);
      return op.ok_ = false;
    }
    DestroyScene(*s);
    return op.ok_ = true;
  }
  auto it = builders_.find(op.name_);
  if (it == builders_.end()) {
    Log::Error("load: no scene registered under the name \"" + op.name_ + "\"");
    return op.ok_ = false;
  }
  if (op.mode_ == LoadMode::Single) {
    while (!scenes_.empty()) DestroyScene(*scenes_.back());
  }
  Scene* s = NewScene(op.name_);
  if (op.mode_ == LoadMode::Single || !active_) active_ = s;
  Scene* previous = building_;
  building_ = s;
  ++buildDepth_;
  SceneBuilder builder = it->second;  // a builder may register scenes
  builder(*this);
  --buildDepth_;
  building_ = previous;
  if (buildDepth_ == 0) FlushAwakes();
  Notify(op.name_, SceneEvent::Built);
  return op.ok_ = true;
}

void Engine::ProcessSceneOps() {
  while (!sceneOps_.empty()) {
    auto op = sceneOps_.front();
    if (!op->unload_) {
      bool async = op->requestedFrame_ >= 0;
      if (async && frame_ <= op->requestedFrame_) {
        op->progress_ = 0.5f;
        break;
      }
      if (!op->allowSceneActivation) {
        op->progress_ = 0.9f;
        break;
      }
    }
    sceneOps_.erase(sceneOps_.begin());
    Execute(*op);
  }
}

// ---- objects ----

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> o(new GameObject(*this, std::move(name)));
  GameObject* raw = o.get();
  if (parent) {
    parent->AdoptChild(std::move(o), parent->childList_.size());
  } else {
    Scene* s = TargetScene();
    raw->scene_ = s;
    s->roots_.push_back(std::move(o));
  }
  return raw;
}

GameObject* Engine::Instantiate(const Template& t, GameObject* parent) {
  ++buildDepth_;
  GameObject* o = CreateObject(t.name + "(Clone)", parent);
  if (t.build) t.build(*o);
  --buildDepth_;
  if (buildDepth_ == 0) FlushAwakes();
  return o;
}

GameObject* Engine::Instantiate(const Template& t, GameObject* parent, Vec3 localPosition,
                                Quat localRotation) {
  ++buildDepth_;
  GameObject* o = CreateObject(t.name + "(Clone)", parent);
  o->localPosition = localPosition;
  o->localRotation = localRotation;
  if (t.build) t.build(*o);
  --buildDepth_;
  if (buildDepth_ == 0) FlushAwakes();
  return o;
}

void Engine::Register(Component* c) {
  components_.push_back(c);
  if (auto* camera = dynamic_cast<Camera*>(c)) cameras_.push_back(camera);
}

std::vector<Camera*> Engine::ActiveCameras() const {
  std::vector<Camera*> out;
  for (Camera* c : cameras_)
    if (!c->destroyed_ && c->IsAlive() && c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

void Engine::AwakeComponent(Component* c) {
  if (c->awoken_ || c->destroyed_) return;
  if (buildDepth_ > 0) {
    pendingAwake_.push_back(c);
    return;
  }
  c->awoken_ = true;
  if (!c->BeforeAwake()) return;
  c->Awake();
}

void Engine::FlushAwakes() {
  for (size_t i = 0; i < pendingAwake_.size(); ++i) {
    Component* c = pendingAwake_[i];
    if (c->awoken_ || c->destroyed_ || !c->IsAlive()) continue;
    if (!c->object_->activeInHierarchy()) continue;  // awoken when activated
    c->awoken_ = true;
    if (!c->BeforeAwake()) continue;
    c->Awake();
  }
  pendingAwake_.clear();
}

GameObject* Engine::Find(std::string_view name) const {
  GameObject* found = nullptr;
  std::function<bool(GameObject*)> visit = [&](GameObject* o) {
    if (o->destroyed() || !o->activeSelf()) return false;
    if (o->name() == name) {
      found = o;
      return true;
    }
    for (auto* c : o->children())
      if (visit(c)) return true;
    return false;
  };
  for (auto& r : persistent_->roots_)
    if (visit(r.get())) return found;
  for (auto& s : scenes_)
    for (auto& r : s->roots_)
      if (visit(r.get())) return found;
  return nullptr;
}

void Engine::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
  std::function<void(GameObject*)> visit = [&](GameObject* o) {
    if (o->destroyed() || (!includeInactive && !o->activeSelf())) return;
    fn(*o);
    for (size_t i = 0; i < o->children().size(); ++i) visit(o->children()[i]);
  };
  for (size_t i = 0; i < persistent_->roots_.size(); ++i) visit(persistent_->roots_[i].get());
  for (auto& s : scenes_)
    for (size_t i = 0; i < s->roots_.size(); ++i) visit(s->roots_[i].get());
}

void Engine::Destroy(GameObject* o) {
  if (!o || o->destroyed()) return;
  o->MarkDestroyed();
  destroyQueue_.push_back(o);
}

void Engine::Destroy(GameObject* o, double delaySeconds) {
  if (!o || o->destroyed()) return;
  if (delaySeconds <= 0) return Destroy(o);
  delayed_.push_back({Handle<GameObject>(o), delaySeconds});
  delayedFrames_.push_back(frame_);
}

void Engine::Destroy(Component* c) {
  if (!c || c->destroyed_ || !c->IsAlive()) return;
  c->life_->alive = false;
  componentQueue_.push_back(c);
}

void Engine::ProcessDestroyed() {
  sequences_.Collect();
  while (!destroyQueue_.empty() || !componentQueue_.empty()) {
    // Components destroyed on their own.
    auto comps = std::move(componentQueue_);
    componentQueue_.clear();
    for (Component* c : comps) {
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      if (c->awoken_) c->OnDestroy();
    }
    // Whole objects: only the topmost of each destroyed subtree is freed
    // explicitly; decided before anything is freed.
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    std::vector<GameObject*> tops;
    for (GameObject* o : queue)
      if (!o->parent_ || o->parent_->IsAlive()) tops.push_back(o);
    std::function<void(GameObject*)> onDestroy = [&](GameObject* o) {
      for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        if (c->awoken_) c->OnDestroy();
      }
      for (size_t i = 0; i < o->childList_.size(); ++i) onDestroy(o->childList_[i]);
    };
    for (GameObject* o : tops) onDestroy(o);
    sequences_.Collect();
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    std::erase_if(cameras_, [](Camera* c) { return c->destroyed_; });
    std::erase_if(pendingAwake_, [](Component* c) { return c->destroyed_; });
    for (Component* c : comps) {
      GameObject* o = c->object_;
      if (!o || !o->IsAlive()) continue;  // freed with its object below
      auto& v = o->components_;
      std::erase_if(v, [c](auto& p) { return p.get() == c; });
    }
    for (GameObject* o : tops) {
      auto owned = o->DetachFromOwner();  // freed here
    }
  }
  // Scenes left without root objects are unloaded (a dialog removed by
  // destroying its root), except the active one.
  std::erase_if(scenes_, [this](auto& s) { return s.get() != active_ && s->roots_.empty(); });
}

// ---- frame loop ----

void Engine::Step(double dt) {
  if (CloseSignal()) RequestClose();
  stepping_ = true;
  ++frame_;
  unscaledDt_ = dt;
  dt = dt * timeScale;
  dt_ = dt;
  time_ += dt;
  sequences_.SetFrame(frame_);
  input_.Dispatch(*this);
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c->started_ && c->awoken_ && c->IsAlive() && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    }
  }
  size_t n = components_.size();
  for (size_t i = 0; i < n && i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->started_ && c->IsAlive() && c->isActiveAndEnabled()) c->Update();
  }
  sequences_.Step(frame_, dt);
  for (size_t i = 0; i < delayed_.size();) {
    if (delayedFrames_[i] < frame_) delayed_[i].remaining -= dt;
    GameObject* o = delayed_[i].obj.get();
    if (!o || delayed_[i].remaining <= 1e-9) {
      if (o) Destroy(o);
      delayed_.erase(delayed_.begin() + static_cast<long>(i));
      delayedFrames_.erase(delayedFrames_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  ProcessDestroyed();
  ProcessSceneOps();
  ProcessDestroyed();
  stepping_ = false;
}

void Engine::SetPaused(bool paused) {
  paused_ = paused;
  std::vector<Handle<Component>> all(components_.begin(), components_.end());
  for (auto& h : all)
    if (Component* c = h.get(); c && c->awoken_) c->OnApplicationPause(paused);
}

void Engine::RequestClose() {
  if (quit_) return;
  SetPaused(true);
  Quit();
}

std::string Engine::DataDir() const {
  std::error_code ec;
  if (!settings_.dataDir.empty()) std::filesystem::create_directories(settings_.dataDir, ec);
  return settings_.dataDir;
}

}  // namespace platform
