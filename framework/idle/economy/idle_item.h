// The designer's description of something the economy knows: a currency, a building, a kind of character, a feature.
// Items are compared by identity and play does not change them; what play changes is in their records.
#pragma once

#include "engine/content/template.h"
#include "framework/core/prelude.h"

namespace Engine {
class Picture;
}

namespace VornikStudio {

class IdleItem : public Asset {
public:
    std::string id; // Keys the save, remote values and analytics; unique among the items of one kind.
    std::string title;
    Ref<Picture> icon;
    Template<> templateObject;
    Ref<Object> connectedObject; // What stands for the item in the present land; its user writes itself here.

    void Describe(Fields& fields) override;
};

// Ids by which game code recognises particular items.
namespace IDHelper {
inline constexpr std::string_view kChocolateID = "chocolate";
inline constexpr std::string_view kMilkshakeID = "milkshake";
inline constexpr std::string_view kPlommiID = "plommi";
inline constexpr std::string_view kPlommipackID = "plommi_pack";
inline constexpr std::string_view kMelvraPlayerID = "player";
} // namespace IDHelper

} // namespace VornikStudio
