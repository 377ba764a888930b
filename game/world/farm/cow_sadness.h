// The sad face that a building shows over its head while it has nothing to eat. Cows and chicken coops share it: the
// building raises its change event after each meal and around each making, and the handler looks again.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/picture.h"
#include "game/prelude.h"
#include "game/world/farm/grass_field_look.h"

namespace Engine {
class Image;
}

namespace VornikStudio {
class Building;
class InputStorage;
} // namespace VornikStudio

namespace Game {

class IBuildingWithFeelings {
public:
    virtual ~IBuildingWithFeelings() = default;

    virtual Building& GetBuilding() = 0;
    virtual Event<>& OnSadnessStateChange() = 0;
    virtual InputStorage& GetInputStorage() = 0;
};

class SadnessHandler {
public:
    static constexpr float kCheckSeconds = 2;
    static constexpr float kOpenScale = 0.75f;
    static constexpr float kScaleSeconds = 0.3f;

    SadnessHandler(Object& bubble, InputStorage& inputStorage, IBuildingWithFeelings& building,
                   std::vector<Ref<Picture>> sprites);
    virtual ~SadnessHandler() = default;
    SadnessHandler(const SadnessHandler&) = delete;
    SadnessHandler& operator=(const SadnessHandler&) = delete;

    void UpdateSadness();
    virtual void OpenSadness();
    void CloseSadness();

    bool IsEmoteOpen() const { return _isEmoteOpen; }
    Picture* ShownSprite() const;

protected:
    void Show(Picture* sprite);

    std::vector<Ref<Picture>> _sadCowSprites;

private:
    Routine CheckLoop();
    bool IsHappy() const;

    Ref<Object> _sadCowSprite;
    Ref<Image> _spriteRenderer;
    Ref<InputStorage> _inputStorage;
    IBuildingWithFeelings& _buildingWithFeelings;
    Ref<Building> _building;
    bool _isEmoteOpen = false;
    bool _isSadnessLoopRunning = false;
};

// What a cow wants, drawn for one look of grass field.
struct FieldHungrynessContainer {
    GrassTextureTypes grassTextureTypes = GrassTextureTypes::Yellow;
    Ref<Picture> targetSprite;

    void Describe(Fields& fields);
};

// A cow names the grass of an open field: each time another one, when the land has several.
class CowSadnessHandler : public SadnessHandler {
public:
    CowSadnessHandler(Object& bubble, InputStorage& inputStorage, IBuildingWithFeelings& building,
                      std::vector<Ref<Picture>> sprites, std::vector<FieldHungrynessContainer> hungrynessContainers);

    void OpenSadness() override;

private:
    Picture* SelectSprite();

    std::vector<Ref<Building>> _grassBuildings;
    std::vector<FieldHungrynessContainer> _hungrynessContainers;
};

} // namespace Game
