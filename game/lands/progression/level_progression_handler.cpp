/*
 * Turns the star total into a level through a table sorted by rising thresholds. The lookups are
 * recomputed from the inventory on each call, while a remembered level serves to notice a rise and
 * raise the event once for it. Initialization must come before the remembered level means
 * anything: it records the starting level silently and then listens for currency changes.
 */
#include "game/lands/progression/level_progression_handler.h"

#include "engine/content/fields.h"
#include "framework/core/settings/game_settings.h"
#include "framework/idle/economy/idle_inventory.h"

#include <fmt/format.h>

namespace Game {

void LevelStarConnection::Describe(Fields& fields) {
    fields("level", level)("starCount", starCount);
}

void LevelProgressionHandler::Describe(Fields& fields) {
    fields.Required("levelStarConnections", _levelStarConnections);
    if (!fields.IsReading())
        return;
    if (_levelStarConnections.empty())
        fields.Fail("levelStarConnections needs at least the first level");
    // The lookups keep the last entry that fits, which is the highest one only if levels and stars
    // both rise strictly. Starting at 1 also skips the loop for an empty or single-entry table.
    for (std::size_t i = 1; i < _levelStarConnections.size(); ++i) {
        const LevelStarConnection& previous = _levelStarConnections[i - 1];
        const LevelStarConnection& next = _levelStarConnections[i];
        if (next.level <= previous.level || next.starCount <= previous.starCount)
            fields.Fail(fmt::format("levelStarConnections[{}] must rise above the entry before it in both level and "
                                    "starCount",
                                    i));
    }
}

int LevelProgressionHandler::StarTotal() {
    return IdleInventory::GetCurrencyAmountBy(*GameSettings::Current().starCurrency);
}

void LevelProgressionHandler::Initialize(bool isStarPlayer) {
    _isStarPlayer = isStarPlayer;
    // Stored directly instead of through Level(), so levels reached in earlier runs raise no
    // event.
    _currentLevel = UpdateLevel().level;
    // Dropping an older subscription first keeps a repeated call from handling each change twice.
    IdleInventory::onCurrencyChange().Unsubscribe(this);
    IdleInventory::onCurrencyChange().Subscribe(this, &LevelProgressionHandler::CheckCurrency);
}

void LevelProgressionHandler::OnDestroy() {
    IdleInventory::onCurrencyChange().Unsubscribe(this);
    Singleton::OnDestroy();
}

int LevelProgressionHandler::Level() {
    const int level = UpdateLevel().level;
    if (_currentLevel >= level)
        return _currentLevel;
    // Stored before the event, so a listener that asks for the level gets the new one and does not
    // raise the event again. A jump from 1 to 3 raises one event, with 3.
    _currentLevel = level;
    onLevelChanged(level);
    return _currentLevel;
}

// Ignores the remembered level, so unlike Level() it can go down when the star total does.
int LevelProgressionHandler::GetLevel() const {
    if (!_isStarPlayer)
        return _levelStarConnections.back().level;
    const int stars = StarTotal();
    int level = 0;
    for (const LevelStarConnection& entry : _levelStarConnections)
        if (entry.starCount <= stars)
            level = entry.level;
    return level;
}

const LevelStarConnection& LevelProgressionHandler::UpdateLevel() const {
    return DetermineCurrentLevel(StarTotal());
}

// With entries 1 at 0, 2 at 10 and 3 at 25 stars, a total of 12 passes the first two and returns
// level 2.
const LevelStarConnection& LevelProgressionHandler::DetermineCurrentLevel(int starAmount) const {
    const LevelStarConnection* reached = &_levelStarConnections.front();
    for (const LevelStarConnection& entry : _levelStarConnections)
        if (entry.starCount <= starAmount)
            reached = &entry;
    return *reached;
}

// Relies on the table order: the first entry with a higher level is the next one. With thresholds
// 0, 10 and 25, a total of 12 gives 10 and 25, and a total of 30 gives 25 and kNoNextLevel.
std::pair<int, int> LevelProgressionHandler::GetStarCounts() const {
    const LevelStarConnection& current = UpdateLevel();
    for (const LevelStarConnection& entry : _levelStarConnections)
        if (entry.level > current.level)
            return {current.starCount, entry.starCount};
    return {current.starCount, kNoNextLevel};
}

void LevelProgressionHandler::CheckCurrency(Currency& currency, int /*amount*/) {
    // Level() is called for its side effect of raising the event; its result is not needed here.
    if (&currency == GameSettings::Current().starCurrency.Get())
        Level();
}

} // namespace Game
