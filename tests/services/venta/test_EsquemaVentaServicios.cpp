// The order's record of its item exchange on each engine: a database of
// the layout before it, upgraded, gets the very table of a new one and
// keeps its orders; the upgrade runs again without losing a number.
#include <gtest/gtest.h>

#include "PruebaEsquemaMotor.h"
#include "UbicacionScripts.h"

namespace {

class EsquemaVentaServicios : public PruebaEsquemaMotor {};

TEST_P(EsquemaVentaServicios, LaBaseAnteriorActualizadaQuedaComoUnaNuevaYOtraVezIgual) {
  const QString c = copiarGuiones({QStringLiteral("schema_33b_ventaservicios.cm")});
  cambiar("defaults.cm", [](QString& t) {
    EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 34)")));
  });
  if (HasFailure()) return;
  creador_ = ejecutor(c);
  QString descripcion;
  ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  EXPECT_FALSE(intentar("SELECT CambioidEntrada FROM OrdenServicios"));
  sql("INSERT INTO OrdenServicios (idCliente) VALUES ('DEF')");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas("SELECT idOrden, CambioidEntrada, CambioidSalida FROM OrdenServicios"), QStringList{"1|NULL|NULL"});
  sql("UPDATE OrdenServicios SET CambioidEntrada = 4, CambioidSalida = 5");
  const QStringList actualizada = estructura();

  // Once more from the version before: nothing is lost.
  sql("UPDATE Valores SET ValorLargo = 34 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas("SELECT idOrden, CambioidEntrada, CambioidSalida FROM OrdenServicios"), QStringList{"1|4|5"});
  EXPECT_EQ(estructura(), actualizada);

  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i)
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
}

VELMORA_EN_CADA_MOTOR(EsquemaVentaServicios);

}  // namespace
