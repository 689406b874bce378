#pragma once
// The one place that includes the coroutine header, so a toolchain with only the coroutine TS can map it here.
#if __has_include(<coroutine>)
#include <coroutine>
namespace rw::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace rw::co
#else
#include <experimental/coroutine>
namespace rw::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace rw::co
#endif
