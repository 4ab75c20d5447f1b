// The descriptor masks on each engine: a database of the layout before
// them, upgraded, gets the very tables of a new one with the cascade of a
// mask's fields; the upgrade runs again without losing a mask.
#include <gtest/gtest.h>

#include "PruebaEsquemaMotor.h"
#include "UbicacionScripts.h"

namespace {

class EsquemaMascaras : public PruebaEsquemaMotor {};

TEST_P(EsquemaMascaras, LaBaseAnteriorActualizadaQuedaComoUnaNuevaYOtraVezIgual) {
  const QString c = copiarGuiones({QStringLiteral("schema_34a_mascaras.cm")});
  cambiar("defaults.cm", [](QString& t) {
    EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 37)")));
  });
  if (HasFailure()) return;
  creador_ = ejecutor(c);
  QString descripcion;
  ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  EXPECT_FALSE(intentar("SELECT idMascara FROM MascarasServicios"));
  actualizar();
  if (HasFatalFailure()) return;
  sql("INSERT INTO MascarasServicios (idMascara, Descripcion) VALUES ('EQUIPO', 'Datos del equipo')");
  sql("INSERT INTO MascarasServiciosCampos (idMascara, idCampo, Caption) VALUES ('EQUIPO', 1, 'Marca')");
  sql("INSERT INTO MascarasServiciosCampos (idMascara, idCampo, Caption, TipoCampo, CampoRequerido) VALUES "
      "('EQUIPO', 2, 'Modelo', 1, 1)");
  // One field number per mask.
  EXPECT_FALSE(intentar("INSERT INTO MascarasServiciosCampos (idMascara, idCampo) VALUES ('EQUIPO', 2)"));
  const char* consulta = "SELECT idMascara, idCampo, Caption, TipoCampo, LongitudCampo, cX, cY, cW, cH, "
                         "CampoRequerido, MostrarSiempre FROM MascarasServiciosCampos ORDER BY idCampo";
  const QStringList antes = filas(consulta);
  ASSERT_EQ(antes.size(), 2);
  EXPECT_EQ(antes[0], QStringLiteral("EQUIPO|1|Marca|1|0|0|0|0|0|0|0"));
  const QStringList actualizada = estructura();

  // Once more from the version before: nothing is lost.
  sql("UPDATE Valores SET ValorLargo = 37 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas(consulta), antes);
  EXPECT_EQ(estructura(), actualizada);
  // A mask removed takes its fields.
  sql("DELETE FROM MascarasServicios WHERE idMascara = 'EQUIPO'");
  EXPECT_TRUE(filas(consulta).isEmpty());

  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i)
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
}

VELMORA_EN_CADA_MOTOR(EsquemaMascaras);

}  // namespace
