// The numbers of the AMF 3 format that its reader and its writer share.
#pragma once

#include <cstdint>

namespace platform::amf3 {

/// The byte that opens a value. The format's other kinds never occur in a save.
enum class Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    Array = 0x09,
    Object = 0x0a,
};

/// Integers have 29 bits, and lie in [-integerLimit, integerLimit).
inline constexpr int integerLimit = 1 << 28;

/// The low bits of the number that opens a string, an array or an object. Without `inlineValue`, the rest is
/// an index into the table of earlier strings, or of earlier arrays and objects.
inline constexpr std::uint32_t inlineValue = 1;
inline constexpr std::uint32_t inlineTraits = 2;
inline constexpr std::uint32_t externalTraits = 4;
inline constexpr std::uint32_t dynamicTraits = 8;

} // namespace platform::amf3
