/*
 * Reads a state machine of parameters, layers, states and transitions, then resolves its names so
 * that playing it needs no text lookups. Describe fills in the names as written; Link afterwards
 * turns them into hashes, indices and parsed conditions, and throws on a name that does not exist.
 * Link has to run before FindState or FindParameter can find anything, and only once, since it
 * appends to its lists.
 */
#include "engine/animation/state_graph.h"

#include "engine/animation/animator.h"

#include <fmt/format.h>

#include <sstream>

namespace Engine {
namespace {

[[noreturn]] void ThrowUnknown(std::string_view what, std::string_view name) {
    throw std::runtime_error(fmt::format("there is no {} \"{}\"", what, name));
}

} // namespace

// A text names the parameter that sets the speed; anything else is read as a fixed factor.
void VisitField(Fields& fields, StateGraph::Speed& speed) {
    if (fields.Peek() == Fields::Shape::Text)
        fields.Value(speed.parameter);
    else
        VisitField(fields, speed.factor);
}

void VisitField(Fields& fields, StateGraph::State& state) {
    std::string clip;
    if (fields.Peek() == Fields::Shape::Text) {
        fields.Value(clip);
    } else if (fields.BeginRecord()) {
        fields("clip", clip)("blend", state.blend)("clips", state.steps)("speed", state.speed);
        if (state.blend.empty() != state.steps.empty())
            fields.Fail("\"blend\" and \"clips\" go together");
        // Equal neighbours fail too: values 0, 1, 1 are refused.
        if (std::ranges::adjacent_find(state.steps, std::ranges::greater_equal(), &Marker::at) != state.steps.end())
            fields.Fail("the values of \"clips\" must rise");
        fields.EndRecord();
    }
    // A lone clip becomes a single step at 0, so that Link has one form to handle.
    if (!clip.empty())
        state.steps = {{0, clip}};
}

bool StateGraph::Condition::Holds(float value) const {
    // Exactly one outcome is picked and tested against the accepted bits. For "<=" these are Less
    // and Equal, so with a limit of 3 the values 2 and 3 hold and 4 does not.
    return accepted & (value < limit ? Less : value > limit ? Greater : Equal);
}

void StateGraph::Transition::Describe(Fields& fields) {
    fields.Required("from", from).Required("to", to)("when", when)("after", after)("fade", fade);
}

void StateGraph::Layer::Describe(Fields& fields) {
    fields("weight", weight)("states", states)("transitions", transitions);
    if (states.empty())
        fields.Fail("a layer needs a state");
}

// The result is the state's position in the layer, which also indexes a transition's `leaves`. It
// is -1 if no state has the hash.
int StateGraph::Layer::FindState(int hash) const {
    const auto found = std::ranges::find(states, hash, [](const auto& entry) { return entry.second.hash; });
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

// Gives each clip a state of its own name in one layer, with no transitions, and no layer at all
// without clips. The result still has to be linked.
StateGraph StateGraph::OneStateEach(const Clips& clips) {
    StateGraph graph;
    graph.layers.resize(clips.empty() ? 0 : 1);
    for (const auto& [name, clip] : clips)
        graph.layers[0].states[name].steps = {{0, name}};
    return graph;
}

void StateGraph::Describe(Fields& fields) {
    fields("parameters", parameters)("layers", layers);
    // The graph's own record is also read as a layer and put in front, so its states form layer 0
    // and the first entry of "layers" becomes layer 1. The graph itself therefore needs at least
    // one state.
    layers.emplace(layers.begin())->Describe(fields);
    for (const auto& [name, kind] : parameters)
        if (kind != "float" && kind != "int" && kind != "bool" && kind != "trigger")
            fields.Fail(fmt::format("parameter \"{}\" must be a float, int, bool or trigger", name));
}

void StateGraph::Link(const Clips& clips) {
    // Parameter hashes come first, because linking states and parsing conditions look parameters
    // up in this list.
    for (const auto& [name, kind] : parameters)
        _parameterHashes.push_back(Animator::Hash(name));
    for (Layer& layer : layers) {
        // All states of the layer get their hashes before its transitions are linked, since those
        // find their states by hash.
        for (auto& [name, state] : layer.states) {
            state.hash = Animator::Hash(name);
            Link(state, clips);
        }
        for (Transition& transition : layer.transitions)
            Link(transition, layer);
    }
}

void StateGraph::Link(State& state, const Clips& clips) const {
    for (const Marker& step : state.steps) {
        if (!clips.contains(step.name))
            ThrowUnknown("clip", step.name);
        // Appended in step order, so clips and steps share an index.
        state.clips.push_back(clips.Find(step.name));
    }
    if (!state.blend.empty())
        state.blendParameter = RequireParameter(state.blend);
    if (!state.speed.parameter.empty())
        state.speedParameter = RequireParameter(state.speed.parameter);
}

void StateGraph::Link(Transition& transition, const Layer& layer) const {
    const auto requireState = [&](const std::string& name) {
        if (!layer.states.contains(name))
            ThrowUnknown("state", name);
        return layer.FindState(Animator::Hash(name));
    };
    transition.target = requireState(transition.to);
    // Conditions are split at commas and lose their spaces: "Speed > 0.5, !Down" gives "Speed>0.5"
    // and "!Down". An empty text gives no conditions.
    std::istringstream conditions(transition.when);
    for (std::string text; std::getline(conditions, text, ',');) {
        std::erase(text, ' ');
        transition.conditions.push_back(ParseCondition(text));
    }

    transition.leaves.resize(layer.states.size());
    for (const std::string& name : transition.from) {
        if (name == "any") {
            // "any" covers the whole layer, but the target may leave for itself only on a trigger;
            // a condition that stays true could otherwise keep re-entering it. This needs the
            // conditions parsed above. The order of names counts: the target's own name listed
            // after "any" sets its flag again, while one listed before is overwritten.
            transition.leaves.assign(layer.states.size(), true);
            transition.leaves[transition.target] = std::ranges::any_of(transition.conditions, &Condition::isTrigger);
        } else {
            transition.leaves[requireState(name)] = true;
        }
    }
}

StateGraph::Condition StateGraph::ParseCondition(const std::string& text) const {
    using enum Condition::Outcome;
    // Signs of two characters come before those of one. Were "<" tried first, "Speed<=1" would
    // split there and leave "=1", which is not a number.
    constexpr std::pair<std::string_view, int> kComparisons[]{{"==", Equal},        {"!=", Less | Greater},
                                                              {"<=", Less | Equal}, {">=", Greater | Equal},
                                                              {"<", Less},          {">", Greater}};
    for (const auto& [sign, accepted] : kComparisons) {
        if (const std::size_t at = text.find(sign); at != std::string::npos) {
            const char* number = text.c_str() + at + sign.size();
            char* end = nullptr;
            const float limit = std::strtof(number, &end);
            // Refuses both a missing number, as in "Speed>", and trailing text, as in "Speed>1x".
            if (end == number || *end != '\0')
                throw std::runtime_error(fmt::format("\"{}\" does not end in a number", text));
            return {RequireParameter(text.substr(0, at)), accepted, limit, false};
        }
    }
    // "!Down" holds while the parameter is exactly 0.
    if (text.starts_with('!'))
        return {RequireParameter(text.substr(1)), Equal, 0, false};
    // A bare name holds for any value but 0, and only this form can mark a trigger: "Hit!=0" does
    // not count as one. RequireParameter runs first, so an unknown name gets its error before the
    // map is read.
    return {RequireParameter(text), Less | Greater, 0, parameters.at(text) == "trigger"};
}

// The index follows the order in which the parameters are declared.
int StateGraph::FindParameter(int hash) const {
    const auto found = std::ranges::find(_parameterHashes, hash);
    return found == _parameterHashes.end() ? -1 : static_cast<int>(found - _parameterHashes.begin());
}

// Checks the name itself first, so that the error can quote it and a matching hash alone is not
// enough.
int StateGraph::RequireParameter(const std::string& name) const {
    if (!parameters.contains(name))
        ThrowUnknown("parameter", name);
    return FindParameter(Animator::Hash(name));
}

} // namespace Engine
