#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct EventParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

struct Event {
    std::string name;
    std::vector<EventParameter> parameters;

    /// The parameter's value as text; empty when the event has none of that name.
    std::string Text(const std::string& parameterName) const;
};

/// A local file of events, one JSON object a line. When it is full it becomes "<file>.old" and a new one begins, so
/// the two never grow beyond a bound. A file that cannot be written loses the events and nothing else.
class EventLog {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 512 * 1024;

    explicit EventLog(std::filesystem::path file);

    void Append(Event event);
    /// The latest events of this run, oldest first.
    const std::deque<Event>& Recent() const { return recent_; }

private:
    void WriteLine(const std::string& line);

    std::filesystem::path file_;
    std::ofstream stream_;
    std::uintmax_t fileBytes_ = 0;
    std::deque<Event> recent_;
};

}  // namespace platform
