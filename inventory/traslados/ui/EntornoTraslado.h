#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "IServicioReportes.h"
#include "caja/SesionCaja.h"

class QWidget;
class clsDB;

// What the transfer window takes from the rest of the program. The running
// program fills it from its services (DeLaAplicacion); tests build their
// own. What is left unset counts as not installed: the window says so when
// the user asks for it, before anything is written.
struct EntornoTraslado {
  clsDB* db = nullptr;
  // The logged-in user is the author of every transfer; the server's clock
  // dates it; company, branch and upload lot stamp it.
  SesionCaja sesion;
  QString inventario = QStringLiteral("DEF");
  QString tituloPrograma = QStringLiteral("Velmora");
  // The user's rights, read silently (no authorisation asked, no denial
  // shown).
  std::function<bool(qint32 permiso)> permiso;
  // The warning to the shared user DEF; true when the work may go on.
  // Unset: it may.
  std::function<bool()> confirmarUsuarioDEF;
  // This workstation may make transfers.
  bool estacionTraslados = true;
  // The installation is the central web-exchange server (the review list
  // then shows the newest first by date).
  std::function<bool()> esServidorWeb;
  // The report engine; null: the program's service.
  std::shared_ptr<IServicioReportes> reportes;
  // The generic search window over a query (the serial list).
  std::function<void(QWidget* dueno, const QString& titulo, const QString& sql)> mostrarBusqueda;
  // Space in the item box: the item search over the typed text; the code
  // chosen, empty when none was.
  std::function<QString(QWidget* dueno, const QString& texto)> buscarItem;
  // The item card on a code.
  std::function<void(QWidget* dueno, const QString& item)> abrirItem;
  // The pick-one list of the external database's inventories; the one
  // chosen, empty when cancelled.
  std::function<QString(QWidget* dueno, const QStringList& inventarios)> elegirInventarioExterno;

  bool Permiso(qint32 p) const { return permiso && permiso(p); }
  bool EsServidorWeb() const { return esServidorWeb && esServidorWeb(); }

  static EntornoTraslado DeLaAplicacion();
};
