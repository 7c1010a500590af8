// Fitting a text into its box and painting it.
#include "platform/text/text_block.h"

#include "platform/display/bitmap_pen.h"
#include "platform/languages.h"

#include <cmath>
#include <memory>
#include <pango/pangocairo.h>

namespace platform {
namespace {

template <class Object> using Owned = std::unique_ptr<Object, void (*)(void*)>;
using Layout = Owned<PangoLayout>;

constexpr double smallestSize = 12, shrinkStep = .95;
/// Finding the fonts for a new size is slow, so every text is laid out at this one and scaled.
constexpr double layoutSize = 64;

/// Room round the box for outlines, shadows and tall accents.
double marginFor(const TextStyle& style) {
    return std::ceil(style.outline + style.size * .35);
}

/// The language's own script comes second, and Han characters take that language's forms.
std::string familiesFor(Face face, std::string_view tag) {
    const std::string base = face == Face::Sans ? "Noto Sans" : "Noto Serif";
    const char* region = tag == "ja" ? "JP" : tag == "ko" ? "KR" : tag == "zh-tw" ? "TC" : "SC";
    std::string families = face == Face::Display ? "Noto Serif Display," + base : base;
    for (const char* script : {" Hebrew", " Thai", " Devanagari"})
        families += ',' + base + script;
    return families + ",Noto Naskh Arabic," + base + " CJK " + region;
}

PangoAlignment alignmentOf(Align align, bool rightToLeft) {
    if (align == Align::Centre)
        return PANGO_ALIGN_CENTER;
    const bool left = align == Align::Left || align == (rightToLeft ? Align::End : Align::Start);
    return left ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

/// Unhinted, because the stage is stretched to the window.
Owned<PangoContext> contextFor(const LanguageInfo& language, bool rightToLeft) {
    Owned<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()),
                                g_object_unref);
    const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
        cairo_font_options_create(), cairo_font_options_destroy);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_language(context.get(), pango_language_from_string(std::string(language.tag).c_str()));
    pango_context_set_base_dir(context.get(), rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
    return context;
}

/// Numbers and clocks read from the left in every language.
bool hasRightToLeftLetters(const char* text) {
    for (; *text; text = g_utf8_next_char(text)) {
        const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(text));
        if (script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_HEBREW)
            return true;
    }
    return false;
}

void setFont(PangoLayout* layout, const TextStyle& style, const LanguageInfo& language) {
    const std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> font(
        pango_font_description_new(), pango_font_description_free);
    pango_font_description_set_family(font.get(), familiesFor(style.face, language.tag).c_str());
    pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // Only Latin, Greek and Cyrillic have real italics.
    bool upright = !style.italic;
    for (std::string_view tag : {"ar", "he", "hi", "th", "ja", "ko", "zh"})
        upright |= language.tag.starts_with(tag);
    pango_font_description_set_style(font.get(), upright ? PANGO_STYLE_NORMAL : PANGO_STYLE_ITALIC);
    pango_font_description_set_absolute_size(font.get(), layoutSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());
}

/// The fonts' own line heights differ widely by script; one rule for all keeps boxes comparable.
double lineHeight(const LanguageInfo& language, double size) {
    const bool tall = language.tag == "ar" || language.tag == "hi" || language.tag == "th";
    return size * (tall ? 1.4 : 1.25);
}

/// Large sizes go down in strides, but none passes over the smallest that is easy to read.
double smaller(double size) {
    const double next = std::floor(size * shrinkStep);
    return std::max(next, size > smallestLegibleSize ? smallestLegibleSize : smallestSize);
}

/// Korean is written with spaces between words, and a line breaks only there.
void breakOnlyAtSpaces(PangoLayout* layout, const char* text) {
    PangoAttrList* attributes = pango_attr_list_new();
    for (const char* word = text; *word;) {
        const char* end = word;
        while (*end && !g_unichar_isspace(g_utf8_get_char(end)))
            end = g_utf8_next_char(end);
        if (end != word) {
            PangoAttribute* unbroken = pango_attr_allow_breaks_new(false);
            unbroken->start_index = guint(word - text);
            unbroken->end_index = guint(end - text);
            pango_attr_list_insert(attributes, unbroken);
        }
        word = *end ? g_utf8_next_char(end) : end;
    }
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

/// A box with no room for a second line at the full size, such as a button's, keeps its text on one line
/// and makes it smaller instead, in every script.
bool oneLineBox(Rect box, const TextStyle& style, const LanguageInfo& language) {
    return box.height < style.size * 1.1 + lineHeight(language, style.size);
}

struct Fitted {
    Layout layout;
    TextFit fit;
    double lineHeight = 0;
    /// What the layout is narrower than its box on each side, in Pango's units.
    int inset = 0;
};

/// Narrows a centred text while it keeps its number of lines, so that no word is left alone on the last.
void balance(Fitted& text) {
    PangoLayout* layout = text.layout.get();
    const int lines = pango_layout_get_line_count(layout), full = pango_layout_get_width(layout);
    if (!pango_layout_is_wrapped(layout) || pango_layout_get_alignment(layout) != PANGO_ALIGN_CENTER)
        return;
    for (int stride = full / 8; stride > full / 80; stride /= 2) {
        pango_layout_set_width(layout, full - 2 * (text.inset + stride));
        if (pango_layout_get_line_count(layout) == lines)
            text.inset += stride;
    }
    pango_layout_set_width(layout, full - 2 * text.inset);
}

Fitted fitted(const std::string& text, Rect box, const TextStyle& style, const LanguageInfo& language) {
    const Owned<char> valid(g_utf8_make_valid(text.c_str(), -1), g_free);
    const auto context = contextFor(language, language.rightToLeft && hasRightToLeftLetters(valid.get()));
    Fitted result{Layout(pango_layout_new(context.get()), g_object_unref)};
    PangoLayout* layout = result.layout.get();
    pango_layout_set_text(layout, valid.get(), -1);
    pango_layout_set_auto_dir(layout, false);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    if (language.tag == "ko")
        breakOnlyAtSpaces(layout, valid.get());
    setFont(layout, style, language);
    pango_layout_set_alignment(layout, alignmentOf(style.align, language.rightToLeft));
    const bool oneLine = oneLineBox(box, style, language);

    for (double size = style.size;; size = smaller(size)) {
        const double pangoUnits = PANGO_SCALE * layoutSize / size;
        pango_layout_set_width(layout, oneLine ? -1 : int(box.width * pangoUnits));
        PangoRectangle extent;
        pango_layout_get_extents(layout, nullptr, &extent);
        const int lines = pango_layout_get_line_count(layout);
        result.lineHeight = lineHeight(language, size);
        const double height = size * 1.1 + (lines - 1) * result.lineHeight;
        const bool overflows = extent.width > (box.width + 1) * pangoUnits || height > box.height + 1;
        result.fit = {size, height, overflows, pango_layout_get_unknown_glyphs_count(layout)};
        if (oneLine && !overflows) // A width again, for the alignment; the line fits in it.
            pango_layout_set_width(layout, int((box.width + 1) * pangoUnits));
        if (!overflows || size <= smallestSize)
            return result;
    }
}

/// Adds the outline of every line to the path, the first one's top at `top`.
void trace(cairo_t* pen, const Fitted& text, double top) {
    const std::unique_ptr<PangoLayoutIter, decltype(&pango_layout_iter_free)> line(
        pango_layout_get_iter(text.layout.get()), pango_layout_iter_free);
    double baseline = top + text.fit.size * .89;
    do {
        PangoRectangle extent;
        pango_layout_iter_get_line_extents(line.get(), nullptr, &extent);
        cairo_save(pen);
        cairo_translate(pen, 0, std::round(baseline));
        cairo_scale(pen, text.fit.size / layoutSize, text.fit.size / layoutSize);
        cairo_move_to(pen, double(text.inset + extent.x) / PANGO_SCALE, 0);
        pango_cairo_layout_line_path(pen, pango_layout_iter_get_line_readonly(line.get()));
        cairo_restore(pen);
        baseline += text.lineHeight;
    } while (pango_layout_iter_next_line(line.get()));
}

void setInk(cairo_t* pen, std::uint32_t colour, double alpha = 1) {
    cairo_set_source_rgba(pen, (colour >> 16 & 255) / 255., (colour >> 8 & 255) / 255., (colour & 255) / 255.,
                          alpha);
}

void strokeAndKeep(cairo_t* pen, double width) {
    cairo_set_line_width(pen, width);
    cairo_stroke_preserve(pen);
}

void paint(cairo_t* pen, const Fitted& text, const TextStyle& style, double top) {
    cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
    if (style.shadow) {
        trace(pen, text, top + text.fit.size * .06);
        setInk(pen, 0, .3);
        strokeAndKeep(pen, 2 * style.outline + text.fit.size * .09);
        setInk(pen, 0, .55);
        cairo_fill(pen);
    }
    trace(pen, text, top);
    if (style.outline > 0) {
        setInk(pen, style.outlineColour);
        strokeAndKeep(pen, 2 * style.outline);
    }
    setInk(pen, style.colour);
    cairo_fill(pen);
}

} // namespace

TextBlock::TextBlock(std::string text, Rect box, const TextStyle& style, std::string_view language)
    : text_(std::move(text)), language_(language), box_(box), style_(style) {
    const double margin = marginFor(style);
    area = {std::round(box.x) - margin, std::round(box.y) - margin, std::ceil(box.width) + 2 * margin,
            std::ceil(box.height) + 2 * margin};
    width = int(area.width);
    height = int(area.height);
}

TextFit TextBlock::fit() const {
    return fitted(text_, box_, style_, languageInfo(language_)).fit;
}

Bitmap TextBlock::pixels() const {
    Bitmap bitmap(width, height);
    const Pen pen = penOn(bitmap);
    Fitted text = fitted(text_, box_, style_, languageInfo(language_));
    balance(text);
    cairo_translate(pen.get(), marginFor(style_), marginFor(style_));
    paint(pen.get(), text, style_, style_.atTop ? 0 : (box_.height - text.fit.height) / 2);
    cairo_surface_flush(cairo_get_target(pen.get()));
    return bitmap;
}

} // namespace platform
