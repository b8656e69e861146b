#pragma once

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Numbers.h"
#include "runtime/events/EventManager.h"

namespace GameLogic::CustomDefines {

/// The arguments of a named getter or action, checked as they are read.
class Arguments {
public:
    Arguments(const EventArgs& values) : m_Values(values) {}

    bool empty() const { return m_Values.empty(); }

    const Value& operator[](std::size_t index) const {
        if (index >= m_Values.size())
            throw RangeError(fmt::format("argument {} is missing", index + 1));
        return m_Values[index];
    }

    /// Neither a text nor a float will do.
    int Int(std::size_t index) const { return (*this)[index].Get<int>(); }
    std::string Text(std::size_t index) const { return (*this)[index].ToString(); }
    /// A bool, or its text.
    bool Flag(std::size_t index) const { return ParseBool(Text(index)); }

private:
    const EventArgs& m_Values;
};

} // namespace GameLogic::CustomDefines
