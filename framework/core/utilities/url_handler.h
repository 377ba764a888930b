// Mail links, opened with the device's own mail program.
#pragma once

#include <string>
#include <string_view>

namespace VornikStudio::URLHandler {

// The address may come from a server, so it is escaped too and cannot add recipients or headers.
void SendEmail(std::string_view email, std::string_view subject, std::string_view body);

std::string EscapeUrl(std::string_view text);

} // namespace VornikStudio::URLHandler
