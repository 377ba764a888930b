// Hands web, store and mail addresses to the device's own programs. No shell ever sees them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Escapes everything but letters, digits, "-._~" and the characters of `keep`.
std::string PercentEncode(std::string_view text, std::string_view keep = "");

class Links {
public:
    virtual ~Links() = default;

    // Refuses, with a warning, all but http, https, mailto and market addresses free of spaces and control characters.
    bool Open(const std::string& url);

private:
    virtual bool Launch(const std::string& url) = 0;
};

class SystemLinks : public Links {
    bool Launch(const std::string& url) override;
};

// Opens nothing; for playtests and tests.
class RecordedLinks : public Links {
public:
    std::vector<std::string> opened;

private:
    bool Launch(const std::string& url) override;
};

} // namespace Platform
