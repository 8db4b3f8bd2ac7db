#pragma once

#include "element_impl.h"
#include "report/barcode/barcode_types.h"

#include <QColor>

namespace kestrova::report {

// What the two barcode elements share. ModuleWidth is the width of the narrowest bar or of one module; zero
// scales the symbol to fit the element's box. Orientation turns the symbol: orTopToBottom is a quarter turn
// clockwise, orRightToLeft a half turn, orBottomToTop three quarters. PrintHumanReadable puts the text under
// a linear code (2-D codes have none). AutoSize asks the designer to size the box to the symbol.
class BarCodeElement : public StyledElement {
public:
    barcode::BarcodeType barCodeType() const { return barCodeType_; }
    void setBarCodeType(barcode::BarcodeType type) { barCodeType_ = type; }
    Length moduleWidth() const { return moduleWidth_; }
    void setModuleWidth(Length value) { moduleWidth_ = value; }
    bool printHumanReadable() const { return printHumanReadable_; }
    void setPrintHumanReadable(bool value) { printHumanReadable_ = value; }
    BarCodeOrientation orientation() const { return orientation_; }
    void setOrientation(BarCodeOrientation value) { orientation_ = value; }
    barcode::ErrorCorrection errorCorrection() const { return errorCorrection_; }
    void setErrorCorrection(barcode::ErrorCorrection value) { errorCorrection_ = value; }
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool value) { autoSize_ = value; }
    const QColor& barColor() const { return barColor_; }
    void setBarColor(const QColor& color) { barColor_ = color; }

protected:
    BarCodeElement() = default;
    BarCodeElement(const BarCodeElement&) = default;

private:
    barcode::BarcodeType barCodeType_ = barcode::BarcodeType::Code128;
    Length moduleWidth_ = Length::micrometres(254);
    bool printHumanReadable_ = true;
    BarCodeOrientation orientation_ = BarCodeOrientation::orLeftToRight;
    barcode::ErrorCorrection errorCorrection_ = barcode::ErrorCorrection::Auto;
    bool autoSize_ = false;
    QColor barColor_ = QColor(0, 0, 0);
};

// A barcode of a fixed text (Data).
class TppBarCode : public ElementImpl<TppBarCode, BarCodeElement, ElementKind::BarCode> {
public:
    std::string_view className() const override { return "TppBarCode"; }
    const PropertyList& properties() const override;

    const std::string& data() const { return data_; }
    void setData(std::string text) { data_ = std::move(text); }

private:
    std::string data_;
};

// A barcode of a field's text ("ID+CRC" encodes the ID followed by its check digits).
class TppDBBarCode : public ElementImpl<TppDBBarCode, BarCodeElement, ElementKind::DBBarCode>, public DataBound {
public:
    std::string_view className() const override { return "TppDBBarCode"; }
    const PropertyList& properties() const override;
};

} // namespace kestrova::report
