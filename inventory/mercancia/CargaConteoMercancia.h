#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

#include "DatosLineaMercancia.h"
#include "typeCostoImportacion.h"
#include "ServiciosLecturaConteo.h"
#include "numeros/Monto.h"

class QWidget;
class clsDB;
class clsRenglonESInventario;

// The rows of a data collector's count file made into the lines of the
// goods entry or exit being composed: one line per row, never joined to
// another, costed like a typed line.
//
// Every row is checked before any line changes: the item is there, a
// simple inventoried one, shown and without components that need serials; the warehouse is one of the
// inventory's and one the user may use for the document's direction; the
// unit is one of the item's and has a cost; the count is a whole number
// above 0. One bad row refuses the whole file, naming the row: the
// document keeps its lines and the file is not registered as applied. An
// exit line keeps the lot the user picked while its cost was proposed; an
// item kept in lots without one refuses the file.
class CargaConteoMercancia {
 public:
  // What a typed line of the item in that unit would get: its unit cost,
  // exempt flag and import-cost record and, on an exit, the lot the user
  // picked (empty when none was).
  struct CostoPropuesto {
    Monto Costo;
    bool Exento = false;
    typeCostoImportacion CostoImportacion;
    QString Capa;
  };
  // False when the item unit has no cost (the file is refused). Unset: the
  // goods line entry's own proposal (EntradaRenglonMercancia::
  // ProponerCostoRenglon), which on an exit lets the user pick the lot.
  using ProponerCosto = std::function<bool(const QString& item, const QString& unidad, CostoPropuesto& costo)>;

  // usuario empty: the one logged in; inventario empty: the current one.
  CargaConteoMercancia(clsDB& db, bool esEntrada, QString usuario = {}, QString inventario = {});

  void EstablecerProponerCosto(ProponerCosto f) { proponerCosto_ = std::move(f); }

  // The lines of the rows for collection c, in file order; false with the
  // first bad row's reason (nothing in lineas). The collection is not
  // changed.
  bool Comprobar(clsRenglonESInventario& c, const QList<FilaConteo>& filas, QList<DatosLineaMercancia>& lineas,
                 QString& error);
  // Replaces the collection's lines with those of the rows, all or none:
  // false with the reason and the collection as it was.
  bool Aplicar(clsRenglonESInventario& c, const QList<FilaConteo>& filas, QString& error);
  // What the count-file command does: reads a file with the installed
  // reader (modal over dueno), applies its rows, registers the file as
  // applied and tells the user; every refusal after its message. True when
  // the lines were replaced (false: the window beeps).
  bool LeerYAplicar(clsRenglonESInventario& c, QWidget* dueno);

  static QString MensajeFinalizado() {
    return QStringLiteral("Lectura finalizada. Para guardar el movimiento haga clic en \"Validar\"");
  }

 private:
  QString usuario() const;
  bool proponerCosto(clsRenglonESInventario& c, const QString& item, const QString& unidad, CostoPropuesto& costo);

  clsDB& db_;
  bool esEntrada_;
  QString usuario_;
  QString inventario_;
  ProponerCosto proponerCosto_;
};
