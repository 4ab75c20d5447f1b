// The template tables on each engine: a database of the layout before them,
// upgraded, gets the very tables of a new one, and a template kept through
// a second run of the upgrade.
#include <gtest/gtest.h>

#include "PruebaEsquemaMotor.h"
#include "UbicacionScripts.h"

namespace {

class EsquemaInstalaciones : public PruebaEsquemaMotor {};

TEST_P(EsquemaInstalaciones, LaBaseAnteriorActualizadaQuedaComoUnaNuevaYOtraVezIgual) {
  // The database is first built without the template tables; the SELECT expected to fail below
  // confirms it.
  const QString c = copiarGuiones({QStringLiteral("schema_34c_instalaciones.cm")});
  // The version written by the defaults is set to 37, so the upgrade starts from the layout before
  // these tables.
  cambiar("defaults.cm", [](QString& t) {
    EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 37)")));
  });
  // The check inside the lambda does not stop the test by itself; without this return a database
  // with the wrong version would be built.
  if (HasFailure()) return;
  creador_ = ejecutor(c);
  QString descripcion;
  ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  EXPECT_FALSE(intentar("SELECT Orden FROM InstalacionDefinicionesDetalle"));
  actualizar();
  if (HasFatalFailure()) return;
  sql("INSERT INTO Items (idItem, Descripcion, TipoItem) VALUES ('COCINA', 'COCINA', 2)");
  sql("INSERT INTO Items (idItem, Descripcion) VALUES ('TOPE', 'TOPE')");
  // Only the key and the label are given, so the values read below are the column defaults.
  sql("INSERT INTO InstalacionDefinicionesDetalle (idItemInstalacion, Orden, Etiqueta) VALUES ('COCINA', 1, 'Tope')");
  sql("INSERT INTO InstalacionDefinicionesDetalleItems (idItemInstalacion, Orden, idItem) VALUES ('COCINA', 1, "
      "'TOPE')");
  const char* consulta =
      "SELECT C.idUnidadInstalacion, C.Requerido, C.ModalidadCantidad, C.MostrarEnPresupuesto, C.Activo, "
      "D.idUnidad FROM InstalacionDefinicionesDetalle C INNER JOIN InstalacionDefinicionesDetalleItems D ON "
      "D.idItemInstalacion = C.idItemInstalacion AND D.Orden = C.Orden";
  EXPECT_EQ(filas(consulta), QStringList({"DEF|0|0|1|1|DEF"}));
  const QStringList actualizada = estructura();

  // Setting the version back makes the upgrade run again over tables that already exist and hold
  // rows; neither the rows nor the structure may change.
  sql("UPDATE Valores SET ValorLargo = 37 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas(consulta), QStringList({"DEF|0|0|1|1|DEF"}));
  EXPECT_EQ(estructura(), actualizada);

  // The fixture is torn down and set up by hand to get a fresh database within one test; the
  // upgraded structure survives in a local list.
  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  // Running to the longer list, with value() giving an empty string past the end, makes a missing
  // or extra line show as a difference.
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i)
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
}

VELMORA_EN_CADA_MOTOR(EsquemaInstalaciones);

}  // namespace
