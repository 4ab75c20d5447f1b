#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

#include "DatosLineaMercancia.h"
#include "ServiciosLecturaConteo.h"
#include "numeros/Monto.h"

class QWidget;
class clsDB;
class clsRenglonESInventario;

// The rows of a data collector's count file made into the lines of the
// goods entry or exit being composed: one line per row, never joined to
// another, costed like a typed line.
//
// Every row is checked before any line changes: the item is there, shown
// and without components that need serials; the warehouse is one of the
// inventory's and one the user may use for the document's direction; the
// unit is one of the item's; the count is a whole number above 0. One bad
// row refuses the whole file, naming the row: the document keeps its lines
// and the file is not registered as applied. An exit of an item kept in
// lots takes the lot of the warehouse that holds it, or the one the user
// chooses when several do, and the line keeps that lot.
class CargaConteoMercancia {
 public:
  // The lot for an exit row (1-based row number) among the lots holding
  // stock of the item in that warehouse and unit; empty when none was
  // chosen (the file is refused). Unset: nobody chooses.
  using ElegirCapa = std::function<QString(qint32 fila, const QString& item, const QString& deposito,
                                           const QStringList& capas)>;
  // The unit cost a typed line of the item in that unit and warehouse
  // would get. Unset: the unit's current cost in the inventory.
  using ProponerCosto = std::function<Monto(const QString& item, const QString& unidad, const QString& deposito)>;

  // usuario empty: the one logged in; inventario empty: the current one.
  CargaConteoMercancia(clsDB& db, bool esEntrada, QString usuario = {}, QString inventario = {});

  void EstablecerElegirCapa(ElegirCapa f) { elegirCapa_ = std::move(f); }
  void EstablecerProponerCosto(ProponerCosto f) { proponerCosto_ = std::move(f); }

  // The lines of the rows, in file order; false with the first bad row's
  // reason (nothing in lineas).
  bool Comprobar(const QList<FilaConteo>& filas, QList<DatosLineaMercancia>& lineas, QString& error);
  // Replaces the collection's lines with those of the rows, all or none:
  // false with the reason and the collection as it was.
  bool Aplicar(clsRenglonESInventario& c, const QList<FilaConteo>& filas, QString& error);
  // What the count-file command does: reads a file with the installed
  // reader (modal over dueno), applies its rows, registers the file as
  // applied and tells the user; every refusal after its message. True when
  // the lines were replaced.
  bool LeerYAplicar(clsRenglonESInventario& c, QWidget* dueno);

  static QString MensajeFinalizado() {
    return QStringLiteral("Lectura finalizada. Para guardar el movimiento haga clic en \"Validar\"");
  }

 private:
  QString usuario() const;
  Monto costoActual(const QString& item, const QString& unidad);

  clsDB& db_;
  bool esEntrada_;
  QString usuario_;
  QString inventario_;
  ElegirCapa elegirCapa_;
  ProponerCosto proponerCosto_;
};
