// A statement refused by the database's own rules shows the system's
// sentence, the same on both engines: a record still referred to, a
// reference to a record that does not exist, a code already taken, a value
// a rule of the table refuses.
#include <gtest/gtest.h>

#include <QSqlError>

#include "ConexionDePrueba.h"
#include "ErroresBaseDatos.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "RestriccionesSQL.h"
#include "clsDB.h"
#include "clsSentenciaPreparada.h"

namespace {

class Restricciones : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    mensajes_ = std::make_unique<MensajesGuionados>();
    db_.CadenaDeConexion(cadenaConexionDePrueba(motor(), db()).texto());
    ASSERT_TRUE(db_.AbrirDB(true, true));
    for (const char* s : {
             "CREATE TABLE Departamentos (idDepartamento VARCHAR(12) NOT NULL PRIMARY KEY, Descripcion VARCHAR(40))",
             "CREATE TABLE Items (idItem VARCHAR(20) NOT NULL PRIMARY KEY, idDepartamento VARCHAR(12) NOT NULL, "
             "Plu VARCHAR(10) NULL, CONSTRAINT FK_Items_Departamentos FOREIGN KEY (idDepartamento) "
             "REFERENCES Departamentos (idDepartamento))",
             "CREATE UNIQUE INDEX UQ_Items_Plu ON Items (Plu)",
             "CREATE TABLE Precios (idItem VARCHAR(20) NOT NULL PRIMARY KEY, Precio INT NOT NULL, "
             "CONSTRAINT CK_Precios_Precio CHECK (Precio >= 0))",
             "INSERT INTO Departamentos VALUES ('ROPA', 'Ropa'), ('VACIO', 'Sin items')",
             "INSERT INTO Items VALUES ('CAMISA', 'ROPA', '100')",
         })
      ASSERT_TRUE(db_.EjecutarSQL(QString::fromUtf8(s))) << s;
  }
  void TearDown() override {
    db_.Conexion(QSqlDatabase());
    mensajes_.reset();
    PruebaConMotor::TearDown();
  }
  // The one message a failed statement showed.
  QString mensaje() const { return mensajes_->preguntas().empty() ? QString() : mensajes_->ultima().texto; }

  clsDB db_;
  std::unique_ptr<MensajesGuionados> mensajes_;
};

TEST_P(Restricciones, CadaRechazoDiceLoSuyo) {
  const bool mariadb = motor() == MotorPrueba::MariaDB;
  const struct {
    const char* nombre;
    const char* sentencia;
    QString texto;
  } casos[] = {
      {"eliminar un departamento en uso", "DELETE FROM Departamentos WHERE idDepartamento = 'ROPA'",
       RestriccionesSQL::kTextoEnUso},
      {"un item de un departamento que no existe", "INSERT INTO Items VALUES ('PANTALON', 'NADA', NULL)",
       RestriccionesSQL::kTextoReferenciaInexistente},
      {"un codigo repetido", "INSERT INTO Departamentos VALUES ('ROPA', 'Otra')", RestriccionesSQL::kTextoYaExiste},
      {"un valor unico repetido", "INSERT INTO Items VALUES ('FALDA', 'ROPA', '100')",
       RestriccionesSQL::kTextoYaExiste},
      // SQLite does not say which side of the reference refused.
      {"cambiar el departamento por uno que no existe", "UPDATE Items SET idDepartamento = 'NADA'",
       mariadb ? RestriccionesSQL::kTextoReferenciaInexistente : RestriccionesSQL::kTextoRelacionado},
      {"cambiar el codigo de un departamento en uso",
       "UPDATE Departamentos SET idDepartamento = 'ROPA2' WHERE idDepartamento = 'ROPA'",
       mariadb ? RestriccionesSQL::kTextoEnUso : RestriccionesSQL::kTextoRelacionado},
      {"un valor que una regla de la tabla rechaza", "INSERT INTO Precios VALUES ('CAMISA', -1)",
       RestriccionesSQL::kTextoValorNoPermitido},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    mensajes_->limpiar();
    EXPECT_FALSE(db_.EjecutarSQL(QString::fromUtf8(c.sentencia)));
    ASSERT_EQ(mensajes_->preguntas().size(), 1u);
    EXPECT_EQ(mensaje(), c.texto);
    EXPECT_EQ(mensajes_->ultima().titulo, QStringLiteral("Velmora"));
    EXPECT_NE(RestriccionesSQL::Clasificar(db_.UltimoError(), mariadb, QString::fromUtf8(c.sentencia)),
              RestriccionesSQL::Tipo::Ninguna);
  }
  // The rule is named as the table declares it; other refusals name none.
  EXPECT_FALSE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Precios VALUES ('CAMISA', -1)")));
  EXPECT_EQ(RestriccionesSQL::ReglaIncumplida(db_.UltimoError(), mariadb), QStringLiteral("CK_Precios_Precio"));
  EXPECT_FALSE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Departamentos VALUES ('ROPA', 'Otra')")));
  EXPECT_TRUE(RestriccionesSQL::ReglaIncumplida(db_.UltimoError(), mariadb).isEmpty());
  // Nothing of them was written; the unused department still goes.
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT idItem, idDepartamento FROM Items")));
  EXPECT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(rs.Texto(QStringLiteral("idDepartamento")), QStringLiteral("ROPA"));
  mensajes_->limpiar();
  EXPECT_TRUE(db_.EjecutarSQL(QStringLiteral("DELETE FROM Departamentos WHERE idDepartamento = 'VACIO'")));
  EXPECT_TRUE(mensajes_->preguntas().empty());
}

TEST_P(Restricciones, ConValoresAtadosEnTransaccionYSinAviso) {
  // Bound values and a kept statement go the same way.
  EXPECT_FALSE(db_.EjecutarSQLParam(QStringLiteral("DELETE FROM Departamentos WHERE idDepartamento = ?"), nullptr,
                                    {QStringLiteral("ROPA")}));
  EXPECT_EQ(mensaje(), RestriccionesSQL::kTextoEnUso);
  mensajes_->limpiar();
  auto s = db_.Preparar(QStringLiteral("INSERT INTO Departamentos VALUES (?, ?)"));
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->Ejecutar({QStringLiteral("ROPA"), QStringLiteral("x")}));
  EXPECT_EQ(mensaje(), RestriccionesSQL::kTextoYaExiste);

  // Inside a transaction the sentence waits for its end.
  mensajes_->limpiar();
  ASSERT_TRUE(db_.vBeginTrans());
  EXPECT_FALSE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Items VALUES ('PANTALON', 'NADA', NULL)")));
  EXPECT_TRUE(mensajes_->preguntas().empty());
  db_.vRollBackTrans();
  ASSERT_EQ(mensajes_->preguntas().size(), 1u);
  EXPECT_EQ(mensaje(), RestriccionesSQL::kTextoReferenciaInexistente);

  // Unasked, nothing is shown; any other error is told in the shop's words
  // too, never in the engine's.
  mensajes_->limpiar();
  EXPECT_FALSE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Departamentos VALUES ('ROPA', 'x')"), nullptr,
                               {.avisarError = false}));
  EXPECT_TRUE(mensajes_->preguntas().empty());
  EXPECT_FALSE(db_.EjecutarSQL(QStringLiteral("INSERT INTO NoExiste VALUES (1)")));
  ASSERT_EQ(mensajes_->preguntas().size(), 1u);
  EXPECT_EQ(mensaje(), ErroresBaseDatos::kTextoOtra);
}

VELMORA_EN_CADA_MOTOR(Restricciones);

TEST(RestriccionesSQL, SinErrorNoHayRechazo) {
  EXPECT_EQ(RestriccionesSQL::Clasificar(QSqlError(), true), RestriccionesSQL::Tipo::Ninguna);
  EXPECT_EQ(RestriccionesSQL::Clasificar(QSqlError(), false), RestriccionesSQL::Tipo::Ninguna);
  EXPECT_TRUE(RestriccionesSQL::Texto(RestriccionesSQL::Tipo::Ninguna).isEmpty());
  EXPECT_TRUE(RestriccionesSQL::ReglaIncumplida(QSqlError(), true).isEmpty());
}

}  // namespace
