// The engine: the loaded scenes and their objects, the frame loop, scene
// loading by name, deferred destruction, the frame clock, the seeded random
// generator, the application pause event and the platform settings (data
// directory, language, internet reachability, screen size).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"
#include "platform/object.h"
#include "platform/sequence.h"

namespace platform {

enum class Language { Japanese, English };
enum class Reachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};

class Camera;

struct PlatformSettings {
  std::string dataDir;  // persistent data directory (created on first use)
  Language language = Language::English;
  Reachability reachability = Reachability::ReachableViaLocalAreaNetwork;
  std::string assetsDir;  // where Resources and animation data are read
};

// Builds the contents of a scene (root objects are created into it).
using SceneBuilder = std::function<void(Engine&)>;

// A loaded scene: its root objects, in creation order.
class Scene {
 public:
  const std::string& name() const { return name_; }
  std::vector<GameObject*> RootObjects() const;
  size_t rootCount() const { return roots_.size(); }
  bool persistent() const { return persistent_; }

 private:
  friend class Engine;
  friend class GameObject;
  std::string name_;
  bool persistent_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

enum class LoadMode { Single, Additive };

// A scene load in progress. With allowSceneActivation false the load stops at
// progress 0.9 and the scene is not built until it is set true.
class SceneLoad {
 public:
  bool allowSceneActivation = true;
  bool isDone() const { return done_; }
  float progress() const { return progress_; }
  bool succeeded() const { return ok_; }
  const std::string& name() const { return name_; }

 private:
  friend class Engine;
  std::string name_;
  LoadMode mode_ = LoadMode::Single;
  bool unload_ = false;
  bool done_ = false;
  bool ok_ = false;
  float progress_ = 0;
  int64_t requestedFrame_ = 0;
};

// An object template: a name and a function that configures a new object
// (adding components and children). Instantiate names copies "<name>(Clone)".
struct Template {
  std::string name;
  std::function<void(GameObject&)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

// Uniform random numbers from a seeded generator.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void Seed(uint64_t seed) { gen_.seed(seed); }
  // Integer in [minInclusive, maxExclusive); minInclusive if the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  float Value() { return Range(0.0f, 1.0f); }
  std::mt19937_64& generator() { return gen_; }

 private:
  std::mt19937_64 gen_;
};

struct EngineConfig {
  PlatformSettings settings;
  uint64_t seed = 1;
  Vec2 screenSize{540, 960};
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of the running program or test (the last one constructed).
  static Engine* Current();
  static Engine& Get();

  // ---- scenes ----
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  std::vector<std::string> SceneNames() const;
  // Requests are carried out at the end of the frame (after Update, the
  // sequences and deferred destruction), in the order they were made.
  std::shared_ptr<SceneLoad> LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
  std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name,
                                            LoadMode mode = LoadMode::Single);
  std::shared_ptr<SceneLoad> UnloadScene(const std::string& name);
  // Builds a scene at once (the program's first scene, tests).
  bool LoadSceneNow(const std::string& name, LoadMode mode = LoadMode::Single);
  bool IsSceneLoaded(std::string_view name) const;
  Scene* GetScene(std::string_view name) const;
  Scene* activeScene() const { return active_; }
  Scene* persistentScene() const { return persistent_.get(); }
  // Loaded scenes in load order (the persistent scene not included).
  std::vector<Scene*> loadedScenes() const;
  // Told when a scene load (not an unload) is requested and when its scene
  // has been built (developer tools); one listener.
  enum class SceneEvent { Requested, Built };
  using SceneListener = std::function<void(const std::string& scene, SceneEvent event)>;
  void SetSceneListener(SceneListener listener) { sceneListener_ = std::move(listener); }

  // ---- objects ----
  // A new object: a child of parent, else a root of the scene being built, else of the active
  // scene.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  GameObject* Instantiate(const Template& t, GameObject* parent = nullptr);
  GameObject* Instantiate(const Template& t, GameObject* parent, Vec3 localPosition,
                          Quat localRotation = {});
  // Active object by name, searched through the loaded scenes (persistent first).
  GameObject* Find(std::string_view name) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : components_)
      if (!c->destroyed_ && c->IsAlive() && (includeInactive || c->isActiveAndEnabled()))
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  // The active cameras in creation order, as FindObjectsOfType<Camera> finds
  // them, from a list of their own: the 2D layer's mapping asks every frame.
  std::vector<Camera*> ActiveCameras() const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : components_)
      if (!c->destroyed_ && c->IsAlive() && (includeInactive || c->isActiveAndEnabled()))
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
  }
  void Destroy(GameObject* o);
  void Destroy(GameObject* o, double delaySeconds);
  void Destroy(Component* c);
  // The screen stack, bottom to top: the loaded scenes in load order, the
  // persistent scene, then the covers and the overlays (GameObject::stackPlace).
  // Input goes to the top first; the 2D layer is drawn bottom up.
  int StackLayer(const GameObject& o) const;
  // Visits every object of every loaded scene depth first (persistent scene first).
  void ForEachObject(const std::function<void(GameObject&)>& fn,
                     bool includeInactive = false) const;

  // ---- frame loop ----
  // One frame of duration dt: pointer events, Start, Update, sequences,
  // delayed and deferred destruction, scene loads.
  void Step(double dt);
  // The frame's time as the game's animations see it: dt times timeScale.
  double deltaTime() const { return dt_; }
  double time() const { return time_; }
  // The frame's own duration, whatever the time scale (waits of the rules).
  double unscaledDeltaTime() const { return unscaledDt_; }
  // Animations, waits of sequences and delayed destruction run this much
  // faster (a quicker pace); 1 by default.
  double timeScale = 1;
  int64_t frameCount() const { return frame_; }
  void SetPaused(bool paused);  // sends OnApplicationPause to every component
  bool paused() const { return paused_; }
  void Quit() { quit_ = true; }
  // The window's close request (its button, Ctrl+Q, SIGTERM, SIGINT): what
  // the application pause does (the options are saved), then quit.
  void RequestClose();
  bool quitRequested() const { return quit_; }

  SequenceRunner& sequences() { return sequences_; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  PlatformSettings& settings() { return settings_; }
  const PlatformSettings& settings() const { return settings_; }
  Vec2 screenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 s) { screenSize_ = s; }

  // Persistent data directory, created if missing.
  std::string DataDir() const;
  bool IsLanguageJapanese() const { return settings_.language == Language::Japanese; }

 private:
  friend class GameObject;
  friend class Component;
  void Register(Component* c);
  void AwakeComponent(Component* c);
  void FlushAwakes();
  void ProcessDestroyed();
  void ProcessSceneOps();
  bool Execute(SceneLoad& op);
  void DestroyScene(Scene& s);
  void FreeObject(std::unique_ptr<GameObject> o);
  Scene* NewScene(const std::string& name);
  Scene* TargetScene() const;

  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  int buildDepth_ = 0;
  std::vector<Component*> pendingAwake_;
  std::vector<Component*> components_;  // creation order
  std::vector<Camera*> cameras_;        // those of components_ that are cameras
  std::vector<GameObject*> destroyQueue_;
  struct Delayed {
    Handle<GameObject> obj;
    double remaining;
  };
  std::vector<Delayed> delayed_;
  std::vector<int64_t> delayedFrames_;
  std::vector<Component*> componentQueue_;
  std::vector<std::shared_ptr<SceneLoad>> sceneOps_;
  SceneListener sceneListener_;
  void Notify(const std::string& scene, SceneEvent event) const {
    if (sceneListener_) sceneListener_(scene, event);
  }
  SequenceRunner sequences_;
  Input input_;
  Random random_;
  PlatformSettings settings_;
  Vec2 screenSize_;
  double dt_ = 0;
  double unscaledDt_ = 0;
  double time_ = 0;
  int64_t frame_ = 0;
  bool paused_ = false;
  bool quit_ = false;
  bool stepping_ = false;
  Engine* previous_ = nullptr;
};

}  // namespace platform
