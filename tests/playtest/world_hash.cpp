/*
 * Reduces the state of all loaded scenes to 16 hexadecimal digits. HashWorld feeds a single Hasher
 * with the frame number, the caller's text and each scene, and AddObject walks every root depth
 * first, a parent before its children. The order of feeding is part of the result, so reordering
 * these calls changes every hash.
 */
#include "tests/playtest/world_hash.h"

#include "engine/content/records.h"
#include "engine/content/type_registry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

#include <bit>
#include <cstdint>

namespace Playtest {
namespace {

// FNV-1a: quick, and stable from build to build, unlike std::hash.
class Hasher {
public:
    void Add(std::string_view text) {
        // The cast keeps bytes above 0x7f from being sign-extended into the upper bits where char
        // is signed.
        for (const char character : text)
            _value = (_value ^ static_cast<unsigned char>(character)) * kPrime;
        _value = (_value ^ 0xffu) * kPrime; // Keeps "ab","c" apart from "a","bc".
    }

    // By the bits: any change at all shows.
    void Add(const float* values, int count) {
        // Adding 0.0f turns -0 into +0; their bits, 80000000 and 00000000, would otherwise differ
        // for equal values.
        for (int index = 0; index < count; ++index)
            Add(fmt::format("{:08x}", std::bit_cast<std::uint32_t>(values[index] + 0.0f)));
    }

    std::string Hex() const { return fmt::format("{:016x}", _value); }

private:
    static constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t _value = 0xcbf29ce484222325;
};

void AddObject(Hasher& hash, const Engine::Object& object) {
    hash.Add(object.Name());
    // The object's own switch, not its parents': those are hashed with the parents themselves.
    hash.Add(object.IsActiveSelf() ? "on" : "off");
    const Engine::Vec3 position = object.LocalPosition();
    const Engine::Quat rotation = object.LocalRotation();
    const Engine::Vec3 scale = object.LocalScale();
    // Reads x, y and z as an array, so they must lie side by side in that order; the rotation
    // needs the same of its four.
    hash.Add(&position.x, 3);
    hash.Add(&rotation.x, 4);
    hash.Add(&scale.x, 3);
    for (const auto& component : object.Components()) {
        // Through a reference typeid gives the component's actual type, not Engine::Component.
        Engine::Component& described = *component;
        hash.Add(Engine::TypeRegistry::ShortName(typeid(described)));
        hash.Add(component->IsEnabled() ? "enabled" : "disabled");
        try {
            hash.Add(Engine::WriteJsonText(Engine::EnumsAs::Numbers,
                                           [&described](Engine::Fields& fields) { described.Describe(fields); }));
        } catch (const std::exception& error) {
            // A component that cannot be described adds its error text, and the walk goes on.
            hash.Add(error.what());
        }
    }
    for (const Engine::Object* child : object.Children())
        AddObject(hash, *child);
}

} // namespace

std::string HashWorld(std::string_view beyond) {
    Hasher hash;
    // Two worlds with equal objects but at different frames get different hashes.
    hash.Add(fmt::format("{}", Engine::Time::Frame()));
    hash.Add(beyond);
    for (const auto& scene : Engine::Shared<Engine::Scenes>().All()) {
        hash.Add(scene->Name());
        for (const Engine::Object* root : scene->Roots())
            AddObject(hash, *root);
    }
    return hash.Hex();
}

} // namespace Playtest
