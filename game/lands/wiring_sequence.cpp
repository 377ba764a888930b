/*
 * Keeps an ordered list of named steps and runs them until one throws. Steps are appended or
 * placed beside an existing name. Run turns the first std::exception into a stop of all saving and
 * returns the failed step's name; steps before it keep their effects and later ones do not run.
 * The stop flag is shared by all sequences, and nothing here clears it.
 */
#include "game/lands/wiring_sequence.h"

#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "framework/idle/economy/save_manager.h"
#include "game/lands/not_saving_notice.h"
#include "game/prelude.h"
#include "platform/log.h"
#include "platform/save_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Game {
namespace {

struct WiringSaving {
    bool isStopped = false;
};

} // namespace

WiringSequence& WiringSequence::Add(std::string name, Action run) {
    _steps.push_back({std::move(name), std::move(run)});
    return *this;
}

WiringSequence& WiringSequence::InsertBefore(std::string_view place, std::string name, Action run) {
    _steps.insert(Find(place), {std::move(name), std::move(run)});
    return *this;
}

WiringSequence& WiringSequence::InsertAfter(std::string_view place, std::string name, Action run) {
    // Find throws for an unknown name, so it never yields the end here and stepping one past it is
    // valid, even for the last step: with A and B, placing C after B inserts at the end.
    _steps.insert(std::next(Find(place)), {std::move(name), std::move(run)});
    return *this;
}

std::vector<WiringSequence::Step>::iterator WiringSequence::Find(std::string_view place) {
    const auto found = std::ranges::find(_steps, place, &Step::name);
    if (found == _steps.end())
        throw std::logic_error(fmt::format("the wiring has no step \"{}\" to place a step beside", place));
    return found;
}

std::vector<std::string_view> WiringSequence::Names() const {
    // The views point into the steps' own strings, so they hold only until the sequence is changed
    // or destroyed.
    std::vector<std::string_view> names;
    for (const Step& step : _steps)
        names.emplace_back(step.name);
    return names;
}

std::optional<std::string> WiringSequence::Run(std::string_view scene) const {
    for (const Step& step : _steps) {
        try {
            step.run();
        } catch (const std::exception& error) {
            StopSaving(scene, step.name, error);
            return step.name;
        }
    }
    return std::nullopt;
}

bool WiringSequence::IsSavingStopped() {
    return Shared<WiringSaving>().isStopped;
}

void WiringSequence::StopSaving(std::string_view scene, std::string_view step, const std::exception& error) {
    Shared<WiringSaving>().isStopped = true;
    // Every record goes through the store, also those saved at once (the player's settings, prompts, buttons):
    // refusing writes there keeps the whole save as it was on disk.
    Service<Platform::SaveStore>().BlockWrites();
    // The order counts: writes are blocked before the savers go, so a save set off by disabling or
    // destroying one is refused as well.
    for (SaveManager* saver : FindAll<SaveManager>(Search::IncludeInactive)) {
        saver->SetEnabled(false);
        saver->GetObject().Destroy();
    }
    Platform::Log::Error("the land \"{}\" could not be set up at the step \"{}\": {}. Progress is not being saved "
                         "for the rest of this run",
                         scene, step, error.what());
    for (NotSavingNotice* notice : FindAll<NotSavingNotice>(Search::IncludeInactive))
        notice->Show();
}

} // namespace Game
