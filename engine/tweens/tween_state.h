// A tween behind its handle: its settings and how far it has got. A sequence is a tween whose motion is to move its
// parts. For the sources of this folder only.
#pragma once

#include "engine/tweens/tween.h"

#include <optional>
#include <vector>

namespace Engine {

class TweenState : public std::enable_shared_from_this<TweenState> {
public:
    // Shows the tween at an eased progress, which overshoots 0..1 with some eases and keeps rising with incremental
    // loops.
    using Motion = std::function<void(float)>;

    // `owner` is empty for a callback that has none.
    struct Callback {
        Life owner;
        Tween::Action action;
    };

    // What a punch or a shake swings about.
    struct Rest {
        const void* property = nullptr;
        Vec3 value{0};
    };

    Life target;
    std::string id;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool relative = false;
    std::optional<Vec3> from;
    Rest rest;

    std::function<Motion(TweenState&)> begin; // Reads the start values. Empty for a sequence or a plain wait.
    std::function<void(Vec3)> jumpTo;         // Empty where there is no one start value.
    std::vector<Callback> onStart, onUpdate, onComplete;

    // Playing
    void Advance(float seconds);
    void Complete();
    void Kill();
    bool IsRunning() const { return !_killed && _stage != Stage::After && !HasLostTarget(); }
    bool IsNested() const { return _nested; }
    bool Moves(const Life& thing) const;
    bool Carries(std::string_view wantedId) const;
    // The sequence that holds `self`, or the one that holds that, and so on; `self` when none does.
    static std::shared_ptr<TweenState> Outermost(std::shared_ptr<TweenState> self);

    // Sequences
    void Insert(double at, std::shared_ptr<TweenState> part);
    double lastAppendedAt = 0;

private:
    enum class Stage { Before, During, After };
    struct Part {
        double at;
        std::shared_ptr<TweenState> tween;
    };

    bool HasLostTarget() const;
    void Seek(double time);
    void Show(int lap, float t);
    void ShowParts(double time);
    void Raise(const std::vector<Callback>& callbacks) const;

    Motion _motion;
    std::vector<Part> _parts; // By starting time.
    double _elapsed = 0;
    double _partsTime = 0;
    int _lap = 0;
    Stage _stage = Stage::Before;
    bool _killed = false;
    bool _nested = false;
    std::weak_ptr<TweenState> _sequence;
};

} // namespace Engine
