/*
 * Shapes a text with Pango at one fixed reference size and scales the outcome, so that trying
 * another font size takes new line breaks but no new preparation. Layout looks in two generations
 * of cached layouts and calls Shape on a miss. Shape repairs the text, parses its tags, loads the
 * one shared PangoLayout through Prepare and then has Arrange break the lines and place the
 * glyphs, several times when auto-sizing. Prepare has to come first, since Arrange reads the text
 * and font that it leaves in `pango_`. Finished layouts point to glyphs kept in `faces_`.
 */
#include "engine/text/TextShaper.h"

#include "engine/text/Localization.h"

namespace engine {
namespace {

// Two generations are kept, so up to twice as many layouts are held at once.
constexpr size_t kLayoutsPerGeneration = 1024;
/// In ems, and the same for all scripts, so that a fallback font never makes a line jump.
constexpr float kAscent = 0.96f, kLineHeight = 1.2f;
// The length of one em in Pango's units at the reference size. Dividing by it turns Pango's
// lengths into ems.
constexpr float kUnitsPerEm = PANGO_SCALE * Glyph::kReferenceSize;
constexpr float kSmallestSize = 1, kLargestSize = 2000;
/// Lets a text fit the box that was sized from its own measure.
constexpr float kFitTolerance = 0.25f;
// In Pango's units. Anything wider counts as unbounded, which also keeps the cast to int in
// Arrange within range.
constexpr float kWidestWrap = 1e9f;

// Has to run before the tags are parsed: a repair can change the text's length, and spans and
// Pango's runs are both matched by byte offsets. A zero byte inside the text counts as invalid
// too.
std::string ValidUtf8(const std::string& text) {
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return text;
    return Owned<char, g_free>(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()))).get();
}

float LargestScale(const RichText& rich, const PangoLayoutLine& line) {
    // Starting from the line's first byte gives an empty line, which has no runs, a height as
    // well.
    float scale = rich.SpanAt(static_cast<size_t>(line.start_index)).scale;
    for (const GSList* run = line.runs; run; run = run->next) {
        scale = std::max(scale,
                         rich.SpanAt(static_cast<size_t>(static_cast<PangoGlyphItem*>(run->data)->item->offset)).scale);
    }
    return scale;
}

/// Pango would break Korean between any two syllables, where readers expect it at the spaces. Plain ASCII, such as a
/// file's path, keeps its usual breaks.
void KeepWordsWhole(PangoAttrList& list, const std::string& text) {
    for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        // At the last word the search finds nothing, and the minimum turns that into the text's
        // end. An empty stretch between two spaces passes as ASCII and is skipped.
        end = std::min(text.find_first_of(" \n", start), text.size());
        if (g_str_is_ascii(text.substr(start, end - start).c_str())) continue;
        PangoAttribute* const attribute = pango_attr_allow_breaks_new(false);
        attribute->start_index = static_cast<guint>(start);
        attribute->end_index = static_cast<guint>(end);
        pango_attr_list_insert(&list, attribute);
    }
}

Owned<PangoAttrList, pango_attr_list_unref> AttributesOf(const RichText& rich, std::string_view language) {
    Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
    for (size_t i = 0; i < rich.spans.size(); ++i) {
        const RichText::Span& span = rich.spans[i];
        // Gives the attribute the bytes from this span's start to the next one's, or to the text's
        // end for the last span. The list takes ownership of it.
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = static_cast<guint>(span.start);
            attribute->end_index =
                static_cast<guint>(i + 1 < rich.spans.size() ? rich.spans[i + 1].start : rich.text.size());
            pango_attr_list_insert(list.get(), attribute);
        };
        if (span.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        if (span.scale != 1) add(pango_attr_scale_new(span.scale));
    }
    // Without a range of its own it covers the whole text. Pango would otherwise add a hyphen
    // where it breaks inside a word.
    pango_attr_list_insert(list.get(), pango_attr_insert_hyphens_new(false));
    if (language == "ko") KeepWordsWhole(*list, rich.text);
    return list;
}

}  // namespace

// Leaves out the other fields, which is allowed because equality compares them all: requests that
// differ only in alignment, say, share a hash but not an entry.
size_t TextShaper::RequestHash::operator()(const Request& request) const {
    const std::hash<float> hash;
    return (std::hash<std::string>()(request.text) * 31 + hash(request.style.size)) * 31 + hash(request.box.x);
}

TextShaper::TextShaper() : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    // Unhinted outlines and advances scale linearly, which is what lets one reference size serve all.
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_.get(), options.get());
    pango_context_set_round_glyph_positions(context_.get(), false);
    pango_.reset(pango_layout_new(context_.get()));
}

Shared<const TextLayout> TextShaper::Layout(std::string_view text, const TextStyle& style, Vec2 box) {
    // What cannot change the result stays out of the key.
    const bool autoSized = style.minSize > 0;
    // The height matters only to auto-sizing, and the width only to that and to wrapping. NaN has
    // to go because it never equals itself, so its entry could never be found again.
    if (!autoSized || std::isnan(box.y)) box.y = TextLayout::kUnbounded;
    if ((!autoSized && !style.wrap) || std::isnan(box.x)) box.x = TextLayout::kUnbounded;

    Request request{std::string(text), style, box, Localization::LanguageTag()};
    if (const auto found = recent_.find(request); found != recent_.end()) return found->second;
    const auto old = older_.find(request);
    const Shared<const TextLayout> layout =
        old != older_.end() ? old->second : Shared<const TextLayout>(MakeShared<TextLayout>(Shape(request)));
    // The layout is already in hand here, as this exchange drops the older generation and makes
    // `old` invalid. Whatever was not asked for since the last exchange leaves the cache.
    if (recent_.size() >= kLayoutsPerGeneration) older_ = std::exchange(recent_, {});
    recent_.emplace(std::move(request), layout);
    return layout;
}

int TextShaper::CountUnknownGlyphs(std::string_view text) {
    // Plain, so tags are counted as the characters they consist of. Needs no Arrange, since Pango
    // lays the text out by itself to count.
    Prepare(RichText::Plain(ValidUtf8(std::string(text))), {.language = Localization::LanguageTag()});
    return pango_layout_get_unknown_glyphs_count(pango_.get());
}

TextLayout TextShaper::Shape(const Request& request) {
    const TextStyle& style = request.style;
    // The comparison fails for NaN, which thus ends at the smallest size like anything too small;
    // 5000 becomes 2000.
    const float fullSize = style.size > kSmallestSize ? std::min(style.size, kLargestSize) : kSmallestSize;
    const std::string text = ValidUtf8(request.text);
    const RichText rich = style.richText ? RichText::Parse(text, fullSize) : RichText::Plain(text);
    Prepare(rich, request);
    if (!(style.minSize > 0 && style.minSize < fullSize)) return Arrange(rich, request, fullSize, false);

    const auto fits = [&](const TextLayout& layout) {
        return layout.size_.x <= request.box.x + kFitTolerance && layout.size_.y <= request.box.y + kFitTolerance;
    };
    // With whole words a word that is too long makes the layout too wide, so the text shrinks
    // before any word is broken.
    if (TextLayout full = Arrange(rich, request, fullSize, true); fits(full)) return full;
    float fitting = std::max(style.minSize, kSmallestSize), tooLarge = fullSize;
    // Halves the range between a size taken to fit and one that does not. From 10 and 40, where 26
    // is the largest that fits, it tries 25, 33, 29, 27 and 26. The gap is above 1, so the rounded
    // middle lies strictly between both ends and the loop finishes.
    while (tooLarge - fitting > 1) {
        const float middle = std::round((fitting + tooLarge) / 2);
        (fits(Arrange(rich, request, middle, true)) ? fitting : tooLarge) = middle;
    }
    // The smallest size may still be too large, so this last pass may break words that would stick
    // out.
    return Arrange(rich, request, fitting, false);
}

void TextShaper::Prepare(const RichText& rich, const Request& request) {
    pango_context_set_language(context_.get(), pango_language_from_string(std::string(request.language).c_str()));
    const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_description_new());
    const Ptr<const Font> font = request.style.font ? request.style.font : Font::Default();
    pango_font_description_set_family(description.get(), font->families.c_str());
    pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(request.style.weight));
    pango_font_description_set_absolute_size(description.get(), kUnitsPerEm);
    pango_layout_set_font_description(pango_.get(), description.get());
    pango_layout_set_text(pango_.get(), rich.text.data(), static_cast<int>(rich.text.size()));
    pango_layout_set_attributes(pango_.get(), AttributesOf(rich, request.language).get());
}

TextLayout TextShaper::Arrange(const RichText& rich, const Request& request, float fontSize, bool wholeWords) {
    // The box is scaled to the reference size instead of the font to the box: a width of 399.75 at
    // size 40 makes 10 ems.
    const float wrapWidth = (request.box.x + kFitTolerance) / fontSize * kUnitsPerEm;
    const bool wraps = request.style.wrap && request.box.x > 0 && wrapWidth < kWidestWrap;
    pango_layout_set_width(pango_.get(), wraps ? static_cast<int>(wrapWidth) : -1);
    pango_layout_set_wrap(pango_.get(), wholeWords ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);

    TextLayout layout;
    layout.fontSize_ = fontSize;
    layout.align_ = request.style.align;
    float top = 0;
    for (const GSList* entry = pango_layout_get_lines_readonly(pango_.get()); entry; entry = entry->next) {
        const auto& line = *static_cast<const PangoLayoutLine*>(entry->data);
        const float em = fontSize * LargestScale(rich, line);
        // Must come before the width is added, because PlaceLine takes the number of widths so far
        // as the line's index.
        const float width = PlaceLine(layout, rich, line, top + kAscent * em);
        layout.lineWidths_.push_back(width);
        // Line spacing counts only between lines. Two lines at size 40 with a spacing of 1.5 start
        // at 0 and 72, and the height is 72 + 48 = 120.
        layout.size_ = {std::max(layout.size_.x, width), top + kLineHeight * em};
        top += kLineHeight * em * request.style.lineSpacing;
    }
    return layout;
}

float TextShaper::PlaceLine(TextLayout& layout, const RichText& rich, const PangoLayoutLine& line, float baseline) {
    const float scale = layout.fontSize_ / kUnitsPerEm;
    float pen = 0;
    for (const GSList* entry = line.runs; entry; entry = entry->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(entry->data);
        PangoFont* const font = run.item->analysis.font;
        for (int i = 0; font && i < run.glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& info = run.glyphs->glyphs[i];
            // Pango's y points down and the layout's up, hence the minus signs.
            const Vec2 position = Vec2(pen, -baseline) + Vec2(info.geometry.x_offset, -info.geometry.y_offset) * scale;
            // Advances before the check for an empty box, so that spaces keep their width though
            // they add no glyph.
            pen += static_cast<float>(info.geometry.width) * scale;
            const Glyph& glyph = GlyphOf(*font, info.glyph);
            if (glyph.Box().IsEmpty()) continue;
            // Colours are not among Pango's attributes, so one run can hold several; each glyph
            // looks up its own by the byte where its cluster starts.
            const auto byte = static_cast<size_t>(run.item->offset + run.glyphs->log_clusters[i]);
            layout.glyphs_.push_back({&glyph, position, layout.LineCount(), rich.SpanAt(byte).color});
        }
    }
    return pen;
}

const Glyph& TextShaper::GlyphOf(PangoFont& font, uint32_t index) {
    Face& face = faces_[&font];
    // Holding a reference keeps the font's address from being reused by another font, which would
    // then be given the wrong glyphs.
    if (!face.font) face.font.reset(static_cast<PangoFont*>(g_object_ref(&font)));
    // Builds the glyph only when it is missing. A map never moves its entries, so the pointers in
    // cached layouts stay valid as it grows.
    return face.glyphs.try_emplace(index, font, index).first->second;
}

}  // namespace engine
