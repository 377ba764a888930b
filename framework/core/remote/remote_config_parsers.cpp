/*
 * Rebuilds nested item overlays from flat remote keys. Create first collects the item ids with the
 * parser's pattern, then composes the exact key for each id and property and looks it up.
 * CreateProperty turns the JSON found there into levels.
 */
#include "framework/core/remote/remote_config_parsers.h"

#include "engine/content/records.h"
#include "framework/core/utilities/string_extensions.h"

#include <regex>

namespace VornikStudio {

constexpr int kNoLevel = -1;

std::optional<std::string> RemoteConfigParser::ParseId(const std::string& key) const {
    if (RegexId.empty())
        throw std::logic_error("RegexId cannot be empty");
    std::smatch match;
    // The search is greedy, so ids may contain underscores. With the building pattern,
    // "building_milk_cow_input_capacity" gives "milk_cow": stopping after "input" fails, because
    // the lookahead needs another word before "_capacity".
    return std::regex_search(key, match, std::regex(RegexId)) ? std::optional(match.str(1)) : std::nullopt;
}

std::vector<std::string> RemoteConfigParser::ParseIdList(const Platform::RemoteValues& remotes) const {
    std::vector<std::string> ids;
    for (const auto& remote : remotes)
        if (const std::optional<std::string> id = ParseId(remote.first); id && std::ranges::count(ids, *id) == 0)
            ids.push_back(*id);
    return ids;
}

std::optional<IdleRemotePropertyDictionary> RemoteConfigParser::CreateProperty(IdleRemotePropertyType property,
                                                                               std::string_view json) {
    IdleRemotePropertyDictionary created;
    std::optional<OrderedMap<std::string, IdleRemoteItem>> byLevelKey;
    try {
        FromJsonText(json, byLevelKey, NameOf(property));
    } catch (const ContentError&) {
        return created;
    }
    if (!byLevelKey || byLevelKey->empty())
        return std::nullopt;

    // Creates the property's entry up front, so a map whose keys are all unusable still yields the
    // property, with no levels.
    IdleRemoteLevels& levels = created[property];
    for (const auto& [key, item] : *byLevelKey) {
        // "lvl_3" loses "lvl_" and becomes level 3. A key that leaves no integer is skipped.
        const int level =
            ParseIntegerKey(StringExtensions::Replace(key, std::string(Lvl) + Delimiter, "")).value_or(kNoLevel);
        // "lvl_1" and "1" both mean level 1; the first one read is kept.
        if (level != kNoLevel && !levels.contains(level))
            levels[level] = item;
    }
    return created;
}

IdleRemoteItems RemoteConfigParser::Create(const Platform::RemoteValues& remotes) const {
    IdleRemoteItems items;
    for (const std::string& id : ParseIdList(remotes)) {
        for (const IdleRemotePropertyType property : MembersOf<IdleRemotePropertyType>()) {
            // For the prefix "building", the id "cow" and InputCapacity this gives
            // "building_cow_input_capacity".
            const std::string key = Prefix + Delimiter + id + Delimiter + EnumExtensions::GetEnumMemberValue(property);
            const auto remote = std::ranges::find(remotes, key, &Platform::RemoteValues::value_type::first);
            if (remote == remotes.end())
                continue;
            // The empty check matters because items[id] would otherwise create an item for text
            // that could not be read.
            if (const auto created = CreateProperty(property, remote->second); created && !created->empty())
                items[id].TryAdd(property, *created);
        }
    }
    return items;
}

} // namespace VornikStudio
