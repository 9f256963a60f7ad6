/*
 * Reads and writes a printer's level-8 or level-9 device mode through the platform layer. Any
 * other level is refused, and a read shorter than kDevModeMinSize is refused too. Fields in the
 * returned buffer are read and patched as little-endian integers. ApplyDevModeChange writes the
 * low 16 bits of each value in the change, then ORs the change's bit into the 32-bit dmFields
 * word, so every other byte stays as read.
 */
#include "spooler/devmode.h"

namespace qarix {

namespace {

bool IsDevModeLevel(int level) { return level == 8 || level == 9; }

void PutLittleEndian(Bytes& bytes, std::size_t offset, std::uint32_t value, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i)
    bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t TakeLittleEndian(const Bytes& bytes, std::size_t offset, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < size; ++i)
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
  return value;
}

}  // namespace

std::optional<Bytes> ReadPrinterDevMode(const Text& printer, int level) {
  if (!IsDevModeLevel(level)) return std::nullopt;
  auto devMode = platform::GetPrinterDevMode(printer, level);
  if (!devMode || devMode->size() < kDevModeMinSize) return std::nullopt;
  return devMode;
}

bool WritePrinterDevMode(const Text& printer, int level, const Bytes& devMode) {
  return IsDevModeLevel(level) && platform::SetPrinterDevMode(printer, level, devMode);
}

std::uint32_t GetDevModeU32(const Bytes& devMode, std::size_t offset) {
  return TakeLittleEndian(devMode, offset, 4);
}

std::int16_t GetDevModeI16(const Bytes& devMode, std::size_t offset) {
  return static_cast<std::int16_t>(TakeLittleEndian(devMode, offset, 2));
}

void ApplyDevModeChange(Bytes& devMode, const DevModeChange& change) {
  for (const DevModeChange::Write& write : change.writes)
    PutLittleEndian(devMode, write.offset, static_cast<std::uint16_t>(write.value), 2);
  PutLittleEndian(devMode, kDmFieldsOffset,
                  GetDevModeU32(devMode, kDmFieldsOffset) | change.fieldBit, 4);
}

}  // namespace qarix
