// The return reminder's text in the player's language.
#pragma once

namespace kelpo {

// Types 1..3 pick their own text; any other value the simplified-Chinese one.
const char* reminderText(int languageType);

}  // namespace kelpo
