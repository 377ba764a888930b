/*
 * Drives a StatePlayer, which holds the parameters, playing states and layer weights, from a
 * component on the object. Calls from outside reach it through Player(), which finds the renderer
 * and its model's graph, builds the player when first needed and replaces it when the graph
 * changes. The Animators system advances the enabled animators, and the pose is read separately
 * through WritePose.
 */
#include "engine/animation/animator.h"

#include "engine/animation/state_player.h"
#include "engine/models/model.h"
#include "engine/models/model_renderer.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/roster.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Engine {

class Animators final : public System, public Roster<Animator> {
public:
    Animators() : System(Phase::Animation) {}

    void Step() override {
        // Walks a copy of the roster, since a clip event's receiver may enable or disable
        // animators and so change the roster during the loop. The tests then pass over those that
        // were destroyed or deactivated meanwhile.
        for (const Ref<Animator>& animator : std::vector(All()))
            if (animator && animator->IsActive())
                Guarded(animator.Get(), [&] { animator->Advance(Time::Delta()); });
    }
};

namespace {

StatePlayer::Layer* LayerOf(StatePlayer* player, int layer) {
    return player ? player->FindLayer(layer) : nullptr;
}

float* ParameterOf(StatePlayer* player, AnimatorId id) {
    return player ? player->FindParameter(id.hash) : nullptr;
}

} // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    fields("state", _startState)("speed", speed);
    // Reads _player directly, not through Player(), so that describing an animator does not build
    // its player.
    if (const StatePlayer::Layer* layer = LayerOf(_player.get(), 0))
        fields.Status("playing", _player->Graph().layers[0].states.begin()[layer->playing.back().state].first);
}

StatePlayer* Animator::Player() const {
    if (!_renderer)
        _renderer = GetObject().GetInChildren<ModelRenderer>(Search::IncludeInactive);
    const Model* model = _renderer ? _renderer->GetModel() : nullptr;
    if (!model)
        return nullptr;
    // Graphs are compared by address, so a renderer given a model with another graph gets a new
    // player in the start state. Parameters and layer weights set on the old player are not
    // carried over.
    if (!_player || &_player->Graph() != &model->Graph()) {
        _player = std::make_unique<StatePlayer>(model->Graph());
        _player->Enter(Hash(_startState), 0, 0);
        _renderer->SetPoseSource(this);
    }
    return _player.get();
}

void Animator::OnCreate() {
    // Without a model there is nothing to check the name against, so the start state then goes
    // unchecked.
    if (Player() && !_startState.empty() && !HasState(_startState))
        throw std::runtime_error("its model has no state \"" + _startState + "\"");
}

void Animator::OnEnable() {
    Shared<Animators>().Add(*this);
}

void Animator::OnDisable() {
    Shared<Animators>().Remove(*this);
    // Disabling the component alone keeps its parameters and states; they start afresh only if the
    // object itself is inactive.
    if (_player && !GetObject().IsActive()) {
        _player->Restart();
        _player->Enter(Hash(_startState), 0, 0);
    }
}

void Animator::Advance(float seconds) {
    // The player finishes its advance before the first event is raised, so a receiver that calls
    // Play or SetFloat acts on the new state.
    if (StatePlayer* player = Player())
        for (const std::string& name : player->Advance(seconds * speed))
            onClipEvent(name);
}

void Animator::Receive(std::string name, const Tracked* owner, std::function<void()> receiver) {
    onClipEvent.Subscribe(owner, [name = std::move(name), receiver = std::move(receiver)](const std::string& passed) {
        if (passed == name)
            receiver();
    });
}

void Animator::SetFloat(AnimatorId id, float value) {
    if (float* parameter = ParameterOf(Player(), id))
        *parameter = value;
}

void Animator::SetFloat(AnimatorId id, float value, float dampSeconds, float deltaSeconds) {
    // The exponential makes the result independent of the frame rate. From 0 towards 10 with a
    // damping of 0.1 s, one step of 0.1 s gives 6.32, and so do two of 0.05 s. A damping of zero
    // would divide by zero, so the value is then set outright.
    SetFloat(id, dampSeconds > 0 ? Lerp(GetFloat(id), value, 1 - std::exp(-deltaSeconds / dampSeconds)) : value);
}

float Animator::GetFloat(AnimatorId id) const {
    const float* parameter = ParameterOf(Player(), id);
    return parameter ? *parameter : 0;
}

void Animator::Play(AnimatorId state, float progress) {
    if (StatePlayer* player = Player())
        player->Enter(state.hash, 0, progress);
}

void Animator::CrossFade(AnimatorId state, float seconds) {
    if (StatePlayer* player = Player())
        player->Enter(state.hash, seconds, 0);
}

bool Animator::HasState(AnimatorId state) const {
    const auto hasIt = [&](const StateGraph::Layer& layer) { return layer.FindState(state.hash) >= 0; };
    // Player() must come first: it fills or renews _player, which the search then dereferences.
    return Player() && std::ranges::any_of(_player->Graph().layers, hasIt);
}

int Animator::CurrentState(int layer) const {
    const StatePlayer::Layer* found = LayerOf(Player(), layer);
    // The same number indexes the player's layers and the graph's, so the two lists must stay
    // parallel.
    return found ? _player->Graph().layers[layer].StateAt(found->playing.back().state).hash : 0;
}

float Animator::Progress(int layer) const {
    const StatePlayer::Layer* found = LayerOf(Player(), layer);
    return found ? static_cast<float>(found->playing.back().progress) : 0;
}

float Animator::ClipSeconds(std::string_view clip) const {
    // A player implies a renderer with a model, so neither needs a test of its own here.
    const Clip* found = Player() ? _renderer->GetModel()->FindClip(clip) : nullptr;
    return found ? found->Length() : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (StatePlayer::Layer* found = LayerOf(Player(), layer))
        found->weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const {
    const StatePlayer::Layer* found = LayerOf(Player(), layer);
    return found ? found->weight : 0;
}

void Animator::WritePose(std::span<PartPose> pose) const {
    if (const StatePlayer* player = Player())
        player->WritePose(pose);
}

} // namespace Engine
