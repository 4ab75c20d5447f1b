// The tables of a service order's lines on each engine: a database of the
// layout before them upgraded gets the very tables of a new one and keeps
// its instalments, now with keys; the upgrade runs again without losing a
// row, a key or a commission; the keys cascade from the line and refuse a
// used item or a server twice in one role.
#include <gtest/gtest.h>

#include "PruebaEsquemaMotor.h"
#include "UbicacionScripts.h"

namespace {

// Builds a service order's line tables by two routes, a database of the earlier layout upgraded
// and a new one, and compares the structure and rows they end with. The helpers set up the earlier
// layout and one order of two lines, and the tests then write through plain SQL so that the
// engine's own keys answer. The literal ids 1 and 2 rest on a fresh database whose numbering
// starts at 1, so unaOrden() has to run once, straight after the database is created.
class EsquemaRenglones : public PruebaEsquemaMotor {
 protected:
  // Builds the earlier layout by leaving the two named scripts out of the copy and stamping the
  // database as version 33. An ASSERT that fails here ends this helper but not its caller, which
  // therefore has to check for failures before going on.
  void crearAnterior() {
    // The insurers' authorisations name the keyed instalments: they come later.
    const QString c =
        copiarGuiones({QStringLiteral("schema_33a_renglones.cm"), QStringLiteral("schema_36s_aseguradoras.cm")});
    cambiar("defaults.cm", [](QString& t) {
      // The pattern takes whatever number the defaults carry now, so the helper keeps working when
      // the current version grows.
      EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 33)")));
    });
    // The EXPECT inside the lambda records a failure without stopping, so this check keeps a
    // database with the wrong version from being built.
    if (HasFailure()) return;
    creador_ = ejecutor(c);
    QString descripcion;
    ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
    ASSERT_FALSE(db().tables().contains(QStringLiteral("OrdenServiciosDetalleInsumos"), Qt::CaseInsensitive));
  }
  // Gives order 1 two identical lines, which take the keys 1 and 2 that the tests write as
  // literals.
  void unaOrden() {
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('REPARA', 'REPARACION')");
    sql("INSERT INTO OrdenServicios (idCliente) VALUES ('DEF')");
    sql("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem) VALUES (1, 0, 'REPARA')");
    sql("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem) VALUES (1, 0, 'REPARA')");
  }
  // The key column is optional because the earlier table has none, so a comparison across the
  // upgrade has to leave it out. The fixed order lets two readings be compared as lists.
  QStringList cuotas(bool conClave) {
    return filas(QStringLiteral("SELECT ") +
                 (conClave ? QStringLiteral("OrdenServiciosDetalleCuotas, ") : QString()) +
                 QStringLiteral("idOrdenServicioDetalle, idCuota, MontoCuota, MontoCuotaMasImpuesto, idVenta, "
                                "idMovimientoCuenta, ComisionGenerada FROM OrdenServiciosDetalleCuotas ORDER BY "
                                "idOrdenServicioDetalle, idCuota"));
  }
};

TEST_P(EsquemaRenglones, LaBaseAnteriorActualizadaQuedaComoUnaNueva) {
  crearAnterior();
  if (HasFatalFailure() || HasFailure()) return;
  unaOrden();
  for (const char* v : {"(2, 1, 50, 58, NULL, 4, 0)", "(1, 0, 100, 116, 9, NULL, 1)", "(1, 1, 20, 23.2, NULL, NULL, 0)"})
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, "
                       "MontoCuotaMasImpuesto, idVenta, idMovimientoCuenta, ComisionGenerada) VALUES ") +
        QLatin1String(v));
  const QStringList antes = cuotas(false);
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(cuotas(false), antes);
  // Every instalment got a key of its own; the first one is the initial payment.
  EXPECT_EQ(filas("SELECT COUNT(DISTINCT OrdenServiciosDetalleCuotas) FROM OrdenServiciosDetalleCuotas"),
            QStringList{"3"});
  EXPECT_EQ(filas("SELECT idOrdenServicioDetalle, idCuota, EsInicial FROM OrdenServiciosDetalleCuotas WHERE EsInicial "
                  "= 1"),
            QStringList{"1|0|1"});
  // The structure is read before the teardown, since the next lines replace this database with a
  // new one inside the same test.
  const QStringList estructuraActualizada = estructura();
  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  // Runs to the longer of the two lists. Past the end of the shorter one value(i) gives an empty
  // string, so a missing line shows as a difference with its number instead of a read out of
  // range.
  for (qsizetype i = 0; i < qMax(nueva.size(), estructuraActualizada.size()); ++i)
    ASSERT_EQ(estructuraActualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
}

TEST_P(EsquemaRenglones, LaActualizacionCorreOtraVezSinPerderNada) {
  crearNueva();
  unaOrden();
  // Fills columns beyond the seven that cuotas() reads, so a second run that copied just those
  // would show up as lost data.
  sql("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, EsInicial, MontoCuota, "
      "MontoCuotaMasImpuesto, idVenta, FechaVencimiento, CostoBase, PorcentajeCostoCuota, UtilidadEmpresa, "
      "ComisionRegeneradaPor) VALUES (1, 0, 1, 100, 116, 9, '2026-05-04 10:15:00', 40, 0.33333333, 7, 'ANA')");
  sql("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota) VALUES (2, 0, 5)");
  // Leaves a gap in the keys: the rows of this test take 1, 2 and 3, and 2 is deleted. Had the
  // upgrade numbered the rows afresh they would be 1 and 2 and the next 3, instead of the 4
  // expected at the end.
  sql("DELETE FROM OrdenServiciosDetalleCuotas WHERE idOrdenServicioDetalle = 2");
  sql("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota) VALUES (2, 0, 6)");
  sql("INSERT INTO OrdenServiciosDetalleInsumos (idOrdenServicioDetalle, idItem, Cant, idPagoInsumo) VALUES (1, "
      "'REPARA', 2, 5)");
  const QString todas = QStringLiteral("SELECT * FROM OrdenServiciosDetalleCuotas ORDER BY 1");
  const QStringList antes = filas(todas);
  const QStringList insumos = filas("SELECT * FROM OrdenServiciosDetalleInsumos");
  const QStringList estructuraAntes = estructura();
  // Puts the stored version back to 33 so that the upgrade has its steps to run again over tables
  // that already have the new layout.
  sql("UPDATE Valores SET ValorLargo = 33 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas(todas), antes);
  EXPECT_EQ(filas("SELECT * FROM OrdenServiciosDetalleInsumos"), insumos);
  EXPECT_EQ(estructura(), estructuraAntes);
  // The next instalment takes a key never given before.
  sql("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota) VALUES (2, 1)");
  EXPECT_EQ(filas("SELECT MAX(OrdenServiciosDetalleCuotas) FROM OrdenServiciosDetalleCuotas"), QStringList{"4"});
}

TEST_P(EsquemaRenglones, LasLlavesDeLasFilasDeUnRenglon) {
  crearNueva();
  unaOrden();
  sql("INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetalle, idCuota, idPersonal, idRol) VALUES (1, 0, "
      "'TEC1', 'JEFE')");
  EXPECT_FALSE(intentar("INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetalle, idCuota, idPersonal, "
                        "idRol) VALUES (1, 0, 'TEC1', 'JEFE')"));
  // The same person and role are accepted under another instalment number, because the instalment
  // is part of what must be unique.
  sql("INSERT INTO OrdenServiciosDetallePersonal (idOrdenServicioDetalle, idCuota, idPersonal, idRol) VALUES (1, 1, "
      "'TEC1', 'JEFE')");
  EXPECT_FALSE(intentar("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota) VALUES (9, 0)"));
  sql("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota) VALUES (1, 0)");
  EXPECT_FALSE(intentar("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota) VALUES (1, 0)"));
  EXPECT_FALSE(intentar("INSERT INTO OrdenServiciosDetalleInsumos (idOrdenServicioDetalle, idItem) VALUES (1, 'NO')"));
  sql("INSERT INTO OrdenServiciosDetalleInsumos (idOrdenServicioDetalle, idItem) VALUES (1, 'REPARA')");
  sql("INSERT INTO OrdenServiciosDetalleInstalaciones (idOrdenServicioDetalle, idItem) VALUES (1, 'REPARA')");
  sql("INSERT INTO OrdenServiciosDetalleAnotaciones (idOrdenServicioDetalle, Anotacion) VALUES (1, 'nota')");
  // A used item stays; a renamed one is renamed in the line's rows too.
  EXPECT_FALSE(intentar("DELETE FROM Items WHERE idItem = 'REPARA'"));
  sql("UPDATE Items SET idItem = 'REPARA2' WHERE idItem = 'REPARA'");
  EXPECT_EQ(filas("SELECT idItem FROM OrdenServiciosDetalleInsumos"), QStringList{"REPARA2"});
  sql("DELETE FROM OrdenServiciosDetalle WHERE idOrdenServicioDetalle = 1");
  for (const char* t : {"OrdenServiciosDetallePersonal", "OrdenServiciosDetalleCuotas", "OrdenServiciosDetalleInsumos",
                        "OrdenServiciosDetalleInstalaciones", "OrdenServiciosDetalleAnotaciones"})
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))), QStringList{"0"}) << t;
}

VELMORA_EN_CADA_MOTOR(EsquemaRenglones);

}  // namespace
