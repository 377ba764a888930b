// A small dusty area of a cleaning tutorial, in place of the land's own dust cycle. It has its own grid, dust layer
// and trash, takes nothing from remote configuration and saves nothing. It lies dormant until a tutorial step shows
// and initialises it and makes it dusty at once; once the player has vacuumed past its threshold it is clean, the
// vacuum goes off and the land's own dust shows again. No new dust ever gathers on it.
#pragma once

#include "game/customers/cleaning/dust_producer.h"

namespace Game {

class TutorialCleanerZone;

class TutorialDustProducer : public DustProducer {
public:
    Ref<TutorialCleanerZone> tutorialCleanerZone;
    bool isTutorialActive = false; // This area drives the dirt bar.

    void Describe(Fields& fields) override;

    void Initialize() override;
    bool IsTutorialArea() const override { return true; }
    void Save() override {}
    void Load() override {}
    void OnCleaningPhase(float ratio) override;
    void StartDusting() override;
};

} // namespace Game
