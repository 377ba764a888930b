// Named yes-or-no conditions that parts of the game keep up to date, and the question whether all of them hold.
// A key may be listed twice; setting and removing reach its first entry only.
#pragma once

#include "engine/base/event.h"
#include "framework/core/prelude.h"

#include <string>
#include <vector>

namespace VornikStudio {

struct AdCondition {
    std::string conditionKey; // Letter case counts.
    bool isConditionFulfilled = false;
};

class AdConditionHandler {
public:
    Event<> onAllConditionFulfilled; // Each time the question below answers yes.

    void AddNewCondition(std::string key, bool isFulfilled = false);
    AdCondition* GetCondition(std::string_view key);
    void SetCondition(std::string_view key, bool isFulfilled);
    void RemoveCondition(std::string_view key);
    bool IsAllConditionsFulfilled(); // An empty list holds.

    const std::vector<AdCondition>& Conditions() const { return _adConditions; }

private:
    std::vector<AdCondition> _adConditions;
};

} // namespace VornikStudio
