#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The process's log. Entries go to standard error; errors and exceptions are also kept, so that tests and the
/// driver can ask for them. Safe to call from any thread.
class Log {
public:
    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    /// `where` names what was running, when that is known.
    static void Exception(const std::exception& error, std::string_view where = {});

    /// Hears of each exception entry, and must not write to the log itself. Empty removes it.
    static void SetExceptionObserver(std::function<void(std::string_view message)> observer);

    /// The errors and exceptions so far, oldest first; only the first thousand are kept.
    static std::vector<std::string> Errors();
    /// The same, and forgets them.
    static std::vector<std::string> TakeErrors();
    /// Entries below this level are not printed.
    static void SetPrintLevel(LogLevel level);
};

/// Runs `body`; an error that escapes it is logged instead of passed on.
template <class Body>
void RunLogged(Body&& body, std::string_view where = {}) {
    try {
        body();
    } catch (const std::exception& error) {
        Log::Exception(error, where);
    }
}

}  // namespace engine
