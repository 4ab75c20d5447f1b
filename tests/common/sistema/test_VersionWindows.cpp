// Version tests: what this platform answers, and the rules on other records.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "sistema/VersionWindows.h"
#include "sistema/Winversion.h"

namespace {
using Prueba = bool (Winversion::*)() const;
// Ties a Winversion method to its printable name, so one loop can run every entry and a failure
// can say which test differed.
struct Nombrada {
  const char* nombre;
  Prueba prueba;
};
// Takes the text and the member pointer from the same token, so the two can't drift apart. The
// names in the expected sets must therefore be spelled exactly like the methods.
#define T(n) {#n, &Winversion::n}
// Only tests listed here are checked by esperarSolo. A method added to Winversion needs an entry,
// and a name in an expected set that has no entry here would go unnoticed, because the loop walks
// this table and not the set.
const Nombrada kTodas[] = {
    T(IsBackOfficeServer),   T(IsBladeServer),       T(IsDomainController),    T(IsEnterpriseServer),
    T(IsSmallBusinessServer), T(IsSmallBusinessRestrictedServer), T(IsTerminalServer), T(IsWin95),
    T(IsWin95OSR2),          T(IsWin98),             T(IsWinME),               T(IsWinNT4),
    T(IsWinNT4Plus),         T(IsWinNT4Server),      T(IsWinNT4Workstation),   T(IsWin2000),
    T(IsWin2000Plus),        T(IsWin2000AdvancedServer), T(IsWin2000Server),   T(IsWin2000Workstation),
    T(IsWin2003Server),      T(IsWin2003ServerR2),   T(IsWinXP),               T(IsWinXPSP2),
    T(IsWinXPSP3),           T(IsWinXPPlus),         T(IsWinXPHomeEdition),    T(IsWinXPProEdition),
    T(IsWinXPMediaCenter),   T(IsWinXPStarter),      T(IsWinXPTabletPc),       T(IsWinXPEmbedded),
    T(IsWinVista),           T(IsWinVistaPlus),      T(IsWin10Plus),           T(IsWinEmbedded),
    T(IsWinLonghornServer)};
#undef T

// Names of the tests that hold for a record; every other must be False.
void esperarSolo(const RegistroVersionWindows& r, const std::set<std::string>& verdaderas) {
  const Winversion w(r);
  // Checks both directions: a name in the set must answer True and a name left out must answer
  // False. EXPECT keeps the loop going, so one run reports each test that differs for the record.
  for (const auto& t : kTodas)
    EXPECT_EQ((w.*t.prueba)(), verdaderas.count(t.nombre) == 1) << t.nombre;
}

// Starts from an NT record with major version 4 and changes only the platform, so a result that
// differs from NT 4 comes from the platform, the minor version or the build.
RegistroVersionWindows familia95(int menor, int compilacion) {
  RegistroVersionWindows r = RegistroVersionWindows::nt(4, menor, compilacion);
  r.plataforma = RegistroVersionWindows::kPlataforma95;
  return r;
}
}  // namespace

TEST(VersionWindows, ThisPlatformAnswersAsACurrentWorkstation) {
  EXPECT_TRUE(VersionWindows::EsWin2KOSuperior());
  EXPECT_TRUE(VersionWindows::EsWinXPOSuperior());
  // IsWinVista is left out on purpose: the running system must pass the "Plus" tests without being
  // taken for that release. No server, edition or role may hold either.
  esperarSolo(RegistroVersionWindows::delSistema(),
              {"IsWinNT4Plus", "IsWin2000Plus", "IsWinXPPlus", "IsWinVistaPlus", "IsWin10Plus"});
  const Winversion sistema;
  EXPECT_TRUE(sistema.IsWin10Plus());
  EXPECT_FALSE(sistema.IsWinXP());
}

TEST(VersionWindows, TwoThousandAndXpOrLaterOnOtherRecords) {
  struct Caso {
    RegistroVersionWindows r;
    bool w2k;
    bool xp;
  };
  // Left as constructed, with no version filled in. Both questions must answer False on it instead
  // of treating it as some release.
  RegistroVersionWindows fallido;
  // Walks the two thresholds: 4.0 passes neither, 5.0 only the first, 5.1 both. 6.0 guards against
  // comparing the minor version alone, since its 0 is below the 1 of 5.1. 4.90 on the 95 platform
  // passes neither.
  const Caso casos[] = {{RegistroVersionWindows::nt(4, 0, 1381), false, false},
                        {RegistroVersionWindows::nt(5, 0, 2195), true, false},
                        {RegistroVersionWindows::nt(5, 1, 2600), true, true},
                        {RegistroVersionWindows::nt(6, 0, 6000), true, true},
                        {familia95(90, 3000), false, false},
                        {fallido, false, false}};
  for (const auto& c : casos) {
    EXPECT_EQ(VersionWindows::EsWin2KOSuperior(c.r), c.w2k) << c.r.mayor << "." << c.r.menor;
    EXPECT_EQ(VersionWindows::EsWinXPOSuperior(c.r), c.xp) << c.r.mayor << "." << c.r.menor;
  }
}

TEST(VersionWindows, ReleaseTestsOnKnownRecords) {
  // IsWinVista is expected for 6.1, and for 6.2 just below, so it covers more than 6.0.
  // IsWin10Plus must stay False for both.
  esperarSolo(RegistroVersionWindows::nt(6, 1, 7601),
              {"IsWinNT4Plus", "IsWin2000Plus", "IsWinXPPlus", "IsWinVista", "IsWinVistaPlus"});
  esperarSolo(RegistroVersionWindows::nt(6, 2, 9200),
              {"IsWinNT4Plus", "IsWin2000Plus", "IsWinXPPlus", "IsWinVista", "IsWinVistaPlus"});
  esperarSolo(RegistroVersionWindows::nt(5, 0, 2195),
              {"IsWinNT4Plus", "IsWin2000", "IsWin2000Plus", "IsWin2000Workstation"});
  // One build below the previous record: IsWin2000 and its workstation edition need build 2195,
  // while IsWin2000Plus looks at the version and still holds at 2194.
  esperarSolo(RegistroVersionWindows::nt(5, 0, 2194), {"IsWinNT4Plus", "IsWin2000Plus"});
  esperarSolo(RegistroVersionWindows::nt(4, 0, 1381, 3, 0x4),
              {"IsWinNT4", "IsWinNT4Plus", "IsWinNT4Server", "IsBackOfficeServer"});
  // Both records are 4.0 on the 95 platform, so the build alone separates them: 950 is IsWin95 and
  // 1111 is IsWin95OSR2, never both. IsWinNT4Plus must be False for this platform although the
  // major version is 4.
  esperarSolo(familia95(0, 950), {"IsWin95"});
  esperarSolo(familia95(0, 1111), {"IsWin95OSR2"});
  esperarSolo(familia95(10, 2222), {"IsWin98"});
  esperarSolo(RegistroVersionWindows(), {});
}

TEST(VersionWindows, EditionsAndRolesNeedTheirRelease) {
  // The suite value 0x200 selects the Home edition. The next record lacks that bit and answers
  // Pro, with 0x40 adding the two embedded tests. Its lower-case "service pack 3" must not satisfy
  // IsWinXPSP3, which is absent from its set.
  esperarSolo(RegistroVersionWindows::nt(5, 1, 2600, 1, 0x200, QStringLiteral("Service Pack 2")),
              {"IsWinNT4Plus", "IsWin2000Plus", "IsWinXP", "IsWinXPPlus", "IsWinXPHomeEdition", "IsWinXPSP2"});
  esperarSolo(RegistroVersionWindows::nt(5, 1, 2600, 1, 0x40, QStringLiteral("service pack 3")),
              {"IsWinNT4Plus", "IsWin2000Plus", "IsWinXP", "IsWinXPPlus", "IsWinXPProEdition", "IsWinXPEmbedded",
               "IsWinEmbedded"});
  // The same suite bits on a later release: no XP edition.
  esperarSolo(RegistroVersionWindows::nt(6, 1, 7601, 1, 0x0), {"IsWinNT4Plus", "IsWin2000Plus", "IsWinXPPlus",
                                                              "IsWinVista", "IsWinVistaPlus"});
  auto r2 = RegistroVersionWindows::nt(5, 2, 3790, 3, 0x400 | 0x2 | 0x10);
  // R2 is told by this field and not by the version: 5.2 gives IsWin2003Server, and the field adds
  // IsWin2003ServerR2 beside it rather than replacing it.
  r2.metricaServidorR2 = 1;
  esperarSolo(r2, {"IsWinNT4Plus", "IsWin2000Plus", "IsWinXPPlus", "IsWin2003Server", "IsWin2003ServerR2",
                   "IsBladeServer", "IsEnterpriseServer", "IsWin2000AdvancedServer", "IsTerminalServer"});
  esperarSolo(RegistroVersionWindows::nt(6, 0, 6001, 2), {"IsWinNT4Plus", "IsWin2000Plus", "IsWinXPPlus", "IsWinVista",
                                                          "IsWinVistaPlus", "IsWinLonghornServer", "IsDomainController"});
  // Media Center and Tablet PC are read from separate fields, so both can hold for one record.
  // Starter has its own condition and must not follow from the other two.
  auto xpMedia = RegistroVersionWindows::nt(5, 1, 2600);
  xpMedia.metricaMediaCenter = 1;
  xpMedia.metricaTablet = 1;
  EXPECT_TRUE(Winversion(xpMedia).IsWinXPMediaCenter());
  EXPECT_TRUE(Winversion(xpMedia).IsWinXPTabletPc());
  EXPECT_FALSE(Winversion(xpMedia).IsWinXPStarter());
  // Without the extended record, edition tests answer False.
  auto soloBasico = RegistroVersionWindows::nt(5, 1, 2600);
  // The release comes from the basic version numbers, so IsWinXP still holds for 5.1 build 2600.
  // The edition needs the extended data and must not fall back to Pro when that is absent.
  soloBasico.extendido = false;
  EXPECT_TRUE(Winversion(soloBasico).IsWinXP());
  EXPECT_FALSE(Winversion(soloBasico).IsWinXPProEdition());
}
