/*
 * Turns an SVG file into the pixels of a sprite. The constructor reads size, scale and slices from
 * the text of the root element, without a full parse, and throws if they do not fit together.
 * Render then has librsvg draw the file into a cairo surface of the size that Texels works out, so
 * the two agree. Sources follows embedded SVG files from the same text, which tells a caller what
 * the result depends on.
 */
#include "tools/pack_assets/Drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <sstream>

#include "engine/base/PixelFile.h"
#include "engine/base/TextFile.h"
#include "engine/render/Cairo.h"

namespace packer {
namespace {

/// The largest texture that every graphics driver takes.
constexpr float kLargestRaster = 4096;

/// Of the element that begins at `start`. The name may have a namespace in front.
std::string_view Attribute(std::string_view svg, size_t start, std::string_view name) {
    if (start == std::string_view::npos) return {};
    // The search stays inside this one tag, so an attribute of a later element is not found by
    // mistake.
    const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
    const std::string lead = fmt::format("{}=", name);
    for (size_t at = tag.find(lead); at != std::string_view::npos; at = tag.find(lead, at + 1)) {
        const size_t quote = at + lead.size();
        // The character in front must be a space or a colon. Looking for width thus skips
        // stroke-width, while href is found in xlink:href. The tag begins with its bracket, so
        // there is always a character in front.
        if (!(g_ascii_isspace(tag[at - 1]) || tag[at - 1] == ':') || quote >= tag.size()) continue;
        // The value ends at the same kind of quote that opened it, so the other kind may occur
        // inside.
        return tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
    }
    return {};
}

std::string_view RootAttribute(std::string_view svg, std::string_view name) {
    return Attribute(svg, svg.find("<svg"), name);
}

void CollectSources(const Path& file, std::set<Path>& sources) {
    // The file is noted before it is read, so drawings that embed each other do not recurse
    // forever. Normalizing the path makes a/../b.svg and b.svg one entry.
    if (!sources.insert(file.lexically_normal()).second) return;
    const std::string svg = Read(file);
    for (size_t at = svg.find("<image"); at != std::string::npos; at = svg.find("<image", at + 1)) {
        const std::string_view link = Attribute(svg, at, "href");
        // A link is relative to the file that holds it, not to the drawing where the walk began.
        // Links that do not end in .svg are left out.
        if (link.ends_with(".svg")) CollectSources(file.parent_path() / link, sources);
    }
}

// Takes over the error and frees it when the exception leaves. Null is allowed and gives the
// general message.
[[noreturn]] void Fail(GError* error) {
    const engine::Owned<GError, g_error_free> owner(error);
    throw std::runtime_error(error ? error->message : "cannot be drawn");
}

}  // namespace

Drawing::Drawing(const Path& file) : file_(file) {
    const std::string source = Read(file);
    width = engine::LeadingNumber(RootAttribute(source, "width"));
    height = engine::LeadingNumber(RootAttribute(source, "height"));
    // Written as a negated test so that a size that is not a number is refused too.
    if (!(width >= 1 && height >= 1)) throw std::runtime_error("the root needs a width and a height");

    const float scale = engine::LeadingNumber(RootAttribute(source, "data-scale"));
    // The longer side sets the limit: 3000 by 1000 at scale 2 would be 6000 wide, so the density
    // drops to 4096 / 3000, about 1.37.
    density = std::min(scale > 0 ? scale : 1, kLargestRaster / std::max(width, height));

    std::istringstream numbers{std::string(RootAttribute(source, "data-slice"))};
    // Without the attribute the slices stay zero.
    if (numbers.str().empty()) return;
    for (float& slice : slices) numbers >> slice;
    // A failed read leaves the stream failed, so one test after the loop covers all four numbers.
    if (!numbers || slices[0] + slices[2] > width || slices[1] + slices[3] > height) {
        throw std::runtime_error("data-slice needs four margins that fit the picture");
    }
}

std::string Drawing::Render() const {
    GError* error = nullptr;
    const engine::GObjectPtr<RsvgHandle> svg(rsvg_handle_new_from_file(file_.c_str(), &error));
    if (!svg) Fail(error);

    const auto [columns, rows] = Texels();
    const engine::CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns, rows));
    const engine::CairoContext cairo(cairo_create(surface.get()));
    // Scales by the rounded size and not by the density, so the picture fills the raster to its
    // edges. A width of 10.5 at density 1 becomes 11 columns and is stretched by 11 / 10.5.
    cairo_scale(cairo.get(), columns / width, rows / height);
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(svg.get(), cairo.get(), &viewport, &error)) Fail(error);

    // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface.get());
    const auto* const pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
    if (!pixels) Fail(nullptr);
    // A row of ARGB32 takes exactly four bytes a pixel, without padding, so the pixels can be
    // passed as one block.
    return engine::PixelFile::Pack(columns, {pixels, static_cast<size_t>(columns) * rows});
}

std::array<int, 2> Drawing::Texels() const {
    // At least one texel each way, since a low density could round a thin side down to zero.
    return {static_cast<int>(std::max(1.0f, std::round(width * density))),
            static_cast<int>(std::max(1.0f, std::round(height * density)))};
}

std::set<Path> Drawing::Sources() const {
    std::set<Path> sources;
    CollectSources(file_, sources);
    return sources;
}

}  // namespace packer
