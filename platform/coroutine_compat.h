#pragma once
// g++ has <coroutine>; emscripten's libc++ only <experimental/coroutine>. One alias for both.
#if __has_include(<coroutine>)
#include <coroutine>
namespace Velmora::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace Velmora::coro
#else
#include <experimental/coroutine>
namespace Velmora::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace Velmora::coro
#endif
