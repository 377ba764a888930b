// The playtest driver as a process of its own, spoken to line by line, that a test may also kill at any moment.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace Testing {

class PlaytestProcess {
public:
    // Starts the playtest driver with `arguments`; what it logs goes to `log`.
    PlaytestProcess(const std::vector<std::string>& arguments, std::filesystem::path log);
    PlaytestProcess(const PlaytestProcess&) = delete;
    PlaytestProcess& operator=(const PlaytestProcess&) = delete;
    // Kills the process if it still runs.
    ~PlaytestProcess();

    // Sends a command and waits for its answer, past those of the commands sent before it; {"ok":false,"error":...}
    // when the process ended first.
    nlohmann::json Ask(std::string_view command);
    // Sends commands, a line each, without waiting for their answers.
    void Send(std::string_view commands);
    // Waits up to `seconds` of real time for `text` in the log.
    bool AwaitLog(std::string_view text, double seconds) const;
    std::string Log() const;
    // The lines of the log that report an error.
    std::vector<std::string> LoggedErrors() const;

    // Ends input as a player closes the game; the exit status.
    int Finish();
    // SIGKILL, as a phone does to an app it wants the memory of.
    void Kill();

private:
    std::optional<std::string> ReadLine();

    std::filesystem::path _log;
    pid_t _process = -1;
    int _input = -1;
    int _output = -1;
    std::string _buffered;
    int _unanswered = 0;
};

} // namespace Testing
