/*
 * Picks the drawing routine for a picture by its kind and turns its draw parameters into colours
 * and text styles. paintPicture looks the kind up in a fixed table, runs the routine and then
 * collects any text misfits, which it returns as the picture's error. paramColor and styleFor are
 * helpers that supply defaults for parameters the manifest row leaves out.
 */
#include <map>

#include "paint.h"

namespace content {

namespace {

using Painter = void (*)(const PictureSpec&, Canvas&);

// The table is built on the first call. C++ makes that safe when several worker threads arrive at
// once, and afterwards it is only read. A new kind needs an entry here as well as its routine.
const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {
        {"creature", paintCreature},   {"creature-unknown", paintUnknownCreature},
        {"creature-back", paintCreatureBack},
        {"dish", paintDish},           {"dish-overlay", paintDishOverlay},
        {"stencil", paintStencil},     {"paper", paintPaper},
        {"button", paintButton},       {"label", paintLabel},
        {"letter", paintLetter},       {"digit", paintDigit},
        {"panel", paintPanel},         {"bar", paintBar},
        {"stars", paintStars},         {"status", paintStatus},
        {"mark", paintMark},           {"checkbox", paintCheckbox},
        {"caption", paintCaption},     {"announce", paintAnnounce},
        {"banner", paintBanner},       {"logo", paintLogo},
        {"sheet", paintSheet},         {"settings-bg", paintSettingsSheet},
        {"icon", paintIcon},           {"background", paintBackground},
        {"overlay", paintOverlay},     {"splash", paintSplash},
        {"particle", paintParticle},   {"frame", paintFrame},
    };
    return table;
}

}  // namespace

std::string paintPicture(const PictureSpec& spec, Canvas& canvas) {
    auto it = painters().find(spec.kind);
    if (it == painters().end()) return "unknown kind '" + spec.kind + "'";
    takeTextMisfits();  // another picture's, had it failed midway
    it->second(spec, canvas);
    std::string error;
    // Several misfits are joined with "; ". Any misfit makes the result an error, and
    // generateContent then writes no file for this picture although it has been painted.
    for (const std::string& misfit : takeTextMisfits()) error += (error.empty() ? "" : "; ") + misfit;
    return error;
}

Color paramColor(const PictureSpec& spec, const std::string& key, const std::string& fallbackHex) {
    return Color::hex(spec.draw.get(key, fallbackHex));
}

TextStyle styleFor(const PictureSpec& spec, const Color& fallbackColor) {
    TextStyle s;
    // The fallback is already a Color and cannot pass through paramColor, which takes hex text, so
    // the key is tested first. The "ffffff" is therefore never used.
    s.color = spec.draw.has("color") ? paramColor(spec, "color", "ffffff") : fallbackColor;
    // Without the key the outline stays as TextStyle sets it.
    if (spec.draw.has("outline")) s.outline = paramColor(spec, "outline", "000000");
    // `font` overrides the picture's language: lang 1 with font=3 gives 3.
    s.lang = spec.draw.getInt("font", spec.lang);
    std::string align = spec.draw.get("align", "center");
    // A misspelt value counts as centred; `valign` falls back to the middle in the same way.
    s.align = align == "left" ? TextStyle::Align::Left : align == "right" ? TextStyle::Align::Right : TextStyle::Align::Center;
    std::string valign = spec.draw.get("valign", "middle");
    s.valign = valign == "top" ? TextStyle::VAlign::Top : valign == "bottom" ? TextStyle::VAlign::Bottom : TextStyle::VAlign::Middle;
    return s;
}

}  // namespace content
