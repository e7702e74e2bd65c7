#pragma once

#include <any>
#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class GraphNode;

// How many edges an input takes. An output takes any number.
enum class Edges { One, Many };

// Where edges meet a node. A port is declared by one of the node's fields, whose name and type it
// shares; an edge leads from an output to an input of the same type.
class Port {
public:
    GraphNode& Node() const { return *_node; }
    std::string_view FieldName() const { return _fieldName; }
    std::string_view DisplayName() const { return _displayName; }
    const std::type_info& Type() const { return *_type; }

    // The other end of each edge, in the order of the file.
    std::span<const Port* const> Connections() const { return _connections; }

    // What the declaring field holds now.
    std::any FieldValue() const { return _read(_field); }

    // The node at the other end of each edge, where it is a T.
    template <class T = GraphNode>
    std::vector<T*> ConnectedNodes() const {
        std::vector<T*> nodes;
        for (const Port* other : _connections) {
            if (T* node = dynamic_cast<T*>(other->_node)) nodes.push_back(node);
        }
        return nodes;
    }

private:
    friend class GraphReader;
    friend class Ports;

    template <class T>
    Port(GraphNode& node, const char* fieldName, const T& field, const char* displayName,
         Edges edges)
        : _node(&node),
          _fieldName(fieldName),
          _displayName(displayName),
          _type(&typeid(T)),
          _field(&field),
          _read([](const void* value) { return std::any(*static_cast<const T*>(value)); }),
          _edges(edges) {}

    GraphNode* _node;
    const char* _fieldName;
    const char* _displayName;
    const std::type_info* _type;
    const void* _field;
    std::any (*_read)(const void* field);
    Edges _edges;
    std::vector<const Port*> _connections;
};

// The ports of one node, in the order declared. Names are literals: they are not copied.
//
//     void Sum::DeclarePorts(Ports& ports) {
//         ports.Input("term", term, "Term", Edges::Many);
//         ports.Output("total", total, "Total");
//     }
class Ports {
public:
    template <class T>
    void Input(const char* fieldName, T& field, const char* displayName, Edges edges = Edges::One) {
        _inputs.push_back(Port(_node, fieldName, field, displayName, edges));
    }

    template <class T>
    void Output(const char* fieldName, T& field, const char* displayName) {
        _outputs.push_back(Port(_node, fieldName, field, displayName, Edges::Many));
    }

private:
    friend class GraphNode;
    friend class GraphReader;

    explicit Ports(GraphNode& node) : _node(node) {}

    GraphNode& _node;
    std::vector<Port> _inputs;
    std::vector<Port> _outputs;
};

}  // namespace Engine
