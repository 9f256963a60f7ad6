/*
 * Stores and reads each printer's sentinel template through the encoded-text helpers. A write uses
 * the encoding GetTextFileEncoding reports for the path, and a failed read yields nullopt.
 */
#include "settings/sentinel_template.h"

#include "settings/encoded_text_file.h"
#include "settings/printer_settings.h"

namespace qarix {

bool WriteSentinelTemplate(const Text& printer, TextView text) {
  const Text path = GetSentinelTemplatePath(printer);
  return WriteEncodedTextFile(path, text, GetTextFileEncoding(path));
}

std::optional<Text> ReadSentinelTemplate(const Text& printer) {
  EncodedTextFile file;
  if (!ReadEncodedTextFile(GetSentinelTemplatePath(printer), file)) return std::nullopt;
  return file.text;
}

}  // namespace qarix
