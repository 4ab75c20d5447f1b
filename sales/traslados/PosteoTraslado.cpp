#include "traslados/PosteoTraslado.h"

#include <QVariant>

#include <algorithm>
#include <tuple>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

QVariant TextoONulo(const QString& t) {
  return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
}
QVariant FechaONula(const QDateTime& f) {
  return f.isValid() ? QVariant(f) : QVariant(QMetaType(QMetaType::QDateTime));
}

}  // namespace

PosteoTraslado::PosteoTraslado(clsDB& db, Opciones opciones) : db_(db), o_(std::move(opciones)) {}

QString PosteoTraslado::TextoSinRenglones() { return QStringLiteral("Esta operación no tiene renglones"); }

bool PosteoTraslado::paso(Paso p) {
  if (o_.fallar && !o_.fallar(p)) return fallo(QStringLiteral("El traslado no se pudo completar."));
  return true;
}

bool PosteoTraslado::fallo(const QString& motivo) {
  if (motivo_.isEmpty()) motivo_ = motivo;
  return false;
}

bool PosteoTraslado::ValidarTraslado(RegistroTraslado& encabezado, const std::vector<RenglonTraslado>& renglones) {
  motivo_.clear();
  renglonError_ = 0;
  if (renglones.empty()) return fallo(TextoSinRenglones());
  for (size_t i = 0; i < renglones.size(); ++i) {
    const RenglonTraslado& r = renglones[i];
    if (r.Cant <= Monto() || r.idDepositoOrigen.isEmpty() || r.idDepositoDestino.isEmpty() ||
        r.idDepositoOrigen.compare(r.idDepositoDestino, Qt::CaseInsensitive) == 0) {
      renglonError_ = static_cast<qint32>(i + 1);
      return fallo(QStringLiteral("El renglón %1 (%2) no tiene una cantidad o unos depósitos válidos para el traslado.")
                       .arg(renglonError_)
                       .arg(r.idItem));
    }
  }
  RegistroTraslado copia;
  // A posting the server undid (a deadlock with another station, a lock
  // waited for in vain) is posted again from the start, a few times.
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion(
      [&] {
        // The header is posted as a copy: the caller's adopts its key and
        // state only after the commit.
        copia = encabezado;
        motivo_.clear();
        renglonError_ = 0;
        const QDateTime ahora = o_.ahora ? o_.ahora() : QDateTime::currentDateTime();
        bool ok = paso(Paso::Existencia) && moverExistencia(renglones) && paso(Paso::Encabezado) &&
                  escribirEncabezado(copia) && paso(Paso::Renglones) &&
                  escribirRenglones(copia.idTraslado, renglones, ahora, copia.Anulado) && paso(Paso::Realizado);
        if (ok) {
          qint32 n = 0;
          ok = db_.EjecutarSQLParam(
                   QStringLiteral("UPDATE TrasladoMercancia SET MovimientoRealizado = ?, FechaValidacion = ? "
                                  "WHERE idTraslado = ?"),
                   &n, {1, ahora, copia.idTraslado}, {.avisarError = false}) &&
               n == 1;
          if (!ok) fallo(QStringLiteral("No se pudo marcar el traslado como realizado."));
        }
        ok = ok && paso(Paso::Estado);
        if (ok) {
          qint32 n = 0;
          ok = db_.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoInventario_A SET Valido = 1, Anulado = ? "
                                                   "WHERE idTraslado = ? AND Tipo = 4"),
                                    &n, {copia.Anulado ? 1 : 0, copia.idTraslado}, {.avisarError = false}) &&
               n == static_cast<qint32>(renglones.size());
          if (!ok) fallo(QStringLiteral("No se pudieron validar los renglones del traslado."));
        }
        return ok && paso(Paso::Confirmar);
      },
      kIntentos);
  if (fin == clsDB::FinTransaccion::NoIniciada)
    return fallo(QStringLiteral("No se pudo iniciar la transacción del traslado."));
  if (fin == clsDB::FinTransaccion::NoConfirmada) return fallo(QStringLiteral("No se pudo confirmar el traslado."));
  if (fin != clsDB::FinTransaccion::Confirmada) return false;
  copia.MovimientoRealizado = true;
  encabezado = copia;
  // Outside the transaction: a failure here leaves the transfer stored.
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  db_.EjecutarSQLParam(QStringLiteral("UPDATE Items SET RevisarSerial = ") + s.sTrue() +
                           QStringLiteral(" WHERE RequiereSeriales = ") + s.sTrue() +
                           QStringLiteral(" AND idItem IN (SELECT idItem FROM MovimientoInventario_A WHERE "
                                          "idTraslado = ?)"),
                       nullptr, {encabezado.idTraslado}, {.avisarError = false});
  return true;
}

qint32 PosteoTraslado::ajustar(const RenglonTraslado& r, const QString& deposito, bool sale) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QVariantList v{QVariant::fromValue(r.Cant), s.ValorStrg(o_.contexto.Inventario, false), s.ValorStrg(deposito, false),
                 s.ValorStrg(r.idItem, false), s.ValorStrg(r.idUnidad, false), s.ValorStrg(r.ItemCapaCodigo, false)};
  QString sql = QStringLiteral("UPDATE Cantidades SET EnviadoVWEB = 0, Cantidad = Cantidad ") +
                (sale ? QStringLiteral("-") : QStringLiteral("+")) +
                QStringLiteral(" (?) WHERE Inv = ? AND idDeposito = ? AND idItem = ? AND idUnidad = ? AND "
                               "ItemCapaCodigo = ?");
  if (sale) {
    sql += QStringLiteral(" AND Cantidad >= ?");
    v << QVariant::fromValue(r.Cant);
  }
  qint32 n = 0;
  return db_.EjecutarSQLParam(sql, &n, v, {.avisarError = false}) ? n : -1;
}

bool PosteoTraslado::sacar(const RenglonTraslado& r, qint32 n) {
  const qint32 filas = ajustar(r, r.idDepositoOrigen, true);
  if (filas == 1) return true;
  renglonError_ = n;
  if (filas < 0) return fallo(QStringLiteral("No se pudo actualizar la existencia del renglón %1.").arg(n));
  return fallo(QStringLiteral("No hay existencia suficiente de %1 en el depósito %2 para trasladar %3.")
                   .arg(r.idItem, r.idDepositoOrigen, r.Cant.toString()));
}

bool PosteoTraslado::llevar(const RenglonTraslado& r, qint32 n) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const qint32 m = ajustar(r, r.idDepositoDestino, false);
  bool ok = m == 1;
  if (m == 0) {
    // The target has no row yet: it takes the shape of the source's (which
    // exists, taken or about to be taken by the guarded update).
    qint32 k = 0;
    ok = db_.EjecutarSQLParam(
             QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad, "
                            "EsUnidadPrincipal) SELECT Inv, ?, idItem, idUnidad, ItemCapaCodigo, ?, "
                            "EsUnidadPrincipal FROM Cantidades WHERE Inv = ? AND idDeposito = ? AND idItem = ? "
                            "AND idUnidad = ? AND ItemCapaCodigo = ?"),
             &k,
             {s.ValorStrg(r.idDepositoDestino, false), QVariant::fromValue(r.Cant),
              s.ValorStrg(o_.contexto.Inventario, false), s.ValorStrg(r.idDepositoOrigen, false),
              s.ValorStrg(r.idItem, false), s.ValorStrg(r.idUnidad, false), s.ValorStrg(r.ItemCapaCodigo, false)},
             {.avisarError = false}) &&
         k == 1;
  }
  if (ok) return true;
  renglonError_ = n;
  return fallo(QStringLiteral("No se pudo llevar %1 al depósito %2.").arg(r.idItem, r.idDepositoDestino));
}

bool PosteoTraslado::moverExistencia(const std::vector<RenglonTraslado>& renglones) {
  // Every stock row the transfer touches is taken in the order of its key
  // (item, unit, lot, warehouse), so that two postings over the same rows,
  // even in opposite directions, wait for each other instead of crossing.
  struct Movimiento {
    std::tuple<QString, QString, QString, QString> clave;
    size_t renglon;
    bool sale;
  };
  std::vector<Movimiento> movimientos;
  for (size_t i = 0; i < renglones.size(); ++i) {
    const RenglonTraslado& r = renglones[i];
    for (bool sale : {true, false})
      movimientos.push_back({std::tuple(r.idItem.toUpper(), r.idUnidad.toUpper(), r.ItemCapaCodigo.toUpper(),
                                        (sale ? r.idDepositoOrigen : r.idDepositoDestino).toUpper()),
                             i, sale});
  }
  std::stable_sort(movimientos.begin(), movimientos.end(),
                   [](const Movimiento& a, const Movimiento& b) { return a.clave < b.clave; });
  for (const Movimiento& m : movimientos) {
    const RenglonTraslado& r = renglones[m.renglon];
    const qint32 n = static_cast<qint32>(m.renglon + 1);
    if (!(m.sale ? sacar(r, n) : llevar(r, n))) return false;
  }
  return true;
}

bool PosteoTraslado::escribirEncabezado(RegistroTraslado& c) {
  const ContextoAjusteSistema& x = o_.contexto;
  const qint32 lote = x.LoteAbierto ? x.LoteAbierto(x.Compania, x.Sede) : 0;
  QList<clsSQLSyntaxEngine::ColumnaValor> columnas;
  QVariantList valores;
  auto poner = [&](const char* columna, const QVariant& v) {
    columnas.push_back({QLatin1String(columna), QStringLiteral("?")});
    valores.push_back(v);
  };
  poner("idLoteTransporte", lote > 0 ? QVariant(lote) : QVariant(QMetaType(QMetaType::Int)));
  poner("idCompania", TextoONulo(x.Compania));
  poner("idSedeCompania", TextoONulo(x.Sede));
  poner("Inv", x.Inventario);
  poner("RenglonesArchivados", 0);
  poner("MovimientoRealizado", 0);
  poner("Anulado", 0);
  poner("idUsuario", TextoONulo(c.idUsuario));
  poner("Diferido", c.Diferido ? 1 : 0);
  if (!c.DBDestino.isEmpty()) poner("DBDestino", c.DBDestino);
  poner("Observaciones", TextoONulo(c.Observaciones));
  poner("FechaCreacion", FechaONula(c.FechaCreacion));
  poner("Borrador", 0);
  poner("Entregado", 0);
  if (o_.desdeVentanaSerial >= 0) poner("DesdeVentanaSerial", o_.desdeVentanaSerial);
  if (!db_.EjecutarSQLParam(db_.Sintaxis().SentenciaInsertar(QStringLiteral("TrasladoMercancia"), columnas), nullptr,
                            valores, {.avisarError = false}))
    return fallo(QStringLiteral("No se pudo registrar el documento del traslado."));
  c.idTraslado = static_cast<qint32>(db_.UltimoIdInsertado());
  return c.idTraslado > 0 || fallo(QStringLiteral("No se pudo registrar el documento del traslado."));
}

bool PosteoTraslado::escribirRenglones(qint32 id, const std::vector<RenglonTraslado>& renglones,
                                       const QDateTime& fecha, bool anulado) {
  const ContextoAjusteSistema& x = o_.contexto;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  for (size_t i = 0; i < renglones.size(); ++i) {
    const RenglonTraslado& r = renglones[i];
    // The line carries the item's average cost in this inventory; an item
    // without one moves at cost 0.
    clsRecordset rs;
    Monto costo;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT CostoPromedio FROM ItemsUnidadesInv WHERE Inv = ? AND idItem = ? AND "
                                         "idUnidad = ?"),
                          {s.ValorStrg(x.Inventario, false), s.ValorStrg(r.idItem, false),
                           s.ValorStrg(r.idUnidad, false)},
                          {.avisarError = false}))
      return fallo(QStringLiteral("No se pudo leer el costo de %1.").arg(r.idItem));
    if (!rs.Eof()) costo = rs.MontoCampo(QStringLiteral("CostoPromedio"));
    const Monto total = (costo * r.Cant).redondear(4);
    if (!db_.EjecutarSQLParam(
            QStringLiteral("INSERT INTO MovimientoInventario_A (idCompania, idSedeCompania, Inv, Tipo, Fecha, idItem, "
                           "idDeposito, idDepositoAnterior, idUnidad, ItemCapaCodigo, idTraslado, Cant, "
                           "CostoUnitario, CostoTotalNeto, CostoUnitarioProm, CostoTotalNetoProm, Valido, Anulado) "
                           "VALUES (?, ?, ?, 4, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)"),
            nullptr,
            {TextoONulo(x.Compania), TextoONulo(x.Sede), x.Inventario, fecha, r.idItem, r.idDepositoDestino,
             r.idDepositoOrigen, r.idUnidad, r.ItemCapaCodigo, id, QVariant::fromValue(r.Cant),
             QVariant::fromValue(costo), QVariant::fromValue(total), QVariant::fromValue(costo),
             QVariant::fromValue(total), anulado ? 1 : 0},
            {.avisarError = false})) {
      renglonError_ = static_cast<qint32>(i + 1);
      return fallo(QStringLiteral("No se pudo registrar el renglón %1 del traslado.").arg(i + 1));
    }
  }
  return true;
}

bool PosteoTraslado::AsegurarDepositoBloqueo(clsDB& db, const QString& inv) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       s.LimitarRegistrosSQL(1, QStringLiteral("SELECT idDeposito FROM Depositos WHERE Sistema = ") +
                                                    s.sTrue() + QStringLiteral(" AND Inv = ?")),
                       {s.ValorStrg(inv, false)}, {.avisarError = false}))
    return false;
  if (!rs.Eof()) return true;
  // A code another warehouse holds is skipped: the next tries are numbered.
  for (int i = 0; i <= 999; ++i) {
    const QString codigo =
        i == 0 ? QStringLiteral("BLOQUEO") : QStringLiteral("BLOQUEO%1").arg(i, 3, 10, QLatin1Char('0'));
    clsRecordset hay;
    if (!db.AbrirRsParam(hay, QStringLiteral("SELECT idDeposito FROM Depositos WHERE idDeposito = ?"),
                         {s.ValorStrg(codigo, false)}, {.avisarError = false}))
      return false;
    if (!hay.Eof()) continue;
    return db.EjecutarSQLParam(QStringLiteral("INSERT INTO Depositos (idDeposito, Descripcion, Sistema, Inv) "
                                              "VALUES (?, ?, 1, ?)"),
                               nullptr,
                               {codigo, QStringLiteral("EXISTENCIA BLOQUEADA POR SISTEMA"), s.ValorStrg(inv, false)},
                               {.avisarError = false});
  }
  return false;
}
