/*
 * Fits the shared grass and corn cutters to the tractor by changing what counts as ready to cut.
 * `ParentTracktorCutter` passes its trigger contacts to the cutters, which feed them to their
 * inherited trigger handling. Both answer `CanCut` through one common test, and `SetReferences`
 * must run first, since that test fails without a player and a tractor.
 */
#include "game/workers/tractor/tracktor_cutters.h"

#include "engine/content/fields.h"
#include "engine/scene/time.h"
#include "game/workers/fields/corn_field.h"
#include "game/workers/tractor/tracktor.h"
#include "game/world/player/player.h"

namespace Game {
namespace {

// A tractor that stands or drives itself home cuts nothing: only the player's ride brings in a harvest.
bool IsRiddenWithRoom(const Player* player, const Tracktor* tracktor) {
    // The pointers are tested before use, so a cutter without its references just refuses to cut.
    // Nothing is cached: getting off or filling the back changes the very next answer.
    return player && tracktor && tracktor->IsActive() && HasRoomForCuttings(*player);
}

} // namespace

void TracktorGrassCutter::Describe(Fields& fields) {
    GrassCutter::Describe(fields);
    fields("feedbackHandler", _feedbackHandler);
}

void TracktorGrassCutter::SetReferences(Player& player, const Tracktor& tracktor) {
    _player = player;
    _tracktor = tracktor;
}

bool TracktorGrassCutter::IsHandAvailable() const {
    return IsRiddenWithRoom(_player.Get(), _tracktor.Get());
}

void TracktorCornCutterFeedback::Describe(Fields& fields) {
    CornCutterFeedbackHandler::Describe(fields);
    fields("sawblade", _sawblade);
}

void TracktorCornCutterFeedback::FeedBackUpdate() {
    if (!isCutting || !_sawblade)
        return;
    // Scaled by the frame time to keep the speed independent of the frame rate: a frame of 0.05
    // seconds turns the saw 38 degrees.
    const Quat turn = FromEuler(kUp * (kSawDegreesPerSecond * Time::Delta()));
    // Multiplied on the right, the turn is about the saw's own up axis, however it is mounted.
    _sawblade->SetLocalRotation(_sawblade->LocalRotation() * turn);
}

void TracktorCornCutter::Describe(Fields& fields) {
    CornCutter::Describe(fields);
    fields("feedbackHandler", _feedbackHandler);
}

void TracktorCornCutter::SetReferences(Player& player, const Tracktor& tracktor) {
    _player = player;
    _tracktor = tracktor;
}

bool TracktorCornCutter::IsHandAvailable() const {
    return IsRiddenWithRoom(_player.Get(), _tracktor.Get());
}

Character* TracktorCornCutter::Carrier() const {
    return _player.Get();
}

void TracktorCornCutter::Cut(CornField& field) {
    field.GetCornProgressHandler().UpdateAfterCut(GetObject().Position(), GetObject().Forward() * kThrowBehind,
                                                  kCutRadius);
}

void ParentTracktorCutter::OnTriggerEnter(Collider& other) {
    for (const Ref<ITracktorCutter>& cutter : _cutters)
        if (cutter)
            cutter->OnTracktorTriggerEnter(other);
}

void ParentTracktorCutter::OnTriggerExit(Collider& other) {
    // Passed on whether or not anyone is riding, so a cutter also hears of a field left on the
    // drive home.
    for (const Ref<ITracktorCutter>& cutter : _cutters)
        if (cutter)
            cutter->OnTracktorTriggerExit(other);
}

} // namespace Game
