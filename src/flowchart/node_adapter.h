#pragma once

#include "engine/base/object.h"

namespace Flowcharts {

class Node;

// What a node does, as the game code supplies it: one class of adapter for each kind of node.
class NodeAdapter {
public:
    virtual ~NodeAdapter() = default;

    virtual void Bind(const Engine::Ref<Node>& bound) { node = bound; }

    // Starts the node's action. When that is done, now or later, set the node's result fields and
    // call its SetFinish.
    virtual void Execute() {}

protected:
    Engine::Ref<Node> node;  // tests false once the graph is gone
};

}  // namespace Flowcharts
