/*
 * Converts between calendar times and ISO text, and reads the system's clock and zone. ParseIso
 * walks the text once with a Scanner, passing it by reference to ScanTimeOfDay and ScanZone, so
 * each goes on where the last one stopped. A mismatch on the way only clears a flag; the verdict
 * comes at the end from AcceptedAll.
 */
#include "platform/clock.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>

namespace Platform {
namespace {

using namespace std::chrono;

// Eats a text from the front and remembers whether all of it was as expected.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool Skip(char character) {
        const bool isThere = _rest.starts_with(character);
        _rest.remove_prefix(isThere);
        return isThere;
    }

    void Expect(char character) { _isValid &= Skip(character); }
    bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    // Takes exactly `digits` digits or marks the text invalid: "9:" read with two digits returns 9
    // but spoils the scan.
    int Number(int digits, int max) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, _rest.remove_prefix(1))
            value = value * 10 + (_rest.front() - '0');
        _isValid &= digits == 0 && value <= max;
        return value;
    }

    bool AcceptedAll() const { return _isValid && _rest.empty(); }

private:
    std::string_view _rest;
    bool _isValid = true;
};

Duration ScanTimeOfDay(Scanner& text) {
    Duration time = hours(text.Number(2, 23));
    text.Expect(':');
    time += minutes(text.Number(2, 59));
    if (text.Skip(':'))
        time += seconds(text.Number(2, 60));
    // The weights run 100, 10, 1 and then 0, so ".25" adds 200 + 50 ms, and digits after the third
    // are read but count for nothing.
    if (text.Skip('.'))
        for (int weight = 100; text.AtDigit(); weight /= 10)
            time += milliseconds(text.Number(1, 9) * weight);
    return time;
}

Duration ScanZone(Scanner& text) {
    const int sign = text.Skip('+') ? 1 : text.Skip('-') ? -1 : 0;
    // No sign means UTC, with or without the Z.
    if (sign == 0) {
        text.Skip('Z');
        return {};
    }
    Duration offset = hours(text.Number(2, 23));
    if (text.Skip(':') || text.AtDigit())
        offset += minutes(text.Number(2, 59));
    return sign * offset;
}

} // namespace

Duration FromSeconds(double seconds) {
    return Duration(std::llround(seconds * 1000));
}

double ToSeconds(Duration duration) {
    return static_cast<double>(duration.count()) / 1000;
}

std::string ToIso(DateTime time) {
    // Unlike a cast, floor finds the earlier midnight for times before 1970 too, so the rest of
    // the day is never negative: -1 ms prints as 1969-12-31T23:59:59.999Z.
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

std::optional<DateTime> ParseIso(std::string_view text) {
    Scanner scanner(text);
    const year theYear(scanner.Number(4, 9999));
    scanner.Expect('-');
    const int theMonth = scanner.Number(2, 12);
    scanner.Expect('-');
    const year_month_day date = theYear / theMonth / scanner.Number(2, 31);

    Duration time{};
    if (scanner.Skip('T') || scanner.Skip(' ')) {
        time = ScanTimeOfDay(scanner);
        // 00:30 at +02:00 becomes -1:30, which the final sum carries into the day before, at
        // 22:30.
        time -= ScanZone(scanner);
    }
    // The scanner lets day 31 through for every month, so ok() must refuse 31 February before
    // sys_days converts the date.
    if (!scanner.AcceptedAll() || !date.ok())
        return std::nullopt;
    return sys_days(date) + time;
}

DateTime SystemClock::UtcNow() const {
    return floor<Duration>(system_clock::now());
}

Duration SystemClock::ZoneOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return seconds(local.tm_gmtoff);
}

} // namespace Platform
