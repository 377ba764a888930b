// The named steps that wire a scene, in the order they run. The land's wiring lays out the steps that every land
// shares, and a land's container or a yard's wiring adds its own at a named place. Running stops at the first step
// that throws: that step is logged by name, and saving stops for the rest of the run so that a half-wired land can
// never overwrite the player's save.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

class WiringSequence {
public:
    using Action = std::function<void()>;

    struct Step {
        std::string name;
        Action run;
    };

    // Placing a step beside one that is not there is a mistake in the code, and throws.
    WiringSequence& Add(std::string name, Action run);
    WiringSequence& InsertBefore(std::string_view place, std::string name, Action run);
    WiringSequence& InsertAfter(std::string_view place, std::string name, Action run);

    std::vector<std::string_view> Names() const;

    // Runs the steps in order. On a throw, stops saving (see `StopSaving`) and returns the failed step's name;
    // `scene` names the scene in the log.
    std::optional<std::string> Run(std::string_view scene) const;

    // True for the rest of the run once any wiring has failed.
    static bool IsSavingStopped();

private:
    std::vector<Step>::iterator Find(std::string_view place);
    static void StopSaving(std::string_view scene, std::string_view step, const std::exception& error);

    std::vector<Step> _steps;
};

} // namespace Game
