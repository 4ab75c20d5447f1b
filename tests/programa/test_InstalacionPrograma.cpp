// The program's own installation against what its floors look up: every
// service some floor asks the registry for is installed by the program, or
// is one of the features this installation leaves out, which the README
// lists with their reasons. A new service nobody installs fails here.
#include <gtest/gtest.h>

#include "FuentesDelPrograma.h"

#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <map>
#include <set>
#include <string>

#include "FuncionesNoIncluidas.h"
#include "InstalacionPrograma.h"
#include "InstalacionSobre.h"
#include "ProgramaDePrueba.h"
#include "ServiciosInstalados.h"
#include "arranque/EjecutorModosLote.h"
#include "registro/Fichas.h"
#include "registro/TablaFichas.h"

namespace {

const QString kFuentes = QStringLiteral(VELMORA_FUENTES);

// Services installed only while a company's session is open: the session's
// start installs them, over the session's database and user.
const std::set<std::string> kDeLaSesion = {
    "IDatosMonedas", "IRelojServidor", "IVentanasCore", "ServiciosCompania", "ServiciosCredenciales",
    "ServiciosSeguridad",
};

// Services installed only where the installation is set up for them.
const std::map<std::string, std::string> kSegunConfiguracion = {
    {"IAdquisicionPedidoVenta", "the customer web shop's orders, once its address is set"},
};

// Services whose own default is the program's implementation: nothing
// needs to be installed for them, and tests put stand-ins in their place.
const std::map<std::string, std::string> kPredeterminadoPropio = {
    {"EntornoVenta", "the running application's rights, options and workstation"},
    {"IAbridorDocumentos", "the desktop's program for the file's type"},
    {"IApagadoEquipo", "logind"},
    {"IApagadoFinDeJornada", "logind"},
    {"IFichasOpciones", "the program's card service"},
    {"IImpresionReportesCuenta", "the installed report service"},
    {"IReglasDepartamentoItem", "the department's row"},
    {"IReporteCompuestos", "the installed report service"},
    {"IReporteHistorial", "the installed report service"},
    {"IReportePrecios", "the installed report service"},
    {"IRespaldoBaseDatos", "the backup manager"},
    {"ISpoolerImpresion", "the workstation's CUPS"},
    {"PresentacionModal", "the dialog's own modal loop"},
    {"ServicioVentanaBusqueda", "the program's search window"},
    {"ServiciosAlicuotas", "the tax rows of the database"},
    {"ServiciosCombosFicha", "the program's card service and search window"},
    {"ServiciosLineaVenta", "the catalogue and the price engine"},
};

// Every service type a floor of the program looks up in the registry, by
// the name written at the look-up, with one file that asks for it.
std::map<std::string, std::string> ServiciosPedidos() {
  static const QRegularExpression pedido(QStringLiteral(
      "(?:RegistroServicios::(?:obtener|instalado|Instalado)|(?<![A-Za-z0-9_:])Servicio)"
      "<\\s*([A-Za-z_][A-Za-z0-9_:]*)\\s*>\\s*\\("));
  static const QRegularExpression plantilla(QStringLiteral("template\\s*<\\s*(?:class|typename)\\s+([A-Za-z_][A-Za-z0-9_]*)"));
  std::map<std::string, std::string> r;
  for (const auto& [rel, texto] : FuentesDelPrograma(kFuentes)) {
    // A template's own parameter is not a service.
    QSet<QString> parametros;
    for (auto m = plantilla.globalMatch(texto); m.hasNext();) parametros.insert(m.next().captured(1));
    for (auto m = pedido.globalMatch(texto); m.hasNext();) {
      const QString nombre = m.next().captured(1);
      if (parametros.contains(nombre)) continue;
      r.emplace(nombre.toStdString(), rel.toStdString());
    }
  }
  return r;
}

// The installed name that `pedido` means: the same name, or the same name
// inside a namespace the look-up was written in.
bool Instalado(const std::string& pedido, const std::set<std::string>& instalados) {
  if (instalados.count(pedido)) return true;
  const std::string sufijo = "::" + pedido;
  for (const std::string& n : instalados)
    if (n.size() > sufijo.size() && n.compare(n.size() - sufijo.size(), sufijo.size(), sufijo) == 0) return true;
  return false;
}

}  // namespace

TEST(InstalacionPrograma, EveryServiceAFloorLooksUpIsInstalledOrListedAsLeftOut) {
  EjecutorModosLote lotes;
  InstalacionPrograma instalacion(*qApp, lotes, VersionPrograma{}, QStringLiteral("Velmora"));
  const std::vector<std::string> lista = ServiciosInstalados();
  const std::set<std::string> instalados(lista.begin(), lista.end());
  const auto noIncluidos = FuncionesNoIncluidas();
  const auto pedidos = ServiciosPedidos();
  ASSERT_GT(pedidos.size(), 100u) << "the look-ups of the floors were not found under " << kFuentes.toStdString();

  for (const auto& [servicio, archivo] : pedidos) {
    SCOPED_TRACE(servicio);
    const bool instalado = Instalado(servicio, instalados);
    const bool deSesion = kDeLaSesion.count(servicio) > 0;
    const bool noIncluido = noIncluidos.count(servicio) > 0;
    const bool otro = kSegunConfiguracion.count(servicio) > 0 || kPredeterminadoPropio.count(servicio) > 0;
    if (instalado) {
      EXPECT_FALSE(noIncluido) << servicio << " is installed, yet the README lists it as left out";
      EXPECT_FALSE(deSesion || otro) << servicio << " is installed with the program: it is not an exception";
    } else {
      EXPECT_TRUE(deSesion || noIncluido || otro)
          << servicio << " (looked up in " << archivo
          << ") is not installed by the program and not listed in the README's \"What it does not do\"";
    }
  }
  // No service that wraps the one installed before it came before that one.
  for (const std::string& decorador : DecoradoresSinBase())
    ADD_FAILURE() << decorador << " was installed before the service it wraps";
  // The README lists only what a floor looks up.
  for (const auto& [servicio, motivo] : noIncluidos)
    if (servicio.rfind("ficha ", 0) != 0 && servicio.rfind("comando ", 0) != 0)
      EXPECT_TRUE(pedidos.count(servicio)) << servicio << " is listed as left out, but no floor looks it up";
}

TEST(InstalacionPrograma, EveryCardNumberThatOpensAWindowHasItsWindowInstalled) {
  EjecutorModosLote lotes;
  InstalacionPrograma instalacion(*qApp, lotes, VersionPrograma{}, QStringLiteral("Velmora"));
  const auto noIncluidos = FuncionesNoIncluidas();
  for (qint32 ficha = 0; ficha < TablaFichas::kNumeroFichas; ++ficha) {
    const DatosFicha* d = TablaFichas::Buscar(ficha);
    ASSERT_NE(d, nullptr) << ficha;
    if (d->apertura != DatosFicha::Apertura::Ventana) continue;
    if (noIncluidos.count("ficha " + std::to_string(ficha))) {
      EXPECT_FALSE(Fichas::Disponible(ficha)) << "card " << ficha << " is installed, yet the README lists it as left out";
      continue;
    }
    EXPECT_TRUE(Fichas::Disponible(ficha))
        << "card " << ficha << " (" << TablaFichas::ClaseVentana(ficha).toStdString()
        << ") has no window installed by the program";
  }
}

// The services of the session are there once DEF is in: the program's own
// start, on a new installation.
TEST(InstalacionPrograma, TheSessionInstallsTheServicesItOwns) {
  ProgramaDePrueba programa;
  QString error;
  ASSERT_TRUE(programa.iniciar({}, &error)) << error.toStdString();
  const std::vector<std::string> lista = ServiciosInstalados();
  const std::set<std::string> instalados(lista.begin(), lista.end());
  for (const std::string& servicio : kDeLaSesion)
    EXPECT_TRUE(Instalado(servicio, instalados)) << servicio << " is not installed in DEF's session";
}

// The item card the program opens names the company's own tax on its
// purchase exemption, in each country (one program a process).
struct ExencionDelPais {
  const char* pais;
  const char* texto;
};

void PrintTo(const ExencionDelPais& c, std::ostream* os) { *os << c.pais; }

class FichaItemsDelPais : public ::testing::TestWithParam<ExencionDelPais> {};

TEST_P(FichaItemsDelPais, TheItemCardNamesTheCompanysTaxOnItsExemption) {
  ProgramaDePrueba programa;
  programa.establecerPais(QString::fromLatin1(GetParam().pais));
  QString error;
  ASSERT_TRUE(programa.iniciar({}, &error)) << error.toStdString();
  QString texto;
  const auto mirar = [&texto](QWidget* w) {
    if (auto* chk = w->findChild<QCheckBox*>(QStringLiteral("chkExento"))) texto = chk->text();
    return false;
  };
  const Apertura a = programa.abrirFicha(2, false, mirar);
  EXPECT_EQ(texto, QString::fromLatin1(GetParam().texto)) << a.describir().toStdString();
}

INSTANTIATE_TEST_SUITE_P(InstalacionPrograma, FichaItemsDelPais,
                         ::testing::Values(ExencionDelPais{"VE", "E&xento de IVA (Compra)"},
                                           ExencionDelPais{"DO", "E&xento de ITBIS (Compra)"},
                                           ExencionDelPais{"MX", "E&xento de IVA (Compra)"},
                                           ExencionDelPais{"CO", "E&xento de IVA (Compra)"},
                                           ExencionDelPais{"PA", "E&xento de ITBMS (Compra)"}),
                         [](const ::testing::TestParamInfo<ExencionDelPais>& i) {
                           return std::string(i.param.pais);
                         });
