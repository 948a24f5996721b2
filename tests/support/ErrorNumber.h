#pragma once
#include "platform/core/RuntimeError.h"

// The run-time error number thrown by call, or 0 when none is thrown.
template <class F>
int errorNumberOf(F call)
{
    try {
        call();
    } catch (const platform::RuntimeError &error) {
        return error.number();
    }
    return 0;
}
