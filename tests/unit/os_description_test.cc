/*
 * Checks how DescribeOperatingSystem turns an OS version record, an architecture value and an R2
 * flag into a product name and a version string. A table of cases fills a platform::OsVersion with
 * extended information and compares both strings for each row. A second test shows that without
 * extended information the edition and service pack are left out. Versions read as major, then
 * minor padded to two digits, then build, then two spaces and Service Pack N when the service pack
 * is not zero: 4, 0, 1381 with pack 6 gives 4.00.1381  Service Pack 6.
 */
#include <gtest/gtest.h>

#include "cli/os_description.h"

namespace qarix {
namespace {

// Architecture values passed to DescribeOperatingSystem; only these two are used in the table.
constexpr std::uint32_t kX86 = 0;
constexpr std::uint32_t kX64 = 9;
// Values placed in productType.
constexpr std::uint32_t kWorkstation = 1, kDomainController = 2, kServer = 3;

// One row of the table: the version record's inputs, the architecture and R2 flag, and the
// expected name and version.
struct OsCase {
  std::uint32_t major, minor, build, sp, productType, suite, arch;
  bool r2;
  const char16_t* name;
  const char16_t* version;
};

const OsCase kCases[] = {
    {4, 0, 1381, 6, kWorkstation, 0, kX86, false, u"Microsoft Windows NT Workstation 4.0 ",
     u"4.00.1381  Service Pack 6"},
    {4, 0, 1381, 0, kServer, 0x2, kX86, false,
     u"Microsoft Windows NT Server 4.0, Enterprise Edition ", u"4.00.1381"},
    {5, 0, 2195, 4, kWorkstation, 0, kX86, false, u"Microsoft Windows 2000 Professional ",
     u"5.00.2195  Service Pack 4"},
    {5, 0, 2195, 0, kServer, 0x80, kX86, false, u"Microsoft Windows 2000 Datacenter Server ",
     u"5.00.2195"},
    {5, 0, 2195, 0, kDomainController, 0x2, kX86, false,
     u"Microsoft Windows 2000 Advanced Server ", u"5.00.2195"},
    {5, 0, 2195, 0, kServer, 0, kX86, false, u"Microsoft Windows 2000 Server ", u"5.00.2195"},
    {5, 1, 2600, 2, kWorkstation, 0x200, kX86, false, u"Microsoft Windows XP Home Edition ",
     u"5.01.2600  Service Pack 2"},
    {5, 1, 2600, 3, kWorkstation, 0, kX86, false, u"Microsoft Windows XP Professional ",
     u"5.01.2600  Service Pack 3"},
    {5, 2, 3790, 2, kWorkstation, 0, kX64, false,
     u"Microsoft Windows XP Professional x64 Edition ", u"5.02.3790  Service Pack 2"},
    {5, 2, 3790, 0, kServer, 0x80, kX64, false,
     u"Microsoft Windows Server 2003, Datacenter x64 Edition ", u"5.02.3790"},
    {5, 2, 3790, 0, kServer, 0x2, kX64, false,
     u"Microsoft Windows Server 2003, Enterprise x64 Edition ", u"5.02.3790"},
    {5, 2, 3790, 0, kServer, 0, kX64, true,
     u"Microsoft Windows Server 2003 \"R2\" Standard x64 Edition ", u"5.02.3790"},
    {5, 2, 3790, 1, kServer, 0x400, kX86, false,
     u"Microsoft Windows Server 2003, Web Edition ", u"5.02.3790  Service Pack 1"},
    {5, 2, 3790, 1, kServer, 0x410, kX86, false,
     u"Microsoft Windows Server 2003, Standard Edition ", u"5.02.3790  Service Pack 1"},
    {5, 2, 3790, 0, kServer, 0x82, kX86, false,
     u"Microsoft Windows Server 2003, Datacenter Edition ", u"5.02.3790"},
    {5, 2, 3790, 0, kServer, 0x2, kX86, true,
     u"Microsoft Windows Server 2003 \"R2\" Enterprise Edition ", u"5.02.3790"},
    {6, 0, 6002, 2, kWorkstation, 0, kX64, false, u"Windows Vista x64 ",
     u"6.00.6002  Service Pack 2"},
    {6, 0, 6002, 2, kWorkstation, 0x200, kX86, false, u"Windows Vista Home Edition ",
     u"6.00.6002  Service Pack 2"},
    {6, 0, 6001, 0, kServer, 0x2, kX64, false,
     u"Windows Server \"Longhorn\" Server 4.0, Enterprise Edition ", u"6.00.6001"},
    {6, 1, 7601, 1, kWorkstation, 0, kX64, false, u"", u"6.01.7601  Service Pack 1"},
    {6, 1, 7601, 1, kWorkstation, 0, kX86, false, u"Professional ", u"6.01.7601  Service Pack 1"},
    {6, 1, 7601, 1, kWorkstation, 0x200, kX86, false, u"Home Edition ",
     u"6.01.7601  Service Pack 1"},
    {10, 0, 19045, 0, kServer, 0, kX64, false, u"Server 4.0 ", u"10.00.19045"},
};

TEST(OsDescription, NameAndEditionTable) {
  for (const auto& c : kCases) {
    platform::OsVersion os;
    // Only extended information lets the suite mask and the service pack count.
    os.extended = true;
    os.major = c.major;
    os.minor = c.minor;
    os.build = c.build;
    os.servicePackMajor = c.sp;
    os.productType = c.productType;
    os.suiteMask = c.suite;
    const OsDescription d = DescribeOperatingSystem(os, c.arch, c.r2);
    // A failing row is named by its version and product type.
    EXPECT_EQ(d.name, c.name) << c.major << "." << c.minor << " type " << c.productType;
    EXPECT_EQ(d.version, c.version);
  }
}

TEST(OsDescription, BasicInformationGivesNoEditionNorServicePack) {
  platform::OsVersion os;
  os.extended = false;
  os.major = 5;
  os.minor = 1;
  os.build = 2600;
  os.servicePackMajor = 3;  // not part of the basic information
  const OsDescription d = DescribeOperatingSystem(os, kX86, false);
  // Without extended information 5.1 gives only the family name, although a service pack is set.
  EXPECT_EQ(d.name, u"Microsoft Windows XP ");
  EXPECT_EQ(d.version, u"5.01.2600");
}

}  // namespace
}  // namespace qarix
