#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "net/entity/component.h"

namespace NetMessage {

// The idle components of one type, oldest first. It owns them.
class ComponentQueue : public Component {
public:
    const std::string TypeName;

    explicit ComponentQueue(std::string typeName) : TypeName(std::move(typeName)) {}

    void Enqueue(std::shared_ptr<Component> component);

    // Both throw when the queue is empty.
    std::shared_ptr<Component> Dequeue();
    std::shared_ptr<Component> Peek() const;

    int Count() const { return static_cast<int>(queue.size()); }

    // Disposes the components too.
    void Dispose() override;

private:
    std::deque<std::shared_ptr<Component>> queue;
};

// Keeps components for reuse, by exact type.
class ObjectPool : public Component {
public:
    std::string Name;

    // The oldest idle one, or a new one; either way alive and marked as pooled.
    std::shared_ptr<Component> Fetch(ComponentType type);

    template <class T>
    std::shared_ptr<T> Fetch() {
        return std::static_pointer_cast<T>(Fetch(ComponentType::Of<T>()));
    }

    // The component keeps its id and its state.
    void Recycle(std::shared_ptr<Component> component);

    // Disposes every idle component.
    void Clear();

private:
    std::unordered_map<ComponentType, std::shared_ptr<ComponentQueue>> dictionary;
};

}  // namespace NetMessage
