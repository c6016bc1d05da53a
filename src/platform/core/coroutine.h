#pragma once
// C++20 coroutines on both standard libraries we build with: the desktop's has <coroutine>, the
// web compiler's older one only <experimental/coroutine>.

#if __has_include(<coroutine>)
#include <coroutine>
namespace plat::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace plat::co
#else
#include <experimental/coroutine>
namespace plat::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace plat::co
#endif
