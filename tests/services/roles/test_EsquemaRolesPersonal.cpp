// The staff tables on each engine: a database of the layout before them,
// upgraded, gets the very tables of a new one, and the upgrade runs again
// without losing a row; a person's role terms are one a role and go with
// the person; bonuses and supply payments number themselves.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "GuionesDesdeVersion42.h"
#include "numeros/Monto.h"
#include "PruebaEsquemaMotor.h"
#include "UbicacionScripts.h"

namespace {

class EsquemaRolesPersonal : public PruebaEsquemaMotor {};

TEST_P(EsquemaRolesPersonal, LaBaseAnteriorActualizadaQuedaComoUnaNuevaYOtraVezIgual) {
  const QString c = copiarGuiones(kGuionesDesde42);
  cambiar("defaults.cm", [](QString& t) {
    EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 41)")));
  });
  if (HasFailure()) return;
  creador_ = ejecutor(c);
  QString descripcion;
  ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  EXPECT_FALSE(intentar("SELECT id FROM BonificacionesPersonal"));
  actualizar();
  if (HasFatalFailure()) return;
  sql("INSERT INTO PagoInsumosServicios (idCompania, idProveedor) VALUES ('DEF', 'DEF')");
  const QStringList actualizada = estructura();

  sql("UPDATE Valores SET ValorLargo = 41 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas("SELECT idCompania, idProveedor FROM PagoInsumosServicios"), QStringList{QStringLiteral("DEF|DEF")});
  EXPECT_EQ(estructura(), actualizada);

  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i)
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
}

// A new database has one active service role, so the first service line of
// an order can name who does it; the role takes the whole share as a
// percentage, so its one server is paid what the department gives the
// servers (a fixed amount of nothing paid every server 0).
TEST_P(EsquemaRolesPersonal, UnaBaseNuevaTieneUnRolDeServicio) {
  crearNueva();
  EXPECT_EQ(filas("SELECT idRol, Descripcion, Activo, ModoParticipacion FROM RolesServicio"),
            QStringList{QStringLiteral("DEF|RESPONSABLE DEL SERVICIO|1|1")});
  const auto monto = Monto::desdeVariant(valor("SELECT Monto FROM RolesServicio"));
  const auto tdc = Monto::desdeVariant(valor("SELECT DeducirTDC FROM RolesServicio"));
  ASSERT_TRUE(monto && tdc);
  EXPECT_EQ(*monto, Monto(1));
  EXPECT_TRUE(tdc->esCero());
}

TEST_P(EsquemaRolesPersonal, LosTerminosVanConLaPersonaYLosPagosSeNumeran) {
  crearNueva();
  sql("INSERT INTO Personal (idPersonal, Nombre) VALUES ('P1', 'ANA')");
  sql("INSERT INTO RolesServicio (idRol, Descripcion) VALUES ('JEFE', 'JEFE')");
  sql("INSERT INTO RolesServicioPersonal (idRol, idPersonal, ModoParticipacion, Monto) VALUES ('JEFE', 'P1', 1, "
      "0.12345678)");
  EXPECT_FALSE(intentar("INSERT INTO RolesServicioPersonal (idRol, idPersonal) VALUES ('JEFE', 'P1')"));
  EXPECT_FALSE(intentar("INSERT INTO RolesServicioPersonal (idRol, idPersonal) VALUES ('NINGUNO', 'P1')"));
  // The fraction keeps its eight decimals.
  EXPECT_EQ(filas("SELECT Monto FROM RolesServicioPersonal"), QStringList{QStringLiteral("0.12345678")});
  EXPECT_FALSE(intentar("DELETE FROM RolesServicio WHERE idRol = 'JEFE'"));
  sql("DELETE FROM Personal WHERE idPersonal = 'P1'");
  EXPECT_EQ(valor("SELECT COUNT(*) FROM RolesServicioPersonal").toInt(), 0);
  for (int i = 0; i < 2; ++i) {
    sql("INSERT INTO BonificacionesPersonal (idCompania, idPersonal, TipoBonificacion, FechaCreacion, Cant, Monto) "
        "VALUES ('DEF', 'P1', 'META', '2026-12-30', 1, 5)");
    sql("INSERT INTO PagoInsumosServicios (idCompania, idProveedor) VALUES ('DEF', 'DEF')");
  }
  EXPECT_EQ(filas("SELECT id FROM BonificacionesPersonal ORDER BY id"), (QStringList{"1", "2"}));
  EXPECT_EQ(filas("SELECT id FROM PagoInsumosServicios ORDER BY id"), (QStringList{"1", "2"}));
}

VELMORA_EN_CADA_MOTOR(EsquemaRolesPersonal);

}  // namespace
