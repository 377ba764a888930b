// Runs the state machine of the model on its object. States, times and clip events advance every frame, drawn or not;
// the pose is worked out only on demand. A parameter that the model lacks is ignored and reads as zero, so that one
// piece of code can drive different models.
#pragma once

#include "engine/models/pose.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace Engine {

// A parameter or state, by its name or by the name's hash.
struct AnimatorId {
    constexpr AnimatorId(int hash) : hash(hash) {}
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}
    constexpr AnimatorId(std::string_view name) {
        std::uint32_t sum = 2166136261u;
        for (char letter : name)
            sum = (sum ^ static_cast<unsigned char>(letter)) * 16777619u;
        hash = static_cast<int>(sum);
    }

    int hash = 0;
};

class ModelRenderer;
class StatePlayer;

class Animator : public Component, public PoseSource {
public:
    static constexpr int Hash(std::string_view name) { return AnimatorId(name).hash; }

    Animator();
    ~Animator() override;
    void Describe(Fields& fields) override;

    float speed = 1;

    // Raised with the receiver's name as a clip passes one of its events.
    Event<const std::string&> onClipEvent;
    // Calls `receiver` at the events of that name, for as long as `owner` lives.
    void Receive(std::string name, const Tracked* owner, std::function<void()> receiver);

    // Parameters. They and the states start afresh when the object is deactivated.
    void SetFloat(AnimatorId id, float value);
    void SetFloat(AnimatorId id, float value, float dampSeconds, float deltaSeconds);
    void SetInteger(AnimatorId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetBool(AnimatorId id, bool value) { SetFloat(id, value ? 1.0f : 0.0f); }
    void SetTrigger(AnimatorId id) { SetBool(id, true); }
    void ResetTrigger(AnimatorId id) { SetBool(id, false); }
    float GetFloat(AnimatorId id) const;
    int GetInteger(AnimatorId id) const { return static_cast<int>(GetFloat(id)); }
    bool GetBool(AnimatorId id) const { return GetFloat(id) != 0; }

    // States, in the first layer that has one of that name; an unknown one is ignored. Progress counts plays.
    void Play(AnimatorId state, float progress = 0);
    void CrossFade(AnimatorId state, float seconds);
    bool HasState(AnimatorId state) const;
    int CurrentState(int layer = 0) const; // Its name's hash. During a fade, the state being entered.
    float Progress(int layer = 0) const;
    float ClipSeconds(std::string_view clip) const; // 0 for a clip that the model lacks.

    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    void WritePose(std::span<PartPose> pose) const override;

private:
    friend class Animators;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds);
    StatePlayer* Player() const; // None without a model.

    std::string _startState;
    mutable Ref<ModelRenderer> _renderer;
    mutable std::unique_ptr<StatePlayer> _player;
};

} // namespace Engine
