// The HUD countdowns of running prize effects: the duck ride's time left, the super worker's and the cleaning robot's.
// Each is hidden until its effect starts, grows in, counts down on a radial fill and a "mm:ss" text, and shrinks away
// at zero.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Game {

class AutoCleaner;
class Player;
class WorkerReward;

// What the two countdowns share: showing, the fill and the text, and hiding again.
class PrizeCountdown : public Component {
public:
    static constexpr float kScaleSeconds = 0.5f;
    static constexpr float kShowSeconds = 0.7f;

    void Describe(Fields& fields) override;

    bool IsOpen() const { return _isOpen; }
    static std::string FormatTime(float seconds); // "mm:ss".

protected:
    // Closed and hidden at once, still hearing what opens it.
    void StartHidden();
    // False when it was already open.
    bool Open();
    void Close();
    void Show(float left, float max);
    // The land camera's short look at what the countdown is for; a tap during one does nothing.
    void ShowOnCamera(Object* target);

    Ref<Image> _fillImage;
    Ref<Label> _leftTimeText;
    bool _isOpen = false;
    bool _isShowing = false;
};

class RewardedCooldown : public PrizeCountdown {
public:
    // The HUD's one, for the land that has none of its own set.
    static Ref<RewardedCooldown>& Current();

    void Initialize();
    void StartRewardedTimer();
    void StopRewardedTimer() { Close(); }

protected:
    void OnCreate() override;

private:
    Routine Count();

    Ref<Player> _player;
};

class WorkerCooldown : public PrizeCountdown {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void StartTimer(WorkerReward& prize);
    Routine Count();
    void ShowWorker();

    Ref<Button> _showWorkerButton;
    Ref<WorkerReward> _workerReward;
};

// The cleaning robot's: it takes each land's robot as the land is set up, and a tap shows the robot at work.
class CleanerDurationTimer : public PrizeCountdown {
public:
    static constexpr float kTickSeconds = 0.5f;

    void Describe(Fields& fields) override;

    void OnAutoCleanerActivated();
    void StartRewardedTimer();
    void StopRewardedTimer();
    void ShowCustomer();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void TakeRobot(AutoCleaner& robot);
    Routine Count();

    Ref<Button> _showCustomerButton;
    Ref<AutoCleaner> _autoCleaner;
    Ref<Object> _rewardedTransform;
};

} // namespace Game
