#include "game/workers/tractor/tracktor_cutters.h"

#include "engine/content/fields.h"
#include "game/workers/tractor/tracktor.h"
#include "game/world/player/player.h"

namespace Game {

void TracktorGrassCutter::Describe(Fields& fields) {
    GrassCutter::Describe(fields);
    fields("feedbackHandler", _feedbackHandler);
}

void TracktorGrassCutter::SetReferences(Player& player, const Tracktor& tracktor) {
    _player = player;
    _tracktor = tracktor;
}

bool TracktorGrassCutter::IsHandAvailable() const {
    return _player && _tracktor && _tracktor->IsActive() && HasRoomForCuttings(*_player);
}

void ParentTracktorCutter::OnTriggerEnter(Collider& other) {
    for (const Ref<ITracktorCutter>& cutter : _cutters)
        if (cutter)
            cutter->OnTracktorTriggerEnter(other);
}

void ParentTracktorCutter::OnTriggerExit(Collider& other) {
    for (const Ref<ITracktorCutter>& cutter : _cutters)
        if (cutter)
            cutter->OnTracktorTriggerExit(other);
}

} // namespace Game
