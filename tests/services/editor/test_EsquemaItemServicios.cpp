// An item's own service settings on each engine: a database of the layout
// before them, upgraded, gets the very table of a new one, and an item that
// already had a row keeps it with the department's defaults; the upgrade
// runs again without losing a setting.
#include <gtest/gtest.h>

#include "PruebaEsquemaMotor.h"
#include "UbicacionScripts.h"

namespace {

class EsquemaItemServicios : public PruebaEsquemaMotor {};

TEST_P(EsquemaItemServicios, LaBaseAnteriorActualizadaQuedaComoUnaNuevaYOtraVezIgual) {
  const QString c = copiarGuiones({QStringLiteral("schema_33c_itemservicios.cm")});
  cambiar("defaults.cm", [](QString& t) {
    EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 35)")));
  });
  if (HasFailure()) return;
  creador_ = ejecutor(c);
  QString descripcion;
  ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  EXPECT_FALSE(intentar("SELECT ServicioModo FROM ItemServicios"));
  sql("INSERT INTO Items (idItem, Descripcion) VALUES ('REPARA', 'REPARACION')");
  sql("INSERT INTO ItemServicios (idItem, ServicioMascara) VALUES ('REPARA', 'EQUIPO')");
  actualizar();
  if (HasFatalFailure()) return;
  const char* consulta =
      "SELECT idItem, ServicioMascara, ServicioModo, ServicioMonto, ServicioDeducirTDC, ServicioMaximoServidores, "
      "ServicioRequiereFechaInicio, ServicioRequiereFechaFin, ServicioRequiereFinanciamiento, "
      "ServicioRequiereInsumos, ServicioEsCambioDeItems, ServicioServidorPredeterminado, "
      "ServicioRolPredeterminado FROM ItemServicios";
  const QStringList antes = filas(consulta);
  ASSERT_EQ(antes.size(), 1);
  const QStringList f = antes[0].split(u'|');
  EXPECT_EQ(f[0], QStringLiteral("REPARA"));
  EXPECT_EQ(f[1], QStringLiteral("EQUIPO"));
  EXPECT_EQ(f[2].toInt(), 0);
  EXPECT_EQ(f[3].toDouble(), 0.0);
  EXPECT_EQ(f[5].toInt(), 1);
  for (int i : {6, 7, 8, 9, 10}) EXPECT_EQ(f[i].toInt(), 0) << i;
  EXPECT_EQ(f[11], QStringLiteral("NULL"));
  EXPECT_EQ(f[12], QStringLiteral("NULL"));
  sql("UPDATE ItemServicios SET ServicioModo = 1, ServicioMonto = 30, ServicioServidorPredeterminado = 'TEC1', "
      "ServicioRolPredeterminado = 'JEFE', ServicioMaximoServidores = 3");
  const QStringList cambiadas = filas(consulta);
  const QStringList actualizada = estructura();

  // Once more from the version before: nothing is lost.
  sql("UPDATE Valores SET ValorLargo = 35 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas(consulta), cambiadas);
  EXPECT_EQ(estructura(), actualizada);

  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i)
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
}

VELMORA_EN_CADA_MOTOR(EsquemaItemServicios);

}  // namespace
