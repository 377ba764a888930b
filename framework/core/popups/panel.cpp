/*
 * Shows or hides a panel by switching its whole object on or off, and at the start step links it
 * to the panels directly around it.
 */
#include "framework/core/popups/panel.h"

#include "engine/scene/object.h"

namespace VornikStudio {

void Panel::Display() {
    GetObject().SetActive(true);
}

void Panel::Hide() {
    GetObject().SetActive(false);
}

void Panel::OnStart() {
    _children.clear();
    for (const Object* child : GetObject().Children())
        if (Panel* panel = child->Get<Panel>())
            _children.emplace_back(panel);
    const Object* parent = GetObject().Parent();
    _parent = parent ? parent->Get<Panel>() : nullptr;
}

} // namespace VornikStudio
