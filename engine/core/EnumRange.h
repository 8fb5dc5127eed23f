#pragma once
// Numbers read from a file or a reply become enum values only once they name one: converting
// any other number is undefined (and a switch or a table index on it reads past its cases).
#include <initializer_list>
#include <type_traits>

#include "engine/core/Log.h"

namespace eng {

// `v` as an E when lo <= v <= hi, else `fallback` and one log line naming `what`.
template <typename E>
E enumInRange(long long v, E lo, E hi, E fallback, const char* what) {
    using U = std::underlying_type_t<E>;
    if (v >= static_cast<long long>(static_cast<U>(lo)) && v <= static_cast<long long>(static_cast<U>(hi)))
        return static_cast<E>(static_cast<U>(v));
    log("%s %lld is out of range; %lld used", what, v, static_cast<long long>(static_cast<U>(fallback)));
    return fallback;
}

// `v` as an E when it is one of `values`, else `fallback` and one log line naming `what`.
template <typename E>
E enumOneOf(long long v, std::initializer_list<E> values, E fallback, const char* what) {
    using U = std::underlying_type_t<E>;
    for (E e : values)
        if (v == static_cast<long long>(static_cast<U>(e))) return e;
    log("%s %lld is out of range; %lld used", what, v, static_cast<long long>(static_cast<U>(fallback)));
    return fallback;
}

}  // namespace eng
