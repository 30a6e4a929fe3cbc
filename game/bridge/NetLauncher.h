// Links, video search, the tweet composer and the app's end, on the host's activity class
// "com/vantorel/tombravel/tombravel". Each operation forwards to a free function that looks the
// Java method up itself and makes the call; a host without the method skips it.
#pragma once

namespace NativeExt {

class NetLauncher {
public:
    // Opens the address outside the game (browser or store app).
    static void launchUrl(const char* url);
    // Starts the video app's search: the host's value, -1 when that app is missing; 0 when the
    // call could not be made (the caller then treats the search as started).
    static int SearchYTIntent(const char* query);
    // Opens the composer with the text and the picture file; the outcome comes back as
    // AndTwitterNotInstall.
    static void tweetUrlPic(const char* text, const char* imagePath);
    // Asks the host to finish the app.
    static void AppEND_REQUEST_FROM_KIRUS();
};

void launchUrlJNI(const char* url);
int SearchYTIntentJNI(const char* query);
void tweetPicJNI(const char* text, const char* imagePath);
void AppEND_REQUEST_FROM_KIRUSJNI();

}  // namespace NativeExt
