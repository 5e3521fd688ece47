/*
 * Sets text through Pango and draws it as outlines, in Japanese or English according to a flag
 * held per thread. Drawing and measuring both go through makeLayout, which picks the face, the
 * language and the words, so a measured width matches what is later drawn in the same style.
 * Styles marked asWritten bypass the flag altogether.
 */
#include "Lettering.h"

#include <pango/pangocairo.h>

#include <memory>
#include <stdexcept>

#include "state/InterfaceText.h"

namespace orv::gen {

namespace {

// The game's own text face; fontconfig finds it by its Japanese coverage.
constexpr const char* kFace = "IPAexMincho, IPAMincho, Noto Serif CJK JP, serif";
// English lettering's face, the one the game sets English text in.
constexpr const char* kEnglishFace = "EB Garamond 12, EB Garamond, serif";

thread_local bool tEnglish = false;

bool english(const TextStyle& style) {
    return tEnglish && !style.asWritten;
}

bool latin(const std::string& text) {
    // In UTF-8 every byte of a character beyond ASCII is 0x80 or above, so accented letters fail
    // too, while an empty string passes. The cast matters where char is signed.
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The words a picture lettered in English shows for `text`.
std::string englishWords(const std::string& text) {
    if (latin(text)) return text;
    const std::string_view words = englishInterfaceText(text);
    if (words.empty()) throw std::runtime_error("no English lettering for \"" + text + "\"");
    return std::string(words);
}

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

Layout makeLayout(cairo_t* cr, const std::string& text, const TextStyle& style) {
    Layout layout(pango_cairo_create_layout(cr), g_object_unref);
    const bool inEnglish = english(style);
    PangoFontDescription* font =
        pango_font_description_from_string(inEnglish ? kEnglishFace : kFace);
    // An absolute size is in pixels rather than points, given in Pango units: 22 becomes 22 *
    // 1024.
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    PangoContext* context = pango_layout_get_context(layout.get());
    pango_context_set_language(context, pango_language_from_string(inEnglish ? "en" : "ja"));
    // Unhinted outlines: the same shapes at every position, so pictures match on every run.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // The layout caches what it derived from its context, so it must be told after the language
    // and font options change.
    pango_layout_context_changed(layout.get());
    // This can throw. The font and options are already freed and the layout owns itself, so none
    // of them leaks.
    const std::string shown = inEnglish ? englishWords(text) : text;
    pango_layout_set_text(layout.get(), shown.c_str(), -1);
    return layout;
}

TextExtent extentOf(PangoLayout* layout) {
    PangoRectangle logical;
    // The logical rectangle covers the full line height and the letters' advances, not just the
    // inked area.
    pango_layout_get_extents(layout, nullptr, &logical);
    return {static_cast<double>(logical.width) / PANGO_SCALE,
            static_cast<double>(logical.height) / PANGO_SCALE};
}

}  // namespace

EnglishLettering::EnglishLettering() {
    tEnglish = true;
}

EnglishLettering::~EnglishLettering() {
    tEnglish = false;
}

bool letteringInEnglish() {
    return tEnglish;
}

TextExtent measureLabel(const std::string& text, const TextStyle& style) {
    // The one-pixel surface is never drawn on; it only supplies the cairo context that a layout
    // needs.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()),
                                                          cairo_destroy);
    return extentOf(makeLayout(cr.get(), text, style).get());
}

TextStyle fittedStyle(const std::string& text, TextStyle style, double width) {
    if (!english(style)) return style;
    while (style.size > 8 && measureLabel(text, style).width > width) --style.size;
    return style;
}

void label(Canvas& canvas, const std::string& text, double x, double y, const TextStyle& style) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    Layout layout = makeLayout(cr, text, style);
    const TextExtent extent = extentOf(layout.get());
    double left = x;
    // Centred on x 100, text 40 wide starts at 80.
    if (style.align == Align::Centre) left -= extent.width / 2;
    if (style.align == Align::Right) left -= extent.width;
    cairo_move_to(cr, left, y);
    pango_cairo_layout_path(cr, layout.get());
    if (style.rim > 0) {
        cairo_set_source_rgb(cr, style.rimColour.r, style.rimColour.g, style.rimColour.b);
        // A stroke straddles the outline, so a rim of 2 needs a line of 4: two pixels show
        // outside, and the fill then covers the inner half. Stroking after the fill would thin the
        // letters.
        cairo_set_line_width(cr, style.rim * 2.0);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    cairo_set_source_rgb(cr, style.colour.r, style.colour.g, style.colour.b);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace orv::gen
