/*
 * Checks an address, then has Launch open it. An address without a known scheme, or with a byte
 * outside printable ASCII, never gets from Open to Launch, whether that starts a program or
 * records the address.
 */
#include "platform/links.h"

#include "platform/log.h"

#include <algorithm>
#include <array>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Platform {

std::string PercentEncode(std::string_view text, std::string_view keep) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    // Works byte by byte, so a letter of several bytes gives several escapes: "é" in UTF-8 becomes
    // %C3%A9. The cast keeps bytes above 127 from counting as negative.
    for (const char character : text) {
        if (kUnreserved.find(character) != kUnreserved.npos || keep.find(character) != keep.npos)
            encoded += character;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
    return encoded;
}

bool Links::Open(const std::string& url) {
    constexpr std::array kSchemes{"http://", "https://", "mailto:", "market://"};
    const bool hasKnownScheme =
        std::ranges::any_of(kSchemes, [&](const char* scheme) { return url.starts_with(scheme); });
    const bool isPrintable =
        std::ranges::all_of(url, [](char character) { return character > ' ' && character <= '~'; });
    if (hasKnownScheme && isPrintable && Launch(url))
        return true;
    Log::Warning("A link could not be opened");
    return false;
}

bool SystemLinks::Launch(const std::string& url) {
    std::string program = "xdg-open";
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // Success means only that the opener started, not that it could show the address. The thread
    // below waits for it so that no zombie process stays behind.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return false;
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

bool RecordedLinks::Launch(const std::string& url) {
    opened.push_back(url);
    return true;
}

} // namespace Platform
