// The library's tables on each engine: a database of the layout before
// them, upgraded, gets the very tables of a new one, and the upgrade runs
// again without losing an entry; the related items and files go with their
// entry, and a department or brand in use cannot be deleted.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "PruebaEsquemaMotor.h"
#include "UbicacionScripts.h"

namespace {

class EsquemaMaterialTecnico : public PruebaEsquemaMotor {};

TEST_P(EsquemaMaterialTecnico, LaBaseAnteriorActualizadaQuedaComoUnaNuevaYOtraVezIgual) {
  const QString c = copiarGuiones({QStringLiteral("schema_34m_materialtecnico.cm")});
  // The rewritten number makes the database built here call itself version 37. EXPECT fails
  // without ending the test, and a return in the lambda would leave only the lambda, so
  // HasFailure() is asked right after.
  cambiar("defaults.cm", [](QString& t) {
    EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 37)")));
  });
  if (HasFailure()) return;
  creador_ = ejecutor(c);
  QString descripcion;
  ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  // Proves the starting layout really lacks the table, so that its presence later can only come
  // from actualizar().
  EXPECT_FALSE(intentar("SELECT Modelo FROM MaterialTecnico"));
  actualizar();
  if (HasFatalFailure()) return;
  sql("INSERT INTO MaterialTecnico (idDepartamento, idMarca, Modelo, Descripcion) VALUES ('DEF', 'DEF', 'X1', 'M')");
  const QStringList actualizada = estructura();

  // Setting the version back to 37 makes the upgrade run over tables that already exist. The X1
  // row inserted above would be lost if it dropped and created them again.
  sql("UPDATE Valores SET ValorLargo = 37 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas("SELECT Modelo, Descripcion FROM MaterialTecnico"), QStringList{QStringLiteral("X1|M")});
  EXPECT_EQ(estructura(), actualizada);

  // Ends the current database and prepares another by hand, so the new layout is built from
  // nothing. The upgraded one survives only as the lines in actualizada.
  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  // Runs to the longer list. value(i) gives an empty string past the end, so with 10 lines against
  // 12 the index 10 compares nothing with a real line and fails there.
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i)
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
}

TEST_P(EsquemaMaterialTecnico, LoDeLaEntradaSeVaConEllaYSusCodigosSeProtegen) {
  crearNueva();
  sql("INSERT INTO Items (idItem, Descripcion) VALUES ('CABLE', 'CABLE')");
  sql("INSERT INTO MaterialTecnico (idDepartamento, idMarca, Modelo) VALUES ('DEF', 'DEF', 'X1')");
  sql("INSERT INTO MaterialTecnico_Items (idDepartamento, idMarca, Modelo, idItem) VALUES ('DEF', 'DEF', 'X1', "
      "'CABLE')");
  sql("INSERT INTO MaterialTecnico_Archivos (idDepartamento, idMarca, Modelo, NombreArchivo, Extension) VALUES "
      "('DEF', 'DEF', 'X1', 'm.pdf', 'pdf')");
  EXPECT_FALSE(intentar("INSERT INTO MaterialTecnico_Archivos (idDepartamento, idMarca, Modelo, NombreArchivo) "
                        "VALUES ('DEF', 'DEF', 'X1', 'M.PDF')"))
      << "one file a name, whatever its case";
  EXPECT_FALSE(intentar("INSERT INTO MaterialTecnico_Items (idDepartamento, idMarca, Modelo, idItem) VALUES ('DEF', "
                        "'DEF', 'NOESTA', 'CABLE')"))
      << "no link without its entry";
  // The entry still uses brand DEF and its link still uses CABLE, so both deletions must fail
  // while those rows exist.
  EXPECT_FALSE(intentar("DELETE FROM Marcas WHERE idMarca = 'DEF'"));
  EXPECT_FALSE(intentar("DELETE FROM Items WHERE idItem = 'CABLE'"));
  // Plain SQL on the parent table alone: the two counts reach 0 only if the database itself
  // removes the dependent rows.
  sql("DELETE FROM MaterialTecnico");
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MaterialTecnico_Items").toInt(), 0);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM MaterialTecnico_Archivos").toInt(), 0);
}

VELMORA_EN_CADA_MOTOR(EsquemaMaterialTecnico);

}  // namespace
