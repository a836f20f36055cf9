/*
 * Passes messages to the engine's log, with the path of the context node appended by About where
 * one is given. LogLarge cuts its text with Chunks and sends the pieces through LogFormat, so they
 * arrive at the plain level.
 */
#include "game/core/Debug.h"

namespace game {
namespace {

/// How many UTF-16 code units the character that this UTF-8 byte starts takes; 0 for a byte that starts none.
size_t CodeUnitsOf(unsigned char byte) {
    // Continuation bytes have the form 10xxxxxx. A four-byte character starts at 0xF0 or above and
    // takes a surrogate pair, hence 2.
    if ((byte & 0xC0) == 0x80) return 0;
    return byte >= 0xF0 ? 2 : 1;
}

}  // namespace

void Debug::Log(std::string_view message, Ref<Node> context) {
    if (kLogsEnabled) engine::Log::Info(About(message, context));
}

void Debug::LogWarning(std::string_view message, Ref<Node> context) {
    if (kLogsEnabled) engine::Log::Warning(About(message, context));
}

void Debug::LogError(std::string_view message, Ref<Node> context) {
    engine::Log::Error(About(message, context));
}

void Debug::LogException(const std::exception& exception, Ref<Node> context) {
    if (kLogsEnabled) engine::Log::Exception(exception, context ? context->Path() : "");
}

void Debug::LogLarge(std::string_view tag, std::string_view content) {
    if (!kLogsEnabled) return;
    for (const std::string_view chunk : Chunks(content)) LogFormat("{}{}", tag, chunk);
}

std::vector<std::string_view> Debug::Chunks(std::string_view content) {
    std::vector<std::string_view> chunks;
    size_t start = 0, length = 0;
    for (size_t i = 0; i < content.size(); ++i) {
        const size_t units = CodeUnitsOf(content[i]);
        // Continuation bytes add 0 and cannot trigger a cut, so no character is split. With 3999
        // units collected, a character of 2 units starts the next piece.
        if (length + units > kChunkLength) {
            chunks.push_back(content.substr(start, i - start));
            start = i;
            length = 0;
        }
        length += units;
    }
    // The pieces are views into the content and must not outlive it.
    chunks.push_back(content.substr(start));
    return chunks;
}

std::string Debug::About(std::string_view message, Ref<const Node> context) {
    return context ? fmt::format("{} ({})", message, context->Path()) : std::string(message);
}

}  // namespace game
