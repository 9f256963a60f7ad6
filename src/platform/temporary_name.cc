/*
 * Builds and parses the temporary-name pattern. TemporaryName writes it, and TemporaryWriter
 * returns the process id only for a name with that shape, which SweepDeadTemporaries relies on
 * before it removes a file.
 */
#include "platform/temporary_name.h"

#include <string>

namespace qarix::platform {
namespace {

constexpr TextView kMarker = u".tmp.";

Text Decimal(unsigned long n) {
  const std::string digits = std::to_string(n);
  return Text(digits.begin(), digits.end());
}

// A run of decimal digits as a number; nullopt when empty, not digits or too long.
std::optional<unsigned long> Number(TextView digits) {
  // More than ten digits or any non-digit is refused.
  if (digits.empty() || digits.size() > 10) return std::nullopt;
  unsigned long n = 0;
  for (char16_t c : digits) {
    if (c < u'0' || c > u'9') return std::nullopt;
    n = n * 10 + (c - u'0');
  }
  return n;
}

}  // namespace

Text TemporaryName(TextView name, unsigned long pid, unsigned count) {
  Text out(1, u'.');
  // For example, name "b.ini", pid 42 and count 3 give ".b.ini.tmp.42.3".
  out.append(name).append(kMarker).append(Decimal(pid)).append(1, u'.').append(Decimal(count));
  return out;
}

std::optional<unsigned long> TemporaryWriter(TextView name) {
  // rfind takes the last marker, so a file name that itself holds ".tmp." still parses. The check
  // marker < 2 demands at least one character between the leading dot and the marker.
  const auto marker = name.rfind(kMarker);
  if (name.size() < 2 || name[0] != u'.' || marker == TextView::npos || marker < 2) {
    return std::nullopt;
  }
  const TextView tail = name.substr(marker + kMarker.size());
  const auto dot = tail.find(u'.');
  // Both numbers must be digits: "42.3" yields 42, while "42.3.x" or "42." yields nullopt.
  if (dot == TextView::npos || !Number(tail.substr(dot + 1))) return std::nullopt;
  return Number(tail.substr(0, dot));
}

}  // namespace qarix::platform
