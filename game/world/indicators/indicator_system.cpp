#include "game/world/indicators/indicator_system.h"

#include "engine/content/fields.h"
#include "engine/scene/pool.h"
#include "engine/scene/time.h"
#include "engine/ui/bubbles.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/interface.h"
#include "framework/core/hud/game_panel.h"

namespace Game {
namespace {

// The screen boxes of the buttons that show on `object` and below it, its placement given: walked from the top, so
// that no button climbs back to its canvas for its own.
void AddButtonBoxes(const Object& object, const Placement& placement, std::vector<Box>& boxes) {
    for (const auto& component : object.Components())
        if (component->AsWidget() && dynamic_cast<const Button*>(component.get()) && placement.tint.a > 0)
            boxes.push_back(placement.ScreenBox());
    for (const Object* child : object.Children())
        if (child->IsActiveSelf())
            AddButtonBoxes(*child, Interface::PlacementBelow(placement, *child), boxes);
}

} // namespace

IndicatorSystem& IndicatorSystem::Of(const Object& asker) {
    // Tutorials may keep the layer off at first, and an object that was never on has not bound itself yet.
    IndicatorSystem* system = Instance().Get();
    if (!system)
        system = FindFirst<IndicatorSystem>(Search::IncludeInactive);
    if (!system)
        throw ContentError(asker.Path() + ": the land has no IndicatorSystem for its hint bubbles");
    return *system;
}

void IndicatorSystem::Describe(Fields& fields) {
    fields("storageInputIndicatorTemplates", _storageInputIndicatorTemplates)("hudBand", _hudBand);
}

// Users ask for their bubbles as they are created, which may come before the land's wiring reaches this system.
void IndicatorSystem::OnCreate() {
    Singleton::OnCreate();
    SetReferences();
}

void IndicatorSystem::SetReferences() {
    _indicatorDictionary.clear();
    for (const Template<StorageInputIndicator>& source : _storageInputIndicatorTemplates) {
        const IndicatorType type = source.Prototype().GetIndicatorType();
        if (!_indicatorDictionary.emplace(type, source).second)
            throw ContentError(
                fmt::format("{}: two indicator templates are for \"{}\"", GetObject().Path(), NameOf(type)));
    }
}

StorageInputIndicator& IndicatorSystem::GetType(IndicatorType type) {
    if (_indicatorDictionary.empty()) // Asked before its own creation step.
        SetReferences();
    const auto found = _indicatorDictionary.find(type);
    if (found == _indicatorDictionary.end())
        throw ContentError(fmt::format("{}: no indicator template is for \"{}\"", GetObject().Path(), NameOf(type)));
    StorageInputIndicator& indicator = Pool::Spawn(found->second, &GetObject());
    indicator.GetObject().SetLocalScale(1);
    _activeStorageIndicators.emplace_back(indicator);
    indicator.GetObject().SetActive(false);
    return indicator;
}

// The HUD comes with the game, not with the land, and a scene of tests may have none. Every open card asks for the
// buttons each frame, so a frame's answer is kept for the rest of it.
const std::vector<Box>& IndicatorSystem::HudButtons() {
    if (_hudButtonsFrame == Time::Frame())
        return _hudButtons;
    _hudButtonsFrame = Time::Frame();
    if (!_hud)
        _hud = FindFirst<VornikStudio::GamePanel>();
    if (!_hasFoundLayers) {
        _hasFoundLayers = true;
        const Canvas* own = GetObject().Get<Canvas>();
        for (const Canvas* canvas : FindAll<Canvas>())
            if (own && canvas != own && !canvas->IsInWorld() && canvas->sortOrder > own->sortOrder &&
                !canvas->GetObject().Parent())
                _layersOver.emplace_back(canvas->GetObject());
    }
    std::vector<Ref<Object>> layers = _layersOver;
    if (_hud)
        layers.emplace_back(_hud->GetObject());
    _hudButtons.clear();
    Interface& interface = Shared<Interface>();
    interface.Settle();
    for (const Ref<Object>& layer : layers)
        if (layer)
            if (const std::optional<Placement> placement = interface.SettledPlacementOf(*layer))
                AddButtonBoxes(*layer, *placement, _hudButtons);
    return _hudButtons;
}

// While a card is open, the HUD's buttons are kept clear of every bubble, so that none that makes way for another
// rises over them.
void IndicatorSystem::OnUpdate() {
    bool isAnyOpen = false;
    for (const Ref<StorageInputIndicator>& indicator : _activeStorageIndicators)
        if (indicator) {
            indicator->IndicatorUpdate();
            isAnyOpen = isAnyOpen || indicator->IsOpen();
        }
    if (!isAnyOpen)
        return;
    BubbleLayout& layout = Shared<BubbleLayout>();
    for (const Box& button : HudButtons())
        layout.KeepClearOnce(button);
}

} // namespace Game
