#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string_view>

/// The log. Every function may be called on any thread. Errors also go to stderr.
namespace engine::log {

/// An exception is an error that ended a callback, where a plain error is one that the code chose to tell of.
enum class Level { Info, Warning, Error, Exception };

/// From here on, lines go to a size-limited file in `folder`; with `verbose`, every line goes to stderr as well.
void open(const std::filesystem::path& folder, bool verbose);

void info(std::string_view text);
void warning(std::string_view text);
/// A warning for whoever runs the program, so it goes to stderr as well. It is no error.
void notice(std::string_view text);
void error(std::string_view text);
void exception(const std::exception& uncaught);

/// Lines are buffered until this is called or an error is written.
void flush();

/// The listener hears every later line, on the thread that wrote it, for the rest of the run. It may log too, and does
/// not hear the lines that it causes.
void listen(std::function<void(Level, std::string_view)> listener);

/// Errors and exceptions written so far.
int errorCount();

}  // namespace engine::log
