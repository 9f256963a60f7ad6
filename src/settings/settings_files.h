// The settings files behind PrinterSettings: one loader and (for the files the save
// writes) one writer per file, and what loading found, kept for the save's compare.
#pragma once

#include <array>
#include <cstddef>

#include "settings/ini.h"
#include "settings/printer_settings.h"

namespace qarix {

// Loaders set their group's defaults, then read the file if it exists; each returns
// whether the file existed. The loaders of save, image, orientation, general, app,
// docuname, text and advimage first restore a missing file from the factory defaults.
bool LoadSaveIni(const Text& file, PrinterSettings& settings);
bool LoadImageIni(const Text& file, PrinterSettings& settings);  // [image] and [tiff-fax]
bool LoadOrientationIni(const Text& file, PrinterSettings& settings);
bool LoadGeneralIni(const Text& file, PrinterSettings& settings);
bool LoadAppIni(const Text& file, PrinterSettings& settings);
bool LoadDocunameIni(const Text& file, PrinterSettings& settings);
bool LoadTextIni(const Text& file, PrinterSettings& settings);
bool LoadAdvImageIni(const Text& file, PrinterSettings& settings);
bool LoadPaperIni(const Text& file, PrinterSettings& settings);
bool LoadWatermarkEnable(const Text& file, PrinterSettings& settings);
bool LoadEmailEnable(const Text& file, PrinterSettings& settings);
bool LoadRedirectionEnable(const Text& file, PrinterSettings& settings);
bool LoadEventIni(const Text& file, PrinterSettings& settings);
bool LoadMessageIni(const Text& file, PrinterSettings& settings);

// [save] folder as the loader reads it: a folder with a trailing backslash, the Documents
// folder when the value is too short to be one.
void LoadFolder(SaveSection& save, const Text& value);
// [general] hideui as the loader reads it: the words found anywhere in the value.
void LoadHideUi(GeneralSection& general, const Text& value);

// Writers add their keys, in the order the product's dialogs write them, to a batch.
void WriteSaveIni(IniBatch& batch, const PrinterSettings& settings);
void WriteImageIni(IniBatch& batch, const PrinterSettings& settings);
void WriteOrientationIni(IniBatch& batch, const PrinterSettings& settings);
void WriteGeneralIni(IniBatch& batch, const PrinterSettings& settings);
void WriteAppIni(IniBatch& batch, const PrinterSettings& settings);
void WriteDocunameIni(IniBatch& batch, const PrinterSettings& settings);
void WriteTextIni(IniBatch& batch, const PrinterSettings& settings);
void WriteAdvImageIni(IniBatch& batch, const PrinterSettings& settings);
void WritePaperIni(IniBatch& batch, const PrinterSettings& settings);

// One settings file: its name, loader, and for saved files its writer and whether two
// records hold the same contents for it (every field of its groups, written or not).
struct SettingsFile {
  const char16_t* name;
  bool (*load)(const Text& file, PrinterSettings& settings);
  bool releaseReadOnly;
  void (*write)(IniBatch& batch, const PrinterSettings& settings);  // null: never saved
  bool (*same)(const PrinterSettings& a, const PrinterSettings& b);
};

// The fourteen files in loading order.
inline constexpr std::size_t kSettingsFileCount = 14;
const std::array<SettingsFile, kSettingsFileCount>& SettingsFiles();
const SettingsFile* FindSettingsFile(TextView name);

struct LoadedFiles {
  Text printer;
  std::array<Text, kSettingsFileCount> paths;      // as GetConfigFilePath gave them
  std::array<bool, kSettingsFileCount> existed{};  // after restoring factory defaults
  PrinterSettings asRead;  // every loader's result, before any rule was applied
};

}  // namespace qarix
