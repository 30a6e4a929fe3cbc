// One Java VM per test program, started with the host's class path (-Xcheck:jni) and the game
// library loaded through it, as a phone's activity loads it; the programs that play the game
// through the real host share it. `host()` is null until the environment has set up.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/jvm/JavaHost.h"

namespace jvmtest {

class HostEnvironment : public ::testing::Environment {
public:
    static kelpo::JavaHost* host() { return host_.get(); }
    void SetUp() override {
        std::string error;
        kelpo::JavaHost::Options options;
        options.jvmOptions = {"-Xcheck:jni"};
        host_ = kelpo::JavaHost::start(options, &error);
        ASSERT_TRUE(host_) << error;
        ASSERT_TRUE(host_->loadLibrary(KELPO_GAME_LIBRARY, &error)) << error;
    }

private:
    static inline std::unique_ptr<kelpo::JavaHost> host_;
};
[[maybe_unused]] inline const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new HostEnvironment);

}  // namespace jvmtest
