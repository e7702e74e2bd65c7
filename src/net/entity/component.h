#pragma once

#include <cstdint>
#include <memory>

#include "net/utils/type.h"

namespace NetMessage {

class Entity;

// A component gets a build step by deriving from the IBuild of its argument types.
template <class... Args>
class IBuild {
public:
    virtual void OnBuild(Args... args) = 0;

protected:
    ~IBuild() = default;
};

// A node of the messaging layer's tree; it has nothing to do with the scene's components. Each is
// held by shared_ptr and knows its owner weakly. Main thread only.
class Component : public std::enable_shared_from_this<Component> {
public:
    std::int64_t InstanceId;  // 0 once disposed

    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Null for a root, and once the owner is gone.
    Component* Owner() const { return ownerLife.expired() ? nullptr : owner; }
    void SetOwner(Component* newOwner);

    template <class T>
    T* GetOwner() const {
        return dynamic_cast<T*>(Owner());
    }

    NetMessage::Entity* Entity() const;

    bool IsFromPool() const { return isFromPool; }

    // True also brings a disposed component back, with a new id.
    void SetIsFromPool(bool value);

    bool IsDisposed() const { return InstanceId == 0; }

    // Runs the build step that takes exactly these types; without one, does nothing.
    template <class... Args>
    void Build(Args... args) {
        if (auto* step = dynamic_cast<IBuild<Args...>*>(this)) step->OnBuild(std::move(args)...);
    }

    // Leaves the owner link alone, and an entity's components too.
    virtual void Dispose();

private:
    Component* owner = nullptr;
    std::weak_ptr<Component> ownerLife;
    bool isFromPool = false;
};

using ComponentType = BasicType<std::shared_ptr<Component>>;

}  // namespace NetMessage
