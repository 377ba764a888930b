/*
 * Describes the prize records to the field system and answers the questions asked of them: whether
 * a point suits a level or a family, how a prize is turned there, and which VIP group is due. The
 * lookups are linear searches through short designer lists, and an empty list matches nothing.
 * Only the spawn order changes its own state here, through its index and the removal of groups.
 */
#include "game/features/prizes/rewarded_records.h"

#include "engine/content/fields.h"
#include "engine/math/vectors.h"
#include "framework/idle/buildings/building.h"

#include <algorithm>

namespace Game {

void RewardedUIData::Describe(Fields& fields) {
    fields("animationType", animationType)("rewardedName", rewardedName)("isShowingDuration", isShowingDuration);
}

void RewardedContainer::Describe(Fields& fields) {
    fields("type", type)("rewardedFamily", rewardedFamily)("rewardedName", rewardedName);
    fields("rewardedUIData", rewardedUIData)("rewardedTemplate", rewardedTemplate)("rewardedData", rewardedData);
}

void RewardedPoint::Describe(Fields& fields) {
    fields("index", index)("position", position)("localEuler", localEuler)("localEulers", localEulers);
    fields("availableLevelEnvironments", availableLevelEnvironments)("availableRewardedType", availableRewardedType);
    fields.Status("isOccupied", isOccupied);
}

// An empty list means no level at all, not every level.
bool RewardedPoint::IsAvailableInCurrentLevel(int level) const {
    return std::ranges::find(availableLevelEnvironments, level) != availableLevelEnvironments.end();
}

bool RewardedPoint::IsAvailableToTargetType(RewardedFamily family) const {
    return std::ranges::find(availableRewardedType, family) != availableRewardedType.end();
}

// The family's place in availableRewardedType picks the entry of localEulers. With families
// {Money, Customer} and one entry in localEulers, Money uses that entry, while Customer, at place
// 1, falls back to localEuler. A family not listed falls back too, even if localEulers is the
// longer list.
Quat RewardedPoint::GetTargetRotation(RewardedFamily family) const {
    const auto found = std::ranges::find(availableRewardedType, family);
    const auto place = static_cast<std::size_t>(found - availableRewardedType.begin());
    const bool hasOwn = !localEulers.empty() && found != availableRewardedType.end() && place < localEulers.size();
    return FromEuler(hasOwn ? localEulers[place] : localEuler);
}

void CustomerTypeContainer::Describe(Fields& fields) {
    fields("customerType", customerType);
}

void CustomerSpawnHelper::Describe(Fields& fields) {
    fields("customerSpawnOrder", customerSpawnOrder);
    fields.Status("currentIndex", currentIndex);
}

// Drops each whole group that holds the type, along with the other types in it. Going from the
// back keeps the places still to be visited unchanged by an erase. currentIndex is not moved, so
// it may then stand at a later group or past the end.
void CustomerSpawnHelper::RemoveUnavailableType(RewardedType type) {
    for (std::size_t group = customerSpawnOrder.size(); group-- > 0;)
        if (std::ranges::find(customerSpawnOrder[group].customerType, type) !=
            customerSpawnOrder[group].customerType.end())
            customerSpawnOrder.erase(customerSpawnOrder.begin() + static_cast<std::ptrdiff_t>(group));
}

// An index outside the order means that nothing is due, until IncreaseSpawnOrderIndex wraps it.
bool CustomerSpawnHelper::IsInNextSpawnQueue(RewardedType type) const {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(customerSpawnOrder.size()))
        return false;
    const std::vector<RewardedType>& group = customerSpawnOrder[static_cast<std::size_t>(currentIndex)].customerType;
    return std::ranges::find(group, type) != group.end();
}

// Wraps to the first group after the last: with three groups, 1 goes to 2 and then to 0. With no
// groups it stays at 0.
void CustomerSpawnHelper::IncreaseSpawnOrderIndex() {
    ++currentIndex;
    if (currentIndex >= static_cast<int>(customerSpawnOrder.size()))
        currentIndex = 0;
}

void VipTemplateContainer::Describe(Fields& fields) {
    fields("vipTemplate", vipTemplate)("rewardedType", rewardedType);
}

void TypeTrialDictionary::Describe(Fields& fields) {
    fields("typeDictionary", typeDictionary);
}

void PrizeFamilyOpening::Describe(Fields& fields) {
    fields("family", family)("afterBuilding", afterBuilding)("firstWait", firstWait)("variant", variant);
}

// Any land not named here gets GoldenTavrin.
RewardedType GoldenTypeOf(GameScenes land) {
    switch (land) {
    case GameScenes::PlommiLand: return RewardedType::GoldenDrimsel;
    case GameScenes::CrundaLand: return RewardedType::GoldenBruvic;
    default: return RewardedType::GoldenTavrin;
    }
}

} // namespace Game
