/*
 * Sends each line to the sink or, without one, to standard error, under one mutex.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <mutex>

namespace brannoch {

namespace {
std::mutex sinkMutex;
Log::Sink& CurrentSink()
{
    static Log::Sink sink;
    return sink;
}
} // namespace

void Log::Write(Level level, std::string_view line)
{
    const std::lock_guard lock(sinkMutex);
    // Called with the lock held, so a sink must not log or replace the sink itself.
    if (const Sink& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    // Indexed by level, so the order must match `Level`.
    static constexpr const char* prefixes[] = { "", "warning: ", "error: " };
    std::fprintf(stderr, "%s%.*s\n", prefixes[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink)
{
    const std::lock_guard lock(sinkMutex);
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

} // namespace brannoch
