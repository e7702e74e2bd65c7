#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/maths.h"
#include "engine/base/type_registry.h"
#include "engine/graph/port.h"

namespace Engine {

class NodeGraph;

// A node of a NodeGraph. A kind of node lists its stored fields in Describe and its ports in
// DeclarePorts, and is made loadable by RegisterGraphNode.
//
// Nodes live exactly as long as their graph, so they may point at each other. Anything that could
// outlive the graph holds a Ref.
class GraphNode : public Object {
public:
    // Raised by RunProcess.
    Event<> Processed;

    // What the file calls it; unique in the graph.
    const std::string& Id() const { return _id; }

    // Holding the result keeps every node of the graph alive.
    std::shared_ptr<NodeGraph> Owner() const { return _owner.lock(); }

    // Higher than that of every node that leads here, cycles aside.
    int ComputeOrder() const { return _computeOrder; }

    std::span<const Port> Inputs() const { return _ports._inputs; }
    std::span<const Port> Outputs() const { return _ports._outputs; }

    // By field name; null when there is none.
    const Port* FindInput(std::string_view fieldName) const;
    const Port* FindOutput(std::string_view fieldName) const;

    // The node at the start of each edge into any input.
    std::vector<GraphNode*> InputNodes() const;

    // Takes the value that arrives at an input by its first edge. False, with `target` as it was,
    // when nothing arrives or it is no T.
    template <class T>
    bool ReadInput(std::string_view fieldName, T& target) const {
        const std::any arriving = InputValue(fieldName);
        const T* value = std::any_cast<T>(&arriving);
        if (value) target = *value;
        return value != nullptr;
    }

    // What an output hands on: its field's value, unless overridden.
    virtual std::any GetValue(const Port& output) const { return output.FieldValue(); }

    // Calls Process, then raises Processed.
    void RunProcess();

    // For authoring tools. The fields are the stored ones, then those that only declare a port.
    virtual std::string DisplayName() const;
    virtual std::string MenuPath() const { return DisplayName(); }
    virtual Color color() const { return Color::Clear(); }
    virtual std::vector<std::string_view> GetNodeFields() const;

    std::string ToString() const override;

protected:
    GraphNode() = default;

    // An override calls its base's first.
    virtual void DeclarePorts(Ports&) {}

    // Once, at the end of loading, when every node has its fields and edges.
    virtual void Init() {}

    // Whenever the graph is enabled.
    virtual void Enable() {}

    virtual void Process() {}

private:
    friend class GraphReader;
    friend class NodeGraph;

    std::any InputValue(std::string_view fieldName) const;

    std::string _id;
    std::weak_ptr<NodeGraph> _owner;
    const TypeInfo* _storedFields = nullptr;
    Ports _ports{*this};
    int _computeOrder = 0;
};

// Lets graph files ask for T by its full name.
template <std::derived_from<GraphNode> T>
void RegisterGraphNode() {
    TypeRegistry<GraphNode>::Add<T>(FullTypeName(typeid(T)));
}

}  // namespace Engine
