// The plain base of the HUD's full-screen panels, which MenuManager shows and hides.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

class Panel : public Component {
public:
    virtual void Display();
    virtual void Hide();

    // The panels on the parent object and on the direct children; known from the start step on.
    Panel* Parent() const { return _parent.Get(); }
    const std::vector<Ref<Panel>>& Children() const { return _children; }

protected:
    void OnStart() override;

private:
    Ref<Panel> _parent;
    std::vector<Ref<Panel>> _children;
};

} // namespace VornikStudio
