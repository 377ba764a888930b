/*
 * Keeps conditions in a plain list searched from the front. Setting or removing an unknown key
 * does nothing.
 */
#include "services/ads/ad_condition_handler.h"

#include <algorithm>

namespace VornikStudio {

void AdConditionHandler::AddNewCondition(std::string key, bool isFulfilled) {
    _adConditions.push_back({std::move(key), isFulfilled});
}

// Null when the key is unknown. The pointer leads into the list, so adding or removing a condition
// may leave it dangling.
AdCondition* AdConditionHandler::GetCondition(std::string_view key) {
    const auto found = std::ranges::find(_adConditions, key, &AdCondition::conditionKey);
    return found == _adConditions.end() ? nullptr : &*found;
}

void AdConditionHandler::SetCondition(std::string_view key, bool isFulfilled) {
    if (AdCondition* condition = GetCondition(key))
        condition->isConditionFulfilled = isFulfilled;
}

void AdConditionHandler::RemoveCondition(std::string_view key) {
    const auto found = std::ranges::find(_adConditions, key, &AdCondition::conditionKey);
    if (found != _adConditions.end())
        _adConditions.erase(found);
}

bool AdConditionHandler::IsAllConditionsFulfilled() {
    if (!std::ranges::all_of(_adConditions, &AdCondition::isConditionFulfilled))
        return false;
    // Asking is not a silent check: listeners run before the caller gets its answer.
    onAllConditionFulfilled();
    return true;
}

} // namespace VornikStudio
