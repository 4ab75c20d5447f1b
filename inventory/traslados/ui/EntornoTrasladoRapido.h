#pragma once
#include <QList>
#include <QString>

#include <functional>
#include <memory>

#include "IServicioReportes.h"
#include "caja/SesionCaja.h"
#include "fichas/CodigoItemResuelto.h"
#include "stock/PresentacionDisponible.h"

class QWidget;
class clsDB;

// What the quick transfer window takes from the rest of the program. The
// running program fills it from its services (DeLaAplicacion); tests build
// their own. A hook left unset counts as not installed: the window says so
// when the user asks for it, before anything is written.
struct EntornoTrasladoRapido {
  clsDB* db = nullptr;
  // The logged-in user and the database server's clock.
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
  // A typed or scanned code: a lot label, an item code, a barcode or a
  // serial becomes the item code. Unset: the text is taken as the code.
  std::function<void(CodigoItemResuelto& r, const QString& inventario)> resolverCodigo;
  // The code as item codes are written (length and case). Unset: upper
  // case.
  std::function<QString(const QString& codigo)> acomodarCodigo;
  // The unit among several allowed for transfers; empty when none was
  // chosen. Unset: the unit dialog.
  std::function<QString(QWidget* dueno, const QString& idItem, const QList<PresentacionDisponible>& unidades)>
      elegirUnidad;
  // Space in the item box: the item search over the text typed so far;
  // the chosen code, empty for none.
  std::function<QString(QWidget* dueno, const QString& texto)> buscarItem;
  // The item card on a code.
  std::function<void(QWidget* dueno, const QString& item)> abrirItem;
  // After a window that posted transfers closes: the quantities are
  // brought in line with the serial records, without asking.
  std::function<void(QWidget* dueno, const QString& usuario)> sincronizarCantidades;

  bool Permiso(qint32 p) const { return permiso && permiso(p); }

  static EntornoTrasladoRapido DeLaAplicacion();
};
