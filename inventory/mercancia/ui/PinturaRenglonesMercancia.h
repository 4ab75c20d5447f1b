#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

#include "numeros/Monto.h"

class QTreeWidget;
class clsRenglonESInventario;
struct LineaMovimientoInventario;

// How the lines of a goods document are painted: into the window's line
// grid (row k - 1 shows line k, money with the collection's money mask) and
// into a plain list whose columns the caller chooses (the label
// confirmation's list).
class PinturaRenglonesMercancia {
 public:
  // The list's sub-item of each field, counted from 1 (the row's own text
  // is the item code); 0 or less leaves the field out.
  struct ColumnasLista {
    int Descripcion = 0;
    int Cantidad = 0;
    int Deposito = 0;
    int CostoUnitario = 0;
    int Importe = 0;
    int Descuento = 0;
    int Unidad = 0;
    int CostoCIF = 0;
    int Etiqueta = 0;
  };

  // The nine cells of a line in the grid's column order.
  static QStringList CeldasReport(const clsRenglonESInventario& renglones, qint32 linea);
  // Rebuild: every line into new rows. Otherwise line > 0 refills that
  // line's row in place, line 0 appends a row for the last line. The last
  // row filled is selected and scrolled into view.
  static void PintarReport(QTreeWidget& rejilla, const clsRenglonESInventario& renglones, bool reconstruir,
                           qint32 linea);
  static void PintarLV(QTreeWidget& lista, const clsRenglonESInventario& renglones, const ColumnasLista& columnas,
                       bool reconstruir, qint32 linea);

  // The discount as a percentage of the unit cost, exact to four decimals;
  // no value when the unit cost is 0.
  static std::optional<Monto> PorcentajeDescuento(const LineaMovimientoInventario& l);
  // "Ninguna", "Sólo una" or "Todas".
  static QString TextoImpresionEtiqueta(qint32 eleccion);
  // The key of a line's row in a list: "_" and the line number.
  static QString ClaveLista(qint32 linea) { return QStringLiteral("_") + QString::number(linea); }
};
