// One model's place in its state graph: parameter values, and for each layer the playing state and those fading out.
#pragma once

#include "engine/animation/state_graph.h"

namespace Engine {

class StatePlayer {
public:
    struct Playing {
        int state = 0;
        double progress = 0;
        float presence = 1; // How far it has faded in over the states before it.
        float fadeSeconds = 0;
    };
    struct Layer {
        float weight = 1;
        std::vector<Playing> playing; // The current state is last.
    };

    explicit StatePlayer(const StateGraph& graph);
    const StateGraph& Graph() const { return _graph; }

    void Restart(); // Layer weights stay.
    float* FindParameter(int hash);
    Layer* FindLayer(int layer);
    bool Enter(int stateHash, float fadeSeconds, float progress);

    // Returns the clip events passed, in order.
    std::vector<std::string> Advance(float seconds);
    void WritePose(std::span<PartPose> pose) const;

private:
    struct Mix {
        const Clip* first = nullptr;
        const Clip* second = nullptr;
        float share = 0; // Of the second.

        float Seconds() const { return first ? glm::mix(first->Length(), second->Length(), share) : 1; }
    };

    Mix MixOf(const StateGraph::State& state) const;
    void Begin(std::size_t layer, int state, float fadeSeconds, float progress);
    void TakeTransition(std::size_t layer);

    const StateGraph& _graph;
    std::vector<float> _values;
    std::vector<Layer> _layers;
};

} // namespace Engine
