// Hides the vertical scroll bar of the scene's "ScrollArea" while there is nothing to scroll.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/prelude.h"

namespace Engine {
class ScrollView;
}

namespace VornikStudio {

class ScrollbarController : public Component {
public:
    static constexpr std::string_view kScrollAreaName = "ScrollArea";

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<ScrollView> _scrollRect;
};

} // namespace VornikStudio
