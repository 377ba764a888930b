// The third land's cookie line. Cacao pods from its input pile roll one by one onto a moving tile, are crushed under
// the roller and fall as half pods into the chocolate container; every `requiredInput` crushed pods and one portion
// of the milk tank's milk make a cookie that rides off the tile onto the output pile. Three loops run it, started
// whenever it is enabled; each pod and each cookie then goes its own way.
#pragma once

#include "game/world/buildings/converter.h"
#include "game/world/buildings/milk_tank.h"

namespace Engine {
class ModelRenderer;
class ParticleSystem;
} // namespace Engine

namespace Game {

class CacaoTileMachine : public Converter {
public:
    static constexpr float kRollerDegreesPerSecond = 150;
    static constexpr float kTileScrollRate = -1.3f; // Of `tileSpeed`, in texture lengths a second.

    MilkTank milkTank;
    bool isSkipping = false; // A tutorial sets it: cookies then come without the making time.

    Event<ResourceItem&> onConversionStarted; // The pod that enters the tile.
    Event<Object&> onCacaoFractured;          // The half pod that falls.
    Event<ResourceItem&> onItemProduced;      // The cookie.

    void Describe(Fields& fields) override;
    void Initialize() override;

    int ItemCountOnConversion() const { return _itemCountOnConversion; }

protected:
    void OnEnable() override;
    Routine ConversionProcess(Ref<ResourceItem> pod) override;
    Routine GenerationProcess() override;

private:
    Routine ConversionTick();
    Routine GenerationTick();
    Routine MachineTick();
    // Whether the output pile has room for every cookie that the pods already taken will make, and one more pod's.
    bool HasRoomForAnotherPod() const;

    Ref<Object> _tileEntrance;
    Ref<Object> _roller;
    Ref<Object> _chocolateContainer;
    Ref<Object> _tileExit;
    Ref<Object> _rollerModel; // Turns while pods are on the tile.
    Template<> _halfCacao;
    Ref<ParticleSystem> _crashParticle;
    Ref<ModelRenderer> _tileRenderer; // Its stripes slide while pods are on the tile.
    std::string _crushSound = "cacao_crush";
    float _crushVolume = 0.5f;
    float _tileSpeed = 1;
    float _offsetRange = 0; // Metres a pod's path may lie to either side.
    int _itemCountOnConversion = 0;
    int _cookiesUnderWay = 0; // Started, and not yet on their way onto the pile.
};

} // namespace Game
