// The shapes that triggers and casts feel. A collider follows its object's pose and scale. Two colliders on different
// objects are in contact while they overlap and at least one is a trigger; the components of both objects are told.
#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace Engine {

class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { Change(_isTrigger, isTrigger); }
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { Change(_center, center); }

    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const { return WorldShape().GetBounds(); }
    Vec3 ClosestPoint(Vec3 point) const { return WorldShape().ClosestPoint(point); }

    // Differs from its last reading whenever the world shape may have changed.
    std::uint32_t ShapeVersion() const;

protected:
    template <class T>
    void Change(T& setting, T value) {
        setting = value;
        ++_changes;
    }

    // A shape of these world-sized measures at the collider's centre.
    Shape Placed(Vec3 halfSize, float radius) const;
    Vec3 Scale() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 _center{0};
    bool _isTrigger = false;
    std::uint32_t _changes = 0;
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Shape WorldShape() const override;

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { Change(_size, size); }

private:
    Vec3 _size{1};
};

class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Shape WorldShape() const override;

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

private:
    float _radius = 0.5f;
};

// Upright along its object's Y; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Shape WorldShape() const override;

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }
    float Height() const { return _height; }
    void SetHeight(float height) { Change(_height, height); }

private:
    float _radius = 0.5f;
    float _height = 2;
};

} // namespace Engine
