// The card pop-up that a newly bought cow, grass field or table opens: one card for each look its chooser offers, with
// a picture, up to two boost badges and the buttons that take it (free, for an ad, or for tickets). The camera comes
// close to the building while the cards are up and the player stands still. Closing without a pick gives the first
// look, which is free. Choosers announce themselves through `ICosmeticModelHandler::onChoiceOffered`.
#pragma once

#include "framework/core/popups/base_pop_up.h"
#include "game/prelude.h"
#include "services/analytics/event_parts.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Image;
class Label;
class Rect;
class Picture;
} // namespace Engine

namespace Game {

class ICosmeticModelHandler;
struct CameraSequence;

// One look's card as the designer made it; a remote entry of the same id replaces its six offer fields.
struct CosmeticCardData {
    std::string id;
    Ref<Picture> sprite;
    bool isRewarded = false;
    std::string spriteID, boostText;
    std::string spriteID2, boostText2;
    int requiredTicketCount = 1;

    void Describe(Fields& fields);

    bool IsRewarded() const;
    const std::string& SpriteID() const;
    const std::string& BoostText() const;
    const std::string& SpriteID2() const;
    const std::string& BoostText2() const;
    int RequiredTicketCount() const;
};

// A boost badge's picture, by the key that cards name it with.
struct BoostContainer {
    std::string spriteID;
    Ref<Picture> sprite;

    void Describe(Fields& fields);
};

// The view of one card.
class CosmeticCard : public Component {
public:
    Ref<Image> image;
    Ref<Picture> defaultSprite, choosenSprite; // The preview marker, idle and chosen.
    Ref<Image> previewImage;
    Ref<Button> previewButton, applyButton, rewardedButton, ticketButton, disabledButton;
    Ref<Label> ticketText;
    Ref<Image> boostImage, boostImage2;
    Ref<Label> boostText, boostText2;

    void Describe(Fields& fields) override;
};

class CosmeticCardPopup : public BasePopUp {
public:
    static constexpr std::string_view kCameraSizeKey = "cosmeticCard";
    static constexpr int kCameraSizePriority = 3;

    void Describe(Fields& fields) override;
    void Initialize(PopUpCanvas& canvas) override;
    void ClosePopUp() override; // Also with no pick: the chooser then takes its first look.

    // Shows `chooser`'s cards and brings the camera to its building.
    void Offer(ICosmeticModelHandler& chooser);
    void FillCosmeticCards(const std::string& header, const std::vector<const CosmeticCardData*>& cards);
    void OpenCosmeticCardPanel(Object* target, ICosmeticModelHandler& chooser, float targetOrthoSize);
    void SetToDefaultState();
    void SkipCardPanel();

    // The player's presses on card `index`, as its buttons make them.
    void Preview(int index);
    void Apply(int index, CostType costType);

    const CosmeticCardData* FindCard(std::string_view id) const;
    bool IsSelecting() const { return _isSelectingCow; }
    bool IsLargePanel() const { return _isLargePanel; }

private:
    void OnDestroy() override;
    void Take(int index, CostType reported);
    ICosmeticModelHandler* Chooser() const;

    float _smallPopUp = 1000, _largePopUp = 1140; // Layout heights of the panel, without and with a ticket row.
    Ref<Rect> _panelHeight;
    std::vector<Ref<CosmeticCard>> _cosmeticCards;
    std::vector<BoostContainer> _boostContainers;
    std::vector<CosmeticCardData> _cards;
    Ref<Label> _headerText;
    Ref<Object> _cameraPoint; // Where the camera looks while the cards are up,
    Vec3 _cameraOffset{};     // this far from the building at a camera size of `kOffsetSize`, and in proportion.
    static constexpr float kOffsetSize = 6;

    ICosmeticModelHandler* _chooser = nullptr;
    Ref<Object> _chooserGuard; // The chooser's building: once it is gone, so is the chooser.
    std::vector<const CosmeticCardData*> _shown;
    std::shared_ptr<CameraSequence> _cameraSequence;
    bool _isSelectingCow = false;
    bool _isLargePanel = false;
    bool _isTaken = false; // A look was applied during this opening.
};

} // namespace Game
