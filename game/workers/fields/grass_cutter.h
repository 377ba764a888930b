// What mows a grass field: a trigger that, while it stands in a field that can be cut, paints the field's mask with
// its brush and cuts the field's grid at every physics step. The player's cutter also holds the player back a little,
// lifts a mower into view, and lets the camera move in while it cuts.
#pragma once

#include "framework/idle/characters/character_model_handler.h"
#include "game/workers/fields/collectable_field.h"
#include "game/workers/fields/cutter_support.h"
#include "game/world/player/player_tools.h"

namespace Engine {
class AudioSource;
class ParticleSystem;
class SphereCollider;
} // namespace Engine

namespace Game {

class GrassField;
class Worker;

// The mower's show: it grows into view, its blades spin and a whirl of clippings plays while it cuts.
class GrassCutterFeedbackHandler {
public:
    static constexpr float kBladeDegreesPerSecond = 260;

    virtual ~GrassCutterFeedbackHandler() = default;

    virtual void Describe(Fields& fields);
    virtual void OnGrassCollectableSpawned() {}
    virtual void OnProgressChanged(Vec3 /*point*/, Vec3 /*forward*/, float /*ratio*/) {}
    virtual void FeedBackUpdate();
    virtual void OnGrassBladeCut(Vec3 /*point*/) {}
    virtual void PlayGrassFieldFeedbacks();
    virtual void StopGrassFieldFeedbacks();

    bool IsCutting() const { return isCutting; }

protected:
    Ref<Object> grassCutterModel;
    std::vector<Ref<Object>> sawBladeTransforms;
    Ref<ParticleSystem> whirlwind;
    bool isCutting = false;
};

class PlayerGrassCutter;

// The player's mower looks different on foot, on the duck and in the brand suit: one look for each way it moves.
struct GrassCutterModels {
    CutterTypes movementTypes = CutterTypes::Default;
    Ref<ParticleSystem> rotationParticleSystem;
    Ref<Object> modelTransform;
    std::vector<Ref<Object>> sawBladeTransform;
    std::vector<Ref<Object>> accessoriesToClose; // Hidden while the mower is out.

    void Describe(Fields& fields);
};

class PlayerGrassCutterFeedbackHandler : public GrassCutterFeedbackHandler {
public:
    static constexpr float kCutSoundSeconds = 0.12f; // The cut sound lasts this long past the last blade.

    void Describe(Fields& fields) override;
    void OnGrassCollectableSpawned() override;
    void FeedBackUpdate() override;
    void OnGrassBladeCut(Vec3 point) override;
    void PlayGrassFieldFeedbacks() override;
    void StopGrassFieldFeedbacks() override;

    // Starts with the first look.
    void SetReferences(PlayerGrassCutter& cutter);
    // Changes to the look of that way of moving, mid-cut with a swap of mowers; a way without a look keeps the one
    // worn.
    void SetGrassCutterModel(CutterTypes type);
    const GrassCutterModels* CurrentGrassCutterModel() const { return _currentGrassCutterModel; }

private:
    void Wear(const GrassCutterModels& model);

    Ref<AudioSource> _machineSoundAudioSource;
    Ref<AudioSource> _grassSpawnSound;
    std::vector<GrassCutterModels> _modelTransforms;
    const GrassCutterModels* _currentGrassCutterModel = nullptr;
    PlayerGrassCutter* _playerGrassCutter = nullptr;
    float _pitchTimer = 0;
};

// Generic over nothing but what it paints: subclasses say who carries it and when it may cut.
class GrassCutter : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsCutting() const { return _currentGrassField != nullptr; }
    GrassField* CurrentGrassField() const { return _currentGrassField.Get(); }
    // Leaves the field it is in, if any, even while still standing in it.
    virtual void OnSuccessfulExit();

protected:
    virtual GrassCutterFeedbackHandler& FeedbackHandler() = 0;
    virtual bool CanCut() const { return true; }
    virtual void OnSuccessfulEntrance(GrassField& field);
    virtual void OnOnGrassActivenessChanged(bool /*isActive*/) {}

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    float brushRadius = 0.6f; // Metres of grass laid flat round the cutter.

private:
    Ref<GrassField> _currentGrassField;
    Ref<Collider> _currentGrassFieldCollider;
};

class PlayerGrassCutter : public GrassCutter, public IPlayerFieldCutter, public IFieldReactor {
public:
    void Describe(Fields& fields) override;

    void SetReferences(Player& player) override;
    void Initialize() override;
    bool IsCutting() const override { return GrassCutter::IsCutting(); }
    CutterTypes CurrentCutterType() const override { return _currentCutterType; }
    void SetCutterPlace(CutterTypes type) override;
    void SetActivity(bool active) override;
    Object& ReactorTransform() override { return GetObject(); }
    Player* GetPlayer() const { return _player.Get(); }
    PlayerGrassCutterFeedbackHandler& Feedbacks() { return _feedbackHandler; }

    // Free hands, no garbage, room on the back and no vacuum: only then does the player mow.
    virtual bool IsHandAvailable() const;

protected:
    GrassCutterFeedbackHandler& FeedbackHandler() override { return _feedbackHandler; }
    bool CanCut() const override { return IsHandAvailable(); }
    void OnSuccessfulEntrance(GrassField& field) override;
    void OnSuccessfulExit() override;
    void OnOnGrassActivenessChanged(bool isActive) override;

private:
    struct GrassCutterPlaceByType {
        CutterTypes cutterTypes = CutterTypes::Default;
        Ref<Object> targetPlace; // Optional.
        float colliderRadius = 1;
        float brushSize = 0.6f;

        void Describe(Fields& fields);
    };

    PlayerGrassCutterFeedbackHandler _feedbackHandler;
    std::vector<GrassCutterPlaceByType> _grassCutterPlaceByTypes;
    float _slowDownEffect = 0.8f;
    CutterTypes _currentCutterType = CutterTypes::Default;
    Ref<Player> _player;
    Ref<SphereCollider> _cutterCollider;
};

// A hired worker's mower: it cuts whatever field its worker walks through, and nothing gates it. The camera does not
// follow it in; its show is the plain mower's.
class WorkerGrassCutter : public GrassCutter, public IFieldCutter<Worker> {
public:
    void Describe(Fields& fields) override;

    void SetReferences(Worker& worker) override;
    bool IsCutting() const override { return GrassCutter::IsCutting(); }
    // Everything it needs comes with `SetReferences`.
    void Initialize() override {}
    void OnSuccessfulExit() override;

protected:
    GrassCutterFeedbackHandler& FeedbackHandler() override { return _feedbackHandler; }
    // Unbound, it belongs to a worker that has not been wired yet.
    bool CanCut() const override { return _worker != nullptr; }
    void OnSuccessfulEntrance(GrassField& field) override;

private:
    GrassCutterFeedbackHandler _feedbackHandler;
    Ref<Worker> _worker;
};

} // namespace Game
