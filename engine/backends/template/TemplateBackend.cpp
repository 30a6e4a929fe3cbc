// What a new backend must provide: a skeleton to copy into backends/<name>/ and fill in. It is
// compiled with the engine and linked into nothing, so it fails to build the moment an interface
// gains a function it does not implement. backends/null is the smallest real backend,
// backends/sdl the complete one.
//
// A backend provides three objects and does four things:
//   Renderer       draws triangles, clips, stencil layers, off-screen targets  (platform/Renderer.h)
//   TextureSource  makes pictures, texts and stand-ins as Textures       (platform/TextureSource.h)
//   AudioBackend   plays effects and music                                  (audio/AudioBackend.h)
//   install()      hands the three to the engine at start-up
//   input          feeds touches, the back key and background/foreground to the engine
//   frame()        runs one tick per frame
//   context lost   calls TextureCache::reloadAll once the drawing context is made again
#include <type_traits>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/KeypadDispatcher.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/TextureSource.h"
#include "engine/resources/TextureCache.h"

namespace eng::backend_template {

class TemplateRenderer : public Renderer {
public:
    // The window in points; scenes take this size (install gives it to the director).
    Size windowSizePoints() const override { return {}; }
    // Every frame is one begin/end pair; begin clears to `clear`.
    void beginFrame(Color4B) override {}
    void endFrame() override {}
    // Vertices in window points, uv 0..1 with v = 0 on the top row, colour multiplies the texel;
    // a null texture draws the colours alone. The texture is one this backend's source made.
    void drawTriangles(const Texture*, const Vertex*, int, BlendMode) override {}
    // Clips nest: each is intersected with the one around it.
    void pushClipRect(Rect) override {}
    void popClipRect() override {}
    // The clipping node's layer: draws go into a fresh transparent layer; between beginStencil and
    // endStencil they only build the mask; endStencil keeps the layer where the mask is (inverted:
    // is not) set; popLayer blends the layer onto what was below.
    void pushLayer() override {}
    void beginStencil() override {}
    void endStencil(float, bool) override {}
    void popLayer() override {}
    // Off-screen pictures. A begin/end pair with nothing drawn must cost next to nothing: defer
    // the clear until the first draw or save. Saving writes a JPEG and says whether it did.
    RenderTarget* createTarget(int, int) override { return nullptr; }
    void destroyTarget(RenderTarget*) override {}
    void beginTarget(RenderTarget*, Color4B) override {}
    void endTarget() override {}
    bool saveTargetJpeg(RenderTarget*, const std::string&) override { return false; }
    // The last finished frame, RGBA top row first; false when there are no pixels.
    bool readFrame(std::vector<uint8_t>&, int&, int&) override { return false; }
    bool saveFramePng(const std::string&) override { return false; }
};

class TemplateTextureSource : public TextureSource {
public:
    // The picture of a content name (FileUtils::instance().content()); null when it cannot be
    // opened or decoded: the cache then asks for the stand-in. A trimmed picture's texture is
    // made at the file's size and placed by readPictureGeometry's answer (placeInPicture).
    TexturePtr loadImage(const std::string&) override { return nullptr; }
    // White text on transparent, laid out as TextLayout.h says (the label tints it).
    TexturePtr renderText(const TextRequest&) override { return nullptr; }
    // Small and visible. Null only if even that fails (the cache falls back to the built-in).
    TexturePtr makeMissingTexture(const std::string&) override { return nullptr; }
    // Straight-alpha RGBA texels, top row first; null when the backend cannot make it.
    TexturePtr makeTexture(const std::string&, int, int, const uint8_t*) override { return nullptr; }
    // After a lost drawing context: the renderer's GPU objects first, then every texture made
    // here that is still held, again in place (the same Texture objects stay valid).
    void reloadTextures() override {}
};

class TemplateAudioBackend : public AudioBackend {
public:
    // Files come by their content name, opened from FileUtils::instance().content(). A file that
    // cannot be played is skipped, never fatal.
    void preloadEffect(const SoundFile&) override {}
    int playEffect(const SoundFile&) override { return 0; }  // 0 = nothing plays
    void setEffectsVolume(float) override {}                 // 0..1
    void preloadMusic(const SoundFile&) override {}
    void playMusic(const SoundFile&, bool) override {}
    void stopMusic(bool) override {}  // true: also free the music
    void setMusicVolume(float) override {}
    void shutdown() override {}  // entering the background; the next call opens the device again
};

static_assert(!std::is_abstract_v<TemplateRenderer>);
static_assert(!std::is_abstract_v<TemplateTextureSource>);
static_assert(!std::is_abstract_v<TemplateAudioBackend>);

// At start-up, before the application launches. Undo it (null) before the objects go.
void install(TemplateRenderer& renderer, TemplateTextureSource& textures, TemplateAudioBackend& audio) {
    Director::instance().setWinSize(renderer.windowSizePoints());
    Director::instance().setRenderer(&renderer);
    TextureCache::instance().setSource(&textures);
    AudioEngine::instance().setBackend(&audio);
}

// Input, in window points with the origin bottom-left and y up; one touch at a time.
void touchDown(Vec2 at) { Director::instance().getTouchDispatcher()->touchBegan(at); }
void touchMove(Vec2 at) { Director::instance().getTouchDispatcher()->touchMoved(at); }
void touchUp(Vec2 at) { Director::instance().getTouchDispatcher()->touchEnded(at); }
void backKey() { Director::instance().getKeypadDispatcher()->dispatchBack(); }
void enterBackground() {
    Director::instance().getTouchDispatcher()->touchCancelled();  // a finger down is lost
    if (Application* app = Application::instance()) app->applicationDidEnterBackground();
}
void enterForeground() {
    if (Application* app = Application::instance()) app->applicationWillEnterForeground();
}

// Once per frame, with the seconds since the last one.
void frame(double dt) { Director::instance().mainLoop(dt); }

// The drawing context was lost and made again.
void contextRestored() { TextureCache::instance().reloadAll(); }

}  // namespace eng::backend_template
