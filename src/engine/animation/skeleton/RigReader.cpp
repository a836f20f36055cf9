/*
 * Turns the text of a rig into SkeletonData, one statement a line. ReadFile cuts the text into
 * lines and Words cuts a line into words; ReadStatement picks the reader by the first word. Names
 * are looked up at once in what has been read so far, so a thing must be declared before it is
 * used. Images go to the latest skin and curves to the latest animation, also across included
 * files, because one Reader collects them all.
 */
#include "engine/animation/skeleton/RigReader.h"

#include <fmt/format.h>

#include <charconv>
#include <deque>
#include <sstream>

#include "engine/assets/Assets.h"

namespace engine {
namespace {

// The first file has depth 0, so four levels of includes fit below it. The limit also stops a file
// that includes itself.
constexpr int kMaxIncludeDepth = 4;

/// The words of one line, taken from the left.
class Words {
public:
    explicit Words(std::string line) {
        // Without a '#', find answers npos and the whole line stays.
        line = line.substr(0, line.find('#'));
        // Commas and colons only help the eye.
        std::ranges::replace_if(line, [](char c) { return c == ',' || c == ':'; }, ' ');
        std::istringstream stream(line);
        for (std::string word; stream >> word;) words_.push_back(word);
    }

    bool IsEmpty() const { return words_.empty(); }
    std::string Next() {
        if (IsEmpty()) throw std::invalid_argument("the line ends too early");
        std::string word = std::move(words_.front());
        words_.pop_front();
        return word;
    }
    /// Takes the next word only when it is this one.
    bool Take(std::string_view word) {
        // An empty line end counts as no match, so optional words may simply be left out.
        if (IsEmpty() || words_.front() != word) return false;
        words_.pop_front();
        return true;
    }
    float Number() {
        const std::string word = Next();
        float value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be used up, so '12px' is refused. from_chars also accepts 'inf' and
        // 'nan', which the last test turns away.
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
            throw std::invalid_argument(fmt::format("'{}' is no number", word));
        }
        return value;
    }
    // Braces evaluate from left to right, so x is read before y; parentheses wouldn't promise
    // that.
    Vec2 Point() { return Vec2{Number(), Number()}; }
    // A word that is no ease stays in place, and ReadCurve then reads it as the time of the next
    // key.
    Ease OptionalEase() {
        if (Take("linear")) return Ease::Linear;
        if (Take("in")) return Ease::InQuad;
        if (Take("out")) return Ease::OutQuad;
        if (Take("back")) return Ease::OutBack;
        return Ease::InOutSine;
    }

private:
    std::deque<std::string> words_;
};

class Reader {
public:
    explicit Reader(const RigFileSource& source) : source_(source) {}

    void ReadFile(const std::string& address, int depth) {
        std::istringstream text(source_(address));
        int number = 0;
        for (std::string line; std::getline(text, line);) {
            ++number;
            try {
                Words words(line);
                if (words.Take("include")) {
                    // The included path is relative to the folder of the file that names it.
                    Include(std::filesystem::path(address).replace_filename(words.Next()), depth);
                } else if (!words.IsEmpty()) {
                    ReadStatement(words);
                }
                // Words that a statement didn't use are an error, so a misspelt option isn't
                // silently ignored.
                if (!words.IsEmpty()) throw std::invalid_argument(fmt::format("'{}' is surplus", words.Next()));
            } catch (const std::invalid_argument& error) {
                // RigError is no invalid_argument, so one from an included file passes through the
                // outer catch unchanged and keeps the innermost file and line.
                throw RigError(fmt::format("{}:{}: {}", address, number, error.what()));
            }
        }
    }

    // Moves the rig out, so it can be taken only once.
    SkeletonData TakeRig() { return std::move(rig_); }

private:
    void Include(const std::string& address, int depth) {
        if (depth == kMaxIncludeDepth) throw std::invalid_argument("the includes nest too deeply");
        ReadFile(address, depth + 1);
    }

    void ReadStatement(Words& words) {
        const std::string verb = words.Next();
        if (verb == "bone") return ReadBone(words);
        if (verb == "slot") return rig_.slots.push_back({words.Next(), NextBone(words), words.Next()});
        if (verb == "skin") return rig_.skins.push_back(Skin(words.Next()));
        if (verb == "wear") return ReadWear(words);
        if (verb == "image") return ReadImage(words);
        if (verb == "animation") return ReadAnimation(words);
        // The member pointer tells ReadCurve what a key holds: a point for move and scale, one
        // number for turn.
        if (verb == "move") return Clip().moves.push_back({NextBone(words), ReadCurve(words, &Words::Point)});
        if (verb == "turn") return Clip().turns.push_back({NextBone(words), ReadCurve(words, &Words::Number)});
        if (verb == "scale") return Clip().scales.push_back({NextBone(words), ReadCurve(words, &Words::Point)});
        if (verb == "show") return ReadShow(words);
        throw std::invalid_argument(fmt::format("'{}' is no statement", verb));
    }

    void ReadBone(Words& words) {
        const std::string name = words.Next();
        // A '-' makes a root. Any other parent must have been read already, so parents come before
        // their children, on which Skeleton::BoneMaps relies.
        const int parent = words.Take("-") ? -1 : NextBone(words);
        rig_.bones.push_back({name, parent, words.Point()});
    }

    void ReadWear(Words& words) {
        const std::string name = words.Next();
        CurrentSkin().AddSkin(*Known(rig_.FindSkin(name), "skin", name));
    }

    void ReadImage(Words& words) {
        const int slot = NextSlot(words);
        const std::string key = words.Next(), name = words.Next();
        const Sprite sprite = Known(Assets::FindSprite(name), "picture", name);
        const Vec2 bone = rig_.bones.at(rig_.slots.at(slot).bone).position;
        // The file gives the centre in the rig's space, and it is stored relative to the bone:
        // (50, 80) on a bone at (40, 60) becomes (10, 20). The initialisers run in order, so
        // 'mirrored' must stand before 'readable'.
        const Attachment placement{
            .center = words.Point() - bone, .mirrored = words.Take("mirrored"), .readable = words.Take("readable")};
        CurrentSkin().SetAttachment(slot, key, placement.Remapped(sprite));
    }

    void ReadAnimation(Words& words) {
        const std::string name = words.Next();
        SkeletonClip clip;
        if (words.Take("like")) {
            const std::string model = words.Next();
            // Copies the length and every track of the model; the statements that follow add to
            // the copy.
            clip = *Known(rig_.FindAnimation(model), "animation", model);
        } else {
            clip.duration = words.Number();
        }
        // AnimationState divides by the length with fmod, which gives no number for zero.
        if (clip.duration <= 0) throw std::invalid_argument("an animation needs a length");
        clip.name = name;
        rig_.animations.push_back(std::move(clip));
    }

    // After the slot come pairs of time and key, at least one: '0 open 0.5 closed' switches to
    // open at 0 and to closed at 0.5.
    void ReadShow(Words& words) {
        SkeletonClip::SlotTrack track{NextSlot(words), {}};
        float time = 0;
        do {
            time = NextTime(words, time);
            track.switches.emplace_back(time, words.Next());
        } while (!words.IsEmpty());
        Clip().shows.push_back(std::move(track));
    }

    // Reads a time, a value and perhaps an ease until the line ends. 'turn arm 0 0 0.5 90 out'
    // gives the key 0 at time 0 with the default ease, and 90 at 0.5 with out-quad.
    template <class T>
    static Curve<T> ReadCurve(Words& words, T (Words::*readValue)()) {
        std::vector<typename Curve<T>::Key> keys;
        float time = 0;
        do {
            time = NextTime(words, time);
            keys.push_back({time, (words.*readValue)(), words.OptionalEase()});
        } while (!words.IsEmpty());
        return Curve<T>(std::move(keys));
    }

    static float NextTime(Words& words, float previous) {
        const float time = words.Number();
        // Equal times are allowed. The first key is compared with 0, so a negative time is
        // refused.
        if (time < previous) throw std::invalid_argument("the keys are out of order");
        return time;
    }

    // Passes a look-up's result through, or throws when it is empty, so callers can dereference it
    // straight away.
    template <class Found>
    static Found Known(Found found, std::string_view kind, const std::string& name) {
        if (!found) throw std::invalid_argument(fmt::format("there is no {} '{}'", kind, name));
        return found;
    }

    int NextBone(Words& words) const {
        const std::string name = words.Next();
        return *Known(rig_.FindBone(name), "bone", name);
    }

    int NextSlot(Words& words) const {
        const std::string name = words.Next();
        return *Known(rig_.FindSlot(name), "slot", name);
    }

    Skin& CurrentSkin() {
        if (rig_.skins.empty()) throw std::invalid_argument("no skin has begun");
        return rig_.skins.back();
    }

    // The reference points into a vector that the next 'animation' line may reallocate, so it is
    // used at once and not kept.
    SkeletonClip& Clip() {
        if (rig_.animations.empty()) throw std::invalid_argument("no animation has begun");
        return rig_.animations.back();
    }

    // Only a reference, so the source must outlive the Reader, as it does within ReadRig.
    const RigFileSource& source_;
    SkeletonData rig_;
};

}  // namespace

SkeletonData ReadRig(const std::string& address, const RigFileSource& source) {
    Reader reader(source);
    reader.ReadFile(address, 0);
    return reader.TakeRig();
}

}  // namespace engine
