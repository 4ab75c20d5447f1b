// The clinical record's tables on each engine: a database of the layout
// before them, upgraded, gets the very tables of a new one, and again
// without losing a row; every column has the width the record's window
// gives its box; a patient's new key follows onto the record, a patient
// with a record stays, and a chart version removed leaves no chart chosen.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "PruebaEsquemaMotor.h"
#include "clinica/CamposFichaClinica.h"

namespace {

using C = CamposFichaClinica;

// Builds databases from the creation scripts and reads their catalogue back, so that tables,
// widths and keys are judged by what the engine stored. One test makes a database without the
// record's tables, upgrades it twice and compares its structure with a newly created one. Another
// sets the declared widths against the field list in CamposFichaClinica, and the last provokes the
// keys with inserts, a rename and deletes. Rows of the record need their customer and patient
// first, which is why paciente() runs before them.
class EsquemaFichaClinica : public PruebaEsquemaMotor {
 protected:
  // The declared width of each text column of a table, by lower-cased name;
  // the other columns with 0.
  QHash<QString, int> anchos(const QString& tabla) {
    // The two engines keep widths differently: SQLite has only the declared type as text, so the
    // number is parsed out of it, while MariaDB has a catalogue column for it. Lower-casing the
    // names lets both answer the same lookups.
    QHash<QString, int> r;
    if (motor() == MotorPrueba::SQLite) {
      for (const QString& f : filas(QStringLiteral("SELECT name, type FROM pragma_table_info('%1')").arg(tabla))) {
        const QStringList p = f.split(u'|');
        // A type such as VARCHAR(60) yields 60; one without a char length, such as INTEGER, does
        // not match and yields 0.
        const auto m = QRegularExpression(QStringLiteral("char\\s*\\((\\d+)\\)"),
                                          QRegularExpression::CaseInsensitiveOption)
                           .match(p.value(1));
        r.insert(p.value(0).toLower(), m.hasMatch() ? m.captured(1).toInt() : 0);
      }
    } else {
      // CHARACTER_MAXIMUM_LENGTH is NULL for a column that is not text, hence the COALESCE to the
      // same 0 that SQLite gives.
      for (const QString& f : filas(QStringLiteral("SELECT COLUMN_NAME, COALESCE(CHARACTER_MAXIMUM_LENGTH, 0) FROM "
                                                   "information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND "
                                                   "LOWER(TABLE_NAME) = LOWER('%1')")
                                        .arg(tabla))) {
        const QStringList p = f.split(u'|');
        r.insert(p.value(0).toLower(), p.value(1).toInt());
      }
    }
    return r;
  }
  void paciente() {
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'ANA')");
    sql("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('C1', 'ANA')");
  }
};

TEST_P(EsquemaFichaClinica, LaBaseAnteriorActualizadaQuedaComoUnaNuevaYOtraVezIgual) {
  const QString c = copiarGuiones({QStringLiteral("schema_36r_fichaclinica.cm")});
  // The pattern takes whatever version number the script holds, so this keeps working as that
  // number rises; the new database then declares itself version 53.
  cambiar("defaults.cm", [](QString& t) {
    EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 53)")));
  });
  // The EXPECT inside the lambda does not stop the test, so a replacement that failed is caught
  // here, before a database is built with the wrong version.
  if (HasFailure()) return;
  creador_ = ejecutor(c);
  QString descripcion;
  ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  // Proves the starting point: if the table already existed, the upgrade would have nothing to
  // show.
  EXPECT_FALSE(intentar("SELECT idPaciente FROM ClientesPacientesHistoriaMedica"));
  paciente();
  actualizar();
  // A fatal failure inside a called function only leaves that function, so the test has to stop
  // itself.
  if (HasFatalFailure()) return;
  sql("INSERT INTO ClientesPacientesHistoriaMedica (idCliente, idPaciente, FamCancer) VALUES ('C1', 'ANA', 1)");
  EXPECT_EQ(texto("SELECT COUNT(*) FROM DetalleArbol WHERE idModulo = 'VELMORA' AND idCategoria = 26179"),
            QStringLiteral("1"));
  const QStringList actualizada = estructura();

  // Turning the version back to 53 makes the upgrade run again over tables that now exist and hold
  // a row; the row, the single DetalleArbol entry and the structure must all come through
  // unchanged.
  sql("UPDATE Valores SET ValorLargo = 53 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas("SELECT idCliente, idPaciente, FamCancer FROM ClientesPacientesHistoriaMedica"),
            QStringList{QStringLiteral("C1|ANA|1")});
  EXPECT_EQ(texto("SELECT COUNT(*) FROM DetalleArbol WHERE idModulo = 'VELMORA' AND idCategoria = 26179"),
            QStringLiteral("1"));
  EXPECT_EQ(estructura(), actualizada);

  // The upgraded database is dropped for an empty one in the same test; its structure survives
  // only in the list taken above.
  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  // Running to the longer list matters: past the end value(i) is empty, so a surplus line on
  // either side counts as a difference.
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i)
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
}

TEST_P(EsquemaFichaClinica, CadaColumnaTieneElAnchoDeSuCaja) {
  crearNueva();
  for (int t = 0; t < C::kTablas; ++t) {
    const auto tabla = static_cast<C::Tabla>(t);
    SCOPED_TRACE(C::NombreTabla(tabla).toStdString());
    const QHash<QString, int> declarados = anchos(C::NombreTabla(tabla));
    QHash<QString, int> esperados{{QStringLiteral("idcliente"), 20}, {QStringLiteral("idpaciente"), 60}};
    for (const C::Campo& c : C::Textos())
      if (c.tabla == tabla) esperados.insert(QString::fromLatin1(c.columna).toLower(), c.ancho);
    for (const C::Campo& c : {C::EstadoCivil(), C::TipoUsuario()})
      if (c.tabla == tabla) esperados.insert(QString::fromLatin1(c.columna).toLower(), c.ancho);
    if (tabla == C::HistoriaMedica)
      for (const char* f : C::Familia()) esperados.insert(QString::fromLatin1(f).toLower(), 0);
    if (tabla == C::HistoriaOdontologica)
      for (const char* f : {"odontogramainicial", "odontogramafinal"}) esperados.insert(QString::fromLatin1(f), 0);
    // Comparing the name sets both ways also catches a column in the table that the field list
    // lacks, which the loop over the expected ones would miss.
    EXPECT_EQ(QSet<QString>(declarados.keyBegin(), declarados.keyEnd()),
              QSet<QString>(esperados.keyBegin(), esperados.keyEnd()));
    // The default of -1 keeps an absent column apart from one without a text width, which is 0.
    for (auto it = esperados.cbegin(); it != esperados.cend(); ++it)
      EXPECT_EQ(declarados.value(it.key(), -1), it.value()) << it.key().toStdString();
  }
  EXPECT_EQ(C::Ancho(QStringLiteral("diagnostico")), 1000);
  EXPECT_EQ(C::Ancho(QStringLiteral("FamCancer")), 0);
}

TEST_P(EsquemaFichaClinica, LlavesDeLaFicha) {
  crearNueva();
  paciente();
  sql("INSERT INTO tlvOdontograma (idCliente, idPaciente) VALUES ('C1', 'ANA')");
  const QString v = texto("SELECT MAX(idOdontograma) FROM tlvOdontograma");
  for (int t = 0; t < C::kTablas; ++t)
    sql(QStringLiteral("INSERT INTO %1 (idCliente, idPaciente) VALUES ('C1', 'ANA')")
            .arg(C::NombreTabla(static_cast<C::Tabla>(t))));
  // Both columns point at the same version, so removing that one row later tests both keys.
  sql(QStringLiteral("UPDATE ClientesPacientesHistoriaOdontologica SET OdontogramaInicial = %1, OdontogramaFinal = %1")
          .arg(v));
  // One row a patient; none for a patient that does not exist.
  EXPECT_FALSE(intentar("INSERT INTO ClientesPacientesDatosPersonales (idCliente, idPaciente) VALUES ('C1', 'ana')"));
  EXPECT_FALSE(intentar("INSERT INTO ClientesPacientesDatosPersonales (idCliente, idPaciente) VALUES ('C1', 'LUIS')"));
  EXPECT_FALSE(intentar("UPDATE ClientesPacientesHistoriaOdontologica SET OdontogramaFinal = 999999"));
  EXPECT_FALSE(intentar("DELETE FROM ClientesPacientes WHERE idPaciente = 'ANA'"));
  // Renaming the patient takes the record along.
  sql("UPDATE ClientesPacientes SET idPaciente = 'ANA MARIA' WHERE idPaciente = 'ANA'");
  for (int t = 0; t < C::kTablas; ++t)
    EXPECT_EQ(texto(QStringLiteral("SELECT idPaciente FROM %1").arg(C::NombreTabla(static_cast<C::Tabla>(t)))
                        .toUtf8()
                        .constData()),
              QStringLiteral("ANA MARIA"));
  // A chart version removed (by the appointments program, say) is no
  // longer chosen.
  sql(QStringLiteral("DELETE FROM tlvOdontograma WHERE idOdontograma = %1").arg(v));
  // One row of NULLs, not an empty result: the record outlives the chart it had chosen.
  EXPECT_EQ(filas("SELECT OdontogramaInicial, OdontogramaFinal FROM ClientesPacientesHistoriaOdontologica"),
            QStringList{QStringLiteral("NULL|NULL")});
}

VELMORA_EN_CADA_MOTOR(EsquemaFichaClinica);

}  // namespace
