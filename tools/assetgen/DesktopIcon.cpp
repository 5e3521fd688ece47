/*
 * Draws one icon design and writes it out as a set of PNG files and one SVG. writeDesktopIcons
 * makes each folder, then hands a path to writePng or writeSvg; both go through paintIcon to
 * paintDesktopIcon, so every size comes from the same drawing code. The first failure ends the run
 * and leaves the files already written in place.
 */
#include "DesktopIcon.h"

#include <cairo-svg.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numbers>

#include "Draw.h"
#include "Hud.h"
#include "Palette.h"

namespace orv::gen {

namespace {

namespace fs = std::filesystem;

constexpr int kPixelSizes[] = {16, 32, 48, 64, 128, 256};
// Below this the ring of bullets would be specks.
constexpr double kSmallestRing = 48;

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The context is dropped and the surface flushed so that all drawing has landed before the caller
// reads or finishes the surface, which the caller still owns.
void paintIcon(cairo_surface_t* surface, double size) {
    cairo_t* cr = cairo_create(surface);
    paintDesktopIcon(cr, size);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
}

bool writePng(const fs::path& path, int size) {
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size),
                       cairo_surface_destroy);
    paintIcon(surface.get(), size);
    // Cairo hands back an error surface rather than null when creation fails, and drawing on it
    // does nothing, so this one status check covers creation, too.
    return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool writeSvg(const fs::path& path) {
    constexpr double kSvgSize = 256;
    SurfacePtr surface(cairo_svg_surface_create(path.c_str(), kSvgSize, kSvgSize),
                       cairo_surface_destroy);
    paintIcon(surface.get(), kSvgSize);
    // Finishing writes out the rest of the SVG, so the status is read only afterwards.
    cairo_surface_finish(surface.get());
    return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

void paintDesktopIcon(cairo_t* cr, double size) {
    constexpr double kPi = std::numbers::pi;
    cairo_save(cr);
    // All coordinates below are in a 256-unit square. At size 48 the scale is 0.1875, making the
    // 232-unit tile 43.5 pixels wide.
    cairo_scale(cr, size / 256, size / 256);
    // The tile, with a little room around it as menu icons have.
    roundedRectPath(cr, 12, 12, 232, 232, 44);
    cairo_pattern_t* tile = linearGradient(0, 12, 0, 244, {rgb(190, 30, 42), rgb(70, 5, 15)});
    cairo_set_source(cr, tile);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(tile);
    cairo_set_line_width(cr, 6);
    setColour(cr, kGold);
    cairo_stroke(cr);

    // A warm light behind the talisman, fading into the tile.
    cairo_pattern_t* light = cairo_pattern_create_radial(128, 112, 0, 128, 112, 104);
    cairo_pattern_add_color_stop_rgba(light, 0, 1.0, 0.84, 0.63, 0.95);
    cairo_pattern_add_color_stop_rgba(light, 0.45, 0.92, 0.43, 0.27, 0.55);
    // Same colour as the stop before, with alpha 0, so the light has no visible rim at radius 104.
    cairo_pattern_add_color_stop_rgba(light, 1, 0.92, 0.43, 0.27, 0);
    cairo_arc(cr, 128, 112, 104, 0, 2 * kPi);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);

    // Sizes 16 and 32 skip the ring; at 48 a bullet's radius of 8 units is 1.5 pixels.
    if (size >= kSmallestRing) {
        for (int i = 0; i < 12; ++i) {
            const double a = i * kPi / 6;
            cairo_arc(cr, 128 + 92 * std::cos(a), 124 + 92 * std::sin(a), 8, 0, 2 * kPi);
            setColour(cr, rgb(255, 240, 250));
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 4);
            setColour(cr, rgb(120, 60, 200));
            cairo_stroke(cr);
        }
    }
    drawTalisman(cr, 88, 40, 80, 168, 0.18f);
    cairo_restore(cr);
}

bool writeDesktopIcons(const std::string& folder, const std::string& name) {
    const fs::path root = fs::path(folder) / "hicolor";
    std::error_code error;
    for (const int size : kPixelSizes) {
        const std::string box = std::to_string(size) + "x" + std::to_string(size);
        const fs::path apps = root / box / "apps";
        fs::create_directories(apps, error);
        // With the error code, a folder that can't be made is reported here instead of thrown, and
        // one that already exists is no error.
        if (error || !writePng(apps / (name + ".png"), size)) {
            std::fprintf(stderr, "cannot write the %s icon in %s\n", box.c_str(), apps.c_str());
            return false;
        }
    }
    const fs::path scalable = root / "scalable" / "apps";
    fs::create_directories(scalable, error);
    if (error || !writeSvg(scalable / (name + ".svg"))) {
        std::fprintf(stderr, "cannot write the scalable icon in %s\n", scalable.c_str());
        return false;
    }
    return true;
}

}  // namespace orv::gen
