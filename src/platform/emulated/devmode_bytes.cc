/*
 * Builds and checks the DEVMODEW byte block the emulated spooler keeps. Put16 and Put32 write
 * little-endian values at fixed offsets. InitialDevMode fills a zeroed block of kDevModeSize bytes
 * with the defaults. IsValidDevMode reads dmSize and dmDriverExtra back to check that a block
 * holds them.
 */
#include "platform/emulated/devmode_bytes.h"

#include <cstdint>

namespace qarix::emulated {

namespace {

// Low byte first: 300 (0x012C) becomes 0x2C, then 0x01. The caller must keep offset + 1 inside the
// block.
void Put16(std::string& block, std::size_t offset, std::uint16_t value) {
  block[offset] = static_cast<char>(value & 0xFF);
  block[offset + 1] = static_cast<char>(value >> 8);
}

void Put32(std::string& block, std::size_t offset, std::uint32_t value) {
  Put16(block, offset, static_cast<std::uint16_t>(value & 0xFFFF));
  Put16(block, offset + 2, static_cast<std::uint16_t>(value >> 16));
}

std::uint16_t Get16(std::string_view block, std::size_t offset) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(block[offset]) |
                                    (static_cast<unsigned char>(block[offset + 1]) << 8));
}

// Offsets of the DEVMODEW fields written here.
constexpr std::size_t kDeviceName = 0, kSpecVersion = 64, kSize = 68, kDriverExtra = 70,
                      kFields = 72, kOrientation = 76, kPaperSize = 78, kPrintQuality = 90,
                      kColor = 92, kYResolution = 96;

}  // namespace

std::string InitialDevMode(const Text& printerName) {
  std::string block(kDevModeSize, '\0');
  // The name field gets at most 31 UTF-16 characters, so the 32nd stays zero from the zeroed block
  // and ends the name.
  for (std::size_t i = 0; i < printerName.size() && i < 31; ++i) {
    Put16(block, kDeviceName + 2 * i, printerName[i]);
  }
  Put16(block, kSpecVersion, 0x0401);
  Put16(block, kSize, kDevModeSize);
  Put16(block, kDriverExtra, 0);
  Put32(block, kFields, 0x2C03);  // orientation, paper size, print quality, colour, y res
  Put16(block, kOrientation, 1);
  Put16(block, kPaperSize, 1);
  Put16(block, kPrintQuality, 300);
  Put16(block, kYResolution, 300);
  Put16(block, kColor, 1);
  return block;
}

bool IsValidDevMode(std::string_view block) {
  if (block.size() < kDevModeSize) return false;
  // The sum is taken in size_t. For a new block, 220 + 0 <= 220 passes.
  return std::size_t{Get16(block, kSize)} + Get16(block, kDriverExtra) <= block.size();
}

}  // namespace qarix::emulated
