// The dirt layer of a table that its guests have finished with, when wiping is switched on remotely. While the table
// is dirty a mark pulses over it; the player wipes it by standing next to it with empty hands (or a worker's cleaning
// action wipes it): a sponge circles inward over the top, the dirt fades through its colours and a dial on the screen
// fills. When the dial is full the table is clean. It sits below its table, which starts it and tells it when it gets
// dirty.
#pragma once

#include "engine/content/template.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/world/cafe/table.h"

namespace Engine {
class ModelRenderer;
class ParticleSystem;
} // namespace Engine

namespace VornikStudio {
class InteractionCircle;
}

namespace Game {

class Player;

class TableDirtHandler : public Component, public ITableDirtHandler {
public:
    static constexpr float kCircleHeight = 2.4f;  // Above the table along the camera's up, in world units.
    static constexpr float kCircleScaleRate = 15; // Shares of the way made each second.
    static constexpr float kCircleFollowRate = 20;
    static constexpr float kSpongeScaleRate = 30;
    static constexpr float kMarkFollowRate = 25;
    static constexpr float kSpongeScale = 0.8f;
    static constexpr float kGoneSquaredScale = 0.03f; // A shrinking dial is put away once this small.
    static constexpr float kCastDistance = 0.1f;

    bool isDirty = false;
    bool isWorkerCleaning = false; // Set by a worker's cleaning action; cleared when the table is clean.

    void Describe(Fields& fields) override;

    void Initialize(Table& table) override;
    void SetDirty() override;
    // A worker's wiping, each frame: true once the table is clean, or if it was not dirty. The player's wiping adds to
    // it.
    bool WorkerCleaningUpdate(float frameTime);

    float Progress() const { return _progress; }
    Vec3 SpongeLocalPosition(float progress) const; // On the inward spiral.

private:
    Routine CheckPlayer();
    bool IsPlayerWiping() const;
    void Wipe(float frameTime);
    void HandleProgressCircle(bool isHit);
    void HandleExclamationMark(bool isHit);
    void CleanTable();
    Color DirtColor(float progress) const;
    // Where `element`, on its canvas, stands over the table at `height` along the camera's up.
    Vec3 ScreenPoint(const Object& element, float height) const;

    Ref<Table> _table;
    Ref<ModelRenderer> _dirtRenderer;
    std::string _dirtSlot = "dirt";      // The colour slot of the dirt layer's model.
    std::vector<Color> _gradient;        // From fully dirty to clean, evenly spaced.
    Template<> _spongeTemplate;          // The game settings' when left out.
    Ref<ParticleSystem> _spongeParticle; // Foam, moved under the sponge.
    float _cleaningTime = 3;             // Seconds; the remote value replaces it.
    float _cleaningRadius = 1.5f;
    // The sponge's spiral: radius a + b θ as θ runs down from `revolutions` whole turns to none.
    float _b = 0.3f;
    float _revolutions = 8;
    float _a = 0;
    float _spongeHeight = 0.83f;
    float _exclamationOffset = 1.52f;
    std::string _wipingSound = "wiping"; // As the player or a worker starts to wipe.
    float _wipingVolume = 0.7f;

    Ref<InteractionCircle> _interactionCircle;
    Ref<Object> _exclamationMark;
    Ref<Object> _spongeTransform;
    Ref<Player> _player;
    std::vector<std::string> _playerLayerMask;
    RoutineHandle _checkRoutine;
    float _progress = 0;
    bool _isCircleActive = false;
};

} // namespace Game
