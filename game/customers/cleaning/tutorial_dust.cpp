/*
 * Swaps a tutorial's dusty area with the land's own dust object, so that they are not both
 * gathering or showing dust during the lesson. Starting to dust shows this area and hides the
 * land's; passing the cleaning threshold brings the land's back, announces completion and switches
 * the vacuum off.
 */
#include "game/customers/cleaning/tutorial_dust.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "game/customers/cleaning/cleaner_zone.h"
#include "game/customers/cleaning/dirt_progress_bar.h"
#include "game/customers/cleaning/dust_cleaner.h"
#include "game/customers/cleaning/trash.h"
#include "game/lands/land_system_container.h"
#include "game/world/player/player.h"

namespace Game {
namespace {

Object* LandDustObject() {
    DustProducer* land = LandDustProducer();
    return land ? &land->GetObject() : nullptr;
}

} // namespace

void TutorialDustProducer::Describe(Fields& fields) {
    DustProducer::Describe(fields);
    fields("tutorialCleanerZone", tutorialCleanerZone)("isTutorialActive", isTutorialActive);
    fields.Method("Initialize", [this] { Initialize(); });
}

void TutorialDustProducer::Initialize() {
    FindChildren();
    ConnectParts();
    ClearDust();
}

void TutorialDustProducer::OnCleaningPhase(float ratio) {
    progress = ratio * 100;
    // The bar fills relative to the threshold: with a threshold of 80, a ratio of 0.4 shows 0.5. A
    // threshold of zero would divide by zero, so the bar stays empty.
    if (isTutorialActive && dirtCurrencyBar)
        dirtCurrencyBar->SetValue(
            cleanedCompletelyThreshold == 0 ? 0 : std::clamp(progress / cleanedCompletelyThreshold, 0.0f, 1.0f));
    if (progress <= cleanedCompletelyThreshold)
        return;
    if (Object* land = LandDustObject())
        land->SetActive(true);
    onCleaningCompleted();
    if (DustCleaner* vacuum = PlayerVacuum())
        vacuum->Deactivate();
    FadeToClearDust();
}

void TutorialDustProducer::StartDusting() {
    // A repeated call must not start a second dusting routine.
    if (isDusting)
        return;
    GetObject().SetActive(true);
    if (Object* land = LandDustObject())
        land->SetActive(false);
    isDusting = true;
    _dustingRoutine = Start(Dusting());
}

} // namespace Game
