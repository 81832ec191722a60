/*
 * Runs a Python script as a child process and learns its port from the first line in a pipe that
 * carries both of its output streams. Start stops an earlier child, spawns the new one and polls
 * the pipe until a full line, the end of the output or the deadline. After a failed Start the
 * child may still run until Stop or the destructor ends it. Stop leaves the collected output in
 * place, so it can still go into a failure message.
 */
#include "support/LoopbackProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace brannoch::testing {

std::string LoopbackProcess::Python(const std::vector<std::string>& modules)
{
    const std::string python = "/usr/bin/python3";
    if (access(python.c_str(), X_OK) != 0)
        return {};
    std::string check = python + " -c 'import sys";
    for (const std::string& module : modules)
        check += ", " + module;
    check += "' >/dev/null 2>&1";
    return std::system(check.c_str()) == 0 ? python : std::string();
}

bool LoopbackProcess::Start(const std::string& python, const std::filesystem::path& script,
    const std::vector<std::string>& arguments, std::chrono::milliseconds wait)
{
    Stop();
    _output.clear();
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);

    // With -u Python does not buffer its output, so the port line reaches the pipe at once.
    std::vector<std::string> words { python, "-u", script.string() };
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of words, so words must stay unchanged until the spawn is done.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&_pid, python.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up its copy of the write end, because read reports the end of the output
    // only when no writer is left; Start needs that to notice a script that exited early.
    close(pipeEnds[1]);
    _stdout = pipeEnds[0];
    if (spawned != 0) {
        _pid = -1;
        return false;
    }

    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < deadline) {
        // Only a complete line is parsed: "54" followed by "321\n" gives 54321, not 54.
        if (const auto end = _output.find('\n'); end != std::string::npos) {
            try {
                _port = std::stoi(_output.substr(0, end));
            } catch (const std::exception&) {
                return false;
            }
            return _port > 0;
        }
        pollfd ready { _stdout, POLLIN, 0 };
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // At least 1 ms: a rest that rounds to 0 would make poll return at once, and a negative
        // one would make it wait without limit.
        if (poll(&ready, 1, static_cast<int>(std::max<long>(1, left.count()))) <= 0)
            continue;
        char buffer[512];
        const ssize_t count = read(_stdout, buffer, sizeof buffer);
        if (count <= 0)
            return false; // the script ended before it listened
        _output.append(buffer, static_cast<std::size_t>(count));
    }
    return false;
}

void LoopbackProcess::Stop()
{
    if (_pid > 0) {
        kill(_pid, SIGTERM);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        // waitpid also collects the exit status, without which the ended child would stay as a
        // zombie. A child that outlasts the three seconds after SIGTERM is killed.
        while (waitpid(_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(_pid, SIGKILL);
                waitpid(_pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        _pid = -1;
    }
    if (_stdout >= 0) {
        close(_stdout);
        _stdout = -1;
    }
    _port = 0;
}

} // namespace brannoch::testing
