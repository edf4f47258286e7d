#pragma once
// Component singleton: Instance() adopts a component of type T already placed in the scene, or else
// makes a scene object named after the type under the scene root and adds T to it. The instance goes
// when its node does (a test resetting the engine starts with none). A second T that wakes while one
// is registered switches itself off and never ticks.
//
//   class TimerMgr : public SingleMono<TimerMgr> { ... void Update(float dt) override; };
//
// Main thread only.
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"

template <class T>
class SingleMono : public eng::Component {
 public:
  static T& Instance() {
    if (instance_) return *instance_;
    eng::Node& root = eng::Engine::Get().Root();
    if (T* found = root.GetComponentInChildren<T>(true)) {
      instance_ = found;
      registered_ = found;
      return *found;
    }
    eng::Node* node = root.CreateChild(TypeName());
    node->AddComponent<T>();  // its Awake registers it
    return *instance_;
  }
  static bool HasInstance() { return instance_ != nullptr; }
  // Destroys the singleton's scene object (tests); the next Instance() makes a fresh one.
  static void ResetForTests() {
    if (!instance_) return;
    T* old = instance_;
    instance_ = nullptr;
    registered_ = nullptr;
    if (eng::Node* n = old->GetNode()) {
      n->Destroy();
      eng::Node::FlushDestroyed();
    }
  }

  static std::string TypeName() {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(T).name();
    std::free(name);
    return out;
  }

  void Awake() override {
    if (!instance_) {
      instance_ = static_cast<T*>(this);
      registered_ = this;
    } else if (registered_ != this) {
      eng::Log::Warn(TypeName() + ": a second instance woke and switched itself off");
      SetEnabled(false);
    }
  }

 protected:
  SingleMono() = default;
  ~SingleMono() override {
    if (registered_ == this) {
      instance_ = nullptr;
      registered_ = nullptr;
    }
  }
  // Whether this object is the registered instance (a switched-off duplicate is not).
  bool IsTheInstance() const { return registered_ == this; }

 private:
  static inline T* instance_ = nullptr;
  static inline const SingleMono* registered_ = nullptr;  // the same object, seen as this base
};
