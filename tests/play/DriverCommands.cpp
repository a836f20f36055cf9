/*
 * Lines of text become calls on a Driver, and each line that is not blank gets one JSON object
 * back. RunDriverCommands trims a line and wraps it in a Command, which splits off the name;
 * Execute picks a branch by that name and asks the Command for its arguments in the form the
 * branch needs. A wrong argument throws, and the loop turns the exception into an answer with "ok"
 * false and reads on. Heights are flipped here in both directions, because the driver counts them
 * from the bottom and the commands from the top.
 */
#include "tests/play/DriverCommands.h"

#include <fmt/format.h>

#include <charconv>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/TextFile.h"
#include "engine/input/Input.h"
#include "tests/play/Driver.h"
#include "tests/play/autoplay/Autoplayer.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Exclusive bound on the size of a number. It lies below the largest 32-bit int, so the cast to
// int for "autoplay" stays in range.
constexpr double kLargestNumber = 1e9;

/// One line: a command's name and what follows it.
class Command {
public:
    // Keeps views into `line`, which must outlive the command, and expects no blanks in front.
    // "tap 540 1740" splits into "tap" and "540 1740". For "ui" the search finds no blank, and the
    // min turns that into the line's length, leaving an empty rest.
    explicit Command(std::string_view line) {
        const size_t blank = std::min(line.find_first_of(" \t"), line.size());
        name = line.substr(0, blank);
        rest_ = TrimBlanks(line.substr(blank));
    }

    // The whole rest counts as one argument, inner blanks included: "tap-text Row 9" gives "Row
    // 9".
    std::string Text() const {
        if (rest_.empty()) throw std::invalid_argument(fmt::format("{} needs an argument", name));
        return std::string(rest_);
    }

    std::vector<double> Numbers(size_t count) const { return Numbers(count, count); }

    /// From `least` to `most` of them.
    std::vector<double> Numbers(size_t least, size_t most) const {
        // Each word is parsed before the count is checked, so "tap a b" is refused for "a" and not
        // for its count.
        std::vector<double> numbers;
        std::istringstream words{std::string(rest_)};
        for (std::string word; words >> word;) numbers.push_back(Number(word));
        if (numbers.size() < least || numbers.size() > most) {
            throw std::invalid_argument(least == most ? fmt::format("{} needs {} number(s)", name, least)
                                                      : fmt::format("{} needs {} to {} numbers", name, least, most));
        }
        return numbers;
    }

    /// A length of time, never negative.
    double Seconds() const { return Duration(Numbers(1)[0]); }

    // NaN would pass this comparison, but Number has already refused it.
    static double Duration(double seconds) {
        if (seconds < 0) throw std::invalid_argument("time does not run backwards");
        return seconds;
    }

    std::vector<Vec2> Points(size_t count) const { return PointsIn(Numbers(2 * count)); }

    /// Pairs of coordinates, leaving a last odd number out.
    static std::vector<Vec2> PointsIn(const std::vector<double>& numbers) {
        std::vector<Vec2> points;
        // Stopping at i + 1 drops an unpaired last number: of five, i takes 0 and 2, and the fifth
        // stays for the caller to read as the drag's duration.
        for (size_t i = 0; i + 1 < numbers.size(); i += 2)
            points.emplace_back(numbers[i], kScreenHeight - numbers[i + 1]);
        return points;
    }

    std::string_view name;

private:
    // The parse must end where the word ends, so "12px" is refused. from_chars accepts "nan" and
    // "inf"; the negated comparison catches both, since a comparison with NaN is false.
    static double Number(std::string_view word) {
        double number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (error != std::errc() || end != word.data() + word.size() || !(std::abs(number) < kLargestNumber)) {
            throw std::invalid_argument(fmt::format("{} is not a usable number", word));
        }
        return number;
    }

    std::string_view rest_;
};

/// Forgives the case of the keys that the game reacts to, since a misspelt one would silently do nothing.
std::string KeyNamed(const std::string& name) {
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const std::string_view key : {Key::Escape, Key::Return, Key::Backspace}) {
        if (std::ranges::equal(name, key, {}, lower, lower)) return std::string(key);
    }
    return name;
}

// A rect is given as left, top, width and height. Its top edge is the driver's Max().y, measured
// again from the top of the screen.
Json Elements(const Driver& driver) {
    Json elements = Json::array();
    for (const UiElement& element : driver.Ui()) {
        const Rect& rect = element.rect;
        elements.push_back({{"path", element.path},
                            {"text", element.text},
                            {"rect",
                             {std::lround(rect.x), std::lround(kScreenHeight - rect.Max().y), std::lround(rect.width),
                              std::lround(rect.height)}},
                            {"button", element.button},
                            {"reachable", element.reachable}});
    }
    return elements;
}

// `answer` arrives with "ok" true; only the commands that ask for something add a field to it.
void Execute(Driver& driver, const Command& command, Json& answer) {
    const std::string_view name = command.name;
    if (name == "wait") {
        driver.Wait(command.Seconds());
    } else if (name == "suspend") {
        // Unlike "wait", this moves the clock on without running frames for the time skipped.
        driver.Skip(TimeSpan::FromSeconds(command.Seconds()));
    } else if (name == "tap") {
        driver.TapAt(command.Points(1)[0]);
    } else if (name == "drag") {
        const std::vector<double> numbers = command.Numbers(4, 5);
        const std::vector<Vec2> ends = Command::PointsIn(numbers);
        if (numbers.size() == 4) return driver.Drag(ends[0], ends[1]);
        driver.Drag(ends[0], ends[1], Command::Duration(numbers[4]));
    } else if (name == "tap-node") {
        driver.Tap(command.Text());
    } else if (name == "tap-text") {
        driver.TapText(command.Text());
    } else if (name == "wheel") {
        driver.Wheel(static_cast<float>(command.Numbers(1)[0]));
    } else if (name == "key") {
        driver.Key(KeyNamed(command.Text()));
    } else if (name == "type") {
        driver.Type(command.Text());
    } else if (name == "focus") {
        // Without this check, any word but "on" would switch the focus off.
        if (command.Text() != "on" && command.Text() != "off") throw std::invalid_argument("focus is on or off");
        driver.SetFocus(command.Text() == "on");
    } else if (name == "ui") {
        answer["elements"] = Elements(driver);
    } else if (name == "store") {
        const std::optional<std::string> value = driver.Store(command.Text());
        // A missing key answers null, which keeps it apart from a stored empty text.
        answer["value"] = value ? Json(*value) : Json();
    } else if (name == "shot") {
        driver.Shot(command.Text());
    } else if (name == "autoplay") {
        Autoplayer(driver).PlayToWave(static_cast<int>(command.Numbers(1)[0]));
    } else if (name == "errors") {
        answer["errors"] = Log::Errors();
    } else if (name == "quit") {
        driver.Quit();
    } else {
        throw std::invalid_argument(fmt::format("unknown command \"{}\"", name));
    }
}

}  // namespace

void RunDriverCommands(Driver& driver, std::istream& commands, std::ostream& answers) {
    for (std::string line; !driver.HasQuit() && std::getline(commands, line);) {
        // A blank line gets no answer, so a caller that pairs answers with commands must not count
        // it.
        if (TrimBlanks(line).empty()) continue;
        Json answer{{"ok", true}};
        try {
            Execute(driver, Command(TrimBlanks(line)), answer);
        } catch (const std::exception& error) {
            // Replaces the whole answer, so no field from a half-finished command remains.
            answer = {{"ok", false}, {"error", error.what()}};
        }
        if (driver.HasQuit()) answer["quit"] = true;
        // An error may quote bytes that are not UTF-8, on which dump would throw outside the try;
        // `replace` substitutes them instead. std::endl flushes, so a caller can wait for each
        // answer before it sends the next command.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    driver.Quit();
}

}  // namespace game
