/*
 * Runs one choice of look from offer to close. A chooser's offer arrives through a shared event;
 * its card ids are resolved to card data, the views are filled, and the camera, player movement
 * and pop-up are switched over together. A press then previews a look or goes through `Apply` to
 * `Take`, which reports it, hands the index to the chooser and closes. `_chooser` and `_isTaken`
 * are the state these steps share: one opening gives one look, and a close that finds none taken
 * gives the free one.
 */
#include "game/features/cosmetics/cosmetic_card_popup.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/core/managers/input_manager.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/remote/remote_config_data.h"
#include "game/lands/ticket_manager.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/farm/cosmetic_model_handler.h"
#include "services/ads/ads_manager.h"

#include <fmt/format.h>

namespace Game {
namespace {

// Null means that no remote entry has this id, and the getters below then fall back on the card's
// own fields. The string getters return references into the entry or the card, so they last no
// longer than it does.
const CosmeticCardConfig* RemoteCard(const std::string& id) {
    return RemoteConfigData::Configs().cosmeticCardConfigs.Find(id);
}

void SetMovement(bool isAvailable) {
    if (const Ref<InputManager> input = InputManager::Instance())
        input->SetMovementAvailability(isAvailable);
}

void SetShown(const Ref<Button>& button, bool isShown) {
    if (button)
        button->GetObject().SetActive(isShown);
}

// A badge takes its picture from the first container of its key; without one it hides.
void SetBoost(const std::vector<BoostContainer>& boosts, const std::string& key, const std::string& text,
              const Ref<Image>& image, const Ref<Label>& label) {
    const BoostContainer* match = nullptr;
    for (const BoostContainer& boost : boosts)
        if (boost.spriteID == key) {
            match = &boost;
            break;
        }
    if (image) {
        image->GetObject().SetActive(match != nullptr);
        if (match)
            image->picture = match->sprite;
    }
    if (label) {
        label->GetObject().SetActive(match != nullptr);
        label->SetText(text);
    }
}

} // namespace

void CosmeticCardData::Describe(Fields& fields) {
    fields.Required("id", id)("sprite", sprite)("isRewarded", isRewarded)("spriteID", spriteID)("boostText", boostText);
    fields("spriteID2", spriteID2)("boostText2", boostText2)("requiredTicketCount", requiredTicketCount);
}

// A remote entry stands for all six, a key that it leaves out included.
bool CosmeticCardData::IsRewarded() const {
    const CosmeticCardConfig* remote = RemoteCard(id);
    return remote ? remote->isRewarded : isRewarded;
}
const std::string& CosmeticCardData::SpriteID() const {
    const CosmeticCardConfig* remote = RemoteCard(id);
    return remote ? remote->spriteId : spriteID;
}
const std::string& CosmeticCardData::BoostText() const {
    const CosmeticCardConfig* remote = RemoteCard(id);
    return remote ? remote->boostText : boostText;
}
const std::string& CosmeticCardData::SpriteID2() const {
    const CosmeticCardConfig* remote = RemoteCard(id);
    return remote ? remote->spriteId2 : spriteID2;
}
const std::string& CosmeticCardData::BoostText2() const {
    const CosmeticCardConfig* remote = RemoteCard(id);
    return remote ? remote->boostText2 : boostText2;
}
int CosmeticCardData::RequiredTicketCount() const {
    const CosmeticCardConfig* remote = RemoteCard(id);
    return remote ? remote->requiredTicket : requiredTicketCount;
}

void BoostContainer::Describe(Fields& fields) {
    fields.Required("spriteID", spriteID).Required("sprite", sprite);
}

void CosmeticCard::Describe(Fields& fields) {
    fields("image", image)("defaultSprite", defaultSprite)("choosenSprite", choosenSprite)("previewImage",
                                                                                           previewImage);
    fields("previewButton", previewButton)("applyButton", applyButton)("rewardedButton", rewardedButton);
    fields("ticketButton", ticketButton)("disabledButton", disabledButton)("ticketText", ticketText);
    fields("boostImage", boostImage)("boostText", boostText)("boostImage2", boostImage2)("boostText2", boostText2);
}

void CosmeticCardPopup::Describe(Fields& fields) {
    BasePopUp::Describe(fields);
    fields("smallPopUp", _smallPopUp)("largePopUp", _largePopUp)("panelHeight", _panelHeight);
    fields.Required("cosmeticCards", _cosmeticCards)("boostContainers", _boostContainers)("cards", _cards);
    fields("headerText", _headerText)("cameraPoint", _cameraPoint)("cameraOffset", _cameraOffset);
    fields.Status("isSelectingCow", _isSelectingCow)("isLargePanel", _isLargePanel);
}

void CosmeticCardPopup::Initialize(PopUpCanvas& canvas) {
    BasePopUp::Initialize(canvas);
    // After the base's own close, which it has just put back.
    if (_closeButton)
        _closeButton->onClick.Subscribe(this, [this] { SkipCardPanel(); });
    // Dropping an earlier subscription first keeps a second `Initialize` from making one offer
    // open the cards twice.
    ICosmeticModelHandler::onChoiceOffered().Unsubscribe(this);
    ICosmeticModelHandler::onChoiceOffered().Subscribe(this,
                                                       [this](ICosmeticModelHandler& chooser) { Offer(chooser); });
}

// The offer event is shared and does not end with this pop-up, so the handler has to be taken off
// it. Destruction in the middle of a choice must also give movement back.
void CosmeticCardPopup::OnDestroy() {
    ICosmeticModelHandler::onChoiceOffered().Unsubscribe(this);
    if (_isSelectingCow)
        SetMovement(true);
}

// With duplicate ids the first card wins. The pointer leads into `_cards` and is kept in `_shown`,
// so `_cards` must not grow or be reordered while cards are up.
const CosmeticCardData* CosmeticCardPopup::FindCard(std::string_view id) const {
    for (const CosmeticCardData& card : _cards)
        if (card.id == id)
            return &card;
    return nullptr;
}

// A bare pointer cannot tell that its chooser was destroyed, so the guard is tested with it. The
// methods that act on the chooser later ask here and take null as the end of the choice.
ICosmeticModelHandler* CosmeticCardPopup::Chooser() const {
    return _chooser && _chooserGuard ? _chooser : nullptr;
}

// Both checks come before anything on screen changes, so a bad offer throws and leaves the pop-up
// as it was. The count check also covers `FillCosmeticCards`, which indexes the views without one;
// spare views just stay hidden.
void CosmeticCardPopup::Offer(ICosmeticModelHandler& chooser) {
    std::vector<const CosmeticCardData*> cards;
    for (const std::string& id : chooser.CardIds()) {
        const CosmeticCardData* card = FindCard(id);
        if (!card)
            throw std::runtime_error(fmt::format("{}: no card \"{}\"", GetObject().Path(), id));
        cards.push_back(card);
    }
    if (cards.size() > _cosmeticCards.size())
        throw std::runtime_error(fmt::format("{}: {} looks need as many card views, not {}", GetObject().Path(),
                                             cards.size(), _cosmeticCards.size()));
    FillCosmeticCards(chooser.HeaderText(), cards);
    // The window covers the lower part of the screen: the camera looks a little below the building, which then
    // stands above the cards.
    Object* building = chooser.CameraTargetOnSelection();
    Object* look = building;
    // The offset grows with the camera size, so the building keeps its place on the screen: at
    // size 6 it is used whole, at 9 it is one and a half times as long.
    if (building && _cameraPoint) {
        _cameraPoint->SetPosition(building->Position() +
                                  _cameraOffset * (chooser.CardOrthographicSize() / kOffsetSize));
        look = _cameraPoint.Get();
    }
    OpenCosmeticCardPanel(look, chooser, chooser.CardOrthographicSize());
    // Opening has set the guard to what the camera looks at, which may be `_cameraPoint`, whose
    // life says nothing about the building's. The guard must follow the building itself.
    _chooserGuard = building;
}

void CosmeticCardPopup::FillCosmeticCards(const std::string& header,
                                          const std::vector<const CosmeticCardData*>& cards) {
    _shown = cards;
    if (_headerText)
        _headerText->SetText(header);
    // Views are reused between offers: without this, three cards after an offer of four would
    // leave the fourth view up.
    for (const Ref<CosmeticCard>& view : _cosmeticCards)
        view->GetObject().SetActive(false);
    const int tickets = TicketManager{}.GetTicketCount();
    _isLargePanel = false;
    for (std::size_t j = 0; j < cards.size(); ++j) {
        const CosmeticCardData& card = *cards[j];
        CosmeticCard& view = *_cosmeticCards[j];
        const int index = static_cast<int>(j);
        SetBoost(_boostContainers, card.SpriteID(), card.BoostText(), view.boostImage, view.boostText);
        SetBoost(_boostContainers, card.SpriteID2(), card.BoostText2(), view.boostImage2, view.boostText2);
        view.GetObject().SetActive(true);
        if (view.previewImage)
            view.previewImage->picture = view.defaultSprite;
        if (view.image)
            view.image->picture = card.sprite;
        const int required = card.RequiredTicketCount();
        const bool isRewarded = card.IsRewarded();
        // The ticket row shows under any card that the player can pay for in tickets, and the window grows to hold it.
        _isLargePanel = _isLargePanel || tickets >= required;
        // With 3 tickets and a price of 2, a rewarded card shows the ad and ticket buttons, and a
        // free one the apply and disabled buttons. With 1 ticket the ticket and disabled buttons
        // both go, leaving the ad or the apply button.
        SetShown(view.applyButton, !isRewarded);
        SetShown(view.rewardedButton, isRewarded);
        SetShown(view.ticketButton, isRewarded && tickets >= required);
        SetShown(view.disabledButton, !isRewarded && tickets >= required);
        if (view.ticketText)
            view.ticketText->SetText(fmt::format("{}", required));
        if (view.previewButton) {
            // Handlers from the last offer must go before new ones are added, or one press would
            // run both; on the ticket button that could pay twice.
            view.previewButton->onClick.Clear();
            view.previewButton->onClick.Subscribe(this, [this, index] { Preview(index); });
        }
        if (view.applyButton) {
            view.applyButton->onClick.Clear();
            view.applyButton->onClick.Subscribe(this, [this, index] { Apply(index, CostType::Currency); });
        }
        if (view.rewardedButton) {
            view.rewardedButton->onClick.Clear();
            view.rewardedButton->onClick.Subscribe(this, [this, index] { Apply(index, CostType::Rewarded); });
        }
        if (view.ticketButton) {
            view.ticketButton->onClick.Clear();
            view.ticketButton->onClick.Subscribe(this, [this, index, required] {
                // The count is read again at the press, since it may have changed after the card
                // was filled. `Apply` does not look at tickets, so the check and the payment both
                // happen here.
                TicketManager tickets;
                if (tickets.GetTicketCount() < required)
                    return;
                tickets.SpendTicket(required);
                Apply(index, CostType::Ticket);
            });
        }
    }
    // One affordable card is enough: with 2 tickets and prices of 3 and 1, the panel takes the
    // large height, 1140 by default instead of 1000. The width is kept.
    if (_panelHeight && !cards.empty())
        _panelHeight->SetSize({_panelHeight->OwnSize().x, _isLargePanel ? _largePopUp : _smallPopUp});
}

// `_isTaken` is cleared so that a look taken in an earlier opening does not block this one.
// Without a target the camera starts no sequence but still gets the new size.
void CosmeticCardPopup::OpenCosmeticCardPanel(Object* target, ICosmeticModelHandler& chooser, float targetOrthoSize) {
    _chooser = &chooser;
    _chooserGuard = target;
    _isSelectingCow = true;
    _isTaken = false;
    if (const Ref<CameraManager> camera = CameraManager::Instance()) {
        if (target)
            _cameraSequence = camera->ShowManualSequence(target, 0);
        camera->AddOrhtographicSize(std::string(kCameraSizeKey), targetOrthoSize, kCameraSizePriority);
        camera->SetCameraOrthographicState(OrthographicSizeTarget::Target);
    }
    SetMovement(false);
    if (_popUpCanvas)
        _popUpCanvas->OpenPopUp(Type(), 0.0f);
    else
        OpenPopUp();
}

// Undoes what opening did to the camera and to movement. It must run while the chooser is still
// known, as it also switches on the chooser's storage trigger.
void CosmeticCardPopup::SetToDefaultState() {
    if (ICosmeticModelHandler* chooser = Chooser())
        chooser->ActivateStorageTrigger();
    if (_cameraSequence) {
        // The flag tells whoever else holds the sequence that it is over; dropping this share
        // alone would not.
        _cameraSequence->isSequenceComplete = true;
        _cameraSequence.reset();
    }
    if (const Ref<CameraManager> camera = CameraManager::Instance()) {
        camera->RemoveOrthographicSize(std::string(kCameraSizeKey));
        camera->SetCameraOrthographicState(OrthographicSizeTarget::Default);
    }
    _isSelectingCow = false;
    SetMovement(true);
}

// The order matters: the camera and the trigger are restored while the chooser is known, then the
// free look is given, then the chooser is forgotten. After a pick `SkipCardPanel` returns early
// without clearing the pointers, so they are cleared here as well.
void CosmeticCardPopup::ClosePopUp() {
    if (!IsOpen())
        return;
    BasePopUp::ClosePopUp();
    if (_isSelectingCow)
        SetToDefaultState();
    // Closed with no pick, by its button or by another window taking the screen: the first look, which is free.
    SkipCardPanel();
    _chooser = nullptr;
    _chooserGuard = {};
}

void CosmeticCardPopup::SkipCardPanel() {
    ICosmeticModelHandler* chooser = Chooser();
    if (!chooser || _isTaken)
        return;
    _isTaken = true;
    // Cleared before the chooser is called, so that a call coming back into the pop-up finds the
    // choice already over.
    _chooser = nullptr;
    _chooserGuard = {};
    chooser->SendSkipEvent();
    chooser->ApplyFreeCosmetic();
}

// Previewing takes nothing and may be repeated. An index within `_shown` also fits the views,
// because `Offer` lets through no more cards than there are views.
void CosmeticCardPopup::Preview(int index) {
    if (index < 0 || index >= static_cast<int>(_shown.size()))
        return;
    for (const Ref<CosmeticCard>& view : _cosmeticCards)
        if (view->previewImage)
            view->previewImage->picture = view->defaultSprite;
    if (const CosmeticCard& view = *_cosmeticCards[index]; view.previewImage)
        view.previewImage->picture = view.choosenSprite;
    if (ICosmeticModelHandler* chooser = Chooser())
        chooser->PreviewModel(index);
}

// A free card takes whatever button; a rewarded one an ad watched through, or the tickets its button has spent.
void CosmeticCardPopup::Apply(int index, CostType costType) {
    if (index < 0 || index >= static_cast<int>(_shown.size()) || !Chooser() || _isTaken)
        return;
    const CosmeticCardData& card = *_shown[index];
    // The cost type of the press does not count for a free card: its apply button passes
    // `Currency`, yet `Free` is what gets reported.
    if (!card.IsRewarded()) {
        Take(index, CostType::Free);
        return;
    }
    if (costType == CostType::Ticket) {
        Take(index, CostType::Ticket);
        return;
    }
    if (costType != CostType::Rewarded)
        return;
    const Ref<AdsManager> ads = AdsManager::Instance();
    if (!ads)
        return;
    // The ad may end after this method has returned, so the callback holds its own reference and
    // tests it. `Take` checks the chooser and `_isTaken` again, since the choice may be over by
    // then. An ad not watched through leaves the cards up.
    ads->DisplayRewardedAd([popUp = Ref<CosmeticCardPopup>(this), index](bool isRewarded) {
        if (isRewarded && popUp)
            popUp->Take(index, CostType::Rewarded);
    });
}

void CosmeticCardPopup::Take(int index, CostType reported) {
    ICosmeticModelHandler* chooser = Chooser();
    if (!chooser || _isTaken)
        return;
    // Set before closing, because `ClosePopUp` runs `SkipCardPanel`, which would otherwise put the
    // free look over the chosen one.
    _isTaken = true;
    SendCosmeticEvent(_shown[index]->id, EventOutcome::No_Level, reported);
    SendCosmeticEvent(chooser->EventID(), EventOutcome::No_Level, reported);
    chooser->ApplyCosmeticModel(index);
    if (_popUpCanvas)
        _popUpCanvas->ClosePopUp(*this);
    else
        ClosePopUp();
}

} // namespace Game
