/*
 * Queues the analytics events of the start-up read in TitleStartup: the language's on a first
 * start, then the reminder's from the minutes already read, which are also logged.
 */
#include "game/title/startup_writes.h"

#include "engine/platform/Log.h"
#include "game/title/analytics_labels.h"

namespace kelpo {

void storeFirstStartLanguage(int languageType, TitleStartup& out) {
    out.events.emplace_back("LANG_TYPE", languageLabel(languageType));
}

void finishTitleStartup(TitleStartup& s) {
    s.events.emplace_back("PUSH_INFO", pushLabel(s.minutes));
    eng::logDebug("title", "start-up read: lang %d, minutes %d, sound %d, music %d", s.languageType, s.minutes, s.sound,
                  s.music);
}

}  // namespace kelpo
