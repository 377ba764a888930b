// Passes on where the install came from, as the attribution service reports it, to the publishing SDK. The SDK sits
// above the framework, so it connects its side here while it is wired; until then the last report is kept for it.
// Call `OnAttributionChange` on the main thread: the attribution service's own callback is brought there first.
#pragma once

#include "platform/analytics_services.h"

#include <optional>
#include <string>

namespace VornikStudio {

using AttributionRecord = Platform::AttributionRecord;

// The publishing SDK's side.
class IUserAcquisitionReceiver {
public:
    virtual ~IUserAcquisitionReceiver() = default;

    // Keeps the record to send with every later user update.
    virtual void SetUserAcquisition(const AttributionRecord& record) = 0;
    virtual void Log(const std::string& message) = 0;
    // Sends the user record, with the acquisition, at once.
    virtual void RequestUserUpdate() = 0;
};

namespace AttributionHelper {

// The receiver must stay alive until it is disconnected. A report that came before it is handed over at once.
void Connect(IUserAcquisitionReceiver& receiver);
void Disconnect(const IUserAcquisitionReceiver& receiver);

// Hands the record over and asks for a user update on the next frame, so that the update never runs inside the
// attribution service's callback.
void OnAttributionChange(const AttributionRecord& attribution);

} // namespace AttributionHelper

} // namespace VornikStudio
