/*
 * Moves two groups of clouds and fades a cover image to close and open a curtain. The clouds'
 * positions in the layout are read once at creation as the closed state, and both halves slide
 * between those and a point off screen. Each half is a routine that ends a frame after its fade.
 */
#include "game/lands/scene_change_panel_effect.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_tweens.h"

namespace Game {

namespace {

std::vector<float> ClosedPositions(const std::vector<Ref<Rect>>& clouds) {
    std::vector<float> positions;
    for (const Ref<Rect>& cloud : clouds)
        positions.push_back(cloud->AnchoredPosition().x);
    return positions;
}

// Slides every cloud from `from` (its closed place when empty) to `to` (its closed place when empty).
void Slide(const std::vector<Ref<Rect>>& clouds, const std::vector<float>& closed, std::optional<float> from,
           std::optional<float> to, float seconds, Ease ease) {
    // Needs one entry in `closed` for each cloud. For a left cloud closed at x -300, closing runs
    // from -1920 to -300 and opening from -300 to -1920.
    for (std::size_t index = 0; index < clouds.size(); ++index) {
        Rect& cloud = *clouds[index];
        cloud.GetObject().SetActive(true);
        const float y = cloud.AnchoredPosition().y;
        // Jumps to the start first, so a slide does not depend on where the last one left the
        // cloud.
        cloud.SetAnchoredPosition({from.value_or(closed[index]), y});
        Tweens::MoveAnchored(cloud, {to.value_or(closed[index]), y}, seconds).Ease(ease);
    }
}

} // namespace

void SceneChangePanelEffect::Describe(Fields& fields) {
    fields.Required("closeDoorImage", closeDoorImage)("leftPanel", leftPanel)("rightPanel", rightPanel);
    fields("leftClouds", leftClouds)("rightClouds", rightClouds)("seconds", seconds);
    if (seconds <= 0)
        fields.Fail("seconds must be above 0");
    fields.Method("CloseDoorCour", [this] { CloseDoorCour(); });
}

void SceneChangePanelEffect::OnCreate() {
    // Must be read before the first slide: afterwards a cloud may stand off screen, and that would
    // be taken for its closed place.
    _leftCloudInitialPos = ClosedPositions(leftClouds);
    _rightCloudInitialPos = ClosedPositions(rightClouds);
}

void SceneChangePanelEffect::SetPanelsActive(bool active) {
    for (const Ref<Object>& panel : {leftPanel, rightPanel})
        if (panel)
            panel->SetActive(active);
}

Routine SceneChangePanelEffect::CloseDoor() {
    SetPanelsActive(true);
    Slide(leftClouds, _leftCloudInitialPos, -kOffScreen, std::nullopt, seconds, Ease::OutQuad);
    Slide(rightClouds, _rightCloudInitialPos, kOffScreen, std::nullopt, seconds, Ease::OutQuad);
    // Only the fade is awaited; the slides were started just before with the same length, so they
    // are covered by it.
    co_await Tweens::Fade(*closeDoorImage, 1, seconds);
    co_await NextFrame();
}

Routine SceneChangePanelEffect::OpenDoor() {
    Slide(leftClouds, _leftCloudInitialPos, std::nullopt, -kOffScreen, seconds, Ease::InQuint);
    Slide(rightClouds, _rightCloudInitialPos, std::nullopt, kOffScreen, seconds, Ease::InQuint);
    co_await Tweens::Fade(*closeDoorImage, 0, seconds).Ease(Ease::InQuint);
    // The panels go only after the fade has ended, because hiding them earlier would uncover the
    // screen at once.
    SetPanelsActive(false);
    co_await NextFrame();
}

} // namespace Game
