// What a land shows and watches beside its play: the farm and café markers that tell a diamond player what is still
// to come, and the tracker of whether the user touches the screen and the player moves. The land container wires the
// markers and samples the tracker every frame.
#pragma once

#include "framework/core/saves/extra_data_handler.h"
#include "framework/core/singleton.h"
#include "game/prelude.h"

namespace Engine {
class Graphic;
}

namespace Game {

enum class ProgressType { Farm, Cafe };
ENGINE_ENUM_NAMES(ProgressType, Farm, Cafe)

struct ProgressIndicator {
    ProgressType type = ProgressType::Farm;
    Ref<Object> transform;
    Ref<Graphic> spriteRenderer; // The marker,
    Ref<Graphic> lockSprite;     // and the lock over it.
    bool isProgressAchieved = false;

    void Describe(Fields& fields);
};

// A land's markers, one by one switched off by the tutorials as the farm and the café come along; a star player has
// levels to say that instead, and never sees them. What is achieved is kept as one flag per marker, in marker order.
class ProgressIndicatorHandler : public Singleton<ProgressIndicatorHandler>, public ISavableExtraData {
public:
    static constexpr float kFadeSeconds = 0.5f;

    std::vector<ProgressIndicator> progressIndicators;
    std::string progressIndicatorSaveKey; // The land's own.

    void Describe(Fields& fields) override;

    void Initialize();
    // The first marker of that type not yet achieved fades away; at most one a call.
    void SetIndicatorAvailable(ProgressType type);
    void Show();
    void Hide();

    void SaveExtraData() override;
    void LoadExtraData() override;

private:
    static bool IsStarPlayer();
};

enum class UserActivity { AwayWithoutTouchInput, ActiveWithTouchInput };
ENGINE_ENUM_NAMES(UserActivity, AwayWithoutTouchInput, ActiveWithTouchInput)
enum class PlayerActivity { NotMovedTheCharacter, MovedTheCharacter };
ENGINE_ENUM_NAMES(PlayerActivity, NotMovedTheCharacter, MovedTheCharacter)

// Whether the user still touches the screen, and whether the player's character still moves. The two states and
// their events outlast every land, so that a land change is not taken for a pause; each land's tracer starts its
// own timers afresh.
class UserActivityTracer {
public:
    static constexpr float kUserActivityThresholdSeconds = 25;
    static constexpr float kPlayerActivityThresholdSeconds = 5;
    static constexpr float kMoveSquaredDistance = 0.1f; // A step shorter than about a third of a metre is no move.

    static UserActivity& userActivity();
    static PlayerActivity& playerActivity();
    static Event<UserActivity>& onUserActivityChanged();
    static Event<PlayerActivity>& onPlayerActivityChanged();

    explicit UserActivityTracer(Ref<Object> playerTransform) : _playerTransform(std::move(playerTransform)) {}

    // Every frame, with whether a finger is on the screen.
    void Sample(bool isTouching, float deltaSeconds);

private:
    void SampleTouch(bool isTouching);
    void SamplePlayer(float deltaSeconds);
    void SampleTouchTimeout(float deltaSeconds);

    Ref<Object> _playerTransform;
    Vec3 _lastPlayerPosition{0};
    float _userActivityLeftTime = kUserActivityThresholdSeconds;
    float _playerActivityLeftTime = kPlayerActivityThresholdSeconds;
};

} // namespace Game
