#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

class BarraCinta;
class QWidget;
class clsDB;
class clsEstacionDeTrabajo;
class clsOpcionManager;
class clsZelVuzazir;

// What the main window reads of the application it runs in. The start-up
// fills it; every member may stay empty (a window without a database shows
// the ribbon of a session without rights).
struct ContextoVentanaPrincipal {
  clsZelVuzazir* zel = nullptr;
  clsOpcionManager* opciones = nullptr;
  clsDB* db = nullptr;
  clsEstacionDeTrabajo* estacion = nullptr;

  bool enEntornoDesarrollo = false;  // EnEntornoDesarrollo
  bool servidorVWeb = false;         // clsVWEB.EsServidorVWeb
  // clsImpuesto.SiglasPredeterminadas; empty: "IVA", the default tax of the
  // only country whose companies see the withholding button.
  QString siglasImpuesto;

  // Core.PantallaInicioGrupo for the user just logged in: the card number
  // of the group's start screen, -1 for none. Empty: always -1.
  std::function<qint32()> pantallaInicioGrupo;
  // The core module's step for an item of the command line, run on the
  // window's first activation. Empty: nothing.
  std::function<void(QWidget* ventana)> trasPrimeraActivacion;
  // Core.LiberarAplicacion, the last step of the window's unload. Empty:
  // the event loop ends, and with it the program.
  std::function<void()> liberarAplicacion;
  // The window hosted by a backstage page (kPagina...), made when the page
  // is empty. Empty, or nullptr for a page: the options page gets the System
  // Options window when the stores are there; the others stay empty.
  std::function<QWidget*(qint32 pagina, BarraCinta* cinta)> crearPaginaBackstage;
  // The right of the session user for a command of a module (empty: the
  // main module), without prompt or message; the ribbon and the dispatcher
  // both use it. Empty: security is asked.
  std::function<bool(qint32 comando, const QString& modulo)> permiso;
};
