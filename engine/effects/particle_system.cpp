/*
 * Records particles as batches holding a birth time, pose, count and seed, and keeps no state for
 * single particles. Each time they are collected, every particle's traits are drawn again from its
 * seed and its position is computed directly from its age. Begin starts a burst and a flow, the
 * late update turns the flow into further batches, and Emit prunes old ones as it adds new ones.
 * Enabled systems register in a shared list, which Collect walks.
 */
#include "engine/effects/particle_system.h"

#include "engine/content/fields.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

#include <limits>
#include <random>

namespace Engine {
namespace {

constexpr std::size_t kMaxBatches = 256;

struct Emitters {
    std::vector<Ref<ParticleSystem>> enabled;
};

// A particle's traits are drawn again, in the same order, each time it is looked at.
class Traits {
public:
    // Spread over all bits first: the generator starts alike for seeds that lie close together.
    explicit Traits(std::uint32_t seed) : _generator(Scrambled(Scrambled(seed))) {}

    // The generator's lowest output is 1, hence the subtraction. Rounding to float can make the
    // highest outputs come out as exactly 1.
    float Unit() { return float(_generator() - 1) / float(std::minstd_rand::max()); }
    float In(Vec2 range) { return glm::mix(range.x, range.y, Unit()); }

    // A direction whose height lies between `lowest` and `highest`.
    Vec3 Heading(float lowest = -1, float highest = 1) {
        // Drawing the height evenly, rather than the angle, spreads directions evenly over the
        // sphere.
        const float y = In({lowest, highest});
        const float around = Unit() * glm::two_pi<float>();
        // Rounding could push the difference just below 0, and its root would then be NaN.
        const float out = std::sqrt(std::max(1 - y * y, 0.0f));
        return {out * std::cos(around), y, out * std::sin(around)};
    }

private:
    // Unsigned overflow is intended here; the step maps different inputs to different outputs, so
    // distinct seeds stay distinct.
    static std::uint32_t Scrambled(std::uint32_t bits) { return (bits ^ (bits >> 15)) * 0x9e3779b1u; }

    std::minstd_rand _generator;
};

// Rises from 0 to 1 over the first `share` of `t`.
float Ramp(float t, float share) {
    // A share of 0 switches the ramp off, and also keeps smoothstep from getting two equal edges,
    // for which it is undefined.
    return share > 0 ? glm::smoothstep(0.0f, share, t) : 1;
}

// The particle at that age, relative to where it was born, unless it has died.
std::optional<Particle> Trace(const ParticleStyle& style, Traits traits, float age, Quat aim) {
    // Life is drawn first so that a dead particle costs a single draw. The draws below must depend
    // only on the style, never on age, or a particle would change its traits in flight.
    const float t = age / traits.In(style.life);
    if (t >= 1)
        return {};

    const Vec3 outward = traits.Heading();
    // The cube root fills the ellipsoid evenly: a draw of 0.125 lands at half the radius, which
    // encloses one eighth of the volume.
    const Vec3 start = aim * (outward * std::cbrt(traits.Unit()) * style.area);
    // The spread becomes a lowest height: 30 degrees gives about 0.87 to 1, a cone round the up
    // axis, and 180 gives -1 to 1, the whole sphere. Level flight reuses the birth direction, so
    // particles move away from the centre.
    const Vec3 heading = style.level ? Direction(Flat(outward)) : traits.Heading(std::cos(glm::radians(style.spread)));
    const Vec3 velocity = aim * heading * traits.In(style.speed);
    // Distance covered per unit of starting speed when speed decays exponentially. It levels off
    // at 1 / drag, so with drag 2 a speed of 4 never carries a particle further than 2.
    const float coasted = style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age;
    // The fall under the same drag, which approaches a steady speed of gravity / drag. Without
    // drag it is the usual half g t squared.
    const float fallen = style.gravity * (style.drag > 0 ? (age - coasted) / style.drag : age * age / 2);

    Particle particle{style.shape, start + velocity * coasted - kUp * fallen, kNoRotation};
    if (style.spin > 0) {
        const Vec3 axis = traits.Heading();
        const float startDegrees = traits.In({0, 360});
        // Each particle turns at 0.4 to 1 times the style's spin, so 100 gives 40 to 100 degrees a
        // second.
        particle.rotation = glm::angleAxis(glm::radians(startDegrees + traits.In({0.4f, 1}) * style.spin * age), axis);
    }
    particle.size = traits.In(style.size) * Ramp(t, style.growShare) * Ramp(1 - t, style.shrinkShare);
    // The remainder catches a draw of exactly 1, which would otherwise index one past the last
    // colour.
    particle.color = style.colors[static_cast<std::size_t>(traits.Unit() * style.colors.size()) % style.colors.size()];
    particle.color.a *= Ramp(1 - t, style.fadeShare);
    return particle;
}

float ScaleOf(const Object& object) {
    return std::abs(object.WorldScale().y);
}

} // namespace

void ParticleStyle::Describe(Fields& fields) {
    fields("shape", shape)("colors", colors)("life", life)("size", size)("speed", speed)("spread", spread);
    fields("level", level)("area", area)("gravity", gravity)("drag", drag)("spin", spin);
    fields("growShare", growShare)("shrinkShare", shrinkShare)("fadeShare", fadeShare);
    // Trace takes a remainder by the number of colours and divides by the life, so neither may be
    // zero. The longest life also decides when a whole batch is over, so it must not be below the
    // shortest.
    if (colors.empty())
        fields.Fail("colors needs at least one colour");
    if (life.x <= 0 || life.y < life.x)
        fields.Fail("life must be a shortest and a longest time, above 0");
}

void ParticleSystem::Describe(Fields& fields) {
    _style.Describe(fields);
    fields("burst", _burst)("rate", _rate)("duration", _duration)("loop", _loop);
    fields("playOnEnable", _playOnEnable)("followObject", _followObject);
    fields.Method("Play", [this] { Play(); }).Method("Stop", [this] { Stop(); });
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family())
        system->Begin();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Family()) {
        system->_flowEnd = 0;
        // Also cancels a start that still waits for the end of the frame.
        system->_isAboutToPlay = false;
    }
}

// Leaves the flow running, so a flowing system goes on to emit new particles.
void ParticleSystem::Clear() {
    for (ParticleSystem* system : Family())
        system->_batches.clear();
}

bool ParticleSystem::IsPlaying() const {
    const double now = Time::Now();
    // Batches are in order of birth, so the last one, given the longest life, outlasts the rest.
    return _isAboutToPlay || now < _flowEnd || (!_batches.empty() && now < _batches.back().time + _style.life.y);
}

void ParticleSystem::Collect(std::vector<Particle>& particles) {
    for (const Ref<ParticleSystem>& system : Shared<Emitters>().enabled)
        system->AppendLiving(particles);
}

// Playing waits for the end of the frame, by when whoever spawned the object has placed it.
void ParticleSystem::OnEnable() {
    Shared<Emitters>().enabled.emplace_back(this);
    _isAboutToPlay = _playOnEnable;
}

void ParticleSystem::OnDisable() {
    std::erase(Shared<Emitters>().enabled, Ref(this));
    _batches.clear();
    _flowEnd = 0;
    _isAboutToPlay = false;
}

void ParticleSystem::OnLateUpdate() {
    // Comes before the flow check, so a system that starts now can also flow in this frame.
    if (_isAboutToPlay)
        Begin();
    if (_flowEnd == 0 || Time::Now() >= _flowEnd)
        return;
    // Carries the fraction between frames: a rate of 10 with frames of 0.25 s owes 2.5, emits 2
    // and keeps 0.5, then emits 3.
    _owed += _rate * Time::Delta();
    const int count = static_cast<int>(_owed);
    _owed -= count;
    Emit(count);
}

std::vector<ParticleSystem*> ParticleSystem::Family() const {
    return GetObject().GetAllInChildren<ParticleSystem>();
}

void ParticleSystem::Begin() {
    if (!IsEnabled() || !GetObject().IsActive())
        return;
    // An explicit Play takes the place of the waiting start, so the burst does not fire a second
    // time at the end of the frame.
    _isAboutToPlay = false;
    // Infinity keeps a looping flow going until Stop or disabling resets it. Playing again counts
    // the duration from now.
    if (_rate > 0)
        _flowEnd = _loop ? std::numeric_limits<double>::infinity() : Time::Now() + _duration;
    Emit(_burst);
}

void ParticleSystem::Emit(int count) {
    if (count <= 0)
        return;
    const double now = Time::Now();
    // Drops expired batches from the old end, and living ones too once the limit is reached. A
    // flow adds at most one batch a frame, so at 60 frames a second the limit spans about 4
    // seconds.
    while (!_batches.empty() && (_batches.size() >= kMaxBatches || _batches.front().time + _style.life.y < now))
        _batches.pop_front();

    const Object& object = GetObject();
    // Particle `i` uses `seed + i`, and `_emitted` moves on by the count: after a batch of 20 the
    // next starts at offset 20, so neighbouring batches do not repeat each other's particles.
    const std::uint32_t seed = (static_cast<std::uint32_t>(Id()) << 16) + _emitted;
    _batches.push_back({now, object.Position(), object.Rotation(), ScaleOf(object), count, seed});
    _emitted += count;
}

void ParticleSystem::AppendLiving(std::vector<Particle>& particles) const {
    const Object& object = GetObject();
    // Taken by value, since following replaces the pose below while the stored batch keeps its
    // birth pose.
    for (Batch batch : _batches) {
        // Subtracted as doubles and only then narrowed, so ages stay precise late in a long
        // session.
        const float age = static_cast<float>(Time::Now() - batch.time);
        if (age >= _style.life.y)
            continue;
        if (_followObject)
            batch = {batch.time, object.Position(), object.Rotation(), ScaleOf(object), batch.count, batch.seed};
        for (int i = 0; i < batch.count; ++i) {
            if (auto particle = Trace(_style, Traits(batch.seed + i), age, batch.rotation)) {
                // Trace works at scale 1 relative to the origin and has already applied the
                // rotation, so only scale and origin remain.
                particle->position = batch.origin + particle->position * batch.scale;
                particle->size *= batch.scale;
                particles.push_back(*particle);
            }
        }
    }
}

} // namespace Engine
