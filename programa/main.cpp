#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstring>
#include <memory>

#include "InstalacionPrograma.h"
#include "actualizacion/ActualizacionArranque.h"
#include "actualizacion/ComparadorVersiones.h"
#include "aplicacion/ActualizadorConexiones.h"
#include "aplicacion/AplicacionActual.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/EntradaPrograma.h"
#include "aplicacion/ui/VentanasArranque.h"
#include "arranque/EjecutorModosLote.h"
#include "arranque/LineaComandos.h"
#include "busqueda/ConsultaBusqueda.h"
#include "cinta/DefinicionCinta.h"
#include "comandos/ContextoVentanaPrincipal.h"
#include "entorno/TraduccionQt.h"
#include "intercambio/ui/frmBSConexionVCloud.h"
#include "nucleo/Core.h"
#include "recursos/TemaIconos.h"
#include "shell/ModoShellArranque.h"
#include "ui/backstage/ContextoBackstage.h"
#include "ui/backstage/PaginasBackstage.h"
#include "ui/frmMain.h"
#include "RegistroServicios.h"
#include "ServiciosNube.h"

int main(int argc, char** argv) {
  // "--version" is answered before anything else is made (no display, no
  // settings, no database): the updater reads the installed version so, and
  // it may run where no window can open.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("Velmora %s\n", VELMORA_VERSION_TEXTO);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Velmora Systems"));
  QApplication::setApplicationName(QStringLiteral("Velmora"));
  QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION_TEXTO));
  if (!TemaIconos::Instalar() && QIcon::themeName().isEmpty()) QIcon::setThemeName(QStringLiteral("Adwaita"));
  TraduccionQt::Instalar(app);
  const QString producto = QApplication::applicationName();

  DependenciasAplicacion dep;
  dep.lineaComandos = LineaComandos::desdeArgv(argc, argv);
  dep.version = ComparadorVersiones::LeerVersion(QApplication::applicationVersion()).value_or(VersionPrograma{});
  VentanasArranque ventanas;
  dep.ventanas = &ventanas;
  EjecutorModosLote lotes;
  auto instalacion = std::make_unique<InstalacionPrograma>(app, lotes, dep.version, producto);
  dep.modosLote = &lotes;
  ModoShellArranque modoShell(producto);
  dep.modoShell = &modoShell;
  ActualizacionArranque actualizacion(dep.version);
  dep.actualizacion = &actualizacion;
  ActualizadorConexiones actualizadorDB;
  dep.actualizadorBaseDeDatos = &actualizadorDB;
  dep.fabricas = InstalacionPrograma::Fabricas(producto);

  std::unique_ptr<frmMain> ventana;
  EntradaPrograma::Ganchos ganchos;
  ganchos.pantallaInicioGrupo = [] {
    Core::PantallaInicioGrupo();
    return Core::FichaInicio();
  };
  ganchos.mostrarVentanaPrincipal = [&ventana, &ganchos](qint32 fichaInicio) {
    Aplicacion* a = AplicacionActual::get();
    if (!a) return false;
    ContextoBackstage backstage;
    backstage.db = a->clsDB();
    backstage.zel = a->Zel();
    backstage.opciones = a->clsOpcionManager();
    backstage.estacion = a->clsEstacionDeTrabajo();
    ContextoVentanaPrincipal c;
    c.zel = backstage.zel;
    c.opciones = backstage.opciones;
    c.db = backstage.db;
    c.estacion = backstage.estacion;
    // The web-shop server's tab shows only on that installation.
    c.servidorVWeb = RegistroServicios::obtener<ServiciosNube>()->EsServidorVWeb();
    c.pantallaInicioGrupo = ganchos.pantallaInicioGrupo;
    c.crearPaginaBackstage = [backstage](qint32 pagina, BarraCinta* cinta) -> QWidget* {
      if (pagina == kPaginaConexionVCloud) return new frmBSConexionVCloud;
      return PaginasBackstage::crear(pagina, cinta, backstage);
    };
    ventana = std::make_unique<frmMain>(c);
    ventana->establecerFichaInicio(fichaInicio);
    if (fichaInicio != Core::kSinFichaInicio)
      ventana->IniciarAT();
    else
      ventana->show();
    return true;
  };

  EntradaPrograma entrada;
  int resultado = entrada.CodigoSalida();
  if (entrada.Main(std::move(dep), ganchos)) {
    resultado = QApplication::exec();
    ventana.reset();
    // A search still reading in the background has its own connection and
    // database object: it ends before the program's database goes.
    ConsultaBusqueda::EsperarSegundoPlano();
    AplicacionActual::liberar();
  } else {
    resultado = entrada.CodigoSalida();
  }
  instalacion.reset();
  return resultado;
}
