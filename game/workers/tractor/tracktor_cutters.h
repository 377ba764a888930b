// The tractor's cutters: mowers under its body that cut whatever field its one big trigger drives into, for as long as
// the player rides it with room for the cuttings. The trigger belongs to `ParentTracktorCutter`, which hands its
// contacts to every cutter, so that one trigger drives them all, and grass bends round it as round a person.
#pragma once

#include "game/workers/fields/corn_cutter.h"
#include "game/workers/fields/grass_cutter.h"

namespace Game {

class Tracktor;

// What the tractor's trigger drives: its mower and its corn cutter alike.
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

// The corn cutter's show: its saw spins while it is in a field, on top of the blade growing into view.
class TracktorCornCutterFeedback : public CornCutterFeedbackHandler {
public:
    static constexpr float kSawDegreesPerSecond = 760;

    void Describe(Fields& fields) override;
    void FeedBackUpdate() override;

private:
    Ref<Object> _sawblade; // Optional.
};

// Cuts the corn it drives through without slashing, for as long as the player rides with room for the cobs, which land
// just behind it.
class TracktorCornCutter : public CornCutter, public ITracktorCutter {
public:
    static constexpr float kThrowBehind = 0.2f; // How far behind the cutter the cobs land.
    static constexpr float kCutRadius = 1.1f;

    void Describe(Fields& fields) override;

    void SetReferences(Player& player, const Tracktor& tracktor) override;
    void OnTracktorTriggerEnter(Collider& other) override { OnTriggerEnter(other); }
    void OnTracktorTriggerExit(Collider& other) override { OnTriggerExit(other); }
    void OnSuccessfulExit() override { CornCutter::OnSuccessfulExit(); }

    // Ridden, with free hands, no garbage and room on the back.
    virtual bool IsHandAvailable() const;

protected:
    CornCutterFeedbackHandler& FeedbackHandler() override { return _feedbackHandler; }
    Character* Carrier() const override;
    bool CanCut() const override { return IsHandAvailable(); }
    bool IsSlashing() const override { return true; }
    void Cut(CornField& field) override;

private:
    TracktorCornCutterFeedback _feedbackHandler;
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
