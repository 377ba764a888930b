// The "animator" section of a model: parameters, and layers of states with the transitions between them.
// It is shared by every copy of the model; StatePlayer holds one copy's place in it.
#pragma once

#include "engine/animation/clip.h"
#include "engine/content/one_or_many.h"

namespace Engine {

struct StateGraph {
    struct Speed {
        float factor = 1;
        std::string parameter;
    };

    struct State {
        std::vector<Marker> steps; // Clips by the value of `blend`; a plain state has one, an empty state none.
        std::string blend;
        Speed speed;

        int hash = 0;
        std::vector<const Clip*> clips;
        int blendParameter = -1;
        int speedParameter = -1;
    };

    struct Condition {
        enum Outcome { Less = 1, Equal = 2, Greater = 4 };
        bool Holds(float value) const;

        int parameter;
        int accepted; // Outcomes of comparing the parameter with `limit`.
        float limit;
        bool isTrigger;
    };

    struct Transition {
        void Describe(Fields& fields);

        OneOrMany<std::string> from;
        std::string to;
        std::string when;
        float after = 0;
        float fade = 0.15f;

        std::vector<bool> leaves; // By state.
        int target = 0;
        std::vector<Condition> conditions;
    };

    struct Layer {
        void Describe(Fields& fields);

        float weight = 1;
        OrderedMap<std::string, State> states;
        std::vector<Transition> transitions;

        const State& StateAt(int index) const { return states.begin()[index].second; }
        int FindState(int hash) const; // -1 if there is none.
    };

    static StateGraph OneStateEach(const Clips& clips);

    void Describe(Fields& fields);
    // Resolves every name; throws for one that is unknown. `clips` must outlive the graph.
    void Link(const Clips& clips);
    int FindParameter(int hash) const; // -1 if there is none.

    OrderedMap<std::string, std::string> parameters; // Name to kind.
    std::vector<Layer> layers;

private:
    int RequireParameter(const std::string& name) const;
    void Link(State& state, const Clips& clips) const;
    void Link(Transition& transition, const Layer& layer) const;
    Condition ParseCondition(const std::string& text) const;

    std::vector<int> _parameterHashes;
};

void VisitField(Fields& fields, StateGraph::Speed& speed);
void VisitField(Fields& fields, StateGraph::State& state);

} // namespace Engine
