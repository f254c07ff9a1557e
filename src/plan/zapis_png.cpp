// libpng reports its failures by longjmp: everything it may jump over lives outside the one
// function that calls setjmp, which holds no object with a destructor.
#include "plan/zapis_png.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

namespace obluk::plan {

namespace {

struct Vystup {
    cairo_write_func_t zapis;
    void* closure;
    bool zlyhal;  // zapis refused a piece: the write error, not libpng's
};

void zapis_kus(png_structp png, png_bytep data, size_t dlzka) {
    auto* v = static_cast<Vystup*>(png_get_io_ptr(png));
    while (dlzka > 0) {
        const unsigned int kus =
            static_cast<unsigned int>(dlzka < std::numeric_limits<unsigned int>::max()
                                          ? dlzka
                                          : std::numeric_limits<unsigned int>::max());
        if (v->zapis(v->closure, data, kus) != CAIRO_STATUS_SUCCESS) {
            v->zlyhal = true;
            png_error(png, "zapis zlyhal");
        }
        data += kus;
        dlzka -= kus;
    }
}

// The stream flushes nothing: the program's output is whole when the sheet is closed.
void vyprazdni(png_structp) {}

// Silent: the failure comes back as the status, and libpng would print to stderr.
[[noreturn]] void chyba(png_structp png, png_const_charp) {
    std::longjmp(png_jmpbuf(png), 1);
}
void varovanie(png_structp, png_const_charp) {}

std::uint32_t pixel(const unsigned char* riadok, int x) {
    std::uint32_t v;
    std::memcpy(&v, riadok + 4 * static_cast<size_t>(x), 4);
    return v;
}

// One row of the surface as the PNG's bytes: cairo's pixel is a native 32-bit word, alpha in
// the top byte, each colour multiplied by alpha / 255.
void riadok_png(const unsigned char* zdroj, int sirka, bool alfa, unsigned char* ciel) {
    for (int x = 0; x < sirka; ++x) {
        const std::uint32_t v = pixel(zdroj, x);
        std::uint32_t r = v >> 16 & 255, g = v >> 8 & 255, b = v & 255;
        if (!alfa) {
            *ciel++ = static_cast<unsigned char>(r);
            *ciel++ = static_cast<unsigned char>(g);
            *ciel++ = static_cast<unsigned char>(b);
            continue;
        }
        const std::uint32_t a = v >> 24;
        if (a == 0) {
            r = g = b = 0;
        } else if (a < 255) {
            // rounded to the nearest, and no more than 255 for a colour beyond its alpha
            r = (r * 255 + a / 2) / a;
            g = (g * 255 + a / 2) / a;
            b = (b * 255 + a / 2) / a;
            if (r > 255) r = 255;
            if (g > 255) g = 255;
            if (b > 255) b = 255;
        }
        *ciel++ = static_cast<unsigned char>(r);
        *ciel++ = static_cast<unsigned char>(g);
        *ciel++ = static_cast<unsigned char>(b);
        *ciel++ = static_cast<unsigned char>(a);
    }
}

bool ma_priesvitny(const unsigned char* data, int sirka, int vyska, int krok) {
    for (int y = 0; y < vyska; ++y) {
        const unsigned char* riadok = data + static_cast<size_t>(y) * static_cast<size_t>(krok);
        for (int x = 0; x < sirka; ++x) {
            if (pixel(riadok, x) >> 24 != 255) return true;
        }
    }
    return false;
}

struct Obrazok {
    const unsigned char* data;
    int sirka, vyska, krok;
    bool alfa;
};

// Only plain data here, nothing that a longjmp would leave undestroyed.
bool zapis_libpng(png_structp png, png_infop info, const Obrazok& o, unsigned char* riadok,
                  int uroven) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(o.sirka), static_cast<png_uint_32>(o.vyska), 8,
                 o.alfa ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, uroven);
    png_write_info(png, info);
    for (int y = 0; y < o.vyska; ++y) {
        riadok_png(o.data + static_cast<size_t>(y) * static_cast<size_t>(o.krok), o.sirka, o.alfa,
                   riadok);
        png_write_row(png, riadok);
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

cairo_status_t zapis_png(cairo_surface_t* s, cairo_write_func_t zapis, void* closure, int uroven) {
    const cairo_status_t stav = cairo_surface_status(s);
    if (stav != CAIRO_STATUS_SUCCESS) return stav;
    if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE) return CAIRO_STATUS_INVALID_FORMAT;
    const cairo_format_t f = cairo_image_surface_get_format(s);
    if (f != CAIRO_FORMAT_RGB24 && f != CAIRO_FORMAT_ARGB32) return CAIRO_STATUS_INVALID_FORMAT;
    cairo_surface_flush(s);
    Obrazok o{cairo_image_surface_get_data(s), cairo_image_surface_get_width(s),
              cairo_image_surface_get_height(s), cairo_image_surface_get_stride(s), false};
    if (o.data == nullptr || o.sirka <= 0 || o.vyska <= 0) return CAIRO_STATUS_INVALID_SIZE;
    o.alfa = f == CAIRO_FORMAT_ARGB32 && ma_priesvitny(o.data, o.sirka, o.vyska, o.krok);

    std::vector<unsigned char> riadok;
    try {
        riadok.resize(static_cast<size_t>(o.sirka) * (o.alfa ? 4 : 3));
    } catch (const std::bad_alloc&) {
        return CAIRO_STATUS_NO_MEMORY;
    }
    Vystup v{zapis, closure, false};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &v, chyba, varovanie);
    if (png == nullptr) return CAIRO_STATUS_NO_MEMORY;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return CAIRO_STATUS_NO_MEMORY;
    }
    png_set_write_fn(png, &v, zapis_kus, vyprazdni);
    const bool hotovo = zapis_libpng(png, info, o, riadok.data(), uroven);
    png_destroy_write_struct(&png, &info);
    if (hotovo) return CAIRO_STATUS_SUCCESS;
    // Short of a refused write, libpng fails only for want of memory: cairo's surfaces stay
    // well within the dimensions a PNG may have.
    return v.zlyhal ? CAIRO_STATUS_WRITE_ERROR : CAIRO_STATUS_NO_MEMORY;
}

}  // namespace obluk::plan
