/*
 * Turns each collider's settings and its object's pose and scale into a world-space `Shape`, and
 * keeps the collider listed in `Contacts` while it is enabled. Each `WorldShape` scales its own
 * measures and leaves position, rotation and sign to `Placed`.
 */
#include "engine/physics/collider.h"

#include "engine/content/fields.h"
#include "engine/physics/contacts.h"

namespace Engine {

void Collider::Describe(Fields& fields) {
    fields("isTrigger", _isTrigger)("center", _center);
}

// Setters count up even when the value stays the same; `Contacts` keeps its stored shape for as
// long as this sum is unchanged.
std::uint32_t Collider::ShapeVersion() const {
    return GetObject().PoseVersion() + _changes;
}

Shape Collider::Placed(Vec3 halfSize, float radius) const {
    return {GetObject().ToWorld(_center), GetObject().Rotation(), glm::abs(halfSize), std::abs(radius)};
}

Vec3 Collider::Scale() const {
    return glm::abs(GetObject().WorldScale());
}

void Collider::OnEnable() {
    Shared<Contacts>().Add(*this);
}

void Collider::OnDisable() {
    Shared<Contacts>().Remove(*this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", _size);
}

Shape BoxCollider::WorldShape() const {
    return Placed(_size * Scale() * 0.5f, 0);
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius);
}

Shape SphereCollider::WorldShape() const {
    const Vec3 scale = Scale();
    return Placed(Vec3(0), _radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius)("height", _height);
}

Shape CapsuleCollider::WorldShape() const {
    const Vec3 scale = Scale();
    const float radius = _radius * std::max(scale.x, scale.z);
    // The caps come off the half height: height 2 and radius 0.5 at scale 1 leave a core of 0.5
    // each way. A height below the diameter leaves 0, a sphere.
    return Placed(kUp * std::max(_height * scale.y / 2 - radius, 0.0f), radius);
}

} // namespace Engine
