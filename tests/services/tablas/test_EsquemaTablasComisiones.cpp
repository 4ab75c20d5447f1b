// The commission schemes' tables on each engine: a database of the layout
// before them, upgraded, gets the very tables of a new one with the
// built-in scheme, and the upgrade runs again without losing a scheme; a
// scheme's lines and segments go with it, one line a price list or payment
// form, and no line without its scheme.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <string>

#include "GuionesDesdeVersion42.h"
#include "PruebaEsquemaMotor.h"
#include "UbicacionScripts.h"

namespace {

// Checks the tables themselves, with plain SQL and without the store class. One case builds a
// version 41 database, upgrades it twice and compares its structure with that of a newly created
// one. The other fills one row in each child table and then tries statements that the keys must
// refuse. The structures are kept as lists of text, which lets them outlive the database they were
// read from.
class EsquemaTablasComisiones : public PruebaEsquemaMotor {};

TEST_P(EsquemaTablasComisiones, LaBaseAnteriorActualizadaQuedaComoUnaNuevaYOtraVezIgual) {
  const QString c = copiarGuiones(kGuionesDesde42);
  // Makes the created database declare version 41, whatever number the script carries, so that the
  // upgrade finds the step to these tables still pending.
  cambiar("defaults.cm", [](QString& t) {
    EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 41)")));
  });
  // The check inside the lambda does not end the test by itself, so a script left unedited has to
  // stop it here.
  if (HasFailure()) return;
  creador_ = ejecutor(c);
  QString descripcion;
  ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  // The table must be missing at this point, or the upgrade would have nothing to prove.
  EXPECT_FALSE(intentar("SELECT idTablaComision FROM TablaComisiones"));
  actualizar();
  // A fatal failure inside actualizar only leaves that function, so the test has to look for it
  // before going on.
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas("SELECT idTablaComision, Descripcion FROM TablaComisiones"),
            QStringList{QStringLiteral("DEF|ESQUEMA PREDETERMINADO")});
  // A scheme of the user's own, added between the two upgrades, shows whether the second one
  // empties or rebuilds the table.
  sql("INSERT INTO TablaComisiones (idTablaComision, Descripcion) VALUES ('VEND1', 'VENDEDORES')");
  const QStringList actualizada = estructura();

  // Setting the version back makes the upgrade run the same steps over tables that already exist.
  sql("UPDATE Valores SET ValorLargo = 41 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas("SELECT idTablaComision FROM TablaComisiones ORDER BY idTablaComision"),
            QStringList({QStringLiteral("DEF"), QStringLiteral("VEND1")}));
  EXPECT_EQ(estructura(), actualizada);

  // The second database is built within the same test, so the first is torn down by hand and only
  // the text in actualizada crosses over.
  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  EXPECT_EQ(filas("SELECT idTablaComision, Descripcion FROM TablaComisiones"),
            QStringList{QStringLiteral("DEF|ESQUEMA PREDETERMINADO")});
  const QStringList nueva = estructura();
  // Past the end of a list value(i) gives an empty text, so a structure with extra lines fails at
  // the first of them instead of reading out of range.
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i)
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
}

TEST_P(EsquemaTablasComisiones, LasLineasYSegmentosVanConSuEsquema) {
  crearNueva();
  sql("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('MAYOR', 'MAYOR')");
  sql("INSERT INTO TablaComisiones (idTablaComision, Descripcion) VALUES ('VEND1', 'VENDEDORES')");
  sql("INSERT INTO TablaComisiones_Precios (idTablaComision, idLista, Porcentaje, Tipo) VALUES ('VEND1', 'MAYOR', "
      "0.05, 1)");
  sql("INSERT INTO TablaComisiones_Pagos (idTablaComision, idFormaDePago, Porcentaje, Tipo) VALUES ('VEND1', 'EFE', "
      "-1, 1)");
  sql("INSERT INTO TablaComisiones_Rangos (idTablaComision, Tipo, EsPorcentaje, Orden, Desde, Hasta, Valor) VALUES "
      "('VEND1', 1, 1, 0, 0, 100000, 0.02)");
  // The percentage differs from the stored 0.05, so the refusal comes from the scheme and list
  // pair and not from an identical row.
  EXPECT_FALSE(intentar("INSERT INTO TablaComisiones_Precios (idTablaComision, idLista, Porcentaje, Tipo) VALUES "
                        "('VEND1', 'MAYOR', 0.07, 1)"))
      << "one line a price list";
  EXPECT_FALSE(intentar("INSERT INTO TablaComisiones_Pagos (idTablaComision, idFormaDePago, Porcentaje, Tipo) VALUES "
                        "('VEND1', 'EFE', 0.07, 1)"))
      << "one line a payment form";
  EXPECT_FALSE(intentar("INSERT INTO TablaComisiones_Precios (idTablaComision, idLista, Porcentaje, Tipo) VALUES "
                        "('NOHAY', 'MAYOR', 0.07, 1)"))
      << "no line without its scheme";
  EXPECT_FALSE(intentar("INSERT INTO TablaComisiones_Rangos (idTablaComision, Tipo, Orden) VALUES ('VEND1', 1, 0)"))
      << "one segment a kind and position";
  // Only the header is deleted; the rows of the three child tables must go through the database's
  // own rules.
  sql("DELETE FROM TablaComisiones WHERE idTablaComision = 'VEND1'");
  for (const char* t : {"TablaComisiones_Precios", "TablaComisiones_Pagos", "TablaComisiones_Rangos"})
    EXPECT_EQ(valor((std::string("SELECT COUNT(*) FROM ") + t).c_str()).toInt(), 0) << t;
}

VELMORA_EN_CADA_MOTOR(EsquemaTablasComisiones);

}  // namespace
