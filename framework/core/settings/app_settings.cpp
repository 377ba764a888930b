/*
 * Binds the build's settings to field names, checks the save password once they are loaded, and
 * forms the store page address from the package id.
 */
#include "framework/core/settings/app_settings.h"

#include "engine/content/fields.h"
#include "platform/links.h"

namespace VornikStudio {

constexpr std::size_t kPasswordLength = 32;

void AppSettings::Describe(Fields& fields) {
    fields("productName", app.productName)("companyName", app.companyName)("packageId", app.packageId);
    fields("version", app.version)("buildNumber", app.buildNumber);
    fields("supportMail", supportMail);
    if (fields.IsReading()) { // Inspection must not show the secret and where the game talks to.
        fields.Required("savePassword", savePassword);
        fields("timeServiceHost", timeServiceHost)("remoteConfigAddress", remoteConfigAddress);
    }
}

std::string AppSettings::StorePageAddress() const {
    // Encoded so that a character such as & in the id cannot end the parameter early.
    return "market://details?id=" + Platform::PercentEncode(app.packageId);
}

void AppSettings::OnLoaded() {
    // std::isalnum is undefined for negative values other than EOF, hence the unsigned char
    // parameter.
    const auto isLetterOrDigit = [](unsigned char character) { return std::isalnum(character) != 0; };
    // Length and characters must both fit: 31 letters fail, and so do 32 characters with a space
    // among them.
    if (savePassword.size() != kPasswordLength || !std::ranges::all_of(savePassword, isLetterOrDigit))
        throw std::invalid_argument("savePassword must be 32 letters and digits");
}

} // namespace VornikStudio
