// A loaded picture. The engine core knows only its name and pixel size; the backend that made it
// keeps its own handle behind `backendHandle`.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Geometry.h"
#include "engine/platform/FreedMemory.h"

namespace eng {

class Texture {
public:
    Texture(std::string name, int widthPx, int heightPx, void* backendHandle = nullptr, bool missing = false)
        : name_(std::move(name)), width_(widthPx), height_(heightPx), handle_(backendHandle), missing_(missing) {}
    virtual ~Texture() { noteMemoryFreed(); }

    const std::string& name() const { return name_; }  // the file name as the game asked for it
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {float(width_), float(height_)}; }
    void* backendHandle() const { return handle_; }
    bool isMissing() const { return missing_; }  // the stand-in for a picture that was not found
    // Makes the pixels ready now, for a backend that waits for a picture's first use to decode
    // it: a scene's pictures are decoded before its play, never in the frame that first shows one.
    virtual void prepare() const {}

protected:
    std::string name_;
    int width_, height_;
    void* handle_;
    bool missing_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng
