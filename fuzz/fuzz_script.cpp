#include "report/script/script.h"
#include "reportfuncs/registration.h"

#include <cstdint>
#include <string_view>

using namespace kestrova::script;

// Any source either builds or is refused with a script error naming its place; a module that builds may
// fail when run only with a script error, within its step limit.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const kestrova::ReportFunctionRegistration reportFunctions;
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    try {
        ScriptModule module(source);
        module.setStepLimit(100'000);
        if (module.findRoutine("Main"))
            module.call("Main");
    } catch (const EScriptError&) {
    }
    return 0;
}
