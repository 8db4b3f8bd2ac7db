#pragma once

#include "band.h"
#include "element.h"
#include "enums.h"
#include "length.h"
#include "owned_list.h"
#include "property.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::report {

// Paper, margins and printer. Lengths of the page are in micrometres, the engine's unit for them.
struct PrinterSetup {
    std::string paperName = "Letter";
    int paperSize = 1; // the printer's paper code; 1 is Letter, 9 is A4
    Length paperWidth = Length::micrometres(215900);
    Length paperHeight = Length::micrometres(279401);
    PageOrientation orientation = PageOrientation::poPortrait;
    Length marginTop = Length::micrometres(6350);
    Length marginBottom = Length::micrometres(6350);
    Length marginLeft = Length::micrometres(6350);
    Length marginRight = Length::micrometres(6350);
    std::string printerName = "Default";
    std::string binName = "Default";
    std::string documentName = "Report";
    int copies = 1;

    bool operator==(const PrinterSetup&) const = default;
};

struct OutlineSettings {
    bool enabled = false;
    bool visible = false;
    bool createNode = true;
    bool createPageNodes = true;

    bool operator==(const OutlineSettings&) const = default;
};

struct TextSearchSettings {
    bool enabled = true;
    std::string defaultString = "<FindText>";

    bool operator==(const TextSearchSettings&) const = default;
};

// How the preview window opens; not part of a layout, so a template load leaves it as it was.
struct PreviewFormSettings {
    WindowState windowState = WindowState::wsMaximized;
    ZoomSetting zoomSetting = ZoomSetting::zsWholePage;
    int zoomPercentage = 100; // used with zsPercentage

    bool operator==(const PreviewFormSettings&) const = default;
};

// A report definition: page and printer settings, columns, bands with their elements, the data pipeline it
// reads, its script module and the settings of its output. A new report holds the initial definition:
// Letter paper with 6.35 mm margins, a header, a detail and a footer band 13.229 mm high and no elements.
class TppReport : public PropertyObject {
public:
    TppReport();
    // Copies are deep: bands and elements are copied with their names.
    TppReport(const TppReport&);
    TppReport& operator=(const TppReport&);
    TppReport(TppReport&&) noexcept;
    TppReport& operator=(TppReport&&) noexcept;
    ~TppReport() override;

    std::string_view className() const override { return "TppReport"; }
    const PropertyList& properties() const override;

    PrinterSetup& printerSetup() { return printerSetup_; }
    const PrinterSetup& printerSetup() const { return printerSetup_; }
    // The page less its margins.
    Length printableWidth() const;
    Length printableHeight() const;

    // Label sheets: Columns columns of ColumnWidth, ColumnSpacing apart, from the left margin, filled as
    // ColumnTraversal says.
    int columns() const { return columns_; }
    void setColumns(int count) { columns_ = count; }
    Length columnWidth() const { return columnWidth_; }
    void setColumnWidth(Length value) { columnWidth_ = value; }
    Length columnSpacing() const { return columnSpacing_; }
    void setColumnSpacing(Length value) { columnSpacing_ = value; }
    ColumnTraversal columnTraversal() const { return columnTraversal_; }
    void setColumnTraversal(ColumnTraversal value) { columnTraversal_ = value; }

    // The component name of the pipeline the report reads ("ppData").
    const std::string& dataPipelineName() const { return dataPipelineName_; }
    void setDataPipelineName(std::string name) { dataPipelineName_ = std::move(name); }

    // The output device by name ("Screen", "Printer", "PDFFile", ...).
    const std::string& deviceType() const { return deviceType_; }
    void setDeviceType(std::string name) { deviceType_ = std::move(name); }
    bool allowPrintToFile() const { return allowPrintToFile_; }
    void setAllowPrintToFile(bool value) { allowPrintToFile_ = value; }
    // What the print dialog offers first when printing to file: a file device by name and the file's name.
    const std::string& defaultFileDeviceType() const { return defaultFileDeviceType_; }
    void setDefaultFileDeviceType(std::string name) { defaultFileDeviceType_ = std::move(name); }
    const std::string& textFileName() const { return textFileName_; }
    void setTextFileName(std::string name) { textFileName_ = std::move(name); }
    bool cachePages() const { return cachePages_; }
    void setCachePages(bool value) { cachePages_ = value; }
    bool autoStop() const { return autoStop_; }
    void setAutoStop(bool value) { autoStop_ = value; }
    bool modalPreview() const { return modalPreview_; }
    void setModalPreview(bool value) { modalPreview_ = value; }
    OutlineSettings& outlineSettings() { return outlineSettings_; }
    const OutlineSettings& outlineSettings() const { return outlineSettings_; }
    TextSearchSettings& textSearchSettings() { return textSearchSettings_; }
    const TextSearchSettings& textSearchSettings() const { return textSearchSettings_; }
    PreviewFormSettings& previewFormSettings() { return previewFormSettings_; }
    const PreviewFormSettings& previewFormSettings() const { return previewFormSettings_; }
    // The engine version the definition records ("9.01").
    const std::string& version() const { return version_; }
    void setVersion(std::string text) { version_ = std::move(text); }

    // The layout's script module (code page 874): global declarations and the event handler procedures that
    // the report, band and element events name.
    const std::string& script() const { return script_; }
    void setScript(std::string source) { script_ = std::move(source); }
    // Script procedures run before and after the whole report prints; empty for none.
    const std::string& beforePrint() const { return beforePrint_; }
    void setBeforePrint(std::string handler) { beforePrint_ = std::move(handler); }
    const std::string& afterPrint() const { return afterPrint_; }
    void setAfterPrint(std::string handler) { afterPrint_ = std::move(handler); }

    // The bands in printing order (title, header, detail, footer, summary), only those present.
    const std::vector<std::unique_ptr<Band>>& bands() const { return bands_.items; }
    Band* band(BandKind kind);
    const Band* band(BandKind kind) const;
    // The band of that kind, added empty (13.229 mm high) when missing.
    Band& addBand(BandKind kind);
    // Removes the band with its elements; nothing when missing.
    void removeBand(BandKind kind);
    // Takes the band out with its elements (nullptr when missing), and puts a band back in its place in the
    // printing order, replacing one of the same kind.
    std::unique_ptr<Band> takeBand(BandKind kind);
    Band& insertBand(std::unique_ptr<Band> band);
    void removeAllBands();

    // Elements by name, matched without regard to case, in every band; nullptr when none has it.
    ReportElement* findElement(std::string_view name);
    const ReportElement* findElement(std::string_view name) const;
    Band* bandOf(const ReportElement& element);
    // The report itself for an empty name, a band by its script name, or an element; nullptr otherwise.
    PropertyObject* findObject(std::string_view name);

    // The first free name of the prefix followed by a number from 1 ("Label1", "Label2", ...).
    std::string uniqueName(std::string_view prefix) const;
    // Adds the element to the band (adding the band when missing) at `index` (the end by default). An empty
    // name or one already taken is replaced by a fresh name of the element's class ("DBText3").
    ReportElement& addElement(BandKind kind, std::unique_ptr<ReportElement> element,
                              std::optional<std::size_t> index = {});
    // Takes the element out of its band; nothing when no element has the name.
    std::unique_ptr<ReportElement> removeElement(std::string_view name);
    // Raises std::out_of_range when no element has the name, and EComponentError when the new name is not an identifier
    // ("'%s' is not a valid component name.") or belongs to another element or a band ("A component named %s already
    // exists.").
    void renameElement(std::string_view name, std::string newName);

private:
    PrinterSetup printerSetup_;
    int columns_ = 1;
    Length columnWidth_ = Length::micrometres(203200);
    Length columnSpacing_;
    ColumnTraversal columnTraversal_ = ColumnTraversal::ctLeftToRight;
    std::string dataPipelineName_ = "ppData";
    std::string deviceType_ = "Screen";
    bool allowPrintToFile_ = false;
    std::string defaultFileDeviceType_ = "PDFFile";
    std::string textFileName_;
    bool cachePages_ = true;
    bool autoStop_ = false;
    bool modalPreview_ = true;
    OutlineSettings outlineSettings_;
    TextSearchSettings textSearchSettings_;
    PreviewFormSettings previewFormSettings_;
    std::string version_ = "9.01";
    std::string script_;
    std::string beforePrint_;
    std::string afterPrint_;
    OwnedList<Band> bands_;
};

} // namespace kestrova::report
