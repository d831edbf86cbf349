#pragma once
// The one place that provides bit_cast. The web toolchain's libc++ lacks std::bit_cast; its
// compiler has the builtin the standard one is made of, so engine::bit_cast is that builtin
// there and std::bit_cast everywhere else.
#include <bit>
#include <type_traits>
#include <version>

namespace engine {

#if defined(__cpp_lib_bit_cast)
using std::bit_cast;
#else
template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

}  // namespace engine
