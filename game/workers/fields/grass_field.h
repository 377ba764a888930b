// A patch of grass on a grass building, mown by walking a cutter through it. The cutter paints the field's mask,
// which flattens the tufts, and cuts its grid; when it is mown through and its goods are all picked up, the mask is
// blended back to full grass and the grid starts over.
#pragma once

#include "framework/core/settings/game_settings.h"
#include "game/workers/fields/collectable_field.h"
#include "game/workers/fields/field_progress_handler.h"
#include "game/workers/fields/spawn_handler.h"

namespace Engine {
class GrassTufts;
class PaintMask;
class ParticleSystem;
} // namespace Engine

namespace Game {

class GrassBuilding;
class GrassField;

// Blends the painted mask back to unpainted over a fixed 30 frames: slowly at first, then faster.
class TextureRecovery : public Component {
public:
    void Describe(Fields& fields) override;

    // However slowly the frames come, a blend asked for here is stopped after this long.
    static constexpr float kBlendLimitSeconds = 3;

    Routine TextureLerp();
    // For a field that must look whole at once, without waiting for the cycle.
    void RecoverTexture();

private:
    void OnCreate() override;
    Routine StopBlendLater();

    Ref<PaintMask> _canvas; // Found on the object.
    RoutineHandle _blend;
    RoutineHandle _blendLimit;
};

class GrassProgressHandler : public FieldProgressHandler {
public:
    void Initialize(GrassField& field, TextureRecovery& textureRecovery);
    Routine RecoverField() override;

private:
    Ref<GrassField> _grassField;
    Ref<TextureRecovery> _textureRecovery;
};

class GrassSpawnHandler : public FieldSpawnHandler {
public:
    void Initialize(CollectableField& field, FieldProgressHandler& progressHandler) override;
    // The goods of the building's look, from the game settings' list; the field's own without a match.
    Template<> GetCollectableTemplate() override;

    GrassTextureTypes TargetTextureType() const { return _targetTextureType; }

private:
    Ref<GrassBuilding> _grassBuilding;
    GrassTextureTypes _targetTextureType = GrassTextureTypes::Yellow;
};

class GrassField : public CollectableField {
public:
    // Where "nobody is in the field" puts the grass's lean: far above, so no tuft bends.
    static constexpr Vec3 kOutOfRange{0, 6, 0};

    void Describe(Fields& fields) override;

    FieldProgressHandler& GetFieldProgressHandler() override { return _grassProgressHandler; }
    FieldSpawnHandler& GetFieldSpawnHandler() override { return _grassSpawnHandler; }
    GrassProgressHandler& GetGrassProgressHandler() { return _grassProgressHandler; }
    GrassSpawnHandler& GetGrassSpawnHandler() { return _grassSpawnHandler; }
    PaintMask& Canvas() const { return *_canvas; }
    // The building asks for the tufts while a field for sale is still switched off, before its creation step.
    GrassTufts& Tufts() const;
    GrassBuilding* Building() const { return _grassBuilding.Get(); }

    void PlayGrassBladeParticle(Vec3 point);

private:
    struct TargetParticle {
        GrassTextureTypes grassTextureTypes = GrassTextureTypes::Yellow;
        Ref<ParticleSystem> particle;

        void Describe(Fields& fields);
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;

    GrassProgressHandler _grassProgressHandler;
    GrassSpawnHandler _grassSpawnHandler;
    std::vector<TargetParticle> _targetParticles;
    Ref<PaintMask> _canvas;
    Ref<GrassTufts> _tufts;
    Ref<TextureRecovery> _textureRecovery;
    Ref<GrassBuilding> _grassBuilding;
    IFieldReactor* _currentGrassCutter = nullptr;
    Ref<Collider> _currentPainter; // The collider of that reactor.
    Vec3 _playerPos = kOutOfRange;
};

} // namespace Game
