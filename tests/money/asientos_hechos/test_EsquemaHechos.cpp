// The economic-event catalogue's tables on each engine: a database of the
// layout before them upgraded gets the very tables and rows of a new one;
// the upgrade runs again without losing use counts or users' concepts; the
// keys refuse a subtype of a missing type and let one go with its type; a
// database made before goods bought had its classification row gets it on
// upgrade.
#include <gtest/gtest.h>

#include "PruebaEsquemaMotor.h"
#include "UbicacionScripts.h"

namespace {

// Fixture that builds a database from the scripts, old or new, and compares structure and rows as
// lists of text.
class EsquemaHechos : public PruebaEsquemaMotor {
 protected:
  // Creates a database at version 28 from a changed copy of the scripts, one that ends without the
  // catalogue tables. Callers must check for failures before they go on, since an ASSERT here
  // leaves only this method.
  void crearAnterior() {
    const QString c = copiarGuiones({QStringLiteral("schema_31b_hechos.cm"), QStringLiteral("defaults_31b_hechos.cm")});
    cambiar("defaults.cm", [](QString& t) {
      EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 28)")));
    });
    // The EXPECT inside the lambda is not fatal, so HasFailure() is needed here. Without the stop,
    // the database could be created with a version the test did not intend.
    if (HasFailure()) return;
    creador_ = ejecutor(c);
    QString descripcion;
    ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
    // Checks the starting point: if the tables were already here, the later comparison would prove
    // nothing about the upgrade.
    ASSERT_FALSE(db().tables().contains(QStringLiteral("TipoHechoEconomico"), Qt::CaseInsensitive));
  }
  // One line for each type and subtype. The LEFT JOIN keeps a type that has no subtype, and the
  // fixed order lets two databases be compared line by line.
  QStringList catalogo() {
    return filas(
        "SELECT T.idTipo, T.Descripcion, T.PermiteAdicionesUsuario, "
        "T.MRU, S.idSubTipo, S.Descripcion, "
        "S.MRU FROM TipoHechoEconomico T LEFT JOIN "
        "SubTipoHechoEconomico S ON S.idTipo = T.idTipo ORDER BY "
        "T.idTipo, S.idSubTipo");
  }
};

TEST_P(EsquemaHechos, LaBaseAnteriorActualizadaQuedaComoUnaNueva) {
  crearAnterior();
  if (HasFatalFailure() || HasFailure()) return;
  actualizar();
  if (HasFatalFailure()) return;
  // Structure and rows are read before the TearDown() below, because the same test then goes on
  // with a second, new database.
  const QStringList estructuraActualizada = estructura();
  const QStringList filasActualizadas = catalogo();
  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  // Runs to the longer of the two lists. value(i) gives an empty text past the end, so a surplus
  // line on either side fails there with its number instead of reading out of range.
  for (qsizetype i = 0; i < qMax(nueva.size(), estructuraActualizada.size()); ++i)
    ASSERT_EQ(estructuraActualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
  // Keeps the comparison below from passing on two empty catalogues.
  EXPECT_GT(filasActualizadas.size(), 30);
  EXPECT_EQ(filasActualizadas, catalogo());
}

TEST_P(EsquemaHechos, LaActualizacionCorreOtraVezSinPerderNada) {
  crearNueva();
  // Three changes that an upgrade could undo: a use count, a concept added by a user and a
  // reworded description.
  sql("UPDATE SubTipoHechoEconomico SET MRU = 7 WHERE idTipo = 'G' AND "
      "idSubTipo = 'DEF'");
  sql("INSERT INTO SubTipoHechoEconomico (idTipo, idSubTipo, Descripcion, MRU) "
      "VALUES ('G', '_12345678', "
      "'FLETES', 2)");
  sql("UPDATE TipoHechoEconomico SET Descripcion = 'GASTOS GENERALES' WHERE "
      "idTipo = 'G'");
  const QStringList antes = catalogo();
  const QStringList estructuraAntes = estructura();
  // Puts the recorded version back to 28, so that the upgrade steps run again over tables that
  // already exist and hold data.
  sql("UPDATE Valores SET ValorLargo = 28 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(catalogo(), antes);
  EXPECT_EQ(estructura(), estructuraAntes);
}

TEST_P(EsquemaHechos, LaBaseSinLaClasificacionDeMercanciaLaRecibe) {
  crearNueva();
  const QStringList nueva = catalogo();
  // As a database of version 94 was made: without goods bought.
  sql("DELETE FROM TipoHechoEconomico WHERE idTipo = 'CM'");
  sql("UPDATE Valores SET ValorLargo = 94 WHERE idVariable = 'DBVERSION'");
  // Deleting the type took its subtype along. The upgrade therefore has to bring back both rows,
  // which the comparison of the whole catalogue checks.
  ASSERT_EQ(texto("SELECT COUNT(*) FROM SubTipoHechoEconomico WHERE idTipo = 'CM'"), "0");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(catalogo(), nueva);
  EXPECT_EQ(texto("SELECT Descripcion FROM TipoHechoEconomico WHERE idTipo = 'CM'"),
            QString::fromUtf8("COMPRAS DE MERCANCÍA"));
}

TEST_P(EsquemaHechos, LasLlavesDelCatalogo) {
  crearNueva();
  EXPECT_FALSE(
      intentar("INSERT INTO SubTipoHechoEconomico (idTipo, idSubTipo, "
               "Descripcion) VALUES ('NOESTA', 'X', "
               "'X')"));
  // The key of a subtype is the pair: 'DEF' appears under many types, but only once under G.
  EXPECT_FALSE(
      intentar("INSERT INTO SubTipoHechoEconomico (idTipo, idSubTipo, "
               "Descripcion) VALUES ('G', 'DEF', "
               "'OTRA VEZ')"));
  EXPECT_FALSE(
      intentar("INSERT INTO TipoHechoEconomico (idTipo, Descripcion) "
               "VALUES ('G', 'OTRA VEZ')"));
  sql("INSERT INTO TipoHechoEconomico (idTipo, Descripcion) VALUES ('TMP', "
      "'TEMPORAL')");
  sql("INSERT INTO SubTipoHechoEconomico (idTipo, idSubTipo, Descripcion) "
      "VALUES ('TMP', 'A', 'A')");
  // The insert left this column out, so the value comes from the default of the table: a new type
  // is closed to additions until it is opened.
  EXPECT_EQ(texto("SELECT PermiteAdicionesUsuario FROM TipoHechoEconomico "
                  "WHERE idTipo = 'TMP'"),
            "0");
  // The use count also starts at 0 when it is not given, and not at NULL.
  EXPECT_EQ(texto("SELECT MRU FROM SubTipoHechoEconomico WHERE idTipo = 'TMP'"), "0");
  sql("DELETE FROM TipoHechoEconomico WHERE idTipo = 'TMP'");
  // The subtype goes with its type, with no DELETE of its own.
  EXPECT_EQ(texto("SELECT COUNT(*) FROM SubTipoHechoEconomico WHERE idTipo = 'TMP'"), "0");
}

VELMORA_EN_CADA_MOTOR(EsquemaHechos);

}  // namespace
