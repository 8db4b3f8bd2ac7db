#pragma once

// The standard library's functions are plain C++ functions; this adapter makes each one a registered
// function class whose execute operation reads the slots into the C++ parameters, calls it, writes non-const
// reference parameters back into their (var) slots and the return value into the result slot.

#include "function_registry.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace kestrova::script::internal {

template <std::size_t N> struct SignatureText {
    constexpr SignatureText(const char (&text)[N]) { std::copy_n(text, N, chars); }
    constexpr std::string_view view() const { return {chars, N - 1}; }

    // The function's name: the word after "function" or "procedure".
    constexpr std::string_view name() const
    {
        const std::string_view text = view();
        const std::size_t start = text.find(' ') + 1;
        return text.substr(start, text.find_first_of("(:;", start) - start);
    }

    char chars[N];
};

template <class Category, SignatureText Signature, auto Compute> class StandardFunction final : public Category {
public:
    std::string GetSignature() const override { return std::string(Signature.view()); }
    void ExecuteFunction(TraParamList&) override { run(Compute); }

private:
    template <class Result, class... Args> void run(Result (*compute)(Args...))
    {
        runWith(compute, std::index_sequence_for<Args...>{});
    }

    template <class Result, class... Args, std::size_t... I>
    void runWith(Result (*compute)(Args...), std::index_sequence<I...>)
    {
        std::tuple<std::remove_cvref_t<Args>...> arguments;
        (this->GetParamValue(static_cast<int>(I), std::get<I>(arguments)), ...);
        if constexpr (std::is_void_v<Result>)
            std::apply(compute, arguments);
        else
            this->SetParamValue(static_cast<int>(sizeof...(Args)), std::apply(compute, arguments));
        (writeBack<Args>(static_cast<int>(I), std::get<I>(arguments)), ...);
    }

    template <class Arg, class T> void writeBack(int index, const T& value)
    {
        if constexpr (std::is_lvalue_reference_v<Arg> && !std::is_const_v<std::remove_reference_t<Arg>>)
            this->SetParamValue(index, value);
    }
};

template <class Category, SignatureText Signature, auto Compute> void registerStandard(TraFunctionRegistry& registry)
{
    registry.RegisterFunction(Signature.name(), TraFunctionClass::of<StandardFunction<Category, Signature, Compute>>());
}

} // namespace kestrova::script::internal
