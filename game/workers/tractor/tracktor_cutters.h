// The tractor's cutters: mowers under its body that cut whatever field its one big trigger drives into, for as long as
// the player rides it with room for the cuttings. The trigger belongs to `ParentTracktorCutter`, which hands its
// contacts to every cutter, so that one trigger drives them all, and grass bends round it as round a person.
#pragma once

#include "game/workers/fields/grass_cutter.h"

namespace Game {

class Tracktor;

// What the tractor's trigger drives. Corn cutters of the tractor take part through it too.
class ITracktorCutter {
public:
    virtual ~ITracktorCutter() = default;

    virtual void SetReferences(Player& player, const Tracktor& tracktor) = 0;
    virtual void OnTracktorTriggerEnter(Collider& other) = 0;
    virtual void OnTracktorTriggerExit(Collider& other) = 0;
    // Leaves the field it is in, if any.
    virtual void OnSuccessfulExit() = 0;
};

class TracktorGrassCutter : public GrassCutter, public ITracktorCutter {
public:
    void Describe(Fields& fields) override;

    void SetReferences(Player& player, const Tracktor& tracktor) override;
    void OnTracktorTriggerEnter(Collider& other) override { OnTriggerEnter(other); }
    void OnTracktorTriggerExit(Collider& other) override { OnTriggerExit(other); }
    void OnSuccessfulExit() override { GrassCutter::OnSuccessfulExit(); }

    // Ridden, with free hands, no garbage and room on the back.
    virtual bool IsHandAvailable() const;

protected:
    GrassCutterFeedbackHandler& FeedbackHandler() override { return _feedbackHandler; }
    // A tractor that stands or drives itself home cuts nothing: only the player's ride brings in a harvest.
    bool CanCut() const override { return IsHandAvailable(); }

private:
    GrassCutterFeedbackHandler _feedbackHandler;
    Ref<Player> _player;
    Ref<const Tracktor> _tracktor;
};

class ParentTracktorCutter : public Component, public IFieldReactor {
public:
    void SetCutters(std::vector<Ref<ITracktorCutter>> cutters) { _cutters = std::move(cutters); }
    Object& ReactorTransform() override { return GetObject(); }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::vector<Ref<ITracktorCutter>> _cutters;
};

} // namespace Game
