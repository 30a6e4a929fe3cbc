// The drawing routines, one per picture kind, and what they share.
#pragma once

#include <string>

#include "canvas.h"
#include "manifest.h"
#include "text.h"

namespace content {

// Draws the picture into a transparent canvas of its manifest size. Returns "" or an error.
std::string paintPicture(const PictureSpec& spec, Canvas& canvas);

// Maps a shape's unit box (-1..1, y down) onto the canvas.
struct Frame2D {
    float cx, cy, scale;
    Point at(float u, float v) const { return {cx + u * scale, cy + v * scale}; }
    float len(float u) const { return u * scale; }
};

// Sea creatures, drawn facing left; `cooked` browns them for dishes.
void drawCreatureShape(Canvas& c, const std::string& shape, const Color& body, const Frame2D& f, bool cooked);

// Text with the style a picture's draw parameters ask for (color, outline, align, valign, font).
TextStyle styleFor(const PictureSpec& spec, const Color& fallbackColor);
Color paramColor(const PictureSpec& spec, const std::string& key, const std::string& fallbackHex);

void paintCreature(const PictureSpec&, Canvas&);
void paintUnknownCreature(const PictureSpec&, Canvas&);
void paintCreatureBack(const PictureSpec&, Canvas&);
void paintDish(const PictureSpec&, Canvas&);
void paintDishOverlay(const PictureSpec&, Canvas&);
void paintStencil(const PictureSpec&, Canvas&);
void paintPaper(const PictureSpec&, Canvas&);

void paintButton(const PictureSpec&, Canvas&);
void paintLabel(const PictureSpec&, Canvas&);
void paintLetter(const PictureSpec&, Canvas&);
void paintDigit(const PictureSpec&, Canvas&);
void paintPanel(const PictureSpec&, Canvas&);
void paintBar(const PictureSpec&, Canvas&);
void paintStars(const PictureSpec&, Canvas&);
void paintStatus(const PictureSpec&, Canvas&);
void paintMark(const PictureSpec&, Canvas&);
void paintCheckbox(const PictureSpec&, Canvas&);
void paintCaption(const PictureSpec&, Canvas&);
void paintAnnounce(const PictureSpec&, Canvas&);
void paintBanner(const PictureSpec&, Canvas&);
void paintLogo(const PictureSpec&, Canvas&);
void paintSheet(const PictureSpec&, Canvas&);
void paintSettingsSheet(const PictureSpec&, Canvas&);
void paintIcon(const PictureSpec&, Canvas&);

void paintBackground(const PictureSpec&, Canvas&);
void paintOverlay(const PictureSpec&, Canvas&);
void paintSplash(const PictureSpec&, Canvas&);
void paintParticle(const PictureSpec&, Canvas&);
void paintFrame(const PictureSpec&, Canvas&);

}  // namespace content
