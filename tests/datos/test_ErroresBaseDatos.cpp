// A statement the database fails reaches the person in the shop's words on
// both engines, whether the database object shows it or a caller builds
// its own message around the error: never the driver's or the server's
// text ("QMYSQL...", "Data too long...").
#include <gtest/gtest.h>

#include <QSqlError>

#include "ConexionDePrueba.h"
#include "ErroresBaseDatos.h"
#include "IdentificadoresReales.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "RestriccionesSQL.h"
#include "clsDB.h"

namespace {

class ErroresParaLaTienda : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    mensajes_ = std::make_unique<MensajesGuionados>();
    db_.CadenaDeConexion(cadenaConexionDePrueba(motor(), db()).texto());
    ASSERT_TRUE(db_.AbrirDB(true, true));
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("CREATE TABLE Conteos (idConteo INT NOT NULL PRIMARY KEY, "
                                               "Estacion VARCHAR(12) NULL, RealizadoPor VARCHAR(12) NOT NULL)")));
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Conteos VALUES (1, 'CAJA1', 'ANA')")));
  }
  void TearDown() override {
    db_.Conexion(QSqlDatabase());
    mensajes_.reset();
    PruebaConMotor::TearDown();
  }
  // Whether a text carries any of what the driver or the server said.
  static bool dichoPorElMotor(const QString& t, const QSqlError& e) {
    for (const QString& propio : {e.databaseText().trimmed(), e.driverText().trimmed()})
      if (!propio.isEmpty() && t.contains(propio)) return true;
    return t.contains(QLatin1String("QMYSQL")) || t.contains(QLatin1String("QSQLITE")) ||
           t.contains(QLatin1String("Unable to"), Qt::CaseInsensitive);
  }

  clsDB db_;
  std::unique_ptr<MensajesGuionados> mensajes_;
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

}  // namespace
