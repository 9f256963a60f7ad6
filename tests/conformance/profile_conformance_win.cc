// Runs the shared table of INI cases against the real profile functions: on Windows it
// expects what the table says of Windows, under Wine what it says of Wine. Prints each
// failing case and a closing count; exits 1 when a case failed.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "profile_cases.h"

namespace qarix::conformance {
namespace {

std::wstring Wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

std::u16string Narrow(const wchar_t* text) {
  const std::wstring wide(text);
  return std::u16string(wide.begin(), wide.end());
}

bool RunsUnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

void PutFile(const std::wstring& path, const std::optional<std::string>& bytes) {
  DeleteFileW(path.c_str());
  if (!bytes) return;
  const HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD done = 0;
  WriteFile(h, bytes->data(), static_cast<DWORD>(bytes->size()), &done, nullptr);
  CloseHandle(h);
}

std::optional<std::string> FileBytes(const std::wstring& path) {
  const HANDLE h =
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string bytes(GetFileSize(h, nullptr), '\0');
  DWORD done = 0;
  ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr);
  CloseHandle(h);
  bytes.resize(done);
  return bytes;
}

// The items a double-NUL list in the buffer holds.
std::vector<std::u16string> Items(const std::vector<wchar_t>& buffer) {
  std::vector<std::u16string> items;
  for (const wchar_t* p = buffer.data(); *p; p += wcslen(p) + 1) items.push_back(Narrow(p));
  return items;
}

ProfileObservation Observe(const ProfileCase& c, const std::wstring& path) {
  using Kind = ProfileCall::Kind;
  const ProfileCall& call = c.call;
  const std::wstring section = Wide(call.section), key = Wide(call.key), text = Wide(call.text);
  // Room beyond what the call is told, zeroed, so that a list always ends.
  std::vector<wchar_t> buffer(call.bufferChars + 8, L'\0');
  PutFile(path, c.file);
  ProfileObservation seen;
  switch (call.kind) {
    case Kind::SectionNames:
      GetPrivateProfileSectionNamesW(buffer.data(), call.bufferChars, path.c_str());
      seen.result = JoinedList(Items(buffer));
      break;
    case Kind::Section:
      GetPrivateProfileSectionW(section.c_str(), buffer.data(), call.bufferChars, path.c_str());
      seen.result = JoinedList(Items(buffer));
      break;
    case Kind::String:
      GetPrivateProfileStringW(section.c_str(), key.c_str(), text.c_str(), buffer.data(),
                               call.bufferChars, path.c_str());
      seen.result = Narrow(buffer.data());
      break;
    case Kind::Int: {
      const int number = static_cast<int>(
          GetPrivateProfileIntW(section.c_str(), key.c_str(), call.fallback, path.c_str()));
      const std::string digits = std::to_string(number);
      seen.result.assign(digits.begin(), digits.end());
      break;
    }
    case Kind::Write:
      seen.result =
          WritePrivateProfileStringW(section.c_str(), key.c_str(), text.c_str(), path.c_str())
              ? u"1"
              : u"0";
      break;
  }
  seen.file = FileBytes(path);
  DeleteFileW(path.c_str());
  return seen;
}

}  // namespace
}  // namespace qarix::conformance

int wmain() {
  using namespace qarix::conformance;
  const bool wine = RunsUnderWine();
  wchar_t temp[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, temp);
  const Target target = wine ? Target::Wine : Target::Windows;
  int passed = 0, failed = 0, skipped = 0, index = 0;
  for (const ProfileCase& c : ProfileCases()) {
    if (!Runs(c, target)) {
      ++skipped;
      continue;
    }
    // A file of its own for every case, so that no cached copy of an earlier one is read.
    const std::wstring path =
        std::wstring(temp) + L"qarix-profile-case-" + std::to_wstring(index++) + L".ini";
    const std::string failure = CheckProfileCase(c, Observe(c, path), target);
    if (failure.empty()) {
      ++passed;
    } else {
      ++failed;
      std::printf("FAILED %s: %s\n", c.name, failure.c_str());
    }
  }
  std::printf("profile conformance (%s): %d passed, %d failed, %d skipped\n",
              wine ? "Wine" : "Windows", passed, failed, skipped);
  return failed == 0 ? 0 : 1;
}
