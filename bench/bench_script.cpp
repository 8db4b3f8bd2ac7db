// Per-call cost of a layout event handler as the report engine runs it once per record: a pipeline field read,
// a registered function call and an element property write, all bound once before the loop.

#include "report/script/script.h"

#include "common/text.h"

#include <benchmark/benchmark.h>

using namespace kestrova;
using namespace kestrova::script;

namespace {

class Label : public ScriptObject {
public:
    std::string_view className() const override { return "TppLabel"; }
    std::optional<ScriptProperty> findProperty(std::string_view name) const override
    {
        if (sameTextIgnoringCase(name, "Caption"))
            return ScriptProperty{0, ScriptType::string()};
        return std::nullopt;
    }
    Value getProperty(int) const override { return Value(caption); }
    void setProperty(int, const Value& value) override { caption = value.asString(); }

    std::string caption;
};

class Pipeline : public ScriptPipeline {
public:
    std::optional<int> findField(std::string_view name) const override
    {
        return sameTextIgnoringCase(name, "ID") ? std::optional<int>(0) : std::nullopt;
    }
    Value fieldValue(int) const override { return Value(id); }

    std::string id = "00000000001";
};

void EventHandler(benchmark::State& state)
{
    Label label;
    Pipeline data;
    ScriptBindings bindings;
    bindings.addObject("Label1", label);
    bindings.addPipeline("Data", data);
    ScriptModule module(R"(
        procedure Label1OnPrint;
        begin
          Label1.Caption := Copy(Data['ID'], 1, 7) + '-' + IntToStr(Length(Data['ID']));
        end;)",
                        bindings);
    const Signature* handler = module.findRoutine("Label1OnPrint");
    for (auto _ : state) {
        module.call(*handler);
        benchmark::DoNotOptimize(label.caption);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EventHandler);

void LoopInsideOneCall(benchmark::State& state)
{
    ScriptModule module(R"(
        function Sum(n: Integer): Integer;
        var i: Integer;
        begin
          for i := 1 to n do Result := Result + i mod 7;
        end;)");
    Value n(std::int32_t{1000});
    for (auto _ : state)
        benchmark::DoNotOptimize(module.call("Sum", {&n, 1}));
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(LoopInsideOneCall);

// Building a string one character at a time: the cost per character must stay flat as the string grows.
void AppendToAString(benchmark::State& state)
{
    ScriptModule module(R"(
        function Build(n: Integer): Integer;
        var i: Integer; s: String;
        begin
          for i := 1 to n do s := s + 'x';
          Result := Length(s);
        end;)");
    Value n(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(module.call("Build", {&n, 1}));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(AppendToAString)->Arg(10000)->Arg(100000)->Arg(1000000);

} // namespace
