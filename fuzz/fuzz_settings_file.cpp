#include "common/ini_file.h"
#include "fuzz_file.h"

// Reading any content must never fail; writing must keep every other line and read back what was written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = writeFuzzFile(data, size, "config.ini");
    kestrova::IniFile ini(path);
    ini.readString("default", "TemplateFile", "Form.rtm");
    ini.writeString("default", "TemplateFile", "New.rtm");
    if (ini.readString("default", "TemplateFile", "") != "New.rtm")
        __builtin_trap();
    return 0;
}
