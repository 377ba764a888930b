/*
 * Covers the behaviour tree from its parts upwards: how composites combine the results of their
 * children, how nodes share data along the chain of parents, and how a Tree component builds and
 * runs its nodes frame by frame. Fixed-result leaves make each composite case a plain list of
 * states.
 */
#include "framework/core/states/behaviour_tree.h"

#include "engine/scene/object.h"
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

namespace {

using namespace VornikStudio::BehaviourTree;
using enum NodeState;

class Leaf : public Node {
public:
    explicit Leaf(NodeState result) : _result(result) {}
    NodeState Evaluate() override { return _result; }

private:
    NodeState _result;
};

// Builds a composite over one Leaf per listed state, evaluates it once and returns the result. An
// empty list gives a composite without children.
template <class Composite>
NodeState Evaluated(std::initializer_list<NodeState> results) {
    // The children are unique pointers, which an initializer list could not hand over because its
    // elements can only be copied.
    std::vector<std::unique_ptr<Node>> children;
    for (const NodeState result : results)
        children.push_back(std::make_unique<Leaf>(result));
    Composite composite(std::move(children));
    const NodeState result = composite.Evaluate();
    EXPECT_EQ(composite.State(), result) << "the result is also kept";
    return result;
}

TEST(BehaviourTreeTest, SelectorsTakeTheFirstChildThatDoesNotFail) {
    EXPECT_EQ(Evaluated<Selector>({}), Failure);
    EXPECT_EQ(Evaluated<Selector>({Failure, Failure}), Failure);
    // Running counts as not failing, so the selector stops there and never reports the later
    // Success.
    EXPECT_EQ(Evaluated<Selector>({Failure, Running, Success}), Running);
    EXPECT_EQ(Evaluated<Selector>({Success, Running}), Success);
}

TEST(BehaviourTreeTest, SequencesFailAtTheFirstFailureAndRunWhileAnyChildRuns) {
    EXPECT_EQ(Evaluated<Sequence>({}), Success);
    EXPECT_EQ(Evaluated<Sequence>({Success, Success}), Success);
    EXPECT_EQ(Evaluated<Sequence>({Running, Success}), Running);
    // A running child does not end the sequence: the failure after it still decides the result.
    EXPECT_EQ(Evaluated<Sequence>({Running, Failure}), Failure);
}

TEST(BehaviourTreeTest, ALeafReadsAndClearsWhatItsAncestorsHold) {
    Node root;
    Node& branch = root.Attach(std::make_unique<Node>());
    Node& leaf = branch.Attach(std::make_unique<Node>());
    root.SetData("target", 7);
    branch.SetData("target", std::any());

    EXPECT_EQ(std::any_cast<int>(leaf.GetData("target")), 7) << "an empty value on the way is passed over";
    EXPECT_FALSE(branch.GetData("target").has_value()) << "a node's own value counts even when empty";
    EXPECT_FALSE(leaf.GetData("speed").has_value());

    // Clearing differs from reading: it removes the nearest entry even when that entry is empty,
    // so two calls are needed to reach the root's 7.
    EXPECT_TRUE(leaf.ClearData("target")); // The branch's, the nearest.
    EXPECT_TRUE(leaf.ClearData("target")); // Then the root's.
    EXPECT_FALSE(root.GetData("target").has_value());
    EXPECT_FALSE(leaf.ClearData("target"));
    EXPECT_EQ(leaf.Parent(), &branch);
}

// A one-leaf tree that counts how often it is asked.
class Patrol : public Tree {
public:
    int evaluations = 0;

private:
    class Step : public Node {
    public:
        explicit Step(int& count) : _count(count) {}
        NodeState Evaluate() override {
            ++_count;
            return Running;
        }

    private:
        // Refers to the counter in Patrol, so the test can read it although the node itself is out
        // of reach.
        int& _count;
    };

    std::unique_ptr<Node> SetupTree() override { return std::make_unique<Step>(evaluations); }
};

TEST(BehaviourTreeTest, ATreeIsBuiltAtItsStartAndEvaluatedOnceAFrame) {
    Testing::TestWorld world;
    Patrol& patrol = Engine::Object::Create("Guard").Add<Patrol>();
    EXPECT_EQ(patrol.evaluations, 0);
    // Three steps give three evaluations, so the frame that builds the tree also evaluates it.
    world.Step(3);
    EXPECT_EQ(patrol.evaluations, 3);
}

} // namespace
