/*
 * Tests the lookups between barcode enums and their text forms: type names and captions,
 * error-correction names and rotation degrees. These are the values that layouts store as text and
 * read back.
 */
#include "report/barcode/barcode_types.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace kestrova::barcode;

TEST(BarcodeTypes, EveryTypeHasAStableNameThatLooksItselfUp)
{
    std::set<std::string_view> names;
    // Each type must have a distinct name that maps back to the same type and a non-empty caption.
    // There are ten such names.
    for (BarcodeType type : allBarcodeTypes()) {
        const std::string_view name = barcodeTypeName(type);
        EXPECT_TRUE(names.insert(name).second) << "name used twice: " << name;
        EXPECT_EQ(barcodeTypeFromName(name), type) << name;
        EXPECT_FALSE(barcodeTypeCaption(type).empty()) << name;
    }
    EXPECT_EQ(names.size(), 10u);
}

TEST(BarcodeTypes, NamesAsStoredInTemplates)
{
    const std::pair<std::string_view, BarcodeType> cases[] = {
        {"Code128", BarcodeType::Code128}, {"code128", BarcodeType::Code128},
        {"Code39", BarcodeType::Code39},   {"Interleaved2of5", BarcodeType::Interleaved2of5},
        {"EAN13", BarcodeType::Ean13},     {"UPCA", BarcodeType::UpcA},
        {"Codabar", BarcodeType::Codabar}, {"DATAMATRIX", BarcodeType::DataMatrix},
        {"QRCode", BarcodeType::QrCode},   {"PDF417", BarcodeType::Pdf417},
        {"Aztec", BarcodeType::Aztec},
    };
    // Type names match regardless of letter case, as the "code128" and "DATAMATRIX" entries show.
    for (const auto& [name, type] : cases)
        EXPECT_EQ(barcodeTypeFromName(name), type) << name;
    // Spaces, hyphens, abbreviations and trailing characters are not accepted, and each such
    // lookup yields a value that tests false.
    for (std::string_view unknown : {"", "Code 128", "EAN-13", "QR", "Code1280"})
        EXPECT_FALSE(barcodeTypeFromName(unknown)) << unknown;
    EXPECT_TRUE(isMatrixCode(BarcodeType::DataMatrix));
    // PDF417 counts as a matrix code here, alongside Data Matrix.
    EXPECT_TRUE(isMatrixCode(BarcodeType::Pdf417));
    EXPECT_FALSE(isMatrixCode(BarcodeType::Ean13));
}

TEST(BarcodeTypes, ErrorCorrectionAndRotationLookUps)
{
    for (ErrorCorrection level : {ErrorCorrection::Auto, ErrorCorrection::Low, ErrorCorrection::Medium,
                                  ErrorCorrection::Quartile, ErrorCorrection::High})
        EXPECT_EQ(errorCorrectionFromName(errorCorrectionName(level)), level) << errorCorrectionName(level);
    // A single lower-case letter is enough to name a level.
    EXPECT_EQ(errorCorrectionFromName("h"), ErrorCorrection::High);
    EXPECT_FALSE(errorCorrectionFromName("X"));

    EXPECT_EQ(rotationFromDegrees(0), Rotation::None);
    EXPECT_EQ(rotationFromDegrees(90), Rotation::Quarter);
    EXPECT_EQ(rotationFromDegrees(180), Rotation::Half);
    EXPECT_EQ(rotationFromDegrees(270), Rotation::ThreeQuarters);
    // Only 0, 90, 180 and 270 are accepted: negative or full-turn degrees are not normalised, and
    // other angles are refused.
    for (int degrees : {-90, 45, 360})
        EXPECT_FALSE(rotationFromDegrees(degrees)) << degrees;
}
