// One tween of its own object, set up in content: an item that bobs and turns, a sign that pops when a pad is entered.
// It plays when enabled if asked to, and again each time its `Play` method is called, which first kills the last one.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/scene/component.h"
#include "engine/tweens/tweens.h"

#include <optional>

namespace Engine {

ENGINE_ENUM_NAMES(Loop, Restart, Yoyo, Incremental)
ENGINE_ENUM_NAMES(Turn, Shortest, Beyond360, Add)

// Each acts in local space. A jump arcs `height` over the move, `jumps` times; a punch springs out by `to` and back.
enum class TweenMotion { LocalMove, LocalJump, Scale, LocalRotate, PunchPosition, PunchScale, PunchRotation };
ENGINE_ENUM_NAMES(TweenMotion, LocalMove, LocalJump, Scale, LocalRotate, PunchPosition, PunchScale, PunchRotation)

class TweenPlayer : public Component {
public:
    void Describe(Fields& fields) override;

    void Play();
    void Kill() { _tween.Kill(); }
    bool IsPlaying() const { return _tween.IsRunning(); }

private:
    void OnEnable() override;
    Tween Make();

    TweenMotion _motion = TweenMotion::LocalMove;
    Vec3 _to{0};                // Metres, degrees or a scale.
    std::optional<Vec3> _from;  // Jumped to first; otherwise the tween starts from where the object is.
    bool _relative = false;     // `to` is an offset from the start.
    float _seconds = 1;         // Of one loop.
    float _delay = 0;           // Seconds before the first.
    Ease _ease = Ease::OutQuad; // Punches ignore it.
    int _loops = 1;             // -1 loops for ever.
    Loop _loop = Loop::Restart;
    Turn _turn = Turn::Shortest;
    float _height = 1; // Metres of each jump.
    int _jumps = 1;
    int _vibrato = 10;     // Swings a second of a punch.
    float _elasticity = 1; // How far a punch swings to the other side, 0 to 1.
    bool _playOnEnable = false;

    Tween _tween;
};

} // namespace Engine
