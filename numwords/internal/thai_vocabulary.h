#pragma once

#include <string_view>

// The Thai words of amounts, as code page 874 bytes.
namespace kestrova::numwords_internal::thai {

inline constexpr std::string_view one = "\xcb\xb9\xd6\xe8\xa7";         // หนึ่ง
inline constexpr std::string_view unitOne = "\xe0\xcd\xe7\xb4";         // เอ็ด
inline constexpr std::string_view two = "\xca\xcd\xa7";                 // สอง
inline constexpr std::string_view tensTwo = "\xc2\xd5\xe8";             // ยี่
inline constexpr std::string_view three = "\xca\xd2\xc1";               // สาม
inline constexpr std::string_view four = "\xca\xd5\xe8";                // สี่
inline constexpr std::string_view five = "\xcb\xe9\xd2";                // ห้า
inline constexpr std::string_view six = "\xcb\xa1";                     // หก
inline constexpr std::string_view seven = "\xe0\xa8\xe7\xb4";           // เจ็ด
inline constexpr std::string_view eight = "\xe1\xbb\xb4";               // แปด
inline constexpr std::string_view nine = "\xe0\xa1\xe9\xd2";            // เก้า
inline constexpr std::string_view ten = "\xca\xd4\xba";                 // สิบ
inline constexpr std::string_view hundred = "\xc3\xe9\xcd\xc2";         // ร้อย
inline constexpr std::string_view thousand = "\xbe\xd1\xb9";            // พัน
inline constexpr std::string_view tenThousand = "\xcb\xc1\xd7\xe8\xb9"; // หมื่น
inline constexpr std::string_view hundredThousand = "\xe1\xca\xb9";     // แสน
inline constexpr std::string_view million = "\xc5\xe9\xd2\xb9";         // ล้าน
inline constexpr std::string_view baht = "\xba\xd2\xb7";                // บาท
inline constexpr std::string_view satang = "\xca\xb5\xd2\xa7\xa4\xec";  // สตางค์
inline constexpr std::string_view exact = "\xb6\xe9\xc7\xb9";           // ถ้วน

// The whole text for zero, and the sign of a negative amount.
inline constexpr std::string_view zeroAmount = "\xc8\xd9\xb9\xc2\xec\xba\xd2\xb7\xb6\xe9\xc7\xb9"; // ศูนย์บาทถ้วน
inline constexpr std::string_view minus = "\xc5\xba";                                              // ลบ

} // namespace kestrova::numwords_internal::thai
