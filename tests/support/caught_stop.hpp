// Catching the stop that ends a piece of code, so that a test can check its code, file and line.
#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "tagger/store/stop.hpp"

namespace moravil::testing {

// The stop the code ends with. When it ends without one, a test failure is recorded and an
// empty stop (code 0) is returned, so that the caller's checks of its fields fail as well.
template <class Code>
stop caught_stop(Code&& code) {
    try {
        std::forward<Code>(code)();
    } catch (const stop& e) {
        return e;
    }
    ADD_FAILURE() << "the code ended without a stop";
    return stop{};
}

}  // namespace moravil::testing
