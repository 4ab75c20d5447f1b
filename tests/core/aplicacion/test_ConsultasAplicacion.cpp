// The statements the application object and the module connector write,
// run on every engine: the session's currency lists and the user look-ups
// of a module's own session.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "PruebaConMotor.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/ConectorModulos.h"
#include "clsDB.h"
#include "clsRecordset.h"

class ConsultasAplicacion : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    QSqlQuery q(db());
    // User ids compare without regard to case, as the program's tables declare them.
    const QString sinMayusculas = motor() == MotorPrueba::SQLite ? QStringLiteral(" COLLATE NOCASE") : QString();
    for (const QString& sql :
         {QStringLiteral("CREATE TABLE Monedas (idMoneda VARCHAR(5) PRIMARY KEY, MonedaLocal SMALLINT, "
                         "MonedaExtranjera SMALLINT)"),
          QStringLiteral("INSERT INTO Monedas VALUES ('VES', 1, 0), ('EUR', 0, 0), ('USD', 0, 1)"),
          QStringLiteral("CREATE TABLE Usuarios (idUsuario VARCHAR(20)%1 PRIMARY KEY, PermitirAcceso SMALLINT, "
                         "AsignarVendedor VARCHAR(20))")
              .arg(sinMayusculas),
          QStringLiteral("INSERT INTO Usuarios VALUES ('ANA', 1, 'V07'), ('LUIS', 0, 'V01'), ('EVA', 1, NULL), "
                         "('O''HARA', 1, 'V02')")})
      ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << " " << q.lastError().text().toStdString();
  }
  void TearDown() override {
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }

  QStringList codigos(const QString& sql) {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, sql)) << sql.toStdString();
    QStringList r;
    for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("idMoneda"));
    return r;
  }

  clsDB db_;
};

TEST_P(ConsultasAplicacion, CurrencyListsOfTheSession) {
  QString extranjeras, todas;
  Aplicacion::PrepararSQLMonedas(db_.Sintaxis(), extranjeras, todas);
  // Every currency but the local one, the foreign currency first.
  EXPECT_EQ(codigos(extranjeras), (QStringList{QStringLiteral("USD"), QStringLiteral("EUR")}));
  // Every currency, the local one last.
  const QStringList t = codigos(todas);
  ASSERT_EQ(t.size(), 3);
  EXPECT_EQ(t.last(), QStringLiteral("VES"));
}

TEST_P(ConsultasAplicacion, UserLookUpsOfAModuleSession) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  struct Caso {
    const char* usuario;
    bool acceso;
    const char* vendedor;
  };
  for (const Caso& c : {Caso{"ANA", true, "V07"}, Caso{"ana", true, "V07"}, Caso{"LUIS", false, "V01"},
                        Caso{"EVA", true, ""}, Caso{"PEDRO", false, ""}, Caso{"O'HARA", true, "V02"},
                        Caso{"X' OR '1'='1", false, ""}}) {
    SCOPED_TRACE(c.usuario);
    const QString u = QString::fromLatin1(c.usuario);
    EXPECT_EQ(ConectorModulos::UsuarioConAcceso(db_, s, u), c.acceso);
    EXPECT_EQ(ConectorModulos::VendedorAsignadoDe(db_, s, u), QString::fromLatin1(c.vendedor));
  }
}

VELMORA_EN_CADA_MOTOR(ConsultasAplicacion);
