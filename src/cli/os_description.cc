/*
 * Builds the operating system's name and version text from its version numbers, product type,
 * suite mask, processor architecture and a server R2 flag. The name is the text of the first
 * matching row of a product table, followed by the first matching row of an edition table, but
 * only when extended version information is present. The version is the dotted number plus a
 * service pack suffix. The second overload reads these values from the platform and hands them to
 * the first, which reads nothing itself.
 */
#include "cli/os_description.h"

#include <span>

#include "base/text.h"

namespace qarix {

namespace {

// Tested against os.productType; Server accepts both a server and a domain controller, while
// NotWorkstation accepts any type but a workstation.
enum class Product { Any, Workstation, NotWorkstation, Server };  // Server: 2 or 3
enum class Arch { Any, X64, NotX64 };
enum class R2 { Any, Yes };

// The product type values compared against os.productType.
constexpr std::uint32_t kWorkstation = 1;
constexpr std::uint32_t kDomainController = 2;
constexpr std::uint32_t kServer = 3;

// Single bits of os.suiteMask; a row uses them either as one required bit or as the exact whole
// mask.
constexpr std::uint32_t kSuiteEnterprise = 0x2;
constexpr std::uint32_t kSuiteDatacenter = 0x80;
constexpr std::uint32_t kSuitePersonal = 0x200;
constexpr std::uint32_t kSuiteBlade = 0x400;

// One row of a name table; the first row whose conditions all hold gives the text.
struct NameRow {
  // An inclusive range of major versions; a row for one version sets both bounds to it.
  std::uint32_t majorLow, majorHigh;
  int minor;  // -1: any
  Product product;
  Arch arch;
  R2 r2;
  std::uint32_t suiteBit;    // 0: any; otherwise this bit must be set
  std::uint32_t suiteExact;  // 0: any; otherwise the whole mask must equal it
  const char16_t* text;
};

// Used as majorHigh, it leaves the range open above, since no major version exceeds it.
constexpr std::uint32_t kAnyMajor = 0xFFFFFFFF;

// Row order decides: more specific rows come before broader ones for the same version, so an x64
// workstation or R2 system is named before the plain row for 5.2 can match. The last row covers
// majors 0 to 4 with any minor; a version no row matches gets an empty name.
constexpr NameRow kProductNames[] = {
    {6, 6, 0, Product::Workstation, Arch::X64, R2::Any, 0, 0, u"Windows Vista x64 "},
    {6, 6, 0, Product::Workstation, Arch::Any, R2::Any, 0, 0, u"Windows Vista "},
    {6, 6, 0, Product::NotWorkstation, Arch::Any, R2::Any, 0, 0, u"Windows Server \"Longhorn\" "},
    {5, 5, 2, Product::Any, Arch::Any, R2::Yes, 0, 0, u"Microsoft Windows Server 2003 \"R2\" "},
    {5, 5, 2, Product::Workstation, Arch::X64, R2::Any, 0, 0,
     u"Microsoft Windows XP Professional x64 Edition "},
    {5, 5, 2, Product::Any, Arch::Any, R2::Any, 0, 0, u"Microsoft Windows Server 2003, "},
    {5, 5, 1, Product::Any, Arch::Any, R2::Any, 0, 0, u"Microsoft Windows XP "},
    {5, 5, 0, Product::Any, Arch::Any, R2::Any, 0, 0, u"Microsoft Windows 2000 "},
    {0, 4, -1, Product::Any, Arch::Any, R2::Any, 0, 0, u"Microsoft Windows NT "},
};

// Example: 5.2, product type 3, x64, suite mask with only the enterprise bit set: the workstation
// rows fail on the product type, the datacenter x64 row fails on its bit, and the enterprise x64
// row matches.
constexpr NameRow kEditions[] = {
    {0, 4, -1, Product::Workstation, Arch::NotX64, R2::Any, 0, 0, u"Workstation 4.0 "},
    {0, kAnyMajor, -1, Product::Workstation, Arch::NotX64, R2::Any, kSuitePersonal, 0,
     u"Home Edition "},
    {0, kAnyMajor, -1, Product::Workstation, Arch::NotX64, R2::Any, 0, 0, u"Professional "},
    {5, 5, 2, Product::Server, Arch::X64, R2::Any, kSuiteDatacenter, 0,
     u"Datacenter x64 Edition "},
    {5, 5, 2, Product::Server, Arch::X64, R2::Any, kSuiteEnterprise, 0,
     u"Enterprise x64 Edition "},
    {5, 5, 2, Product::Server, Arch::X64, R2::Any, 0, 0, u"Standard x64 Edition "},
    {5, 5, 2, Product::Server, Arch::Any, R2::Any, kSuiteDatacenter, 0, u"Datacenter Edition "},
    {5, 5, 2, Product::Server, Arch::Any, R2::Any, kSuiteEnterprise, 0, u"Enterprise Edition "},
    {5, 5, 2, Product::Server, Arch::Any, R2::Any, 0, kSuiteBlade, u"Web Edition "},
    {5, 5, 2, Product::Server, Arch::Any, R2::Any, 0, 0, u"Standard Edition "},
    {5, 5, 0, Product::Server, Arch::Any, R2::Any, kSuiteDatacenter, 0, u"Datacenter Server "},
    {5, 5, 0, Product::Server, Arch::Any, R2::Any, kSuiteEnterprise, 0, u"Advanced Server "},
    {5, 5, 0, Product::Server, Arch::Any, R2::Any, 0, 0, u"Server "},
    {0, kAnyMajor, -1, Product::Server, Arch::Any, R2::Any, kSuiteEnterprise, 0,
     u"Server 4.0, Enterprise Edition "},
    {0, kAnyMajor, -1, Product::Server, Arch::Any, R2::Any, 0, 0, u"Server 4.0 "},
};

// The final return is reached only for a value outside the enumeration.
bool ProductMatches(Product wanted, std::uint32_t type) {
  switch (wanted) {
    case Product::Any: return true;
    case Product::Workstation: return type == kWorkstation;
    case Product::NotWorkstation: return type != kWorkstation;
    case Product::Server: return type == kServer || type == kDomainController;
  }
  return false;
}

bool ArchMatches(Arch wanted, std::uint32_t architecture) {
  switch (wanted) {
    case Arch::Any: return true;
    case Arch::X64: return architecture == kArchitectureX64;
    case Arch::NotX64: return architecture != kArchitectureX64;
  }
  return false;
}

// Every set condition must hold; a condition at its "any" value is skipped.
bool RowMatches(const NameRow& row, const platform::OsVersion& os, std::uint32_t architecture,
                bool serverR2) {
  if (os.major < row.majorLow || os.major > row.majorHigh) return false;
  // The cast happens only after the minor is known to be non-negative, so -1 never turns into a
  // huge unsigned value.
  if (row.minor >= 0 && os.minor != static_cast<std::uint32_t>(row.minor)) return false;
  if (!ProductMatches(row.product, os.productType)) return false;
  if (!ArchMatches(row.arch, architecture)) return false;
  if (row.r2 == R2::Yes && !serverR2) return false;
  // A row with suiteBit needs that bit among any others, while suiteExact (the blade row) needs
  // the mask to hold exactly that bit.
  if (row.suiteBit && !(os.suiteMask & row.suiteBit)) return false;
  if (row.suiteExact && os.suiteMask != row.suiteExact) return false;
  return true;
}

// Empty text when no row matches, so appending a missed edition adds nothing.
Text FirstMatch(std::span<const NameRow> table, const platform::OsVersion& os,
                std::uint32_t architecture, bool serverR2) {
  for (const NameRow& row : table) {
    if (RowMatches(row, os, architecture, serverR2)) return row.text;
  }
  return {};
}

}  // namespace

OsDescription DescribeOperatingSystem(const platform::OsVersion& os, std::uint32_t architecture,
                                      bool serverR2) {
  OsDescription d;
  // The service pack counts only with extended information; zero adds no suffix.
  const std::uint32_t servicePack = os.extended ? os.servicePackMajor : 0;
  // Example: major 6, minor 1, build 7601 gives "6.01.7601"; service pack 1 then makes it
  // "6.01.7601  Service Pack 1".
  d.version = Format(u"%d.%02d.%d", {os.major, os.minor, os.build});
  if (servicePack != 0) d.version += Format(u"  Service Pack %d", {servicePack});
  d.name = FirstMatch(kProductNames, os, architecture, serverR2);
  // Without the extended information the product type and suite are unknown.
  if (os.extended) d.name += FirstMatch(kEditions, os, architecture, serverR2);
  d.name = Bounded(d.name);
  d.version = Bounded(d.version);
  return d;
}

bool DescribeOperatingSystem(Text& name, Text& version) {
  // Cleared before the read, so a failed read leaves both texts empty.
  name.clear();
  version.clear();
  const auto os = platform::GetOsVersion();
  if (!os) return false;
  const OsDescription d =
      DescribeOperatingSystem(*os, platform::GetProcessorArchitecture(), platform::IsServerR2());
  name = d.name;
  version = d.version;
  return true;
}

}  // namespace qarix
