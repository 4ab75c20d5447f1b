// Reading serials back: the lines of a stored document, the warehouse moves
// of a transfer, and the serials of a ledger row copied into a line of
// another document.
#include <QSqlQuery>
#include <QVariant>

#include <vector>

#include "ServiciosCompania.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "numeros/Monto.h"
#include "seriales/clsRenglonSeriales.h"

namespace {

// A warehouse stored for a transfer into another database ("B1:DEF") read
// back as the warehouse alone.
QString sinBaseExterna(const QString& deposito) {
  // Only the first colon splits: "B1:DEF" gives p = 2 and returns "DEF", while a plain "DEF" has
  // no colon and comes back unchanged.
  const qsizetype p = deposito.indexOf(QLatin1Char(':'));
  return p < 0 ? deposito : deposito.mid(p + 1);
}

}  // namespace

// One query decides the shape of the line: with no serial-carrying components it becomes a single
// entry for idItem, otherwise one entry for each such component. The entries are added by
// cargarEntrada, and a failure in any of them takes back those already added by this call.
bool clsRenglonSeriales::CargarRenglonSeriales(qint32 NumeroRenglonMovimiento, qint32 id, const QString& idItem,
                                               const QString& Descripcion, qint32 Cant, const QString& Deposito) {
  motivo_.clear();
  if (!db_) return falla(QStringLiteral("No hay base de datos para leer los seriales."));
  // Taken before the first entry is added, so that deshacer can cut the collection back to this
  // count and restore the last-added mark. It returns false itself, so a failing branch can return
  // its result directly.
  const qint32 antes = NumeroRenglones();
  const qint32 ultimoAntes = ultimoAgregado_;
  const auto deshacer = [&] {
    NumeroRenglones(antes);
    ultimoAgregado_ = ultimoAntes;
    return false;
  };
  struct Componente {
    QString idItem, Descripcion;
    Monto Cant;
  };
  std::vector<Componente> componentes;
  bool hayMovimiento = false;
  // Only the components that carry serials have entries, as when the line
  // was entered.
  if (!db_->SentenciaReutilizable(
              QStringLiteral("SELECT D.idItem AS idItemCO, I.Descripcion AS DescripcionCO, D.Cant AS CantCO, "
                             "I.RequiereSeriales AS SerialCO FROM MovimientoInventario_A M LEFT JOIN "
                             "MovimientoInventario_CompuestoDetalle_A D ON D.idMovimientoInventario = "
                             "M.idMovimientoInventario LEFT JOIN Items I ON I.idItem = D.idItem WHERE "
                             "M.idMovimientoInventario = ? ORDER BY D.idItem"))
           .Recorrer({NumeroRenglonMovimiento}, [&](const QSqlQuery& q) {
             // The LEFT JOINs yield a row even for a movement without components, with a null
             // item. Seeing any row therefore proves that the movement exists, and an empty
             // componentes then means a plain line rather than a missing one.
             hayMovimiento = true;
             const QString item = clsRecordset::TextoDe(q.value(0));
             if (item.isEmpty() || !clsRecordset::LogicoDe(q.value(3))) return;
             // An item listed twice must give one entry only: cargarEntrada selects serials by
             // movement and item, so a second entry would load the same serials again. The
             // comparison ignores case.
             for (const Componente& c : componentes)
               if (c.idItem.compare(item, Qt::CaseInsensitive) == 0) return;
             componentes.push_back({item, clsRecordset::TextoDe(q.value(1)), clsRecordset::MontoDe(q.value(2))});
           }))
    return falla(QStringLiteral("No se pudieron leer los componentes del renglón de movimiento %1.")
                     .arg(NumeroRenglonMovimiento));
  if (!hayMovimiento)
    return falla(QStringLiteral("No existe el renglón de movimiento %1.").arg(NumeroRenglonMovimiento));
  if (componentes.empty()) {
    // EsComponente is false here, so the read takes all serial rows of the movement without
    // filtering by item.
    if (!cargarEntrada(NumeroRenglonMovimiento, id, idItem, Descripcion, Cant, Deposito, false)) return deshacer();
    return true;
  }
  for (const Componente& c : componentes) {
    // The component's quantity is per unit of the composite: 2 per unit on a line of Cant 3 makes
    // an entry for 6 serials.
    const qint32 cantidad = static_cast<qint32>((c.Cant * static_cast<qint64>(Cant)).aEntero64());
    // The description shows the composite in front of the part: item "KIT" with component "Cable"
    // reads "(KIT) Cable".
    if (!cargarEntrada(NumeroRenglonMovimiento, id, c.idItem,
                       QStringLiteral("(") + idItem + QStringLiteral(") ") + c.Descripcion, cantidad, Deposito, true))
      return deshacer();
  }
  return true;
}

// Adds the entry first and then fills it from the stored rows. When the read fails the new entry
// is still in the collection, so the caller has to remove it, as CargarRenglonSeriales does
// through deshacer.
bool clsRenglonSeriales::cargarEntrada(qint32 idMovimiento, qint32 id, const QString& idItem,
                                       const QString& Descripcion, qint32 Cant, const QString& Deposito,
                                       bool EsComponente) {
  AgregarRenglon(idItem, id, Descripcion, Cant, Deposito, QString(), EsComponente);
  // The row callback below writes through this reference, so nothing may add to or shrink
  // renglones_ until the read has ended.
  typeRenglonSeriales& r = renglones_.back();
  const QString base = QStringLiteral(
      "SELECT Serial, Hex, Estado, DepositoActual, Faltante, idCiclo FROM MovimientoInventario_Seriales_A WHERE "
      "idMovimientoInventario = ?");
  const QString orden = QStringLiteral(" ORDER BY Serial");
  QVariantList valores{idMovimiento};
  // The extra value belongs to the idItemCompuesto placeholder added below under the same flag.
  // Both must change together, and the movement must stay first.
  if (EsComponente) valores << db_->Sintaxis().ValorStrg(idItem, false);
  bool todosOK = true;
  const bool leido =
      db_->SentenciaReutilizable(EsComponente ? base + QStringLiteral(" AND idItemCompuesto = ?") + orden
                                              : base + orden)
          .Recorrer(valores, [&](const QSqlQuery& q) {
            typeSerial s;
            s.Serial = clsRecordset::TextoDe(q.value(0));
            s.Hex = clsRecordset::TextoDe(q.value(1));
            s.Estado = clsRecordset::EnteroDe(q.value(2));
            s.Deposito = clsRecordset::TextoDe(q.value(3));
            s.Faltante = clsRecordset::LogicoDe(q.value(4));
            s.idCiclo = clsRecordset::EnteroDe(q.value(5));
            // One serial with a nonzero Estado is enough to keep the whole entry from counting as
            // complete.
            if (s.Estado != 0) todosOK = false;
            r.Seriales.push_back(s);
          });
  if (!leido)
    return falla(QStringLiteral("No se pudieron leer los seriales del artículo %1 del renglón de movimiento %2.")
                     .arg(idItem)
                     .arg(idMovimiento));
  r.idMovimientoInventario = idMovimiento;
  // Both conditions count: with 3 required, 3 serials read and one of them in Estado 1, the entry
  // stays incomplete.
  r.Completo = todosOK && r.CantidadSeriales() == r.CantidadRequerida;
  return true;
}

// Points the stock rows of each held serial at its entry's warehouse, prefixed with the external
// code when one is given. It stops at the first failed update and does not revert the earlier ones
// itself.
bool clsRenglonSeriales::TrasladarDepositos(const QString& CodigoDBExterno) {
  motivo_.clear();
  if (renglones_.isEmpty()) return true;
  if (!db_) return falla(QStringLiteral("No hay base de datos para trasladar los seriales."));
  const clsSQLSyntaxEngine& sx = db_->Sintaxis();
  const QString inv = inventario();
  // Only the open rows through which the serial came into stock here: this
  // branch's, of this item (another item may carry the same number).
  clsSentenciaPreparada& mover = db_->SentenciaReutilizable(QStringLiteral(
      "UPDATE MovimientoInventario_Seriales_A SET DepositoActual = ? WHERE Serial = ? AND idItemCompuesto = ? AND "
      "Inv = ? AND idCiclo IS NULL AND idMovimientoInventario IN (SELECT idMovimientoInventario FROM "
      "MovimientoInventario_A WHERE Valido = 1 AND COALESCE(Anulado, 0) = 0 AND (RequiereSeriales = 1 OR "
      "RequiereSerialesCompuesto = 1) AND (Tipo = 0 OR (Tipo = 2 AND Cant < 0)))"));
  for (const typeRenglonSeriales& r : renglones_) {
    QString destino = r.Deposito;
    // Code "B1" and warehouse "DEF" make "B1:DEF". Keeping the rightmost 25 characters means that
    // a longer text loses the start of the code, not the end of the warehouse.
    if (!CodigoDBExterno.isEmpty())
      destino = (CodigoDBExterno + QLatin1Char(':') + r.Deposito).right(25).trimmed();
    for (qint32 k = 1; k <= r.CantidadSeriales(); ++k) {
      const QString& serial = r.Slot(k).Serial;
      if (serial.isEmpty()) continue;
      // No row count is requested, so a serial without a matching open row changes nothing and is
      // not an error.
      if (!mover.Ejecutar({sx.ValorStrg(destino), sx.ValorStrg(serial, false), sx.ValorStrg(r.idItem, false),
                           sx.ValorStrg(inv, false)}))
        return falla(QStringLiteral("No se pudo trasladar el serial %1.").arg(serial));
    }
  }
  return true;
}

// Reads the serial rows of a movement through the connection passed in, not through db_, and puts
// them in place of the serials of every entry with this Renglon. The entries must already exist,
// since none is created here.
bool clsRenglonSeriales::RecuperarSerialTransporte(qint32 Renglon, qint32 idMovimientoInventario, clsDB& cDB,
                                                   const QString& FijarDeposito) {
  motivo_.clear();
  if (UbicarRenglon(Renglon) == 0) return falla(QStringLiteral("El renglón %1 no tiene seriales.").arg(Renglon));
  struct Fila {
    QString item, serial, hex, deposito;
  };
  // The rows are held in memory because a composite line has several entries, and each one goes
  // through the full set.
  std::vector<Fila> filas;
  clsRecordset rs;
  if (!cDB.AbrirRsParam(rs,
                        QStringLiteral("SELECT idItemCompuesto, Serial, Hex, DepositoActual FROM "
                                       "MovimientoInventario_Seriales_A WHERE idMovimientoInventario = ? ORDER BY "
                                       "Serial"),
                        {idMovimientoInventario}))
    return falla(QStringLiteral("No se pudieron leer los seriales del renglón de movimiento %1.")
                     .arg(idMovimientoInventario));
  for (; !rs.Eof(); rs.MoveNext())
    filas.push_back({rs.Texto(QStringLiteral("idItemCompuesto")), rs.Texto(QStringLiteral("Serial")),
                     rs.Texto(QStringLiteral("Hex")), rs.Texto(QStringLiteral("DepositoActual"))});
  // Every entry of the line: a component entry takes its own item's rows.
  for (typeRenglonSeriales& r : renglones_) {
    if (r.Renglon != Renglon) continue;
    // Clearing comes after the read has succeeded, so a failed read leaves the entries with the
    // serials they had.
    r.RedimensionarSeriales(0);
    for (const Fila& f : filas) {
      if (r.EsComponente && f.item.compare(r.idItem, Qt::CaseInsensitive) != 0) continue;
      // Only the number, Hex and warehouse are carried over. The source row's state, missing flag
      // and cycle are not read, as they describe that row and not the new line.
      typeSerial s;
      s.Serial = f.serial;
      s.Hex = f.hex;
      // A given FijarDeposito wins over the stored warehouse, and either one loses its database
      // prefix: "B1:DEF" is kept as "DEF".
      s.Deposito = sinBaseExterna(FijarDeposito.isEmpty() ? f.deposito : FijarDeposito);
      r.Seriales.push_back(s);
    }
    // Completeness here rests on the count alone, unlike cargarEntrada, which also looks at
    // Estado.
    r.Completo = r.CantidadSeriales() == r.CantidadRequerida;
  }
  return true;
}
