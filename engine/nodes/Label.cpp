#include "engine/nodes/Label.h"

#include "engine/nodes/QuadVertices.h"
#include "engine/resources/TextureCache.h"

namespace eng {

Label::Label(const std::string& text, const std::string& fontName, float fontSize)
    : Label(text, fontName, fontSize, Size{}, TextAlign::Center) {}

Label::Label(const std::string& text, const std::string& fontName, float fontSize, Size dimensions, TextAlign align) {
    setAnchorPoint({0.5f, 0.5f});
    request_.text = text;
    request_.fontName = fontName;
    request_.fontSize = fontSize;
    request_.align = align;
    request_.dimensions = dimensions;
    render();
}

namespace {

// Sets one field of the text request; true when it changed.
template <class T>
bool assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

// Every setter renders only on a change: a label set to what it shows costs nothing.
void Label::setString(const std::string& text) {
    if (assign(request_.text, text)) render();
}

void Label::setFontName(const std::string& fontName) {
    if (assign(request_.fontName, fontName)) render();
}

void Label::setFontSize(float size) {
    if (assign(request_.fontSize, size)) render();
}

void Label::setAlignment(TextAlign align) {
    if (assign(request_.align, align)) render();
}

void Label::setDimensions(Size dimensions) {
    if (assign(request_.dimensions, dimensions)) render();
}

void Label::setMaxWidth(float width, TextFit fit) {
    const bool widthChanged = assign(request_.maxWidth, width);
    if (assign(request_.fit, fit) || widthChanged) render();
}

void Label::setMaxHeight(float height) {
    if (assign(request_.maxHeight, height)) render();
}

// An empty text has nothing to render; it keeps the label's fixed dimensions, if any.
void Label::render() {
    texture_ = request_.text.empty() ? nullptr : TextureCache::instance().source().renderText(request_);
    setContentSize(texture_ ? texture_->size() : request_.dimensions);
}

void Label::draw(Renderer& renderer, const Affine& transform) {
    if (!texture_ || opacity_ == 0) return;
    renderer.drawQuad(texture_.get(), wholeTexture(*texture_), transform, contentSize_, withOpacity(color_, opacity_),
                      BlendMode::Alpha, flipX_);
}

}  // namespace eng
