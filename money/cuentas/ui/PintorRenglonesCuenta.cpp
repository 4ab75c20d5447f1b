/*
 * Turns the lines of a clsRenglonCuenta into tree items, writing each value to the column that
 * Posiciones gives it. PintarLV chooses between a full repaint, an appended line and a repaint of
 * one line, and pintarLinea does the writing for all three. Items are found again through the key
 * stored under kRolClave, which follows the line's position in the list and not the movement's id.
 */
#include "cuentas/ui/PintorRenglonesCuenta.h"

#include <QTreeWidget>

#include "campos/AjustesCampos.h"
#include "cuentas/clsRenglonCuenta.h"
#include "formato/FormatoValores.h"

namespace {

void escribir(QTreeWidgetItem* item, int posicion, const QString& valor) {
  // Column 0 is taken by the movement's id, so a position of 0 is skipped like the default -1.
  if (posicion >= 1) item->setText(posicion, valor);
}

// A blank for exactly zero, so a column that showed an amount is emptied.
QString montoOBlanco(const Monto& m, const QString& mascara, bool conBlanco) {
  // With conBlanco a nonzero amount gets a trailing space, which keeps the right-aligned text off
  // the column's edge.
  if (m.esCero()) return QStringLiteral(" ");
  const QString t = FormatoValores::formatear(m, mascara);
  return conBlanco ? t + QLatin1Char(' ') : t;
}

void pintarLinea(QTreeWidgetItem* item, const clsRenglonCuenta& lista, qint32 i,
                 const PintorRenglonesCuenta::Posiciones& p, const QString& mascaraFecha) {
  const typeRenglonCuenta& r = lista.Linea(i);
  const QString mascara = lista.MascaraMoneda();
  // The open amount uses the application's default money mask, while the other amounts use the
  // list's own.
  const QString mascaraActual = AjustesCampos().sDefaultMascaraMoneda;
  item->setText(0, QString::number(r.idMovimiento));
  item->setData(0, PintorRenglonesCuenta::kRolClave, clsRenglonCuenta::ClaveLinea(i));
  escribir(item, p.Fecha, FormatoValores::formatear(r.Fecha, mascaraFecha));
  escribir(item, p.Vencimiento,
           clsRenglonCuenta::TieneVencimiento(r) ? FormatoValores::formatear(r.Vencimiento, mascaraFecha) : QString());
  escribir(item, p.TipoOrigen, r.TipoOrigen);
  // The sign is turned: an open amount of 150 is shown as -150. Zero is formatted here, not
  // blanked.
  escribir(item, p.Cancelado, FormatoValores::formatear(-r.Abierto(), mascaraActual));
  escribir(item, p.Debe, montoOBlanco(r.Debe, mascara, false));
  escribir(item, p.Haber, montoOBlanco(r.Haber, mascara, false));
  escribir(item, p.Retenido, montoOBlanco(r.Retenido, mascara, true));
  escribir(item, p.RetenidoIVA, montoOBlanco(r.RetenidoIVA, mascara, true));
  escribir(item, p.Doc1, r.Doc1);
  escribir(item, p.Doc2, r.Doc2);
  escribir(item, p.Doc3, r.Doc3);
  escribir(item, p.ProntoPago, lista.TextoProntoPago(i));
  for (int c : {p.Debe, p.Haber, p.Cancelado, p.Retenido, p.RetenidoIVA, p.ProntoPago})
    if (c >= 1) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace

// Columns start at 1 because 0 holds the movement's id; Doc3 keeps -1 and so is not shown.
PintorRenglonesCuenta::Posiciones PintorRenglonesCuenta::DelEstadoDeCuenta() {
  Posiciones p;
  p.Doc1 = 1;
  p.Doc2 = 2;
  p.Fecha = 3;
  p.Vencimiento = 4;
  p.TipoOrigen = 5;
  p.Debe = 6;
  p.Haber = 7;
  p.Cancelado = 8;
  p.Retenido = 9;
  p.RetenidoIVA = 10;
  p.ProntoPago = 11;
  return p;
}

QString PintorRenglonesCuenta::Clave(const QTreeWidgetItem* item) {
  return item ? item->data(0, kRolClave).toString() : QString();
}

// Searches the top-level items in order and returns the first match, or null for a null list, an
// empty key or no match.
QTreeWidgetItem* PintorRenglonesCuenta::ItemDeClave(QTreeWidget* lv, const QString& clave) {
  if (!lv || clave.isEmpty()) return nullptr;
  for (int k = 0; k < lv->topLevelItemCount(); ++k)
    if (Clave(lv->topLevelItem(k)) == clave) return lv->topLevelItem(k);
  return nullptr;
}

void PintorRenglonesCuenta::PintarLV(QTreeWidget* lv, const clsRenglonCuenta& lista, const Posiciones& p,
                                     bool borrar, qint32 id, const QString& mascaraFechaCorta) {
  if (!lv) return;
  // Repainting is held until the end; an early return added below would leave the list frozen.
  lv->setUpdatesEnabled(false);
  if (borrar) lv->clear();
  const qint32 n = lista.Renglones();
  QTreeWidgetItem* seleccion = nullptr;
  if (n >= 1) {
    if (borrar) {
      QList<QTreeWidgetItem*> items;
      items.reserve(n);
      // Lines count from 1 to n. The items are filled while detached and added in one call, which
      // spares the view an insertion per line.
      for (qint32 i = 1; i <= n; ++i) {
        auto* item = new QTreeWidgetItem;
        pintarLinea(item, lista, i, p, mascaraFechaCorta);
        items << item;
      }
      lv->addTopLevelItems(items);
      seleccion = items.back();
      // A given id replaces the last line as the selection; if no item has its key, nothing is
      // selected.
      if (id >= 1) seleccion = ItemDeClave(lv, clsRenglonCuenta::ClaveLinea(id));
    } else if (id < 1) {
      auto* item = new QTreeWidgetItem;
      pintarLinea(item, lista, n, p, mascaraFechaCorta);
      lv->addTopLevelItem(item);
      seleccion = item;
    } else if (QTreeWidgetItem* item = ItemDeClave(lv, clsRenglonCuenta::ClaveLinea(id))) {
      // An id past the last line has no data to paint, so its existing item keeps its text but is
      // still selected.
      if (id <= n) pintarLinea(item, lista, id, p, mascaraFechaCorta);
      seleccion = item;
    }
  }
  if (seleccion) {
    lv->setCurrentItem(seleccion);
    lv->scrollToItem(seleccion);
  }
  lv->setUpdatesEnabled(true);
}
