// An idle station whose server goes away: the question on the screen (the
// program's own message boxes) closes by itself once the server answers
// again, and the statement that met the lost link then runs on the new
// one. The station works under a daily login the program makes; the
// server "goes away" as its socket disappears and "comes back" when it is
// there again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <unistd.h>

#include "CadenaConexion.h"
#include "ConexionDePrueba.h"
#include "CuentaDiaria.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "RestauracionEnCurso.h"
#include "ServidorMariaDB.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/MensajesQt.h"

namespace {

QMessageBox* cajaVisible() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
  return nullptr;
}

class ReconexionServidor : public PruebaConMotor {
 protected:
  void SetUp() override {
    if (GetParam() != MotorPrueba::MariaDB) GTEST_SKIP() << "an embedded database has no server to lose";
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    login_ = QStringLiteral("reconecta_%1").arg(getpid());
    QString error;
    ASSERT_TRUE(QSqlQuery(db()).exec(QStringLiteral("CREATE TABLE Articulos (Codigo VARCHAR(20) NOT NULL PRIMARY KEY)")));
    ASSERT_TRUE(QSqlQuery(db()).exec(QStringLiteral("INSERT INTO Articulos (Codigo) VALUES ('A1'), ('A2')")));
    ASSERT_TRUE(CuentaDiaria::Crear(db(), db().databaseName(), login_, QStringLiteral("Clave.1"),
                                    QStringLiteral("localhost"), &error))
        << error.toStdString();
    socket_ = entorno_.ruta(QStringLiteral("servidor.sock"));
    ASSERT_TRUE(QFile::link(ServidorMariaDB::compartido().socket(), socket_));
  }
  void TearDown() override {
    if (!login_.isEmpty() && db().isOpen())
      for (const QString& h : CuentaDiaria::HostsRespaldo())
        for (const QString& u : {login_, CuentaDiaria::LoginRespaldo(login_)})
          QSqlQuery(db()).exec(QStringLiteral("DROP USER IF EXISTS '%1'@'%2'").arg(u, h));
    PruebaConMotor::TearDown();
  }
  QString cadenaDiaria() const {
    CadenaConexion c;
    c.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
    c.establecer(QStringLiteral("Socket"), socket_);
    c.establecer(QStringLiteral("User ID"), login_);
    c.establecer(QStringLiteral("Password"), QStringLiteral("Clave.1"));
    c.establecer(QStringLiteral("Database"), db().databaseName());
    return c.texto();
  }

  EntornoTemporal entorno_;
  QString login_;
  QString socket_;
};

TEST_P(ReconexionServidor, LaPreguntaSeCierraSolaCuandoElServidorVuelve) {
  MensajesGuionados guion;  // restores the prompt service afterwards
  MensajesQt pantalla;
  ServicioMensajes::establecer(&pantalla);
  clsDB estacion;
  estacion.CadenaDeConexion(cadenaDiaria());
  ASSERT_TRUE(estacion.AbrirDB(true, true));
  ASSERT_FALSE(CuentaDiaria::EsAdministrador(estacion.Conexion()));

  // The server goes away: its socket is gone and the station's session
  // ends.
  ASSERT_TRUE(QFile::remove(socket_));
  matarSesionDePrueba(db(), estacion.IdSesionServidor());
  if (HasFatalFailure()) return;

  QString texto;
  bool volvio = false, seRindio = false;
  // Once the box is on the screen the server comes back; nobody touches
  // the box.
  std::function<void()> mirar = [&] {
    if (QMessageBox* box = cajaVisible()) {
      texto = box->text();
      volvio = QFile::link(ServidorMariaDB::compartido().socket(), socket_);
      return;
    }
    QTimer::singleShot(100, mirar);
  };
  QTimer::singleShot(100, mirar);
  // Should it never close, the test ends it instead of hanging.
  QTimer::singleShot(20000, [&] {
    if (QMessageBox* box = cajaVisible()) {
      seRindio = true;
      box->button(QMessageBox::Cancel)->click();
    }
  });
  clsRecordset rs;
  const bool leyo =
      estacion.AbrirRs(rs, QStringLiteral("SELECT Codigo FROM Articulos ORDER BY Codigo"), {.avisarError = false});
  ServicioMensajes::establecer(&guion);
  ASSERT_TRUE(volvio) << "the question never showed";
  EXPECT_FALSE(seRindio) << "the box stayed after the server came back";
  EXPECT_TRUE(texto.contains(socket_)) << texto.toStdString();
  EXPECT_FALSE(texto.contains(QStringLiteral("Clave.1")));
  ASSERT_TRUE(leyo);
  EXPECT_EQ(rs.RecordCount(), 2);
  EXPECT_EQ(cajaVisible(), nullptr);
  EXPECT_TRUE(guion.preguntas().empty());
}

// A station whose session ended because another computer is restoring the
// database: the box says so (not that the server is lost), and closes by
// itself once the restore lets go of the database; the statement then runs.
TEST_P(ReconexionServidor, DuranteUnaRestauracionAjenaEsperaConSuAvisoYSigue) {
  MensajesGuionados guion;
  MensajesQt pantalla;
  ServicioMensajes::establecer(&pantalla);
  clsDB estacion;
  estacion.CadenaDeConexion(cadenaDiaria());
  ASSERT_TRUE(estacion.AbrirDB(true, true));

  // The other computer's restore: its lock, on a session of another program.
  QSqlDatabase otra = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("restaurador"));
  otra.setUserName(ServidorMariaDB::compartido().usuario());
  otra.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + ServidorMariaDB::compartido().socket());
  ASSERT_TRUE(otra.open());
  {
    QSqlQuery q(otra);
    q.prepare(QStringLiteral("SELECT GET_LOCK(?, 0)"));
    q.addBindValue(RestauracionEnCurso::NombreBloqueo(db().databaseName()));
    ASSERT_TRUE(q.exec() && q.next() && q.value(0).toInt() == 1);
  }
  matarSesionDePrueba(db(), estacion.IdSesionServidor());
  if (HasFatalFailure()) return;

  QString texto;
  bool solto = false, seRindio = false;
  QObject contexto;
  std::function<void()> mirar = [&] {
    if (QMessageBox* box = cajaVisible()) {
      texto = box->text();
      QSqlQuery q(otra);
      q.prepare(QStringLiteral("SELECT RELEASE_LOCK(?)"));
      q.addBindValue(RestauracionEnCurso::NombreBloqueo(db().databaseName()));
      solto = q.exec();
      return;
    }
    QTimer::singleShot(100, &contexto, mirar);
  };
  QTimer::singleShot(100, &contexto, mirar);
  QTimer::singleShot(20000, &contexto, [&] {
    if (QMessageBox* box = cajaVisible()) {
      seRindio = true;
      box->button(QMessageBox::Cancel)->click();
    }
  });
  clsRecordset rs;
  const bool leyo =
      estacion.AbrirRs(rs, QStringLiteral("SELECT Codigo FROM Articulos ORDER BY Codigo"), {.avisarError = false});
  ServicioMensajes::establecer(&guion);
  otra.close();
  otra = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("restaurador"));
  ASSERT_TRUE(solto) << "the box never showed";
  EXPECT_FALSE(seRindio) << "the box stayed after the restore ended";
  EXPECT_TRUE(texto.contains(QStringLiteral("Se está restaurando la base de datos %1 en el servidor.")
                                 .arg(db().databaseName())))
      << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("se cierra solo"))) << texto.toStdString();
  ASSERT_TRUE(leyo);
  EXPECT_EQ(rs.RecordCount(), 2);
  EXPECT_EQ(cajaVisible(), nullptr);
}

VELMORA_EN_CADA_MOTOR(ReconexionServidor);

}  // namespace
