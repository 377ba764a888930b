// The designer's description of one carried stack: where it sits, what it collects and how it moves.
#pragma once

#include "engine/base/enum_names.h"
#include "framework/idle/characters/character.h"

namespace VornikStudio {

class BaseStack;
class Currency;

enum class StackPlaces { Back, Hand, Garbage, WorkerHand, WorkerBack, Money, Diamond };
ENGINE_ENUM_NAMES(StackPlaces, Back, Hand, Garbage, WorkerHand, WorkerBack, Money, Diamond)

enum class StackType { Basic, Lerp, Hinge, Box, Double };
ENGINE_ENUM_NAMES(StackType, Basic, Lerp, Hinge, Box, Double)

struct StackGenerator {
    StackPlaces stackPlaces = StackPlaces::Back;
    CharacterType characterType = CharacterType::Player; // Customer makes a stack that swallows its items: a car's.
    StackType stackType = StackType::Basic;
    bool isPlayingHaptic = false;
    Ref<Object> stackTransform;
    std::vector<Ref<Currency>> collectableItems;

    void Describe(Fields& fields);
    std::unique_ptr<BaseStack> GenerateStack(StackHandler& handler) const;
};

} // namespace VornikStudio
