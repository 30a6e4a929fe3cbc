// Label: a UTF-8 text drawn with a named font. The text is rendered once per change by the
// backend's TextureSource as white on transparent and tinted by the label's colour; the content
// size is that rendering's size. '\n' breaks lines; alignment places the lines against each other.
// A maximum width keeps the text inside a panel or a button: wrapped into more lines, or drawn
// smaller where it must keep its lines; a maximum height shrinks a text that would still be too
// tall (engine/platform/TextLayout.h).
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/TextureSource.h"

namespace eng {

class Label : public Node {
public:
    Label(const std::string& text, const std::string& fontName, float fontSize);
    // `dimensions` 0 × 0 sizes the label to its text.
    Label(const std::string& text, const std::string& fontName, float fontSize, Size dimensions, TextAlign align);

    const char* typeName() const override { return "Label"; }

    void setString(const std::string& text);
    const std::string& getString() const { return request_.text; }
    std::string text() const override { return request_.text; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return request_.fontName; }
    void setFontSize(float size);
    float getFontSize() const { return request_.fontSize; }
    void setAlignment(TextAlign align);
    TextAlign getAlignment() const { return request_.align; }
    void setDimensions(Size dimensions);
    // In the label's own units, as the font size; 0: no limit.
    void setMaxWidth(float width, TextFit fit = TextFit::Wrap);
    void setMaxHeight(float height);
    float getMaxWidth() const { return request_.maxWidth; }

    const TexturePtr& getTexture() const { return texture_; }

    void draw(Renderer& renderer, const Affine& transform) override;

private:
    void render();

    TextRequest request_;
    TexturePtr texture_;
};

}  // namespace eng
