/*
 * Finds a scroll view by name at the start, then on each update switches the images of its
 * vertical bar on or off by the bar's size.
 */
#include "framework/core/hud/scrollbar_controller.h"

#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"

namespace VornikStudio {

// Sizes strictly between these two limits show the bar: 0.5 does, while 1 and 0 do not.
constexpr float kAllInSight = 0.9999f;
constexpr float kNothingInSight = 0.001f;

void ScrollbarController::OnStart() {
    // Searched once, so a view created later is not found. If several share the name, the last one
    // found is used.
    for (ScrollView* view : FindAll<ScrollView>())
        if (view->GetObject().Name() == kScrollAreaName)
            _scrollRect = view;
}

void ScrollbarController::OnUpdate() {
    if (!_scrollRect)
        return;
    Scrollbar* bar = _scrollRect->VerticalScrollbar();
    if (!bar)
        return;
    const bool isShown = bar->Size() < kAllInSight && bar->Size() > kNothingInSight;
    Object& object = bar->GetObject();
    // Only the images are switched, so the bar's object stays active and its size can still be
    // read on the next update.
    if (Image* own = object.Get<Image>())
        own->SetEnabled(isShown);
    if (!object.Children().empty())
        for (Image* image : object.Children().front()->GetAllInChildren<Image>(Search::IncludeInactive))
            image->SetEnabled(isShown);
}

} // namespace VornikStudio
