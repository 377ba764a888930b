// A bundle of effects that a designer puts together and code sets off in one call, such as a reward zone's farewell.
// Its vibrations and sounds honour the player's switches; whatever is bound to `onPlay` always runs.
#pragma once

#include "framework/core/feedback/feedback_manager.h"

namespace Engine {
class AudioSource;
}

namespace VornikStudio {

class FeedbackPlayer : public Component {
public:
    Event<> onPlay;

    void Describe(Fields& fields) override;

    void PlayEnabledFeedbacks();

private:
    std::vector<HapticType> _haptics;
    std::vector<Ref<AudioSource>> _sounds;
};

} // namespace VornikStudio
