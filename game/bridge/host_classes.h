// The host's Java classes the library calls, named once. JNI_OnLoad looks each up while the
// app's class loader is in effect, so that calls from any thread reach them.
#pragma once

namespace kelpo::bridge {

inline constexpr const char* kActivityClass = "com/vantorel/tombravel/tombravel";
inline constexpr const char* kAstClass = "com/vantorel/tombravel/NativeCodeAst";
inline constexpr const char* kHostClasses[] = {kActivityClass, kAstClass};

}  // namespace kelpo::bridge
