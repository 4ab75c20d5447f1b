// The queue's tables on each engine: a database whose attentions have the
// earlier layout and no appointments' tables, upgraded, gets the very tables
// of a new one, its old attentions open and waiting, and the upgrade runs
// again without losing a row.
#include <gtest/gtest.h>

#include "GuionesDesdeVersion42.h"
#include "PruebaEsquemaMotor.h"

namespace {

// Adds nothing to its base; it gives the suite a name of its own, under which the tests are
// instantiated for the engines.
class EsquemaAtencion : public PruebaEsquemaMotor {};

TEST_P(EsquemaAtencion, LaBaseAnteriorActualizadaQuedaComoUnaNueva) {
  // The scripts are edited in a copy, and c is what the executor later builds from. Leaving out
  // schema_36d_atencion.cm is what makes the old database lack tlvCitas.
  const QString c = copiarGuiones({QStringLiteral("schema_36d_atencion.cm")});
  // Each removal must find its text. If the script's layout changes and a pattern no longer
  // matches, the test fails here instead of upgrading a database that was never old.
  cambiar("schema_14m_restaurante.cm", [](QString& t) {
    EXPECT_TRUE(quitar(t, R"(\t\[idCompania\] \[nvarchar\] \(12\) NULL,.*?\t\[Activo\] \[bit\] NOT NULL DEFAULT \(1\),\n)"));
    EXPECT_TRUE(quitar(t, R"(CREATE INDEX IF NOT EXISTS \[IX_AtencionClientePaciente_Abiertas\].*?GO\n)"));
    EXPECT_TRUE(quitar(t, R"(CREATE UNIQUE INDEX IF NOT EXISTS \[UX_AtencionClientePaciente_idCita\].*?GO\n)"));
  });
  // The recorded version has to go down with the tables, otherwise the upgrade would take the
  // database as current and skip the steps under test.
  cambiar("defaults.cm", [](QString& t) {
    EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 46)")));
  });
  // EXPECT_TRUE does not stop a test, so a failed edit is caught here before a database is built
  // from half-changed scripts.
  if (HasFailure()) return;
  creador_ = ejecutor(c);
  QString descripcion;
  ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  // Both statements must fail, which proves that the starting point really has the earlier layout.
  EXPECT_FALSE(intentar("SELECT idCita FROM tlvCitas"));
  EXPECT_FALSE(intentar("SELECT Finiquitado FROM AtencionClientePaciente"));
  sql("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, LimiteCredito, TipoCliente, "
      "PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, idZona, idGrupoCliente, FacturarPuertoLibre) "
      "VALUES ('C1', 1, 'C1', 0, 0, 0, 0, 0, 'DEF', 'DEF', 'DEF', 'DEF', 0)");
  sql("INSERT INTO AtencionClientePaciente (idCliente, idPaciente) VALUES ('C1', 'P1')");
  actualizar();
  // A fatal assertion inside actualizar() only leaves that function; without this check the test
  // would go on over a database that is not upgraded.
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas("SELECT idCliente, Posicion, Activo + 0, Finiquitado + 0, CumplioCitaOriginal + 0, idCita FROM "
                  "AtencionClientePaciente"),
            QStringList{QStringLiteral("C1|0|1|0|0|NULL")});
  const QStringList actualizada = estructura();

  // Turning the version back makes the same steps run over tables that already have the changes.
  // Neither the structure nor the row count may differ afterwards.
  sql("UPDATE Valores SET ValorLargo = 46 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(estructura(), actualizada);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM AtencionClientePaciente").toInt(), 1);

  // The fixture is taken down and set up again by hand, to build a second database within the same
  // test. The structure of the first one is already kept in actualizada.
  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  // Runs to the longer of the two lists. value(i) gives an empty text past the end, so a line
  // present on one side only shows up as a difference instead of being missed.
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i)
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
}

// A database whose patient columns are still narrower than the patients'
// table takes, once upgraded, a patient with a long name everywhere: the
// reception, the appointments, the service orders and the sales.
TEST_P(EsquemaAtencion, LasColumnasDePacienteTomanElNombreLargo) {
  const QString c = copiarGuiones();
  // Each pattern finds the column at its present width, 60, in the script that creates it.
  const struct {
    const char* guion;
    const char* columna;
  } angostas[] = {
      {"schema_13a_ventas.cm", R"(\[PacientePredeterminado\] \[nvarchar\] \(60\))"},
      {"schema_13g_servicios.cm", R"(\[idPaciente\] \[nvarchar\] \(60\))"},
      {"schema_14m_restaurante.cm", R"(\[idPaciente\] \[nvarchar\] \(60\))"},
      {"schema_36d_atencion.cm", R"(\[idPaciente\] \[nvarchar\] \(60\))"},
  };
  for (const auto& a : angostas)
    cambiar(a.guion, [&](QString& t) {
      const QString columna = QString::fromLatin1(a.columna);
      // The replacement is made from the pattern itself: without its backslashes and with the
      // width changed, it turns into [idPaciente] [nvarchar] (20).
      EXPECT_TRUE(quitar(t, columna.toStdString().c_str(),
                         QString(columna).remove(u'\\').replace(QStringLiteral("(60)"), QStringLiteral("(20)"))))
          << a.guion;
    });
  cambiar("defaults.cm", [](QString& t) {
    EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 53)")));
  });
  if (HasFailure()) return;
  creador_ = ejecutor(c);
  QString descripcion;
  ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  sql("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, LimiteCredito, TipoCliente, "
      "PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, idZona, idGrupoCliente, FacturarPuertoLibre) "
      "VALUES ('C1', 1, 'C1', 0, 0, 0, 0, 0, 'DEF', 'DEF', 'DEF', 'DEF', 0)");
  // 49 characters, too long for the narrow 20 and within the 60 of the upgraded columns.
  const QString largo = QStringLiteral("MARIA DE LOS ANGELES GONZALEZ DE LA TORRE Y ÑUÑEZ");
  const QStringList inserciones = {
      QStringLiteral("INSERT INTO AtencionClientePaciente (idCliente, idPaciente) VALUES ('C1', '%1')"),
      QStringLiteral("INSERT INTO tlvCitas (idCliente, idPaciente) VALUES ('C1', '%1')"),
      QStringLiteral("INSERT INTO OrdenServicios (idCliente, idPaciente) VALUES ('C1', '%1')"),
  };
  // Before the upgrade the server refuses the name (SQLite keeps any length).
  if (motor() == MotorPrueba::MariaDB) EXPECT_FALSE(intentar(inserciones.front().arg(largo)));
  actualizar();
  if (HasFatalFailure()) return;
  for (const QString& i : inserciones) EXPECT_TRUE(intentar(i.arg(largo))) << i.toStdString();
  EXPECT_EQ(filas("SELECT idPaciente FROM OrdenServicios"), QStringList{largo});
  // No sale is inserted, so the width of its column is read from the catalogue. The table's name
  // is compared in lower case because its stored case depends on the server's settings.
  if (motor() == MotorPrueba::MariaDB)
    EXPECT_EQ(filas("SELECT CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = "
                    "DATABASE() AND LOWER(TABLE_NAME) = 'ventas' AND COLUMN_NAME = 'PacientePredeterminado'"),
              QStringList{QStringLiteral("60")});
}

VELMORA_EN_CADA_MOTOR(EsquemaAtencion);

}  // namespace
