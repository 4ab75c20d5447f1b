// The commission tables on each engine: a database of the layout before
// them, upgraded, gets the very tables of a new one, and the upgrade runs
// again without losing a person's terms; a person's terms in a role are
// one row, go with the person, and keep their role from being deleted.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "GuionesDesdeVersion42.h"
#include "PruebaEsquemaMotor.h"
#include "UbicacionScripts.h"

namespace {

class EsquemaComisiones : public PruebaEsquemaMotor {};

TEST_P(EsquemaComisiones, LaBaseAnteriorActualizadaQuedaComoUnaNuevaYOtraVezIgual) {
  const QString c = copiarGuiones(kGuionesDesde42);
  cambiar("defaults.cm", [](QString& t) {
    EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 41)")));
  });
  if (HasFailure()) return;
  creador_ = ejecutor(c);
  QString descripcion;
  ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  EXPECT_FALSE(intentar("SELECT idRol FROM RolesServicioPersonal"));
  EXPECT_FALSE(intentar("SELECT DestinoPago FROM OrdenServiciosDetalleCuotas"));
  actualizar();
  if (HasFatalFailure()) return;
  sql("INSERT INTO Personal (idPersonal, Nombre) VALUES ('P1', 'UNO')");
  sql("INSERT INTO RolesServicio (idRol, Descripcion) VALUES ('R1', 'ROL')");
  sql("INSERT INTO RolesServicioPersonal (idRol, idPersonal, ModoParticipacion, Monto, DeducirTDC) VALUES ('R1', 'P1', "
      "1, 0.33333333, 0.5)");
  const QStringList actualizada = estructura();

  sql("UPDATE Valores SET ValorLargo = 41 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas("SELECT idRol, idPersonal, ModoParticipacion FROM RolesServicioPersonal"),
            QStringList{QStringLiteral("R1|P1|1")});
  EXPECT_EQ(estructura(), actualizada);

  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i)
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
}

TEST_P(EsquemaComisiones, LosTerminosDeUnaPersonaSonUnaFilaYSeVanConElla) {
  crearNueva();
  sql("INSERT INTO Personal (idPersonal, Nombre) VALUES ('P1', 'UNO')");
  sql("INSERT INTO RolesServicio (idRol, Descripcion) VALUES ('R1', 'ROL')");
  sql("INSERT INTO RolesServicioPersonal (idRol, idPersonal, ModoParticipacion, Monto, DeducirTDC) VALUES ('R1', 'P1', "
      "1, 0.33333333, 0.5)");
  // Rates keep their eight decimals.
  EXPECT_EQ(filas("SELECT Monto FROM RolesServicioPersonal").value(0).left(10), QStringLiteral("0.33333333"));
  EXPECT_FALSE(intentar("INSERT INTO RolesServicioPersonal (idRol, idPersonal) VALUES ('r1', 'p1')"))
      << "one row a person and role, whatever their case";
  EXPECT_FALSE(intentar("INSERT INTO RolesServicioPersonal (idRol, idPersonal) VALUES ('R1', 'NADIE')"));
  EXPECT_FALSE(intentar("DELETE FROM RolesServicio WHERE idRol = 'R1'"));
  sql("DELETE FROM Personal WHERE idPersonal = 'P1'");
  EXPECT_EQ(valor("SELECT COUNT(*) FROM RolesServicioPersonal").toInt(), 0);
}

VELMORA_EN_CADA_MOTOR(EsquemaComisiones);

}  // namespace
