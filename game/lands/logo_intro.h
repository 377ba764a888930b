// The logo's entrance on the splash. The animation on the logo object reports four moments of itself; the handler
// wakes the logo's idle motion half-way through the slide and, at the end, stops it and announces that the intro is
// over. Start-up waits for none of this: the bar alone decides when the splash goes.
#pragma once

#include "engine/animation/clip.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

#include <vector>

namespace Game::VornikIntro {

// What an animation event carries: here, the animator of the object that raised it.
struct AnimationEvent {
    Ref<Component> objectReferenceParameter;
};

class ILogoAnimationEvents {
public:
    virtual ~ILogoAnimationEvents() = default;

    virtual void AnimationEventsLogoFinished(AnimationEvent& event) = 0;
    virtual void AnimationEventsTongueFinished(AnimationEvent& event) = 0;
    virtual void AnimationEventsLipsFinished(AnimationEvent& event) = 0;
    virtual void AnimationEventsSlideHalfWay(AnimationEvent& event) = 0;
};

// On the animated logo. With an Animator on its object, the clips' events of these names drive it; otherwise it
// plays `events` on the game's clock from its first frame.
class LogoAnimationEvents : public Component {
public:
    static constexpr std::string_view kLogoFinished = "LogoFinished";
    static constexpr std::string_view kTongueFinished = "TongueFinished";
    static constexpr std::string_view kLipsFinished = "LipsFinished";
    static constexpr std::string_view kSlideHalfWay = "SlideHalfWay";

    // The one receiver, or none.
    static ILogoAnimationEvents*& Receiver();

    void Describe(Fields& fields) override;

    void OnLogoFinished(AnimationEvent event);
    void OnTongueFinished(AnimationEvent event);
    void OnLipsFinished(AnimationEvent event);
    void OnSlideHalfWay(AnimationEvent event);

private:
    void OnStart() override;
    void Raise(std::string_view name);
    // Hands the event, stamped with the logo's animator, to the receiver's `handle`.
    void Pass(AnimationEvent event, void (ILogoAnimationEvents::*handle)(AnimationEvent&)) const;

    Ref<Component> _animator; // The logo object's own, handed on with every event.
    std::vector<Marker> _events;
};

class LogoHandler : public Component, public ILogoAnimationEvents {
public:
    Event<> onIntroFinish;
    Ref<Component> logoAnimator;

    void Describe(Fields& fields) override;

    void AnimationEventsLogoFinished(AnimationEvent& event) override;
    void AnimationEventsTongueFinished(AnimationEvent&) override {}
    void AnimationEventsLipsFinished(AnimationEvent&) override {}
    void AnimationEventsSlideHalfWay(AnimationEvent& event) override;

private:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace Game::VornikIntro
