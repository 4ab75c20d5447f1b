/*
 * Decides how many labels each line of a goods batch gets and sends them to the label engine. Each
 * line carries a choice of all, one or none, loaded from the default stored for its item, unit and
 * inventory; a user with the right may then review the lines, and CambiarImpresionEtiq writes a
 * changed choice both to the line and back to the default. ImprimirEtiquetas runs the whole path:
 * choices, print window, database rows, queue, and one start of printing.
 */
#include "EtiquetasLoteMercancia.h"

#include "LineaMovimientoInventario.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsRenglonESInventario.h"
#include "stock/CapasInventario.h"

namespace {
// Also used for an empty unit in Solicitudes, not only for an empty lot.
const QString kSinCapa = QStringLiteral("DEF");
}

EtiquetasLoteMercancia::EtiquetasLoteMercancia(clsDB& db, QString inventario, std::function<bool(qint32)> permiso)
    : db_(db), inv_(std::move(inventario)), permiso_(std::move(permiso)) {}

QString EtiquetasLoteMercancia::TextoEleccion(qint32 eleccion) {
  switch (eleccion) {
    case LineaMovimientoInventario::kEtiquetaTodas:
      return QStringLiteral("Todas");
    case LineaMovimientoInventario::kEtiquetaSoloUna:
      return QStringLiteral("Sólo una");
    default:
      return QStringLiteral("Ninguna");
  }
}

// A failed query and a missing row both give "all", so a unit without a stored choice gets its
// labels.
qint32 EtiquetasLoteMercancia::LeerImpresionEtiquetaUnidad(const QString& idItem, const QString& idUnidad) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idItem, idUnidad, ImprimirEtiqueta FROM ItemsUnidadesInv WHERE idItem = "
                                       "? AND idUnidad = ? AND Inv = ?"),
                        {idItem, idUnidad, inv_}, {.soloAvance = true}) ||
      rs.Eof())
    return LineaMovimientoInventario::kEtiquetaTodas;
  return rs.Entero(QStringLiteral("ImprimirEtiqueta"));
}

// The line changes before the database does, so false from the UPDATE leaves the new choice in the
// line but not as the default. The condition on ImprimirEtiqueta avoids rewriting a row that
// already holds it.
bool EtiquetasLoteMercancia::CambiarImpresionEtiq(clsRenglonESInventario& lineas, qint32 renglon, qint32 eleccion) {
  if (renglon < 1 || renglon > lineas.Renglones()) return false;
  lineas.CambiarImpresionEtiq(renglon, eleccion);
  const LineaMovimientoInventario& l = lineas.Linea(renglon);
  return db_.EjecutarSQLParam(QStringLiteral("UPDATE ItemsUnidadesInv SET ImprimirEtiqueta = ? WHERE idItem = ? AND "
                                             "idUnidad = ? AND ImprimirEtiqueta <> ? AND Inv = ?"),
                              nullptr, {eleccion, l.idItem, l.idUnidad, eleccion, inv_});
}

// Replaces whatever choices the lines had with the stored defaults. The result tells whether a
// review took place, not what the user decided in it.
bool EtiquetasLoteMercancia::ConfirmarEtiquetasLote(clsRenglonESInventario& lineas, const Revisar& revisar) {
  const bool puedeRevisar = permiso_ && permiso_(kPermisoRevisar);
  // Every user gets the defaults of the lines' units: the choices stored
  // by a reviewer hold for those who may not review.
  for (qint32 i = 1; i <= lineas.Renglones(); ++i) {
    const LineaMovimientoInventario& l = lineas.Linea(i);
    lineas.CambiarImpresionEtiq(i, LeerImpresionEtiquetaUnidad(l.idItem, l.idUnidad));
  }
  if (!puedeRevisar || !revisar) return false;
  revisar(lineas, *this);
  return true;
}

QList<typeEtiquetasAImprimir> EtiquetasLoteMercancia::Solicitudes(const LineaMovimientoInventario& l,
                                                                   const ServiciosEtiquetas::Opciones& o) {
  QList<typeEtiquetasAImprimir> r;
  if (l.ImprimirEtiqueta == LineaMovimientoInventario::kEtiquetaNinguna) return r;
  typeEtiquetasAImprimir base;
  base.idItem = l.idItem;
  base.idCapa = l.ItemCapaCodigo.isEmpty() ? kSinCapa : l.ItemCapaCodigo;
  // The unit received, which is the one whose barcode and price the label
  // must show.
  base.idUnidad = l.idUnidad.isEmpty() ? kSinCapa : l.idUnidad;
  base.idListaPrecios = o.idListaPrecios;
  base.Formato = o.Formato;
  // One request goes out for each cell above zero, numbered from 1: cells 2, 0, 3 give pattern
  // code 1 with 2 copies and code 3 with 3 copies. Without ImprimirTallas the line falls through
  // to a single request with code 0.
  if (!l.Patron.idPatron.isEmpty() && o.ImprimirTallas) {
    for (int j = 1; j <= DatosPatron::kCeldas; ++j) {
      if (l.Patron.celda(j) <= 0) continue;
      typeEtiquetasAImprimir s = base;
      s.CodigoPatron = j;
      s.Repetir = l.Patron.celda(j);
      r << s;
    }
    return r;
  }
  base.CodigoPatron = 0;
  // For a quantity of 12, "all" gives 12 copies and "only one" gives 1. A quantity with no 32-bit
  // integer value counts as 0 and queues nothing.
  base.Repetir = l.ImprimirEtiqueta == LineaMovimientoInventario::kEtiquetaTodas ? l.Cant.aEntero32().value_or(0) : 1;
  if (base.Repetir > 0) r << base;
  return r;
}

bool EtiquetasLoteMercancia::ImprimirEtiquetas(clsRenglonESInventario& lineas, QObject* controlBarcode,
                                               const QString& prefijo, QWidget* dueno, const Revisar& revisar,
                                               ServiciosEtiquetas& motor) {
  if (lineas.Renglones() == 0) return false;
  // The choices must be settled before the loop below reads them. The result is ignored because
  // printing goes on with the defaults when there is no review.
  ConfirmarEtiquetasLote(lineas, revisar);
  motor.ControlBarcode(controlBarcode);
  ServiciosEtiquetas::Opciones opciones;
  // Cancelling here queues nothing, but choices changed in the review are already stored.
  if (!motor.VentanaImprimirEtiquetas(dueno, opciones, 0, false)) return false;
  for (qint32 i = 1; i <= lineas.Renglones(); ++i) {
    const LineaMovimientoInventario& l = lineas.Linea(i);
    if (l.ImprimirEtiqueta == LineaMovimientoInventario::kEtiquetaNinguna) continue;
    // The unit's and the lot's rows, made where missing, in one
    // transaction: a line whose rows cannot be made gets no labels.
    QString capa = l.ItemCapaCodigo.isEmpty() ? kSinCapa : l.ItemCapaCodigo;
    // Each line has its own transaction, so one that fails is skipped without undoing the rows
    // made for the others.
    const auto fin = db_.EjecutarTransaccion(
        [&] { return CapasInventario(db_).CompletarCapa(l.idItem, inv_, l.idUnidad, capa, false); });
    if (fin != clsDB::FinTransaccion::Confirmada) continue;
    // Each request is a copy, completed by the engine before it enters the queue.
    for (typeEtiquetasAImprimir s : Solicitudes(l, opciones)) {
      motor.CompletarCamposEtiqueta(s, prefijo);
      motor.Cola_AgregarEtiqueta(s);
    }
  }
  // Printing starts once, after the last line, even if every line was skipped.
  return motor.IniciarImpresion();
}
