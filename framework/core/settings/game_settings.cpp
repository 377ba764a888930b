/*
 * Binds the game-wide settings and their two row types to field names, and forms the paths of save
 * files. GameSettings passes its members to the visitor under their own names, while price rows
 * and grass rows bring a Describe of their own. The save folder is one of these settings and the
 * prefix of every path from AppendFilePath, so changing it changes where saves are looked for.
 */
#include "framework/core/settings/game_settings.h"

#include <fmt/format.h>

namespace VornikStudio {

void PriceContainer::Describe(Fields& fields) {
    fields.Required("itemID", itemID).Required("priceArray", priceArray);
    // Catches an array that is present but empty. The test is limited to reading, so other visits
    // do not fail on such a row.
    if (fields.IsReading() && priceArray.empty())
        fields.Fail("a row needs at least one price");
}

void GrassSpawnTemplate::Describe(Fields& fields) {
    // The content name "template" is a C++ keyword, so the member has to be called something else.
    fields("grassTextureTypes", grassTextureTypes).Required("template", collectable);
}

void GameSettings::Describe(Fields& fields) {
    fields("gameSaveDataFolder", gameSaveDataFolder);
    fields("thirdPersonForwardSpeed", thirdPersonForwardSpeed);
    fields("thirdPersonMaxDegreeDelta", thirdPersonMaxDegreeDelta);
    fields("characterZoneWaitDuration", characterZoneWaitDuration);
    fields("playerLayerMask", playerLayerMask);
    fields("x", x);
    fields("y", y);
    fields("chocolateToMilkshake", chocolateToMilkshake);
    fields("plommiToPlommiPack", plommiToPlommiPack);
    fields("customerEatingTime", customerEatingTime);
    fields("itemSellingPrices", itemSellingPrices);
    // The four currencies are LateRefs: an asset of another type loads without complaint and then
    // gives null from Get.
    fields("ticketCurrency", ticketCurrency);
    fields("diamondCurrency", diamondCurrency);
    fields("garbageCurrency", garbageCurrency);
    fields("starCurrency", starCurrency);
    fields("garbagePoolObject", garbagePoolObject);
    fields("moneyPoolObject", moneyPoolObject);
    fields("rewardedMoneyPoolObject", rewardedMoneyPoolObject);
    fields("diamondTemplate", diamondTemplate);
    fields("dailyMoneyBagReward", dailyMoneyBagReward);
    fields("keyTemplate", keyTemplate);
    fields("grassTemplate", grassTemplate);
    fields("exclamationMarkTemplate", exclamationMarkTemplate);
    fields("handTemplate", handTemplate);
    fields("melvraSuperWorker", melvraSuperWorker);
    fields("plommiSuperWorker", plommiSuperWorker);
    fields("standCustomerTemplate", standCustomerTemplate);
    fields("tableCustomerTemplate", tableCustomerTemplate);
    fields("crundaCustomerBox", crundaCustomerBox);
    fields("spongeTemplate", spongeTemplate);
    fields("grassSpawnTemplates", grassSpawnTemplates);
}

std::string GameSettings::AppendFilePath(std::string_view dataKey) const {
    // With the default folder, the key "FileMigration" gives "Vornik/FileMigration".
    return fmt::format("{}/{}", gameSaveDataFolder, dataKey);
}

} // namespace VornikStudio
