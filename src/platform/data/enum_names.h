#pragma once
// Enumerations that data files name by their members: specialise EnumNames<E> with the member
// names in value order (values 0, 1, 2, ...).
//
//   template <> struct plat::EnumNames<TypeItem> {
//     static constexpr std::array<const char*, 9> names{"Null", "Coin", ...};
//   };

#include <cstddef>
#include <type_traits>

namespace plat {

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::names; };

template <NamedEnum E>
const char* enumName(E value) {
  const auto index = static_cast<size_t>(value);
  return index < EnumNames<E>::names.size() ? EnumNames<E>::names[index] : "?";
}

}  // namespace plat
