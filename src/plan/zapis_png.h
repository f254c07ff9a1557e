// A PNG sheet written with libpng: cairo's own writer filters every row adaptively and
// compresses at zlib's default level, which took four fifths of a sheet's time; a plan is
// mostly white paper, which deflate takes as well at a low level and unfiltered.
#pragma once

#include <cairo.h>

namespace obluk::plan {

// The zlib level of a PNG sheet.
constexpr int kUrovenPng = 2;

// Writes the image surface s (CAIRO_FORMAT_RGB24, or ARGB32) as an 8-bit PNG through zapis,
// in pieces, as cairo_surface_write_to_png_stream does: RGB24 and an ARGB32 surface with every
// pixel opaque as RGB, any other ARGB32 as RGBA with cairo's premultiplied colour divided back
// by the alpha, rounded (a transparent pixel is 0, 0, 0, 0). CAIRO_STATUS_WRITE_ERROR once zapis
// refuses a piece (nothing more is written), CAIRO_STATUS_INVALID_FORMAT for another format or
// a surface that is not an image, the surface's own failure, or CAIRO_STATUS_NO_MEMORY.
cairo_status_t zapis_png(cairo_surface_t* s, cairo_write_func_t zapis, void* closure,
                         int uroven = kUrovenPng);

}  // namespace obluk::plan
