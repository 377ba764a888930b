/*
 * Relays four named moments of the logo's animation to a single receiver. They come from the
 * Animator on the logo's object or, without one, from timers; each name is matched to a handler,
 * which stamps the event with an animator and passes it on. The logo handler registers itself as
 * the receiver on start and withdraws when destroyed; moments raised while there is no receiver
 * are dropped.
 */
#include "game/lands/logo_intro.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace Game::VornikIntro {

ILogoAnimationEvents*& LogoAnimationEvents::Receiver() {
    struct Holder {
        ILogoAnimationEvents* receiver = nullptr;
    };
    // Returns a reference to the shared pointer itself, so callers register or withdraw by
    // assigning to the result.
    return Engine::Shared<Holder>().receiver;
}

void LogoAnimationEvents::Describe(Fields& fields) {
    fields("animator", _animator)("events", _events);
    // An unknown name is refused here because Raise would ignore it without a word.
    for (const Marker& marker : _events)
        if (marker.name != kLogoFinished && marker.name != kTongueFinished && marker.name != kLipsFinished &&
            marker.name != kSlideHalfWay)
            fields.Fail(fmt::format("\"{}\" is no event of the logo", marker.name));
}

void LogoAnimationEvents::OnStart() {
    // With an Animator the times in `_events` go unused; the early return keeps a moment from
    // being raised twice.
    if (Animator* animator = GetObject().Get<Animator>()) {
        for (std::string_view name : {kLogoFinished, kTongueFinished, kLipsFinished, kSlideHalfWay})
            animator->Receive(std::string(name), this, [this, name] { Raise(name); });
        return;
    }
    for (const Marker& marker : _events)
        After(marker.at, [this, name = marker.name] { Raise(name); });
}

void LogoAnimationEvents::Raise(std::string_view name) {
    if (name == kLogoFinished)
        OnLogoFinished({});
    else if (name == kTongueFinished)
        OnTongueFinished({});
    else if (name == kLipsFinished)
        OnLipsFinished({});
    else if (name == kSlideHalfWay)
        OnSlideHalfWay({});
}

void LogoAnimationEvents::Pass(AnimationEvent event, void (ILogoAnimationEvents::*handle)(AnimationEvent&)) const {
    if (ILogoAnimationEvents* receiver = Receiver()) {
        // The described animator wins over the one found on the object. Both may be absent, so
        // receivers must test the reference.
        event.objectReferenceParameter = _animator ? _animator : Ref<Component>(GetObject().Get<Animator>());
        (receiver->*handle)(event);
    }
}

void LogoAnimationEvents::OnLogoFinished(AnimationEvent event) {
    Pass(event, &ILogoAnimationEvents::AnimationEventsLogoFinished);
}

void LogoAnimationEvents::OnTongueFinished(AnimationEvent event) {
    Pass(event, &ILogoAnimationEvents::AnimationEventsTongueFinished);
}

void LogoAnimationEvents::OnLipsFinished(AnimationEvent event) {
    Pass(event, &ILogoAnimationEvents::AnimationEventsLipsFinished);
}

void LogoAnimationEvents::OnSlideHalfWay(AnimationEvent event) {
    Pass(event, &ILogoAnimationEvents::AnimationEventsSlideHalfWay);
}

void LogoHandler::Describe(Fields& fields) {
    fields("onIntroFinish", onIntroFinish)("logoAnimator", logoAnimator);
}

void LogoHandler::OnStart() {
    LogoAnimationEvents::Receiver() = this;
    if (logoAnimator)
        logoAnimator->SetEnabled(false);
}

void LogoHandler::OnDestroy() {
    // Withdraws only if still registered: a handler that started later has taken the place, and
    // must keep it when this one goes.
    if (LogoAnimationEvents::Receiver() == this)
        LogoAnimationEvents::Receiver() = nullptr;
}

void LogoHandler::AnimationEventsSlideHalfWay(AnimationEvent&) {
    if (logoAnimator)
        logoAnimator->SetEnabled(true);
}

void LogoHandler::AnimationEventsLogoFinished(AnimationEvent& event) {
    // Stops the animator stamped on the event, which need not be `logoAnimator`. The intro's end
    // is announced even when there is none.
    if (event.objectReferenceParameter)
        event.objectReferenceParameter->SetEnabled(false);
    onIntroFinish();
}

} // namespace Game::VornikIntro
