/*
 * Builds a mailto link from percent-encoded parts and hands it to the platform's link service. An
 * ampersand in the subject becomes %26, so it stays inside its own field.
 */
#include "framework/core/utilities/url_handler.h"

#include "engine/scene/world.h"
#include "platform/links.h"

#include <fmt/format.h>

namespace VornikStudio::URLHandler {

void SendEmail(std::string_view email, std::string_view subject, std::string_view body) {
    Engine::Service<Platform::Links>().Open(fmt::format(
        "mailto:{}?subject={}&body={}", Platform::PercentEncode(email, "@"), EscapeUrl(subject), EscapeUrl(body)));
}

std::string EscapeUrl(std::string_view text) {
    return Platform::PercentEncode(text);
}

} // namespace VornikStudio::URLHandler
