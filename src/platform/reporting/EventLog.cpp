/*
 * Keeps each event in two places: as a JSON line in a size-limited file and in a bounded list in
 * memory. Append writes the line first, then moves the event into the list, which drops its oldest
 * beyond 1000. The byte count kept beside the stream decides when the file rolls over, and whether
 * opening it truncates or appends.
 */
#include "platform/reporting/EventLog.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/DateTime.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kMaxRecentEvents = 1000;

std::string ToLine(const Event& event) {
    Json line = {{"time", engine::DateTime::Now().ToIsoString()}, {"event", event.name}};
    for (const EventParameter& parameter : event.parameters) {
        std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
    }
    // Text that is not valid UTF-8 gets replacement characters here, where the default handler
    // would throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace

std::string Event::Text(const std::string& parameterName) const {
    const auto parameter = std::ranges::find(parameters, parameterName, &EventParameter::name);
    if (parameter == parameters.end()) return {};
    return std::visit([](const auto& value) { return fmt::to_string(value); }, parameter->value);
}

EventLog::EventLog(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file_, missing);
    fileBytes_ = missing ? 0 : size;
}

void EventLog::Append(Event event) {
    WriteLine(ToLine(event));
    recent_.push_back(std::move(event));
    if (recent_.size() > kMaxRecentEvents) recent_.pop_front();
}

void EventLog::WriteLine(const std::string& line) {
    // A line that ends exactly at the limit still fits: 524,288 bytes stay, 524,289 roll over.
    if (fileBytes_ + line.size() > kMaxFileBytes) {
        stream_.close();
        std::error_code ignored;
        // Should the rename fail, the zero count still makes the open below truncate, so the bound
        // holds.
        std::filesystem::rename(file_, file_.string() + ".old", ignored);
        fileBytes_ = 0;
    }
    if (!stream_.is_open()) stream_.open(file_, fileBytes_ == 0 ? std::ios::trunc : std::ios::app);
    stream_ << line << std::flush;
    fileBytes_ += line.size();
}

}  // namespace platform
