/*
 * Plays a StateGraph for one copy of a model. A layer's playing states are kept oldest first, with
 * the current one last. Advance changes that list: it tries transitions, then moves progress and
 * fades, and gathers clip events. WritePose only reads the list, laying the layers in order over
 * the pose it is given. Both go through MixOf, so parameter values written between calls take
 * effect at the next one. The graph is held by reference and must outlive the player.
 */
#include "engine/animation/state_player.h"

namespace Engine {
namespace {

using Pose = std::vector<PartPose>;

// Counts the current state too: Begin drops the oldest entry once the list is this long, then adds
// the new one.
constexpr std::size_t kMostFadingStates = 4;

// A share of 0 keeps `pose` and 1 gives `other`, which needs at least as many parts.
void BlendInto(std::span<PartPose> pose, const Pose& other, float share) {
    for (std::size_t part = 0; part < pose.size(); ++part) {
        // The short way round, so that a spinning part does not unwind.
        Vec3 turn = other[part].degrees - pose[part].degrees;
        // From 350 to 10 degrees the plain difference is -340; taking off -1 full turn leaves 20.
        // At half share the result is 10 - 20 * 0.5 = 0, midway along the short arc.
        turn -= 360.0f * glm::round(turn / 360.0f);
        pose[part] = {glm::mix(pose[part].position, other[part].position, share),
                      other[part].degrees - turn * (1 - share), glm::mix(pose[part].scale, other[part].scale, share)};
    }
}

} // namespace

StatePlayer::StatePlayer(const StateGraph& graph) : _graph(graph) {
    for (const StateGraph::Layer& layer : graph.layers)
        _layers.push_back({layer.weight});
    // Comes after the layers are added, because it fills their playing lists and sizes `_values`.
    Restart();
}

void StatePlayer::Restart() {
    _values.assign(_graph.parameters.size(), 0);
    // A default Playing is state 0, fully present, so a layer starts in its first state. The list
    // must not be empty, since TakeTransition reads its last entry.
    for (Layer& layer : _layers)
        layer.playing = {Playing()};
    // Otherwise a state would stand still until code first sets its speed.
    for (const StateGraph::Layer& layer : _graph.layers)
        for (const auto& [name, state] : layer.states)
            if (state.speedParameter >= 0 && state.speedParameter != state.blendParameter)
                _values[state.speedParameter] = 1;
}

float* StatePlayer::FindParameter(int hash) {
    const int index = _graph.FindParameter(hash);
    return index < 0 ? nullptr : &_values[index];
}

StatePlayer::Layer* StatePlayer::FindLayer(int layer) {
    return layer >= 0 && layer < std::ssize(_layers) ? &_layers[layer] : nullptr;
}

// The first layer that has the state takes it; a state of the same name in a later layer is not
// reached.
bool StatePlayer::Enter(int stateHash, float fadeSeconds, float progress) {
    for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
        if (const int state = _graph.layers[layer].FindState(stateHash); state >= 0) {
            Begin(layer, state, fadeSeconds, progress);
            return true;
        }
    }
    return false;
}

void StatePlayer::Begin(std::size_t layer, int state, float fadeSeconds, float progress) {
    std::vector<Playing>& playing = _layers[layer].playing;
    if (fadeSeconds <= 0)
        playing.clear();
    else if (playing.size() >= kMostFadingStates)
        playing.erase(playing.begin());
    playing.push_back({state, progress, fadeSeconds > 0 ? 0.0f : 1.0f, fadeSeconds});
    // The oldest state has nothing to fade in over. After the erase above, the new front may be
    // only partly present, and the pose below the layer would show through it.
    playing.front().presence = 1;
}

StatePlayer::Mix StatePlayer::MixOf(const StateGraph::State& state) const {
    if (state.clips.empty())
        return {};
    const float value = state.blendParameter < 0 ? 0 : _values[state.blendParameter];
    // Finds the first step above the value, so the steps must be in ascending order. With steps at
    // 0, 1 and 3 and a value of 1.5, `next` is the step at 3 and the share is (1.5 - 1) / (3 - 1)
    // = 0.25. Values outside the range use the end clip alone.
    const auto next = std::ranges::upper_bound(state.steps, value, {}, &Marker::at);
    const auto index = next - state.steps.begin();
    if (index == 0 || next == state.steps.end()) {
        const Clip* only = index == 0 ? state.clips.front() : state.clips.back();
        return {only, only, 0};
    }
    return {state.clips[index - 1], state.clips[index], (value - next[-1].at) / (next->at - next[-1].at)};
}

void StatePlayer::TakeTransition(std::size_t layer) {
    const Playing current = _layers[layer].playing.back();
    const auto holds = [this](const StateGraph::Condition& condition) {
        return condition.Holds(_values[condition.parameter]);
    };
    for (const StateGraph::Transition& transition : _graph.layers[layer].transitions) {
        // Progress counts clip lengths, so an `after` of 0.9 waits until 90% of the first run has
        // passed. Zero means no wait.
        if (!transition.leaves[current.state] || (transition.after > 0 && current.progress <= transition.after) ||
            !std::ranges::all_of(transition.conditions, holds))
            continue;
        // Triggers are used up only when the transition is taken; one whose other conditions fail
        // stays set. Layers later in the same Advance already see the 0.
        for (const StateGraph::Condition& condition : transition.conditions)
            if (condition.isTrigger)
                _values[condition.parameter] = 0;
        return Begin(layer, transition.target, transition.fade, 0);
    }
}

std::vector<std::string> StatePlayer::Advance(float seconds) {
    std::vector<std::string> events;
    for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
        // Runs before time moves, so a state entered here also receives this call's seconds.
        TakeTransition(layer);
        std::vector<Playing>& all = _layers[layer].playing;
        for (Playing& playing : all) {
            const StateGraph::State& state = _graph.layers[layer].StateAt(playing.state);
            const Mix mix = MixOf(state);
            const float speed = state.speedParameter < 0 ? state.speed.factor : _values[state.speedParameter];
            // A mix 2 seconds long, at speed 1, gains 0.05 from a step of 0.1 seconds.
            const double before = std::exchange(playing.progress, playing.progress + seconds * speed / mix.Seconds());
            if (playing.presence < 1)
                playing.presence = std::min(playing.presence + seconds / playing.fadeSeconds, 1.0f);
            // Events come from the current state alone, and from whichever of its two clips has
            // the larger share, so a blend does not report both.
            if (&playing == &all.back() && mix.first && (layer == 0 || _layers[layer].weight > 0))
                (mix.share < 0.5f ? mix.first : mix.second)->CollectEvents(before, playing.progress, events);
        }
        // A fully present state hides those before it, so they can go. The last entry stays, which
        // keeps the list from becoming empty.
        if (all.back().presence >= 1)
            all.erase(all.begin(), all.end() - 1);
    }
    return events;
}

void StatePlayer::WritePose(std::span<PartPose> pose) const {
    for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
        // Each state samples onto a copy of what the lower layers left, not onto the state before
        // it. The states are then laid over one another by presence: a new one at 0.25 leaves 75%
        // of the old.
        const Pose below(pose.begin(), pose.end());
        Pose whole = below;
        for (const Playing& playing : _layers[layer].playing) {
            Pose own = below;
            const Mix mix = MixOf(_graph.layers[layer].StateAt(playing.state));
            if (mix.first)
                mix.first->Sample(playing.progress, own);
            if (mix.share > 0) {
                Pose second = below;
                mix.second->Sample(playing.progress, second);
                BlendInto(own, second, mix.share);
            }
            BlendInto(whole, own, playing.presence);
        }
        BlendInto(pose, whole, _layers[layer].weight);
    }
}

} // namespace Engine
