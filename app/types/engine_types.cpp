/*
 * Fills the caller's type registry with the engine's own types, from models, cameras and audio
 * through physics and splines to the UI controls. The work is one flat run of Add calls, each
 * naming its type as a template argument, so the registry receives them from top to bottom. The
 * last call differs: it ties a file extension to a function that builds an object from a string.
 */
#include "app/types/types.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/type_registry.h"
#include "engine/effects/paint_mask.h"
#include "engine/effects/particle_system.h"
#include "engine/models/model.h"
#include "engine/models/model_renderer.h"
#include "engine/models/part_links.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_areas.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_events.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/dust_layer.h"
#include "engine/rendering/grass_tufts.h"
#include "engine/rendering/virtual_camera.h"
#include "engine/splines/spline_follower.h"
#include "engine/tweens/tween_player.h"
#include "engine/ui/bubbles.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace App {

// Writes straight into the registry passed in and remembers nothing itself, so a second call with
// the same registry would repeat each Add.
void RegisterEngineTypes([[maybe_unused]] Engine::TypeRegistry& types) {
    // Grouped by folder.
    types.Add<Engine::Animator>();
    types.Add<Engine::Model>();
    types.Add<Engine::ModelRenderer>();
    types.Add<Engine::PartFollower>();
    types.Add<Engine::PartHandle>();
    types.Add<Engine::Camera>();
    types.Add<Engine::GrassTufts>();
    types.Add<Engine::DustLayer>();
    types.Add<Engine::VirtualCamera>();
    types.Add<Engine::AudioListener>();
    types.Add<Engine::AudioSource>();
    types.Add<Engine::Sound>();
    types.Add<Engine::PaintMask>();
    types.Add<Engine::ParticleSystem>();
    types.Add<Engine::NavAgent>();
    types.Add<Engine::NavFloor>();
    types.Add<Engine::NavObstacle>();
    types.Add<Engine::Collider>();
    types.Add<Engine::BoxCollider>();
    types.Add<Engine::CapsuleCollider>();
    types.Add<Engine::SphereCollider>();
    types.Add<Engine::HingeJoint>();
    types.Add<Engine::Rigidbody>();
    types.Add<Engine::TriggerEvents>();
    types.Add<Engine::Spline>();
    types.Add<Engine::SplineFollower>();
    types.Add<Engine::TweenPlayer>();

    // From here to Toggle the UI types run alphabetically, ignoring case: Scrollbar comes before
    // ScrollView because b sorts before v.
    types.Add<Engine::Bubble>();
    types.Add<Engine::Button>();
    types.Add<Engine::Canvas>();
    types.Add<Engine::CanvasGroup>();
    types.Add<Engine::Dropdown>();
    types.Add<Engine::Image>();
    types.Add<Engine::Joystick>();
    types.Add<Engine::KeepClearOfBubbles>();
    types.Add<Engine::Label>();
    types.Add<Engine::Layout>();
    types.Add<Engine::Mask>();
    types.Add<Engine::PointerArea>();
    types.Add<Engine::Rect>();
    types.Add<Engine::Scrollbar>();
    types.Add<Engine::ScrollView>();
    types.Add<Engine::Slider>();
    types.Add<Engine::TextInput>();
    types.Add<Engine::Toggle>();
    // The lambda captures nothing, so it stays valid after this function returns. It takes the
    // text by value and moves it on to spare a copy, and the unique_ptr makes the caller the owner
    // of the new Picture. An empty string gets no special case and still reaches the constructor.
    types.AddFileAsset(".svg", [](std::string svg) { return std::make_unique<Engine::Picture>(std::move(svg)); });
}

} // namespace App
