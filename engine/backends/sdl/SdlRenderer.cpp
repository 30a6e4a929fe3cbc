/*
 * Draws the engine's triangles with SDL's renderer onto a stack of destinations: the window at the
 * bottom, render targets and stencil layers above it. bind prepares the top entry when something
 * first needs it: it makes a target's texture, switches SDL to it and pays the clear it owes.
 * Masking runs in the order pushLayer, content, beginStencil, stencil shapes, endStencil,
 * popLayer; the shapes are recorded, endStencil cuts the layer with them, and popLayer lays the
 * result on the entry below. A lost context is handled by contextLost, attach and restoreContext,
 * in that order.
 */
#include "engine/backends/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/SoftwareGeometry.h"
#include "engine/platform/Log.h"

namespace eng::sdl {

// Index
//   construction and frames
//   triangles and clipping
//   stencil layers
//   render targets and read-back
//   texture pool

namespace {
constexpr const char* kTag = "SdlRenderer";

SDL_BlendMode sdlBlend(BlendMode mode) { return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    // Rectangles that don't meet give a zero-sized one, which still goes on the clip stack so that
    // pushes and pops match; clippedAway reads it as nothing to draw.
    if (!SDL_IntersectRect(&a, &b, &out)) out = {a.x, a.y, 0, 0};
    return out;
}


// Opaque texels at full opacity replace what is below: blending them would change nothing and
// costs the software rasteriser a read of every pixel.
bool coversOpaquely(const Texture* texture, const Vertex* vertices, int count, BlendMode blend) {
    if (blend != BlendMode::Alpha) return false;
    if (texture != nullptr) {
        const auto* t = dynamic_cast<const SdlTexture*>(texture);
        if (t == nullptr || !t->isOpaque()) return false;
    }
    for (int i = 0; i < count; ++i)
        if (vertices[i].color.a != 255) return false;
    return true;
}

// Every vertex sits at its texel position plus one whole-pixel offset: no scale, turn or flip.
bool mapsTexelsOneToOne(const std::vector<SDL_Vertex>& v, int count, int texW, int texH) {
    // Takes the vertex's texel position from its pixel position. For a 64-pixel-wide texture, u
    // 0.5 at x 42 gives 42 - 32 = 10. The first vertex is read unchecked, so count must be at
    // least 1.
    auto offset = [&](int i) { return SDL_FPoint{v[size_t(i)].position.x - v[size_t(i)].tex_coord.x * float(texW),
                                                 v[size_t(i)].position.y - v[size_t(i)].tex_coord.y * float(texH)}; };
    constexpr float kEps = 0.01f;
    SDL_FPoint o = offset(0);
    if (std::fabs(o.x - std::round(o.x)) > kEps || std::fabs(o.y - std::round(o.y)) > kEps) return false;
    for (int i = 1; i < count; ++i) {
        SDL_FPoint p = offset(i);
        if (std::fabs(p.x - o.x) > kEps || std::fabs(p.y - o.y) > kEps) return false;
    }
    return true;
}

bool saveRgba(const std::vector<uint8_t>& rgba, int w, int h, const std::string& path, bool jpeg) {
    // The surface borrows the pixels instead of copying them, so rgba must outlive it and hold w *
    // h * 4 bytes. Freeing the surface leaves the buffer alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), w, h, 32, w * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) return false;
    int rc = jpeg ? IMG_SaveJPG(s, path.c_str(), 90) : IMG_SavePNG(s, path.c_str());
    if (rc != 0) logWarn(kTag, "cannot write %s: %s", path.c_str(), IMG_GetError());
    SDL_FreeSurface(s);
    return rc == 0;
}
}  // namespace

// Its texture is made at the first draw into it or save of it: a target begun and ended with
// nothing drawn (a game may open one every frame and never draw into it) holds no pixels at all.
struct SdlRenderer::Target : RenderTarget {
    // Null until makeTexture fills it, and null again after contextLost.
    SDL_Texture* texture = nullptr;
    int w, h;
    Target(int w_, int h_) : w(w_), h(h_) {}
    int widthPx() const override { return w; }
    int heightPx() const override { return h; }
};

// -- Construction and frames ----------------------------------------------------------------------

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Size windowPoints, bool presents)
    : renderer_(renderer), context_(std::make_shared<RenderContext>()), window_(windowPoints), presents_(presents) {
    context_->renderer = renderer;
    probeContext();
    // The window's entry stays at the bottom of the stack, so top() has something to return even
    // with no target or layer open.
    dests_.push_back(windowDestination());
}

SdlRenderer::~SdlRenderer() {
    // The fence was made on this renderer and goes first, while the renderer is still there.
    fence_.reset();
    for (auto& p : pool_) SDL_DestroyTexture(p.texture);
    context_->renderer = nullptr;  // textures still alive must not touch the renderer any more
}

void SdlRenderer::probeContext() {
    fence_ = std::make_unique<FrameFence>(renderer_);
    // The software renderer knows only SDL's fixed blend modes; layers then fall back to the CPU.
    customBlend_ = false;
    SDL_Texture* probe = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 4, 4);
    if (probe != nullptr) {
        customBlend_ = SDL_SetTextureBlendMode(probe, premultipliedBlend()) == 0 &&
                       SDL_SetTextureBlendMode(probe, cutWhereMaskBlend()) == 0;
        SDL_DestroyTexture(probe);
    }
    if (!customBlend_) logInfo(kTag, "no custom blend modes: stencil layers are cut on the CPU");
    SDL_RendererInfo info{};
    // Only SDL's software renderer gets its triangles clipped and split in renderGeometry; the
    // others take them as they are.
    clipsGeometry_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// All triangles reach SDL through here. widthPx and heightPx are the size of the destination, to
// which the software path clips before it splits. clipped_ and split_ are scratch buffers kept
// between calls to save allocations.
void SdlRenderer::renderGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int count, int widthPx, int heightPx) {
    if (!clipsGeometry_) {
        SDL_RenderGeometry(renderer_, texture, vertices, count, nullptr, 0);
        return;
    }
    clipped_.clear();
    clipTriangles(vertices, count, SDL_FRect{0, 0, float(widthPx), float(heightPx)}, clipped_);
    int w = 0, h = 0;
    // Without a texture both sizes stay 0, and that is the limit the split is given.
    if (texture != nullptr) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    split_.clear();
    splitLargeTriangles(clipped_, std::max(w, h), split_);
    if (!split_.empty()) SDL_RenderGeometry(renderer_, texture, split_.data(), int(split_.size()), nullptr, 0);
}

// Drops everything tied to the old SDL renderer but keeps the Target objects, so pointers the game
// holds stay good. Call it while the old renderer still exists: textures are destroyed here and
// windowDestination asks for its output size. renderer_ is therefore cleared last.
void SdlRenderer::contextLost() {
    fence_.reset();
    for (auto& p : pool_) SDL_DestroyTexture(p.texture);
    pool_.clear();
    for (RenderTarget* target : targets_) {
        auto* t = static_cast<Target*>(target);
        if (t->texture != nullptr) SDL_DestroyTexture(t->texture);
        t->texture = nullptr;
    }
    // The owed clears go with the pixels; a target saved after this and not drawn into again comes
    // out transparent.
    pendingClears_.clear();
    for (SdlTexture* t : context_->textures) t->forgetGpu();  // they go with the SDL renderer
    dests_.clear();
    dests_.push_back(windowDestination());
    boundValid_ = false;
    bound_ = nullptr;
    context_->renderer = nullptr;
    renderer_ = nullptr;
}

// Only stores the new renderer. restoreContext must follow, since it probes the blend modes and
// makes the fence.
void SdlRenderer::attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
    context_->renderer = renderer;
}

void SdlRenderer::restoreContext() {
    if (renderer_ == nullptr) return;
    probeContext();  // the targets are made again, transparent, when next drawn into or saved
    dests_.clear();
    dests_.push_back(windowDestination());
    // Whatever SDL has set on the new renderer is unknown, so the next bind sets its target
    // afresh.
    boundValid_ = false;
}

float SdlRenderer::scale() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return window_.width > 0 ? float(w) / window_.width : 1.0f;
}

SdlRenderer::Destination SdlRenderer::windowDestination() const {
    Destination d;
    SDL_GetRendererOutputSize(renderer_, &d.widthPx, &d.heightPx);
    // Pixels per point, taken from the width alone: 1280 pixels for 640 points give 2. It is asked
    // again at every beginFrame, so a resized output is picked up there.
    d.scale = window_.width > 0 ? float(d.widthPx) / window_.width : 1.0f;
    d.heightPoints = window_.height;
    return d;
}

void SdlRenderer::beginFrame(Color4B clear) {
    if (dests_.size() != 1) logWarn(kTag, "a frame began with %zu targets or layers still open", dests_.size() - 1);
    // Layers left open by the last frame never reached release; marking all pool textures free
    // gets them back.
    for (auto& p : pool_) p.inUse = false;
    dests_.clear();
    dests_.push_back(windowDestination());
    // The clear is only noted here. bind pays it at the first draw, or in endFrame when nothing
    // was drawn.
    top().clearPending = true;
    top().clear = clear;
    recording_ = false;
    ignoredLayers_ = 0;
    stencilDraws_.clear();
    stencilVertices_.clear();
}

void SdlRenderer::endFrame() {
    while (dests_.size() > 1) dests_.pop_back();
    // Leaves SDL on the window and pays its clear, so a frame without any draws still shows the
    // clear colour.
    bind();
    if (!presents_) {
        // Nothing presents offscreen, so nothing would throttle the GPU's queue but this.
        SDL_RenderFlush(renderer_);
        if (fence_) fence_->frameFlushed();
        return;
    }
    // The picture must be taken before the present, after which the back buffer can no longer be
    // read reliably.
    if (captureNext_) {
        captureNext_ = false;
        readTop(captured_, capturedW_, capturedH_);
    }
    SDL_RenderPresent(renderer_);
    boundValid_ = false;
}

void SdlRenderer::finish() {
    SDL_RenderFlush(renderer_);
    // Reading one pixel waits for every queued draw, on every driver.
    uint8_t px[4];
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, px, 4);
}

// A target not made yet has no texture, which is not the window's null.
bool SdlRenderer::isBound(const Destination& d) const {
    return boundValid_ && bound_ == d.texture && !(d.kind == Kind::Target && d.texture == nullptr);
}

// True when the destination has something to draw on; the window and layers pass straight through,
// as their texture is settled when they are pushed.
bool SdlRenderer::makeTexture(Destination& d) {
    if (d.kind != Kind::Target || d.texture != nullptr) return true;
    Target* t = d.target;
    t->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, t->w, t->h);
    if (t->texture == nullptr) {
        logError(kTag, "cannot make a %d x %d target: %s", t->w, t->h, SDL_GetError());
        return false;
    }
    // The same target may be open more than once on the stack. Each entry holds its own copy of
    // the texture pointer, and one left null would make a second texture and lose the first.
    for (Destination& other : dests_)
        if (other.kind == Kind::Target && other.target == t) other.texture = t->texture;
    return true;
}

// Must succeed before anything is drawn or read. SDL's target is switched only when it differs
// from the one remembered, so code that switches it directly has to set boundValid_ to false.
bool SdlRenderer::bind() {
    Destination& d = top();
    if (!makeTexture(d)) return false;  // nothing may land on the window instead
    if (!boundValid_ || bound_ != d.texture) {
        SDL_SetRenderTarget(renderer_, d.texture);
        bound_ = d.texture;
        boundValid_ = true;
        // The clip belongs to the destination, so each switch puts the new one's in force.
        applyClip(d);
    }
    if (d.clearPending) {
        d.clearPending = false;
        // The clear is for the whole destination, so the clip is lifted and put back afterwards.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, d.clear.r, d.clear.g, d.clear.b, d.clear.a);
        SDL_RenderClear(renderer_);
        applyClip(d);
    }
    return true;
}

// -- Triangles and clipping -----------------------------------------------------------------------

void SdlRenderer::toSdlVertices(const Vertex* vertices, int count) {
    const Destination& d = top();
    sdlVertices_.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        // Points have y up and pixels y down. With a height of 320 points and scale 2, the point
        // (10, 300) lands on pixel (20, 40).
        sdlVertices_[size_t(i)] = SDL_Vertex{{v.pos.x * d.scale, (d.heightPoints - v.pos.y) * d.scale},
                                             {v.color.r, v.color.g, v.color.b, v.color.a},
                                             {v.uv.x, v.uv.y}};
    }
}

bool SdlRenderer::clippedAway() const {
    const Destination& d = dests_.back();
    return !d.clips.empty() && (d.clips.back().w <= 0 || d.clips.back().h <= 0);
}

void SdlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int count, BlendMode blend) {
    if (count < 3 || vertices == nullptr) return;
    // SDL wants whole triangles: of 8 vertices the last 2 are dropped.
    count -= count % 3;
    if (recording_) {
        // Stencil shapes are kept in the layer's pixels for endStencil. Each draw stores the index
        // of its first vertex, not a pointer, because stencilVertices_ may move as it grows.
        toSdlVertices(vertices, count);
        stencilDraws_.push_back({texture, int(stencilVertices_.size()), count});
        stencilVertices_.insert(stencilVertices_.end(), sdlVertices_.begin(), sdlVertices_.end());
        return;
    }
    if (clippedAway()) return;
    toSdlVertices(vertices, count);
    SDL_Texture* tex = sdlTextureOf(texture);
    // The texture picks what to sample from by whether its texels fall exactly on pixels, so the
    // vertices must be converted first.
    if (const auto* t = dynamic_cast<const SdlTexture*>(texture))
        tex = t->sampledFor(mapsTexelsOneToOne(sdlVertices_, count, t->texels().width, t->texels().height));
    if (!bind()) return;
    // endStencil and popLayer skip a layer on which this was never set.
    top().drawn = true;
    SDL_BlendMode mode = coversOpaquely(texture, vertices, count, blend) ? SDL_BLENDMODE_NONE : sdlBlend(blend);
    // SDL takes the blend mode from the texture for textured triangles and from the renderer for
    // plain ones. It is set at every draw, since the last use may have wanted another.
    if (tex != nullptr) SDL_SetTextureBlendMode(tex, mode);
    else SDL_SetRenderDrawBlendMode(renderer_, mode);
    renderGeometry(tex, sdlVertices_.data(), count, top().widthPx, top().heightPx);
}

void SdlRenderer::applyClip(const Destination& d) {
    // An empty clip is not passed on and SDL keeps the former one, so drawTriangles has to ask
    // clippedAway before drawing.
    if (d.clips.empty()) SDL_RenderSetClipRect(renderer_, nullptr);
    else if (d.clips.back().w > 0 && d.clips.back().h > 0) SDL_RenderSetClipRect(renderer_, &d.clips.back());
}

void SdlRenderer::pushClipRect(Rect r) {
    Destination& d = top();
    // Edges are rounded outwards so that partly covered pixels stay in: at scale 1.5, x from 1 to
    // 3 is 1.5 to 4.5 in pixels and becomes 1 to 5. In y the rectangle's top, maxY, gives the
    // smaller pixel row.
    int x0 = int(std::floor(r.minX() * d.scale)), x1 = int(std::ceil(r.maxX() * d.scale));
    int y0 = int(std::floor((d.heightPoints - r.maxY()) * d.scale));
    int y1 = int(std::ceil((d.heightPoints - r.minY()) * d.scale));
    SDL_Rect px{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_Rect whole{0, 0, d.widthPx, d.heightPx};
    // Cutting with the clip below means a nested clip can only shrink the area, never widen it.
    d.clips.push_back(intersect(px, d.clips.empty() ? whole : d.clips.back()));
    // When SDL is on another target its clip is left alone; bind applies this one at the switch.
    if (isBound(d)) applyClip(d);
}

void SdlRenderer::popClipRect() {
    Destination& d = top();
    if (d.clips.empty()) {
        logWarn(kTag, "popClipRect without a matching push");
        return;
    }
    d.clips.pop_back();
    if (isBound(d)) applyClip(d);
}

// -- Stencil layers -------------------------------------------------------------------------------

void SdlRenderer::pushLayer() {
    // A layer inside a stencil's shapes is only counted, and popLayer takes the count down again.
    // Its triangles are recorded with the others.
    if (recording_) {
        ++ignoredLayers_;
        return;
    }
    // This reference points into dests_ and may dangle after the push_back below, so all that is
    // needed is copied first. Same size, scale and clips mean that content lands on the layer
    // exactly where it would have landed below.
    const Destination& below = top();
    Destination layer;
    layer.kind = Kind::Layer;
    layer.widthPx = below.widthPx;
    layer.heightPx = below.heightPx;
    layer.scale = below.scale;
    layer.heightPoints = below.heightPoints;
    layer.clips = below.clips;
    layer.clearPending = true;
    // Transparent, so that only what is drawn into the layer shows; a pooled texture also still
    // holds its last user's pixels.
    layer.clear = {0, 0, 0, 0};
    layer.texture = acquire(layer.widthPx, layer.heightPx);
    if (layer.texture == nullptr) {
        ++ignoredLayers_;  // no layer to be had: the content is drawn unmasked
        return;
    }
    dests_.push_back(layer);
}

void SdlRenderer::beginStencil() {
    if (recording_ || ignoredLayers_ > 0 || top().kind != Kind::Layer) return;  // inside a stencil, or no layer
    // From here drawTriangles records instead of drawing, until endStencil or popLayer.
    recording_ = true;
    stencilDraws_.clear();
    stencilVertices_.clear();
}

// Cuts the top layer, whose content must already be drawn, by the recorded shapes: it keeps what
// lies under them, or with inverted what lies outside. With no shape recorded, a normal stencil
// removes everything and an inverted one nothing.
void SdlRenderer::endStencil(float alphaThreshold, bool inverted) {
    if (!recording_ || ignoredLayers_ > 0) return;
    recording_ = false;
    Destination& layer = top();
    if (layer.kind != Kind::Layer || layer.texture == nullptr) return;
    // An untouched layer stays transparent whatever the mask; skip the work.
    if (!layer.drawn) return;

    // Inverted, the binarised stencil can cut the layer directly; otherwise it is gathered into
    // a mask first, since what lies outside every stencil draw must go too.
    const bool direct = inverted && customBlend_;
    SDL_Texture* mask = direct ? layer.texture : acquire(layer.widthPx, layer.heightPx);
    // With no mask to be had the layer stays uncut.
    if (mask == nullptr) return;
    const float threshold = std::clamp(alphaThreshold, 0.0f, 1.0f) * 255.0f;
    // The binarised pictures first: making one switches SDL's target.
    std::vector<SDL_Texture*> stencilTextures(stencilDraws_.size(), nullptr);
    std::vector<bool> skip(stencilDraws_.size(), false);
    for (size_t i = 0; i < stencilDraws_.size(); ++i) {
        const StencilDraw& draw = stencilDraws_[i];
        // A texel counts when texel alpha × vertex alpha is above the threshold.
        const float vertexAlpha = stencilVertices_[size_t(draw.first)].color.a;
        // The first vertex's alpha stands for the whole draw. A plain shape has no texels, so it
        // counts entirely or not at all.
        skip[i] = vertexAlpha <= 0 || (draw.texture == nullptr && vertexAlpha <= threshold);
        if (const auto* t = dynamic_cast<const SdlTexture*>(draw.texture); t != nullptr && !skip[i]) {
            // The vertex alpha is moved into the threshold, so that the texture's mask can be made
            // from texel alpha alone. Threshold 0.5 is 127.5; at vertex alpha 200 that gives 127.5
            // * 255 / 200 = 162, and at 127 it reaches 255, so the draw is skipped.
            int texelThreshold = int(std::min(255.0f, threshold * 255.0f / vertexAlpha));
            if (texelThreshold >= 255) skip[i] = true;  // nothing can pass
            else stencilTextures[i] = t->maskFor(texelThreshold);
        }
    }
    SDL_SetRenderTarget(renderer_, mask);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The target was switched without bind, so what bind remembers no longer holds.
    boundValid_ = false;
    if (!direct) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
    }
    const SDL_BlendMode stencilBlend = direct ? cutWhereMaskBlend() : SDL_BLENDMODE_BLEND;
    for (size_t d = 0; d < stencilDraws_.size(); ++d) {
        if (skip[d]) continue;
        const StencilDraw& draw = stencilDraws_[d];
        SDL_Vertex* v = stencilVertices_.data() + draw.first;
        // The vertex alpha has already been counted in the threshold. Full white makes each
        // passing texel mark the mask completely, however faint the shape was.
        for (int i = 0; i < draw.count; ++i) v[i].color = {255, 255, 255, 255};
        SDL_Texture* tex = stencilTextures[d];
        if (tex != nullptr) SDL_SetTextureBlendMode(tex, stencilBlend);
        else SDL_SetRenderDrawBlendMode(renderer_, stencilBlend);
        renderGeometry(tex, v, draw.count, layer.widthPx, layer.heightPx);
    }
    stencilDraws_.clear();
    stencilVertices_.clear();
    // The mask was the layer's own texture here and must not be released; popLayer still needs it.
    if (direct) return;

    // An inverted stencil with custom blends has already returned, so this copy only handles the
    // kind that keeps what is under the mask.
    if (customBlend_) {
        SDL_SetRenderTarget(renderer_, layer.texture);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetTextureBlendMode(mask, keepWhereMaskBlend());
        SDL_SetTextureColorMod(mask, 255, 255, 255);
        SDL_SetTextureAlphaMod(mask, 255);
        SDL_RenderCopy(renderer_, mask, nullptr, nullptr);
    } else {
        cutLayerOnCpu(layer.texture, mask, layer.widthPx, layer.heightPx, inverted);
    }
    boundValid_ = false;
    release(mask);
}

// The software renderer's way: cut on the CPU, and hand the layer back with straight alpha,
// since it can only composite with the plain alpha blend.
void SdlRenderer::cutLayerOnCpu(SDL_Texture* layer, SDL_Texture* mask, int w, int h, bool inverted) {
    // ARGB8888 words: alpha is the highest byte whatever the byte order.
    std::vector<uint32_t> maskPx(size_t(w) * h), layerPx(size_t(w) * h);
    SDL_SetRenderTarget(renderer_, mask);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, maskPx.data(), w * 4);
    SDL_SetRenderTarget(renderer_, layer);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, layerPx.data(), w * 4);
    for (size_t i = 0; i < layerPx.size(); ++i) {
        // The mask's alpha says how much of the pixel stays; inverted, a covered pixel has 255 -
        // 255 = 0 left and is cleared.
        uint32_t m = maskPx[i] >> 24;
        uint32_t keep = inverted ? 255 - m : m;
        uint32_t p = layerPx[i];
        uint32_t a = ((p >> 24) * keep) / 255;
        if (a == 0) {
            layerPx[i] = 0;
            continue;
        }
        // Premultiplied by the old alpha; straight afterwards.
        uint32_t oldA = p >> 24;
        // Drawing onto transparent black left the colours multiplied by alpha: red 64 at alpha 128
        // goes back to 64 * 255 / 128 = 127. oldA cannot be 0 here, as a would have been 0 too.
        // The limit is needed because additive draws raise colour without raising alpha.
        auto channel = [&](int shift) { return std::min<uint32_t>(255, ((p >> shift) & 0xFF) * 255 / oldA); };
        layerPx[i] = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
    }
    SDL_UpdateTexture(layer, nullptr, layerPx.data(), w * 4);
}

// Lays the layer on the entry below and gives its texture back to the pool. A counted pushLayer is
// answered first, by taking one off the count.
void SdlRenderer::popLayer() {
    if (ignoredLayers_ > 0) {
        --ignoredLayers_;
        return;
    }
    if (top().kind != Kind::Layer) {
        logWarn(kTag, "popLayer without a matching push");
        return;
    }
    recording_ = false;
    // A copy, because pop_back destroys the entry while its texture is still needed.
    Destination layer = top();
    dests_.pop_back();
    if (layer.texture == nullptr) return;
    // bind now works on the entry below, making its texture or paying its clear if this is the
    // first thing to land there.
    if (layer.drawn && bind()) {
        top().drawn = true;
        // The layer's colours already carry their alpha, and this blend doesn't multiply them by
        // it again. Those handed back by cutLayerOnCpu are straight, which suits the plain blend.
        SDL_SetTextureBlendMode(layer.texture, customBlend_ ? premultipliedBlend() : SDL_BLENDMODE_BLEND);
        // The texture is shared through the pool, so its tint and opacity are set to neutral
        // before the copy.
        SDL_SetTextureColorMod(layer.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(layer.texture, 255);
        SDL_RenderCopy(renderer_, layer.texture, nullptr, nullptr);
    }
    release(layer.texture);
}

// -- Render targets and read-back -----------------------------------------------------------------

RenderTarget* SdlRenderer::createTarget(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0) return nullptr;
    // Its texture is made later; a size the renderer can never make is refused now, as before.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 &&
        (widthPx > info.max_texture_width || heightPx > info.max_texture_height)) {
        logError(kTag, "cannot create a %d x %d target: larger than %d x %d", widthPx, heightPx,
                 info.max_texture_width, info.max_texture_height);
        return nullptr;
    }
    // The target lives until destroyTarget; targets_ lists it so that contextLost can drop its
    // texture.
    auto* made = new Target(widthPx, heightPx);
    targets_.push_back(made);
    return made;
}

int SdlRenderer::targetsWithPixels() const {
    return int(std::count_if(targets_.begin(), targets_.end(),
                             [](RenderTarget* t) { return static_cast<Target*>(t)->texture != nullptr; }));
}

void SdlRenderer::destroyTarget(RenderTarget* target) {
    auto* t = static_cast<Target*>(target);
    if (t == nullptr) return;
    for (const auto& d : dests_)
        if (d.kind == Kind::Target && d.target == t) logWarn(kTag, "a target was destroyed while drawing into it");
    pendingClears_.erase(t);
    std::erase_if(dests_, [&](const Destination& d) { return d.kind == Kind::Target && d.target == t; });
    // A later texture could get the same address, and bind would then take it for the one already
    // set.
    if (t->texture != nullptr && bound_ == t->texture) boundValid_ = false;
    std::erase(targets_, target);
    if (t->texture != nullptr) SDL_DestroyTexture(t->texture);
    delete t;
}

void SdlRenderer::beginTarget(RenderTarget* target, Color4B clear) {
    auto* t = static_cast<Target*>(target);
    if (t == nullptr) return;
    Destination d;
    d.kind = Kind::Target;
    d.target = t;
    d.texture = t->texture;
    d.widthPx = t->w;
    d.heightPx = t->h;
    // Inside a target one point is one pixel, whatever the window's scale, so its height in points
    // is its height in pixels.
    d.scale = 1;
    d.heightPoints = float(t->h);
    d.clearPending = true;
    d.clear = clear;
    dests_.push_back(d);
}

// A clear still pending means that bind never ran for this entry, and the texture, if there is
// one, holds older pixels. The colour is kept in pendingClears_ for saveTargetJpeg; once the
// target has been bound, any older note is out of date and is erased.
void SdlRenderer::endTarget() {
    if (top().kind != Kind::Target) {
        logWarn(kTag, "endTarget without a matching begin");
        return;
    }
    Destination d = top();
    dests_.pop_back();
    // An untouched target still owes its clear; pay it now only if it is the one to be saved.
    if (d.clearPending) pendingClears_[d.target] = d.clear;
    else pendingClears_.erase(d.target);
}

bool SdlRenderer::readTop(std::vector<uint8_t>& rgba, int& widthPx, int& heightPx) {
    // Binding also makes a missing texture and pays an owed clear, so what is read is what the
    // destination should show even if nothing was drawn.
    if (!bind()) return false;
    const Destination& d = top();
    widthPx = d.widthPx;
    heightPx = d.heightPx;
    // Four bytes a pixel, rows without padding: 100 x 50 takes 20000 bytes.
    rgba.resize(size_t(widthPx) * heightPx * 4);
    SDL_RenderSetClipRect(renderer_, nullptr);
    int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), widthPx * 4);
    applyClip(d);
    if (rc != 0) logWarn(kTag, "cannot read pixels: %s", SDL_GetError());
    return rc == 0;
}

// Opens the target for a moment on top of the stack so that readTop reads from it, then pops it;
// the entries below stay as they were, and this works inside a frame too.
bool SdlRenderer::saveTargetJpeg(RenderTarget* target, const std::string& path) {
    auto* t = static_cast<Target*>(target);
    if (t == nullptr) return false;
    beginTarget(target, {0, 0, 0, 0});
    // An owed clear wins over the pixels in the texture, because it belongs to a later begin than
    // they do.
    auto pending = pendingClears_.find(t);
    if (pending != pendingClears_.end()) {
        top().clear = pending->second;
        pendingClears_.erase(pending);
    } else if (t->texture != nullptr) {
        top().clearPending = false;  // keep what was drawn
    }  // else never drawn into (or lost with the context): transparent
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    bool ok = readTop(rgba, w, h);
    dests_.pop_back();
    return ok && saveRgba(rgba, w, h, path, true);
}

bool SdlRenderer::readFrame(std::vector<uint8_t>& rgba, int& widthPx, int& heightPx) {
    if (presents_) {
        // After a present the back buffer is undefined: only a captured frame can be given.
        if (captured_.empty()) return false;
        rgba = captured_;
        widthPx = capturedW_;
        heightPx = capturedH_;
        return true;
    }
    // readTop reads the top entry, so open targets and layers are set aside to uncover the window.
    // They go back in reverse order, which restores the stack; the next bind switches SDL back to
    // the upper one.
    std::vector<Destination> saved;
    while (dests_.size() > 1) {
        saved.push_back(dests_.back());
        dests_.pop_back();
    }
    bool ok = readTop(rgba, widthPx, heightPx);
    while (!saved.empty()) {
        dests_.push_back(saved.back());
        saved.pop_back();
    }
    // The window is opaque whatever alpha the drawing left in the buffer.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return ok;
}

bool SdlRenderer::saveFramePng(const std::string& path) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!readFrame(rgba, w, h)) {
        logWarn(kTag, "no finished frame to save as %s", path.c_str());
        return false;
    }
    return saveRgba(rgba, w, h, path, false);
}

// -- Texture pool (layers and masks, reused every frame) ------------------------------------------

SDL_Texture* SdlRenderer::acquire(int widthPx, int heightPx) {
    // Only an exact size fits, because layers and masks are copied whole onto their destination.
    // The old pixels are still there: a layer clears them through clearPending, and endStencil
    // clears a mask itself.
    for (auto& p : pool_)
        if (!p.inUse && p.widthPx == widthPx && p.heightPx == heightPx) {
            p.inUse = true;
            return p.texture;
        }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, widthPx, heightPx);
    if (t == nullptr) {
        logError(kTag, "cannot create a %d x %d layer: %s", widthPx, heightPx, SDL_GetError());
        return nullptr;
    }
    pool_.push_back({t, widthPx, heightPx, true});
    return t;
}

// The texture stays in the pool for the next acquire of its size; it is destroyed only by
// contextLost or the destructor.
void SdlRenderer::release(SDL_Texture* texture) {
    for (auto& p : pool_)
        if (p.texture == texture) p.inUse = false;
}

}  // namespace eng::sdl
