/*
 * Translates format codes between the stored numbering and the record's through one table searched
 * both ways. Stored 2 and 5 become internal 5 and 2, and the other codes keep their numbers.
 */
#include "settings/image_format.h"

namespace qarix {
namespace {

struct FormatCode {
  std::int32_t stored;
  std::int32_t internal;
};

constexpr FormatCode kFormatCodes[] = {{0, 0}, {1, 1}, {2, 5}, {3, 3}, {4, 4}, {5, 2}, {6, 6}};
constexpr std::int32_t kStoredTiff = 1;

}  // namespace

std::int32_t StoredToInternalFormat(std::int32_t stored) {
  for (const auto& c : kFormatCodes) {
    if (c.stored == stored) return c.internal;
  }
  return kFormatTiff;
}

std::int32_t InternalToStoredFormat(std::int32_t internal) {
  for (const auto& c : kFormatCodes) {
    if (c.internal == internal) return c.stored;
  }
  return kStoredTiff;
}

}  // namespace qarix
