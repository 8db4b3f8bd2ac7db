#include "report_functions.h"

#include "common/errors.h"
#include "qr_code.h"
#include "report/model/image_elements.h"

namespace kestrova {

namespace {

// The picture keeps its own copy of the bitmap (QImage shares the pixels until either side changes them);
// the bitmap made for the call ends with it, also when setting the picture fails. A nil image is refused
// rather than written through.
void setQRPicture(report::TppImage* image, const std::string& data, std::int32_t margin, std::int32_t pixelSize,
                  std::uint8_t level)
{
    if (!image)
        throw KestrovaError("Object reference is nil: no image to put the QR code into");
    const QImage bitmap = TQRCode::MakeBitmap(data, margin, pixelSize, level);
    image->setPicture(bitmap);
}

} // namespace

std::string TGetQRCodeImageFunction::GetSignature() const
{
    return "function GetQRCodeImage(const Data: string; var ppImage: TppImage): string;";
}

void TGetQRCodeImageFunction::ExecuteFunction(script::TraParamList&)
{
    std::string data;
    report::TppImage* image = nullptr;
    GetParamValue(0, data);
    GetParamValue(1, image);
    setQRPicture(image, data, 4, 3, 3);
}

std::string TGetQRCodeImageExFunction::GetSignature() const
{
    return "procedure GetQRCodeImageEx(const Data: string; var ppImage: TppImage; const Margin:integer;  "
           "const PixelSize:integer; const Level : integer);";
}

void TGetQRCodeImageExFunction::ExecuteFunction(script::TraParamList&)
{
    std::string data;
    report::TppImage* image = nullptr;
    std::int32_t margin = 0;
    std::int32_t pixelSize = 0;
    std::int32_t level = 0;
    GetParamValue(0, data);
    GetParamValue(1, image);
    GetParamValue(2, margin);
    GetParamValue(3, pixelSize);
    GetParamValue(4, level);
    setQRPicture(image, data, margin, pixelSize, static_cast<std::uint8_t>(level & 0xFF));
}

} // namespace kestrova
