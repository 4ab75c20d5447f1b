/*
 * Seeds a database with commission rows and times a plain read of them. llenar writes the rows and
 * pisoLista reads back those of one staff member; both size their work from kRenglones and
 * kCuotas, so the row check follows a change of either constant. llenar has to run first on a
 * given database, and only once, since a second order would double the rows that pisoLista counts.
 * A statement that fails to run goes to abortar, which does not return, so no figure comes from a
 * partial fill.
 */
#pragma once
// The database the commission payment benchmarks share: one order of 100
// service lines of 20 instalments, each with a generated commission of
// server F and of server P (2,000 unpaid staff rows each), and the floor of
// their list: the bare SELECT of the columns the store reads, row by row.
#include <benchmark/benchmark.h>

#include <QSqlQuery>

#include "caja/SesionCaja.h"
#include "clsDB.h"
#include "clsSentenciaPreparada.h"
#include "support/BancoDosMotores.h"

namespace banco_pagos {

inline constexpr int kRenglones = 100;
inline constexpr int kCuotas = 20;  // 2,000 rows of F, as many of P
[[noreturn]] inline void abortar(const char* paso, clsDB& db) { BancoDosMotores::Abortar(paso, db); }

// Runs a statement whose result is not needed; on failure its own text is the step name given to
// abortar.
inline void sql(clsDB& db, const QString& s, const QVariantList& v = {}) {
  if (!db.EjecutarSQLParam(s, nullptr, v)) abortar(qPrintable(s), db);
}

inline SesionCaja sesion() {
  SesionCaja s;
  s.idEstacion = QStringLiteral("WS1");
  s.idCompania = s.idSedeCompania = QStringLiteral("DEF");
  s.usuario = QStringLiteral("DEF");
  // The clock is fixed, so whatever asks the session for the time gets the same moment in each
  // run.
  s.ahora = [] { return QDateTime(QDate(2026, 5, 4), QTime(10, 15)); };
  return s;
}

inline void llenar(clsDB& db) {
  sql(db, QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('SV', 'SERVICIO')"));
  for (const char* p : {"F", "P"})
    sql(db, QStringLiteral("INSERT INTO Personal (idPersonal, Nombre) VALUES (?, ?)"),
        {QString::fromLatin1(p), QString::fromLatin1(p)});
  // Valido is 1 because kSelect filters on it; the id is read right after the insert, before
  // another one can replace it.
  sql(db, QStringLiteral("INSERT INTO OrdenServicios (idCliente, Valido) VALUES ('DEF', 1)"));
  const qint32 o = static_cast<qint32>(db.UltimoIdInsertado());
  // One transaction spans 100 lines, 2,000 instalments and 4,000 staff rows, so the engine commits
  // once and not 6,100 times.
  if (!db.vBeginTrans()) abortar("BEGIN", db);
  auto cuota = db.Preparar(QStringLiteral(
      "INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, MontoCuotaMasImpuesto, "
      "CostoBase, CostoInsumos, CostoLab, ComisionGenerada) VALUES (?, ?, 100, 116, 10, 5, 5, 1)"));
  // idPagoComision is left out of the columns: kSelect keeps only the rows where it is NULL, the
  // unpaid ones.
  auto fila = db.Preparar(QStringLiteral(
      "INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetalle, idCuota, idPersonal, idRol, MontoCalculado, "
      "PorcentajeCalculado, MontoParticipacion) VALUES (?, ?, ?, 'PCT', 12.5, 0.5, 40)"));
  for (int r = 0; r < kRenglones; ++r) {
    sql(db,
        QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem, Cant, PrecioUnitario) VALUES (?, 0, "
                       "'SV', 1, 2000)"),
        {o});
    // Taken before the inner loop, whose inserts could move the last id; both child tables hang
    // from this line.
    const qint32 d = static_cast<qint32>(db.UltimoIdInsertado());
    for (int k = 0; k < kCuotas; ++k) {
      if (!cuota->Ejecutar({d, k})) abortar("instalment", db);
      for (const char* p : {"F", "P"})
        if (!fila->Ejecutar({d, k, QString::fromLatin1(p)})) abortar("staff row", db);
    }
  }
  if (!db.vCommitTrans()) abortar("COMMIT", db);
}

// The columns the window lists, as the store selects them.
inline const QString kSelect = QStringLiteral(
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
    "OC.idCuota INNER JOIN Items I ON D.idItem = I.idItem LEFT JOIN Personal PE ON PE.idPersonal = P.idPersonal "
    "WHERE O.Valido = ? AND OC.ComisionGenerada = ? AND P.idPersonal = ? AND P.idPagoComision IS NULL ORDER BY "
    "D.idOrden, OC.idOrdenServicioDetalle, OC.idCuota");

inline void pisoLista(benchmark::State& state, clsDB* db) {
  for (auto _ : state) {
    QSqlQuery q(db->Conexion());
    // Rows are read once and in order, so Qt need not keep those already passed.
    q.setForwardOnly(true);
    if (!q.prepare(kSelect)) abortar("prepare", *db);
    // Bound by position: Valido, ComisionGenerada, then idPersonal.
    q.addBindValue(1);
    q.addBindValue(1);
    q.addBindValue(QStringLiteral("F"));
    if (!q.exec()) abortar("the SELECT", *db);
    int filas = 0;
    while (q.next()) {
      // 25 is the number of columns in kSelect; one added there has to be counted here too, or it
      // goes unread.
      for (int i = 0; i < 25; ++i) benchmark::DoNotOptimize(q.value(i));
      ++filas;
    }
    // Only F's rows pass the filter: 100 lines by 20 instalments give 2,000 of the 4,000 staff
    // rows.
    if (filas != kRenglones * kCuotas) abortar("the row count", *db);
  }
}

}  // namespace banco_pagos
