#pragma once

#include "report/report.h"

#include <string>

// A layout template read from `directory` as the print commands read it.
inline kestrova::report::TppReport loadLayoutFile(const std::string& directory, const std::string& name)
{
    kestrova::report::TppReport layout;
    kestrova::report::TppReportTemplate layoutTemplate(layout);
    layoutTemplate.setFileName(directory + "/" + name);
    layoutTemplate.LoadFromFile();
    return layout;
}
