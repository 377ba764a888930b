// A cow of the grass farm. Whoever drops cut grass into her trough feeds her; she eats a few sheaves, one after the
// other, then lays each milk she makes on the milk band, which carries it to the chocolate producer. She never eats
// before that band is bought, and while she goes hungry a bubble over her head names the grass she wants.
#pragma once

#include "framework/core/saves/extra_data_handler.h"
#include "framework/idle/buildings/producer.h"
#include "game/world/farm/cow_feeding_handler.h"
#include "game/world/farm/cow_sadness.h"

#include <memory>

namespace Game {

class Cow;
class MilkCarrierBand;

// The cow's coat, chosen on a card when she is bought: a component beside the cow on her object.
class ICowModelHandler {
public:
    virtual ~ICowModelHandler() = default;

    virtual void SetReferences(Cow& cow) = 0;
    virtual void Initialize() = 0;
    // The choice, in the land's extra-save dictionary under `key`.
    virtual void SaveChoice(ExtraDataHandler& extraData, std::string_view key) const = 0;
    virtual void LoadChoice(const ExtraDataHandler& extraData, std::string_view key) = 0;
};

class Cow : public Crafter, public ISavableExtraData, public IBuildingWithFeelings {
public:
    struct GrassEatingParticleContainer {
        Ref<ParticleSystem> particleSystem;
        GrassType grassType = GrassType::Yellow;

        void Describe(Fields& fields);
    };

    static constexpr float kDefaultEatingSeconds = 1.75f;
    static constexpr float kMaxTextHeight = 0.6f;
    static constexpr Vec3 kCircleOffset{0, 2, 0};

    Ref<MilkCarrierBand> milkCarrierBand;
    CowFeedingHandler cowFeedingHandler;
    Ref<Object> maxText;
    std::vector<GrassEatingParticleContainer> eatingFeedbackParticles;
    float productionBoost = 1; // Divides every eating and making time.
    std::vector<FieldHungrynessContainer> fieldHungrynessContainers;

    void Describe(Fields& fields) override;
    void SetReferences() override;
    void Initialize() override;

    void SaveExtraData() override;
    void LoadExtraData() override;

    Building& GetBuilding() override { return *this; }
    Event<>& OnSadnessStateChange() override { return onSadnessStateChange; }
    InputStorage& GetInputStorage() override { return *inputStorage; }

    int EatenGrassCount() const { return eatenGrassCount; }
    bool IsEatingGrass() const { return _isEatingGrass; }
    const SadnessHandler* GetSadnessHandler() const { return _sadnessHandler.get(); }
    ParticleSystem* SetParticle(const CollectableGrass& grass) const;
    // Where each new milk starts: out of any pile, at unit scale, at the exit point.
    void TeleportToCraftingPoint(ResourceItem& item) const;

    Event<> onSadnessStateChange;

protected:
    void OnDisable() override;
    void Tick() override;
    void UpdateData() override;

private:
    void HandleMax();
    Routine EatGrass();
    Routine MakeMilk(Ref<CollectableGrass> grass, Ref<ParticleSystem> particles);
    bool CanEat() const;
    ICowModelHandler* ModelHandler() const;

    Ref<Object> _sadnessBubble;
    std::vector<Ref<Picture>> _sadCowSprites;
    std::unique_ptr<CowSadnessHandler> _sadnessHandler;
    int eatenGrassCount = 0;
    bool _isEatingGrass = false;
    float _eatingDuration = kDefaultEatingSeconds;
    std::string _eatingSound = "eating"; // For each sheaf.
    std::string _milkingSound = "cow_moo";
    float _soundVolume = 0.7f; // Of both: a farm of several cows must not drown the café.
};

} // namespace Game
