// Text between the game (UTF-8) and Java (UTF-16). JNI's own UTF-8 calls expect Java's modified
// UTF-8, which a character outside the BMP or a stray byte would break; converting here keeps
// every text intact and makes bad bytes visible as U+FFFD instead of undefined behaviour.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace kelpo::bridge {

// Invalid or truncated sequences become U+FFFD, one per bad byte.
std::u16string utf8ToUtf16(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string utf16ToUtf8(std::u16string_view utf16);

// A new local reference (the caller deletes it); null for a null text or when the VM is out of
// memory (then with an OutOfMemoryError pending).
jstring toJavaString(JNIEnv* env, const char* utf8);
// Empty for a null string.
std::string fromJavaString(JNIEnv* env, jstring text);

}  // namespace kelpo::bridge
