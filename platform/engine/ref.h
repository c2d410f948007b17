#pragma once
// Weak references to objects and components, for everything that outlives a call.
#include "platform/engine/engine.h"

namespace engine {

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const GameObject* o) : id_(o ? o->Id() : ObjectId{}) {}
  ObjectRef(const GameObject& o) : id_(o.Id()) {}
  GameObject* Get() const { return Engine::Current().Resolve(id_); }
  explicit operator bool() const { return Get() != nullptr; }
  // Switches the object on or off if it still exists; a destroyed one is left alone.
  void SetActive(bool on) const {
    if (GameObject* o = Get()) o->SetActive(on);
  }
  ObjectId Id() const { return id_; }
  friend bool operator==(const ObjectRef&, const ObjectRef&) = default;

 private:
  ObjectId id_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(const T* c) { Bind(c); }
  Ref(const T& c) { Bind(&c); }
  T* Get() const {
    GameObject* o = Engine::Current().Resolve(id_);
    if (!o) return nullptr;
    return dynamic_cast<T*>(o->FindComponent(serial_));
  }
  explicit operator bool() const { return Get() != nullptr; }
  ObjectId ObjectIdOf() const { return id_; }
  friend bool operator==(const Ref&, const Ref&) = default;

 private:
  void Bind(const T* c) {
    if (!c) return;
    id_ = c->gameObject().Id();
    serial_ = c->Serial();
  }
  ObjectId id_;
  uint32_t serial_ = 0;
};

}  // namespace engine
