#include "engine/graph/graph_reader.h"

#include <nlohmann/json.hpp>

namespace Engine {

void GraphReader::Read() {
    _json.AllowOnly({"nodes", "edges"});
    const JsonReader nodes = _json.Member("nodes");
    _graph._byId.reserve(nodes.Raw().size());  // rehashing shows in the load of a large graph
    nodes.ForEachElement([this](const JsonReader& entry) { ReadNode(entry); });
    if (const auto edges = _json.Find("edges")) {
        edges->ForEachElement([this](const JsonReader& entry) { ReadEdge(entry); });
    }
}

void GraphReader::ReadNode(const JsonReader& entry) {
    const std::string& id = entry.Member("id").Text();
    if (id.empty()) entry.Fail("the id is empty");
    if (_graph._byId.contains(id)) entry.Fail(fmt::format("there is already a node \"{}\"", id));

    // From here on, a mistake names the node rather than its place in the list.
    JsonContext context = entry.Context();
    context.file = fmt::format("{}: node \"{}\"", context.file, id);
    const JsonReader json(entry.Raw(), context);

    // Not "type", as in templates: several kinds have a field of that name.
    const std::string& kindName = json.Member("kind").Text();
    const Kind<GraphNode>* kind = TypeRegistry<GraphNode>::Find(kindName);
    if (!kind) json.Fail(fmt::format("unknown kind \"{}\"", kindName));

    GraphNode& node = *_graph._nodes.emplace_back(kind->create());
    node._id = id;
    node._owner = _graph.weak_from_this();
    node._storedFields = &kind->info;
    kind->info.Read(dynamic_cast<void*>(&node), json, {"id", "kind"});
    node.DeclarePorts(node._ports);
    _graph._byId.emplace(node._id, &node);
}

void GraphReader::ReadEdge(const JsonReader& entry) const {
    entry.AllowOnly({"from", "to"});
    const JsonReader from = entry.Member("from");
    const JsonReader to = entry.Member("to");
    Port& output = ReadEnd(from, &Ports::_outputs, "output");
    Port& input = ReadEnd(to, &Ports::_inputs, "input");
    if (output.Type() != input.Type()) {
        entry.Fail(fmt::format("\"{}\" gives {}, but \"{}\" takes {}", from.Text(),
                               TypeName(output.Type()), to.Text(), TypeName(input.Type())));
    }
    if (input._edges == Edges::One && !input._connections.empty()) {
        entry.Fail(fmt::format("\"{}\" takes only one edge", to.Text()));
    }
    output._connections.push_back(&input);
    input._connections.push_back(&output);
}

Port& GraphReader::ReadEnd(const JsonReader& end, std::vector<Port> Ports::*side,
                           std::string_view sideName) const {
    const std::string_view text = end.Text();
    const std::size_t dot = text.rfind('.');  // an id may have dots of its own
    if (dot == text.npos) end.Fail(fmt::format("expected \"node.port\", not \"{}\"", text));
    const std::string_view id = text.substr(0, dot);
    const std::string_view portName = text.substr(dot + 1);

    const auto node = _graph._byId.find(id);
    if (node == _graph._byId.end()) end.Fail(fmt::format("there is no node \"{}\"", id));

    std::vector<Port>& ports = node->second->_ports.*side;
    for (Port& port : ports) {
        if (port.FieldName() == portName) return port;
    }
    std::vector<std::string_view> names;
    names.reserve(ports.size());
    for (const Port& port : ports) names.push_back(port.FieldName());
    end.Fail(fmt::format("node \"{}\" has no {} \"{}\"; it has: {}", id, sideName, portName,
                         names.empty() ? "none" : fmt::to_string(fmt::join(names, ", "))));
}

}  // namespace Engine
