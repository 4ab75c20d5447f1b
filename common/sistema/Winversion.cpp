/*
 * Answers version, edition and role questions by comparing the fields of a record with constants.
 * The tests get the record through basico() or extendido(), whose empty result makes a test false,
 * or read a metric from registro() once a version test has passed. Many edition and role tests run
 * a version test first and then fetch the record again for the product type and suite bits.
 * Nothing is cached here: a record given to the constructor is returned on each fetch, otherwise
 * the system's is asked for again.
 */
#include "sistema/Winversion.h"

namespace {
// Bits of the record's suite field. They are tested with &, so one record can carry several of
// them.
constexpr int kSuiteSmallBusiness = 0x1;
constexpr int kSuiteEnterprise = 0x2;
constexpr int kSuiteBackOffice = 0x4;
constexpr int kSuiteTerminal = 0x10;
constexpr int kSuiteSmallBusinessRestricted = 0x20;
constexpr int kSuiteEmbedded = 0x40;
constexpr int kSuitePersonal = 0x200;
constexpr int kSuiteBlade = 0x400;

// Values of tipoProducto, which holds one at a time: a domain controller (2) fails a test for
// kServidor (3), so a test meant for both must name both.
constexpr int kEstacion = 1;
constexpr int kControladorDominio = 2;
constexpr int kServidor = 3;

constexpr int k95 = RegistroVersionWindows::kPlataforma95;
constexpr int kNT = RegistroVersionWindows::kPlataformaNT;

// Exact match of platform, major and minor number; the build is left to the caller, because some
// tests want one build and others a minimum.
bool version(const RegistroVersionWindows& r, int plataforma, int mayor, int menor) {
  return r.plataforma == plataforma && r.mayor == mayor && r.menor == menor;
}
}  // namespace

RegistroVersionWindows Winversion::registro() const { return fijo_ ? *fijo_ : RegistroVersionWindows::delSistema(); }

// The gate for platform, version and build: a record without its basic part comes back as nullopt,
// so callers check the optional before they read a field.
std::optional<RegistroVersionWindows> Winversion::basico() const {
  RegistroVersionWindows r = registro();
  if (!r.basico) return std::nullopt;
  return r;
}

// The gate for product type, suite and service pack, which count only when both parts of the
// record were filled.
std::optional<RegistroVersionWindows> Winversion::extendido() const {
  RegistroVersionWindows r = registro();
  if (!r.basico || !r.extendido) return std::nullopt;
  return r;
}

bool Winversion::IsWin95() const {
  const auto r = basico();
  // Windows 95 and its OSR2 share 4.0, so only the exact build separates them: 950 here, 1111 in
  // the next test. Another build passes neither.
  return r && version(*r, k95, 4, 0) && r->compilacion == 950;
}

bool Winversion::IsWin95OSR2() const {
  const auto r = basico();
  return r && version(*r, k95, 4, 0) && r->compilacion == 1111;
}

bool Winversion::IsWin98() const {
  const auto r = basico();
  // The minor number separates 98 (10) from 95 (0) and ME (90). The build is a minimum, so 2222
  // passes as well as 1998.
  return r && version(*r, k95, 4, 10) && r->compilacion >= 1998;
}

bool Winversion::IsWinME() const {
  const auto r = basico();
  return r && version(*r, k95, 4, 90) && r->compilacion >= 3000;
}

bool Winversion::IsWinNT4() const {
  const auto r = basico();
  return r && version(*r, kNT, 4, 0) && r->compilacion >= 1381;
}

bool Winversion::IsWinNT4Plus() const {
  const auto r = basico();
  // The platform check matters because the 95 line also has major number 4.
  return r && r->plataforma == kNT && r->mayor >= 4;
}

bool Winversion::IsWin2000() const {
  const auto r = basico();
  return r && version(*r, kNT, 5, 0) && r->compilacion >= 2195;
}

bool Winversion::IsWin2000Plus() const {
  const auto r = basico();
  return r && r->plataforma == kNT && r->mayor >= 5;
}

bool Winversion::IsWinXP() const {
  const auto r = basico();
  return r && version(*r, kNT, 5, 1) && r->compilacion >= 2600;
}

bool Winversion::IsWinXPPlus() const {
  const auto r = basico();
  // The minor number counts only at major 5: 5.0 fails and 5.1 passes, while 6.0 passes on its
  // major number although its minor is 0.
  return r && r->plataforma == kNT && (r->mayor > 5 || (r->mayor == 5 && r->menor >= 1));
}

bool Winversion::IsWin2003Server() const {
  const auto r = basico();
  return r && version(*r, kNT, 5, 2) && r->compilacion == 3790;
}

bool Winversion::IsWinVista() const {
  const auto r = basico();
  return r && r->plataforma == kNT && r->mayor == 6;
}

bool Winversion::IsWinVistaPlus() const {
  const auto r = basico();
  return r && r->plataforma == kNT && r->mayor >= 6;
}

bool Winversion::IsWin10Plus() const {
  const auto r = basico();
  return r && r->plataforma == kNT && r->mayor >= 10;
}

bool Winversion::IsWinLonghornServer() const {
  const auto r = extendido();
  // Vista is 6.0 too, so the product type decides. Whatever is not a workstation passes, domain
  // controllers included.
  return r && version(*r, kNT, 6, 0) && r->tipoProducto != kEstacion;
}

bool Winversion::IsWinEmbedded() const {
  const auto r = extendido();
  return r && (r->suite & kSuiteEmbedded);
}

bool Winversion::IsBackOfficeServer() const {
  if (!IsWinNT4Plus()) return false;
  const auto r = extendido();
  // Only the suite bit decides; the product type is not looked at, so a domain controller with
  // this bit passes too.
  return r && (r->suite & kSuiteBackOffice);
}

bool Winversion::IsEnterpriseServer() const {
  if (!IsWinNT4Plus()) return false;
  const auto r = extendido();
  // Type 3 is required, so a domain controller with the Enterprise bit gets false here, although
  // IsWin2000AdvancedServer accepts it.
  return r && r->tipoProducto == kServidor && (r->suite & kSuiteEnterprise);
}

bool Winversion::IsSmallBusinessServer() const {
  if (!IsWinNT4Plus()) return false;
  const auto r = extendido();
  return r && (r->suite & kSuiteSmallBusiness);
}

bool Winversion::IsSmallBusinessRestrictedServer() const {
  if (!IsWinNT4Plus()) return false;
  const auto r = extendido();
  return r && (r->suite & kSuiteSmallBusinessRestricted);
}

bool Winversion::IsTerminalServer() const {
  if (!IsWinNT4Plus()) return false;
  const auto r = extendido();
  return r && (r->suite & kSuiteTerminal);
}

bool Winversion::IsWinNT4Server() const {
  if (!IsWinNT4()) return false;
  const auto r = extendido();
  return r && r->tipoProducto == kServidor;
}

bool Winversion::IsWinNT4Workstation() const {
  if (!IsWinNT4()) return false;
  const auto r = extendido();
  return r && r->tipoProducto == kEstacion;
}

bool Winversion::IsWin2000Server() const {
  if (!IsWin2000()) return false;
  const auto r = extendido();
  return r && r->tipoProducto == kServidor;
}

bool Winversion::IsWin2000Workstation() const {
  if (!IsWin2000()) return false;
  const auto r = extendido();
  return r && r->tipoProducto == kEstacion;
}

bool Winversion::IsWin2000AdvancedServer() const {
  if (!IsWin2000Plus()) return false;
  const auto r = extendido();
  // Servers and domain controllers both count. The version test has no upper limit, so a 5.2
  // record with the Enterprise bit passes as well.
  return r && (r->tipoProducto == kServidor || r->tipoProducto == kControladorDominio) &&
         (r->suite & kSuiteEnterprise);
}

bool Winversion::IsBladeServer() const {
  if (!IsWin2003Server()) return false;
  const auto r = extendido();
  return r && (r->suite & kSuiteBlade);
}

bool Winversion::IsWin2003ServerR2() const {
  if (!IsWin2003Server()) return false;
  // The metric needs no extended part; the basic one was checked by IsWin2003Server.
  return registro().metricaServidorR2 != 0;
}

bool Winversion::IsWinXPSP2() const {
  if (!IsWinXP()) return false;
  const auto r = extendido();
  // The pack is searched for within the text, so wording after the number does no harm; an empty
  // text fails.
  return r && r->servicePack.contains(QLatin1String("Service Pack 2"), Qt::CaseSensitive);
}

bool Winversion::IsWinXPSP3() const {
  if (!IsWinXP()) return false;
  const auto r = extendido();
  return r && r->servicePack.contains(QLatin1String("Service Pack 3"), Qt::CaseSensitive);
}

bool Winversion::IsWinXPHomeEdition() const {
  if (!IsWinXP()) return false;
  const auto r = extendido();
  return r && (r->suite & kSuitePersonal);
}

bool Winversion::IsWinXPProEdition() const {
  if (!IsWinXP()) return false;
  const auto r = extendido();
  // Professional is told by the absence of the Personal bit. The extended part must therefore be
  // there: without it the answer is false, not "Pro". A record with the Embedded bit alone passes
  // here and in IsWinXPEmbedded.
  return r && !(r->suite & kSuitePersonal);
}

bool Winversion::IsWinXPEmbedded() const {
  if (!IsWinXP()) return false;
  const auto r = extendido();
  return r && (r->suite & kSuiteEmbedded);
}

bool Winversion::IsWinXPMediaCenter() const { return IsWinXP() && registro().metricaMediaCenter != 0; }
bool Winversion::IsWinXPStarter() const { return IsWinXP() && registro().metricaStarter != 0; }
bool Winversion::IsWinXPTabletPc() const { return IsWinXP() && registro().metricaTablet != 0; }

// A domain controller reports product type 2, which no Windows 2000 server
// test can pass (those require type 3); the question is answered for what it
// asks: Windows 2000 or later acting as a domain controller.
bool Winversion::IsDomainController() const {
  if (!IsWin2000Plus()) return false;
  const auto r = extendido();
  return r && r->tipoProducto == kControladorDominio;
}
