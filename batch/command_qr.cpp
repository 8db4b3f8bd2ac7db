/*
 * Encodes the single positional text as a QR image and turns it into PNG bytes in memory. Only
 * then does it write the file in one step, so a failed encode or save leaves any earlier file in
 * place.
 */
#include "arguments.h"
#include "commands.h"

#include "common/common.h"
#include "reportfuncs/qr_code.h"

#include <QBuffer>

namespace kestrova::batch {

int runQr(const std::vector<std::string>& words)
{
    const Arguments arguments(words, {"--margin", "--size", "--level", "-o"});
    if (arguments.positional().size() != 1)
        throw UsageError("Name exactly one text to encode");
    const std::string file = arguments.required("-o");
    // GetQRCodeImage's settings by default; the level keeps its low 8 bits, as GetQRCodeImageEx does.
    const QImage image = TQRCode::MakeBitmap(
        utf8ToCp874(arguments.positional().front()), arguments.optionalInteger("--margin").value_or(4),
        arguments.optionalInteger("--size").value_or(3),
        static_cast<std::uint8_t>(arguments.optionalInteger("--level").value_or(3)));
    // The PNG is built in a byte array first; a failed save is reported as an output error that
    // names the target file.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw EInOutError("Unable to write to " + file);
    writeFileAtomically(file, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    return 0;
}

} // namespace kestrova::batch
