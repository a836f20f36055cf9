/*
 * Sends entries to standard error and keeps errors and exceptions in memory for later reading. One
 * mutex guards the kept list, the print level and the observer, and each function here that
 * touches them holds it.
 */
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <array>
#include <mutex>
#include <utility>

#include "engine/base/StandardError.h"

namespace engine {
namespace {

constexpr size_t kMaxKeptErrors = 1000;
// Indexed by the value of LogLevel, so the order must match that enum.
constexpr std::array kLevelNames = {"info", "warning", "error", "exception"};

std::mutex logMutex;
std::vector<std::string> keptErrors;
LogLevel printLevel = LogLevel::Info;
std::function<void(std::string_view)> exceptionObserver;

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    const std::scoped_lock lock(logMutex);
    // Kept before the print level is tested, so an error that is not printed can still be asked
    // for.
    if (level >= LogLevel::Error && keptErrors.size() < kMaxKeptErrors) keptErrors.emplace_back(message);
    // The observer runs under the lock, which is not recursive: writing to the log from it would
    // lock twice.
    if (level == LogLevel::Exception && exceptionObserver) exceptionObserver(message);
    if (level < printLevel) return;
    WriteToStandardError({"[", kLevelNames.at(static_cast<size_t>(level)), "] ", message, "\n"});
}

void Log::Exception(const std::exception& error, std::string_view where) {
    Write(LogLevel::Exception, where.empty() ? error.what() : fmt::format("{} (in {})", error.what(), where));
}

void Log::SetExceptionObserver(std::function<void(std::string_view)> observer) {
    const std::scoped_lock lock(logMutex);
    exceptionObserver = std::move(observer);
}

std::vector<std::string> Log::Errors() {
    const std::scoped_lock lock(logMutex);
    return keptErrors;
}

std::vector<std::string> Log::TakeErrors() {
    const std::scoped_lock lock(logMutex);
    // Leaves an empty list, so the limit counts afresh.
    return std::exchange(keptErrors, {});
}

void Log::SetPrintLevel(LogLevel level) {
    const std::scoped_lock lock(logMutex);
    printLevel = level;
}

}  // namespace engine
