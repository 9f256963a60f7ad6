// The printer's default device modes (DEVMODEW) at level 8 (the printer's) and level 9
// (the current user's), and the few fields the tool changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/platform.h"

namespace qarix {

// Byte offsets in DEVMODEW (little-endian).
inline constexpr std::size_t kDmFieldsOffset = 72;        // u32
inline constexpr std::size_t kDmOrientationOffset = 76;   // i16
inline constexpr std::size_t kDmPaperSizeOffset = 78;     // i16
inline constexpr std::size_t kDmPrintQualityOffset = 90;  // i16
inline constexpr std::size_t kDmColorOffset = 92;         // i16
inline constexpr std::size_t kDmYResolutionOffset = 96;   // i16
// A device mode shorter than this cannot hold the fields above.
inline constexpr std::size_t kDevModeMinSize = kDmYResolutionOffset + 2;

inline constexpr std::uint32_t kDmOrientationBit = 0x1;
inline constexpr std::uint32_t kDmPaperSizeBit = 0x2;
inline constexpr std::uint32_t kDmPrintQualityBit = 0x400;
inline constexpr std::uint32_t kDmColorBit = 0x800;

// The device mode of level 8 or 9; nullopt for another level, when the printer cannot be
// opened, has none, or returns one too short to hold the fields the tool changes.
std::optional<Bytes> ReadPrinterDevMode(const Text& printer, int level);

// Stores a device mode as read and changed; false when the level is not 8 or 9 or the
// spooler refuses it.
bool WritePrinterDevMode(const Text& printer, int level, const Bytes& devMode);

std::uint32_t GetDevModeU32(const Bytes& devMode, std::size_t offset);
std::int16_t GetDevModeI16(const Bytes& devMode, std::size_t offset);

// Fields to set and the dmFields bit that says they are set.
struct DevModeChange {
  struct Write {
    std::size_t offset;
    std::int16_t value;
  };
  std::vector<Write> writes;
  std::uint32_t fieldBit = 0;
};

// Applies the change to a device mode of at least kDevModeMinSize bytes; other fields keep
// what the spooler returned.
void ApplyDevModeChange(Bytes& devMode, const DevModeChange& change);

}  // namespace qarix
