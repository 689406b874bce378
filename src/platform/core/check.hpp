#pragma once
// RW_CHECK guards against a caller's mistake (parenting an object under its own child, ...), never against
// bad data: data errors are Results naming the file. In a debug build a broken check stops the program at
// once with file:line and the condition, so the mistake is found where it is made. In a release build it is
// logged once per place and the expression reads false, so the caller takes its safe way out:
//
//     if (!RW_CHECK(!isAncestor, "setParent would make a cycle")) return;

namespace rw::detail {

#ifdef NDEBUG
inline constexpr bool kChecksAbort = false;
#else
inline constexpr bool kChecksAbort = true;
#endif

/// Reports a broken check (aborting when checks abort); `told` keeps the release build to one line per place.
bool checkFailed(const char* condition, const char* message, const char* file, int line, bool& told);

}  // namespace rw::detail

#define RW_CHECK(condition, message)                                                                     \
    (static_cast<bool>(condition) ||                                                                     \
     ::rw::detail::checkFailed(#condition, message, __FILE__, __LINE__, []() -> bool& {                  \
         static bool told = false;                                                                       \
         return told;                                                                                    \
     }()))
