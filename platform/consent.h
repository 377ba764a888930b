// The privacy-consent form of the publishing SDK's consent tool, on devices that have one. Start-up provides it once
// the SDK runs; where there is none, or the SDK has no tool for the device, the settings panel shows no privacy button.
#pragma once

#include <functional>

namespace Platform {

class ConsentForm {
public:
    virtual ~ConsentForm() = default;

    virtual bool HasSupportedTool() const = 0;
    // `done` runs once the player has closed the form, whether or not it went wrong.
    virtual void Show(std::function<void()> done) = 0;
};

} // namespace Platform
