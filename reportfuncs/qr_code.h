#pragma once

#include <QImage>

#include <cstdint>
#include <string>

namespace kestrova {

// The QR code pictures of GetQRCodeImage and GetQRCodeImageEx. The functions make one object per call; the
// object holds nothing, and MakeBitmap needs none.
class TQRCode {
public:
    // Longest side of a picture; larger requests raise ERangeError instead of allocating gigabytes.
    static constexpr std::int64_t maxSide = 8192;

    // The QR symbol of `text` (code page 874, up to its first NUL byte, its bytes carried in byte mode without
    // an ECI) as an exact 32-bit bitmap, black modules on white, no scaling or smoothing: `margin` modules of
    // quiet zone on every side (below 0 counts as 0), `pixelSize` pixels per module (below 1 counts as 1),
    // error correction `level` 0, 1, 2, 3 for L, M, Q, H and above 3 for H. Width and height are both
    // (modules + 2 * margin) * pixelSize. An empty text, which no QR encoder here accepts, gives a blank
    // picture of the smallest symbol's size. Text too long for the level raises barcode::EBarcodeError.
    static QImage MakeBitmap(const std::string& text, std::int32_t margin, std::int32_t pixelSize, std::uint8_t level);
};

} // namespace kestrova
