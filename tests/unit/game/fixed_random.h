// A random source for rule tests: hands out the given values in order and reports a test failure
// when a rule draws more than it was given, so tests also pin down how many numbers a rule uses.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/play/rules/random_source.h"

namespace testsupport {

class FixedRandom {
public:
    explicit FixedRandom(std::vector<std::uint32_t> values)
        : state_(std::make_shared<State>(State{std::move(values), 0})) {}

    kelpo::RandomSource source() const {
        auto state = state_;
        return [state]() -> std::uint32_t {
            if (state->next >= state->values.size()) {
                ADD_FAILURE() << "drew more than " << state->values.size() << " numbers";
                return 0;
            }
            return state->values[state->next++];
        };
    }
    std::size_t drawn() const { return state_->next; }

private:
    struct State {
        std::vector<std::uint32_t> values;
        std::size_t next;
    };
    std::shared_ptr<State> state_;
};

}  // namespace testsupport
