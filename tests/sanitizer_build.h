// Whether this test program is built with AddressSanitizer (the asan preset, which also carries the
// undefined-behaviour checks). Such a build runs several times slower, so long tests do less there.
#pragma once

namespace kelpo::testing {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

}  // namespace kelpo::testing
