#include "engine/graph/graph_node.h"

#include <algorithm>

namespace Engine {
namespace {

const Port* FindPort(std::span<const Port> ports, std::string_view fieldName) {
    for (const Port& port : ports) {
        if (port.FieldName() == fieldName) return &port;
    }
    return nullptr;
}

}  // namespace

const Port* GraphNode::FindInput(std::string_view fieldName) const {
    return FindPort(Inputs(), fieldName);
}

const Port* GraphNode::FindOutput(std::string_view fieldName) const {
    return FindPort(Outputs(), fieldName);
}

std::vector<GraphNode*> GraphNode::InputNodes() const {
    std::vector<GraphNode*> nodes;
    for (const Port& input : Inputs()) {
        for (const Port* output : input.Connections()) nodes.push_back(&output->Node());
    }
    return nodes;
}

std::any GraphNode::InputValue(std::string_view fieldName) const {
    const Port* input = FindInput(fieldName);
    if (!input || input->Connections().empty()) return {};
    const Port& output = *input->Connections().front();
    return output.Node().GetValue(output);
}

void GraphNode::RunProcess() {
    const auto keepAlive = Owner();
    Process();
    Processed();
}

std::string GraphNode::DisplayName() const {
    return TypeName(typeid(*this));
}

std::vector<std::string_view> GraphNode::GetNodeFields() const {
    std::vector<std::string_view> names;
    if (_storedFields) {
        for (const Field& field : _storedFields->fields) names.emplace_back(field.name);
    }
    for (const auto ports : {Inputs(), Outputs()}) {
        for (const Port& port : ports) {
            const std::string_view name = port.FieldName();
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
    }
    return names;
}

std::string GraphNode::ToString() const {
    return fmt::format("{} ({})", _id, TypeName(typeid(*this)));
}

}  // namespace Engine
