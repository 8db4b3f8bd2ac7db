#pragma once

#include "element.h"
#include "enums.h"
#include "length.h"
#include "owned_list.h"
#include "property.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::report {

// A horizontal strip of the page that prints its elements: the title once at the start, the header and the
// footer on every page, the detail once per record, the summary once at the end.
class Band : public PropertyObject {
public:
    explicit Band(BandKind kind = BandKind::Detail) : kind_(kind) {}
    // A copy with copies of the elements (same names).
    std::unique_ptr<Band> clone() const { return std::make_unique<Band>(*this); }

    BandKind kind() const { return kind_; }
    // "TppTitleBand", "TppHeaderBand", "TppDetailBand", "TppFooterBand", "TppSummaryBand".
    std::string_view className() const override;
    const PropertyList& properties() const override;
    // The name scripts use for the band: "TitleBand", "HeaderBand", "DetailBand", ...
    std::string scriptName() const;

    Length height() const { return height_; }
    void setHeight(Length value) { height_ = value; }
    // Space left blank after each printing of the band; in a detail band of a label sheet, the gap between
    // two rows of labels.
    Length bottomOffset() const { return bottomOffset_; }
    void setBottomOffset(Length value) { bottomOffset_ = value; }
    // Where the band prints, from the top of the page's printable area; zero lets it follow the band before
    // (a footer then prints at the bottom of the page).
    Length printPosition() const { return printPosition_; }
    void setPrintPosition(Length value) { printPosition_ = value; }
    bool visible() const { return visible_; }
    void setVisible(bool value) { visible_ = value; }
    // Script procedures run before and after each printing of the band; empty for none.
    const std::string& beforePrint() const { return beforePrint_; }
    void setBeforePrint(std::string handler) { beforePrint_ = std::move(handler); }
    const std::string& afterPrint() const { return afterPrint_; }
    void setAfterPrint(std::string handler) { afterPrint_ = std::move(handler); }

    // The elements in painting order (later ones on top).
    const std::vector<std::unique_ptr<ReportElement>>& elements() const { return elements_.items; }
    // Inserts at `index` (at the end when nothing or past the end) and returns the element.
    ReportElement& insertElement(std::unique_ptr<ReportElement> element, std::optional<std::size_t> index = {});
    // Takes the element out; nothing when the band does not hold it.
    std::unique_ptr<ReportElement> takeElement(const ReportElement& element);
    std::optional<std::size_t> indexOf(const ReportElement& element) const;

private:
    BandKind kind_;
    Length height_ = Length::micrometres(13229);
    Length bottomOffset_;
    Length printPosition_;
    bool visible_ = true;
    std::string beforePrint_;
    std::string afterPrint_;
    OwnedList<ReportElement> elements_;
};

} // namespace kestrova::report
