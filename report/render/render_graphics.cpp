#include "internal/element_renderer.h"

#include "report/model/graphic_elements.h"
#include "report/model/image_elements.h"

#include "common/cp874.h"

#include <QFile>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrova::report::internal {

namespace {

// Pictures larger than this are not shown: no label picture comes near it.
constexpr off_t largestPicture = 64 << 20;

// The picture in a file named by a field. Only a regular file is read, and it is opened without waiting, so that
// a field naming a FIFO or a device cannot stop the print; anything else shows nothing.
QImage pictureFile(const std::string& fileName)
{
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {};
    QFile file;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > largestPicture ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    return QImage::fromData(file.readAll());
}

// A line along one edge of the box, drawn inside it; a double line adds a second one a line's width further in.
void renderLine(const TppLine& line, const QRectF& box, std::vector<DisplayItem>& items)
{
    const PenSpec pen = penOf(line.pen().color, line.pen().style, line.weight());
    const double inset = pen.width / 2;
    const int copies = line.style() == LineStyle::lsDouble ? 2 : 1;
    for (int i = 0; i < copies; ++i) {
        const double in = inset + 2 * pen.width * i;
        QPointF from, to;
        switch (line.position()) {
        case LinePosition::lpTop: from = {box.left(), box.top() + in}, to = {box.right(), box.top() + in}; break;
        case LinePosition::lpBottom:
            from = {box.left(), box.bottom() - in}, to = {box.right(), box.bottom() - in};
            break;
        case LinePosition::lpLeft: from = {box.left() + in, box.top()}, to = {box.left() + in, box.bottom()}; break;
        case LinePosition::lpRight: from = {box.right() - in, box.top()}, to = {box.right() - in, box.bottom()}; break;
        }
        items.emplace_back(LineItem{line.name(), from, to, pen});
    }
}

// The outline runs inside the box, so that a shape never draws past its element.
void renderShape(const TppShape& shape, const QRectF& box, std::vector<DisplayItem>& items)
{
    const PenSpec pen = penOf(shape.pen().color, shape.pen().style, shape.penWidth());
    const QColor fill = shape.brushStyle() == BrushStyle::bsSolid ? shape.brushColor() : QColor();
    ShapeItem item{shape.name(), ShapeItem::Kind::Rectangle, box, fill, pen, 0};
    switch (shape.shape()) {
    case ShapeType::stRectangle: break;
    case ShapeType::stSquare: item.rect = centredSquare(box); break;
    case ShapeType::stRoundRect: item.kind = ShapeItem::Kind::RoundRectangle; break;
    case ShapeType::stRoundSquare:
        item.kind = ShapeItem::Kind::RoundRectangle;
        item.rect = centredSquare(box);
        break;
    case ShapeType::stEllipse: item.kind = ShapeItem::Kind::Ellipse; break;
    case ShapeType::stCircle:
        item.kind = ShapeItem::Kind::Ellipse;
        item.rect = centredSquare(box);
        break;
    }
    const double inset = pen.style == Qt::NoPen ? 0 : pen.width / 2;
    item.rect.adjust(inset, inset, -inset, -inset);
    item.cornerRadius = std::min(item.rect.width(), item.rect.height()) / 4;
    items.emplace_back(std::move(item));
}

// A picture's own size follows its resolution (96 dots per inch when it records none).
QSizeF naturalSize(const QImage& picture)
{
    const auto micrometresPerDot = [](int dotsPerMetre) {
        return dotsPerMetre > 0 ? 1e6 / dotsPerMetre : 25400.0 / 96;
    };
    return {picture.width() * micrometresPerDot(picture.dotsPerMeterX()),
            picture.height() * micrometresPerDot(picture.dotsPerMeterY())};
}

void renderPicture(const ImageElement& element, const QImage& picture, const QRectF& box,
                   std::vector<DisplayItem>& items)
{
    if (picture.isNull())
        return;
    QSizeF size = naturalSize(picture);
    if (element.stretch())
        size = element.maintainAspectRatio() ? size.scaled(box.size(), Qt::KeepAspectRatio) : box.size();
    QRectF target(box.topLeft(), size);
    if (element.center())
        target.moveCenter(box.center());
    const bool overflows = !box.contains(target);
    items.emplace_back(ImageItem{element.name(), picture, target, overflows ? box : QRectF()});
}

} // namespace

void renderGraphic(const ReportElement& element, std::string_view content, QPointF origin,
                   std::vector<DisplayItem>& items)
{
    const QRectF box = boxOf(element, origin);
    switch (element.kind()) {
    case ElementKind::Line: renderLine(static_cast<const TppLine&>(element), box, items); break;
    case ElementKind::Shape: renderShape(static_cast<const TppShape&>(element), box, items); break;
    case ElementKind::Image:
        renderPicture(static_cast<const TppImage&>(element), static_cast<const TppImage&>(element).picture(), box,
                      items);
        break;
    case ElementKind::DBImage:
        // The field names a picture file; an empty field or a file that is not a picture shows nothing.
        if (!content.empty())
            renderPicture(static_cast<const TppDBImage&>(element), pictureFile(cp874ToUtf8(content)), box, items);
        break;
    default: break;
    }
}

} // namespace kestrova::report::internal
