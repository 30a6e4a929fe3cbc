// The phone's language: the device's list as SDL gives it (here through SDL's locale hint, the way
// a test names a phone's list), the first language the game has, the environment where SDL names
// none, and --lang over both.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlLocales.h"
#include "engine/platform/Platform.h"
#include "game/ui/device_language.h"

namespace {

// Puts the SDL source and a device of the test's own in place, and an environment that names
// nothing, so that only the hint speaks; everything is put back afterwards.
class SdlLocales : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        eng::DeviceInfo::setLocaleSource(&eng::sdl::preferredLocales);
        eng::platform().device = &device_;
    }
    void TearDown() override {
        SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "");
        for (std::size_t i = 0; i < std::size(kVariables); ++i)
            if (saved_[i]) setenv(kVariables[i], saved_[i]->c_str(), 1);
        eng::resetPlatform();
    }
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    std::vector<std::optional<std::string>> saved_;
    eng::DeviceInfo device_;
};

TEST_F(SdlLocales, TheFirstLanguageOfTheDeviceThatTheGameHas) {
    struct Case {
        const char* locales;  // the device's list, most wanted first
        const char* code;     // the language the game takes
        int type;             // 1 Japanese, 2 English (any other), 3 Chinese
    };
    const Case cases[] = {
        {"ja_JP", "ja", 1},
        {"en_US", "en", 2},
        {"en_GB,ja_JP", "en", 2},
        {"fr_FR", "fr", 2},
        // Chinese of every script and region is the game's traditional Chinese (its one rule).
        {"zh_TW", "zh", 3},
        {"zh-Hant", "zh", 3},
        {"zh_HK", "zh", 3},
        {"zh_CN", "zh", 3},
        {"zh-Hans", "zh", 3},
        {"zh_SG", "zh", 3},
        {"zh", "zh", 3},
        // A first language the game does not have gives way to the next one it has.
        {"fr_FR,ja_JP", "ja", 1},
        {"de,ko_KR,zh_TW,ja", "zh", 3},
        {"fr_FR,de_DE", "fr", 2},
    };
    for (const Case& c : cases) {
        SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, c.locales);
        EXPECT_EQ(kelpo::deviceLanguageCode(), c.code) << c.locales;
        EXPECT_EQ(kelpo::deviceLanguageType(), c.type) << c.locales;
    }
}

TEST_F(SdlLocales, TheEnvironmentDecidesWhereSdlNamesNone) {
    // SDL reads LANG and LANGUAGE (both unset here), never LC_ALL: it names nothing.
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "");
    EXPECT_TRUE(eng::sdl::preferredLocales().empty());
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(device_.languageCodes(), std::vector<std::string>{"ja"});
    unsetenv("LC_ALL");
    EXPECT_EQ(device_.languageCodes(), std::vector<std::string>{"en"});
}

TEST_F(SdlLocales, LangOptionOverridesTheDevice) {
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "ja_JP,zh_TW");
    EXPECT_EQ(device_.languageCodes(), (std::vector<std::string>{"ja", "zh"}));
    device_.setLanguageCode("en");
    EXPECT_EQ(device_.languageCodes(), std::vector<std::string>{"en"});
    EXPECT_EQ(kelpo::deviceLanguageType(), 2);
}

}  // namespace
