// The order's marks, states, events and notices on each engine: a database
// of the layout before them, upgraded, gets the very tables of a new one
// and keeps its orders; the upgrade runs again without losing a row; the
// day code key refuses a code twice in a day and takes orders without one.
#include <gtest/gtest.h>

#include "PruebaEsquemaMotor.h"
#include "UbicacionScripts.h"

namespace {

class EsquemaOrdenes : public PruebaEsquemaMotor {};

TEST_P(EsquemaOrdenes, LaBaseAnteriorActualizadaQuedaComoUnaNuevaYOtraVezIgual) {
  const QString c = copiarGuiones({QStringLiteral("schema_32a_ordenes.cm")});
  cambiar("defaults.cm", [](QString& t) {
    EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 35)")));
  });
  if (HasFailure()) return;
  creador_ = ejecutor(c);
  QString descripcion;
  ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  EXPECT_FALSE(intentar("SELECT ModificadoPor FROM OrdenServicios"));
  sql("INSERT INTO OrdenServicios (idCliente, CodigoDia) VALUES ('DEF', 3)");
  sql("INSERT INTO OrdenServicios (idCliente, CodigoDia) VALUES ('DEF', 3)");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas("SELECT idOrden, CodigoDia, DiaCreacion, ModificadoPor FROM OrdenServicios ORDER BY idOrden"),
            QStringList({"1|3|NULL|NULL", "2|3|NULL|NULL"}));
  sql("INSERT INTO OrdenServiciosEventos (idOrden, Fecha, Tipo, Descripcion) VALUES (1, '2026-05-04 10:00:00', 11, "
      "'Servicio marcado como Abierto')");
  sql("INSERT INTO ServiciosAvisosSMS (idServicio, NumeroTelefono) VALUES (1, '04141234567')");
  sql("UPDATE OrdenServicios SET DiaCreacion = '2026-05-04 00:00:00', ModificadoPor = 'ANA' WHERE idOrden = 1");
  // A second order with that code on that day is refused; on another day,
  // or without a code, it is not.
  EXPECT_FALSE(intentar("UPDATE OrdenServicios SET DiaCreacion = '2026-05-04 00:00:00' WHERE idOrden = 2"));
  EXPECT_TRUE(intentar("UPDATE OrdenServicios SET DiaCreacion = '2026-05-05 00:00:00' WHERE idOrden = 2"));
  EXPECT_TRUE(intentar("INSERT INTO OrdenServicios (idCliente, CodigoDia, DiaCreacion) VALUES ('DEF', 0, "
                       "'2026-05-04 00:00:00')"));
  EXPECT_TRUE(intentar("INSERT INTO OrdenServicios (idCliente, CodigoDia, DiaCreacion) VALUES ('DEF', 0, "
                       "'2026-05-04 00:00:00')"));
  const QStringList actualizada = estructura();

  // Once more from the version before: nothing is lost.
  sql("UPDATE Valores SET ValorLargo = 35 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas("SELECT idOrden, CodigoDia, ModificadoPor FROM OrdenServicios WHERE idOrden = 1"),
            QStringList{"1|3|ANA"});
  EXPECT_EQ(filas("SELECT idOrden, Tipo FROM OrdenServiciosEventos"), QStringList{"1|11"});
  EXPECT_EQ(estructura(), actualizada);
  // The order's own rows go with it.
  sql("DELETE FROM OrdenServicios WHERE idOrden = 1");
  EXPECT_EQ(filas("SELECT COUNT(*) FROM OrdenServiciosEventos"), QStringList{"0"});
  EXPECT_EQ(filas("SELECT COUNT(*) FROM ServiciosAvisosSMS"), QStringList{"0"});

  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i)
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
}

VELMORA_EN_CADA_MOTOR(EsquemaOrdenes);

}  // namespace
