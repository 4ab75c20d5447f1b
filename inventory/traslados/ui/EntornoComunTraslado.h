#pragma once
#include <QString>

#include <functional>
#include <memory>

#include "IServicioReportes.h"
#include "caja/SesionCaja.h"

class QWidget;
class clsDB;

// What both transfer windows (the full one and the quick one) take from the
// rest of the program. The running program fills it from its services
// (LlenarDeLaAplicacion); tests build their own. A hook left unset counts
// as not installed: the window says so when the user asks for it, before
// anything is written.
struct EntornoComunTraslado {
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
  // This workstation may transfer stock.
  bool estacionTraslados = true;
  // The report engine; null: the program's service.
  std::shared_ptr<IServicioReportes> reportes;
  // Space in the item box: the item search over the text typed so far;
  // the chosen code, empty for none.
  std::function<QString(QWidget* dueno, const QString& texto)> buscarItem;
  // The item card on a code.
  std::function<void(QWidget* dueno, const QString& item)> abrirItem;

  bool Permiso(qint32 p) const { return permiso && permiso(p); }

  // The program's database, session, inventory, rights, workstation,
  // reports and item search and card.
  static void LlenarDeLaAplicacion(EntornoComunTraslado& e);
};
