#include "internal/page_stream.h"
#include "page_archive.h"

#include <QIODevice>
#include <QtEndian>

#include <type_traits>

namespace kestrova::report::internal {

namespace {

// The fields of every item and setting in archive order. `io` writes or reads one field; a type is handed to
// it const when writing, so one list serves both directions.
template <class Io, class T> void fields(Io& io, T& value)
{
    using Item = std::remove_const_t<T>;
    if constexpr (std::is_same_v<Item, FontSpec>) {
        io(value.family), io(value.size), io(value.bold), io(value.italic), io(value.underline);
    } else if constexpr (std::is_same_v<Item, PenSpec>) {
        io(value.color), io(value.width), io(value.style);
    } else if constexpr (std::is_same_v<Item, TextItem>) {
        io(value.source), io(value.text), io(value.origin), io(value.box), io(value.clip), io(value.font),
            io(value.color), io(value.angle);
    } else if constexpr (std::is_same_v<Item, ShapeItem>) {
        io(value.source), io(value.kind), io(value.rect), io(value.fill), io(value.pen), io(value.cornerRadius);
    } else if constexpr (std::is_same_v<Item, LineItem>) {
        io(value.source), io(value.from), io(value.to), io(value.pen);
    } else if constexpr (std::is_same_v<Item, PathItem>) {
        io(value.source), io(value.path), io(value.fill), io(value.pen);
    } else {
        static_assert(std::is_same_v<Item, ImageItem>);
        io(value.source), io(value.image), io(value.target), io(value.clip);
    }
}

// The largest value of each enumeration an archive may hold; anything above is a damaged file.
constexpr qint32 largestValue(ShapeItem::Kind)
{
    return static_cast<qint32>(ShapeItem::Kind::Ellipse);
}

constexpr qint32 largestValue(Qt::PenStyle)
{
    return Qt::DashDotDotLine;
}

template <class T> constexpr bool isComposite = std::is_same_v<T, FontSpec> || std::is_same_v<T, PenSpec>;

struct Writer {
    QDataStream& stream;

    template <class T> void operator()(const T& value)
    {
        if constexpr (isComposite<T>)
            fields(*this, value);
        else if constexpr (std::is_same_v<T, std::string>)
            stream << QByteArray::fromStdString(value);
        else if constexpr (std::is_enum_v<T>)
            stream << static_cast<qint32>(value);
        else
            stream << value;
    }
};

struct Reader {
    QDataStream& stream;

    template <class T> void operator()(T& value)
    {
        if constexpr (isComposite<T>) {
            fields(*this, value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            QByteArray bytes;
            stream >> bytes;
            value = bytes.toStdString();
        } else if constexpr (std::is_enum_v<T>) {
            qint32 number = 0;
            stream >> number;
            if (number < 0 || number > largestValue(T{}))
                throw EArchiveError();
            value = static_cast<T>(number);
        } else {
            if constexpr (std::is_same_v<T, QPainterPath>)
                refuseOversizedPath();
            stream >> value;
        }
    }

    // Qt's reader takes a path's element count at its word and appends that many elements, even past the end of
    // the data: a damaged count must not make it build gigabytes of path.
    void refuseOversizedPath() const
    {
        constexpr qint64 bytesPerElement = sizeof(qint32) + 2 * sizeof(double);
        const QByteArray head = stream.device()->peek(sizeof(qint32));
        if (head.size() != sizeof(qint32))
            throw EArchiveError();
        const qint32 count = qFromBigEndian<qint32>(head.constData());
        if (count < 0 || count > stream.device()->bytesAvailable() / bytesPerElement)
            throw EArchiveError();
    }
};

// Reads the item whose tag is the index of its type in DisplayItem.
template <std::size_t I = 0> DisplayItem readItem(Reader& reader, quint8 tag)
{
    if constexpr (I < std::variant_size_v<DisplayItem>) {
        if (tag != I)
            return readItem<I + 1>(reader, tag);
        std::variant_alternative_t<I, DisplayItem> item;
        fields(reader, item);
        return item;
    } else {
        throw EArchiveError();
    }
}

} // namespace

void writePage(QDataStream& stream, const Page& page)
{
    stream << qint32(page.index) << page.size << quint32(page.items.size());
    Writer writer{stream};
    for (const DisplayItem& item : page.items) {
        stream << quint8(item.index());
        std::visit([&writer](const auto& i) { fields(writer, i); }, item);
    }
}

Page readPage(QDataStream& stream)
{
    Page page;
    qint32 index = 0;
    quint32 count = 0;
    stream >> index >> page.size >> count;
    page.index = index;
    Reader reader{stream};
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        quint8 tag = 0;
        stream >> tag;
        page.items.push_back(readItem(reader, tag));
    }
    if (stream.status() != QDataStream::Ok)
        throw EArchiveError();
    return page;
}

} // namespace kestrova::report::internal
