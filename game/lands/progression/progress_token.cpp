/*
 * Links a pickup to the shared motion helpers: enabling it turns its face to the land's camera,
 * and collecting it sparkles and sounds where it stands.
 */
#include "game/lands/progression/progress_token.h"

#include "engine/content/fields.h"
#include "game/lands/progression/progress_token_motion.h"

namespace Game {

void ProgressToken::Describe(Fields& fields) {
    ResourceItem::Describe(fields);
    fields("collectSound", _collectSound);
}

void ProgressToken::OnEnable() {
    ResourceItem::OnEnable();
    FaceLandCamera(GetObject());
}

void ProgressToken::PlayCollectEffect() {
    PlaySparkle(GetObject().Position());
    PlayTokenSound(_collectSound);
}

} // namespace Game
