/*
 * Compares two languages key by key and returns the differences as lines of text. Both sources are
 * first split into maps whose views point into the caller's strings, while the findings are
 * strings of their own. One pass over the English keys looks for missing texts and differing
 * marks, then a pass over the translation looks for unknown keys. The maps are sorted, so each
 * pass reports in key order.
 */
#include "tools/checker/TranslationChecker.h"

#include <fmt/ranges.h>

#include <map>
#include <set>

#include "engine/base/TextFile.h"

namespace game::checker {
namespace {

using Texts = std::map<std::string_view, std::string_view>;

Texts TextsOf(std::string_view source) {
    Texts texts;
    // Inserting does not overwrite, so the first text of a repeated key is the one compared.
    for (const std::string_view line : engine::ContentLines(source)) texts.insert(engine::SplitKeyValue(line));
    return texts;
}

/// The placeholders and tags. One that is never closed runs to the end of the text, so it matches nothing.
std::multiset<std::string_view> MarksOf(std::string_view text) {
    // A multiset ignores the order of the marks but not their number: using {0} twice where
    // English has it once is a difference.
    std::multiset<std::string_view> marks;
    for (size_t at = text.find_first_of("{<"); at != std::string_view::npos; at = text.find_first_of("{<", at + 1)) {
        const size_t close = text.find(text[at] == '{' ? '}' : '>', at);
        marks.insert(text.substr(at, close == std::string_view::npos ? close : close + 1 - at));
    }
    return marks;
}

}  // namespace

Findings CheckTranslation(std::string_view english, std::string_view translation) {
    const Texts wanted = TextsOf(english), given = TextsOf(translation);
    Findings findings;
    for (const auto& [key, text] : wanted) {
        const auto found = given.find(key);
        // An empty text is accepted where the English one is empty too.
        if (found == given.end() || (found->second.empty() && !text.empty())) {
            findings.push_back(fmt::format("{}: not translated", key));
        } else if (MarksOf(found->second) != MarksOf(text)) {
            findings.push_back(fmt::format("{}: has [{}] where English has [{}]", key,
                                           fmt::join(MarksOf(found->second), " "), fmt::join(MarksOf(text), " ")));
        }
    }
    for (const auto& [key, text] : given) {
        if (!wanted.contains(key)) findings.push_back(fmt::format("{}: English has no such key", key));
    }
    return findings;
}

}  // namespace game::checker
