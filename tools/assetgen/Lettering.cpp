#include "Lettering.h"

#include <pango/pangocairo.h>

#include <memory>

namespace orv::gen {

namespace {

// The game's own text face; fontconfig finds it by its Japanese coverage.
constexpr const char* kFace = "IPAexMincho, IPAMincho, Noto Serif CJK JP, serif";

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

Layout makeLayout(cairo_t* cr, const std::string& text, const TextStyle& style) {
    Layout layout(pango_cairo_create_layout(cr), g_object_unref);
    PangoFontDescription* font = pango_font_description_from_string(kFace);
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    PangoLanguage* japanese = pango_language_from_string("ja");
    PangoContext* context = pango_layout_get_context(layout.get());
    pango_context_set_language(context, japanese);
    // Unhinted outlines: the same shapes at every position, so pictures match on every run.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_layout_context_changed(layout.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

TextExtent extentOf(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return {static_cast<double>(logical.width) / PANGO_SCALE,
            static_cast<double>(logical.height) / PANGO_SCALE};
}

}  // namespace

TextExtent measureLabel(const std::string& text, const TextStyle& style) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()),
                                                          cairo_destroy);
    return extentOf(makeLayout(cr.get(), text, style).get());
}

void label(Canvas& canvas, const std::string& text, double x, double y, const TextStyle& style) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    Layout layout = makeLayout(cr, text, style);
    const TextExtent extent = extentOf(layout.get());
    double left = x;
    if (style.align == Align::Centre) left -= extent.width / 2;
    if (style.align == Align::Right) left -= extent.width;
    cairo_move_to(cr, left, y);
    pango_cairo_layout_path(cr, layout.get());
    if (style.rim > 0) {
        cairo_set_source_rgb(cr, style.rimColour.r, style.rimColour.g, style.rimColour.b);
        cairo_set_line_width(cr, style.rim * 2.0);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    cairo_set_source_rgb(cr, style.colour.r, style.colour.g, style.colour.b);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace orv::gen
