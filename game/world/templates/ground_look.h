// Lets the remote configuration try other looks of a land's ground on groups of players, without a new build: one
// remote value names one of the ground models below, and another tints the grass. A key that names no ground, or a
// colour that does not read, leaves that look as the scene has it. Each land that offers this reads its own pair of
// values; the second land's are "plommi_ground_texture" and "plommi_grass_color", the third land's
// "crunda_ground_texture" and "crunda_grass_color".
#pragma once

#include "engine/scene/object.h"
#include "framework/core/remote/remote_config.h"
#include "game/prelude.h"

namespace Engine {
class Model;
class ModelRenderer;
} // namespace Engine

namespace Game::Templates {

class GroundLook : public Component {
public:
    // One look of the ground, chosen by its key.
    struct TextureContainer {
        std::string key;
        Ref<const Model> texture;

        void Describe(Fields& fields);
    };

    // Where a land's two values live in the remote record, and the grass colour's key, to name in a warning.
    struct RemoteKeys {
        std::string RemoteConfig::*groundTexture;
        std::string RemoteConfig::*grassColor;
        std::string_view grassColorKey;
    };

    explicit GroundLook(RemoteKeys keys) : _keys(keys) {}

    void Describe(Fields& fields) override;

    // Lays the looks that these remote values choose over the renderers.
    void Apply(std::string_view groundKey, std::string_view grassColor);

private:
    void OnStart() override;

    RemoteKeys _keys;
    std::vector<Ref<ModelRenderer>> _groundRenderers;
    std::vector<Ref<ModelRenderer>> _grassRenderers;
    std::vector<TextureContainer> _textureContainers;
    std::string _grassColorSlot = "grass"; // The colour slot of the grass models that the tint replaces.
};

// The second land's golden autumn.
class PlommilandGroundTest final : public GroundLook {
public:
    PlommilandGroundTest()
        : GroundLook({&RemoteConfig::plommiGroundTexture, &RemoteConfig::grassColorCode, "plommi_grass_color"}) {}
};

// The third land's tropical grove.
class CrundalandGroundLook final : public GroundLook {
public:
    CrundalandGroundLook()
        : GroundLook({&RemoteConfig::crundaGroundTexture, &RemoteConfig::crundaGrassColor, "crunda_grass_color"}) {}
};

} // namespace Game::Templates
