/*
 * Lists the supply lines not yet linked to a payment and pays a chosen set of them to one
 * provider. A line counts as unpaid while its idPagoInsumo is NULL; Pendientes selects on that
 * column and Pagar fills it in. Since the list may be stale by the time of paying, Pagar tests
 * each line again as it links it and reports how many it really took.
 */
#include "AlmacenPagoInsumos.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"

bool AlmacenPagoInsumos::Pendientes(QList<InsumoPendiente>& insumos) {
  insumos.clear();
  // History numbers where the clinic's histories are kept.
  const bool historias = db_.ExisteTabla(QStringLiteral("ServiciosHistorias"));
  // The history column and its join depend on the same flag, so the statement names
  // ServiciosHistorias only where that table exists. Elsewhere a NULL takes the column's place and
  // the reading loop stays the same. The history join is a LEFT JOIN, which keeps orders without a
  // history, while the inner joins drop a line whose item, order or client row is missing.
  const QString sql =
      QStringLiteral("SELECT I.id AS cpoKEY, ") +
      (historias ? QStringLiteral("SH.idHistoria") : QStringLiteral("NULL")) +
      QStringLiteral(" AS cpoHistoria, O.idOrden AS cpoOrden, O.idCliente, C.Descripcion AS cpoNombreCliente, "
                     "O.idPaciente AS cpoNombrePaciente, I.idItem AS cpoIdItem, Ite.Descripcion AS cpoDescripcion, "
                     "I.Cant AS cpoCant, I.CostoUnitario AS cpoCostoUnitario, (I.Cant * I.CostoUnitario) AS "
                     "cpoCostoTotal, I.CostoFinal AS cpoCostoFinal, OD.PrimerPersonal AS cpoPrimerPersonal "
                     "FROM OrdenServiciosDetalleInsumos I INNER JOIN Items Ite ON I.idItem = Ite.idItem "
                     "INNER JOIN OrdenServiciosDetalle OD ON I.idOrdenServicioDetalle = OD.idOrdenServicioDetalle "
                     "INNER JOIN OrdenServicios O ON OD.idOrden = O.idOrden AND O.Valido = ? "
                     "INNER JOIN Clientes C ON O.idCliente = C.idCliente ") +
      (historias ? QStringLiteral("LEFT JOIN ServiciosHistorias SH ON O.Historia = SH.CodigoHistoria ") : QString()) +
      QStringLiteral("WHERE I.idPagoInsumo IS NULL ORDER BY O.idOrden ASC, OD.idOrdenServicioDetalle ASC, I.id ASC");
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, {true}, {.avisarError = false})) return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    InsumoPendiente p;
    p.id = rs.Entero(QStringLiteral("cpoKEY"));
    p.idOrden = rs.Entero(QStringLiteral("cpoOrden"));
    p.Personal = rs.Texto(QStringLiteral("cpoPrimerPersonal"));
    p.Paciente = TextoPaciente(rs.Texto(QStringLiteral("cpoNombreCliente")), rs.Texto(QStringLiteral("cpoNombrePaciente")),
                               rs.Texto(QStringLiteral("cpoHistoria")));
    p.idItem = rs.Texto(QStringLiteral("cpoIdItem"));
    p.Descripcion = rs.Texto(QStringLiteral("cpoDescripcion"));
    p.Cant = rs.MontoCampo(QStringLiteral("cpoCant"));
    // A NULL cost is left unset in the line, so it is not mistaken for a cost of zero. The total
    // follows suit, as SQL gives NULL for a product with a NULL factor.
    if (!rs.EsNulo(QStringLiteral("cpoCostoUnitario")))
      p.CostoUnitario = rs.MontoCampo(QStringLiteral("cpoCostoUnitario"));
    if (!rs.EsNulo(QStringLiteral("cpoCostoTotal"))) p.Total = rs.MontoCampo(QStringLiteral("cpoCostoTotal"));
    p.CostoFinal = rs.Logico(QStringLiteral("cpoCostoFinal"));
    insumos << p;
  }
  return true;
}

bool AlmacenPagoInsumos::Proveedores(QStringList& codigos) {
  codigos.clear();
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idProveedor FROM Proveedores ORDER BY idProveedor"),
                   {.avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) codigos << rs.Texto(QStringLiteral("idProveedor"));
  return true;
}

// Builds the patient text shown for a line. The patient's name is used unless it is empty or
// equals the client's apart from case, and then the client's stands in. With history "12", client
// "ANA" and patient "ana" the result is "12: ANA"; with a blank history the prefix is dropped.
QString AlmacenPagoInsumos::TextoPaciente(const QString& cliente, const QString& paciente, const QString& historia) {
  QString t;
  if (!historia.trimmed().isEmpty()) t = historia + QStringLiteral(": ");
  if (!paciente.isEmpty() && paciente.compare(cliente, Qt::CaseInsensitive) != 0)
    t += paciente;
  else
    t += cliente;
  return t;
}

// Both outputs stay 0 unless the transaction is confirmed, so a caller never sees the number of a
// payment that was rolled back.
AlmacenPagoInsumos::Resultado AlmacenPagoInsumos::Pagar(const PagoInsumos& pago, qint32& idPago, qint32& pagadas) {
  idPago = 0;
  pagadas = 0;
  if (pago.Insumos.isEmpty()) return Resultado::SinLineas;
  const QString proveedor = pago.idProveedor.trimmed();
  if (proveedor.isEmpty()) return Resultado::SinProveedor;
  Resultado r = Resultado::Fallido;
  qint32 id = 0;
  qint32 n = 0;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // The captured results start afresh here, so a count or number from an earlier run of the
    // block could not carry over.
    r = Resultado::Fallido;
    id = 0;
    n = 0;
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idProveedor FROM Proveedores WHERE idProveedor = ?"), {proveedor}))
      return false;
    if (rs.Eof()) {
      r = Resultado::ProveedorInexistente;
      return false;
    }
    const QString detalles = pago.Detalles.trimmed().toUpper();
    // The provider code stored is the one just read from Proveedores, not the text passed in, so
    // the payment carries it exactly as the table spells it.
    if (!db_.EjecutarSQLParam(QStringLiteral("INSERT INTO PagoInsumosServicios (idCompania, idProveedor, Detalles, "
                                             "RealizadoPor) VALUES (?, ?, ?, ?)"),
                              nullptr,
                              {pago.idCompania, rs.Texto(QStringLiteral("idProveedor")),
                               detalles.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(detalles),
                               pago.RealizadoPor}))
      return false;
    id = static_cast<qint32>(db_.UltimoIdInsertado());
    // Without a usable number the lines could not be linked to this payment, so the insert is
    // undone.
    if (id <= 0) return false;
    // A line another station paid meanwhile, or whose cost is no longer
    // final, is left out.
    for (const qint32 linea : pago.Insumos) {
      // Counts the rows this one UPDATE changed, 0 or 1 for a line id. If the same id is listed
      // twice, the second pass finds idPagoInsumo already set and adds nothing: ids 4, 4 and 9,
      // all payable, give n = 2.
      qint32 una = 0;
      if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE OrdenServiciosDetalleInsumos SET idPagoInsumo = ? WHERE "
                                               "CostoFinal = ? AND idPagoInsumo IS NULL AND id = ?"),
                                &una, {id, true, linea}))
        return false;
      n += una;
    }
    // Returning false also takes back the payment row inserted above, so no payment is left
    // without lines.
    if (n == 0) {
      r = Resultado::NadaQuePagar;
      return false;
    }
    r = Resultado::Hecho;
    return true;
  });
  if (fin != clsDB::FinTransaccion::Confirmada) return r == Resultado::Hecho ? Resultado::Fallido : r;
  idPago = id;
  pagadas = n;
  return Resultado::Hecho;
}
