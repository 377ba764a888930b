// The HUD's countdown of a VIP's wait: from the moment a VIP steps onto its prize it shows the VIP's face, a ring
// that empties and the time left, until the prize is taken or runs out. Tapping it flies the camera to the VIP. It
// hides itself at once and keeps listening while hidden.
#pragma once

#include "engine/content/fields.h"
#include "game/customers/vip/vip_prize.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class Image;
class Label;
class Picture;
} // namespace Engine

namespace Game {

struct CustomerTimerSpriteContainer {
    std::string customerType; // A prize type, "vip_old_1" and the like.
    Ref<Picture> targetSprite;

    void Describe(Fields& fields) { fields("customerType", customerType)("targetSprite", targetSprite); }
};

class VipDurationTimer : public Component {
public:
    static constexpr float kStep = 0.5f; // Seconds between two updates of the ring.
    static constexpr float kPopSeconds = 0.5f;
    static constexpr float kShowSeconds = 0.7f; // The camera's stay on the VIP.

    Ref<Image> fillImage;
    Ref<Label> leftTimeText;
    Ref<Image> targetImage;
    Ref<Button> showCustomerButton;
    std::vector<CustomerTimerSpriteContainer> customerSprite;

    void Describe(Fields& fields) override;

    void StartTimer(VipPrize& prize);
    void StopTimer();
    bool IsOpen() const { return _isOpen; }
    // "mm:ss", rounded up to the second so that a wait of a moment still reads 00:01.
    static std::string FormatLeftTime(float seconds);

protected:
    void OnCreate() override;

private:
    Routine CountDown();
    void ShowCustomer();

    Ref<VipPrize> _rewardObject;
    bool _isOpen = false;
    bool _isShowing = false;
};

} // namespace Game
