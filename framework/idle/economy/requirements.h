// Plain records with which content can describe a recipe or a condition of purchase. They carry no behaviour.
#pragma once

#include "engine/content/fields.h"
#include "framework/idle/economy/cost.h"
#include "framework/idle/items/resource_item.h"

namespace VornikStudio {

struct Ingredient {
    Template<ResourceItem> resource;
    int amount = 1;

    // An amount that is never set stays at 1, a single unit of the resource.
    void Describe(Fields& fields) { fields("resource", resource)("amount", amount); }
};

enum class RequirementType { Currency, Rewarded };
// The names repeat the members by hand, so a new member has to be added in both places.
ENGINE_ENUM_NAMES(RequirementType, Currency, Rewarded)

struct Requirement {
    RequirementType requirementType = RequirementType::Currency;
    Cost cost;
    int rewardAmount = 0;

    // Both cost and rewardAmount are described, whichever type is chosen.
    void Describe(Fields& fields) {
        fields("requirementType", requirementType)("cost", cost)("rewardAmount", rewardAmount);
    }
};

enum class RequirementOperand { And, Or };
ENGINE_ENUM_NAMES(RequirementOperand, And, Or)

struct RequirementGroup {
    // One operand joins the whole list and groups do not nest, so "A and (B or C)" does not fit in
    // one group.
    RequirementOperand groupOperand = RequirementOperand::And;
    std::vector<Requirement> requirements;

    void Describe(Fields& fields) { fields("groupOperand", groupOperand)("requirements", requirements); }
};

} // namespace VornikStudio
