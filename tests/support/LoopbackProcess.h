#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace brannoch::testing {

/// A small server of a test's own on 127.0.0.1: a script of Debian's own Python, started by the test and stopped
/// with it. The script prints its port on its first line once it listens; the test waits for that line a bounded
/// time. Only this process (by its id) is ever stopped.
class LoopbackProcess {
public:
    /// Debian's own Python when it has every module named, else empty (the test then skips and says why).
    static std::string Python(const std::vector<std::string>& modules);

    LoopbackProcess() = default;
    ~LoopbackProcess() { Stop(); }
    LoopbackProcess(const LoopbackProcess&) = delete;
    LoopbackProcess& operator=(const LoopbackProcess&) = delete;

    /// Runs `script` with `arguments`; true once it printed its port within `wait`.
    bool Start(const std::string& python, const std::filesystem::path& script,
        const std::vector<std::string>& arguments, std::chrono::milliseconds wait = std::chrono::seconds(15));
    void Stop();

    int Port() const { return _port; }
    /// What the script wrote before it was ready or failed, for a test's failure message.
    const std::string& Output() const { return _output; }

private:
    pid_t _pid = -1;
    int _stdout = -1;
    int _port = 0;
    std::string _output;
};

} // namespace brannoch::testing
