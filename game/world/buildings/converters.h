// The four converters of the third land's café. They share the converter's loop and differ in how an input goes in
// and how the product is put together: the cheesecake mould under its lever, the cupcake's cream and cookie top, the
// ice cream dipped in its cone, and the shake filled with cream and shut with its lid. The ice-cream and shake
// converters work only while an operator stands at them.
#pragma once

#include "game/world/buildings/converter.h"
#include "game/world/stands/player_place.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class CheesecakeConverter : public Converter {
public:
    void Describe(Fields& fields) override;

protected:
    Routine ConversionProcess(Ref<ResourceItem> input) override;
    Routine GenerationProcess() override;

private:
    Routine MoveLever(bool isToTop);

    Ref<Object> _cheesecake; // The forming cake; its parent is the mould that inputs land in.
    Ref<Object> _lever;
    Ref<Object> _leverTopPosition;
    Ref<Object> _leverBottomPosition;
    Ref<ParticleSystem> _machineEntranceParticle;
    std::vector<Ref<ResourceItem>> _priorConversion; // Inputs lying in the mould.
    bool _isLeverOnTop = true;
};

// Puts a product with two parts together at a place: the product grows in, its first part grows for the whole
// making time under a flow of particles, then the second part pops on.
struct LayeredAssembly {
    Ref<Object> place;
    Ref<ParticleSystem> particle;
    float holdAfterFirstPart = 0;  // Seconds the particles flow on once the first part is whole,
    float pauseBeforeLastPart = 0; // then before the second part,
    float pauseAfterLastPart = 0;  // and after it.

    Routine Assemble(Ref<ResourceItem> product, Ref<Object> firstPart, Ref<Object> lastPart, float seconds) const;
};

class CupcakeProducer : public Converter {
public:
    void Describe(Fields& fields) override;

protected:
    Routine ConversionProcess(Ref<ResourceItem> input) override;
    Routine GenerationProcess() override;

private:
    LayeredAssembly _assembly{.pauseAfterLastPart = 0.3f};
};

// A converter that takes each input only when its operator spot grants it: at once while the player stands there,
// after a full progress circle of the making time once a hired operator has taken the spot.
class StationConverter : public Converter, public IOnStandPlace, public IDurationGetter {
public:
    static constexpr Vec3 kCircleOffset{0, 2.1f, 0};

    void Initialize() override;

    float GetDuration() const override { return conversionTime; }
    IWorkerPlace* OnStandPlace() const override { return _onStandPlace.Get(); }
    void WorkerArrived(CharacterModelHandler& characterModelHandler) override;

protected:
    bool MayTakeInput() override;
    Routine ConversionProcess(Ref<ResourceItem> input) override;

private:
    OperatorSpot _onStandPlace;
};

class IcecreamConverter : public StationConverter {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

protected:
    Routine GenerationProcess() override;

private:
    Ref<Object> _icecream; // The cone that is dipped.
    Ref<Object> _iceCreamBall;
    Ref<Object> _iceCreamTop;
    Ref<Object> _dippedInTransform;
    Ref<Object> _completedTransform;
    Vec3 _initialLocalIcecreamPos{0};
    Quat _initialLocalIcecreamRot = kNoRotation;
};

class CrundashakeConverter : public StationConverter {
public:
    void Describe(Fields& fields) override;

protected:
    Routine GenerationProcess() override;

private:
    LayeredAssembly _assembly{.holdAfterFirstPart = 0.43f, .pauseBeforeLastPart = 0.3f};
};

} // namespace Game
