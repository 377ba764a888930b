/*
 * Builds a whole scene as JSON text and gives tests typed access to the live objects made from it.
 * The constructor writes the economy's items and then the scene, whose tabs and rows come from two
 * text templates, nested from the inside out: rows into tabs, tabs into the scene. Load then
 * starts the economy, loads that scene and remembers it, and the accessors look their components
 * up in it. Object names and paths tie the parts together, so renaming an object means changing
 * every path that runs through it.
 */
#include "tests/support/upgrade_list_scene.h"

#include "engine/scene/scenes.h"
#include "framework/idle/upgrades/upgrade_panel_button.h"
#include "framework/idle/upgrades/upgrade_pop_up.h"

#include <fmt/format.h>

namespace Testing {
namespace {

// A row with every part that rows draw. `fields` are its component's own.
std::string Row(std::string_view name, std::string_view component, std::string_view fields) {
    // Doubled braces come out of fmt as single ones, while `fields` goes in as an argument and so
    // is written with plain braces. A comma follows `{2}`, so `fields` must hold at least one
    // member and must not end in a comma, or the JSON breaks. The paths starting with "./" name
    // the children listed below them and have to change along with those names.
    return fmt::format(R"({{ "name": "{0}", "components": {{ "{1}": {{ {2},
        "titleText": "./Title:Label", "badgeText": "./Badge:Label", "progressImage": "./Progress:Image",
        "priceText": "./Price:Label", "ticketPriceText": "./TicketPrice:Label", "unavailableImage": "./Unavailable:Image",
        "buyButton": "./BuyHolder/Buy:Button", "ticketButton": "./TicketHolder/Ticket:Button",
        "rewardButton": "./RewardHolder/Reward:Button", "activityIndicator": "./RewardHolder/Reward/Waiting",
        "lockImage": "./Lock", "exclamationMark": "./Mark",
        "unaffordablePriceColor": "#ee4b45", "unaffordablePriceOutline": "#8a2438" }} }},
      "children": [
        {{ "name": "Title", "components": {{ "Label": {{ "text": "designed" }} }} }},
        {{ "name": "Badge", "components": {{ "Label": {{}} }} }},
        {{ "name": "Progress", "components": {{ "Image": {{ "fillAmount": 0 }} }} }},
        {{ "name": "Price", "components": {{ "Label": {{ "color": "#fffcf5", "outlineColor": "#256b3a" }} }} }},
        {{ "name": "TicketPrice", "components": {{ "Label": {{}} }} }},
        {{ "name": "BuyHolder", "children": [{{ "name": "Buy", "components": {{
            "Button": {{ "dims": false }}, "Image": {{ "color": "#62c93f", "lip": 16 }},
            "AnimatedButton": {{ "disabledMaterial": "#d3c8bd", "disabledLip": 0 }} }} }}] }},
        {{ "name": "TicketHolder", "children": [{{ "name": "Ticket", "components": {{ "Button": {{}} }} }}] }},
        {{ "name": "RewardHolder", "children": [{{ "name": "Reward", "components": {{ "Button": {{}} }},
            "children": [{{ "name": "Waiting", "active": false }}, {{ "name": "Face" }}] }}] }},
        {{ "name": "Unavailable", "active": false, "components": {{ "Image": {{}} }} }},
        {{ "name": "Lock", "active": false }},
        {{ "name": "Mark", "active": false }}
      ] }})",
                       name, component, fields);
}

// `fields` are more of the tab's own, each followed by a comma.
std::string Tab(std::string_view name, bool isActive, const std::vector<std::string>& rows,
                std::string_view fields = "") {
    // Rows are joined with a comma before each one but the first, since JSON allows no trailing
    // comma: two rows give `A, B`, and no rows leave the empty array `[]`, as in the Cafe tab.
    std::string joined;
    for (const std::string& row : rows)
        joined += (joined.empty() ? "" : ", ") + row;
    return fmt::format(R"({{ "name": "{0}", "components": {{ "UpgradePanel": {{ {3} "isActive": {1},
        "background": "./Button:Button", "backgroundOutline": "./Button/Outline:Image",
        "headerChocolate": "./Button/Header:Image", "upgradeViews": "./Rows/*", "exclamationMarkTransform": "./Mark" }} }},
      "children": [
        {{ "name": "Button", "components": {{ "Button": {{}} }}, "children": [
            {{ "name": "Outline", "components": {{ "Image": {{}} }} }}, {{ "name": "Header", "components": {{ "Image": {{}} }} }}] }},
        {{ "name": "Mark", "active": false }},
        {{ "name": "Rows", "children": [{2}] }}
      ] }})",
                       name, isActive, joined, fields);
}

} // namespace

// The paths listed for `run` are the ones written below; an item added to one place needs the
// other as well. The constructor only prepares content, and the economy starts in Load.
UpgradeListScene::UpgradeListScene()
    : run(R"("characters": ["characters/player", "characters/farmer"], "buildings": ["buildings/shed"],
             "features": ["features/income"])") {
    // These raw strings don't pass through fmt, so their braces are single. The upgrade keys, such
    // as "back_capacity", must match the "upgradeType" of the rows further down.
    run.Write("characters/player", R"({ "type": "PlayerItem", "id": "player", "mutualItems": ["characters/farmer"],
        "upgrades": {
            "speed": { "list": [ { "cost": { "amount": 0, "ticketAmount": 1 }, "value": 7 },
                                 { "cost": { "amount": 50, "ticketAmount": 5 }, "value": 8 } ] },
            "back_capacity": { "list": [ { "cost": { "amount": 30, "ticketAmount": 2 }, "value": 12 } ] } } })");
    // The farmer has two kinds of price: "costAmounts" on the item itself, with two entries to
    // match its "purchaseCount" of 2, and the costs inside its "speed" list. The amounts 100 and
    // 200 occur in no other item, whereas 0 and 50 are also the player's speed costs.
    run.Write("characters/farmer", R"({ "type": "WorkerItem", "id": "farmer", "purchaseCount": 2,
        "costAmounts": [ { "amount": 100, "ticketAmount": 2 }, { "amount": 200, "ticketAmount": 3 } ],
        "upgrades": {
            "speed": { "list": [ { "cost": { "amount": 0 }, "value": 7 }, { "cost": { "amount": 50 }, "value": 8 } ] } } })");
    run.Write("features/income", R"({ "type": "FeatureItem", "id": "income",
        "upgrades": { "Income": { "list": [ { "cost": { "amount": 20 }, "value": 1.5 } ] } } })");
    run.Write("buildings/shed", R"({ "type": "BuildingItem", "id": "shed", "isUnlocked": true,
        "upgrades": { "InputCapacity": { "list": [ { "cost": { "amount": 40 }, "value": 8 } ] } } })");

    // Speed and Hire give a "title" in their item, while Backpack and Farmer give none, so both
    // cases are present beside the "designed" text each Title label starts with.
    const std::string player =
        Tab("Player", true,
            {Row("Speed", "CharacterUpgradeView",
                 R"("item": { "idleItem": "characters/player", "title": "Speed", "upgradeType": "speed" })"),
             Row("Backpack", "CharacterUpgradeView",
                 R"("item": { "idleItem": "characters/player", "upgradeType": "back_capacity" })"),
             Row("Farmer", "CharacterUpgradeView",
                 R"("item": { "idleItem": "characters/farmer", "upgradeType": "speed" })"),
             Row("Hire", "CharacterHireView", R"("item": { "idleItem": "characters/farmer", "title": "Hire" })")});
    // The extra field puts the type on the panel itself, giving `"UpgradePanel": {
    // "upgradePanelType": "Machine", "isActive": false, ...`. The opener's Machine entry has no
    // "updatedPanel" path, so this type is what links the two.
    const std::string machine =
        Tab("Machine", false,
            {Row("Shed", "BuildingUpgradeView",
                 R"("item": { "idleItem": "buildings/shed", "upgradeType": "InputCapacity" })")},
            R"("upgradePanelType": "Machine",)");

    const std::string farm =
        Tab("Farm", false,
            {Row("Income", "FeatureUpgradeView",
                 R"("item": { "idleItem": "features/income", "title": "Income", "upgradeType": "Income" })")});

    // The four `{}` in Tabs are filled in argument order: player, farm, cafe, machine, the same
    // order as the controller's "upgradePanels". The tabs are already finished JSON, and fmt
    // doesn't scan arguments for braces, so they go in unchanged. Each name passed to Tab must
    // equal the last part of its path here, as in "Tabs/Cafe".
    run.Write("scenes/List", fmt::format(R"({{ "scene": [
        {{ "name": "Economy", "components": {{ "EconomyStarter": {{ "popUpCanvas": "PopUps:PopUpCanvas" }} }} }},
        {{ "name": "SaveManager", "components": {{ "SaveManager": {{}} }} }},
        {{ "name": "UpgradeList", "components": {{ "UpgradePanelButton": {{
            "saveString": "list", "isAvailable": true, "upgradePanelOpener": "UpgradeList/Opener:Button",
            "exclamationMarkTransform": "UpgradeList/Opener/Mark",
            "upgradePanels": [
                {{ "upgradePanelType": "Player", "isAvailable": true, "updatedPanel": "/PopUps/Upgrade/Window/Tabs/Player:UpgradePanel" }},
                {{ "upgradePanelType": "Farm", "isAvailable": false, "updatedPanel": "/PopUps/Upgrade/Window/Tabs/Farm:UpgradePanel" }},
                {{ "upgradePanelType": "Cafe", "isAvailable": false, "updatedPanel": "/PopUps/Upgrade/Window/Tabs/Cafe:UpgradePanel" }},
                {{ "upgradePanelType": "Machine", "isAvailable": false }}
            ] }} }},
          "children": [{{ "name": "Opener", "components": {{ "Button": {{}} }}, "children": [{{ "name": "Mark", "active": false }}] }}] }},
        {{ "name": "PopUps", "components": {{ "PopUpCanvas": {{ "overlayImage": "PopUps/Overlay:Image" }} }}, "children": [
            {{ "name": "Overlay", "active": false, "components": {{ "Image": {{}} }} }},
            {{ "name": "Upgrade", "components": {{ "UpgradePopUp": {{ "popUpType": "Upgrade", "popUpTransform": "PopUps/Upgrade/Window",
                "closeButton": "PopUps/Upgrade/Window/Close:Button", "upgradePanelController": "PopUps/Upgrade/Window:UpgradePanelController" }} }},
              "children": [{{ "name": "Window", "active": false, "components": {{ "UpgradePanelController": {{
                  "upgradePanels": ["PopUps/Upgrade/Window/Tabs/Player:UpgradePanel", "PopUps/Upgrade/Window/Tabs/Farm:UpgradePanel",
                                    "PopUps/Upgrade/Window/Tabs/Cafe:UpgradePanel", "PopUps/Upgrade/Window/Tabs/Machine:UpgradePanel"],
                  "closeButton": "PopUps/Upgrade/Window/Close:Button" }} }},
                "children": [
                  {{ "name": "Close", "components": {{ "Button": {{}} }} }},
                  {{ "name": "Tabs", "children": [{}, {}, {}, {}] }}
                ] }}] }}
          ] }}
    ] }})",
                                         player, farm, Tab("Cafe", false, {}), machine));
}

// Must run before Get, Opener or PopUp, since `_scene` is null until then and Get dereferences it
// unchecked.
void UpgradeListScene::Load() {
    run.Start();
    // "List" is the scene written as "scenes/List". Only its address is kept, so this class
    // doesn't own the scene.
    _scene = &Engine::Shared<Engine::Scenes>().LoadNow("List");
    run.World().Step(); // The start steps set the economy's scene up.
}

// With no slash in the path, Get compares the whole of it with the root objects' names and takes
// the component from the root itself.
VornikStudio::UpgradePanelButton& UpgradeListScene::Opener() const {
    return Get<VornikStudio::UpgradePanelButton>("UpgradeList");
}

// Get splits at the first slash: it picks the root "PopUps", then finds "Upgrade" beneath it. The
// component sits on "Upgrade" and not on its child "Window", which starts inactive. A path that
// leads to no object throws std::runtime_error naming it.
VornikStudio::UpgradePopUp& UpgradeListScene::PopUp() const {
    return Get<VornikStudio::UpgradePopUp>("PopUps/Upgrade");
}

} // namespace Testing
