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
#include "aplicacion/EntradaPrograma.h"
#include "aplicacion/ui/VentanasArranque.h"
#include "arranque/EjecutorModosLote.h"
#include "arranque/LineaComandos.h"
#include "busqueda/ConsultaBusqueda.h"
#include "entorno/TraduccionQt.h"
#include "recursos/TemaIconos.h"
#include "shell/ModoShellArranque.h"
#include "ui/frmMain.h"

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
  const EntradaPrograma::Ganchos ganchos = InstalacionPrograma::Ganchos(ventana);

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
