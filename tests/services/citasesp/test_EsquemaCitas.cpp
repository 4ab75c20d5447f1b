// A database of the version before the appointments' staff member: its
// appointments table without Servidor and no right to open the clinical
// history from the appointments window. Upgraded, it gets both, keeps its
// appointments and has the very tables of a new database; the version runs
// again without harm.
#include <gtest/gtest.h>

#include "PruebaEsquemaMotor.h"

namespace {

class EsquemaCitas : public PruebaEsquemaMotor {};

TEST_P(EsquemaCitas, LaBaseAnteriorActualizadaQuedaComoUnaNueva) {
  const QString c = copiarGuiones();
  cambiar("schema_36d_atencion.cm",
          [](QString& t) { EXPECT_TRUE(quitar(t, R"(\t\[Servidor\] \[nvarchar\] \(12\) NULL,\n)")); });
  cambiar("defaults_04c_permisos.cm", [](QString& t) { EXPECT_TRUE(quitar(t, R"(INSERT INTO [^\n]*, 26197, [^\n]*\nGO\n)")); });
  cambiar("defaults.cm", [](QString& t) {
    EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 53)")));
  });
  if (HasFailure()) return;
  creador_ = ejecutor(c);
  QString descripcion;
  ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  EXPECT_FALSE(intentar("SELECT Servidor FROM tlvCitas"));
  EXPECT_EQ(valor("SELECT COUNT(*) FROM DetalleArbol WHERE idCategoria = 26197").toInt(), 0);
  sql("INSERT INTO tlvCitas (idCompania, idCliente, idPaciente, FechaInicio) VALUES ('DEF', 'C1', 'P1', "
      "'2026-12-31 10:00:00')");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas("SELECT idCompania, idCliente, idPaciente, Servidor FROM tlvCitas"),
            QStringList{QStringLiteral("DEF|C1|P1|NULL")});
  EXPECT_EQ(filas("SELECT idModulo, Padre, Orden FROM DetalleArbol WHERE idCategoria = 26197"),
            QStringList{QStringLiteral("VELMORA|72000000|010.011.")});
  const QStringList actualizada = estructura();

  sql("UPDATE Valores SET ValorLargo = 53 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(estructura(), actualizada);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM DetalleArbol WHERE idCategoria = 26197").toInt(), 1);

  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i)
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
}

VELMORA_EN_CADA_MOTOR(EsquemaCitas);

}  // namespace
