/*
 * Evaluates a tree from its root every frame, with no memory of where the last pass stopped. A
 * parent owns its children and evaluates them in order. Each child keeps a plain pointer back,
 * which the data lookups climb.
 */
#include "framework/core/states/behaviour_tree.h"

namespace VornikStudio::BehaviourTree {

Node::Node(std::vector<std::unique_ptr<Node>> children) {
    for (std::unique_ptr<Node>& child : children)
        Attach(std::move(child));
}

// `child` must not be null.
Node& Node::Attach(std::unique_ptr<Node> child) {
    child->_parent = this;
    return *_children.emplace_back(std::move(child));
}

std::any Node::GetData(const std::string& key) const {
    for (const Node* node = this; node; node = node->_parent) {
        const auto found = node->_dataContext.find(key);
        if (found != node->_dataContext.end() && (node == this || found->second.has_value()))
            return found->second;
    }
    return {};
}

// Erases a single entry, so an ancestor's value under the same key can show through afterwards.
bool Node::ClearData(const std::string& key) {
    return _dataContext.erase(key) > 0 || (_parent && _parent->ClearData(key));
}

NodeState Selector::Evaluate() {
    for (const std::unique_ptr<Node>& child : _children)
        if (const NodeState result = child->Evaluate(); result != NodeState::Failure)
            return _state = result;
    return _state = NodeState::Failure;
}

// A running child does not end the pass: Running then Success gives Running, but Running then
// Failure gives Failure. Without children it succeeds.
NodeState Sequence::Evaluate() {
    bool isAnyRunning = false;
    for (const std::unique_ptr<Node>& child : _children) {
        const NodeState result = child->Evaluate();
        if (result == NodeState::Failure)
            return _state = result;
        isAnyRunning |= result == NodeState::Running;
    }
    return _state = isAnyRunning ? NodeState::Running : NodeState::Success;
}

void Tree::OnUpdate() {
    if (_root)
        _root->Evaluate();
}

} // namespace VornikStudio::BehaviourTree
