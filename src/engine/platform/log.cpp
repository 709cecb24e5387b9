#include "engine/platform/log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <sys/stat.h>

#include "engine/action.h"
#include "engine/platform/desktop.h"

namespace engine::log {
namespace {

constexpr std::size_t fileBytes = 2 << 20, olderFiles = 1;

using Listener = std::function<void(Level, std::string_view)>;
using Listeners = std::vector<std::shared_ptr<const Listener>>;

struct Log {
    std::mutex lock;
    std::unique_ptr<spdlog::logger> file;
    bool verbose = false;
    std::atomic<int> errors = 0;
    /// Replaced and never changed, so that listeners can be called outside the lock.
    std::shared_ptr<const Listeners> listeners = std::make_shared<Listeners>();
};

/// Never freed: other statics may log as they end.
Log& theLog() {
    static Log& log = *new Log;
    return log;
}

spdlog::level::level_enum fileLevel(Level level) {
    if (level >= Level::Error) return spdlog::level::err;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

void toStderr(std::string_view text) { std::fprintf(stderr, "%.*s\n", int(text.size()), text.data()); }

/// The listeners that this thread is inside of, innermost first.
struct Hearing {
    const Listener* listener;
    const Hearing* outer;
};
thread_local const Hearing* hearing = nullptr;

void tell(const Listener& listener, Level level, std::string_view text) {
    for (const Hearing* at = hearing; at; at = at->outer) {
        if (at->listener == &listener) return;
    }
    const Hearing now{&listener, hearing};
    hearing = &now;
    guarded([&] { listener(level, text); });
    hearing = now.outer;
}

void write(Level level, std::string_view text, bool isForStderr = false) {
    Log& log = theLog();
    if (level >= Level::Error) ++log.errors;

    std::unique_lock lock(log.lock);
    if (log.file) log.file->log(fileLevel(level), spdlog::string_view_t(text.data(), text.size()));
    if (log.verbose || isForStderr || level >= Level::Error) toStderr(text);
    const auto listeners = log.listeners;
    lock.unlock();

    for (const auto& listener : *listeners) tell(*listener, level, text);
}

}  // namespace

void open(const std::filesystem::path& folder, bool verbose) {
    // The log names the player's account, so no other user may read it: the file that it opens, nor the one that it
    // opened before a rotation.
    spdlog::file_event_handlers privately;
    // It may run inside a write, which holds the log's lock, so it tells of nothing.
    privately.after_open = [](const spdlog::filename_t&, std::FILE* file) { fchmod(fileno(file), S_IRUSR | S_IWUSR); };
    desktop::keepToOwner(folder / "log.1.txt");
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(folder / "log.txt", fileBytes, olderFiles, false,
                                                                       privately);
    auto file = std::make_unique<spdlog::logger>("", std::move(sink));
    file->set_pattern("%Y-%m-%d %T.%e %L %v");
    file->flush_on(spdlog::level::err);
    file->set_error_handler([told = false](const std::string& problem) mutable {
        if (!std::exchange(told, true)) toStderr("The log cannot be written: " + problem);
    });

    const std::scoped_lock lock(theLog().lock);
    theLog().file = std::move(file);
    theLog().verbose = verbose;
}

void info(std::string_view text) { write(Level::Info, text); }
void warning(std::string_view text) { write(Level::Warning, text); }
void notice(std::string_view text) { write(Level::Warning, text, true); }
void error(std::string_view text) { write(Level::Error, text); }
void exception(const std::exception& uncaught) { write(Level::Exception, uncaught.what()); }

void flush() {
    const std::scoped_lock lock(theLog().lock);
    if (theLog().file) theLog().file->flush();
}

void listen(Listener listener) {
    const std::scoped_lock lock(theLog().lock);
    auto listeners = std::make_shared<Listeners>(*theLog().listeners);
    listeners->push_back(std::make_shared<Listener>(std::move(listener)));
    theLog().listeners = std::move(listeners);
}

int errorCount() { return theLog().errors; }

}  // namespace engine::log
