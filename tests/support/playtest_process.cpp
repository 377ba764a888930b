/*
 * Starts the driver as a child process with pipes for its input and output and a file for its
 * error stream. Send counts the commands it writes, and Ask reads one line for each still
 * unanswered, so the last line read is its own answer. Finish and Kill both wait for the child and
 * set `_process` to -1, which tells the destructor that none is left.
 */
#include "tests/support/playtest_process.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Testing {
namespace {

void CloseIfOpen(int& descriptor) {
    if (descriptor >= 0)
        close(descriptor);
    // Marks it closed, so that the destructor may call this again after Finish or Kill.
    descriptor = -1;
}

} // namespace

PlaytestProcess::PlaytestProcess(const std::vector<std::string>& arguments, std::filesystem::path log)
    : _log(std::move(log)) {
    int input[2];
    int output[2];
    // Close-on-exec keeps the driver from inheriting the spare pipe ends. If it held the writing
    // end of its own input, it would never see that input end. The copies dup2 makes below lack
    // the flag and so survive execv.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make the pipes for the playtest driver");
    // Made before the fork: the child may only make calls that are safe there until it runs the driver.
    std::vector<char*> argv{const_cast<char*>(MELVRA_PLAYTEST)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // execv finds the end of the arguments by this null.
    argv.push_back(nullptr);
    const int logFile = open(_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    _process = fork();
    if (_process == 0) {
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        dup2(logFile, STDERR_FILENO);
        execv(MELVRA_PLAYTEST, argv.data());
        // Reached only when execv failed. _exit skips the exit handlers and buffered output that
        // the child copied from the test; 127 is the shell's status for a command not found.
        _exit(127);
    }
    close(logFile);
    close(input[0]);
    // While the test held this end open too, ReadLine would wait forever on a driver that had
    // died.
    close(output[1]);
    _input = input[1];
    _output = output[0];
    // A write to a driver that died must fail, not end the test.
    std::signal(SIGPIPE, SIG_IGN);
}

PlaytestProcess::~PlaytestProcess() {
    // After Finish or Kill `_process` is -1, which kill would take to mean every process it may
    // signal.
    if (_process > 0)
        Kill();
    CloseIfOpen(_input);
    CloseIfOpen(_output);
}

nlohmann::json PlaytestProcess::Ask(std::string_view command) {
    Send(fmt::format("{}\n", command));
    nlohmann::json answer;
    // After a Send of two commands the count is 2 and this command makes it 3: two answers are
    // read and dropped, the third returned.
    while (_unanswered > 0) {
        std::optional<std::string> line = ReadLine();
        if (!line)
            return {{"ok", false}, {"error", "the playtest driver ended"}};
        answer = nlohmann::json::parse(*line);
        --_unanswered;
    }
    return answer;
}

void PlaytestProcess::Send(std::string_view commands) {
    // Only commands get answers: blank lines and comments do not.
    for (std::size_t start = 0; start < commands.size();) {
        // The last line may lack its newline: find then gives npos, which min cuts to the size.
        // "state\n\n# note\nstate" counts as two commands.
        const std::size_t end = std::min(commands.find('\n', start), commands.size());
        const std::string_view line = commands.substr(start, end - start);
        _unanswered += line.find_first_not_of(" \t\r") != line.npos && !line.starts_with('#');
        start = end + 1;
    }
    while (!commands.empty() && _input >= 0) {
        const ssize_t count = write(_input, commands.data(), commands.size());
        if (count <= 0)
            return;
        // A pipe may take only part of the bytes; the rest goes in the next round.
        commands.remove_prefix(static_cast<std::size_t>(count));
    }
}

// One read may bring half a line or several, so what follows the first newline stays in
// `_buffered` for the next call.
std::optional<std::string> PlaytestProcess::ReadLine() {
    for (;;) {
        if (const std::size_t end = _buffered.find('\n'); end != std::string::npos) {
            std::string line = _buffered.substr(0, end);
            _buffered.erase(0, end + 1);
            return line;
        }
        char block[4096];
        const ssize_t count = _output < 0 ? 0 : read(_output, block, sizeof block);
        if (count <= 0)
            return std::nullopt;
        _buffered.append(block, static_cast<std::size_t>(count));
    }
}

bool PlaytestProcess::AwaitLog(std::string_view text, double seconds) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The log is read afresh each round, and before the clock is checked, so text already there is
    // found even with no time to wait.
    while (Log().find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::string PlaytestProcess::Log() const {
    std::ifstream stream(_log);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::vector<std::string> PlaytestProcess::LoggedErrors() const {
    std::vector<std::string> errors;
    std::istringstream log(Log());
    for (std::string line; std::getline(log, line);)
        if (line.starts_with("error: "))
            errors.push_back(line);
    return errors;
}

int PlaytestProcess::Finish() {
    CloseIfOpen(_input);
    int status = 0;
    waitpid(_process, &status, 0);
    _process = -1;
    // A driver that exits with 3 gives 3; one ended by a signal has no exit status and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void PlaytestProcess::Kill() {
    kill(_process, SIGKILL);
    // Returns once the process is gone. `_output` stays open, so answers written before the kill
    // can still be read.
    waitpid(_process, nullptr, 0);
    _process = -1;
    CloseIfOpen(_input);
}

} // namespace Testing
