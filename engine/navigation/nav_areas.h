// What the navigation mesh is made of: agents walk on the floors, less the obstacles. Both are outlines seen from
// above; they follow their object's pose and scale and count only while enabled.
#pragma once

#include "engine/navigation/footprint.h"
#include "engine/scene/component.h"

namespace Engine {

class NavArea : public Component {
public:
    void Describe(Fields& fields) override;
    Footprint WorldFootprint() const;
    virtual bool IsFloor() const = 0;
    // Before whatever places things on the ground as their scene wakes, as a land puts its player where they last
    // stood: the mesh is made of the areas enabled by then.
    int ExecutionOrder() const override { return -100; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 _center{0};
    Vec2 _size{1}; // Width (x) and depth (z).
    bool _round = false;
};

// Level ground at the height of its centre. Floors that touch join up; where they overlap the higher one counts.
class NavFloor : public NavArea {
public:
    bool IsFloor() const override { return true; }
};

// Carves its outline out of the floors: walls and fences as well as buildings that come and go.
class NavObstacle : public NavArea {
public:
    bool IsFloor() const override { return false; }
};

} // namespace Engine
