// What cuts a corn field: a blade that a character carries. Inside a field it cuts only while the carrier's slash
// runs, between the clip's two slash events (or all the time while the player rides the duck), and it tells the
// carrier's animation whether uncut corn stands ahead, which is what starts the slashing. The player's blade also
// holds the player back and lets the camera move in, like the mower; a worker's wears the land's theme.
#pragma once

#include "framework/idle/characters/character.h"
#include "game/workers/cosmetic_theme.h"
#include "game/workers/fields/collectable_field.h"
#include "game/world/player/player_tools.h"

namespace Engine {
class AudioSource;
class ParticleSystem;
class SphereCollider;
} // namespace Engine

namespace Game {

class CornField;
class PlayerCornCutter;
class Worker;

// The blade's show: it grows into view in a field and shrinks away outside it; each cut plant puffs.
class CornCutterFeedbackHandler {
public:
    virtual ~CornCutterFeedbackHandler() = default;

    virtual void Describe(Fields& fields);
    virtual void OnGrassCollectableSpawned() {}
    virtual void OnProgressChanged(Vec3 /*point*/, Vec3 /*forward*/, float /*ratio*/) {}
    virtual void FeedBackUpdate() {}
    virtual void PlaySlashParticle();
    virtual void OnGrassBladeCut(Vec3 point);
    virtual void PlayGrassFieldFeedbacks();
    virtual void StopGrassFieldFeedbacks();

    bool IsCutting() const { return isCutting; }
    Object* CornCutterModel() const { return cornCutterModel.Get(); }

protected:
    Ref<ParticleSystem> onGrassCutParticleSystem;
    Ref<ParticleSystem> slashParticleSystem;
    Ref<Object> cornCutterModel; // Scale 0 while idle, 1 while cutting.
    bool isCutting = false;
};

// The player's blade looks different on foot, on the duck and in the brand suit; some spin a saw.
struct CornCutterModels {
    CutterTypes movementTypes = CutterTypes::Default;
    Ref<ParticleSystem> slashParticleSystem;
    Ref<Object> modelTransform;
    std::vector<Ref<Object>> accessoriesToClose; // Hidden while the blade is out.
    bool isRotatingSawBlade = false;
    Ref<Object> sawblade;

    void Describe(Fields& fields);
};

class PlayerCornCutterFeedbackHandler : public CornCutterFeedbackHandler {
public:
    static constexpr float kSawDegreesPerSecond = 760;
    static constexpr float kCutSoundSeconds = 0.12f; // The cut sound lasts this long past the last plant.

    void Describe(Fields& fields) override;
    void OnGrassCollectableSpawned() override {}
    void FeedBackUpdate() override;
    void OnGrassBladeCut(Vec3 point) override;
    void PlayGrassFieldFeedbacks() override;
    void StopGrassFieldFeedbacks() override;

    void SetReferences(PlayerCornCutter& cutter);
    // The look of that way of moving, swapped with a shrink and a grow mid-cut; a way without a look keeps the one
    // worn.
    void SetCornCutterModel(CutterTypes type);
    const CornCutterModels* CurrentCornCutterModel() const { return _currentCornCutterModel; }

private:
    void Wear(const CornCutterModels& model);

    Ref<AudioSource> _grassSpawnSound;
    std::vector<CornCutterModels> _modelTransforms;
    const CornCutterModels* _currentCornCutterModel = nullptr;
    PlayerCornCutter* _playerCornCutter = nullptr;
    float _pitchTimer = 0;
};

// A worker's blade: the first for the land's own look, the second for the brand factory's.
class WorkerCornCutterFeedbackHandler : public CornCutterFeedbackHandler {
public:
    void Describe(Fields& fields) override;
    void FeedBackUpdate() override;

    void SetWorkerReference(Worker& worker);
    void UpdateModel(CosmeticTheme theme);

private:
    std::vector<Ref<Object>> _cornCutterModels;
    Ref<Worker> _worker;
    CosmeticTheme _theme = CosmeticTheme::Default;
};

class CornCutter : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsCutting() const { return _currentCornField != nullptr; }
    bool IsSlashAnimationPlaying() const { return _isSlashAnimationPlaying; }
    CornField* CurrentCornField() const { return _currentCornField.Get(); }
    // Leaves the field it is in, if any, even while still standing in it.
    virtual void OnSuccessfulExit();

protected:
    virtual CornCutterFeedbackHandler& FeedbackHandler() = 0;
    virtual Character* Carrier() const = 0;
    // Whether the cutter may be in a field at all; the player's needs free hands.
    virtual bool CanCut() const { return Carrier() != nullptr; }
    // Whether this physics step cuts: during a slash.
    virtual bool IsSlashing() const { return _isSlashAnimationPlaying; }
    virtual void Cut(CornField& field);
    // Where uncut corn makes the carrier slash.
    virtual Vec3 LookAheadPoint() const;
    virtual void OnSuccessfulEntrance(CornField& field);
    virtual void OnOnGrassActivenessChanged(bool /*isActive*/) {}

    // Hears the slash events of every model the character may wear.
    void ListenToSlashes(Character& character);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnSlashStart();

    Ref<CornField> _currentCornField;
    Ref<Collider> _currentCornFieldCollider;
    std::vector<Ref<CharacterAnimationHandler>> _slashSources;
    bool _isSlashAnimationPlaying = false;
};

class PlayerCornCutter : public CornCutter, public IPlayerFieldCutter {
public:
    static constexpr float kBladeReach = 0.9f;  // Where the cut is centred, ahead of the blade.
    static constexpr float kThrowBehind = 0.7f; // How far behind the player the cobs land.
    static constexpr float kCutRadius = 1.1f;
    static constexpr float kLookAheadMetres = 0.5f;

    void Describe(Fields& fields) override;

    void SetReferences(Player& player) override;
    void Initialize() override;
    bool IsCutting() const override { return CornCutter::IsCutting(); }
    CutterTypes CurrentCutterType() const override { return _currentCornCutterType; }
    void SetCutterPlace(CutterTypes type) override;
    void SetActivity(bool active) override;
    Player* GetPlayer() const { return _player.Get(); }
    PlayerCornCutterFeedbackHandler& Feedbacks() { return _feedbackHandler; }

    virtual bool IsHandAvailable() const;

protected:
    CornCutterFeedbackHandler& FeedbackHandler() override { return _feedbackHandler; }
    Character* Carrier() const override;
    bool CanCut() const override { return IsHandAvailable(); }
    // On the duck the blade cuts without slashing.
    bool IsSlashing() const override;
    void Cut(CornField& field) override;
    Vec3 LookAheadPoint() const override;
    void OnSuccessfulEntrance(CornField& field) override;
    void OnSuccessfulExit() override;
    void OnOnGrassActivenessChanged(bool isActive) override;

private:
    struct CornCutterPlaceByType {
        CutterTypes cornCutterTypes = CutterTypes::Default;
        Ref<Object> targetPlace; // Optional.
        float colliderRadius = 1;

        void Describe(Fields& fields);
    };

    PlayerCornCutterFeedbackHandler _feedbackHandler;
    Ref<Object> _cornCutterChild; // The blade, which is what gets mounted.
    std::vector<CornCutterPlaceByType> _cornCutterPlaceByTypes;
    float _slowDownEffect = 0.8f;
    CutterTypes _currentCornCutterType = CutterTypes::Default;
    Ref<Player> _player;
    Ref<SphereCollider> _cutterCollider;
};

// A hired worker's blade: it cuts whatever field its worker slashes in, and nothing gates it.
class WorkerCornCutter : public CornCutter, public IFieldCutter<Worker> {
public:
    void Describe(Fields& fields) override;

    void SetReferences(Worker& worker) override;
    bool IsCutting() const override { return CornCutter::IsCutting(); }
    void Initialize() override {}
    void OnSuccessfulExit() override { CornCutter::OnSuccessfulExit(); }

protected:
    CornCutterFeedbackHandler& FeedbackHandler() override { return _feedbackHandler; }
    Character* Carrier() const override;

private:
    WorkerCornCutterFeedbackHandler _feedbackHandler;
    Ref<Worker> _worker;
};

} // namespace Game
