// The small corn bed the corn field and cutter tests cut: 4 by 4 m sampled as 5 by 5 plants a metre apart.
#pragma once

#include "tests/support/content_world.h"

#include <fmt/format.h>

namespace Testing {

// Writes the bed into `run`'s content as the template "test_corn_bed", throwing out `cobs` cobs a cutting; a scene
// places it by that name.
inline void WriteCornBed(ContentWorld& run, int cobs = 10) {
    run.Write(
        "test_corn_yield.json",
        fmt::format(R"({{ "type": "FieldData", "targetSpawnCount": {}, "collectableTemplate": "items/corn" }})", cobs));
    run.Write("test_corn_plant.json", R"({ "name": "Plant" })");
    run.Write("test_corn_bed.json", R"({ "name": "Bed", "components": {
        "BoxCollider": { "isTrigger": true, "size": [4, 1, 4] },
        "CornField": {
            "cornProgressHandler": { "topLeft": "./A", "bottomRight": "./B", "rows": 4, "columns": 4,
                                     "plantTemplate": "test_corn_plant" },
            "cornSpawnHandler": { "fieldData": "test_corn_yield" },
            "cornPlantPushEffect": { "pushEffectSize": 1, "windStrength": 0 } } },
      "children": [{ "name": "A", "position": [-2, 0, -2] }, { "name": "B", "position": [2, 0, 2] }] })");
}

} // namespace Testing
