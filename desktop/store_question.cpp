/*
 * Fills the path and the reason into the translated message and asks the host; any answer but 2,
 * the second choice, plays on.
 */
#include "desktop/store_question.h"

#include "desktop/dialog_words.h"

namespace desktop {

bool playWithoutSaving(GameHost& host, const std::string& path, const std::string& reason) {
    const kelpo::DesktopTexts& w = dialogWords(dialogLanguageType());
    const std::string message = fillIn(fillIn(w.storeMessage, "path", path), "reason", reason);
    return host.ask(w.storeTitle, message, {w.storePlay, w.storeQuit}) != 2;
}

}  // namespace desktop
