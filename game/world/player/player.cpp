/*
 * Takes the player from wiring to saving. SetReferences finds the parts among its children and
 * hands itself to the cutters and the hitter; Initialize starts the parts and needs those
 * references. Position and area travel together in `_extraData`: saving fills it from the live
 * player, loading gives back only the area, and a teleport moves the body and checks the area
 * again. DropMoney stands apart from this, as a coroutine that throws one bill per call.
 */
#include "game/world/player/player.h"

#include "engine/effects/particle_system.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "engine/scene/random.h"
#include "engine/tweens/tweens.h"
#include "framework/core/hud/menu_manager.h"
#include "framework/core/managers/input_manager.h"
#include "framework/core/settings/game_settings.h"
#include "framework/core/utilities/vector_extensions.h"
#include "framework/idle/characters/player_brain.h"
#include "framework/idle/economy/idle_inventory.h"
#include "framework/idle/items/resource_item.h"
#include "game/world/camera/camera_manager.h"
#include "game/world/player/player_hitter.h"
#include "game/world/player/player_model_handler.h"

namespace Game {
namespace {

constexpr float kBillScatterMetres = 0.3f;
constexpr float kBillStartHeight = 0.75f;
constexpr float kBillStartScale = 0.5f;
constexpr float kBillJumpHeight = 1.3f;
constexpr float kBillFlightSeconds = 0.4f;
constexpr float kSecondsBetweenBills = 0.06f;

} // namespace

Event<bool>& IPlayerFieldCutter::onActivenessChanged() {
    // The local type gives this event a shared instance of its own. Asking for a plain Event<bool>
    // would mix it with any other event asked for in that way.
    struct ActivenessChanged : Event<bool> {};
    return Shared<ActivenessChanged>();
}

void PlayerExtraData::Describe(Fields& fields) {
    fields("lastPosition", lastPosition)("currentArea", currentArea);
}

void Player::Describe(Fields& fields) {
    Character::Describe(fields);
    fields("upgradeParticle", _upgradeParticle)("movementParticle", movementParticle);
    fields("playerStackPointController", playerStackPointController)("playerAltitudeHandler", playerAltitudeHandler);
    fields("clothHandler", clothHandler).Status("currentArea", areaHandler.currentArea);
}

void Player::SetReferences() {
    Character::SetReferences();
    const Object& self = GetObject();
    playerBrain = self.Require<PlayerBrain>();
    capsuleCollider = self.Require<CapsuleCollider>();
    navMeshAgent = playerBrain->Agent();
    playerModelHandler = self.GetInChildren<PlayerModelHandler>(Search::IncludeInactive);
    playerHitter = self.GetInChildren<PlayerHitter>(Search::IncludeInactive);
    dustCleaner = self.GetInChildren<IPlayerVacuum>(Search::IncludeInactive);
    const auto cutters = self.GetAllInChildren<IPlayerFieldCutter>(Search::IncludeInactive);
    fieldCutters.assign(cutters.begin(), cutters.end());
    // Until a save is loaded, the last position is where the player was wired, so teleporting
    // there does not send it to the origin.
    _extraData = {self.Position(), areaHandler.currentArea};

    for (const Ref<IPlayerFieldCutter>& cutter : fieldCutters)
        cutter->SetReferences(*this);
    if (playerHitter)
        playerHitter->SetReferences(*this);
}

void Player::Initialize() {
    Character::Initialize();
    if (dustCleaner)
        dustCleaner->Initialize();
    // Comes before the clothes below, which are chosen by the current area.
    CheckArea();
    playerModelHandler->Initialize(*this);
    playerAltitudeHandler.Initialize(*this);
    if (const Ref<MenuManager> menu = MenuManager::Instance())
        menu->SetMoneyText(IdleInventory::TotalMoney());
    clothHandler.Initialize(*this);
    clothHandler.InitialSetCloth(areaHandler.currentArea);
    playerStackPointController.Initialize(*this);
    for (const Ref<IPlayerFieldCutter>& cutter : fieldCutters)
        cutter->Initialize();
    // A look put on before the player was wired (a theme claimed on the prize track, worn again as the land starts)
    // still carries its tools in its own hands, not in those of the model it replaced.
    if (const CutterTypes worn = playerModelHandler->ReturnCutterType(); worn != CutterTypes::Default) {
        SetCutterPlaces(worn);
        if (playerHitter)
            playerHitter->SetHitterPlace(worn);
    }
}

std::string Player::SaveKey() const {
    // The id keeps characters apart in the saves: an id of "2" gives the key "player2".
    return "player" + CharacterProps().GetCharacterItem().id;
}

void Player::SaveExtraData() {
    _extraData = {GetObject().Position(), areaHandler.currentArea};
    Shared<ExtraDataHandler>().SaveExtraData(SaveKey(), _extraData);
}

void Player::LoadExtraData() {
    // Without a save the player stays where it stands, in the area it already has.
    _extraData = Shared<ExtraDataHandler>().LoadExtraData<PlayerExtraData>(SaveKey()).value_or(
        PlayerExtraData{GetObject().Position(), areaHandler.currentArea});
    areaHandler.currentArea = _extraData.currentArea;
}

void Player::TeleportToTarget(Vec3 target) {
    // Off the mesh the player could never move again, and a saved position may be older than the land's layout.
    const Vec3 before = GetObject().Position();
    if (!navMeshAgent->Warp(target))
        navMeshAgent->Warp(before);

    if (const Ref<CameraManager> camera = CameraManager::Instance())
        camera->JumpToTarget();
    CheckArea();
}

void Player::CheckArea() {
    // In a land without a checker the area stays as it was.
    if (auto* checker = FindFirst<AreaChecker>())
        checker->CheckCloseness(*this);
}

bool Player::IsCharacterStopped() const {
    // While the brain may not move the player, the joystick alone decides: held over, the player
    // does not count as stopped. Without an input manager it does.
    if (!playerBrain || playerBrain->canMove)
        return Character::IsCharacterStopped();
    const Ref<InputManager> input = InputManager::Instance();
    return !input || !input->IsJoystickMoving();
}

// Ends 0.06 seconds after the throw, not when the bill lands. A caller that waits for each call in
// turn gets a stream: with a flight of 0.4 seconds, up to seven bills are in the air at once.
Routine Player::DropMoney(Vec3 targetPosition) {
    const Vec3 target = VectorExtensions::GetRandomPointAroundSphere(targetPosition, 0, kBillScatterMetres);
    Object& bill = Pool::Spawn(GameSettings::Current().moneyPoolObject);
    // A bill is a resource item like any other, so it is closed to picking while it flies.
    bill.Require<ResourceItem>().pickable = false;
    bill.SetPosition(GetObject().Position() + kUp * kBillStartHeight);
    bill.SetRotation(FromEuler(Random::InsideUnitSphere() * 360.0f));

    Tweens::Scale(bill, 1.0f, kBillFlightSeconds).From(kBillStartScale);
    // Only the turn about the vertical axis is kept, so the bill tumbles out of its random pose
    // and lands flat.
    Tweens::Rotate(bill, kUp * ToEuler(bill.Rotation()).y, kBillFlightSeconds);
    Tweens::Jump(bill, target, kBillJumpHeight, 1, kBillFlightSeconds).OnComplete(&bill, [&bill] {
        // The pool hands the same object out again, so it goes back without the turn that the
        // flight left on it.
        bill.SetRotation(kNoRotation);
        Pool::Despawn(bill);
    });
    co_await Seconds(kSecondsBetweenBills);
}

void Player::UpgradeFeedbacks() {
    if (_upgradeParticle)
        _upgradeParticle->Play();
}

void Player::SetCutterPlaces(CutterTypes type) {
    for (const Ref<IPlayerFieldCutter>& cutter : fieldCutters)
        cutter->SetCutterPlace(type);
}

} // namespace Game
