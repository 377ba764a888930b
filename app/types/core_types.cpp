/*
 * Adds the framework's types to a type registry, one call for each type. It is a flat list with no
 * conditions, no result and no state of its own; all it changes is the registry passed in. GameApp
 * fills its registry before it makes the world over it, so types belong in lists like this one and
 * not in code that runs once the world exists.
 */
#include "app/types/types.h"

#include "framework/core/data/databases.h"
#include "framework/core/data/designer_markers.h"
#include "framework/core/data/pool_object.h"
#include "framework/core/events/event_listeners.h"
#include "framework/core/feedback/feedback_player.h"
#include "framework/core/feedback/sound_manager.h"
#include "framework/core/hud/activity_indicator.h"
#include "framework/core/hud/animated_button.h"
#include "framework/core/hud/button_image_toggler.h"
#include "framework/core/hud/camera_canvas.h"
#include "framework/core/hud/game_panel.h"
#include "framework/core/hud/hud_wiring.h"
#include "framework/core/hud/interactable_button_system.h"
#include "framework/core/hud/interactable_elements.h"
#include "framework/core/hud/level_panels.h"
#include "framework/core/hud/level_progress_bar.h"
#include "framework/core/hud/loading_bar.h"
#include "framework/core/hud/menu_manager.h"
#include "framework/core/hud/scrollbar_controller.h"
#include "framework/core/hud/settings_panel.h"
#include "framework/core/hud/switch_toggle.h"
#include "framework/core/hud/tester_fields.h"
#include "framework/core/hud/ui_spline_movement.h"
#include "framework/core/managers/game_manager.h"
#include "framework/core/managers/input_manager.h"
#include "framework/core/popups/base_pop_up.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/core/popups/popup.h"
#include "framework/core/progress/progress_circle_handler.h"
#include "framework/core/remote/app_services_manager.h"
#include "framework/core/remote/remote_defaults.h"
#include "framework/core/saves/persist_manager.h"
#include "framework/core/settings/app_settings.h"
#include "framework/core/settings/game_settings.h"
#include "framework/core/shell/app_rater.h"
#include "framework/core/shell/app_version_checker.h"
#include "framework/core/shell/version_upgrade_pop_up.h"
#include "framework/core/states/bob_script.h"
#include "framework/core/utilities/internet_connection_checker.h"
#include "framework/core/utilities/ray_caster.h"
#include "framework/core/utilities/spawner.h"
#include "framework/core/utilities/target_looker.h"

namespace App {

// A new type needs its header among the includes above and a line in its group here. The attribute
// only quiets a warning that would come up if the list were empty; as it stands, each call uses
// the parameter.
void RegisterCoreTypes([[maybe_unused]] Engine::TypeRegistry& types) {
    // Grouped by folder.

    // Settings, saves and remote values
    types.Add<VornikStudio::AppSettings>();
    types.Add<VornikStudio::GameSettings>();
    types.Add<VornikStudio::PersistManager>();
    types.Add<VornikStudio::RemoteDefaults>();
    types.Add<VornikStudio::AppServicesManager>();

    // Managers and feedback
    types.Add<VornikStudio::GameManager>();
    types.Add<VornikStudio::InputManager>();
    // LanguageManager, and FeedbackManager below, have no header named after them in the list
    // above. They come in through the other headers, so an include that looks unneeded may be the
    // one that declares a type used here.
    types.Add<VornikStudio::LanguageManager>();
    types.Add<VornikStudio::SoundManager>();
    types.Add<VornikStudio::FeedbackManager>();
    types.Add<VornikStudio::FeedbackPlayer>();

    // HUD, pop-ups and progress circles
    types.Add<VornikStudio::MenuManager>();
    types.Add<VornikStudio::Panel>();
    types.Add<VornikStudio::GamePanel>();
    types.Add<VornikStudio::LevelProgressBar>();
    types.Add<VornikStudio::TutorialPanel>();
    types.Add<VornikStudio::SettingsPanel>();
    types.Add<VornikStudio::CameraCanvas>();
    types.Add<VornikStudio::PopUpCanvas>();
    types.Add<VornikStudio::BasePopUp>();
    // Mind the spelling: PopUpCanvas and BasePopUp have a capital U in the middle, while Popup has
    // none. BasePopUp and Popup are two separate classes, and both are registered.
    types.Add<VornikStudio::Popup>();
    types.Add<VornikStudio::LevelFailedPanel>();
    types.Add<VornikStudio::LevelSucceededPanel>();
    types.Add<VornikStudio::SwitchToggle>();
    types.Add<VornikStudio::AnimatedButton>();
    types.Add<VornikStudio::LoadingBar>();
    types.Add<VornikStudio::ActivityIndicator>();
    types.Add<VornikStudio::ButtonImageToggler>();
    types.Add<VornikStudio::InteractableElement>();
    types.Add<VornikStudio::InteractableElementHandler>();
    // A nested class, and the one type here whose name is passed by hand: the outer class, a dot,
    // then the class itself. Renaming either class does not change this string, so the two must be
    // kept alike by hand.
    types.Add<VornikStudio::InteractableButtonSystem::InteractableButton>(
        "InteractableButtonSystem.InteractableButton");
    types.Add<VornikStudio::HudWiring>();
    types.Add<VornikStudio::ScrollbarController>();
    types.Add<VornikStudio::RangeInputField>();
    types.Add<VornikStudio::DebugChangeField>();
    types.Add<VornikStudio::UISplineMovement>();
    types.Add<VornikStudio::ProgressCircleHandler>();
    // This type and the two after it also come from headers that are not named after them.
    types.Add<VornikStudio::InteractionCircle>();
    types.Add<VornikStudio::PlusText>();
    types.Add<VornikStudio::TableExclamationMark>();

    // Shell: the review and update prompts
    types.Add<VornikStudio::AppRater>();
    types.Add<VornikStudio::AppVersionChecker>();
    types.Add<VornikStudio::VersionUpgradePopUp>();

    // Events
    types.Add<VornikStudio::VoidEvent>();
    types.Add<VornikStudio::IntEvent>();
    types.Add<VornikStudio::FloatEvent>();
    types.Add<VornikStudio::ObjectEvent>();
    types.Add<VornikStudio::SceneEvent>();
    // One listener for each of the five events above, in the same order: Void, Int, Float, Object
    // and Scene. Keeping the two runs in step makes a missing partner easy to see when a new kind
    // of event is added.
    types.Add<VornikStudio::VoidEventListener>();
    types.Add<VornikStudio::IntEventListener>();
    types.Add<VornikStudio::FloatEventListener>();
    types.Add<VornikStudio::ObjectEventListener>();
    types.Add<VornikStudio::SceneEventListener>();

    // Data and states
    types.Add<VornikStudio::PoolObject>();
    types.Add<VornikStudio::IdContainer>();
    types.Add<VornikStudio::IdDatabase>();
    // A separate type from IdDatabase above, not another spelling of it; here ID is in capitals.
    types.Add<VornikStudio::SaveIDDatabase>();
    types.Add<VornikStudio::UniqueIdComponent>();
    types.Add<VornikStudio::GeneratedItem>();
    types.Add<VornikStudio::DebuggableGizmos>();
    types.Add<VornikStudio::ImageGenerator>();
    types.Add<VornikStudio::BobScript>();

    // Utilities
    types.Add<VornikStudio::InternetConnectionChecker>();
    types.Add<VornikStudio::RayCaster>();
    types.Add<VornikStudio::Spawner>();
    types.Add<VornikStudio::TargetLooker>();
}

} // namespace App
