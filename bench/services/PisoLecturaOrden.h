#pragma once
#include <benchmark/benchmark.h>

#include <QString>

#include "clsDB.h"
#include "clsRecordset.h"
#include "support/BancoDosMotores.h"

// The floor an order's load is measured against: its lines with their
// items' descriptions, then each child table of the lines in one SELECT for
// the whole order, every row read.
inline void LeerFilasOrden(clsDB& db, qint32 orden) {
  static const char* const tablas[] = {"OrdenServiciosDetalleInsumos", "OrdenServiciosDetalleCuotas",
                                       "OrdenServiciosDetallePersonal", "OrdenServiciosDetalleInstalaciones"};
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT D.*, I.Descripcion AS DI FROM OrdenServiciosDetalle D LEFT JOIN "
                                          "Items I ON I.idItem = D.idItem WHERE D.idOrden = ?"),
                       {orden}))
    BancoDosMotores::Abortar("lines", db);
  for (; !rs.Eof(); rs.MoveNext()) benchmark::DoNotOptimize(rs.Texto(QStringLiteral("idItem")));
  for (const char* t : tablas) {
    clsRecordset h;
    if (!db.AbrirRsParam(h,
                         QStringLiteral("SELECT X.* FROM %1 X INNER JOIN OrdenServiciosDetalle D ON "
                                        "D.idOrdenServicioDetalle = X.idOrdenServicioDetalle WHERE D.idOrden = ?")
                             .arg(QLatin1String(t)),
                         {orden}))
      BancoDosMotores::Abortar(t, db);
    for (; !h.Eof(); h.MoveNext()) benchmark::DoNotOptimize(h.Entero(QStringLiteral("idOrdenServicioDetalle")));
  }
}
