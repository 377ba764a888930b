// The publishing SDK's privacy-consent form, on devices that have one. Nothing provides it until the SDK does; the
// settings panel then falls back to the privacy page.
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
