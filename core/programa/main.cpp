/*
 * Starts the program: sets its identity, gathers what start-up needs, runs EntradaPrograma::Main
 * and enters the event loop only if that returns true. The helpers are locals of main lent by
 * pointer, so they must outlive the loop.
 */
#include <QApplication>
#include <QIcon>

#include <memory>

#include "actualizacion/ComparadorVersiones.h"
#include "aplicacion/AplicacionActual.h"
#include "aplicacion/EntradaPrograma.h"
#include "aplicacion/ServiciosAplicacionPrograma.h"
#include "aplicacion/TrabajosConexiones.h"
#include "aplicacion/ui/VentanasArranque.h"
#include "arranque/EjecutorModosLote.h"
#include "arranque/LineaComandos.h"
#include "ui/frmMain.h"
#include "vecinos/ServiciosAplicacion.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Velmora Systems"));
  QApplication::setApplicationName(QStringLiteral("Velmora"));
  QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION_TEXTO));
  if (QIcon::themeName().isEmpty()) QIcon::setThemeName(QStringLiteral("Adwaita"));

  DependenciasAplicacion dep;
  dep.lineaComandos = LineaComandos::desdeArgv(argc, argv);
  // Reads back the version set above; text that cannot be read gives a default VersionPrograma.
  dep.version = ComparadorVersiones::LeerVersion(QApplication::applicationVersion()).value_or(VersionPrograma{});
  VentanasArranque ventanas;
  dep.ventanas = &ventanas;
  EjecutorModosLote lotes;
  TrabajosConexiones::Registrar(lotes, dep.version);
  dep.modosLote = &lotes;
  ServiciosAplicacionPrograma serviciosAplicacion;
  ServiciosAplicacion::establecer(&serviciosAplicacion);

  std::unique_ptr<frmMain> ventana;
  EntradaPrograma::Ganchos ganchos;
  // Start screen of the user's group: none (-1) until the group's start
  // screen look-up is wired in here.
  ganchos.pantallaInicioGrupo = [] { return qint32(-1); };
  // The window is created only when start-up calls this hook, and main keeps ownership.
  ganchos.mostrarVentanaPrincipal = [&ventana](qint32) {
    ventana = std::make_unique<frmMain>();
    ventana->show();
    return true;
  };

  EntradaPrograma entrada;
  int resultado = entrada.CodigoSalida();
  if (entrada.Main(std::move(dep), ganchos)) {
    resultado = QApplication::exec();
    // The main window goes first, while the application object and the installed services still
    // exist.
    ventana.reset();
    AplicacionActual::liberar();
  } else {
    resultado = entrada.CodigoSalida();
  }
  // Withdraws the pointer before serviciosAplicacion is destroyed at the end of main.
  ServiciosAplicacion::establecer(nullptr);
  return resultado;
}
