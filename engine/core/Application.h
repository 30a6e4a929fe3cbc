// The one application object: the platform calls its lifecycle hooks.
#pragma once

#include <string>

namespace eng {

class Application {
public:
    // The newest application becomes the instance.
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* instance();

    // After the platform is ready (window, files, the first tick still to come). false = give up.
    virtual bool applicationDidFinishLaunching() { return true; }
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // The device's language as a lower-case ISO 639 code ("ja", "en", "zh").
    std::string getCurrentLanguageCode() const;
};

}  // namespace eng
