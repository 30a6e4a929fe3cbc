// Why a store cannot be written, in words for the player: said on standard error and in the
// dialog at the start (store_question.h).
#pragma once

#include <string>

namespace desktop {

// The reason the store at `path` could not be opened for writing (`readOnly`: it was opened,
// but only to be read), from what is at its folder and file now.
std::string storeProblem(const std::string& path, bool readOnly);

}  // namespace desktop
