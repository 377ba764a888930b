#pragma once

#include "engine/base/enum_names.h"

namespace VornikStudio {

// The kinds by which features find their pop-up in the land's canvas.
enum class PopUpTypes {
    RewardedItem,
    Upgrade,
    CowSelection,
    Shop = 6,
    SoftUpdatePopUp,
    SoftUpdateThanksPopUp,
    HardUpdateThanksPopUp,
    HardUpdatePopUp,
    DailyRewardPopUp,
    TapToClaimPoUp,
    DailyQuestPopUp,
    MapSelectionPopUp,
    LevelProgressPopUp,
    PassSystemPopUp,
};
ENGINE_ENUM_NAMES(PopUpTypes, RewardedItem, Upgrade, CowSelection, Shop, SoftUpdatePopUp, SoftUpdateThanksPopUp,
                  HardUpdateThanksPopUp, HardUpdatePopUp, DailyRewardPopUp, TapToClaimPoUp, DailyQuestPopUp,
                  MapSelectionPopUp, LevelProgressPopUp, PassSystemPopUp)

// What a pop-up tells analytics about something it offers. `No_Level` means that the offer was taken.
enum class OfferOutcome { Show, Skip, Click, No_Level };
ENGINE_ENUM_NAMES(OfferOutcome, Show, Skip, Click, No_Level)

} // namespace VornikStudio
