// A statement refused by the database's own rules shows the system's
// sentence, the same on both engines: a record still referred to, a
// reference to a record that does not exist, a code already taken, a value
// a rule of the table refuses; and any other failure is told in the shop's
// words.
#include <gtest/gtest.h>

#include <QSqlError>

#include "ConexionDePrueba.h"
#include "ErroresBaseDatos.h"
#include "IdentificadoresReales.h"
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

// Any other failure too, whether the database object shows it or a caller
// builds its own message around the error: never the driver's or the
// server's text ("QMYSQL...", "Data too long...").
class ErroresParaLaTienda : public Restricciones {
 protected:
  void SetUp() override {
    Restricciones::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("CREATE TABLE Conteos (idConteo INT NOT NULL PRIMARY KEY, "
                                               "Estacion VARCHAR(12) NULL, RealizadoPor VARCHAR(12) NOT NULL)")));
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Conteos VALUES (1, 'CAJA1', 'ANA')")));
  }
  // Whether a text carries any of what the driver or the server said.
  static bool dichoPorElMotor(const QString& t, const QSqlError& e) {
    for (const QString& propio : {e.databaseText().trimmed(), e.driverText().trimmed()})
      if (!propio.isEmpty() && t.contains(propio)) return true;
    return t.contains(QLatin1String("QMYSQL")) || t.contains(QLatin1String("QSQLITE")) ||
           t.contains(QLatin1String("Unable to"), Qt::CaseInsensitive);
  }
};

TEST_P(ErroresParaLaTienda, CadaFallaSeDiceConPalabrasDeLaTienda) {
  const bool mariadb = motor() == MotorPrueba::MariaDB;
  const struct {
    const char* nombre;
    QString sentencia;
    QString texto;
    bool soloMariaDB;
  } casos[] = {
      // A station's identifier in a column of 12 (SQLite keeps any length).
      {"un dato mas largo que su columna",
       QStringLiteral("UPDATE Conteos SET Estacion = '%1' WHERE idConteo = 1").arg(reales::Estacion()),
       ErroresBaseDatos::kTextoDatoLargo, true},
      {"un dato que falta", QStringLiteral("INSERT INTO Conteos (idConteo, RealizadoPor) VALUES (2, NULL)"),
       ErroresBaseDatos::kTextoDatoFaltante, false},
      {"un codigo repetido", QStringLiteral("INSERT INTO Conteos VALUES (1, 'CAJA2', 'LUIS')"),
       RestriccionesSQL::kTextoYaExiste, false},
      {"cualquier otra falla", QStringLiteral("UPDATE ConteosQueNoHay SET Estacion = 'X'"),
       ErroresBaseDatos::kTextoOtra, false},
  };
  for (const auto& c : casos) {
    if (c.soloMariaDB && !mariadb) continue;
    SCOPED_TRACE(c.nombre);
    // The database object's own message.
    mensajes_->limpiar();
    EXPECT_FALSE(db_.EjecutarSQL(c.sentencia));
    ASSERT_EQ(mensajes_->preguntas().size(), 1u);
    EXPECT_EQ(mensajes_->ultima().texto, c.texto);
    const QSqlError error = db_.UltimoError();
    EXPECT_FALSE(dichoPorElMotor(mensajes_->ultima().texto, error)) << mensajes_->ultima().texto.toStdString();
    EXPECT_EQ(db_.TextoUltimoError(), c.texto);

    // A caller's message around the error it was handed: the server's text
    // with the driver's, or the server's alone.
    mensajes_->limpiar();
    EXPECT_FALSE(db_.EjecutarSQL(c.sentencia, nullptr, {.avisarError = false}));
    EXPECT_TRUE(mensajes_->preguntas().empty());
    for (const QString& dicho : {db_.UltimoError().text(), db_.UltimoError().databaseText()}) {
      ServicioMensajes::MsgBox(QStringLiteral("No se pudo guardar el documento: ") + dicho, vb::Exclamation,
                               QStringLiteral("Velmora"));
      ASSERT_FALSE(mensajes_->preguntas().empty());
      EXPECT_EQ(mensajes_->ultima().texto, QStringLiteral("No se pudo guardar el documento: ") + c.texto);
    }
  }
  // Nothing of it was written.
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT Estacion, RealizadoPor FROM Conteos")));
  EXPECT_EQ(rs.RecordCount(), 1);
  EXPECT_EQ(rs.Texto(QStringLiteral("Estacion")), QStringLiteral("CAJA1"));
}

// A message of the system's own passes as it is, a refusal the program
// makes itself is shown in its own words, and without an error there is
// nothing to say.
TEST_P(ErroresParaLaTienda, LoPropioPasaComoEs) {
  mensajes_->limpiar();
  EXPECT_FALSE(db_.EjecutarSQLParam(QStringLiteral("UPDATE Conteos SET Estacion = ? WHERE idConteo = ?"), nullptr,
                                    {QStringLiteral("CAJA2"), 1, 2}));
  ASSERT_EQ(mensajes_->preguntas().size(), 1u);
  EXPECT_EQ(mensajes_->ultima().texto, QStringLiteral("La sentencia espera 2 valores y recibió 3."));
  EXPECT_EQ(db_.TextoUltimoError(), QStringLiteral("La sentencia espera 2 valores y recibió 3."));

  EXPECT_FALSE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Conteos VALUES (1, 'CAJA2', 'LUIS')")));
  mensajes_->limpiar();
  const QString propio = QStringLiteral("Esta operación no tiene renglones");
  ServicioMensajes::MsgBox(propio, vb::Exclamation, QStringLiteral("Velmora"));
  EXPECT_EQ(mensajes_->ultima().texto, propio);
  EXPECT_TRUE(ErroresBaseDatos::TextoParaUsuario(QSqlError(), motor() == MotorPrueba::MariaDB).isEmpty());
  EXPECT_EQ(ErroresBaseDatos::Clasificar(QSqlError(), true), ErroresBaseDatos::Clase::Ninguna);
}

VELMORA_EN_CADA_MOTOR(ErroresParaLaTienda);

TEST(RestriccionesSQL, SinErrorNoHayRechazo) {
  EXPECT_EQ(RestriccionesSQL::Clasificar(QSqlError(), true), RestriccionesSQL::Tipo::Ninguna);
  EXPECT_EQ(RestriccionesSQL::Clasificar(QSqlError(), false), RestriccionesSQL::Tipo::Ninguna);
  EXPECT_TRUE(RestriccionesSQL::Texto(RestriccionesSQL::Tipo::Ninguna).isEmpty());
  EXPECT_TRUE(RestriccionesSQL::ReglaIncumplida(QSqlError(), true).isEmpty());
}

}  // namespace
