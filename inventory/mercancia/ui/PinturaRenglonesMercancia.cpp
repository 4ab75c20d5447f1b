/*
 * Turns the lines of a goods collection into tree rows, in two layouts. PintarReport writes nine
 * fixed cells and finds a line's row by its position; PintarLV writes the columns its caller chose
 * and finds the row by a key stored in it. Both can rebuild everything, refill one row or append
 * one, and both end by selecting the row they touched. When the collection is in import mode, the
 * FOB costs replace the local ones and the discount is left blank. Lines count from 1 and rows
 * from 0.
 */
#include "PinturaRenglonesMercancia.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

#include "ColumnasRenglonesMercancia.h"
#include "formato/FormatoValores.h"
#include "mercancia/clsRenglonESInventario.h"

namespace {

// Holds the row's ClaveLista key in column 0. Only PintarLV writes and reads it; the grid's rows
// carry no key.
constexpr int kRolClave = Qt::UserRole + 1;

// A product that cannot be computed becomes a default Monto, so the cell still gets an amount and
// painting goes on.
Monto importeFOB(const LineaMovimientoInventario& l) {
  return l.CostoImportacion.Ext_CostoUnitarioFOB.multiplicar(l.Cant).value_or(Monto());
}

QString textoGeneral(const Monto& m) { return m.toString(); }

// Column 0 belongs to the item code, so 0 can mean "not shown" without overwriting it.
void ponerSubItem(QTreeWidgetItem& item, int columna, const QString& texto) {
  if (columna > 0) item.setText(columna, texto);
}

// Fills everything except column 0 and the key, so it serves new rows and rows already in the list
// alike.
void llenarItemLista(QTreeWidgetItem& item, const clsRenglonESInventario& r, qint32 linea,
                     const PinturaRenglonesMercancia::ColumnasLista& c) {
  const LineaMovimientoInventario& l = r.Linea(linea);
  const bool imp = r.ModoImportado();
  ponerSubItem(item, c.Descripcion, l.Descripcion + QStringLiteral(" ") + l.DescripcionPatron);
  ponerSubItem(item, c.Cantidad, textoGeneral(l.Cant));
  ponerSubItem(item, c.Deposito, l.idDeposito);
  ponerSubItem(item, c.Unidad, l.idUnidad);
  ponerSubItem(item, c.Etiqueta, PinturaRenglonesMercancia::TextoImpresionEtiqueta(l.ImprimirEtiqueta));
  // The CIF cost uses the foreign mask in both modes; the two columns after it change source and
  // mask with the mode.
  ponerSubItem(item, c.CostoCIF, FormatoValores::formatear(l.CostoImportacion.Ext_CostoUnitario, r.FormatoMonedaExt));
  ponerSubItem(item, c.CostoUnitario,
               imp ? FormatoValores::formatear(l.CostoImportacion.Ext_CostoUnitarioFOB, r.FormatoMonedaExt)
                   : FormatoValores::formatear(l.CostoUnitario, r.FormatoMoneda));
  ponerSubItem(item, c.Importe,
               imp ? FormatoValores::formatear(importeFOB(l), r.FormatoMonedaExt)
                   : FormatoValores::formatear(l.CostoTotal, r.FormatoMoneda));
  if (c.Descuento > 0) {
    const auto p = imp ? std::nullopt : PinturaRenglonesMercancia::PorcentajeDescuento(l);
    item.setText(c.Descuento, p ? textoGeneral(*p) : QStringLiteral(" "));
  }
}

// Cell i and column description i must mean the same field: the description decides whether the
// cell is aligned as money, and at(i) needs one for each cell.
void llenarRegistro(QTreeWidgetItem& item, const QStringList& celdas) {
  for (int i = 0; i < celdas.size(); ++i) {
    item.setText(i, celdas.at(i));
    if (ColumnasRenglonesMercancia::columnas().at(i).Monto) item.setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
  }
}

}  // namespace

std::optional<Monto> PinturaRenglonesMercancia::PorcentajeDescuento(const LineaMovimientoInventario& l) {
  // Keeps the division below from ever having a zero divisor.
  if (l.CostoUnitario == Monto()) return std::nullopt;
  // Multiplying first leaves the rounding to the final percentage: a discount of 5 on a cost of 40
  // gives 500 / 40 = 12.5.
  const auto cien = l.DescuentoUnitario.multiplicar(100);
  if (!cien) return std::nullopt;
  return cien->dividir(l.CostoUnitario);
}

QString PinturaRenglonesMercancia::TextoImpresionEtiqueta(qint32 eleccion) {
  if (eleccion == LineaMovimientoInventario::kEtiquetaNinguna) return QStringLiteral("Ninguna");
  if (eleccion == LineaMovimientoInventario::kEtiquetaSoloUna) return QStringLiteral("Sólo una");
  // Any other value also reads as "Todas".
  return QStringLiteral("Todas");
}

QStringList PinturaRenglonesMercancia::CeldasReport(const clsRenglonESInventario& r, qint32 linea) {
  const LineaMovimientoInventario& l = r.Linea(linea);
  // One mask serves the whole row, quantity and FOB amounts included, whereas the list formats FOB
  // amounts with FormatoMonedaExt.
  const QString& mascara = r.FormatoMoneda;
  QStringList c;
  c << l.idItem << l.Descripcion << l.idDeposito << l.idUnidad << l.ItemCapaCodigo
    << FormatoValores::formatear(l.Cant, mascara);
  // Each branch adds exactly three cells to the six above; an empty one stands in for a missing
  // discount so that the columns do not shift.
  if (r.ModoImportado()) {
    c << FormatoValores::formatear(l.CostoImportacion.Ext_CostoUnitarioFOB, mascara)
      << FormatoValores::formatear(importeFOB(l), mascara) << QString();
  } else {
    const auto p = PorcentajeDescuento(l);
    c << FormatoValores::formatear(l.CostoUnitario, mascara) << FormatoValores::formatear(l.CostoTotal, mascara)
      << (p ? FormatoValores::formatear(*p, mascara) : QString());
  }
  return c;
}

void PinturaRenglonesMercancia::PintarReport(QTreeWidget& rejilla, const clsRenglonESInventario& r, bool reconstruir,
                                             qint32 linea) {
  if (reconstruir) rejilla.clear();
  const qint32 n = r.Renglones();
  // An empty collection leaves a rebuilt grid empty and has no row to select.
  if (n == 0) return;
  QTreeWidgetItem* ultimo = nullptr;
  if (reconstruir) {
    QList<QTreeWidgetItem*> nuevos;
    nuevos.reserve(n);
    for (qint32 i = 1; i <= n; ++i) {
      auto* item = new QTreeWidgetItem;
      llenarRegistro(*item, CeldasReport(r, i));
      nuevos << item;
    }
    // One population of the grid for all the rows.
    rejilla.addTopLevelItems(nuevos);
    ultimo = nuevos.back();
  } else if (linea > 0) {
    ultimo = rejilla.topLevelItem(linea - 1);
    if (!ultimo || linea > n) return;
    llenarRegistro(*ultimo, CeldasReport(r, linea));
  } else {
    // The line must already be in the collection, and the earlier lines must have their rows,
    // because position alone ties a row to its line.
    ultimo = new QTreeWidgetItem;
    llenarRegistro(*ultimo, CeldasReport(r, n));
    rejilla.addTopLevelItem(ultimo);
  }
  rejilla.setCurrentItem(ultimo);
  rejilla.scrollToItem(ultimo);
  rejilla.viewport()->update();
}

void PinturaRenglonesMercancia::PintarLV(QTreeWidget& lista, const clsRenglonESInventario& r, const ColumnasLista& c,
                                         bool reconstruir, qint32 linea) {
  // Painting stays off until the end of the method, so a return added in between would leave the
  // list frozen.
  lista.setUpdatesEnabled(false);
  if (reconstruir) lista.clear();
  const qint32 n = r.Renglones();
  QTreeWidgetItem* elegido = nullptr;
  const auto nuevo = [&](qint32 i) {
    auto* item = new QTreeWidgetItem;
    item->setData(0, kRolClave, ClaveLista(i));
    item->setText(0, r.Linea(i).idItem);
    llenarItemLista(*item, r, i, c);
    return item;
  };
  if (n >= 1) {
    if (reconstruir) {
      QList<QTreeWidgetItem*> nuevos;
      for (qint32 i = 1; i <= n; ++i) nuevos << nuevo(i);
      lista.addTopLevelItems(nuevos);
      elegido = nuevos.back();
    } else if (linea > 0 && linea <= n) {
      const QString clave = ClaveLista(linea);
      for (int i = 0; i < lista.topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lista.topLevelItem(i);
        if (item->data(0, kRolClave).toString() == clave) {
          llenarItemLista(*item, r, linea, c);
          elegido = item;
          break;
        }
      }
    } else {
      elegido = nuevo(n);
      lista.addTopLevelItem(elegido);
    }
    if (elegido) {
      lista.setCurrentItem(elegido);
      lista.scrollToItem(elegido);
    }
  }
  lista.setUpdatesEnabled(true);
  lista.viewport()->update();
}
