// A land's dressing per level: the fences, ground and props of an expansion, which grow in together when the
// expansion is bought. Each environment is the whole dressing from its level on, so an object that belongs to the
// next one too stays where it is while the others shrink away and the new ones grow. A diamond player sees one
// fixed dressing of their own. The land's levels show the right one at once when the land is wired, and play the
// change with a camera flight after each expansion is bought.
#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

#include <functional>

namespace Engine {
class ParticleSystem;
}

namespace Game {

class CameraManager;
class LandLevelConnector;

struct LevelObject {
    Ref<Object> transform;
    bool isTweeningOnOpening = true;
    bool isTweeningOnClose = true;
    Vec3 closedLocalScale{0};
    Vec3 openLocalScale{1};

    void Describe(Fields& fields);
    void Activate(float duration) const;
    void Deactivate(float duration) const;
    void ActivateOnInstant() const;
    void DeactivateOnInstant() const;
};

class LevelEnvironment : public Component {
public:
    std::vector<Ref<Object>> negativeAreas; // What the dust leaves out while this environment is shown.
    Ref<Object> cameraFocus;
    bool isActive = false;
    std::vector<Ref<ParticleSystem>> activationParticles;
    std::vector<LevelObject> levelObjects;
    float tweenDuration = 0.5f;
    bool isOrthoChange = false;
    float targetOrthoSize = 10;

    void Describe(Fields& fields) override;

    // Each leaves alone the objects of `keep`, which the environment that follows shows as well.
    void ActivateLevelObjects();
    void DeactivateLevelObjects(const LevelEnvironment* keep = nullptr);
    void ActivateOnInstant();
    void DeactivateOnInstant(const LevelEnvironment* keep = nullptr);

    bool Holds(const Object& object) const;
    Object& Focus() { return cameraFocus ? *cameraFocus : GetObject(); }

private:
    void Deactivate(const LevelEnvironment* keep, bool isInstant);
};

struct LevelEnvironmentContainer {
    int level = 1;
    Ref<LevelEnvironment> levelEnvironment;

    void Describe(Fields& fields);
};

class LevelEnvironmentManager : public Component {
public:
    static constexpr float kCameraShowSeconds = 0.7f;
    static constexpr float kOrthoReleaseSeconds = 0.5f;
    static constexpr int kZoomPriority = 4;

    Ref<LevelEnvironment> diamondEnvironment;
    std::vector<LevelEnvironmentContainer> levelEnvironments;

    void Describe(Fields& fields) override;

    void Initialize(LandLevelConnector& connector, bool isStarPlayer);
    // At once: the environment of the highest bought level.
    void SetLevelEnvironment(const LevelEnvironment* environment);
    // With the camera: the environment of the current level, after its expansion was bought.
    void UpdateEnvironment(std::function<void()> onComplete);
    void SwitchLevelEnvironments(int level1, int level2);

    const LevelEnvironmentContainer* ActiveLevelEnvironment() const;

private:
    void ShowChange(LevelEnvironment& environment, std::function<void()> onComplete);
    const LevelEnvironmentContainer* ContainerOf(const LevelEnvironment* environment) const;

    Ref<LandLevelConnector> _connector;
    int _active = -1; // Index in `levelEnvironments`.
    std::string _changeSound = "level_environment_change";
};

} // namespace Game
