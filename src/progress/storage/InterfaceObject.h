// A reference to a shared asset or scene object that must provide the interface T, resolved on use.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/Entity.h"
#include "platform/core/Log.h"

namespace onestroke {

// Readable type names for the log lines of unresolved references.
std::string FullTypeName(const std::type_info& type);   // "onestroke::IDataStorage"
std::string ShortTypeName(const std::type_info& type);  // "IDataStorage"

class AbstractInterfaceObject {
 public:
  virtual ~AbstractInterfaceObject() = default;
  virtual const std::type_info& TargetType() const = 0;

  // A shared asset (kept alive by the reference) or an object of a scene (an entity or a component,
  // owned by its scene).
  void SetAsset(std::shared_ptr<ILogContext> asset) {
    _asset = std::move(asset);
    _sceneObject = nullptr;
  }
  void SetSceneObject(ILogContext* object) {
    _sceneObject = object;
    _asset.reset();
  }
  ILogContext* objTarget() const { return _asset ? _asset.get() : _sceneObject; }

 protected:
  void LogMissing() const;
  void LogCannotCast(const ILogContext& target) const;

 private:
  std::shared_ptr<ILogContext> _asset;
  ILogContext* _sceneObject = nullptr;
};

template <class T>
class InterfaceObject final : public AbstractInterfaceObject {
 public:
  InterfaceObject() = default;
  InterfaceObject(std::shared_ptr<ILogContext> asset) { SetAsset(std::move(asset)); }  // NOLINT: reads as a binding
  template <class A>
  InterfaceObject(std::shared_ptr<A> asset) : InterfaceObject(std::static_pointer_cast<ILogContext>(asset)) {}

  const std::type_info& TargetType() const override { return typeid(T); }

  // The target as T; an entity gives its first component that provides T. Logs and returns null
  // when nothing is set or the target does not provide T.
  T* Value() const {
    ILogContext* target = objTarget();
    if (!target) {
      LogMissing();
      return nullptr;
    }
    if (auto* provided = dynamic_cast<T*>(target)) return provided;
    if (auto* entity = dynamic_cast<Entity*>(target))
      if (auto* component = entity->GetComponent<T>()) return component;
    LogCannotCast(*target);
    return nullptr;
  }
};

}  // namespace onestroke
