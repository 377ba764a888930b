// Turns flat remote keys such as "building_cow_input_capacity", each holding {"lvl_1": {…}, "lvl_2": {…}}, into the
// overlays of single items. The game's own start-up does not run them.
#pragma once

#include "engine/scene/world.h"
#include "framework/core/remote/idle_remote_items.h"
#include "platform/remote_config.h"

namespace VornikStudio {

class RemoteConfigParser {
public:
    static constexpr char Delimiter = '_';
    // The words of which remote keys are made.
    static constexpr std::string_view Capacity = "capacity";
    static constexpr std::string_view InputCapacity = "input_capacity";
    static constexpr std::string_view OutputCapacity = "output_capacity";
    static constexpr std::string_view ProduceDuration = "produce_duration";
    static constexpr std::string_view StackDuration = "stack_duration";
    static constexpr std::string_view MovementSpeed = "movement_speed";
    static constexpr std::string_view Lvl = "lvl";

    std::string Prefix;
    std::string RegexId; // Its first group is the item's id.

    // Throws when `RegexId` is empty.
    std::optional<std::string> ParseId(const std::string& key) const;
    // Each id once, in key order.
    std::vector<std::string> ParseIdList(const Platform::RemoteValues& remotes) const;
    // Nothing for an empty map; an empty dictionary for text that is no map of levels.
    static std::optional<IdleRemotePropertyDictionary> CreateProperty(IdleRemotePropertyType property,
                                                                      std::string_view json);
    IdleRemoteItems Create(const Platform::RemoteValues& remotes) const;
};

struct BuildingConfigParser : RemoteConfigParser {
    BuildingConfigParser()
        : RemoteConfigParser{"building", "building_(.*)(?=_buy|_.*_capacity|_.*_speed|_.*_duration)"} {}
    static BuildingConfigParser& Instance() { return Shared<BuildingConfigParser>(); }
};

struct CharacterConfigParser : RemoteConfigParser {
    CharacterConfigParser()
        : RemoteConfigParser{"character", "character_(.*)(?=_hire|_.*_capacity|_.*_speed|_.*_duration)"} {}
    static CharacterConfigParser& Instance() { return Shared<CharacterConfigParser>(); }
};

struct ZoneConfigParser : RemoteConfigParser {
    ZoneConfigParser() : RemoteConfigParser{"zone", "zone_(.*)(?=_buy)"} {}
    static ZoneConfigParser& Instance() { return Shared<ZoneConfigParser>(); }
};

} // namespace VornikStudio
