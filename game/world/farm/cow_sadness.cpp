/*
 * Runs the hunger bubble of a building. A change event from the building leads to UpdateSadness,
 * which either closes the bubble or starts one timed loop on the building; the loop shows and
 * rests the bubble until the input storage holds something. An added item closes the bubble at
 * once, without waiting for the loop's next check. The cow's version changes only the choice of
 * picture, by overriding OpenSadness, and both versions end in Show.
 */
#include "game/world/farm/cow_sadness.h"

#include "engine/content/fields.h"
#include "engine/rendering/camera.h"
#include "engine/scene/random.h"
#include "engine/scene/scenes.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "framework/idle/buildings/building.h"
#include "framework/idle/storages/storage.h"

#include <numbers>
#include <utility>

namespace Game {
namespace {

// The rounds of a sulk: the bubble stays up for three or four checks, then rests for one.
int ShownChecks() {
    // The upper bound is left out of the draw, so 5 never comes up.
    return Random::Range(3, 5);
}

} // namespace

SadnessHandler::SadnessHandler(Object& bubble, InputStorage& inputStorage, IBuildingWithFeelings& building,
                               std::vector<Ref<Picture>> sprites)
    : _sadCowSprites(std::move(sprites)), _sadCowSprite(bubble), _inputStorage(inputStorage),
      _buildingWithFeelings(building), _building(building.GetBuilding()) {
    // The picture is drawn last, over the plate that holds it.
    if (const std::vector<Image*> images = bubble.GetAllInChildren<Image>(Search::IncludeInactive); !images.empty())
        _spriteRenderer = *images.back();
    // The bubble is flat: turned once to face the camera, it reads from wherever the camera follows the player.
    if (const Camera* camera = Camera::Main()) {
        // view * kUp is the camera's own up axis; half a turn about it points the bubble back at
        // the camera while keeping it upright on screen.
        const Quat view = camera->GetObject().Rotation();
        bubble.SetRotation(glm::angleAxis(std::numbers::pi_v<float>, view * kUp) * view);
    }
    // The subscriptions belong to the building, but the lambdas point at this handler, so it has
    // to live as long as they can be called.
    Building& owner = *_building;
    building.OnSadnessStateChange().Subscribe(&owner, [this] { UpdateSadness(); });
    inputStorage.onAddItem.Subscribe(&owner, [this](ResourceItem&) { CloseSadness(); });
}

bool SadnessHandler::IsHappy() const {
    // A building at work counts as happy even with an empty storage, since its last item may be
    // the one in use.
    return _inputStorage->ItemCount() > 0 || _building->CurrentState() == Building::State::Working;
}

void SadnessHandler::UpdateSadness() {
    if (IsHappy()) {
        CloseSadness();
        return;
    }
    // The flag keeps repeated change events from stacking loops that would open and close the same
    // bubble against each other.
    if (!_isSadnessLoopRunning && _building->GetObject().IsActive())
        _building->Start(CheckLoop());
}

Routine SadnessHandler::CheckLoop() {
    _isSadnessLoopRunning = true;
    co_await Seconds(kCheckSeconds);
    // With nothing added and no other call closing it, the bubble opens after 2 seconds, stays for
    // 6 or 8, rests for 2 and opens again.
    while (_inputStorage->ItemCount() == 0) {
        // While the building works the loop goes on counting but opens nothing, so it can show the
        // bubble in a later round.
        if (!_isEmoteOpen && _building->CurrentState() != Building::State::Working)
            OpenSadness();
        // The limit is drawn anew at each test. Checks 0, 1 and 2 pass whatever is drawn; at 3 a
        // drawn 4 allows one more check, and at 4 the loop ends.
        for (int checks = 0; checks < ShownChecks(); ++checks) {
            co_await Seconds(kCheckSeconds);
            if (_inputStorage->ItemCount() > 0)
                break;
        }
        // The break above leaves only the inner loop, so the storage is tested again to leave the
        // outer one. The bubble was already closed by onAddItem.
        if (_inputStorage->ItemCount() > 0)
            break;
        CloseSadness();
        co_await Seconds(kCheckSeconds);
    }
    _isSadnessLoopRunning = false;
}

void SadnessHandler::OpenSadness() {
    Show(_sadCowSprites.empty() ? nullptr : Random::Pick(_sadCowSprites).Get());
}

void SadnessHandler::Show(Picture* sprite) {
    if (_spriteRenderer) {
        _spriteRenderer->picture = sprite ? Ref<Picture>(*sprite) : Ref<Picture>();
        _spriteRenderer->GetObject().SetActive(sprite != nullptr);
    }
    _isEmoteOpen = true;
    Object& bubble = *_sadCowSprite;
    // A closing tween hides the bubble when it completes, so it must be stopped before the bubble
    // is shown again.
    Tweens::Kill(bubble);
    bubble.SetActive(true);
    Tweens::Scale(bubble, kOpenScale, kScaleSeconds).Ease(Ease::OutBack);
}

void SadnessHandler::CloseSadness() {
    _isEmoteOpen = false;
    Object& bubble = *_sadCowSprite;
    Tweens::Kill(bubble);
    // The flag and the tweens are settled by now; a bubble that is already hidden has nothing to
    // shrink.
    if (!bubble.IsActiveSelf())
        return;
    Tweens::Scale(bubble, 0, kScaleSeconds).OnComplete(&*_building, [this] { _sadCowSprite->SetActive(false); });
}

Picture* SadnessHandler::ShownSprite() const {
    return _isEmoteOpen && _spriteRenderer ? _spriteRenderer->picture.Get() : nullptr;
}

// CowSadnessHandler

void FieldHungrynessContainer::Describe(Fields& fields) {
    fields("grassTextureTypes", grassTextureTypes)("targetSprite", targetSprite);
}

CowSadnessHandler::CowSadnessHandler(Object& bubble, InputStorage& inputStorage, IBuildingWithFeelings& building,
                                     std::vector<Ref<Picture>> sprites,
                                     std::vector<FieldHungrynessContainer> hungrynessContainers)
    : SadnessHandler(bubble, inputStorage, building, std::move(sprites)),
      _hungrynessContainers(std::move(hungrynessContainers)) {
    // Fields are gathered once, locked and inactive ones included, so a field bought later is
    // found by the IsUnlocked test in SelectSprite.
    for (Building* field : FindAll<Building>(Search::IncludeInactive))
        if (field->buildingType == BuildingKind::Grassfield)
            _grassBuildings.emplace_back(*field);
}

// With no open field to name, she still looks sad rather than showing an empty bubble.
void CowSadnessHandler::OpenSadness() {
    if (Picture* wanted = SelectSprite())
        Show(wanted);
    else
        SadnessHandler::OpenSadness();
}

Picture* CowSadnessHandler::SelectSprite() {
    const Building* openField = nullptr;
    for (const Ref<Building>& field : _grassBuildings)
        if (field && field->IsUnlocked()) {
            // This points at the building and not at its slot in the list, so the shuffle below
            // cannot change which field was picked.
            openField = field.Get();
            break;
        }
    if (!openField)
        return nullptr;
    const auto* look = dynamic_cast<const IGrassFieldLook*>(openField);
    const GrassTextureTypes wanted = look ? look->CurrentGrassTexture() : GrassTextureTypes::Yellow;

    // Shuffled, so that with several open fields the next sulk may name another one.
    for (int index = static_cast<int>(_grassBuildings.size()) - 1; index > 0; --index)
        std::swap(_grassBuildings[index], _grassBuildings[Random::Range(0, index + 1)]);

    for (const FieldHungrynessContainer& container : _hungrynessContainers)
        if (container.grassTextureTypes == wanted)
            return container.targetSprite.Get();
    // No picture for this look: OpenSadness then falls back to a random sad face.
    return nullptr;
}

} // namespace Game
