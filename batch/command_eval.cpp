#include "arguments.h"
#include "commands.h"

#include "common/common.h"
#include "report/script/script.h"

#include <charconv>
#include <iostream>

namespace kestrova::batch {

namespace {

std::string valueText(const script::Value& value)
{
    if (value.isString())
        return cp874ToUtf8(value.asString());
    if (value.isInteger())
        return std::to_string(value.asInteger());
    if (value.isBoolean())
        return value.asBoolean() ? "True" : "False";
    if (value.isDouble()) {
        // The shortest text that reads back as the same double.
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.asDouble());
        return std::string(buffer, result.ptr);
    }
    if (value.isObject())
        return value.asObject() ? std::string(value.asObject()->className()) : "nil";
    return {};
}

} // namespace

// The words form one expression (so that `eval 1 + 2` works as well as `eval "1 + 2"`), written in UTF-8.
int runEval(const std::vector<std::string>& words)
{
    if (words.empty())
        throw UsageError("Name the expression to evaluate");
    std::string expression;
    for (const std::string& word : words)
        expression += (expression.empty() ? "" : " ") + word;
    script::Value value;
    try {
        script::ScriptExpression bound(utf8ToCp874(expression));
        value = bound.evaluate();
    } catch (const script::EScriptError& error) {
        // Its text may quote the expression's code page 874 characters.
        throw KestrovaError(cp874ToUtf8(error.what()));
    }
    std::cout << valueText(value) << '\n';
    return 0;
}

} // namespace kestrova::batch
