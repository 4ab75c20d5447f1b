// The backup window: a restore is asked for before anything is replaced,
// the buttons follow the user's rights, and the folder the user ends in is
// kept for the next time.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include "../ArchivoRespaldoDePrueba.h"
#include "ArchivoZip.h"
#include "BaseRespaldable.h"
#include "CadenasDBCnxManager.h"
#include "ConexionDePrueba.h"
#include "EntornoTemporal.h"
#include "IVentanaRespaldo.h"
#include "RegistroServicios.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "ServidorMariaDB.h"
#include "clsManejadorRespaldo.h"
#include "ui/frmRespaldo.h"
#include "mensajes/ServicioMensajes.h"

class VentanaRespaldo : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    crearBaseRespaldable(db());
    m.DatosCompania(QStringLiteral("Velmora Systems"), QStringLiteral("Velmora"));
    m.SetPermisos(true, true);
    ASSERT_TRUE(m.SetCadenaConexion(cadenaConexionDePrueba(motor(), db()).texto(),
                                    motor() == MotorPrueba::MariaDB ? db().databaseName() : QString()));
    m.RutaRespaldo(entorno.ruta(QStringLiteral("respaldos")));
  }
  int ventas() {
    QSqlQuery q(db());
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM Ventas")) && q.next() ? q.value(0).toInt() : -1;
  }

  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  clsManejadorRespaldo m;
};

TEST_P(VentanaRespaldo, RestoreAsksFirstAndNoLeavesTheDatabase) {
  frmRespaldo f(m);
  mensajes.responder(vb::OK);
  QTest::mouseClick(f.bNuevo(), Qt::LeftButton);
  ASSERT_EQ(f.FlBRespaldos()->count(), 1) << mensajes.ultima().texto.toStdString();
  EXPECT_TRUE(f.FlBRespaldos()->item(0)->text().contains(motor() == MotorPrueba::SQLite ? "_SQLITE_" : "_MARIADB_"));
  ejecutarPrueba(db(), QStringLiteral("DELETE FROM Ventas"));
  mensajes.limpiar();

  // Nothing chosen: told to choose, nothing else.
  f.FlBRespaldos()->setCurrentItem(nullptr);
  f.show();
  mensajes.responder(vb::OK);
  QTest::mouseClick(f.bRestaurar(), Qt::LeftButton);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(ventas(), 0);

  // Chosen, and the question answered No.
  f.FlBRespaldos()->setCurrentRow(0);
  mensajes.limpiar();
  mensajes.responder(vb::No);
  QTest::mouseClick(f.bRestaurar(), Qt::LeftButton);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().estilo & vb::DefaultButton2) << "No must be the default answer";
  EXPECT_TRUE(mensajes.ultima().texto.contains(f.FlBRespaldos()->item(0)->text()));
  EXPECT_EQ(ventas(), 0);
  EXPECT_EQ(f.FlBRespaldos()->count(), 1) << "no safety copy without a restore";

  // Yes: restored, after a safety copy.
  mensajes.limpiar();
  mensajes.responder(vb::Yes).responder(vb::OK);
  QTest::mouseClick(f.bRestaurar(), Qt::LeftButton);
  EXPECT_EQ(ventas(), 2) << mensajes.ultima().texto.toStdString();
  EXPECT_EQ(f.FlBRespaldos()->count(), 1) << "the safety copy is listed apart";
  EXPECT_EQ(f.FlBCopiasPrevias()->count(), 1);
  EXPECT_TRUE(f.HuboOperacion());
  EXPECT_EQ(mensajes.sinGuion(), 0);
}

// The safety copy a restore adds sorts first in the list; the archive the
// user chose stays the chosen one, so a second click restores it again.
TEST_P(VentanaRespaldo, TheChosenArchiveStaysChosenAfterARestore) {
  frmRespaldo f(m);
  f.show();
  mensajes.responder(vb::OK);
  QTest::mouseClick(f.bNuevo(), Qt::LeftButton);
  ASSERT_EQ(f.FlBRespaldos()->count(), 1);
  const QString elegido = f.FlBRespaldos()->item(0)->text();
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    ejecutarPrueba(db(), QStringLiteral("DELETE FROM Ventas"));
    if (vez == 1) f.FlBRespaldos()->setCurrentRow(0);
    mensajes.limpiar();
    mensajes.responder(vb::Yes).responder(vb::OK);
    QTest::mouseClick(f.bRestaurar(), Qt::LeftButton);
    EXPECT_EQ(ventas(), 2) << mensajes.ultima().texto.toStdString();
    EXPECT_EQ(f.FlBRespaldos()->count(), 1);
    EXPECT_EQ(f.FlBCopiasPrevias()->count(), vez) << "one safety copy for each restore";
    EXPECT_EQ(f.FlBCopiasPrevias()->currentItem(), nullptr);
    ASSERT_NE(f.FlBRespaldos()->currentItem(), nullptr);
    EXPECT_EQ(f.FlBRespaldos()->currentItem()->text(), elegido);
  }
  EXPECT_EQ(mensajes.sinGuion(), 0);
}

// A server archive whose dump was cut short: the window tells it in one
// sentence, under its heading once, and the database stays as it was.
TEST_P(VentanaRespaldo, AnIncompleteDumpIsToldInOneSentence) {
  if (motor() != MotorPrueba::MariaDB) GTEST_SKIP() << "only a server's archive holds a dump";
  frmRespaldo f(m);
  f.show();
  mensajes.responder(vb::OK);
  QTest::mouseClick(f.bNuevo(), Qt::LeftButton);
  ASSERT_EQ(f.FlBRespaldos()->count(), 1);
  const QString bueno = QDir(f.RutaRespaldo()).filePath(f.FlBRespaldos()->item(0)->text());
  QByteArray manifiesto, volcado;
  ArchivoZip zip;
  ASSERT_EQ(zip.Leer(bueno, QStringLiteral("Respaldo.ini"), manifiesto, 1 << 20), ArchivoZip::kExito);
  ASSERT_EQ(zip.Leer(bueno, QStringLiteral("RespaldoDB.sql"), volcado, 1 << 26), ArchivoZip::kExito);
  volcado.truncate(volcado.size() / 2);
  const QString cortado = QDir(f.RutaRespaldo()).filePath(QStringLiteral("Respaldo_Velmora_MARIADB_2001_01_01_000000.zip"));
  ASSERT_EQ(EscribirArchivoRespaldo(cortado, manifiesto, volcado), ArchivoZip::kExito);
  f.RefrescarLista(f.RutaRespaldo());
  ejecutarPrueba(db(), QStringLiteral("DELETE FROM Ventas"));
  f.FlBRespaldos()->setCurrentItem(f.FlBRespaldos()->findItems(QFileInfo(cortado).fileName(), Qt::MatchExactly).value(0));
  mensajes.limpiar();
  mensajes.responder(vb::Yes).responder(vb::OK);
  QTest::mouseClick(f.bRestaurar(), Qt::LeftButton);
  const QString texto = mensajes.ultima().texto;
  EXPECT_TRUE(texto.contains(QStringLiteral("incompleto"))) << texto.toStdString();
  EXPECT_EQ(texto.count(CadenasDBCnxManager::texto(35106)), 1) << texto.toStdString();
  EXPECT_FALSE(texto.contains(u'\n')) << texto.toStdString();
  EXPECT_EQ(ventas(), 0);
  EXPECT_EQ(f.FlBRespaldos()->count(), 2);
  EXPECT_EQ(f.FlBCopiasPrevias()->count(), 0) << "no safety copy of a restore that changed nothing";
}

// What the window says while it restores is the restore's from the start
// (it said it was backing up until the first step of the restore), and an
// archive of another database the person declines is no failure: it is
// told without the failure's heading.
TEST_P(VentanaRespaldo, WhileItRestoresItSaysSoAndADeclinedArchiveIsNoFailure) {
  ejecutarPrueba(db(), QStringLiteral("CREATE TABLE InstanciaDB (InstanciaDB VARCHAR(38) NOT NULL PRIMARY KEY)"));
  ejecutarPrueba(db(), QStringLiteral("INSERT INTO InstanciaDB (InstanciaDB) VALUES ('TIENDA-A')"));
  frmRespaldo f(m);
  f.show();
  mensajes.responder(vb::OK);
  QTest::mouseClick(f.bNuevo(), Qt::LeftButton);
  ASSERT_EQ(f.FlBRespaldos()->count(), 1);
  // The archive is now another database's.
  ejecutarPrueba(db(), QStringLiteral("UPDATE InstanciaDB SET InstanciaDB = 'TIENDA-B'"));
  ejecutarPrueba(db(), QStringLiteral("DELETE FROM Ventas"));
  f.FlBRespaldos()->setCurrentRow(0);
  const QLabel* progreso = f.findChild<QLabel*>(QStringLiteral("lblProgresoConexion"));
  ASSERT_NE(progreso, nullptr);
  class MensajesConProgreso : public MensajesGuionados {
   public:
    explicit MensajesConProgreso(const QLabel* l) : l_(l) {}
    int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
      progresos << l_->text();
      return MensajesGuionados::MsgBox(texto, estilo, titulo);
    }
    QStringList progresos;

   private:
    const QLabel* l_;
  } guion(progreso);
  guion.responder(vb::Yes).responder(vb::No).responder(vb::OK);
  QTest::mouseClick(f.bRestaurar(), Qt::LeftButton);
  ASSERT_EQ(guion.preguntas().size(), 3u);
  EXPECT_TRUE(guion.preguntas()[1].texto.contains(QStringLiteral("es un respaldo de otra base de datos")))
      << guion.preguntas()[1].texto.toStdString();
  EXPECT_EQ(guion.progresos[1], CadenasDBCnxManager::texto(63835));
  const auto& dicho = guion.ultima();
  EXPECT_TRUE(dicho.estilo & vb::Information) << dicho.estilo;
  EXPECT_FALSE(dicho.texto.contains(CadenasDBCnxManager::texto(35106))) << dicho.texto.toStdString();
  EXPECT_TRUE(dicho.texto.contains(QStringLiteral("No se restauró"))) << dicho.texto.toStdString();
  EXPECT_EQ(ventas(), 0);
  EXPECT_EQ(f.FlBCopiasPrevias()->count(), 0);
}

// The safety copies stand apart from the backups, newest first, no more
// than the settings keep; choosing one undoes the restore that took it.
TEST_P(VentanaRespaldo, TheSafetyCopiesAreListedApartAndUndoARestore) {
  clsManejadorRespaldo::CopiasPreviasAConservar(2);
  frmRespaldo f(m);
  f.show();
  EXPECT_TRUE(f.FlBCopiasPrevias()->isHidden()) << "no copies yet";
  mensajes.responder(vb::OK);
  QTest::mouseClick(f.bNuevo(), Qt::LeftButton);
  ASSERT_EQ(f.FlBRespaldos()->count(), 1);
  const QString respaldo = f.FlBRespaldos()->item(0)->text();
  QStringList tomadas;
  for (int vez = 1; vez <= 3; ++vez) {
    SCOPED_TRACE(vez);
    // Each restore replaces one sale more than the last.
    ejecutarPrueba(db(), QStringLiteral("DELETE FROM Ventas"));
    QTest::qWait(1100);  // the copies' names carry the second they were taken
    f.FlBRespaldos()->setCurrentRow(0);
    mensajes.limpiar();
    mensajes.responder(vb::Yes).responder(vb::OK);
    QTest::mouseClick(f.bRestaurar(), Qt::LeftButton);
    ASSERT_EQ(ventas(), 2) << mensajes.ultima().texto.toStdString();
    ASSERT_GE(f.FlBCopiasPrevias()->count(), 1);
    tomadas.prepend(f.FlBCopiasPrevias()->item(0)->text());
  }
  EXPECT_FALSE(f.FlBCopiasPrevias()->isHidden());
  ASSERT_EQ(f.FlBCopiasPrevias()->count(), 2);
  EXPECT_EQ(f.FlBCopiasPrevias()->item(0)->text(), tomadas[0]);
  EXPECT_EQ(f.FlBCopiasPrevias()->item(1)->text(), tomadas[1]);
  ASSERT_EQ(f.FlBRespaldos()->count(), 1);
  EXPECT_EQ(f.FlBRespaldos()->item(0)->text(), respaldo) << "no safety copy among the backups";

  // One archive chosen at a time: a copy takes the choice from the backups.
  // The oldest one kept is restored: the new safety copy this restore takes
  // must not remove it first.
  f.FlBCopiasPrevias()->setCurrentRow(1);
  EXPECT_EQ(f.FlBRespaldos()->currentItem(), nullptr);
  mensajes.limpiar();
  mensajes.responder(vb::Yes).responder(vb::OK);
  QTest::mouseClick(f.bRestaurar(), Qt::LeftButton);
  ASSERT_FALSE(mensajes.preguntas().empty());
  EXPECT_TRUE(mensajes.preguntas().front().texto.contains(tomadas[1])) << mensajes.ultima().texto.toStdString();
  EXPECT_EQ(ventas(), 0) << "the copies were taken with no sales: " << mensajes.ultima().texto.toStdString();
  ASSERT_NE(f.FlBCopiasPrevias()->currentItem(), nullptr);
  EXPECT_EQ(f.FlBCopiasPrevias()->currentItem()->text(), tomadas[1]);
  EXPECT_EQ(mensajes.sinGuion(), 0);
  clsManejadorRespaldo::CopiasPreviasAConservar(3);
}

// Another computer on the server database: the restore's question names it
// before asking, and its session is gone once the restore ran.
TEST_P(VentanaRespaldo, TheQuestionNamesTheOtherStationsAndTheRestoreEndsTheirSessions) {
  if (motor() != MotorPrueba::MariaDB) GTEST_SKIP() << "only a server has other stations";
  frmRespaldo f(m);
  f.show();
  mensajes.responder(vb::OK);
  QTest::mouseClick(f.bNuevo(), Qt::LeftButton);
  ASSERT_EQ(f.FlBRespaldos()->count(), 1);
  // Opened by another program: not one of this program's sessions.
  QSqlDatabase otra = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("otro_equipo"));
  otra.setUserName(ServidorMariaDB::compartido().usuario());
  otra.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + ServidorMariaDB::compartido().socket());
  otra.setDatabaseName(db().databaseName());
  ASSERT_TRUE(otra.open());
  ASSERT_TRUE(QSqlQuery(otra).exec(QStringLiteral("SELECT COUNT(*) FROM Ventas")));

  f.FlBRespaldos()->setCurrentRow(0);
  mensajes.limpiar();
  mensajes.responder(vb::Yes).responder(vb::OK);
  QTest::mouseClick(f.bRestaurar(), Qt::LeftButton);
  ASSERT_FALSE(mensajes.preguntas().empty());
  const QString pregunta = mensajes.preguntas().front().texto;
  const qsizetype aviso =
      pregunta.indexOf(QStringLiteral("Otros equipos están trabajando ahora con esta base de datos: localhost."));
  EXPECT_GE(aviso, 0) << pregunta.toStdString();
  EXPECT_LT(aviso, pregunta.lastIndexOf(u'?')) << "told before the question itself: " << pregunta.toStdString();
  EXPECT_EQ(ventas(), 2) << mensajes.ultima().texto.toStdString();
  EXPECT_FALSE(QSqlQuery(otra).exec(QStringLiteral("SELECT COUNT(*) FROM Ventas"))) << "its session was ended";
  otra.close();
  otra = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("otro_equipo"));

  // With nobody else on the database the question says nothing of others.
  mensajes.limpiar();
  mensajes.responder(vb::No);
  f.FlBRespaldos()->setCurrentRow(0);
  QTest::mouseClick(f.bRestaurar(), Qt::LeftButton);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_FALSE(mensajes.ultima().texto.contains(QStringLiteral("Otros equipos")));
}

TEST_P(VentanaRespaldo, ButtonsFollowTheRights) {
  struct Caso {
    bool respaldo, restauracion;
  };
  for (const Caso c : {Caso{true, false}, Caso{false, true}}) {
    m.SetPermisos(c.respaldo, c.restauracion);
    frmRespaldo f(m);
    EXPECT_EQ(f.bNuevo()->isEnabled(), c.respaldo);
    EXPECT_EQ(f.bRestaurar()->isEnabled(), c.restauracion);
  }
}

VELMORA_EN_CADA_MOTOR(VentanaRespaldo);

namespace {
class VentanaContada : public IVentanaRespaldo {
 public:
  int veces = 0;
  bool Mostrar(clsManejadorRespaldo&) override { return ++veces, true; }
};
}  // namespace

TEST(VentanaRespaldoDesatendida, BuildsNoWindowAndSaysSo) {
  auto ventana = std::make_shared<VentanaContada>();
  RegistroServicios::Instalar<IVentanaRespaldo>(ventana);
  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  ServicioMensajes::establecerDesatendido(true);
  BaseDePruebas base(MotorPrueba::SQLite);
  ASSERT_TRUE(base.abrir());
  crearBaseRespaldable(base.db());
  clsManejadorRespaldo m;
  m.SetPermisos(true, true);
  ASSERT_TRUE(m.SetCadenaConexion(cadenaConexionDePrueba(MotorPrueba::SQLite, base.db()).texto(), QString()));
  EXPECT_FALSE(m.VentanaRespaldoDB());
  EXPECT_FALSE(m.UltimoError().isEmpty());
  EXPECT_EQ(ventana->veces, 0);
  ServicioMensajes::establecerDesatendido(false);
  EXPECT_TRUE(m.VentanaRespaldoDB());
  EXPECT_EQ(ventana->veces, 1);
  RegistroServicios::Retirar<IVentanaRespaldo>();
}
