// Lets the remote configuration try other looks of the second land's ground on groups of players, without a new build:
// "plommi_ground_texture" names one of the ground models below, and "plommi_grass_color" tints the grass. A key that
// names no ground, or a colour that does not read, leaves that look as the scene has it.
#pragma once

#include "engine/scene/object.h"
#include "game/prelude.h"

namespace Engine {
class Model;
class ModelRenderer;
} // namespace Engine

namespace Game::Templates {

class PlommilandGroundTest : public Component {
public:
    // One look of the ground, chosen by its key.
    struct TextureContainer {
        std::string key;
        Ref<const Model> texture;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    // Lays the looks that these remote values choose over the renderers.
    void Apply(std::string_view groundKey, std::string_view grassColor);

private:
    void OnStart() override;

    std::vector<Ref<ModelRenderer>> _groundRenderers;
    std::vector<Ref<ModelRenderer>> _grassRenderers;
    std::vector<TextureContainer> _textureContainers;
    std::string _grassColorSlot = "grass"; // The colour slot of the grass models that the tint replaces.
};

} // namespace Game::Templates
