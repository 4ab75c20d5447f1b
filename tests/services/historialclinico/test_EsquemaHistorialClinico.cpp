// The clinical history's tables on each engine: a database of the layout
// before them, upgraded, gets the very tables of a new one and the viewer's
// right once, and the upgrade runs again without losing a row; rows belong
// to an existing patient and follow its new key; identities are never
// given twice.
#include <gtest/gtest.h>

#include "PruebaEsquemaMotor.h"

namespace {

// The empty subclass only gives these tests a suite name of their own, which TEST_P and the line
// at the end of the file that runs them on each engine both refer to.
class EsquemaHistorialClinico : public PruebaEsquemaMotor {};

TEST_P(EsquemaHistorialClinico, LaBaseAnteriorActualizadaQuedaComoUnaNuevaYOtraVezIgual) {
  // The scripts in c must yield a database without the two history tables; the two failed SELECTs
  // further down check that this held.
  const QString c = copiarGuiones({QStringLiteral("schema_36h_historialclinico.cm")});
  // The version is put back to 53 so that the upgrade finds work to do. The EXPECT_TRUE matters:
  // if the script's wording changes and the pattern no longer matches, the test fails here instead
  // of quietly starting from the current layout.
  cambiar("defaults.cm", [](QString& t) {
    EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 53)")));
  });
  // The whole INSERT goes together with its GO line, so no empty batch is left behind in the
  // script.
  cambiar("defaults_04c_permisos.cm", [](QString& t) {
    EXPECT_TRUE(quitar(t, R"(INSERT INTO DetalleArbol [^\n]*N'VELMORA', 26173, [^\n]*\nGO\n)"));
  });
  // The edits above use EXPECT, which records a failure and carries on; this stops before a
  // database is built from half-edited scripts.
  if (HasFailure()) return;
  creador_ = ejecutor(c);
  QString descripcion;
  ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  EXPECT_FALSE(intentar("SELECT idAnotacion FROM tlvAnotacionesPaciente"));
  EXPECT_FALSE(intentar("SELECT idArchivo FROM ClientesPacientesArchivos"));
  EXPECT_EQ(valor("SELECT COUNT(*) FROM DetalleArbol WHERE idCategoria = 26173").toInt(), 0);
  actualizar();
  // A fatal failure inside a helper returns from the helper only, so the test has to look for it
  // and leave by itself.
  if (HasFatalFailure()) return;
  // Parents go first: the client, then the patient, then one row in each new table, since those
  // rows must name an existing patient. They are also the rows that the second upgrade must keep.
  sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'ANA')");
  sql("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('C1', 'ANA')");
  sql("INSERT INTO tlvAnotacionesPaciente (idCliente, idPaciente, Anotacion) VALUES ('C1', 'ANA', 'nota')");
  sql("INSERT INTO ClientesPacientesArchivos (idCliente, idPaciente, Titulo, NombreArchivo, Extension) VALUES "
      "('C1', 'ANA', 'Fotografia', 'a.jpg', 'jpg')");
  EXPECT_EQ(filas("SELECT idModulo, Padre, Nombre FROM DetalleArbol WHERE idCategoria = 26173"),
            QStringList{QStringLiteral("VELMORA|72000000|Historial clínico")});
  // This snapshot is used twice: against the layout after a repeated upgrade and against a
  // database created from the full scripts.
  const QStringList actualizada = estructura();

  // With the version set back to 53 the upgrade runs over tables and a right that already exist.
  // The counts of 1 afterwards show that it neither dropped the rows nor added the right again.
  sql("UPDATE Valores SET ValorLargo = 53 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(estructura(), actualizada);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM tlvAnotacionesPaciente").toInt(), 1);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ClientesPacientesArchivos").toInt(), 1);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM DetalleArbol WHERE idCategoria = 26173").toInt(), 1);

  // The fixture's own hooks are called by hand to swap the database within one test. The snapshot
  // is a plain list of strings, so it outlives the switch.
  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  // The loop runs to the longer list and value(i) gives an empty string past the end, so a line
  // present on one side only fails with its index and nothing is read out of bounds.
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i)
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
  EXPECT_EQ(valor("SELECT COUNT(*) FROM DetalleArbol WHERE idCategoria = 26173").toInt(), 1);
}

TEST_P(EsquemaHistorialClinico, LasFilasSonDeUnPacienteYSiguenSuClave) {
  crearNueva();
  sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'ANA')");
  sql("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('C1', 'ANA')");
  // Each refused insert gets one half of the key wrong: here the client exists and the patient
  // does not, in the next one the client C9 does not exist.
  EXPECT_FALSE(intentar("INSERT INTO tlvAnotacionesPaciente (idCliente, idPaciente, Anotacion) VALUES ('C1', 'NADIE', "
                        "'x')"));
  EXPECT_FALSE(intentar("INSERT INTO ClientesPacientesArchivos (idCliente, idPaciente, Titulo, NombreArchivo, "
                        "Extension) VALUES ('C9', 'ANA', 'Fotografia', 'a.jpg', 'jpg')"));
  sql("INSERT INTO tlvAnotacionesPaciente (idCliente, idPaciente, Anotacion) VALUES ('C1', 'ANA', 'x')");
  sql("INSERT INTO ClientesPacientesArchivos (idCliente, idPaciente, Titulo, NombreArchivo, Extension) VALUES "
      "('C1', 'ANA', 'Fotografia', 'a.jpg', 'jpg')");
  // A patient with notes or files is not deleted from under them.
  EXPECT_FALSE(intentar("DELETE FROM ClientesPacientes WHERE idCliente = 'C1'"));
  // Only Clientes is updated by hand; the rows of both tables must then read C2 with no statement
  // of their own.
  sql("UPDATE Clientes SET idCliente = 'C2' WHERE idCliente = 'C1'");
  EXPECT_EQ(filas("SELECT idCliente, idPaciente FROM tlvAnotacionesPaciente"), QStringList{QStringLiteral("C2|ANA")});
  EXPECT_EQ(filas("SELECT idCliente FROM ClientesPacientesArchivos"), QStringList{QStringLiteral("C2")});
  // Each string holds a table and its identity column, split at the bar into p[0] and p[1].
  for (const char* t : {"tlvAnotacionesPaciente|idAnotacion", "ClientesPacientesArchivos|idArchivo"}) {
    const QStringList p = QString::fromLatin1(t).split(u'|');
    // The highest number is kept before the table is emptied. If it is 1, an engine that counts
    // from the rows present would hand out 1 again, and the check for a greater number would fail.
    const int ultima = valor(QStringLiteral("SELECT MAX(%1) FROM %2").arg(p[1], p[0]).toUtf8().constData()).toInt();
    sql(QStringLiteral("DELETE FROM %1").arg(p[0]));
    if (p[0] == QStringLiteral("tlvAnotacionesPaciente"))
      sql("INSERT INTO tlvAnotacionesPaciente (idCliente, idPaciente, Anotacion) VALUES ('C2', 'ANA', 'y')");
    else
      sql("INSERT INTO ClientesPacientesArchivos (idCliente, idPaciente, Titulo, NombreArchivo, Extension) VALUES "
          "('C2', 'ANA', 'Fotografia', 'b.jpg', 'jpg')");
    EXPECT_GT(valor(QStringLiteral("SELECT MAX(%1) FROM %2").arg(p[1], p[0]).toUtf8().constData()).toInt(), ultima)
        << t;
  }
}

VELMORA_EN_CADA_MOTOR(EsquemaHistorialClinico);

}  // namespace
