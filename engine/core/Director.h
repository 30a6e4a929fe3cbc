// The director: the scene stack, the tick, and the engine's managers.
//
// One tick (mainLoop(dt)):
//   1. the tick-start hook, then what other threads posted to the inbox, then the tasks queued
//      before this tick (host callbacks);
//   2. actions advance by dt;
//   3. per-frame updates and timers run;
//   4. the running scene is drawn through the renderer, if one is set (and the tick is drawn);
//      then nodes removed during the tick are destroyed; after a scene exited, the textures
//      nobody holds go and the freed memory is given back (FreedMemory.h).
// In the tick after a scene was entered, before step 1, every picture it (or anyone) added that
// has not been drawn yet is decoded (TextureCache::prepareAll): the entering tick's frame decodes
// only what it shows (the start-up's first frame), and play reads no picture file.
// While the animation is stopped mainLoop does nothing at all.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ThreadInbox.h"
#include "engine/math/Geometry.h"

namespace eng {

class ActionManager;
class KeypadDispatcher;
class Node;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;
class TransitionFade;

inline constexpr double kDefaultFadeSeconds = 0.3;

class Director {
public:
    static Director& instance();

    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    // Scenes and layers created afterwards take this size.
    void setWinSize(Size size) { winSize_ = size; }
    Size getWinSize() const { return winSize_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    // A stored switch: the 2D renderer draws in tree order either way.
    void setDepthTest(bool on) { depthTest_ = on; }
    bool isDepthTest() const { return depthTest_; }

    // -- Scene stack (the director owns every scene handed to it) -------------------------------
    // The first scene; with a scene already running it replaces the whole stack.
    void runWithScene(Scene* scene);
    // Covers the running scene with `scene` through a fade (none when fadeSeconds <= 0).
    void pushScene(Scene* scene);
    void pushScene(Scene* scene, double fadeSeconds);
    // At once: the top scene exits and is destroyed at the end of the tick; the one below resumes.
    // A transition still running is completed first.
    void popScene();
    // The transition scene while a fade runs, else the top of the stack; null when empty.
    Scene* getRunningScene() const;
    bool isInTransition() const { return transition_ != nullptr; }
    size_t sceneCount() const { return stack_.size(); }

    // -- Ticking ----------------------------------------------------------------------------------
    void mainLoop(double dt) { mainLoop(dt, true); }
    // A tick whose picture nobody looks at skips step 4 (a headless driver draws only the last
    // tick of a run of ticks: drawing changes no state, so what it shows is the same).
    void mainLoop(double dt, bool drawn);
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    uint64_t tickCount() const { return ticks_; }
    // Runs at step 1 of the next tick that runs (tasks queued during step 1 wait a tick more).
    void queueTask(std::function<void()> task);
    void setTickStartHook(std::function<void()> hook) { tickStartHook_ = std::move(hook); }
    // Work from other threads (a host calling from its own thread), drained in step 1. The only
    // member of the director another thread may use.
    ThreadInbox& inbox() { return inbox_; }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    TouchDispatcher* getTouchDispatcher() const { return touchDispatcher_.get(); }
    KeypadDispatcher* getKeypadDispatcher() const { return keypadDispatcher_.get(); }

    // Ends every scene and frees every node, queued task and registration (tests, shutdown).
    // The renderer, window size and interval stay.
    void reset();

    // Internal: the transition calls this when its fade has run.
    void finishTransition();

private:
    Director();
    void draw();
    bool drawsPixels() const;
    void giveFreedMemoryBack();

    Renderer* renderer_ = nullptr;
    Size winSize_{640, 1136};
    double animationInterval_ = 1.0 / 60;
    bool depthTest_ = false;
    bool animating_ = true;
    bool sceneLeft_ = false;  // a scene exited: the tick's end lets go of textures nobody holds
    bool sceneEntered_ = false;   // a scene entered or resumed in this tick
    bool picturesWaiting_ = false;  // the next tick starts by decoding the pictures not drawn yet
    // While pixels are drawn, freed memory (removed nodes, replaced texts) is given back at most
    // this often within a scene; at once when a scene is left or its pictures are decoded.
    static constexpr double kReturnFreedEverySeconds = 0.5;
    double sinceMemoryReturned_ = 0;  // seconds of ticks
    uint64_t ticks_ = 0;

    std::vector<Scene*> stack_;
    TransitionFade* transition_ = nullptr;

    std::vector<std::function<void()>> tasks_;
    std::function<void()> tickStartHook_;
    ThreadInbox inbox_;

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<KeypadDispatcher> keypadDispatcher_;
};

}  // namespace eng
