/*
 * Turns the stock an inventory holds above zero into the lines of a document that empties it.
 * LlenarSalidaCero drives the whole path: it asks the user, has Leer build the lines, checks that
 * they fit in one document, and then replaces the collection's lines. Leer runs Consulta(false)
 * and passes the result through asignarSeriales, which cuts serialised lines to the serials found,
 * before lines with nothing to move are dropped. The lines the collection accepted stay in
 * leidos_, so that ExigirLecturas can later stamp the finished document with the quantities read.
 * The database is read here and not written.
 */
#include "mercancia/ExistenciaCero.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "DocumentoEntradaSalida.h"
#include "RenglonEntradaSalida.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "mensajes/ServicioMensajes.h"
#include "mercancia/LineaMovimientoInventario.h"
#include "mercancia/clsRenglonESInventario.h"
#include "mercancia/SerialesExistencia.h"

namespace {

// Columns of the stock query, by position.
enum Columna { kItem, kDescripcion, kSeriales, kCantidad, kUnidad, kDeposito, kCapa, kCostoUnidad, kCostoCapa };

// Rows between two progress notices: 1,234 rows give one at 500 and one at 1000, besides the
// opening notice with 0 and the closing one with the total.
constexpr qint64 kFilasPorAviso = 500;

// The U+001F separator keeps the two codes apart: without it, item "AB" in warehouse "C" and item
// "A" in warehouse "BC" would share a key.
QString claveDeposito(const QString& item, const QString& deposito) {
  return item.toUpper() + QChar(u'\x1f') + deposito.toUpper();
}

// A stock row's key; codes compare without case, and no lot is lot "DEF".
QString claveFila(const QString& item, const QString& deposito, const QString& unidad, const QString& capa) {
  // Builds on the item and warehouse key, so the same folding of case applies to the unit and lot;
  // a row read without a lot meets a document line whose lot is "DEF" or "def".
  return claveDeposito(item, deposito) + QChar(u'\x1f') + unidad.toUpper() + QChar(u'\x1f') +
         (capa.isEmpty() ? QStringLiteral("DEF") : capa.toUpper());
}

}  // namespace

// The connection is kept by reference and must outlive this object.
ExistenciaCero::ExistenciaCero(clsDB& db, QString inventario) : db_(db), inventario_(std::move(inventario)) {}

// "No" is the default button, so a stray Enter does not start the work.
bool ExistenciaCero::Confirmar() {
  return ServicioMensajes::MsgBox(QStringLiteral("Esta operación puede durar mucho tiempo y puede hacer que su PC no "
                                                 "responda mientras éste se realiza\n\n¿Seguro desea continuar?"),
                                  vb::YesNo | vb::Exclamation | vb::DefaultButton2) == vb::Yes;
}

// The selected columns must keep the order of Columna, since Leer picks them by position. The
// inner join to ItemsUnidadesInv leaves out stock whose unit has no row in the inventory, while
// the left join keeps stock whose lot has no cost row. The sort by warehouse and item, then unit
// and lot, also decides which line of a serialised item takes its serials first.
QString ExistenciaCero::Consulta(bool negativas) {
  return QStringLiteral("SELECT I.idItem, I.Descripcion, I.RequiereSeriales, C.Cantidad, C.idUnidad, C.idDeposito, "
                        "C.ItemCapaCodigo, IU.CostoActual, IUC.CostoActual FROM Cantidades C INNER JOIN Items I ON "
                        "(C.idItem = I.idItem) INNER JOIN ItemsUnidadesInv IU ON (C.idItem = IU.idItem AND "
                        "C.idUnidad = IU.idUnidad AND C.Inv = IU.Inv) LEFT JOIN ItemsUnidadesInvCapas IUC ON "
                        "(C.Inv = IUC.Inv AND C.idItem = IUC.idItem AND C.idUnidad = IUC.idUnidad AND "
                        "C.ItemCapaCodigo = IUC.ItemCapaCodigo) WHERE C.Inv = ? AND C.Cantidad ") +
         (negativas ? QStringLiteral("< 0") : QStringLiteral("> 0")) +
         QStringLiteral(" AND I.TipoItem = 0 AND I.idPatron IS NULL ORDER BY C.idDeposito, C.idItem, C.idUnidad, "
                        "C.ItemCapaCodigo");
}

// Works on a local list and hands it over at the very end, so a failure leaves the caller's list
// untouched.
bool ExistenciaCero::Leer(QList<RenglonExistenciaCero>& renglones, QString& error) {
  QList<RenglonExistenciaCero> r;
  const std::unique_ptr<clsSentenciaPreparada> consulta = db_.Preparar(Consulta(false), false);
  // The row callback returns nothing and cannot stop the reading, so the first item whose total
  // overflows is noted here and reported once the query has finished.
  bool desborde = false;
  QString itemDesbordado;
  qint64 hechas = 0;
  if (progreso_) progreso_(QStringLiteral("Agregando renglones"), 0);
  const bool ok = consulta && consulta->Preparada() &&
                  consulta->Recorrer({inventario_}, [&](const QSqlQuery& q) {
                    RenglonExistenciaCero l;
                    l.idItem = q.value(kItem).toString();
                    l.Descripcion = q.value(kDescripcion).toString();
                    // A missing flag is no requirement.
                    l.RequiereSeriales = clsRecordset::LogicoDe(q.value(kSeriales));
                    // The two start equal, but asignarSeriales may change Cant; CantidadLeida
                    // keeps what the row held, which is the figure the posting compares.
                    l.Cant = l.CantidadLeida = clsRecordset::MontoDe(q.value(kCantidad));
                    l.idUnidad = q.value(kUnidad).toString();
                    l.idDeposito = q.value(kDeposito).toString();
                    l.ItemCapaCodigo = q.value(kCapa).toString();
                    // The test is for null, not for zero: a lot stored with a cost of 0 keeps 0,
                    // and a lot without a cost row takes the unit's cost.
                    const QVariant costoCapa = q.value(kCostoCapa);
                    l.CostoUnitario = clsRecordset::MontoDe(costoCapa.isNull() ? q.value(kCostoUnidad) : costoCapa);
                    const std::optional<Monto> total = l.CostoUnitario.multiplicar(l.Cant);
                    if (!total && !desborde) {
                      desborde = true;
                      itemDesbordado = l.idItem;
                    }
                    // The zero is a filler for an overflowing total; it does not reach the caller,
                    // because desborde makes the reading fail.
                    l.CostoTotal = total.value_or(Monto());
                    r.append(std::move(l));
                    if (progreso_ && ++hechas % kFilasPorAviso == 0) progreso_(QStringLiteral("Agregando renglones"), hechas);
                  });
  if (!ok) {
    error = QStringLiteral("No se pudo leer la existencia del inventario ") + inventario_ + QStringLiteral(": ") +
            db_.UltimoError().text();
    return false;
  }
  if (desborde) {
    error = QStringLiteral("El costo total del artículo ") + itemDesbordado +
            QStringLiteral(" excede el máximo que se puede registrar.");
    return false;
  }
  if (progreso_) progreso_(QStringLiteral("Realizar limpieza"), hechas);
  // Needs the complete list, because the serials of one item and warehouse are shared out among
  // several lines, and must come before the removal below, which looks at the quantities it sets.
  if (!asignarSeriales(r, error)) return false;
  // What is left with nothing to take out goes: serialised lines whose
  // warehouse holds none of their serials. Fractions stay whole.
  r.erase(std::remove_if(r.begin(), r.end(), [](const RenglonExistenciaCero& l) { return l.Cant <= Monto(); }),
          r.end());
  renglones = std::move(r);
  return true;
}

bool ExistenciaCero::asignarSeriales(QList<RenglonExistenciaCero>& renglones, QString& error) {
  // The serialised lines of each item and warehouse, which lie together in
  // the rows' order.
  QHash<QString, QList<qsizetype>> grupos;
  // Keeps the groups in the order they first appear, since a QHash gives no fixed order of its
  // own.
  QList<QString> orden;
  for (qsizetype i = 0; i < renglones.size(); ++i) {
    if (!renglones[i].RequiereSeriales) continue;
    const QString k = claveDeposito(renglones[i].idItem, renglones[i].idDeposito);
    auto it = grupos.find(k);
    if (it == grupos.end()) {
      orden << k;
      it = grupos.insert(k, {});
    }
    it->append(i);
  }
  // Without serialised lines the serials are not read at all.
  if (grupos.isEmpty()) return true;
  QHash<QString, QStringList> disponibles;
  // With no source set the available list stays empty, so the serialised lines fall to zero and
  // Leer removes them.
  if (seriales_) {
    QList<SerialesExistencia::Serial> todos;
    if (!seriales_->Disponibles(db_, inventario_, todos, error)) return false;
    for (const SerialesExistencia::Serial& s : todos) {
      const QString k = claveDeposito(s.idItem, s.idDeposito);
      if (!grupos.contains(k)) continue;
      QStringList& lista = disponibles[k];
      // A serial listed twice counts once, as the number of serials becomes the quantity moved.
      if (!lista.contains(s.Numero)) lista << s.Numero;
    }
  }
  for (const QString& k : orden) {
    const QList<qsizetype>& lineas = grupos[k];
    // A working copy that shrinks as the lines of the group take their share.
    QStringList libres = disponibles.value(k);
    // Each lot takes the serials its whole units can hold; the last one
    // takes what remains, so the item leaves in as many units as it has
    // serials in the warehouse.
    for (qsizetype j = 0; j < lineas.size(); ++j) {
      RenglonExistenciaCero& l = renglones[lineas[j]];
      // With 4 serials and lots of 2.5 and 3, the first lot takes min(4, 2) = 2 and the last one
      // takes the 2 left.
      qsizetype toma = libres.size();
      if (j + 1 < lineas.size())
        toma = std::min<qsizetype>(toma, std::max<qint64>(0, l.Cant.diezmilesimas() / Monto::kEscala));
      l.Seriales = libres.mid(0, toma);
      // Taken serials leave the list, so the next lot cannot receive the same ones.
      libres.remove(0, toma);
      const Monto cuenta = Monto::desdeEntero(l.Seriales.size());
      // A serialised line moves whole units, one per serial.
      if (l.Cant != cuenta) {
        // A lot of 2.5 at cost 10 that got 2 serials becomes 2 units, and its total goes from 25
        // to 20.
        l.Cant = cuenta;
        l.CostoTotal = l.CostoUnitario.multiplicar(cuenta).value_or(Monto());
      }
    }
  }
  return true;
}

// ExistenciaLeida comes from CantidadLeida, not from Cant: for a serialised line cut to its
// serials the two differ, and the row is checked against what it held.
RenglonEntradaSalida ExistenciaCero::ComoRenglon(const RenglonExistenciaCero& l, bool entrada) {
  RenglonEntradaSalida r;
  r.idItem = l.idItem;
  r.Descripcion = l.Descripcion;
  r.Cantidad = l.Cant;
  r.idDeposito = l.idDeposito;
  r.PrecioUnitario = l.CostoUnitario;
  r.Total = l.CostoTotal;
  r.EsEntrada = entrada;
  r.idUnidad = l.idUnidad;
  r.ItemCapaCodigo = l.ItemCapaCodigo;
  r.RequiereSeriales = l.RequiereSeriales;
  r.ExistenciaLeida = l.CantidadLeida;
  return r;
}

// The quantity read and the serials do not travel with this line; they remain in the list given by
// Leidos().
LineaMovimientoInventario ExistenciaCero::ComoLinea(const RenglonExistenciaCero& l, bool entrada) {
  LineaMovimientoInventario r;
  r.idItem = l.idItem;
  r.Descripcion = l.Descripcion;
  r.Cant = l.Cant;
  r.idDeposito = l.idDeposito;
  r.CostoUnitario = l.CostoUnitario;
  r.CostoTotal = l.CostoTotal;
  r.Entrada = entrada;
  r.RequiereSeriales = l.RequiereSeriales;
  r.idUnidad = l.idUnidad;
  r.ItemCapaCodigo = l.ItemCapaCodigo;
  return r;
}

// Matches by row key rather than by position, so lines may have been reordered, added or removed
// since the filling. A line with no match keeps the ExistenciaLeida it had.
void ExistenciaCero::ExigirLecturas(const QList<RenglonExistenciaCero>& leidos, DocumentoEntradaSalida& d) {
  QHash<QString, Monto> leida;
  leida.reserve(leidos.size());
  for (const RenglonExistenciaCero& l : leidos)
    leida.insert(claveFila(l.idItem, l.idDeposito, l.idUnidad, l.ItemCapaCodigo), l.CantidadLeida);
  for (RenglonEntradaSalida& r : d.Renglones) {
    const auto it = leida.constFind(claveFila(r.idItem, r.idDeposito, r.idUnidad, r.ItemCapaCodigo));
    if (it != leida.constEnd()) r.ExistenciaLeida = *it;
  }
}

bool ExistenciaCero::LlenarSalidaCero(clsRenglonESInventario& coleccion, bool entrada, QString& error) {
  // Cleared first, so that false with an empty error can mean that the user declined.
  error.clear();
  if (!Confirmar()) return false;
  QList<RenglonExistenciaCero> r;
  if (!Leer(r, error)) return false;
  // Checked before the collection is emptied, so stock that is too large leaves the present lines
  // in place.
  if (r.size() > clsRenglonESInventario::kMaximoRenglones) {
    error = QStringLiteral("La existencia del inventario ") + inventario_ + QStringLiteral(" ocupa ") +
            QString::number(r.size()) + QStringLiteral(" renglones y un documento admite hasta ") +
            QString::number(clsRenglonESInventario::kMaximoRenglones) + QStringLiteral(".");
    return false;
  }
  // From here on the former lines are gone; the steps that can refuse for ordinary reasons come
  // earlier.
  coleccion.Limpiar();
  leidos_.clear();
  try {
    for (const RenglonExistenciaCero& l : r)
      if (coleccion.AgregarT(ComoLinea(l, entrada)) > 0) leidos_ << l;
  } catch (const std::exception& e) {
    // A figure out of range: no half-filled document is left.
    coleccion.Limpiar();
    // Emptied along with the collection, so that leidos_ does not describe lines the document
    // lacks.
    leidos_.clear();
    error = QStringLiteral("No se pudieron agregar los renglones: ") + QString::fromUtf8(e.what());
    return false;
  }
  return true;
}
