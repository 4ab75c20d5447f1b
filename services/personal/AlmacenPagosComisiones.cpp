// The commission payment window's lists, its search of saved payments and
// the removal of an unpaid bonus. Every value is bound; the search, which
// the shared search window runs as text, takes the company through the
// dialect's literal.
#include <QSqlQuery>
#include <QVariant>

#include "AlmacenPagosComisiones.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "ordenes/CuotaDevuelta.h"

namespace {

// The staff rows of service instalments with their order, item, price and
// costs; the aliases are those the receipt report reads.
const QString kRenglones = QStringLiteral(
    "SELECT P.idOrdenServicioDetallePersonal AS cpoCODIGO, P.idCuota AS cpoNUMEROCUOTA, P.idPersonal AS "
    "cpoCODIGOPERSONAL, P.idRol AS cpoROL, P.MontoCalculado AS cpoCALCULADO, P.PorcentajeCalculado AS "
    "cpoPORCENTAJECALCULADO, P.MontoParticipacion AS cpoMONTOPARTICIPACION, P.PorcentajeParticipacion AS "
    "cpoPORCENTAJEPARTICIPACION, P.Est_MontoCalculado AS cpoCALCULADO_Est, P.Est_PorcentajeCalculado AS "
    "cpoPORCENTAJECALCULADO_Est, P.Est_MontoParticipacion AS cpoMONTOPARTICIPACION_Est, "
    "P.Est_PorcentajeParticipacion AS cpoPORCENTAJEPARTICIPACION_Est, PE.Nombre AS cpoNOMBRE, D.idItem AS "
    "cpoCODIGOITEM, I.Descripcion AS cpoDESCRIPCIONITEM, D.idOrden AS cpoDETALLE_CODIGOSERVICIO, "
    "D.idOrdenServicioDetalle AS cpoRENGLON, OC.MontoCuota AS cpoPRECIO, (OC.CostoDeducibleTDC + "
    "OC.CostoDeducibleTDCPersonal) AS cpoCOSTOTDC, OC.CostoBase AS cpoCOSTOITEM, OC.CostoInsumos AS cpoCOSTOINSUMOS, "
    "(OC.CostoBase + OC.CostoInsumos) AS cpoCOSTOBASEINSUMOS, OC.CostoLab AS cpoCOSTOLAB, O.idPaciente AS cpoPACIENTE, "
    "O.FechaCreacion AS cpoFecha FROM OrdenServiciosDetalle D INNER JOIN OrdenServicios O ON O.idOrden = D.idOrden "
    "INNER JOIN OrdenServiciosDetalleCuotas OC ON D.idOrdenServicioDetalle = OC.idOrdenServicioDetalle INNER JOIN "
    "OrdenServiciosDetallePersonal P ON P.idOrdenServicioDetalle = OC.idOrdenServicioDetalle AND P.idCuota = "
    "OC.idCuota INNER JOIN Items I ON D.idItem = I.idItem LEFT JOIN Personal PE ON PE.idPersonal = P.idPersonal ");
// Opens with a space because it is glued straight onto a WHERE clause. Lines of one order, then of
// one service line, come out together with their instalments in sequence.
const QString kOrden = QStringLiteral(" ORDER BY D.idOrden, OC.idOrdenServicioDetalle, OC.idCuota");

// Keeps a NULL apart from a real zero, so a price or cost that was never set is not read as 0.
std::optional<Monto> montoONulo(const QVariant& v) {
  if (v.isNull()) return std::nullopt;
  return clsRecordset::MontoDe(v);
}

// The list's columns, in the order of the query.
enum Columna {
  // Each value is the zero-based position of a column in kRenglones: cCodigo is 0, cPrecio is 17
  // and cFecha is 24. Adding, removing or moving a column in the SELECT needs the same change
  // here, or the fields after it are filled from the wrong column without any error.
  cCodigo, cCuota, cPersonal, cRol, cCalculado, cPorcentajeCalculado, cMontoParticipacion, cPorcentajeParticipacion,
  cCalculadoEst, cPorcentajeCalculadoEst, cMontoParticipacionEst, cPorcentajeParticipacionEst, cNombre, cItem,
  cDescripcionItem, cOrden, cRenglon, cPrecio, cCostoTDC, cCostoItem, cCostoInsumos, cCostoBaseInsumos, cCostoLab,
  cPaciente, cFecha
};

// Runs one of the line queries and fills lineas. Each statement passed in must begin with
// kRenglones, since the columns are read by position, and valores must follow the order of its
// placeholders.
bool leerRenglones(clsDB& db, const QString& sql, const QVariantList& valores, QList<LineaPagoComision>& lineas) {
  lineas.clear();
  // Read forward by position, as the list can be long: the columns in the
  // order of the query.
  QList<LineaPagoComision> leidas;
  // Called once for each row. It appends to a local list, so rows read before a failure never
  // reach the caller.
  const auto fila = [&leidas](const QSqlQuery& q) {
    const auto v = [&q](Columna c) { return q.value(static_cast<int>(c)); };
    LineaPagoComision l;
    l.idOrdenServicioDetallePersonal = clsRecordset::EnteroDe(v(cCodigo));
    l.idCuota = clsRecordset::EnteroDe(v(cCuota));
    l.idPersonal = clsRecordset::TextoDe(v(cPersonal));
    l.idRol = clsRecordset::TextoDe(v(cRol));
    l.Calculado = montoONulo(v(cCalculado));
    l.PorcentajeCalculado = montoONulo(v(cPorcentajeCalculado));
    l.MontoParticipacion = montoONulo(v(cMontoParticipacion));
    l.PorcentajeParticipacion = montoONulo(v(cPorcentajeParticipacion));
    l.Calculado_Est = montoONulo(v(cCalculadoEst));
    l.PorcentajeCalculado_Est = montoONulo(v(cPorcentajeCalculadoEst));
    l.MontoParticipacion_Est = montoONulo(v(cMontoParticipacionEst));
    l.PorcentajeParticipacion_Est = montoONulo(v(cPorcentajeParticipacionEst));
    l.Nombre = clsRecordset::TextoDe(v(cNombre));
    l.idItem = clsRecordset::TextoDe(v(cItem));
    l.DescripcionItem = clsRecordset::TextoDe(v(cDescripcionItem));
    l.idOrden = clsRecordset::EnteroDe(v(cOrden));
    l.idOrdenServicioDetalle = clsRecordset::EnteroDe(v(cRenglon));
    l.Precio = montoONulo(v(cPrecio));
    // This cost and CostoBaseInsumos are sums made in the query. SQL gives NULL when either part
    // is NULL, so they can have no value even though one of their parts has one.
    l.CostoTDC = montoONulo(v(cCostoTDC));
    l.CostoItem = montoONulo(v(cCostoItem));
    l.CostoInsumos = montoONulo(v(cCostoInsumos));
    l.CostoBaseInsumos = montoONulo(v(cCostoBaseInsumos));
    l.CostoLab = montoONulo(v(cCostoLab));
    l.Paciente = clsRecordset::TextoDe(v(cPaciente));
    // A NULL date leaves the field at its default.
    const QVariant fecha = v(cFecha);
    if (!fecha.isNull()) l.Fecha = clsRecordset::FechaHoraDe(fecha);
    leidas << std::move(l);
  };
  // On failure lineas stays empty, as it was cleared at the start; the result is handed over only
  // after the whole read has succeeded.
  if (!db.SentenciaReutilizableSilenciosa(sql).Recorrer(valores, fila)) return false;
  lineas = std::move(leidas);
  return true;
}

}  // namespace

// Has two modes. With a payment number it returns the lines that payment holds, ignoring
// idPersonal and the state of the order, so a saved payment can be shown again in full. With 0 or
// less it returns the lines the person can still be paid for.
bool AlmacenPagosComisiones::LineasComision(const QString& idPersonal, qint32 idPago, QList<LineaPagoComision>& lineas) {
  if (idPago > 0)
    return leerRenglones(db_, kRenglones + QStringLiteral("WHERE P.idPagoComision = ?") + kOrden, {idPago}, lineas);
  // Payable means three things together: the order is valid, the commission of the instalment has
  // been generated, and no payment has taken the line yet.
  return leerRenglones(db_,
                       kRenglones +
                           QStringLiteral("WHERE O.Valido = ? AND OC.ComisionGenerada = ? AND P.idPersonal = ? AND "
                                          "P.idPagoComision IS NULL") +
                           kOrden,
                       {true, true, idPersonal.trimmed()}, lineas);
}

// The counterpart of the unpaid mode of LineasComision: same person, same valid orders and no
// payment, but with the commission not generated yet. The two tests on ComisionGenerada exclude
// each other, so a line cannot be in both lists.
bool AlmacenPagosComisiones::LineasPendientes(const QString& idPersonal, QList<LineaPagoComision>& lineas) {
  // A visit whose sale was given back waits for no commission: it earns
  // one only when billed again, and then it is generated.
  const CuotaDevuelta::Condicion devuelta = CuotaDevuelta::DeCuota(QStringLiteral("OC"));
  // The condition's text is appended last, right after NOT, so its values must follow the three
  // fixed ones. Putting them first would bind every placeholder to the wrong value. The OC alias
  // given to DeCuota is the one kRenglones uses for the instalments table.
  return leerRenglones(db_,
                       kRenglones +
                           QStringLiteral("WHERE O.Valido = ? AND OC.ComisionGenerada <> ? AND P.idPersonal = ? AND "
                                          "P.idPagoComision IS NULL AND NOT ") +
                           devuelta.sql + kOrden,
                       QVariantList{true, true, idPersonal.trimmed()} + devuelta.valores, lineas);
}

// Lists bonuses with the same two modes as LineasComision: those of a saved payment when idPago is
// above 0, otherwise those still unpaid for the person. The list is cleared first. A failed query
// returns false with it empty, while true with an empty list means there are no bonuses.
bool AlmacenPagosComisiones::Bonificaciones(const QString& idPersonal, qint32 idPago,
                                            QList<BonificacionPagoComision>& bonos) {
  bonos.clear();
  QString sql = QStringLiteral(
      "SELECT B.id AS cpoID, B.FechaCreacion AS cpoFecha, T.id AS cpoConcepto, T.Descripcion AS cpoDescripcion, "
      "B.Detalles AS cpoDetalles, B.Monto AS cpoMonto, B.Cant AS cpoCant FROM BonificacionesPersonal B INNER JOIN "
      "TipoBonificacionPersonal T ON B.TipoBonificacion = T.id WHERE ");
  QVariantList v;
  // Text and values are added side by side in each branch to keep placeholders and values matched.
  // A payment number is enough on its own; the unpaid list is limited to the session's company as
  // well as the person.
  if (idPago > 0) {
    sql += QStringLiteral("B.idPagoComision = ?");
    v << idPago;
  } else {
    sql += QStringLiteral("B.idCompania = ? AND B.idPersonal = ? AND B.idPagoComision IS NULL");
    v << sesion_.idCompania << idPersonal.trimmed();
  }
  sql += QStringLiteral(" ORDER BY B.id");
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, v, {.avisarError = false})) return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    BonificacionPagoComision b;
    b.id = rs.Entero(QStringLiteral("cpoID"));
    if (!rs.EsNulo(QStringLiteral("cpoFecha"))) b.Fecha = rs.FechaHora(QStringLiteral("cpoFecha"));
    b.Concepto = rs.Texto(QStringLiteral("cpoConcepto"));
    // The concept code is text and may not be a number. Code "12" gives idTipo 12, while "A1"
    // gives 0; Concepto keeps the text as read in both cases.
    bool numero = false;
    b.idTipo = b.Concepto.toInt(&numero);
    if (!numero) b.idTipo = 0;
    b.Descripcion = rs.Texto(QStringLiteral("cpoDescripcion"));
    b.Detalles = rs.Texto(QStringLiteral("cpoDetalles"));
    b.MontoUnitario = rs.MontoCampo(QStringLiteral("cpoMonto"));
    b.Cant = rs.Entero(QStringLiteral("cpoCant"));
    // Worked out here: the engines' product of a decimal and a whole
    // number is not always a decimal.
    b.Total = b.MontoUnitario * static_cast<qint64>(b.Cant);
    bonos << b;
  }
  return true;
}

// Returns true with an empty name when the code is unknown, so callers must test the name as well
// as the result. False means the query failed.
bool AlmacenPagosComisiones::NombrePersonal(const QString& idPersonal, QString& nombre) {
  nombre.clear();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Nombre FROM Personal WHERE idPersonal = ?"), {idPersonal.trimmed()},
                        {.avisarError = false}))
    return false;
  if (!rs.Eof()) nombre = rs.Texto(QStringLiteral("Nombre"));
  return true;
}

// Gives the heading data of one payment. As in NombrePersonal, a number that does not exist is not
// an error: the result is true and pago has no value. The LEFT JOIN still finds a payment whose
// staff row is gone, only without a name.
bool AlmacenPagosComisiones::LeerPago(qint32 idPago, std::optional<PagoComision>& pago) {
  pago.reset();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT P.idPagoComision, P.idCompania, P.idPersonal, P.FechaCreacion, PE.Nombre "
                                       "FROM PagosComisiones P LEFT JOIN Personal PE ON PE.idPersonal = P.idPersonal "
                                       "WHERE P.idPagoComision = ?"),
                        {idPago}, {.avisarError = false}))
    return false;
  if (rs.Eof()) return true;
  PagoComision p;
  p.idPagoComision = rs.Entero(QStringLiteral("idPagoComision"));
  p.idCompania = rs.Texto(QStringLiteral("idCompania"));
  p.idPersonal = rs.Texto(QStringLiteral("idPersonal"));
  p.Nombre = rs.Texto(QStringLiteral("Nombre"));
  if (!rs.EsNulo(QStringLiteral("FechaCreacion"))) p.FechaCreacion = rs.FechaHora(QStringLiteral("FechaCreacion"));
  pago = p;
  return true;
}

// Returns the statement as finished text and does not run it. Results are limited to the session's
// company, newest number first. With an order given, only payments that hold at least one staff
// line of that order remain.
QString AlmacenPagosComisiones::ConsultaBusquedaPagos(std::optional<qint32> idOrden) const {
  QString sql = QStringLiteral(
                    "SELECT P.idPagoComision, P.idPagoComision AS Codigo, P.idPersonal AS Personal, PE.Nombre, "
                    "P.FechaCreacion AS Creado FROM PagosComisiones P LEFT JOIN Personal PE ON P.idPersonal = "
                    "PE.idPersonal WHERE P.idCompania = ") +
                db_.Sintaxis().Strg(sesion_.idCompania, false);
  // EXISTS is used rather than a join so that a payment appears once however many of its lines
  // belong to the order: three lines paid together still give one row. The order number can be
  // written straight into the text because QString::number on an integer yields only digits and
  // perhaps a minus sign.
  if (idOrden)
    sql += QStringLiteral(
               " AND EXISTS (SELECT 1 FROM OrdenServiciosDetalle OD INNER JOIN OrdenServiciosDetallePersonal ODP ON "
               "OD.idOrdenServicioDetalle = ODP.idOrdenServicioDetalle WHERE OD.idOrden = ") +
           QString::number(*idOrden) + QStringLiteral(" AND ODP.idPagoComision = P.idPagoComision)");
  return sql + QStringLiteral(" ORDER BY P.idPagoComision DESC");
}

// Finds the service order that a staff line belongs to. The return value carries three outcomes:
// -1 when the query failed, 0 when no such line exists, and otherwise the order number. Callers
// should test for a value above 0 before using it as an order.
qint32 AlmacenPagosComisiones::OrdenDeRenglon(qint32 idOrdenServicioDetallePersonal) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT D.idOrden FROM OrdenServiciosDetalle D INNER JOIN "
                                       "OrdenServiciosDetallePersonal OP ON D.idOrdenServicioDetalle = "
                                       "OP.idOrdenServicioDetalle WHERE OP.idOrdenServicioDetallePersonal = ?"),
                        {idOrdenServicioDetallePersonal}, {.avisarError = false}))
    return -1;
  return rs.Eof() ? 0 : rs.Entero(QStringLiteral("idOrden"));
}

// The unpaid test is part of the DELETE itself, so there is no gap between checking and deleting
// in which another station could pay the bonus.
AlmacenPagosComisiones::Quitado AlmacenPagosComisiones::QuitarBonificacion(qint32 id) {
  qint32 n = 0;
  // A bonus a payment holds is never deleted: paid meanwhile, nothing goes.
  if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM BonificacionesPersonal WHERE id = ? AND idPagoComision IS NULL"),
                            &n, {id}, {.avisarError = false}))
    return Quitado::Fallido;
  // No row deleted is reported as YaPagada. That also covers an id that no longer exists, for
  // instance when the bonus was already removed elsewhere, so the answer really means there was
  // nothing unpaid to delete.
  return n > 0 ? Quitado::Hecho : Quitado::YaPagada;
}

// Only fills in the request for a payment's receipt; it neither runs the report nor checks that
// the payment exists. The caller passes it on.
IServicioReportes::Solicitud AlmacenPagosComisiones::SolicitudRecibo(qint32 idPago, const QString& titulo) {
  // The report reads the payment, its lines and bonuses by its number.
  IServicioReportes::Solicitud s;
  s.Numero = 107;
  s.Titulo = titulo;
  s.VistaPrevia = true;
  // The payment's number is the only parameter sent, so the payment must be saved before the
  // report is run.
  s.Parametros.Entero(QStringLiteral("idPago"), idPago);
  return s;
}
