#pragma once
// A table with the indexes First ... Last, as the rules count (pieces from
// 1); any other index is the "subscript out of range" run-time error.
#include "Numbers.h"
#include "RuntimeError.h"

#include <array>

namespace platform {

template <class T, int First, int Last>
class Table {
public:
    T &operator[](int index)
    {
        check(index);
        return m_items[static_cast<std::size_t>(index - First)];
    }
    const T &operator[](int index) const
    {
        check(index);
        return m_items[static_cast<std::size_t>(index - First)];
    }
    static constexpr int first() { return First; }
    static constexpr int last() { return Last; }

private:
    static void check(int index)
    {
        if (index < First || index > Last)
            throw RuntimeError(RuntimeError::SubscriptOutOfRange, QStringLiteral("index %1").arg(index));
    }
    std::array<T, Last - First + 1> m_items{};
};

} // namespace platform
