// Words on pictures: fonts found on the system, text fitted into a box.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

namespace content {

struct TextStyle {
    enum class Align { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };

    Color color{1, 1, 1, 1};
    Color outline{0, 0, 0, 0};  // no outline while alpha is 0
    int lang = 0;               // language type whose script picks the font; 0 = by the text
    Align align = Align::Center;
    VAlign valign = VAlign::Middle;
    float maxSize = 200;  // the text shrinks from here until it fits its box
};

// The smallest text size a picture's words may shrink to (pixels); below it they are no longer
// read at the game's scales, and they count as not fitting.
inline constexpr float kSmallestTextSize = 8;

// Draws `text` ("\n" separates lines) fitted into the box (x, y, w, h). Returns false when no
// font could be found; the picture is then left without its words rather than not written.
// Words that do not fit their box at kSmallestTextSize, or a box outside the canvas, are drawn
// as they come and noted for takeTextMisfits().
bool drawText(Canvas& canvas, const std::string& text, float x, float y, float w, float h, const TextStyle& style);

// What this thread's drawText calls noted since the last take, one line each; the generator
// fails a picture with any, as the engine's labels keep their words inside their boxes.
std::vector<std::string> takeTextMisfits();

// Call once before drawing from several threads, and once at the end.
bool initText(std::string& error);
void quitText();

}  // namespace content
