// A worker who carries products in front, grass on the back and garbage, beside the piles it trades with. Everything
// is content, as in a land: the test only spawns items and calls the stacks.
#pragma once

#include "engine/scene/object.h"
#include "framework/idle/stacks/base_stack.h"
#include "framework/idle/stacks/worker_stack_handler.h"
#include "framework/idle/storages/storage.h"
#include "tests/support/content_world.h"

#include <functional>
#include <string_view>

namespace Testing {

class CarryFixture {
public:
    static constexpr int kFrontCapacity = 5;
    static constexpr int kBackCapacity = 3;
    static constexpr float kStackSeconds = 0.2f;
    static constexpr int kFramesToSettle = 30; // Longer than any flight onto a stack or a pile.

    struct Setup {
        std::string_view frontStyle = "Basic"; // The movement style of the front stack.
        std::string_view character = R"("Character": { "characterType": "AI" })";
        std::string_view handler = "WorkerStackHandler";
        std::string_view carrierParts = "";              // More components of the carrier, each followed by a comma.
        std::string_view extraObjects = "";              // More roots of the scene, each preceded by a comma.
        std::function<void(ContentWorld&)> prepare = {}; // Before the scene loads: types, files.
    };

    explicit CarryFixture(Setup setup);
    explicit CarryFixture(std::string_view frontStyle = "Basic") : CarryFixture(Setup{.frontStyle = frontStyle}) {}

    VornikStudio::ResourceItem& Spawn(std::string_view kind, Engine::Vec3 position = Engine::Vec3(0));
    VornikStudio::ResourceItem& SpawnOnto(VornikStudio::Storage& pile, std::string_view kind);

    VornikStudio::BaseStack& Stack(VornikStudio::StackPlaces place) const { return handler->GetStackByType(place); }
    VornikStudio::BaseStack& Front() const { return Stack(VornikStudio::StackPlaces::WorkerHand); }
    VornikStudio::Character& Carrier() const { return handler->GetCharacter(); }
    static VornikStudio::Storage& Pile(std::string_view name);

    ContentWorld run;
    VornikStudio::WorkerStackHandler* handler = nullptr;
};

} // namespace Testing
