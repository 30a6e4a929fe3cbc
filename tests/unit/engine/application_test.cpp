/*
 * Checks that creating an application makes it the global instance, that its destruction clears
 * that again, and that the language code is read from the device at each call.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/platform/Platform.h"

namespace {

using namespace eng;

struct TestApp : Application {
    int launched = 0, background = 0, foreground = 0;
    // The comma expression counts the call and then returns true.
    bool applicationDidFinishLaunching() override { return ++launched, true; }
    void applicationDidEnterBackground() override { ++background; }
    void applicationWillEnterForeground() override { ++foreground; }
};

TEST(ApplicationTest, NewestApplicationIsTheInstanceUntilItIsDestroyed) {
    EXPECT_EQ(Application::instance(), nullptr);
    {
        TestApp app;
        EXPECT_EQ(Application::instance(), &app);
        Application::instance()->applicationDidFinishLaunching();
        Application::instance()->applicationDidEnterBackground();
        Application::instance()->applicationWillEnterForeground();
        // Adds up to 3 only if the base-class pointer reached the overrides.
        EXPECT_EQ(app.launched + app.background + app.foreground, 3);
    }
    EXPECT_EQ(Application::instance(), nullptr);
}

TEST(ApplicationTest, LanguageCodeComesFromTheDevice) {
    TestApp app;
    platform().device->setLanguageCode("ja");
    EXPECT_EQ(app.getCurrentLanguageCode(), "ja");
    platform().device->setLanguageCode("zh");
    EXPECT_EQ(app.getCurrentLanguageCode(), "zh");
    // The device outlives this test's application, so the code set here is cleared for later
    // tests.
    platform().device->clearLanguageCode();
}

}  // namespace
