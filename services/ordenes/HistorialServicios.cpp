/*
 * Reads the service history of a customer and patient pair, the latest sale and receipt among
 * their orders, and the charges of an order, and deletes a patient with the data that hangs from
 * it. The reading methods run parameterised queries and fill the caller's structure. CobrosOrden
 * and CobrosNuevos work as a pair: charges are taken before and after some action and then
 * compared. EliminarPaciente runs as one transaction whose steps go through borrar and
 * eliminarCliente, and it leaves the reason for a failed step in motivo_. The order of those steps
 * matters, since later ones depend on rows that earlier ones read or removed.
 */
#include "ordenes/HistorialServicios.h"

#include <algorithm>
#include <set>

#include "clsDB.h"
#include "clsRecordset.h"
#include "companias/FormatoNumeroDocumento.h"
#include "ordenes/CuotaDevuelta.h"

namespace {

// A blank code becomes NULL, and in SQL a comparison with NULL is never true, so such a query
// finds no rows. Other codes are passed as given, without trimming.
QVariant codigo(const QString& c) { return c.trimmed().isEmpty() ? QVariant() : QVariant(c); }

// The orders of the customer and patient, joined from their lines.
const char* const kLineasDeLaOrden =
    " INNER JOIN OrdenServiciosDetalle OD ON ODC.idOrdenServicioDetalle = OD.idOrdenServicioDetalle"
    " INNER JOIN OrdenServicios O ON O.idOrden = OD.idOrden WHERE O.idCliente = ? AND O.idPaciente = ?";

// Every table whose rows name a customer; the customer row stays while any
// of them does (the database's own keys refuse what these miss).
const char* const kReferenciasCliente[] = {"Ventas",       "MovimientoCuenta",        "PagosCuenta",
                                           "OrdenServicios", "AtencionClientePaciente", "MovimientoInventario_A",
                                           "Puntos",       "Aseguradoras",            "ClientesPacientes",
                                           "ServiciosHistorias"};

// The clinic's tables of one patient that go with it, the record's first:
// they may name a chart version.
const char* const kTablasClinicaPaciente[] = {"ClientesPacientesDatosPersonales", "ClientesPacientesHistoriaMedica",
                                              "ClientesPacientesHistoriaOdontologica", "tlvOdontograma",
                                              "tlvAnotacionesPaciente", "ClientesPacientesArchivos"};

}  // namespace

HistorialServicios::HistorialServicios(clsDB& db) : db_(db) {}

// The values stand in the order of the question marks: Valido, customer, patient. Orders come
// newest number first, with the lines inside each order ascending. Without
// IncluirDescripcionServicio the DescripcionServ column is absent, so a reader of that form must
// not ask for it.
HistorialServicios::Consulta HistorialServicios::CadenaSQLHistorialServicios(const QString& idCliente,
                                                                             const QString& idPaciente,
                                                                             bool IncluirDescripcionServicio) {
  QString s = QStringLiteral(
      "SELECT OD.idOrdenServicioDetalle AS Codigo, O.FechaCreacion AS Fecha, OD.PrimerPersonal AS PrimerPersonal, "
      "O.TieneVariasCuotas AS Financiado, OD.idItem AS CodigoItem, I.Descripcion AS DescripcionItem, ");
  if (IncluirDescripcionServicio) s += QStringLiteral("OD.Descripcion AS DescripcionServ, ");
  s += QStringLiteral(
      "OD.Cant AS Cantidad, OD.MasImpuesto AS Precio, OD.MontoPagadoFactura AS Facturado, OD.MontoPagadoAdelanto AS "
      "Recibo FROM OrdenServiciosDetalle OD INNER JOIN OrdenServicios O ON O.idOrden = OD.idOrden LEFT JOIN Items I "
      "ON I.idItem = OD.idItem WHERE O.Valido = ? AND O.idCliente = ? AND O.idPaciente = ? ORDER BY O.idOrden DESC, "
      "OD.idOrdenServicioDetalle");
  return {s, {true, codigo(idCliente), codigo(idPaciente)}};
}

bool HistorialServicios::Cargar(const QString& idCliente, const QString& idPaciente, Historial& h) {
  h = Historial();
  // A missing customer or patient is not an error: the history comes back empty and the result is
  // true.
  if (idCliente.trimmed().isEmpty() || idPaciente.trimmed().isEmpty()) return true;
  // The lines whose sale was given back and that no sale bills now: they
  // are owed again, not paid.
  std::set<qint32> devueltas;
  {
    // The condition brings its own placeholders, which follow the three of this query, so
    // d.valores must be appended last. The alias OD has to match the one used in the FROM.
    const CuotaDevuelta::Condicion d = CuotaDevuelta::DeLinea(QStringLiteral("OD"));
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT OD.idOrdenServicioDetalle FROM OrdenServiciosDetalle OD INNER JOIN "
                                         "OrdenServicios O ON O.idOrden = OD.idOrden WHERE O.Valido = ? AND "
                                         "O.idCliente = ? AND O.idPaciente = ? AND ") +
                              d.sql,
                          QVariantList{true, codigo(idCliente), codigo(idPaciente)} + d.valores))
      return false;
    for (; !rs.Eof(); rs.MoveNext()) devueltas.insert(rs.Entero(QStringLiteral("idOrdenServicioDetalle")));
  }
  const Consulta c = CadenaSQLHistorialServicios(idCliente, idPaciente, true);
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, c.sql, c.valores)) return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    Fila f;
    f.idRenglon = rs.Entero(QStringLiteral("Codigo"));
    f.fecha = rs.FechaHora(QStringLiteral("Fecha"));
    f.personal = rs.Texto(QStringLiteral("PrimerPersonal"));
    f.financiado = rs.Logico(QStringLiteral("Financiado"));
    f.codigoItem = rs.Texto(QStringLiteral("CodigoItem"));
    f.descripcionItem = rs.Texto(QStringLiteral("DescripcionItem"));
    f.descripcionServicio = rs.Texto(QStringLiteral("DescripcionServ"));
    f.cantidad = rs.MontoCampo(QStringLiteral("Cantidad"));
    f.precio = rs.MontoCampo(QStringLiteral("Precio"));
    f.facturado = rs.MontoCampo(QStringLiteral("Facturado"));
    f.recibo = rs.MontoCampo(QStringLiteral("Recibo"));
    // Looked up in the set gathered beforehand, so one query serves all the lines instead of one
    // for each.
    f.devuelto = devueltas.count(f.idRenglon) > 0;
    h.hayMovimiento = true;
    if (f.financiado) {
      // Only financed lines add to the balance. It is updated before the row is moved into its
      // list, because f must not be read after std::move.
      h.saldo = h.saldo + f.resta();
      h.financiados.push_back(std::move(f));
    } else {
      h.otros.push_back(std::move(f));
    }
  }
  return true;
}

bool HistorialServicios::ultimo(const QString& sql, const QString& idCliente, const QString& idPaciente,
                                UltimoMovimiento& u) {
  // Finding nothing is a success: u stays at its default values and the result is true. False is
  // kept for a failed query.
  u = UltimoMovimiento();
  clsRecordset rs;
  // The query must arrive already sorted with the wanted row first, since the limit of one row
  // keeps whatever comes at the top.
  if (!db_.AbrirRsParam(rs, db_.Sintaxis().LimitarRegistrosSQL(1, sql), {codigo(idCliente), codigo(idPaciente)}))
    return false;
  if (rs.Eof()) return true;
  u.idRenglon = rs.Entero(QStringLiteral("idOrdenServicioDetalle"));
  u.idDocumento = rs.Entero(QStringLiteral("idDocumento"));
  u.numero = FormatoNumeroDocumento::Texto(rs.Texto(QStringLiteral("PrefijoNumero")), rs.Texto(QStringLiteral("Numero")));
  u.fecha = rs.FechaHora(QStringLiteral("Fecha"));
  return true;
}

bool HistorialServicios::UltimaVenta(const QString& idCliente, const QString& idPaciente, UltimoMovimiento& u) {
  // A sale is reached through the instalments that carry its idVenta, and the line returned is
  // that of the matching instalment. Of two documents with the same date, the one with the higher
  // idFactura comes first.
  return ultimo(QStringLiteral("SELECT D.idVenta AS idDocumento, D.PrefijoNumero, D.Numero, D.Fecha, "
                               "OD.idOrdenServicioDetalle FROM Documentos D INNER JOIN Ventas V ON V.idVenta = "
                               "D.idVenta AND D.Tipo = 0 INNER JOIN OrdenServiciosDetalleCuotas ODC ON ODC.idVenta = "
                               "V.idVenta") +
                    QLatin1String(kLineasDeLaOrden) + QStringLiteral(" ORDER BY D.Fecha DESC, D.idFactura DESC"),
                idCliente, idPaciente, u);
}

bool HistorialServicios::UltimoRecibo(const QString& idCliente, const QString& idPaciente, UltimoMovimiento& u) {
  // The receipt's own id doubles as its number, and it also decides between receipts of the same
  // date.
  return ultimo(QStringLiteral("SELECT M.idMovimientoCuenta AS idDocumento, M.idMovimientoCuenta AS Numero, M.Fecha, "
                               "OD.idOrdenServicioDetalle FROM MovimientoCuenta M INNER JOIN "
                               "OrdenServiciosDetalleCuotas ODC ON ODC.idMovimientoCuenta = M.idMovimientoCuenta") +
                    QLatin1String(kLineasDeLaOrden) +
                    QStringLiteral(" ORDER BY M.Fecha DESC, M.idMovimientoCuenta DESC"),
                idCliente, idPaciente, u);
}

// True with an empty name means that the customer was not found; false means that the query
// failed, and nombre is then left alone.
bool HistorialServicios::NombreCliente(const QString& idCliente, QString& nombre) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Descripcion FROM Clientes WHERE idCliente = ?"), {codigo(idCliente)}))
    return false;
  nombre = rs.Eof() ? QString() : rs.Texto(QStringLiteral("Descripcion"));
  return true;
}

QStringList HistorialServicios::Pacientes(const QString& idCliente) {
  QStringList r;
  // The table may not be installed. That case, a blank customer and a failed query all give the
  // same empty list.
  if (idCliente.trimmed().isEmpty() || !db_.ExisteTabla(QStringLiteral("ClientesPacientes"))) return r;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idPaciente FROM ClientesPacientes WHERE idCliente = ? ORDER BY "
                                           "idPaciente"),
                        {idCliente}))
    return r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("idPaciente"));
  return r;
}

// 0 stands for no order, whether the id is below 1, the query failed or the line does not exist.
qint32 HistorialServicios::OrdenDeRenglon(qint32 idRenglon) {
  clsRecordset rs;
  if (idRenglon < 1 ||
      !db_.AbrirRsParam(rs, QStringLiteral("SELECT idOrden FROM OrdenServiciosDetalle WHERE idOrdenServicioDetalle = ?"),
                        {idRenglon}) ||
      rs.Eof())
    return 0;
  return rs.Entero(QStringLiteral("idOrden"));
}

// Ids are gathered in sets because several instalments may share one sale or receipt. A sale
// billing three instalments appears once, and the sets leave both lists in ascending order, which
// CobrosNuevos relies on.
bool HistorialServicios::CobrosOrden(qint32 idOrden, Cobros& c) {
  c = Cobros{};
  std::set<qint32> ventas, recibos;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT C.idVenta, C.idMovimientoCuenta FROM OrdenServiciosDetalleCuotas C "
                                       "INNER JOIN OrdenServiciosDetalle D ON D.idOrdenServicioDetalle = "
                                       "C.idOrdenServicioDetalle WHERE D.idOrden = ? AND (C.idVenta IS NOT NULL OR "
                                       "C.idMovimientoCuenta IS NOT NULL)"),
                        {idOrden}, {.avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    // The query accepts a row with either column filled, so the other may be NULL; only positive
    // ids are kept.
    if (const qint32 v = rs.Entero(QStringLiteral("idVenta")); v > 0) ventas.insert(v);
    if (const qint32 m = rs.Entero(QStringLiteral("idMovimientoCuenta")); m > 0) recibos.insert(m);
  }
  // An order billed whole names its sale itself.
  clsRecordset o;
  if (!db_.AbrirRsParam(o, QStringLiteral("SELECT idVenta FROM OrdenServicios WHERE idOrden = ?"), {idOrden},
                        {.avisarError = false}))
    return false;
  if (!o.Eof())
    if (const qint32 v = o.Entero(QStringLiteral("idVenta")); v > 0) ventas.insert(v);
  // Filled after both queries have succeeded, so on failure c is empty and never holds half of the
  // charges.
  c.ventas.assign(ventas.begin(), ventas.end());
  c.recibos.assign(recibos.begin(), recibos.end());
  return true;
}

// Gives the highest new sale and the highest new receipt, each 0 when there is none. With sales
// {3, 7} before and {3, 7, 9, 12} after, the walk from the end meets 12 first and returns it; 9 is
// not reported. Both lists must be ascending, for the binary search and for the walk alike.
std::pair<qint32, qint32> HistorialServicios::CobrosNuevos(const Cobros& antes, const Cobros& despues) {
  const auto nuevo = [](const std::vector<qint32>& a, const std::vector<qint32>& d) {
    for (auto it = d.rbegin(); it != d.rend(); ++it)
      if (!std::binary_search(a.begin(), a.end(), *it)) return *it;
    return 0;
  };
  return {nuevo(antes.ventas, despues.ventas), nuevo(antes.recibos, despues.recibos)};
}

bool HistorialServicios::TieneOrdenesValidas(const QString& idCliente, const QString& idPaciente) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idOrden FROM OrdenServicios WHERE idCliente = ? AND idPaciente = ? "
                                           "AND Valido = ?"),
                        {codigo(idCliente), codigo(idPaciente), true}))
    return true;  // unknown: the deletion is refused rather than guessed
  return !rs.Eof();
}

bool HistorialServicios::paso(Paso p) { return !fallar || fallar(p); }

// True means that the step may go on, not that rows were deleted: n tells how many were and stays
// 0 when the table is absent. The table name is joined into the SQL as text, so it must come from
// constants in the code, as it does in EliminarPaciente; the codes go as parameters.
bool HistorialServicios::borrar(Paso p, const QString& tabla, const QString& idCliente, const QString& idPaciente,
                                qint32& n) {
  n = 0;
  if (!paso(p)) {
    motivo_ = QStringLiteral("Falla simulada.");
    return false;
  }
  // The clinic's and the appointments program's tables may not be
  // installed: then there is nothing of the patient in them.
  if (!db_.ExisteTabla(tabla)) return true;
  if (db_.EjecutarSQLParam(QStringLiteral("DELETE FROM ") + tabla + QStringLiteral(" WHERE idCliente = ? AND idPaciente = ?"),
                           &n, {idCliente, idPaciente}, {.avisarError = false}))
    return true;
  motivo_ = db_.UltimoError().text();
  return false;
}

// Removing the customer is optional: a customer that stays is not an error, so the outcome goes to
// eliminado and no reason is set. The customer DEF is never deleted, in whatever case its code is
// written.
void HistorialServicios::eliminarCliente(const QString& idCliente, bool& eliminado) {
  eliminado = false;
  if (idCliente.compare(QStringLiteral("DEF"), Qt::CaseInsensitive) == 0) return;
  QString s = QStringLiteral("DELETE FROM Clientes WHERE idCliente = ?");
  QVariantList valores{idCliente};
  // One NOT EXISTS is added for each installed table, together with one more value, so
  // placeholders and values keep step: with three of the tables present there are four of each.
  // Testing and deleting in a single statement avoids a separate count beforehand.
  for (const char* t : kReferenciasCliente) {
    const QString tabla = QLatin1String(t);
    if (!db_.ExisteTabla(tabla)) continue;
    s += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ") + tabla + QStringLiteral(" WHERE idCliente = ?)");
    valores << idCliente;
  }
  // Its own savepoint: a refusal by a key undoes only this step.
  if (!db_.EjecutarSQL(QStringLiteral("SAVEPOINT EliminarClientePaciente"), nullptr, {.avisarError = false})) return;
  qint32 n = 0;
  if (paso(Paso::Cliente) && db_.EjecutarSQLParam(s, &n, valores, {.avisarError = false})) {
    // No row deleted means that something still names the customer; the statement itself
    // succeeded, so the savepoint is released all the same.
    eliminado = n == 1;
    db_.EjecutarSQL(QStringLiteral("RELEASE SAVEPOINT EliminarClientePaciente"), nullptr, {.avisarError = false});
    return;
  }
  // Rolling back to a savepoint does not remove it, so it is released afterwards as well.
  db_.EjecutarSQL(QStringLiteral("ROLLBACK TO SAVEPOINT EliminarClientePaciente"), nullptr, {.avisarError = false});
  db_.EjecutarSQL(QStringLiteral("RELEASE SAVEPOINT EliminarClientePaciente"), nullptr, {.avisarError = false});
}

// Deletes everything or nothing. The counts are gathered in r and copied to e after the commit, so
// a failed call leaves the caller's structure unchanged.
bool HistorialServicios::EliminarPaciente(const QString& idCliente, const QString& idPaciente, Eliminados& e) {
  motivo_.clear();
  Eliminados r;
  if (idCliente.trimmed().isEmpty() || idPaciente.trimmed().isEmpty()) {
    motivo_ = QStringLiteral("Sin cliente o paciente.");
    return false;
  }
  if (!db_.vBeginTrans()) {
    motivo_ = db_.UltimoError().text();
    return false;
  }
  // The chain stops at the first step that fails, and motivo_ keeps the reason of that step.
  bool ok = borrar(Paso::Atenciones, QStringLiteral("AtencionClientePaciente"), idCliente, idPaciente, r.atenciones) &&
            borrar(Paso::Citas, QStringLiteral("tlvCitas"), idCliente, idPaciente, r.citas) &&
            borrar(Paso::Planes, QStringLiteral("tlvPlanesDeTratamiento"), idCliente, idPaciente, r.planes);
  if (ok) {
    // Orders are kept and merely lose their link to the patient's histories. This has to run
    // before ServiciosHistorias is emptied further down, because the subquery finds the codes to
    // unlink in that table.
    if (!paso(Paso::Desvincular)) {
      motivo_ = QStringLiteral("Falla simulada.");
      ok = false;
    } else if (db_.ExisteTabla(QStringLiteral("ServiciosHistorias")) &&
               !db_.EjecutarSQLParam(QStringLiteral("UPDATE OrdenServicios SET Historia = NULL WHERE Historia IN "
                                                    "(SELECT CodigoHistoria FROM ServiciosHistorias WHERE idCliente = "
                                                    "? AND idPaciente = ?)"),
                                     &r.desvinculados, {idCliente, idPaciente}, {.avisarError = false})) {
      motivo_ = db_.UltimoError().text();
      ok = false;
    }
  }
  // Insurer authorisations are never deleted: a patient that has any stays.
  if (ok && db_.ExisteTabla(QStringLiteral("AseguradorasClaves"))) {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          db_.Sintaxis().LimitarRegistrosSQL(
                              1, QStringLiteral("SELECT idClave FROM AseguradorasClaves WHERE idCliente = ? AND "
                                                "idPaciente = ?")),
                          {idCliente, idPaciente}, {.avisarError = false})) {
      motivo_ = db_.UltimoError().text();
      ok = false;
    } else if (!rs.Eof()) {
      motivo_ = QStringLiteral("El paciente tiene autorizaciones de aseguradoras.");
      ok = false;
    }
  }
  // The patient's clinical record and dental charts (their pieces go with
  // each version), annotations and files.
  for (const char* t : kTablasClinicaPaciente) {
    qint32 n = 0;
    // Once ok is false the remaining tables are skipped by the short circuit; n stays 0, so the
    // total does not change.
    ok = ok && borrar(Paso::Clinica, QLatin1String(t), idCliente, idPaciente, n);
    r.clinica += n;
  }
  qint32 pacientes = 0;
  // The patient's row goes last, after the tables that hold data about it. Its count is kept in a
  // local because it serves as a check and is not reported.
  ok = ok && borrar(Paso::Historias, QStringLiteral("ServiciosHistorias"), idCliente, idPaciente, r.historias) &&
       borrar(Paso::Paciente, QStringLiteral("ClientesPacientes"), idCliente, idPaciente, pacientes);
  // The patient's row is held from here on: another station that deleted
  // it meanwhile leaves nothing to delete, and an order made valid for it
  // since the question is seen now.
  if (ok && db_.ExisteTabla(QStringLiteral("ClientesPacientes")) && pacientes != 1) {
    motivo_ = QStringLiteral("El paciente ya no existe.");
    ok = false;
  }
  if (ok && TieneOrdenesValidas(idCliente, idPaciente)) {
    motivo_ = QStringLiteral("El paciente tiene ordenes de servicios válidas.");
    ok = false;
  }
  // Must follow the deletion of the patient: ClientesPacientes is among the tables that hold a
  // customer back, so before that the patient's own row would keep the customer in place.
  if (ok) eliminarCliente(idCliente, r.clienteEliminado);
  if (ok && !paso(Paso::Confirmar)) {
    motivo_ = QStringLiteral("Falla simulada.");
    ok = false;
  }
  // eliminarCliente reports no error of its own, so the transaction's state is asked as well as ok
  // before committing.
  if (!ok || db_.TransaccionFallida()) {
    db_.vRollBackTrans();
    return false;
  }
  // The counts reach the caller only after this succeeds; a refused commit is reported like any
  // failed step.
  if (!db_.vCommitTrans(false)) {
    motivo_ = db_.UltimoError().text();
    return false;
  }
  e = r;
  return true;
}
