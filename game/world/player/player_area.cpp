/*
 * Picks the area whose point lies nearest to the player and hands it to the player's area handler,
 * which tells its subscribers of a change. The check is scheduled at start and repeated while a
 * player stays in the trigger. The trigger also supplies the player that the check without
 * arguments relies on.
 */
#include "game/world/player/player_area.h"

#include "engine/physics/collider.h"
#include "game/world/player/player.h"

namespace Game {

std::string_view TextOf(CurrentArea area) {
    // Indexed by the enum's value, so the order must match CurrentArea: CrundaCafe is 4 and gives
    // "c_cafe". A value past the end makes at() throw.
    static constexpr std::array kTexts{"cafe", "farm", "p_cafe", "p_farm", "c_cafe", "c_farm"};
    return kTexts.at(static_cast<std::size_t>(area));
}

bool IsCafe(CurrentArea area) {
    return area == CurrentArea::Cafe || area == CurrentArea::PlommiCafe || area == CurrentArea::CrundaCafe;
}

void PlayerAreaHandler::SetArea(CurrentArea area) {
    // The new area is stored before the event goes out, so a subscriber that reads currentArea
    // already sees it.
    if (std::exchange(currentArea, area) != area)
        onAreaChange(area);
}

void AreaChecker::AreaDistance::Describe(Fields& fields) {
    fields.Required("area", area).Required("areaPoint", areaPoint);
}

void AreaChecker::Describe(Fields& fields) {
    fields("areas", _areas);
}

void AreaChecker::CheckCloseness(Player& player) {
    _player = player;
    CheckCloseness();
}

void AreaChecker::CheckCloseness() {
    if (!_player)
        return;
    const Vec3 position = _player->GetObject().Position();
    // Squared distances rank the points just as real ones do, without a root. Of two equally near
    // points the earlier entry wins; an empty list falls back to Cafe.
    const auto nearest = std::ranges::min_element(
        _areas, {}, [position](const AreaDistance& entry) { return SquaredDistance(entry.areaPoint, position); });
    _player->areaHandler.SetArea(nearest == _areas.end() ? CurrentArea::Cafe : nearest->area);
}

void AreaChecker::OnStart() {
    After(0, [this] { CheckCloseness(); });
}

void AreaChecker::OnTriggerStay(Collider& other) {
    if (auto* player = other.GetObject().Get<Player>())
        CheckCloseness(*player);
}

} // namespace Game
