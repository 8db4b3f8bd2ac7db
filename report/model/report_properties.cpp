/*
 * Builds TppReport's property list once and shares it among all reports. setting binds one member
 * of a settings struct reached through an accessor lambda, giving dotted names such as
 * "PrinterSetup.PaperWidth" that the script side treats as groups, while plain getters and setters
 * are bound directly with bindProperty. The order of push_back calls is the order of property ids,
 * and so also the order in which groupsOf finds the groups. The preview settings are flagged as
 * not stored, and the script module is exposed as a list of lines.
 */
#include "report_definition.h"

#include "internal/lines.h"
#include "internal/property_binding.h"

namespace kestrova::report {

using namespace internal;

namespace {

// A member of one of the report's settings groups; `access` returns the group of a const or mutable report.
template <class Access, class Member, class Settings>
PropertyInfo setting(std::string name, Access access, Member Settings::*member, PropertyUnit unit = PropertyUnit::None)
{
    // The getter copies the member out of a const report, and the setter moves the new value into
    // the member of a mutable report.
    return bindProperty<TppReport>(
        std::move(name), [access, member](const TppReport& r) { return access(r).*member; },
        [access, member](TppReport& r, Member value) { access(r).*member = std::move(value); }, unit);
}

// The auto& parameter takes on the report's constness, so one accessor serves both the getter and
// the setter.
constexpr auto printer = [](auto& r) -> auto&
{
    return r.printerSetup();
};
constexpr auto outline = [](auto& r) -> auto&
{
    return r.outlineSettings();
};
constexpr auto textSearch = [](auto& r) -> auto&
{
    return r.textSearchSettings();
};
constexpr auto preview = [](auto& r) -> auto&
{
    return r.previewFormSettings();
};

void addPrinterSetup(std::vector<PropertyInfo>& p)
{
    using P = PrinterSetup;
    // The page lengths are tagged as micrometres, the unit in which PrinterSetup holds them.
    constexpr auto um = PropertyUnit::Micrometres;
    p.push_back(setting("PrinterSetup.PaperName", printer, &P::paperName));
    p.push_back(setting("PrinterSetup.PaperSize", printer, &P::paperSize));
    p.push_back(setting("PrinterSetup.PaperWidth", printer, &P::paperWidth, um));
    p.push_back(setting("PrinterSetup.PaperHeight", printer, &P::paperHeight, um));
    p.push_back(setting("PrinterSetup.Orientation", printer, &P::orientation));
    p.push_back(setting("PrinterSetup.MarginTop", printer, &P::marginTop, um));
    p.push_back(setting("PrinterSetup.MarginBottom", printer, &P::marginBottom, um));
    p.push_back(setting("PrinterSetup.MarginLeft", printer, &P::marginLeft, um));
    p.push_back(setting("PrinterSetup.MarginRight", printer, &P::marginRight, um));
    p.push_back(setting("PrinterSetup.PrinterName", printer, &P::printerName));
    p.push_back(setting("PrinterSetup.BinName", printer, &P::binName));
    p.push_back(setting("PrinterSetup.DocumentName", printer, &P::documentName));
    p.push_back(setting("PrinterSetup.Copies", printer, &P::copies));
}

void addOutputSettings(std::vector<PropertyInfo>& p)
{
    using R = TppReport;
    p.push_back(bindProperty<R>("DeviceType", &R::deviceType, &R::setDeviceType));
    p.push_back(bindProperty<R>("AllowPrintToFile", &R::allowPrintToFile, &R::setAllowPrintToFile));
    p.push_back(bindProperty<R>("DefaultFileDeviceType", &R::defaultFileDeviceType, &R::setDefaultFileDeviceType));
    p.push_back(bindProperty<R>("TextFileName", &R::textFileName, &R::setTextFileName));
    p.push_back(bindProperty<R>("CachePages", &R::cachePages, &R::setCachePages));
    p.push_back(bindProperty<R>("AutoStop", &R::autoStop, &R::setAutoStop));
    p.push_back(setting("OutlineSettings.Enabled", outline, &OutlineSettings::enabled));
    p.push_back(setting("OutlineSettings.Visible", outline, &OutlineSettings::visible));
    p.push_back(setting("OutlineSettings.CreateNode", outline, &OutlineSettings::createNode));
    p.push_back(setting("OutlineSettings.CreatePageNodes", outline, &OutlineSettings::createPageNodes));
    p.push_back(setting("TextSearchSettings.Enabled", textSearch, &TextSearchSettings::enabled));
    p.push_back(setting("TextSearchSettings.DefaultString", textSearch, &TextSearchSettings::defaultString));
}

// The preview's settings are the program's, not the layout's: never stored in a template.
void addPreviewSettings(std::vector<PropertyInfo>& p)
{
    using R = TppReport;
    // Remembers where the preview entries start, so only these four are flagged below.
    const std::size_t first = p.size();
    p.push_back(bindProperty<R>("ModalPreview", &R::modalPreview, &R::setModalPreview));
    p.push_back(setting("PreviewFormSettings.WindowState", preview, &PreviewFormSettings::windowState));
    p.push_back(setting("PreviewFormSettings.ZoomSetting", preview, &PreviewFormSettings::zoomSetting));
    p.push_back(setting("PreviewFormSettings.ZoomPercentage", preview, &PreviewFormSettings::zoomPercentage,
                        PropertyUnit::Percent));
    for (std::size_t i = first; i < p.size(); ++i)
        p[i].stored = false;
}

} // namespace

const PropertyList& TppReport::properties() const
{
    using R = TppReport;
    // A function-local static, built on first call with initialisation that C++ makes thread-safe,
    // shared by every report.
    static const PropertyList list = [] {
        std::vector<PropertyInfo> p;
        addPrinterSetup(p);
        p.push_back(bindProperty<R>("Columns", &R::columns, &R::setColumns));
        p.push_back(bindProperty<R>("ColumnWidth", &R::columnWidth, &R::setColumnWidth, PropertyUnit::Micrometres));
        p.push_back(
            bindProperty<R>("ColumnSpacing", &R::columnSpacing, &R::setColumnSpacing, PropertyUnit::Micrometres));
        p.push_back(bindProperty<R>("ColumnTraversal", &R::columnTraversal, &R::setColumnTraversal));
        p.push_back(bindProperty<R>("DataPipelineName", &R::dataPipelineName, &R::setDataPipelineName));
        addOutputSettings(p);
        addPreviewSettings(p);
        p.push_back(bindProperty<R>("Version", &R::version, &R::setVersion));
        p.push_back(bindProperty<R>("BeforePrint", &R::beforePrint, &R::setBeforePrint));
        p.push_back(bindProperty<R>("AfterPrint", &R::afterPrint, &R::setAfterPrint));
        // Stored line by line so that template files stay readable and diff well.
        p.push_back(bindProperty<R>(
            "Script", [](const R& r) { return splitLines(r.script()); },
            [](R& r, const std::vector<std::string>& lines) { r.setScript(joinLines(lines, "\n")); }));
        return makePropertyList<R>(std::move(p));
    }();
    return list;
}

} // namespace kestrova::report
