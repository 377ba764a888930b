// Two designer-placed sets of spawn points, and the nearest free one to a target.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/scene/object.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

enum class SpawnPlace { Place1, Place2 };
ENGINE_ENUM_NAMES(SpawnPlace, Place1, Place2)

struct SpawnPoint {
    Ref<Object> transform;
    bool IsEmpty = true;
};

class Spawner : public Component {
public:
    std::vector<Ref<Object>> place1SpawnPoints;
    std::vector<Ref<Object>> place2SpawnPoints;

    void Describe(Fields& fields) override;

    // Those of that place whose objects are active.
    std::vector<SpawnPoint*> GetPoints(SpawnPlace place);

    // The empty point nearest to `target`, the first of equals; null when none is empty.
    static SpawnPoint* GetClosestAvailablePointFor(Vec3 target, const std::vector<SpawnPoint*>& points);

private:
    void OnStart() override;

    std::map<SpawnPlace, std::vector<SpawnPoint>> _points;
};

} // namespace VornikStudio
