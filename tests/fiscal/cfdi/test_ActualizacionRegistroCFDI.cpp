// An existing database gets the electronic invoice's record on each
// engine: attachments made before it keep their files, two of one kind of
// a document become the later one, the new columns start not cancelled and
// never tried, the key and the cascade hold, and the upgrade run again
// keeps what was stamped meanwhile.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "EjecutorAccionesSQL.h"
#include "PruebaConMotor.h"
#include "UbicacionScripts.h"

namespace {

// Checks the upgrade of a version 3 database that already holds attachments. crearAnterior()
// builds that database from a copy of the scripts with two files left out and its own version row;
// actualizar() then runs the full script folder over the same connection. filas() turns the table
// into text, so one comparison covers rows, order and nulls. The test goes in a fixed order:
// create, attach, upgrade, change some rows, set the version back and upgrade again.
class ActualizacionRegistroCFDI : public PruebaConMotor {
 protected:
  std::unique_ptr<EjecutorAccionesSQL> ejecutor(const QString& carpeta) {
    auto e = std::make_unique<EjecutorAccionesSQL>(db(), carpeta);
    e->DatabaseEstaCreadaYEnBlanco = true;
    e->Desatendido = true;
    // The name is left empty on SQLite, whose connection has no separate server database to pick
    // by name.
    e->NombreDB = motor() == MotorPrueba::SQLite ? QString() : db().databaseName();
    return e;
  }
  // A database as the scripts made it before the record: version 3.
  void crearAnterior() {
    // origen + n adds no separator, so this path must already end in a slash; the temporary
    // folder's path gets its own below.
    const QString origen = UbicacionScripts::Carpeta();
    const QString c = antigua_.path() + u'/';
    for (const QString& n : QDir(origen).entryList({QStringLiteral("*.cm")}, QDir::Files))
      if (n != QStringLiteral("schema_22b_cfdi.cm") && n != QStringLiteral("updates.cm"))
        ASSERT_TRUE(QFile::copy(origen + n, c + n)) << n.toStdString();
    // Truncate discards the copied defaults and leaves the version row alone, so the database says
    // 3. The file is closed before the executor runs, since text still in its buffer would not be
    // read.
    QFile f(c + QStringLiteral("defaults.cm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES (N'DBVERSION', 1, 3)\nGO\n");
    f.close();
    auto e = ejecutor(c);
    QString descripcion;
    ASSERT_TRUE(e->CrearBaseDeDatos(descripcion)) << e->Log().toStdString();
  }
  void actualizar() {
    auto e = ejecutor(UbicacionScripts::Carpeta());
    ASSERT_TRUE(e->ActualizarBaseDeDatos()) << e->Log().toStdString() << e->UltimoError().toStdString();
  }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // For statements whose refusal is the expected result: it reports the outcome without failing
  // the test.
  bool intentar(const QString& s) { return QSqlQuery(db()).exec(s); }
  QStringList filas() {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral(
        "SELECT idDocumentoExt, idFactura, Tipo, ValorBinario, CanceladoConExito, IntentosCancelacion, "
        "RespuestaUltimoIntentoCancelacion, Enviado, IdentificadorFiscal FROM DocumentosExt ORDER BY idDocumentoExt")))
        << q.lastError().text().toStdString();
    while (q.next()) {
      QStringList f;
      // Null gets its own word, so a column left null cannot pass for a 0 or an empty text.
      for (int i = 0; i < 9; ++i) f << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
      r << f.join(u'|');
    }
    return r;
  }
  QTemporaryDir antigua_;
};

TEST_P(ActualizacionRegistroCFDI, LasAdjuntasAnterioresQuedanYElRegistroSeAgrega) {
  crearAnterior();
  // An ASSERT inside a helper leaves only the helper, so the test has to stop itself.
  if (HasFatalFailure()) return;
  EXPECT_FALSE(intentar(QStringLiteral("SELECT CanceladoConExito FROM DocumentosExt")));
  sql(QStringLiteral("INSERT INTO Ventas (idVenta) VALUES (1)"));
  sql(QStringLiteral("INSERT INTO Documentos (idFactura, idVenta, Tipo, Numero) VALUES (10, 1, 0, 1)"));
  sql(QStringLiteral("INSERT INTO Documentos (idFactura, idVenta, Tipo, Numero) VALUES (11, 1, 6, 2)"));
  sql(QStringLiteral("INSERT INTO DocumentosExt (idFactura, Tipo, ValorBinario) VALUES (10, 'CFDIV32', NULL)"));
  sql(QStringLiteral("INSERT INTO DocumentosExt (idFactura, Tipo, ValorBinario) VALUES (10, 'CFDIV32', NULL)"));
  sql(QStringLiteral("INSERT INTO DocumentosExt (idFactura, Tipo, ValorBinario) VALUES (11, 'PDF', NULL)"));
  actualizar();
  if (HasFatalFailure()) return;
  // Rows 1 and 2 were both CFDIV32 of document 10 and row 2 stays; row 3 belongs to document 11
  // and keeps its id. The three zeros after the file are not cancelled, no attempts and no answer.
  EXPECT_EQ(filas(), (QStringList{"2|10|CFDIV32|NULL|0|0|0|0|NULL", "3|11|PDF|NULL|0|0|0|0|NULL"}));
  EXPECT_FALSE(intentar(QStringLiteral("INSERT INTO DocumentosExt (idFactura, Tipo) VALUES (10, 'CFDIV32')")));
  // The key joins document and kind, so a PDF of document 10 is accepted where a second CFDIV32
  // was just refused.
  sql(QStringLiteral("INSERT INTO DocumentosExt (idDocumentoExt, idFactura, Tipo) VALUES (9, 10, 'PDF')"));
  // Stamped meanwhile; the upgrade run again from its start keeps it.
  sql(QStringLiteral("UPDATE DocumentosExt SET IdentificadorFiscal = 'U-1', IntentosCancelacion = 2 WHERE "
                     "idDocumentoExt = 2"));
  // Back at 3, the upgrade repeats its steps over a table that already has the new columns.
  sql(QStringLiteral("UPDATE Valores SET ValorLargo = 3 WHERE idVariable = 'DBVERSION'"));
  actualizar();
  if (HasFatalFailure()) return;
  // The 2 attempts and U-1 survive the second run, and so does row 9, added between the two.
  EXPECT_EQ(filas(), (QStringList{"2|10|CFDIV32|NULL|0|2|0|0|U-1", "3|11|PDF|NULL|0|0|0|0|NULL",
                                  "9|10|PDF|NULL|0|0|0|0|NULL"}));
  // The record goes with its document.
  sql(QStringLiteral("DELETE FROM Documentos WHERE idFactura = 10"));
  EXPECT_EQ(filas(), QStringList{"3|11|PDF|NULL|0|0|0|0|NULL"});
}

VELMORA_EN_CADA_MOTOR(ActualizacionRegistroCFDI);

}  // namespace
