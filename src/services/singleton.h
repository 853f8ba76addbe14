// The one-instance pattern. SingletonComponent<T>: a screen component of
// which at most one may exist; it registers itself when created and a second
// copy destroys its own object. SingletonData<T>: a data holder created on
// first use on a new object "DataObject" that survives scene loads. A
// destroyed instance always reads as absent (weak handles), so that after a
// screen change Instance() finds the new screen's copy.
#pragma once

#include "platform/engine.h"

namespace services {

template <class T>
class SingletonComponent : public platform::Component {
 public:
  // The registered instance; if none is registered or it has been destroyed,
  // the loaded scenes are searched for a T, the first found is registered
  // and returned (null if there is none).
  static T* Instance() {
    if (T* t = instance_.get()) return t;
    platform::Engine* e = platform::Engine::Current();
    T* found = e ? e->FindObjectOfType<T>() : nullptr;
    instance_ = found;
    return found;
  }
  // Registers this component if nothing live is registered (true); true if
  // it is the registered one; otherwise destroys this component's whole
  // object and returns false.
  bool CheckInstance() {
    T* self = static_cast<T*>(this);
    T* current = instance_.get();
    if (!current) {
      instance_ = self;
      return true;
    }
    if (current == self) return true;
    engine().Destroy(gameObject());
    return false;
  }
  // Forgets the registration (tests).
  static void ResetInstance() { instance_.reset(); }

 protected:
  // Called at creation, before Awake: a second copy gets no Awake.
  bool BeforeAwake() override { return CheckInstance(); }

 private:
  static inline platform::Handle<T> instance_;
};

template <class T>
class SingletonData : public platform::Component {
 public:
  // The registered holder; if nothing live is registered, a new object named
  // "DataObject" is created with a T on it, registered, and marked to survive
  // scene loads. (Registered before its Awake, so Awake may call Instance.)
  static T* Instance() {
    if (T* t = instance_.get()) return t;
    platform::Engine& e = platform::Engine::Get();
    platform::GameObject* o = e.CreateObject("DataObject");
    o->DontDestroyOnLoad();
    o->SetActive(false);
    T* t = o->template AddComponent<T>();
    instance_ = t;
    o->SetActive(true);
    return t;
  }
  static bool Exists() { return instance_.get() != nullptr; }
  static void ResetInstance() { instance_.reset(); }

 private:
  static inline platform::Handle<T> instance_;
};

}  // namespace services
