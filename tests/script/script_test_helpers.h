#pragma once

#include "report/script/script.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

// The value of an expression over the standard library, as text that shows its type: 'text', 12, 1.5, True.
inline std::string evalText(const std::string& expression)
{
    using namespace kestrova::script;
    ScriptExpression bound(expression);
    const Value value = bound.evaluate();
    if (value.isString())
        return "'" + value.asString() + "'";
    if (value.isInteger())
        return std::to_string(value.asInteger());
    if (value.isBoolean())
        return value.asBoolean() ? "True" : "False";
    if (value.isDouble()) {
        std::ostringstream out;
        out.precision(17);
        out << value.asDouble() << "d";
        return out.str();
    }
    return "?";
}

// The text of the error an expression or module raises, or "no error".
template <class Work> std::string errorText(Work&& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

struct EvalCase {
    std::string expression;
    std::string expected;
};

inline void expectAll(std::initializer_list<EvalCase> cases)
{
    for (const EvalCase& c : cases) {
        std::string actual;
        try {
            actual = evalText(c.expression);
        } catch (const std::exception& error) {
            actual = std::string("error: ") + error.what();
        }
        EXPECT_EQ(actual, c.expected) << "expression: " << c.expression;
    }
}
