// An emitter of small, short-lived shapes: confetti, puffs, clippings, sparkles. Playing only notes when and where
// particles are born; `Collect` works out where they are now, so an effect that nobody draws costs next to nothing.
// It has a random stream of its own and never disturbs the game's.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <deque>

namespace Engine {

// All are one unit across at size 1. Ball and Cube are solid; Flake is a two-sided slip of paper;
// Star (four points) and Heart face the camera; Ring lies flat.
enum class ParticleShape { Ball, Cube, Flake, Star, Heart, Ring };
ENGINE_ENUM_NAMES(ParticleShape, Ball, Cube, Flake, Star, Heart, Ring)

// One particle as it is to be drawn, in world space.
struct Particle {
    ParticleShape shape;
    Vec3 position;
    Quat rotation;
    float size;
    Color color;
};

// The look and flight of one emitter's particles. A Vec2 is a range that each particle draws from.
struct ParticleStyle {
    ParticleShape shape = ParticleShape::Ball;
    std::vector<Color> colors{Color{}};
    Vec2 life{0.6f, 0.9f}; // seconds
    Vec2 size{0.15f, 0.25f};
    Vec2 speed{1, 2};
    float spread = 30;        // degrees off the object's up axis; 180 is every way
    bool level = false;       // Flies outward along the ground instead.
    Vec3 area{0};             // half the size of the ellipsoid in which they are born
    float gravity = 0;        // metres a second, each second; negative rises
    float drag = 0;           // the rate, per second, at which speed dies away
    float spin = 0;           // degrees a second, at most
    float growShare = 0.1f;   // the first share of its life, in which it grows from nothing
    float shrinkShare = 0.4f; // the last share, in which it shrinks away
    float fadeShare = 0;      // the last share, in which it turns transparent

    void Describe(Fields& fields);
};

class ParticleSystem : public Component {
public:
    void Describe(Fields& fields) override;

    // These three also act on the particle systems of the object's descendants.
    void Play();            // Fires the burst, each time it is called, and starts the flow.
    void Stop();            // Ends the flow; particles in the air live on.
    void Clear();           // Removes them.
    bool IsPlaying() const; // Flowing, or with particles still in the air.

    // Appends the living particles of every enabled system. For the renderer.
    static void Collect(std::vector<Particle>& particles);

private:
    struct Batch {
        double time;
        Vec3 origin;
        Quat rotation;
        float scale;
        int count;
        std::uint32_t seed;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    std::vector<ParticleSystem*> Family() const;
    void Begin();
    void Emit(int count);
    void AppendLiving(std::vector<Particle>& particles) const;

    ParticleStyle _style;
    int _burst = 0;
    float _rate = 0;     // particles a second
    float _duration = 1; // seconds that the flow lasts, unless it loops
    bool _loop = false;
    bool _playOnEnable = false;
    bool _followObject = false; // Particles in the air move with the object.

    std::deque<Batch> _batches;
    double _flowEnd = 0;
    float _owed = 0;
    bool _isAboutToPlay = false;
    std::uint32_t _emitted = 0;
};

} // namespace Engine
