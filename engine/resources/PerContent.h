// What a program has learned about the content's entries (that a sound is there, a picture's
// size), kept while the content source stays the same one: content does not change while the game
// runs, and looking again costs an open of the entry (an asset on a phone) each time.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/resources/ContentSource.h"

namespace eng {

template <class Value>
class PerContent {
public:
    // What is known of `content`'s entries by name; forgotten when it is another source than the
    // last one asked about.
    std::unordered_map<std::string, Value>& of(const std::shared_ptr<const ContentSource>& content) {
        if (source_.lock() != content) {
            known_.clear();
            source_ = content;
        }
        return known_;
    }

private:
    std::unordered_map<std::string, Value> known_;
    std::weak_ptr<const ContentSource> source_;
};

}  // namespace eng
