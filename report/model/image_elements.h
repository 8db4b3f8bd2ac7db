#pragma once

#include "element_impl.h"

#include <QImage>

namespace kestrova::report {

// How a picture fills its element. Stretch scales it to the box (keeping its aspect when
// MaintainAspectRatio is on); otherwise it prints at its own size, from the top left or centred, clipped.
class ImageElement : public ReportElement {
public:
    bool stretch() const { return stretch_; }
    void setStretch(bool value) { stretch_ = value; }
    bool center() const { return center_; }
    void setCenter(bool value) { center_ = value; }
    bool maintainAspectRatio() const { return maintainAspectRatio_; }
    void setMaintainAspectRatio(bool value) { maintainAspectRatio_ = value; }

protected:
    ImageElement() = default;
    ImageElement(const ImageElement&) = default;

private:
    bool stretch_ = false;
    bool center_ = false;
    bool maintainAspectRatio_ = true;
};

// A picture stored in the layout, or set by a script while the pages are made (the QR code functions).
class TppImage : public ElementImpl<TppImage, ImageElement, ElementKind::Image> {
public:
    std::string_view className() const override { return "TppImage"; }
    const PropertyList& properties() const override;

    const QImage& picture() const { return picture_; }
    void setPicture(QImage picture) { picture_ = std::move(picture); }

private:
    QImage picture_;
};

// A picture read from the image file whose path the field holds (the slide table holds only texts).
class TppDBImage : public ElementImpl<TppDBImage, ImageElement, ElementKind::DBImage>, public DataBound {
public:
    std::string_view className() const override { return "TppDBImage"; }
    const PropertyList& properties() const override;
};

} // namespace kestrova::report
