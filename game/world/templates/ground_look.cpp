/*
 * Swaps ground models and tints grass by two strings from the remote configuration. At the start
 * the component reads both through the member pointers it was constructed with and passes them to
 * `Apply`, which treats ground and grass independently.
 */
#include "game/world/templates/ground_look.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/models/model_renderer.h"
#include "framework/core/remote/remote_config_data.h"
#include "platform/log.h"

#include <algorithm>
#include <optional>

namespace Game::Templates {

void GroundLook::TextureContainer::Describe(Fields& fields) {
    fields.Required("key", key)("texture", texture);
}

void GroundLook::Describe(Fields& fields) {
    fields("groundRenderers", _groundRenderers)("grassRenderers", _grassRenderers);
    fields("textureContainers", _textureContainers)("grassColorSlot", _grassColorSlot);
}

// At the start rather than at creation, so that a scene which sets the remote values as it starts is seen too.
void GroundLook::OnStart() {
    const RemoteConfig& configs = RemoteConfigData::Configs();
    // The pointers pick the fields of this land: `CrundalandGroundLook` reads
    // `crundaGroundTexture` and `crundaGrassColor` here.
    Apply(configs.*_keys.groundTexture, configs.*_keys.grassColor);
}

void GroundLook::Apply(std::string_view groundKey, std::string_view grassColor) {
    // The first container with the key wins if there are duplicates. An unknown key, or a
    // container without a model, leaves the ground alone without a warning.
    const auto ground = std::ranges::find(_textureContainers, groundKey, &TextureContainer::key);
    if (ground != _textureContainers.end() && ground->texture)
        for (const Ref<ModelRenderer>& renderer : _groundRenderers)
            renderer->SetModel(*ground->texture);

    // The ground is already done at this point, so an unreadable colour costs only the tint.
    const std::optional<Color> color = Shared<Content>().FindColor(grassColor);
    if (!color) {
        Platform::Log::Warning("{}: {} \"{}\" is no colour; the grass keeps its own", GetObject().Path(),
                               _keys.grassColorKey, grassColor);
        return;
    }
    for (const Ref<ModelRenderer>& renderer : _grassRenderers)
        renderer->SetColor(_grassColorSlot, *color);
}

} // namespace Game::Templates
