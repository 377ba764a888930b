#include "engine/navigation/nav_agent.h"

#include "engine/content/fields.h"
#include "engine/navigation/nav_ground.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

// In metres.
constexpr float kSamePlace = 0.001f;
constexpr float kStoppingMargin = 0.02f; // Ends up just inside the stopping distance, so that tests against it pass.
constexpr float kFallenShort = 1;        // A path that ends this far from its goal is kept, in case a way opens.
constexpr float kLowLookAhead = 1.5f;
constexpr float kHighLookAhead = 2.5f;

constexpr float kSidestepEagerness = 3;
constexpr float kKeepingPaceShare = 0.8f; // Of its own speed: someone ahead who is this fast is not in the way.
constexpr float kBlockedShare = 0.3f;     // Of the step it meant to take.
constexpr float kPatienceSeconds = 0.1f;

} // namespace

// Walks the enabled agents, in the order they were enabled.
class Crowd : public System {
public:
    Crowd() : System(Phase::Movement) {}

    void Step() override {
        for (const Ref<NavAgent>& agent : agents)
            Guarded(agent.Get(), [&] { agent->Walk(Time::Delta(), agents); });
    }

    std::vector<Ref<NavAgent>> agents;
};

void NavAgent::Describe(Fields& fields) {
    fields("speed", speed)("acceleration", acceleration)("angularSpeed", angularSpeed);
    fields("stoppingDistance", stoppingDistance)("avoidance", avoidance)("size", _size);
    fields.Status("isStopped", isStopped).Status("velocity", _velocity).Status("corners", _corners);
    if (acceleration <= 0)
        fields.Fail("acceleration must be above 0");
}

// The first snap waits for the start step, when all the floors of the agent's scene are there.
void NavAgent::OnEnable() {
    Shared<Crowd>().agents.emplace_back(this);
    if (_hasStarted)
        Attach();
}

void NavAgent::OnStart() {
    _hasStarted = true;
    Attach();
}

void NavAgent::OnDisable() {
    std::erase(Shared<Crowd>().agents, Ref(this));
    ResetPath();
    _point.reset();
}

bool NavAgent::SetDestination(Vec3 destination) {
    if (!Attach())
        return false;
    // Some callers repeat their order every frame.
    if (!HasPath() || destination != _goal) {
        _goal = destination;
        Plan();
    }
    return true;
}

Vec3 NavAgent::Destination() const {
    return HasPath() ? Shared<NavGround>().OnFloor(_corners.back()) : GetObject().Position();
}

void NavAgent::ResetPath() {
    _corners.clear();
    _velocity = Vec3(0);
}

float NavAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 at = Flat(GetObject().Position());
    for (const Vec3& corner : _corners)
        distance += glm::distance(std::exchange(at, corner), corner);
    return distance;
}

void NavAgent::Move(Vec3 offset) {
    if (Attach())
        Place(Mesh().Slide(*_point, _point->position + offset));
}

bool NavAgent::Warp(Vec3 position) {
    ResetPath();
    GetObject().SetPosition(position);
    return Attach();
}

void NavAgent::SetSize(AgentSize size) {
    _size = size;
    _point.reset();
}

NavMesh& NavAgent::Mesh() const {
    return Shared<NavGround>().Mesh(_size);
}

bool NavAgent::Attach() {
    if (!IsEnabled() || !GetObject().IsActive())
        return false;
    const NavMesh& mesh = Mesh();
    const Vec3 position = GetObject().Position();
    if (_point && _meshVersion == mesh.Version() && SquaredDistance(position, _placedAt) < kSamePlace * kSamePlace)
        return true;

    _meshVersion = mesh.Version();
    _point = mesh.Nearest(position, NavGround::kSnapDistance);
    if (!_point)
        return false;
    Place(*_point);
    if (HasPath())
        Plan();
    return true;
}

void NavAgent::Place(const NavPoint& point) {
    _point = point;
    GetObject().SetPosition(Shared<NavGround>().OnFloor(point.position));
    _placedAt = GetObject().Position();
}

void NavAgent::Plan() {
    _corners = Mesh().Route(*_point, _goal);
    _blockedSeconds = 0;
}

void NavAgent::Walk(float seconds, std::span<const Ref<NavAgent>> crowd) {
    if (seconds <= 0)
        return;
    const float lastPace = glm::length(std::exchange(_velocity, Vec3(0)));
    if (!Attach() || isStopped || !HasPath())
        return;

    PassCorners();
    const Vec3 from = _point->position;
    const float remaining = RemainingDistance();
    const float toGo = remaining - std::max(stoppingDistance - kStoppingMargin, 0.0f);
    if (toGo <= kSamePlace) {
        if (remaining <= kSamePlace && glm::distance(from, Flat(_goal)) < kFallenShort)
            ResetPath();
        return;
    }

    const float pace = std::min({speed, lastPace + acceleration * seconds, std::sqrt(2 * acceleration * toGo)});
    const float toCorner = glm::distance(from, _corners.front());
    const float step = std::min({pace * seconds, toGo, toCorner});
    Vec3 heading = Direction(_corners.front() - from);
    // Stepping aside dies away at a corner, or the agent could circle it for ever.
    if (_blockedSeconds == 0 && step < toCorner)
        heading = Direction(heading + Sidestep(heading, remaining, crowd) * std::min(toCorner, 1.0f));
    Place(Mesh().Slide(*_point, from + heading * step));
    _velocity = heading * pace;

    Object& object = GetObject();
    if (angularSpeed > 0 && step > kSamePlace)
        object.SetRotation(TurnToward(object.Rotation(), Facing(heading), angularSpeed * seconds));

    const bool blocked = glm::distance(from, _point->position) < step * kBlockedShare;
    _blockedSeconds = blocked ? _blockedSeconds + seconds : 0;
    if (_blockedSeconds > kPatienceSeconds)
        Plan();
}

void NavAgent::PassCorners() {
    while (_corners.size() > 1 &&
           (glm::distance(_point->position, _corners[0]) <= kSamePlace || Mesh().IsClear(*_point, _corners[1])))
        _corners.erase(_corners.begin());
}

// At most as long as the heading itself, so that the agent always gains ground.
Vec3 NavAgent::Sidestep(Vec3 heading, float room, std::span<const Ref<NavAgent>> crowd) const {
    if (avoidance == Avoidance::None)
        return Vec3(0);
    const float lookAhead = avoidance == Avoidance::High ? kHighLookAhead : kLowLookAhead;
    const Vec3 right = glm::cross(kUp, heading);
    float push = 0;
    for (const Ref<NavAgent>& other : crowd) {
        if (other == this || !other->_point)
            continue;
        const Vec3 offset = other->_point->position - _point->position;
        const float ahead = glm::dot(offset, heading), aside = glm::dot(offset, right);
        const float clearance = RadiusOf(_size) + RadiusOf(other->_size);
        if (ahead <= 0 || ahead > std::min(lookAhead, room - clearance) || std::abs(aside) > clearance)
            continue;
        if (ahead > clearance && glm::dot(other->_velocity, heading) > speed * kKeepingPaceShare)
            continue;
        // Two who meet head on both keep to the right.
        push += (aside > kSamePlace ? -1 : 1) * (1 - std::abs(aside) / clearance) * (1 - ahead / lookAhead);
    }
    return right * glm::clamp(push * kSidestepEagerness, -1.0f, 1.0f);
}

} // namespace Engine
