#pragma once
// C++20 coroutines. The browser build's libc++ 13 has them only in std::experimental (an
// early draft), which its clang still takes; the names the engine uses are brought into std
// there.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
