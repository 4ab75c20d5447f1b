/*
 * Lists insurer authorisations and moves them forward: requested, assigned, then bound to an
 * instalment of a service line. The lists build their SQL with "?" values and turn rows into
 * FilaClaveAseguradora through one reader. Asignar is a single conditional UPDATE, while both ways
 * of executing open a transaction and end in vincular, whose UPDATE also repeats the expected
 * state. When such an UPDATE touches no row, the authorisation is read again to tell why. The
 * executing methods report Hecho only once the transaction is confirmed.
 */
#include "ClavesAseguradora.h"

#include <QRegularExpression>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "renglones/clsRenglonServicio.h"

namespace {

// Two amounts are the same when they differ by less than a cent.
bool mismoMonto(const Monto& a, const Monto& b) {
  // Amounts compare in ten-thousandths, so 100 is one cent: 150.0000 and 150.0099 are the same,
  // 150.0000 and 150.0100 are not.
  const Monto d = a - b;
  return (d < Monto() ? -d : d) < Monto::desdeDiezmilesimas(100);
}

// The null carries the string type, so the column gets NULL rather than an empty text.
QVariant textoONulo(const QString& t) { return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t); }

// Shared by both list queries, so the column aliases in their SQL must match the names read here.
// `conCuota` has to be true only for a query that selects the instalment columns.
FilaClaveAseguradora filaDe(const clsRecordset& rs, bool conCuota) {
  FilaClaveAseguradora f;
  f.idClave = rs.Entero(QStringLiteral("idClave"));
  f.idAseguradora = rs.Texto(QStringLiteral("idAseguradora"));
  f.idPlan = rs.Texto(QStringLiteral("idPlan"));
  f.CodigoBaremo = rs.Texto(QStringLiteral("CodigoBaremo"));
  f.DescripcionBaremo = rs.Texto(QStringLiteral("DescripcionBaremo"));
  f.Clave = rs.Texto(QStringLiteral("Clave"));
  f.CreadoPor = rs.Texto(QStringLiteral("CreadoPor"));
  f.FechaCreacion = rs.FechaHora(QStringLiteral("FechaCreacion"));
  // Only the insurer's query selects this column; a patient's own list leaves the field at its
  // default.
  if (rs.ExisteCampo(QStringLiteral("idPaciente"))) f.idPaciente = rs.Texto(QStringLiteral("idPaciente"));
  // A NULL amount leaves MontoClave unset, which keeps "no amount yet" apart from an amount of
  // zero.
  if (!rs.EsNulo(QStringLiteral("Monto"))) f.MontoClave = rs.MontoCampo(QStringLiteral("Monto"));
  if (conCuota) {
    f.CodigoServicio = rs.Texto(QStringLiteral("CodigoServicio"));
    f.DescripcionServicio = rs.Texto(QStringLiteral("DescripcionServicio"));
    f.NumeroCuota = rs.Entero(QStringLiteral("NumeroCuota"));
    f.MontoDeLaCuota = rs.MontoCampo(QStringLiteral("MontoDeLaCuota"));
    f.CodigoVenta = rs.Entero(QStringLiteral("CodigoVenta"));
    f.NumeroServicio = rs.Entero(QStringLiteral("NumeroServicio"));
  }
  return f;
}

// Two columns named idCuota mean different things: in AseguradorasClaves it holds the row id of
// the instalment (OrdenServiciosDetalleCuotas), in the instalment table it is the instalment's
// number within its line. Joining on the latter would match the wrong rows.
const QString kJoinCuota = QStringLiteral(
    " INNER JOIN OrdenServiciosDetalleCuotas ODC ON ODC.OrdenServiciosDetalleCuotas = C.idCuota INNER JOIN "
    "OrdenServiciosDetalle OD ON ODC.idOrdenServicioDetalle = OD.idOrdenServicioDetalle INNER JOIN Items I ON "
    "OD.idItem = I.idItem");
// Starts with a comma because it is appended to a select list that already has columns.
const QString kCamposCuota = QStringLiteral(
    ", I.idItem CodigoServicio, I.Descripcion DescripcionServicio, ODC.idCuota NumeroCuota, ODC.MontoCuota "
    "MontoDeLaCuota, ODC.idVenta CodigoVenta, OD.idOrden NumeroServicio ");

}  // namespace

// Builds the statement in pieces; `conCuota` must add both the columns and the joins they come
// from. Ask for at most one of `sinCuota` and `conCuota`: with both, the joins need an instalment
// while the filter wants none, and no row is left.
QString ClavesAseguradora::CadenaSQLClaves(const clsSQLSyntaxEngine&, bool asignado, bool sinCuota, bool conCuota,
                                           const QString& idCliente, const QString& idPaciente,
                                           QVariantList& parametros) {
  // Requested ones never have an instalment.
  if (!asignado) sinCuota = conCuota = false;
  QString sql = QStringLiteral(
      "SELECT C.idClave, C.idAseguradora, C.Monto, C.idPlan, C.CodigoBaremo, B.Descripcion DescripcionBaremo, "
      "C.Clave, C.FechaCreacion, C.CreadoPor ");
  if (conCuota) sql += kCamposCuota;
  // The inner join leaves out an authorisation whose fee-schedule code has no row for that insurer
  // and plan.
  sql += QStringLiteral(
      " FROM AseguradorasClaves C INNER JOIN AseguradorasBaremos B ON C.idAseguradora = B.idAseguradora AND C.idPlan "
      "= B.idPlan AND C.CodigoBaremo = B.CodigoBaremo ");
  if (conCuota) sql += kJoinCuota;
  sql += QStringLiteral(" WHERE C.Asignado = ? AND C.idCliente = ? AND C.idPaciente = ?");
  // Assigned here as a whole, so earlier contents are lost; the order is that of the three "?"
  // above.
  parametros = {asignado, idCliente, idPaciente};
  if (sinCuota)
    sql += QStringLiteral(" AND C.idCuota IS NULL");
  else if (conCuota)
    sql += QStringLiteral(" AND C.idCuota IS NOT NULL");
  // The newest last, as they were created.
  sql += QStringLiteral(" ORDER BY C.idClave");
  return sql;
}

// Needs no test on Asignado or idCuota: the inner join to the instalments already drops the
// authorisations that have none.
QString ClavesAseguradora::CadenaSQLEjecutadasAseguradora(const QString& idAseguradora, QVariantList& parametros) {
  parametros = {idAseguradora};
  return QStringLiteral(
             "SELECT C.idClave, C.idAseguradora, C.idPlan, C.FechaCreacion, C.idPaciente, C.Clave, C.CreadoPor, "
             "C.Monto, C.CodigoBaremo, AB.Descripcion DescripcionBaremo, OD.idItem CodigoServicio, I.Descripcion "
             "DescripcionServicio, ODC.idCuota NumeroCuota, OD.idOrden NumeroServicio, ODC.MontoCuota MontoDeLaCuota, "
             "ODC.idVenta CodigoVenta FROM AseguradorasClaves C INNER JOIN OrdenServiciosDetalleCuotas ODC ON "
             "C.idCuota = ODC.OrdenServiciosDetalleCuotas INNER JOIN AseguradorasBaremos AB ON (AB.idAseguradora = "
             "C.idAseguradora AND AB.idPlan = C.idPlan AND AB.CodigoBaremo = C.CodigoBaremo) INNER JOIN "
             "OrdenServiciosDetalle OD ON OD.idOrdenServicioDetalle = ODC.idOrdenServicioDetalle INNER JOIN Items I "
             "ON OD.idItem = I.idItem WHERE C.idAseguradora = ?") +
         QStringLiteral(" ORDER BY C.idClave");
}

// SinAsignar asks for the requested ones, Asignadas for those assigned but still without
// instalment, and Ejecutadas for those bound to one. An empty list with true means there are none;
// false means the query failed.
bool ClavesAseguradora::Listar(Lista lista, const QString& idCliente, const QString& idPaciente,
                               std::vector<FilaClaveAseguradora>& filas) {
  filas.clear();
  const bool asignado = lista != Lista::SinAsignar;
  const bool conCuota = lista == Lista::Ejecutadas;
  QVariantList p;
  const QString sql =
      CadenaSQLClaves(db_.Sintaxis(), asignado, lista == Lista::Asignadas, conCuota, idCliente, idPaciente, p);
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, p)) return false;
  for (; !rs.Eof(); rs.MoveNext()) filas.push_back(filaDe(rs, conCuota));
  return true;
}

bool ClavesAseguradora::EjecutadasAseguradora(const QString& idAseguradora, std::vector<FilaClaveAseguradora>& filas) {
  filas.clear();
  QVariantList p;
  const QString sql = CadenaSQLEjecutadasAseguradora(idAseguradora, p);
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, p)) return false;
  for (; !rs.Eof(); rs.MoveNext()) filas.push_back(filaDe(rs, true));
  return true;
}

// A failed query also gives an empty name, so the caller can't tell it from an unknown code.
QString ClavesAseguradora::NombreAseguradora(const QString& idAseguradora) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Descripcion FROM Aseguradoras WHERE idAseguradora = ?"),
                        {idAseguradora}) ||
      rs.Eof())
    return {};
  return rs.Texto(QStringLiteral("Descripcion"));
}

// The return value only says whether the query worked: for an unknown id it is true with `Existe`
// false. Asignar and vincular rely on this to tell NoExiste from Fallido.
bool ClavesAseguradora::LeerClave(qint32 idClave, Estado& e) {
  e = Estado{};
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT C.Asignado, C.Monto, C.idCuota, B.RequiereClave FROM AseguradorasClaves C "
                                       "LEFT JOIN AseguradorasBaremos B ON B.idAseguradora = C.idAseguradora AND "
                                       "B.idPlan = C.idPlan AND B.CodigoBaremo = C.CodigoBaremo WHERE C.idClave = ?"),
                        {idClave}))
    return false;
  if (rs.Eof()) return true;
  e.Existe = true;
  e.Asignado = rs.Logico(QStringLiteral("Asignado"));
  // The LEFT JOIN gives NULL when the code is not in the fee schedule, and that counts as not
  // asking for a key.
  e.RequiereClave = !rs.EsNulo(QStringLiteral("RequiereClave")) && rs.Logico(QStringLiteral("RequiereClave"));
  if (!rs.EsNulo(QStringLiteral("Monto"))) e.MontoClave = rs.MontoCampo(QStringLiteral("Monto"));
  e.idCuota = rs.Entero(QStringLiteral("idCuota"));
  return true;
}

// `condicion` is pasted into the SQL, so it must be fixed text over the alias Q, with its values
// in `valores`. True with `c` empty means no such instalment; false means the query failed.
bool ClavesAseguradora::leerCuotaFila(const QString& condicion, const QVariantList& valores, std::optional<Cuota>& c) {
  c.reset();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Q.OrdenServiciosDetalleCuotas, Q.MontoCuota, Q.idVenta, "
                                       "Q.idMovimientoCuenta, (SELECT MIN(K.idClave) FROM AseguradorasClaves K WHERE "
                                       "K.idCuota = Q.OrdenServiciosDetalleCuotas) idClave FROM "
                                       "OrdenServiciosDetalleCuotas Q WHERE ") +
                            condicion,
                        valores, {.avisarError = false}))
    return false;
  if (rs.Eof()) return true;
  Cuota x;
  x.idFila = rs.Entero(QStringLiteral("OrdenServiciosDetalleCuotas"));
  x.MontoCuota = rs.MontoCampo(QStringLiteral("MontoCuota"));
  x.idVenta = rs.Entero(QStringLiteral("idVenta"));
  x.idMovimientoCuenta = rs.Entero(QStringLiteral("idMovimientoCuenta"));
  x.idClave = rs.Entero(QStringLiteral("idClave"));
  c = x;
  return true;
}

// Looks up by the line and the instalment's number within it, not by its row id; the row id comes
// back in `idFila` for the later updates.
bool ClavesAseguradora::LeerCuota(qint32 idOrdenServicioDetalle, qint32 numeroCuota, std::optional<Cuota>& c) {
  return leerCuotaFila(QStringLiteral("Q.idOrdenServicioDetalle = ? AND Q.idCuota = ?"),
                       {idOrdenServicioDetalle, numeroCuota}, c);
}

// Removing every blank covers the trimming as well: " ab 12-3 " becomes "AB12-3".
QString ClavesAseguradora::NormalizarClave(const QString& texto) {
  static const QRegularExpression blancos(QStringLiteral("\\s+"));
  return texto.toUpper().remove(blancos);
}

// The UPDATE itself is the test: its last value asks for a row not yet assigned, so when two
// stations send it for the same authorisation, one gets n = 1 and the other n = 0. Checking first
// and updating later would let both through.
ClavesAseguradora::Resultado ClavesAseguradora::Asignar(qint32 idClave, const QString& usuario, const QString& clave) {
  const QString k = NormalizarClave(clave);
  qint32 n = 0;
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE AseguradorasClaves SET Asignado = ?, AsignadoPor = ?, "
                                           "AsignadoFecha = ") +
                                db_.Sintaxis().AhoraServidor() +
                                QStringLiteral(", Clave = ? WHERE idClave = ? AND Asignado = ?"),
                            &n, {true, textoONulo(usuario.toUpper()), textoONulo(k), idClave, false}))
    return Resultado::Fallido;
  if (n == 1) return Resultado::Hecho;
  // No row changed, so the authorisation is either missing or already assigned; this read tells
  // which.
  Estado e;
  if (!LeerClave(idClave, e)) return Resultado::Fallido;
  return e.Existe ? Resultado::YaAsignada : Resultado::NoExiste;
}

// Call it inside a transaction and roll back on anything but Hecho, since the callers have already
// written or locked other rows. The authorisation's own amount is replaced by `monto`.
ClavesAseguradora::Resultado ClavesAseguradora::vincular(qint32 idClave, qint32 idFila, const Monto& monto) {
  if (antesDeVincular && !antesDeVincular()) return Resultado::Fallido;
  // It must still be assigned and free: another station may have bound it.
  qint32 n = 0;
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE AseguradorasClaves SET idCuota = ?, Monto = ? WHERE idClave = ? "
                                           "AND Asignado = ? AND idCuota IS NULL"),
                            &n, {idFila, QVariant::fromValue(monto), idClave, true}, {.avisarError = false}))
    return Resultado::Fallido;
  if (n == 1) return Resultado::Hecho;
  // The reasons are told apart in order: no row, not assigned, and otherwise it must have been the
  // idCuota condition that failed, so it is executed already.
  Estado e;
  if (!LeerClave(idClave, e)) return Resultado::Fallido;
  if (!e.Existe) return Resultado::NoExiste;
  return e.Asignado ? Resultado::YaEjecutada : Resultado::NoAsignada;
}

// Works in four steps inside one transaction: read the instalment, refuse it if its state is
// wrong, lock its row, bind the authorisation. A false from the body keeps the transaction from
// being confirmed, and `r` carries the reason out.
ClavesAseguradora::Resultado ClavesAseguradora::AsignarACuota(qint32 idClave, qint32 idOrdenServicioDetalle,
                                                              qint32 numeroCuota, const Monto& montoCuota) {
  Resultado r = Resultado::Fallido;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // Set again on entry, so that a run of the body never reports a result left from before it.
    r = Resultado::Fallido;
    // Read here, in the binding's transaction: what the order window
    // showed may have changed.
    std::optional<Cuota> c;
    if (!LeerCuota(idOrdenServicioDetalle, numeroCuota, c)) return false;
    if (!c) {
      r = Resultado::CuotaNoEncontrada;
      return false;
    }
    std::optional<Resultado> rechazo;
    // The first match wins, so an instalment that is both billed and covered is reported as
    // CuotaFacturada. The amount is compared last, when the instalment is otherwise free.
    if (c->idVenta != 0)
      rechazo = Resultado::CuotaFacturada;
    else if (c->idMovimientoCuenta != 0)
      rechazo = Resultado::CuotaAbonada;
    else if (c->idClave != 0)
      rechazo = Resultado::CuotaCubierta;
    else if (!mismoMonto(c->MontoCuota, montoCuota))
      rechazo = Resultado::CuotaCambiada;
    if (rechazo) {
      r = *rechazo;
      return false;
    }
    // The instalment row is held until the commit, still unpaid, so that
    // no sale or payment takes it meanwhile.
    qint32 n = 0;
    // Setting the amount to itself changes no data; the write is there for the row lock, and the
    // WHERE repeats the unpaid test because the read above held nothing.
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET MontoCuota = MontoCuota WHERE "
                                             "OrdenServiciosDetalleCuotas = ? AND idVenta IS NULL AND "
                                             "idMovimientoCuenta IS NULL"),
                              &n, {c->idFila}, {.avisarError = false}))
      return false;
    // The instalment was taken after the read. The count doesn't say whether by a sale or by a
    // payment, and both are reported as CuotaFacturada.
    if (n != 1) {
      r = Resultado::CuotaFacturada;
      return false;
    }
    // Binds the stored amount, not the one shown, which may differ by less than a cent.
    r = vincular(idClave, c->idFila, c->MontoCuota);
    return r == Resultado::Hecho;
  });
  if (fin == clsDB::FinTransaccion::Confirmada) return Resultado::Hecho;
  // Hecho here means the binding worked but the commit did not, so it must not reach the caller.
  // Definite refusals such as CuotaAbonada skip this and are returned as they are.
  if (r == Resultado::Fallido || r == Resultado::Hecho) {
    // A station that bound another authorisation to the instalment at the
    // same moment is stopped by the table's unique key: say so.
    std::optional<Cuota> c;
    // Runs after the transaction has ended, so it sees what the other station left. If this call
    // was for authorisation 7 and the instalment now holds 9, the answer is CuotaCubierta; if it
    // holds none, or 7 itself, it stays Fallido.
    if (LeerCuota(idOrdenServicioDetalle, numeroCuota, c) && c && c->idClave != 0 && c->idClave != idClave)
      return Resultado::CuotaCubierta;
    return Resultado::Fallido;
  }
  return r;
}

// The order is saved and the authorisation bound in the same transaction, so a refusal by
// vincular, such as NoAsignada, also undoes the new order. Once the transaction has been tried,
// the collection is told the outcome exactly once, by ServiciosConfirmados or
// ServiciosDescartados.
ClavesAseguradora::Resultado ClavesAseguradora::EjecutarConNuevoServicio(qint32 idClave,
                                                                         clsRenglonServicio& renglones) {
  const qint32 indice = renglones.PrimerRenglonServicio();
  // Without a service line there is nothing to save; this return comes before the transaction, so
  // the collection is not told to discard anything.
  if (indice < 1) return Resultado::ServicioFallido;
  const Monto neto = renglones.DevolverLineaServicioT(indice).Neto();
  Resultado r = Resultado::Fallido;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // While the order is being saved a plain false means ServicioFallido; once it has its number,
    // `r` moves to Fallido for the statements that follow.
    r = Resultado::ServicioFallido;
    if (!renglones.ValidarServicios(false, true)) return false;
    const std::vector<DatosOrdenServicio>& encabezados = renglones.EncabezadosServicio();
    // The query below finds the instalment by order number, so a header without a positive one
    // can't go on.
    if (encabezados.empty() || encabezados.front().idOrden <= 0) return false;
    r = Resultado::Fallido;
    clsRecordset rs;
    // Instalment number 0 is the initial one. The query runs inside the transaction, so it sees
    // the order just saved; with several service lines, the ordering makes the first one count.
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT C.OrdenServiciosDetalleCuotas FROM OrdenServiciosDetalleCuotas C "
                                         "INNER JOIN OrdenServiciosDetalle D ON C.idOrdenServicioDetalle = "
                                         "D.idOrdenServicioDetalle WHERE D.idOrden = ? AND D.Tipo = ? AND C.idCuota = "
                                         "0 ORDER BY D.idOrdenServicioDetalle"),
                          {encabezados.front().idOrden, qint32(typeLineaServicio::kServicios)}, {.avisarError = false}))
      return false;
    if (rs.Eof()) {
      r = Resultado::SinCuotaInicial;
      return false;
    }
    // The amount is the line's net read before saving, unlike AsignarACuota, which takes the
    // amount stored in the instalment.
    r = vincular(idClave, rs.Entero(QStringLiteral("OrdenServiciosDetalleCuotas")), neto);
    return r == Resultado::Hecho;
  });
  if (fin == clsDB::FinTransaccion::Confirmada) {
    // Only after the commit: adopting the order earlier would leave the collection holding one
    // that a rollback had removed.
    renglones.ServiciosConfirmados();
    return Resultado::Hecho;
  }
  renglones.ServiciosDescartados();
  // Hecho without a confirmed transaction means the commit failed, and nothing was saved.
  return r == Resultado::Hecho ? Resultado::Fallido : r;
}
