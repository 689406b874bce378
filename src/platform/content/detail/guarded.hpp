#pragma once
// The readers of this module stop at the first fault by throwing ContentError from deep inside a document;
// at the module's surface that becomes the one-line failure of a Result, so no caller ever sees an exception.
#include <exception>
#include <type_traits>

#include "platform/content/content_error.hpp"
#include "platform/core/result.hpp"

namespace rw::content {

template <class Fn>
auto guarded(Fn&& fn) -> Result<std::invoke_result_t<Fn&>> {
    using T = std::invoke_result_t<Fn&>;
    try {
        if constexpr (std::is_void_v<T>) {
            fn();
            return {};
        } else {
            return fn();
        }
    } catch (const ContentError& e) {
        return Failure{e.what()};
    } catch (const std::exception& e) {  // a file system or allocation fault on the way
        return Failure{e.what()};
    }
}

}  // namespace rw::content
