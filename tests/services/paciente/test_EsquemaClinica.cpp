// The clinic's tables on each engine: a database of the layout before them,
// upgraded, gets the very tables of a new one, and the upgrade runs again
// without losing a row; a customer's new code follows onto its patients
// and histories, a customer with patients stays, and a history's identity
// is never given twice.
#include <gtest/gtest.h>

#include "PruebaEsquemaMotor.h"

namespace {

class EsquemaClinica : public PruebaEsquemaMotor {};

TEST_P(EsquemaClinica, LaBaseAnteriorActualizadaQuedaComoUnaNuevaYOtraVezIgual) {
  // The later clinic scripts refer to the patients' table, so they go too.
  const QString c = copiarGuiones({QStringLiteral("schema_36a_clinica.cm"), QStringLiteral("schema_36o_odontograma.cm"),
                                   QStringLiteral("schema_36r_fichaclinica.cm"), QStringLiteral("schema_36s_aseguradoras.cm")});
  cambiar("defaults.cm", [](QString& t) {
    EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 46)")));
  });
  if (HasFailure()) return;
  creador_ = ejecutor(c);
  QString descripcion;
  ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  EXPECT_FALSE(intentar("SELECT idPaciente FROM ClientesPacientes"));
  actualizar();
  if (HasFatalFailure()) return;
  sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'ANA')");
  sql("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('C1', 'ANA')");
  sql("INSERT INTO ServiciosHistorias (idHistoria, idCliente, idPaciente) VALUES ('000001', 'C1', 'ANA')");
  const QStringList actualizada = estructura();

  sql("UPDATE Valores SET ValorLargo = 46 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas("SELECT idHistoria, idCliente, idPaciente, Habilitada, Activa FROM ServiciosHistorias"),
            QStringList{QStringLiteral("000001|C1|ANA|1|1")});
  EXPECT_EQ(estructura(), actualizada);

  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i)
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
}

TEST_P(EsquemaClinica, LlavesDePacientesEHistorias) {
  crearNueva();
  sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'ANA')");
  sql("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('C1', 'ANA')");
  EXPECT_FALSE(intentar("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('C1', 'ana')"));
  EXPECT_FALSE(intentar("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('NADIE', 'ANA')"));
  sql("INSERT INTO ServiciosHistorias (idHistoria, idCliente, idPaciente, Activa) VALUES ('000001', 'C1', 'ANA', 0)");
  sql("INSERT INTO ServiciosHistorias (idHistoria, idCliente, idPaciente) VALUES ('000002', 'C1', 'ANA')");
  EXPECT_FALSE(intentar("DELETE FROM Clientes WHERE idCliente = 'C1'"));
  sql("UPDATE Clientes SET idCliente = 'C9' WHERE idCliente = 'C1'");
  EXPECT_EQ(filas("SELECT idCliente FROM ClientesPacientes"), QStringList{QStringLiteral("C9")});
  EXPECT_EQ(filas("SELECT DISTINCT idCliente FROM ServiciosHistorias"), QStringList{QStringLiteral("C9")});
  // The last identity, deleted, is not given again.
  const int ultima = valor("SELECT MAX(CodigoHistoria) FROM ServiciosHistorias").toInt();
  sql(QStringLiteral("DELETE FROM ServiciosHistorias WHERE CodigoHistoria = %1").arg(ultima));
  sql("INSERT INTO ServiciosHistorias (idHistoria, idCliente, idPaciente) VALUES ('000003', 'C9', 'ANA')");
  EXPECT_GT(valor("SELECT MAX(CodigoHistoria) FROM ServiciosHistorias").toInt(), ultima);
}

VELMORA_EN_CADA_MOTOR(EsquemaClinica);

}  // namespace
