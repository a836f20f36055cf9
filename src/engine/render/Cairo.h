// Owning handles for Cairo and GLib objects. For source files only: the libraries stay out of the public headers.
#pragma once

#include <cairo.h>
#include <glib-object.h>

#include "engine/base/Owned.h"

#include "engine/render/Bitmap.h"

namespace engine {

using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;
using CairoContext = Owned<cairo_t, cairo_destroy>;
template <class T>
using GObjectPtr = Owned<T, g_object_unref>;

/// A surface over the bitmap's own pixels.
inline CairoSurface SurfaceOver(Bitmap& bitmap) {
    return CairoSurface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                            CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                            bitmap.width * static_cast<int>(sizeof(uint32_t))));
}

}  // namespace engine
