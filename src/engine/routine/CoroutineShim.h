#pragma once
// The one place that includes the coroutine header. The web toolchain's libc++ only ships
// <experimental/coroutine>, so the names are aliased into engine::coro for both cases.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
// Its compiler warns at every coroutine that the experimental traits are deprecated; they are
// the only ones it has. The pragma holds for the rest of each file that includes this header.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif
