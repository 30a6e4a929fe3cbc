// The game's own words in one language: the short texts of the scenes, alerts and the reminder.
// One LanguageTexts per language (language_texts_<code>.cpp); the catalogue's creature texts are
// apart (catalogue_texts_<code>.cpp). A language's row in languages.h points at both.
#pragma once

#include <array>

namespace kelpo {

// An alert of the host: a title, a message and up to three buttons ("NONE": no third button).
struct AlertTexts {
    const char* title;
    const char* message;  // the tweet offer's has "%d" where the points go
    const char* button1;
    const char* button2;
    const char* button3;
};

// The desktop's stand-ins for screens a phone shows itself (the desktop program and its Java host
// show them as dialogs over the game window). "{path}" and "{reason}" are filled in by the program.
struct DesktopTexts {
    const char* exitTitle;      // the exit advertisement's stand-in: a question to leave
    const char* exitQuestion;
    const char* exitLeave;
    const char* exitStay;
    const char* adTitle;        // a full-screen advertisement's stand-in
    const char* adMessage;
    const char* adClose;
    const char* tweetTitle;     // the trip to the tweet app, acted out
    const char* tweetMessage;
    const char* tweetBack;
    const char* storeTitle;     // a store this run cannot write
    const char* storeMessage;   // "{path}" the store, "{reason}" why
    const char* storePlay;
    const char* storeQuit;
};

struct LanguageTexts {
    const char* reminder;           // the return reminder's text
    const char* tweetTitle;         // the tweet's title line (the game's title)
    const char* tweetAndroid;       // the tweet's store link lines: before the Android link,
    const char* tweetIphone;        //   before the iPhone link,
    const char* tweetLinkEnd;       //   and after each link
    const char* levelLabel;         // the level-up panel's level, "%d" the level
    const char* cookingHint;        // under the creature in the picture book's detail panel
    const char* adviceTitle;        // the title's advice to allow notifications
    const char* adviceMessage;
    std::array<const char*, 4> videoQueries;  // video search queries by query index, "%s" the word
    AlertTexts reviewRequest;
    AlertTexts completionReview;    // the review request after the game is complete
    AlertTexts videoNotice;         // the video app is missing
    AlertTexts tweetOffer;
    DesktopTexts desktop;
};

extern const LanguageTexts kWordsJapanese;
extern const LanguageTexts kWordsEnglish;
extern const LanguageTexts kWordsTraditionalChinese;
extern const LanguageTexts kWordsSimplifiedChinese;

}  // namespace kelpo
