// The land's lender of hint bubbles, one template per kind. Every request gets a bubble of its own, which its owner
// keeps for good; the system moves the open ones over their targets each frame.
#pragma once

#include "engine/content/template.h"
#include "engine/ui/box.h"
#include "framework/core/singleton.h"
#include "game/prelude.h"
#include "game/world/indicators/storage_input_indicator.h"

#include <cstdint>
#include <map>

namespace VornikStudio {
class GamePanel;
}

namespace Game {

class IndicatorSystem : public Singleton<IndicatorSystem> {
public:
    // The land's, also while its object is still switched off. Throws, naming `asker`, when the land has none.
    static IndicatorSystem& Of(const Object& asker);

    void Describe(Fields& fields) override;

    // Layout pixels at the top of the screen that the HUD covers: bubbles keep below them while they can.
    float HudBand() const { return _hudBand; }
    // The screen's rectangles, in pixels, of the HUD's buttons that show, some of which hang below the band, and of
    // the buttons of every other layer of the screen that is drawn over the cards.
    const std::vector<Box>& HudButtons();

    void SetReferences();
    StorageInputIndicator& GetType(IndicatorType type); // Throws for a kind that the land has no template for.
    const std::vector<Ref<StorageInputIndicator>>& ActiveStorageIndicators() const { return _activeStorageIndicators; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::vector<Template<StorageInputIndicator>> _storageInputIndicatorTemplates;
    std::map<IndicatorType, Template<StorageInputIndicator>> _indicatorDictionary;
    std::vector<Ref<StorageInputIndicator>> _activeStorageIndicators;
    float _hudBand = 0;
    Ref<VornikStudio::GamePanel> _hud;
    std::vector<Ref<Object>> _layersOver; // The screen's other layers drawn over the cards, such as a land's buttons.
    bool _hasFoundLayers = false;
    std::vector<Box> _hudButtons;
    std::int64_t _hudButtonsFrame = -1; // The frame that `_hudButtons` were found in.
};

} // namespace Game
