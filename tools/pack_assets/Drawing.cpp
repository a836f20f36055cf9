#include "tools/pack_assets/Drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <sstream>

#include "engine/base/TextFile.h"
#include "engine/render/Cairo.h"

namespace packer {
namespace {

/// The largest texture that every graphics driver takes.
constexpr float kLargestRaster = 4096;

std::string_view RootAttribute(std::string_view svg, std::string_view name) {
    const size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return {};
    const std::string_view root = svg.substr(start, svg.find('>', start) - start);
    const std::string lead = fmt::format("{}=", name);
    for (size_t at = root.find(lead); at != std::string_view::npos; at = root.find(lead, at + 1)) {
        const size_t quote = at + lead.size();
        if (!g_ascii_isspace(root[at - 1]) || quote >= root.size()) continue;
        return root.substr(quote + 1, root.find(root[quote], quote + 1) - quote - 1);
    }
    return {};
}

[[noreturn]] void Fail(GError* error) {
    const engine::Owned<GError, g_error_free> owner(error);
    throw std::runtime_error(error ? error->message : "cannot be drawn");
}

}  // namespace

Drawing::Drawing(const Path& file) : file_(file) {
    const std::string source = Read(file);
    width = engine::LeadingNumber(RootAttribute(source, "width"));
    height = engine::LeadingNumber(RootAttribute(source, "height"));
    if (!(width >= 1 && height >= 1)) throw std::runtime_error("the root needs a width and a height");

    const float scale = engine::LeadingNumber(RootAttribute(source, "data-scale"));
    density = std::min(scale > 0 ? scale : 1, kLargestRaster / std::max(width, height));

    std::istringstream numbers{std::string(RootAttribute(source, "data-slice"))};
    if (numbers.str().empty()) return;
    for (float& slice : slices) numbers >> slice;
    if (!numbers || slices[0] + slices[2] > width || slices[1] + slices[3] > height) {
        throw std::runtime_error("data-slice needs four margins that fit the picture");
    }
}

std::string Drawing::RenderPng() const {
    GError* error = nullptr;
    const engine::GObjectPtr<RsvgHandle> svg(rsvg_handle_new_from_file(file_.c_str(), &error));
    if (!svg) Fail(error);

    const float columns = std::max(1.0f, std::round(width * density)),
                rows = std::max(1.0f, std::round(height * density));
    const engine::CairoSurface surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(columns), static_cast<int>(rows)));
    const engine::CairoContext cairo(cairo_create(surface.get()));
    cairo_scale(cairo.get(), columns / width, rows / height);
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(svg.get(), cairo.get(), &viewport, &error)) Fail(error);

    std::string png;
    const auto append = [](void* bytes, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface.get(), append, &png) != CAIRO_STATUS_SUCCESS) Fail(nullptr);
    return png;
}

}  // namespace packer
