// A small behaviour-tree kit: nodes that share data with their descendants, a selector, a sequence, and a component
// that evaluates its tree every frame. It has a namespace of its own because trees and sequences mean other things too.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/prelude.h"

#include <any>
#include <map>
#include <string>

namespace VornikStudio::BehaviourTree {

enum class NodeState { Running, Success, Failure };

class Node {
public:
    Node() = default;
    explicit Node(std::vector<std::unique_ptr<Node>> children);
    Node(const Node&) = delete;
    virtual ~Node() = default;

    virtual NodeState Evaluate() { return NodeState::Failure; }
    NodeState State() const { return _state; }

    Node& Attach(std::unique_ptr<Node> child);
    Node* Parent() const { return _parent; }

    void SetData(const std::string& key, std::any value) { _dataContext[key] = std::move(value); }
    // This node's own value even if that is empty, or else the nearest ancestor's that is not.
    std::any GetData(const std::string& key) const;
    // From the nearest node that has it.
    bool ClearData(const std::string& key);

protected:
    NodeState _state = NodeState::Running;
    std::vector<std::unique_ptr<Node>> _children;

private:
    Node* _parent = nullptr;
    std::map<std::string, std::any> _dataContext;
};

// Stops at the first child that does not fail.
class Selector : public Node {
public:
    using Node::Node;
    NodeState Evaluate() override;
};

// Stops at the first child that fails, and is running while any child is.
class Sequence : public Node {
public:
    using Node::Node;
    NodeState Evaluate() override;
};

class Tree : public Component {
protected:
    virtual std::unique_ptr<Node> SetupTree() = 0;

private:
    void OnStart() override { _root = SetupTree(); }
    void OnUpdate() override;

    std::unique_ptr<Node> _root;
};

} // namespace VornikStudio::BehaviourTree
