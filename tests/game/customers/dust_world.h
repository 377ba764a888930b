// What the dust tests share: the first land's dust over a plane of 10 by 10 m at the origin, with four trash rings of
// room for ten pieces each, and a short cycle for it at level 1 from remote configuration.
#pragma once

#include "framework/core/remote/remote_config_data.h"

#include <string_view>

namespace Testing {

// One object of a scene's list, to be joined with the test's own.
inline constexpr std::string_view kDustObject = R"(
            { "name": "Dust", "components": {
                "DustProducer": { "land": "MelvraLand", "thresholdAreaCalculator": { "plane": "Dust/Plane" } },
                "EnvironmentTrashManager": { "dustPlane": "Dust/Plane" } },
              "children": [
                { "name": "Progress", "components": { "DustProgressHandler": { "topLeft": [-5, 0, -5], "bottomRight": [5, 0, 5] } } },
                { "name": "Plane", "components": {
                    "PaintMask": { "size": [10, 10], "cellSize": 0.1 }, "DustLayer": {}, "TextureFader": {},
                    "BoxCollider": { "center": [0, -0.05, 0], "size": [10, 0.1, 10] } } },
                { "name": "Trash", "components": { "RangeBoundedTrashProducer": { "radius": 3, "localSpawnLimit": 10,
                    "droppedTrashContainers": [{ "droppedTrash": "cleaning/leaf_trash", "count": 10 }] } },
                  "copies": [[-2.5, 0, -2.5], [2.5, 0, -2.5], [-2.5, 0, 2.5], [2.5, 0, 2.5]] }
              ] })";

inline void SetShortDustCycle(float waitSeconds, float fullDustSeconds, int mostTrash) {
    VornikStudio::CleaningMapConfigs melvra;
    melvra.cleaningLevelConfigs[1] = (VornikStudio::CleaningLevelConfigs{.cleanedCompletelyThreshold = 30,
                                                                         .maximumProducedThrashCount = mostTrash,
                                                                         .delayToStartDusting = waitSeconds,
                                                                         .timeForFullDust = fullDustSeconds});
    VornikStudio::RemoteConfigData::Configs().cleaningSystemConfigs.mapConfigs["Melvraland"] = melvra;
}

} // namespace Testing
