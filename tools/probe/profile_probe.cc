// Prints what the profile functions make of sample INI files: built for Windows it asks
// the system (run it under Wine), built natively it asks the emulated machine's engine, so
// that the two outputs can be compared line by line. Not part of the build.
//   x86_64-w64-mingw32-g++-posix -std=c++20 -municode -static -o probe.exe profile_probe.cc
//   WINEPREFIX=/tmp/probe-prefix WINEDEBUG=-all /usr/lib/wine/wine64 ./probe.exe > wine.txt
//   E=../../src/platform/emulated; g++ -std=c++20 -I../../src -o probe profile_probe.cc
//       $E/profile_engine.cc $E/codepage_1252.cc ../../src/platform/unicode.cc
//   ./probe > engine.txt; diff --strip-trailing-cr wine.txt engine.txt
#ifdef _WIN32
#include <windows.h>
#else
#include "platform/emulated/profile_engine.h"
#endif

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::wstring>;

#ifdef _WIN32

const wchar_t* kFile = L"C:\\probe.ini";

void Put(const std::string& bytes) {
  DeleteFileW(kFile);
  HANDLE h = CreateFileW(kFile, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD done = 0;
  WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr);
  CloseHandle(h);
}

void Remove() { DeleteFileW(kFile); }

std::string Get() {
  HANDLE h = CreateFileW(kFile, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return "<missing>";
  std::string bytes(1 << 20, '\0');
  DWORD done = 0;
  ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr);
  CloseHandle(h);
  bytes.resize(done);
  return bytes;
}

Strings Split(const std::vector<wchar_t>& buf) {
  Strings out;
  for (const wchar_t* p = buf.data(); *p; p += wcslen(p) + 1) out.emplace_back(p);
  return out;
}

Strings NamesOf(unsigned chars) {
  std::vector<wchar_t> buf(chars + 8, L'\0');
  GetPrivateProfileSectionNamesW(buf.data(), chars, kFile);
  return Split(buf);
}

Strings SectionOf(const wchar_t* section, unsigned chars) {
  std::vector<wchar_t> buf(chars + 8, L'\0');
  GetPrivateProfileSectionW(section, buf.data(), chars, kFile);
  return Split(buf);
}

std::wstring StringOf(const wchar_t* section, const wchar_t* key, const wchar_t* def,
                      unsigned chars) {
  std::vector<wchar_t> buf(chars + 8, L'\0');
  GetPrivateProfileStringW(section, key, def, buf.data(), chars, kFile);
  return buf.data();
}

int IntOf(const wchar_t* key) { return static_cast<int>(GetPrivateProfileIntW(L"s", key, 77, kFile)); }

bool WriteOf(const wchar_t* section, const wchar_t* key, const wchar_t* value) {
  return WritePrivateProfileStringW(section, key, value, kFile);
}

#else

using qarix::emulated::ProfileDocument;

std::string g_bytes;
bool g_exists = false;

void Put(const std::string& bytes) { g_bytes = bytes, g_exists = true; }
void Remove() { g_bytes.clear(), g_exists = false; }
std::string Get() { return g_exists ? g_bytes : "<missing>"; }

std::u16string U16(const wchar_t* text) {
  std::u16string out;
  for (; *text; ++text) out.push_back(static_cast<char16_t>(*text));
  return out;
}

std::wstring W(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

Strings W(const std::vector<std::u16string>& list) {
  Strings out;
  for (const auto& s : list) out.push_back(W(s));
  return out;
}

ProfileDocument Current() { return qarix::emulated::ParseProfile(g_bytes); }

Strings NamesOf(unsigned chars) { return W(qarix::emulated::ProfileSectionNames(Current(), chars)); }

Strings SectionOf(const wchar_t* section, unsigned chars) {
  return W(qarix::emulated::ProfileSectionEntries(Current(), U16(section), chars));
}

std::wstring StringOf(const wchar_t* section, const wchar_t* key, const wchar_t* def,
                      unsigned chars) {
  return W(qarix::emulated::ProfileString(Current(), U16(section), U16(key), U16(def), chars));
}

int IntOf(const wchar_t* key) { return qarix::emulated::ProfileInt(Current(), u"s", U16(key), 77); }

bool WriteOf(const wchar_t* section, const wchar_t* key, const wchar_t* value) {
  ProfileDocument document = Current();
  if (!qarix::emulated::SetProfileString(document, U16(section), U16(key), U16(value)))
    return false;
  g_bytes = qarix::emulated::SerializeProfile(document);
  g_exists = true;
  return true;
}

#endif

std::string Show(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out.push_back(static_cast<char>(c));
    } else {
      char buf[16];
      std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
      out += buf;
    }
  }
  return out;
}

std::string ShowBytes(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out.push_back(static_cast<char>(c));
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    }
  }
  return out;
}

std::string List(const Strings& list) {
  std::string out = "[";
  for (const auto& s : list) out += "<" + Show(s) + ">";
  return out + "]";
}

void Names(const char* label, const std::string& bytes, unsigned chars) {
  Put(bytes);
  std::printf("names %s (%u): %s\n", label, chars, List(NamesOf(chars)).c_str());
}

void Section(const char* label, const std::string& bytes, const wchar_t* section, unsigned chars) {
  Put(bytes);
  std::printf("section %s (%u): %s\n", label, chars, List(SectionOf(section, chars)).c_str());
}

void String(const char* label, const std::string& bytes, const wchar_t* section,
            const wchar_t* key, const wchar_t* def, unsigned chars) {
  Put(bytes);
  std::printf("string %s (%u): <%s>\n", label, chars,
              Show(StringOf(section, key, def, chars)).c_str());
}

void Int(const char* label, const std::string& bytes, const wchar_t* key) {
  Put(bytes);
  std::printf("int %s: %d\n", label, IntOf(key));
}

void Write(const char* label, const std::string& bytes, const wchar_t* section,
           const wchar_t* key, const wchar_t* value, bool create = true) {
  if (create) Put(bytes); else Remove();
  const bool ok = WriteOf(section, key, value);
  std::printf("write %s: ok=%d <%s>\n", label, ok, ShowBytes(Get()).c_str());
}

std::string Utf16(const std::wstring& text) {
  std::string out = "\xFF\xFE";
  for (wchar_t c : text) {
    out.push_back(static_cast<char>(c & 0xFF));
    out.push_back(static_cast<char>(c >> 8));
  }
  return out;
}

}  // namespace

#ifdef _WIN32
int wmain() {
#else
int main() {
#endif
  // Quotes and blanks.
  const std::string q =
      "[s]\r\na=\"abc\"\r\nb='abc'\r\nc=\"abc'\r\nd=\"\r\ne=\"\"\r\nf=  \"x y\"  \r\n"
      "g=\"ab\"c\"\r\n  h  =  v w  \r\ni\t=\tv\t\r\nj=\"\"\"\r\n";
  for (const wchar_t* k : {L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h", L" h ", L"i", L"j"})
    String(Show(k).c_str(), q, L"s", k, L"def", 260);
  Section("quotes", q, L"s", 1024);
  String("default quoted", q, L"s", L"zz", L"\"dq\"", 260);
  String("default trailing", q, L"s", L"zz", L"dt  ", 260);
  String("default leading", q, L"s", L"zz", L"  dl", 260);
  // Section headers.
  const std::string h =
      "[ sp ]\r\nk=1\r\n[SeC]\r\nKeY=2\r\n[\xC4\xD6]\r\nk=3\r\n[a]b]\r\nk=4\r\n[t] tail\r\nk=5\r\n"
      "  [ind]\r\nk=6\r\n[noclose\r\nk=7\r\n[]\r\nk=8\r\n";
  Names("headers", h, 260);
  for (const wchar_t* s : {L"sp", L" sp ", L"sec", L" SEC ", L"\u00E4\u00F6", L"a]b", L"t", L"ind", L"noclose", L"", L"[noclose"})
    String(("hdr " + Show(s)).c_str(), h, s, L"k", L"-", 260);
  String("hdr key case", h, L"sec", L"key", L"-", 260);
  Section("sec SeC", h, L"sec", 1024);
  Section("sec ' sp '", h, L" sp ", 1024);
  Section("sec sp", h, L"sp", 1024);
  Section("sec t", h, L"t", 1024);
  Section("sec ind", h, L"ind", 1024);
  Section("sec empty name", h, L"", 1024);
  // Leading keys before any header.
  String("leading key", "top=1\r\n[s]\r\nk=2\r\n", L"", L"top", L"-", 260);
  Section("leading", "top=1\r\n[s]\r\nk=2\r\n", L"", 1024);
  // Comments, lines without "=", duplicates.
  const std::string c =
      "[s]\r\n;c=1\r\n;plain\r\n#hash=2\r\nnoeq\r\n=ev\r\n==x\r\nk=1\r\nk=2\r\nK=3\r\n"
      "[other]\r\nz=1\r\n[S]\r\nk=9\r\nonly2=5\r\n";
  Section("comments", c, L"s", 1024);
  for (const wchar_t* k : {L";c", L"#hash", L"noeq", L"k", L"only2", L"", L"="})
    String(("cmt " + Show(k)).c_str(), c, L"s", k, L"-", 260);
  Names("dups", c, 260);
  // Buffer cuts of names.
  const std::string n = "[abc]\r\n[defg]\r\n[hi]\r\n";
  for (unsigned len : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u, 13u, 14u})
    Names("cut", n, len);
  // Buffer cuts of sections.
  const std::string e = "[s]\r\nab=cd\r\nnoeq\r\nef=gh\r\n";
  for (unsigned len : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u, 13u, 14u, 15u, 16u, 17u})
    Section("cut", e, L"s", len);
  // Value cuts.
  const std::string v = "[s]\r\nk=abcdef\r\nq=\"abcdef\"\r\n";
  for (unsigned len : {0u, 1u, 2u, 6u, 7u, 8u})
    String("cut k", v, L"s", L"k", L"-", len);
  for (unsigned len : {5u, 6u, 7u, 8u, 9u})
    String("cut q", v, L"s", L"q", L"-", len);
  String("cut def", v, L"s", L"none", L"default", 4);
  // Integers.
  const std::string i =
      "[s]\r\na=12abc\r\nb= -5\r\nc=+7\r\nd=0x10\r\ne=\r\nf=\"\"\r\ng=abc\r\nh=4294967295\r\n"
      "i=99999999999\r\nj=\"42\"\r\nk=1234567890123456789012345678901234\r\nl=-\r\nm=010\r\n"
      "n=-2147483648\r\no=2147483648\r\np= 0x1F\r\nq=1 2\r\n";
  for (const wchar_t* k : {L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h", L"i", L"j", L"k", L"l", L"m", L"n", L"o", L"p", L"q", L"missing"})
    Int(Show(k).c_str(), i, k);
  const std::string x =
      "[s]\r\na=0X10\r\nb=0B11\r\nc=0o17\r\nd=0b101\r\ne=-0x10\r\nf=+0x10\r\ng=0x\r\n"
      "h=0xG\r\ni=0x7FFFFFFF\r\nj=0xFFFFFFFF\r\nk=0x100000001\r\nl=0b2\r\nm=0xfF\r\nn=0\r\n"
      "o=- 5\r\np=\t7\r\nq=0o8\r\n";
  for (const wchar_t* k : {L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h", L"i", L"j", L"k", L"l", L"m", L"n", L"o", L"p", L"q"})
    Int(("x " + Show(k)).c_str(), x, k);
  // Writes.
  Write("new file", "", L"sec", L"key", L"val", false);
  Write("bom only", "\xFF\xFE", L"sec", L"key", L"val");
  Write("empty ansi", "", L"sec", L"key", L"val");
  Write("replace", "[s]\r\n  Key  =  old  \r\nz=1\r\n", L"S", L"key", L"new");
  Write("replace same", "[s]\r\n  k  =  same  \r\n\r\n\r\n;c\r\n", L"s", L"k", L"same");
  Write("add key", "[s]\r\na=1\r\n\r\n\r\n[t]\r\nb=2\r\n", L"s", L"new", L"v");
  Write("add key comment last", "[s]\r\na=1\r\n;c\r\n\r\n[t]\r\n", L"s", L"new", L"v");
  Write("add key empty section", "[s]\r\n\r\n[t]\r\n", L"s", L"new", L"v");
  Write("add section", "[s]\r\na=1\r\n", L"t", L"new", L"v");
  Write("add section blank end", "[s]\r\na=1\r\n\r\n", L"t", L"new", L"v");
  Write("add section no eol", "[s]\r\na=1", L"t", L"new", L"v");
  Write("keep others", "; top\r\n[s]\r\n  a = 1  \r\n\r\n#x\r\nnoeq\r\n[t]\r\nb=2\r\n", L"t", L"b", L"3");
  Write("lf only", "[s]\na=1\nb=2\n", L"s", L"a", L"9");
  Write("cr only", "[s]\ra=1\rb=2\r", L"s", L"a", L"9");
  Write("cr only add", "[s]\ra=1\rb=2\r", L"s", L"c", L"9");
  Write("leading blanks value", "", L"s", L"k", L"  v  ");
  Write("empty value", "[s]\r\nk=1\r\n", L"s", L"k", L"");
  Write("utf16 keep", Utf16(L"[s]\r\nk=1\r\n"), L"s", L"k", L"\u00E9\u4E2D");
  Write("ansi nonlatin", "[s]\r\nk=1\r\n", L"s", L"k", L"\u00E9\u4E2D\u0100");
  Write("value crlf", "[s]\r\nk=1\r\n", L"s", L"k", L"a\r\nb=2");
  Write("key with eq", "[s]\r\n", L"s", L"a=b", L"1");
  Write("padded names", "", L"  s  ", L"  k  ", L"1");
  Write("dup section", "[s]\r\na=1\r\n[s]\r\nk=1\r\n", L"s", L"k", L"2");
  Write("noclose", "[s\r\nk=1\r\n", L"s", L"k", L"2");
  Write("empty section name", "top=1\r\n[s]\r\n", L"", L"k", L"2");
  Write("indented header", "  [s]  \r\n  a=1\r\n", L"s", L"b", L"2");
  // Odd input.
  String("nul in value", std::string("[s]\r\nk=ab\0cd\r\n", 14), L"s", L"k", L"-", 260);
  String("nul in key", std::string("[s]\r\nk\0x=1\r\n", 12), L"s", L"k", L"-", 260);
  String("odd utf16", Utf16(L"[s]\r\nk=ab") + "c", L"s", L"k", L"-", 260);
  String("utf8 bom", "\xEF\xBB\xBF[s]\r\nk=\xC3\xA9\r\n", L"s", L"k", L"-", 260);
  Names("utf8 bom", "\xEF\xBB\xBF[s]\r\nk=1\r\n", 260);
  String("nbsp", "[s]\r\n\xA0k\xA0=\xA0v\xA0\r\n", L"s", L"k", L"-", 260);
  String("nbsp utf16", Utf16(L"[s]\r\n\u00A0k\u00A0=\u00A0v\u00A0\r\n"), L"s", L"k", L"-", 260);
  for (const wchar_t* blank : {L"\u001C", L"\u001D", L"\u001E", L"\u001F", L"\u0085", L"\u1680", L"\u2000", L"\u200A", L"\u200B", L"\u2028", L"\u2029", L"\u202F", L"\u205F", L"\u3000", L"\uFEFF"}) {
    const std::wstring b = blank;
    String(("blank " + Show(b)).c_str(), Utf16(L"[s]\r\n" + b + L"k" + b + L"=" + b + L"v" + b + L"\r\n"), L"s", L"k", L"-", 260);
  }
  String("vt ff", "[s]\r\n\vk\f=\x1Av\v\r\n", L"s", L"k", L"-", 260);
  String("fold latin", "[s]\r\n\xE9t\xE9=1\r\n", L"s", L"\u00C9T\u00C9", L"-", 260);
  String("fold cyr", Utf16(L"[s]\r\n\u0434\u0430=1\r\n"), L"s", L"\u0414\u0410", L"-", 260);
  String("fold greek", Utf16(L"[s]\r\n\u03B1\u03C2=1\r\n"), L"s", L"\u0391\u03A3", L"-", 260);
  String("fold ext-a", Utf16(L"[s]\r\n\u0101\u013E\u017E\u00FF=1\r\n"), L"s", L"\u0100\u013D\u017D\u0178", L"-", 260);
  String("fold dotless", Utf16(L"[s]\r\n\u0131=1\r\n"), L"s", L"I", L"-", 260);
  String("utf16be bom", std::string("\xFE\xFF\0[\0s\0]\0\r\0\n\0k\0=\0v\0\r\0\n", 20), L"s", L"k", L"-", 260);
  // The empty section name.
  const std::string z = "k=top\r\n[]\r\nk=empty\r\n[s]\r\nk=s\r\n";
  String("empty name", z, L"", L"k", L"-", 260);
  Section("empty name", z, L"", 1024);
  Names("empty name", z, 260);
  Write("empty name", z, L"", L"k", L"new");
  Write("empty name absent", "k=top\r\n[s]\r\n", L"", L"k", L"new");
  // A huge line.
  const std::string big = "[s]\r\nk=" + std::string(100000, 'v') + "\r\nz=1\r\n";
  String("huge", big, L"s", L"z", L"-", 260);
  String("huge k", big, L"s", L"k", L"-", 10);
  Write("crcrlf", "[s]\r\r\na=1\r\n", L"s", L"b", L"2");
  Write("comment key", "[s]\r\n;c=1\r\n", L"s", L";c", L"2");
  Write("header-like key", "[s]\r\n", L"s", L"[x", L"a]");
  return 0;
}
