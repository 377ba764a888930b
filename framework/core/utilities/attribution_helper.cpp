/*
 * Holds the current receiver and at most one unclaimed report in shared state. A report goes
 * straight to a connected receiver or waits until one connects, and both paths end in HandOver.
 */
#include "framework/core/utilities/attribution_helper.h"

#include "engine/scene/world.h"
#include "framework/core/prelude.h"

#include <fmt/format.h>

namespace VornikStudio::AttributionHelper {
namespace {

struct State {
    IUserAcquisitionReceiver* receiver = nullptr;
    std::optional<AttributionRecord> unclaimed;
};

void HandOver(IUserAcquisitionReceiver& receiver, const AttributionRecord& attribution) {
    receiver.SetUserAcquisition(attribution);
    receiver.Log(fmt::format("Attribution changed: ad id {}, network {}", attribution.adId, attribution.network));
    // Looks the receiver up again when the call runs, because it may have been disconnected since.
    World::Current().Post(nullptr, [] {
        if (IUserAcquisitionReceiver* current = Shared<State>().receiver)
            current->RequestUserUpdate();
    });
}

} // namespace

void Connect(IUserAcquisitionReceiver& receiver) {
    State& state = Shared<State>();
    state.receiver = &receiver;
    // Emptied as it is taken, so that no later receiver gets the same report.
    if (const std::optional<AttributionRecord> unclaimed = std::exchange(state.unclaimed, std::nullopt))
        HandOver(receiver, *unclaimed);
}

void Disconnect(const IUserAcquisitionReceiver& receiver) {
    // A receiver that has already been replaced must not disconnect its successor.
    if (State& state = Shared<State>(); state.receiver == &receiver)
        state.receiver = nullptr;
}

void OnAttributionChange(const AttributionRecord& attribution) {
    State& state = Shared<State>();
    if (state.receiver)
        HandOver(*state.receiver, attribution);
    else
        state.unclaimed = attribution;
}

} // namespace VornikStudio::AttributionHelper
