/*
 * Turns settings from content into a tween on the component's own object. Describe exposes and
 * checks the settings, Make picks the factory for the motion, and Play adds the shared settings
 * and keeps the handle in _tween. That handle is what Kill and IsPlaying act on, so a replay must
 * kill the old tween before the handle is overwritten.
 */
#include "engine/tweens/tween_player.h"

#include "engine/content/fields.h"

namespace Engine {

void TweenPlayer::Describe(Fields& fields) {
    fields("motion", _motion)("to", _to)("from", _from)("relative", _relative)("seconds", _seconds)("delay", _delay);
    fields("ease", _ease)("loops", _loops)("loop", _loop)("turn", _turn)("height", _height)("jumps", _jumps);
    fields("vibrato", _vibrato)("elasticity", _elasticity)("playOnEnable", _playOnEnable);
    fields.Status("isPlaying", IsPlaying());
    fields.Method("Play", [this] { Play(); }).Method("Kill", [this] { Kill(); });
    if (_seconds <= 0 || _delay < 0)
        fields.Fail("\"seconds\" must be above 0, and \"delay\" at least 0");
    // Tween::Loops would quietly turn 0 into 1 and -5 into endless, so such counts are reported
    // here.
    if (_loops == 0 || _loops < Tween::kEndless)
        fields.Fail("\"loops\" is a count from 1, or -1 for ever");
    if (_jumps < 1 || _vibrato < 1)
        fields.Fail("\"jumps\" and \"vibrato\" must be at least 1");
}

void TweenPlayer::OnEnable() {
    if (_playOnEnable)
        Play();
}

void TweenPlayer::Play() {
    // Otherwise the old tween would go on beside the new one, with no handle left here to stop it.
    _tween.Kill();
    Tween tween = Make().Delay(_delay).Loops(_loops, _loop);
    // From jumps the object at once, even when a delay is set. Without it the start is read when
    // the tween begins.
    if (_from)
        tween = tween.From(*_from);
    if (_relative)
        tween = tween.Relative();
    _tween = tween;
}

Tween TweenPlayer::Make() {
    Object& object = GetObject();
    switch (_motion) {
    case TweenMotion::LocalMove: return Tweens::LocalMove(object, _to, _seconds).Ease(_ease);
    case TweenMotion::LocalJump: return Tweens::LocalJump(object, _to, _height, _jumps, _seconds).Ease(_ease);
    case TweenMotion::Scale: return Tweens::Scale(object, _to, _seconds).Ease(_ease);
    case TweenMotion::LocalRotate: return Tweens::LocalRotate(object, _to, _seconds, _turn).Ease(_ease);
    // The punches are returned without _ease, so they keep the ease their factory gave them.
    case TweenMotion::PunchPosition: return Tweens::PunchPosition(object, _to, _seconds, _vibrato, _elasticity);
    case TweenMotion::PunchScale: return Tweens::PunchScale(object, _to, _seconds, _vibrato, _elasticity);
    case TweenMotion::PunchRotation: return Tweens::PunchRotation(object, _to, _seconds, _vibrato, _elasticity);
    }
    // Reached only by a value outside the enum, since each named motion returns above.
    throw std::logic_error("unknown tween motion");
}

} // namespace Engine
