// The small grass field the field, mower and farmer tests mow: 4 by 4 m sampled as 5 by 5 points a metre apart,
// throwing out four bundles of grass a mowing.
#pragma once

#include "tests/support/content_world.h"

namespace Testing {

// Writes the field into `run`'s content as the template "test_grass_bed"; a scene places it by that name.
inline void WriteGrassBed(ContentWorld& run) {
    run.Write("test_yield.json",
              R"({ "type": "FieldData", "targetSpawnCount": 4, "collectableTemplate": "items/grass" })");
    run.Write("test_grass_bed.json", R"({ "name": "Bed", "components": {
        "PaintMask": { "size": [4, 4] }, "GrassTufts": {}, "TextureRecovery": {},
        "BoxCollider": { "isTrigger": true, "size": [4, 1, 4] },
        "GrassField": { "grassProgressHandler": { "topLeft": "./A", "bottomRight": "./B", "rows": 4, "columns": 4 },
                        "grassSpawnHandler": { "fieldData": "test_yield" } } },
      "children": [{ "name": "A", "position": [-2, 0, -2] }, { "name": "B", "position": [2, 0, 2] }] })");
}

} // namespace Testing
