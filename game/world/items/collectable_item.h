// Raw goods that jump out of a mown field or a shaken tree, and lie on the ground until somebody picks them up.
#pragma once

#include "engine/math/color.h"
#include "framework/idle/items/resource_item.h"
#include "game/prelude.h"

namespace Game {

class CollectableItem : public ResourceItem {
public:
    void Describe(Fields& fields) override;

    // Grows and tumbles from where it is to the ground at `target`. It can be picked up once `onLanded` has run.
    virtual void Jump(Vec3 target, std::function<void()> onLanded);

protected:
    void HandleState(State previousState, State newState) override;

private:
    Vec3 _targetScale{1};
    float _targetHeight = 0;
    float _jumpHeight = 3;  // Metres of the arc,
    int _jumpCount = 1;     // how many arcs,
    float _jumpSeconds = 1; // and the seconds they take.
};

enum class GrassType { Yellow, Purple, Rainbow };
ENGINE_ENUM_NAMES(GrassType, Yellow, Purple, Rainbow)

class CollectableGrass : public CollectableItem {
public:
    GrassType grassType = GrassType::Yellow;

    void Describe(Fields& fields) override;
};

// Comes out of the field in a different colour each time.
class RainbowGrass : public CollectableGrass {
public:
    void Describe(Fields& fields) override;
    void Jump(Vec3 target, std::function<void()> onLanded) override;
    void SelectRandomTexture();

private:
    std::vector<Color> _rainbowTextures;
};

} // namespace Game
