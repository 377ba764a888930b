/*
 * Holds two independent parts. The markers each carry an achieved flag that decides whether they
 * are shown, and the flags are saved as a list. The activity tracer runs two countdowns, refilled
 * by a touch or by movement, and raises an event when a shared state changes.
 */
#include "game/lands/land_indicators.h"

#include "engine/content/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/world/zones/progression_mode.h"

#include <algorithm>

namespace Game {

// ---- Progress markers ---------------------------------------------------------------------------------------------

void ProgressIndicator::Describe(Fields& fields) {
    fields("type", type).Required("transform", transform)("spriteRenderer", spriteRenderer)("lockSprite", lockSprite);
    fields.Status("isProgressAchieved", isProgressAchieved);
}

void ProgressIndicatorHandler::Describe(Fields& fields) {
    fields("progressIndicators", progressIndicators).Required("progressIndicatorSaveKey", progressIndicatorSaveKey);
    fields.Method("SetFarmIndicatorAvailable", [this] { SetIndicatorAvailable(ProgressType::Farm); });
    fields.Method("SetCafeIndicatorAvailable", [this] { SetIndicatorAvailable(ProgressType::Cafe); });
}

bool ProgressIndicatorHandler::IsStarPlayer() {
    return Shared<ProgressionMode>().isStarSystemActive;
}

// Reads the achieved flags, so a saved list has to be loaded before this for achieved markers to
// stay hidden.
void ProgressIndicatorHandler::Initialize() {
    const bool isStarPlayer = IsStarPlayer();
    for (const ProgressIndicator& indicator : progressIndicators)
        indicator.transform->SetActive(!isStarPlayer && !indicator.isProgressAchieved);
}

void ProgressIndicatorHandler::SetIndicatorAvailable(ProgressType type) {
    if (IsStarPlayer())
        return;
    // With two farm markers, the first call takes the first, the second call takes the other, and
    // a third finds none and does nothing.
    const auto found = std::ranges::find_if(progressIndicators, [type](const ProgressIndicator& indicator) {
        return indicator.type == type && !indicator.isProgressAchieved;
    });
    if (found == progressIndicators.end())
        return;
    // Set before the fade starts, so a save during that half second already counts the marker, and
    // another call passes on to the next one.
    found->isProgressAchieved = true;
    if (found->lockSprite)
        Tweens::Fade(*found->lockSprite, 0, kFadeSeconds);
    // The callback keeps its own reference instead of the iterator, which a change to the list
    // could invalidate, and checks it because the object may be gone when the fade ends.
    const Ref<Object> shown = found->transform;
    if (found->spriteRenderer)
        Tweens::Fade(*found->spriteRenderer, 0, kFadeSeconds).OnComplete(this, [shown] {
            if (shown)
                shown->SetActive(false);
        });
    else
        shown->SetActive(false);
}

void ProgressIndicatorHandler::Show() {
    GetObject().SetActive(true);
}

void ProgressIndicatorHandler::Hide() {
    GetObject().SetActive(false);
}

void ProgressIndicatorHandler::SaveExtraData() {
    std::vector<bool> status;
    status.reserve(progressIndicators.size());
    // A flag belongs to a marker by position alone, so reordering the markers would hand saved
    // flags to the wrong ones.
    for (const ProgressIndicator& indicator : progressIndicators)
        status.push_back(indicator.isProgressAchieved);
    Saves::Save(progressIndicatorSaveKey, status);
}

// A list saved before markers were added or taken away: the markers it has no flag for are not achieved yet, and
// flags beyond the markers are dropped.
void ProgressIndicatorHandler::LoadExtraData() {
    const auto status = Saves::Load<std::vector<bool>>(progressIndicatorSaveKey, {});
    for (std::size_t i = 0; i < progressIndicators.size(); ++i)
        progressIndicators[i].isProgressAchieved = i < status.size() && status[i];
}

// ---- Activity -----------------------------------------------------------------------------------------------------

UserActivity& UserActivityTracer::userActivity() {
    // A local type of its own keeps this value apart from other shared values that hold the same
    // enum.
    struct State {
        UserActivity value = UserActivity::ActiveWithTouchInput;
    };
    return Shared<State>().value;
}

PlayerActivity& UserActivityTracer::playerActivity() {
    struct State {
        PlayerActivity value = PlayerActivity::MovedTheCharacter;
    };
    return Shared<State>().value;
}

Event<UserActivity>& UserActivityTracer::onUserActivityChanged() {
    struct Changed {
        Event<UserActivity> event;
    };
    return Shared<Changed>().event;
}

Event<PlayerActivity>& UserActivityTracer::onPlayerActivityChanged() {
    struct Changed {
        Event<PlayerActivity> event;
    };
    return Shared<Changed>().event;
}

// The touch comes before its timeout: a touch in the frame in which the countdown would run out
// refills it first, so no away event is raised just before an active one.
void UserActivityTracer::Sample(bool isTouching, float deltaSeconds) {
    SampleTouch(isTouching);
    SamplePlayer(deltaSeconds);
    SampleTouchTimeout(deltaSeconds);
}

void UserActivityTracer::SampleTouch(bool isTouching) {
    if (!isTouching)
        return;
    _userActivityLeftTime = kUserActivityThresholdSeconds;
    // `exchange` stores the new state and returns the old one, so listeners hear of a change only,
    // and already read the new state.
    if (std::exchange(userActivity(), UserActivity::ActiveWithTouchInput) != UserActivity::ActiveWithTouchInput)
        onUserActivityChanged()(UserActivity::ActiveWithTouchInput);
}

void UserActivityTracer::SamplePlayer(float deltaSeconds) {
    // Without a player the movement state stays as it was, while touches are still followed.
    if (!_playerTransform)
        return;
    const Vec3 position = _playerTransform->Position();
    // Measured from the last position that counted as a move, not from the last frame, so slow
    // walking adds up: at 0.2 a frame, the first frame gives 0.04 and is no move, the second gives
    // 0.16 and is one.
    const Vec3 step = position - _lastPlayerPosition;
    if (glm::dot(step, step) > kMoveSquaredDistance) {
        _lastPlayerPosition = position;
        _playerActivityLeftTime = kPlayerActivityThresholdSeconds;
        if (std::exchange(playerActivity(), PlayerActivity::MovedTheCharacter) != PlayerActivity::MovedTheCharacter)
            onPlayerActivityChanged()(PlayerActivity::MovedTheCharacter);
        return;
    }
    _playerActivityLeftTime -= deltaSeconds;
    if (_playerActivityLeftTime > 0)
        return;
    // Held at -1 so that the countdown does not sink further while the player stands still. Later
    // idle frames come through here again, and the old state keeps the event from repeating.
    _playerActivityLeftTime = -1;
    if (std::exchange(playerActivity(), PlayerActivity::NotMovedTheCharacter) == PlayerActivity::MovedTheCharacter)
        onPlayerActivityChanged()(PlayerActivity::NotMovedTheCharacter);
}

// Also runs in frames with a touch, where the countdown has just been refilled and only loses that
// frame's time.
void UserActivityTracer::SampleTouchTimeout(float deltaSeconds) {
    _userActivityLeftTime -= deltaSeconds;
    if (_userActivityLeftTime > 0)
        return;
    _userActivityLeftTime = -1;
    if (std::exchange(userActivity(), UserActivity::AwayWithoutTouchInput) != UserActivity::AwayWithoutTouchInput)
        onUserActivityChanged()(UserActivity::AwayWithoutTouchInput);
}

} // namespace Game
