#pragma once
#include <QString>

#include <functional>
#include <memory>

#include "IServicioReportes.h"
#include "caja/SesionCaja.h"
#include "stock/ContextoAjusteSistema.h"

class QComboBox;
class QLabel;
class QWidget;
class clsDB;

// The pieces the inventory floor's document windows (adjustments, stock
// checks) build alike.
class PiezasVentanaInventario {
 public:
  // What a window's environment takes from the running program alike: its
  // database, session, the company's inventory (when it names one), the
  // user's rights read silently and the report engine.
  template <class Entorno>
  static void DeLaAplicacion(Entorno& e) {
    DeLaAplicacion(e.db, e.sesion, e.inventario, e.permiso, e.reportes);
  }
  static void DeLaAplicacion(clsDB*& db, SesionCaja& sesion, QString& inventario,
                             std::function<bool(qint32 permiso)>& permiso,
                             std::shared_ptr<IServicioReportes>& reportes);

  // The stock context of the session: its company, branch, user and open
  // upload lot, on inventario.
  static ContextoAjusteSistema Contexto(const SesionCaja& sesion, const QString& inventario);

  // The editable code box the document is begun from (Enter), with its
  // hint, at least ancho wide.
  static QComboBox* CajaCodigo(QWidget* padre, int ancho);

  // The framed note the window shows until a document is begun: titulo in
  // bold, texto (rich text) indented below it.
  static QLabel* Introduccion(QWidget* padre, const QString& titulo, const QString& texto);

  // Asks the question of leaving the document being written (No by
  // default); true when the user answers Yes.
  static bool ConfirmarAbandono(QWidget* ventana, const QString& pregunta);

  // The report engine to print with: propio, or the program's when null;
  // null, the user told so, when none is installed.
  static std::shared_ptr<IServicioReportes> Reportes(std::shared_ptr<IServicioReportes> propio);
};
