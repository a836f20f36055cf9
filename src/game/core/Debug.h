#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "game/core/Prelude.h"

/// `IF_LOGS(Debug::Log(Describe(board)))`: without ENABLE_LOGS not even the arguments are evaluated.
#ifdef ENABLE_LOGS
#define IF_LOGS(...) (__VA_ARGS__)
#else
#define IF_LOGS(...) (false ? (__VA_ARGS__) : void())
#endif

namespace game {

/// The game's door to the engine's log. Errors are written in every build, everything else only with ENABLE_LOGS.
/// A context is the object that an entry is about; its path follows the message. Without ENABLE_LOGS the other
/// levels format nothing; wrap their calls in IF_LOGS so that the arguments are not even worked out.
class Debug {
public:
#ifdef ENABLE_LOGS
    static constexpr bool kLogsEnabled = true;
#else
    static constexpr bool kLogsEnabled = false;
#endif
    /// The most that one entry of LogLarge carries, in UTF-16 code units.
    static constexpr size_t kChunkLength = 4000;

    static void Log(std::string_view message, Ref<Node> context = nullptr);
    static void LogWarning(std::string_view message, Ref<Node> context = nullptr);
    static void LogError(std::string_view message, Ref<Node> context = nullptr);
    static void LogException(const std::exception& exception, Ref<Node> context = nullptr);
    /// Writes a long text as several entries that each begin with the tag.
    static void LogLarge(std::string_view tag, std::string_view content);
    /// The pieces in which LogLarge writes a text; at least one.
    static std::vector<std::string_view> Chunks(std::string_view content);

    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        if constexpr (kLogsEnabled) Log(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogFormat(const Node& context, fmt::format_string<Args...> format, Args&&... args) {
        if constexpr (kLogsEnabled) Log(About(fmt::format(format, std::forward<Args>(args)...), &context));
    }
    template <class... Args>
    static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
        if constexpr (kLogsEnabled) LogWarning(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogWarningFormat(const Node& context, fmt::format_string<Args...> format, Args&&... args) {
        if constexpr (kLogsEnabled) LogWarning(About(fmt::format(format, std::forward<Args>(args)...), &context));
    }
    template <class... Args>
    static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        LogError(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogErrorFormat(const Node& context, fmt::format_string<Args...> format, Args&&... args) {
        LogError(About(fmt::format(format, std::forward<Args>(args)...), &context));
    }

private:
    static std::string About(std::string_view message, Ref<const Node> context);
};

}  // namespace game
