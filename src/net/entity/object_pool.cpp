/*
 * Keeps idle components in one queue per exact type. Recycle adds at the back and makes the queue
 * on first use; Fetch takes from the front, or creates a component when none is idle.
 */
#include "net/entity/object_pool.h"

namespace NetMessage {

void ComponentQueue::Enqueue(std::shared_ptr<Component> component) {
    if (!component) throw Engine::ArgumentError("Cannot queue a null component");
    // Dequeue leaves this link in place, so a fetched component still names the queue as its owner
    // until SetOwner is called again.
    component->SetOwner(this);
    queue.push_back(std::move(component));
}

std::shared_ptr<Component> ComponentQueue::Dequeue() {
    // Peek throws on an empty queue, so pop_front never runs on one.
    std::shared_ptr<Component> oldest = Peek();
    queue.pop_front();
    return oldest;
}

std::shared_ptr<Component> ComponentQueue::Peek() const {
    if (queue.empty()) throw Engine::Error("The queue of {} is empty", TypeName);
    return queue.front();
}

void ComponentQueue::Dispose() {
    if (IsDisposed()) return;
    Component::Dispose();
    // The member is emptied before the walk, so a Dispose that reaches back into this queue cannot
    // change the list being walked.
    for (const auto& component : std::exchange(queue, {})) {
        component->SetIsFromPool(false);
        component->Dispose();
    }
}

std::shared_ptr<Component> ObjectPool::Fetch(ComponentType type) {
    const auto found = dictionary.find(type);
    const bool hasIdle = found != dictionary.end() && found->second->Count() > 0;
    std::shared_ptr<Component> component = hasIdle ? found->second->Dequeue() : type.Create();
    component->SetIsFromPool(true);
    return component;
}

void ObjectPool::Recycle(std::shared_ptr<Component> component) {
    if (!component) throw Engine::ArgumentError("Cannot recycle a null component");
    // On a reference to a polymorphic object typeid gives the dynamic type, not Component.
    const Component& idle = *component;
    const ComponentType type(typeid(idle));
    if (!dictionary.contains(type)) {
        const auto queue = std::make_shared<ComponentQueue>(type.Name());
        queue->SetOwner(this);
        dictionary.emplace(type, queue);
    }
    dictionary.at(type)->Enqueue(std::move(component));
}

void ObjectPool::Clear() {
    for (const auto& [type, queue] : std::exchange(dictionary, {})) {
        queue->SetIsFromPool(false);
        queue->Dispose();
    }
}

}  // namespace NetMessage
