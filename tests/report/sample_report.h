/*
 * Builds a report in which each listed property is moved off its default, for round-trip tests
 * through template files. setEveryProperty walks an object's property descriptions and derives a
 * new value from each default according to its type. sampleReport applies it to the report, to one
 * band of each of five kinds and to one new element of every registered element class, all placed
 * in the Detail band.
 */
#pragma once

#include "report/report.h"

#include <QImage>

// A report in which every property of the report, of every band kind and of every element class differs from
// its default, so that a round trip through a template file exercises every property description.
inline void setEveryProperty(kestrova::report::PropertyObject& object)
{
    using namespace kestrova::report;
    for (const PropertyInfo& info : object.properties()) {
        // Name is left as it is.
        if (info.name == "Name")
            continue;
        PropertyValue value = info.defaultValue;
        switch (info.type) {
        case PropertyType::Boolean: value = !std::get<bool>(value); break;
        // Values are derived from the default, so an integer default of 1 becomes 4.
        case PropertyType::Integer: value = std::get<int>(value) + 3; break;
        case PropertyType::Number: value = std::get<double>(value) + 1.25; break;
        case PropertyType::Distance: value = std::get<Length>(value) + Length::micrometres(1234); break;
        // Adding the property's own name gives each text property a different value.
        case PropertyType::Text: value = std::string("T\xA1\xE8") + info.name; break;
        // Enumerations take the index of their last listed name.
        case PropertyType::Enumeration: value = static_cast<int>(info.names.size()) - 1; break;
        case PropertyType::Color: value = QColor(0x10, 0x20, 0x30, 0x80); break;
        case PropertyType::Lines: value = std::vector<std::string>{"first", "\xCA\xC7\xD1\xCA\xB4\xD5", ""}; break;
        case PropertyType::Picture: {
            QImage picture(3, 2, QImage::Format_RGB32);
            picture.fill(QColor(0, 128, 255));
            picture.setPixel(1, 1, qRgb(255, 0, 0));
            value = picture;
            break;
        }
        }
        object.setPropertyValue(info.name, value);
    }
}

inline kestrova::report::TppReport sampleReport()
{
    using namespace kestrova::report;
    TppReport report;
    setEveryProperty(report);
    for (BandKind kind : {BandKind::Title, BandKind::Header, BandKind::Detail, BandKind::Footer, BandKind::Summary})
        setEveryProperty(report.addBand(kind));
    for (const ElementClass& c : elementClasses()) {
        auto element = c.create();
        setEveryProperty(*element);
        report.addElement(BandKind::Detail, std::move(element));
    }
    return report;
}
