// A loaded picture. The engine core knows only its name and pixel size; the backend that made it
// keeps its own handle behind `backendHandle`.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Geometry.h"
#include "engine/platform/FreedMemory.h"

namespace eng {

// Whole pixels of a picture, origin at its top-left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

class Texture {
public:
    Texture(std::string name, int widthPx, int heightPx, void* backendHandle = nullptr, bool missing = false)
        : name_(std::move(name)), width_(widthPx), height_(heightPx), texels_{0, 0, widthPx, heightPx},
          handle_(backendHandle), missing_(missing) {}
    virtual ~Texture() { noteMemoryFreed(); }

    const std::string& name() const { return name_; }  // the file name as the game asked for it
    // The picture's size: what content sizes, layouts and hit tests use.
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {float(width_), float(height_)}; }
    // Where the texels the backend holds sit in the picture: the whole picture, unless the content
    // build cut its fully transparent borders away (then drawing covers only this part).
    const PixelRect& texels() const { return texels_; }
    bool isTrimmed() const { return texels_ != PixelRect{0, 0, width_, height_}; }
    // Makes this texture, whose texels were made at their own size, the part `texels` of a
    // picture of widthPx × heightPx (the caller checked that it lies inside).
    void placeInPicture(int widthPx, int heightPx, PixelRect texels) {
        width_ = widthPx;
        height_ = heightPx;
        texels_ = texels;
    }
    void* backendHandle() const { return handle_; }
    bool isMissing() const { return missing_; }  // the stand-in for a picture that was not found
    // Makes the pixels ready now, for a backend that waits for a picture's first use to decode
    // it: a scene's pictures are decoded before its play, never in the frame that first shows one.
    virtual void prepare() const {}

protected:
    std::string name_;
    int width_, height_;
    PixelRect texels_;
    void* handle_;
    bool missing_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng
