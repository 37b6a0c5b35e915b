// Test helper: runs an action and tells whether it threw an IOException pointer (deleted here).
#pragma once

#include "core/exception.h"

template <typename Action>
bool throwsIOException(Action action) {
    try {
        action();
    } catch (IOException* e) {
        deleteException(e);
        return true;
    }
    return false;
}
