// The code a review row's new item is given: made a standard code, then
// looked up among the items on each engine (MariaDB through the program's
// own login), hidden items and quotes included; a failed look-up is never
// taken for a free code.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <unistd.h>

#include "AperturaConexion.h"
#include "BaseConSuLogin.h"
#include "BaseDePruebas.h"
#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "EstadoDBCnxManager.h"
#include "MensajesGuionados.h"
#include "ReconocimientoBaseDatos.h"
#include "ServidorMariaDB.h"
#include "UbicacionScripts.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "importar/CodigoNuevoItem.h"

namespace {

// Blanks at the ends go before inner ones turn into underscores, so " ab c " gives AB_C and not
// _AB_C_; a text of blanks alone ends up empty. The sixteen letters are cut to twelve, and ñ and ú
// must become capitals too.
TEST(CodigoNuevoItemAcomodar, ComoUnCodigoDeItem) {
  const struct {
    const char* escrito;
    const char* codigo;
  } casos[] = {{" ab c ", "AB_C"}, {"abcdefghijklmnop", "ABCDEFGHIJKL"}, {"   ", ""}, {"t-1", "T-1"},
               {"ñandú 1", "ÑANDÚ_1"}};
  for (const auto& c : casos)
    EXPECT_EQ(CodigoNuevoItem::Acomodar(QString::fromUtf8(c.escrito)), QString::fromUtf8(c.codigo)) << c.escrito;
}

class CodigoNuevoItemRegistrado : public ::testing::TestWithParam<MotorPrueba> {
 protected:
  // Either branch must leave conexion_ open on a prepared schema and sintaxis_ set for the same
  // engine, because the look-up is handed both; the rows below are then inserted in one way for
  // the two engines.
  void SetUp() override {
    if (GetParam() == MotorPrueba::SQLite) {
      base_ = std::make_unique<BaseDePruebas>(MotorPrueba::SQLite);
      ASSERT_TRUE(base_->abrir()) << base_->error().toStdString();
      ASSERT_TRUE(crearEsquemaDePrueba(base_->db(), MotorPrueba::SQLite));
      conexion_ = base_->db();
      sintaxis_ = clsSQLSyntaxEngine(esSQL_SQLite);
    } else {
      abrirMariaDBConSuLogin();
      // A skip or a failed assertion inside the helper ends only the helper, so it has to be
      // checked here before the connection is used.
      if (IsSkipped() || HasFatalFailure()) return;
      sintaxis_ = clsSQLSyntaxEngine(esSQL_MySQL);
    }
    db_.Conexion(conexion_);
    // The quote and the backslash are what text pasted into a statement would get wrong, and
    // MariaDB by default reads a backslash in a literal as an escape where SQLite does not.
    // Binding the values stores them exactly as written.
    for (const char* id : {"ABC", "O'BRIEN", "BARRA\\1"}) {
      QSqlQuery q(conexion_);
      q.prepare(QStringLiteral("INSERT INTO Items (idItem, Descripcion, Oculto) VALUES (?, 'ITEM', 0)"));
      q.addBindValue(QString::fromLatin1(id));
      ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    QSqlQuery q(conexion_);
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Items (idItem, Descripcion, Oculto) VALUES ('OCULTO', 'X', 1)")));
  }

  // What the administrator prepares by hand (a database and its login),
  // then the program's own set-up and connection through that login.
  void abrirMariaDBConSuLogin() {
    VELMORA_REQUIERE_MARIADB();
    ASSERT_NO_FATAL_FAILURE(base_con_login_.Crear(QStringLiteral("codigo_nuevo_%1").arg(getpid()),
                                                  QStringLiteral("revision_%1").arg(getpid())));
    admin_ = base_con_login_.admin();
    nombreBase_ = base_con_login_.base();
    login_ = base_con_login_.login();
    const QString cadena = base_con_login_.cadena();
    ASSERT_NO_FATAL_FAILURE(base_con_login_.PrepararConElPrograma(mensajes_));
    QSqlError e;
    ASSERT_TRUE(AperturaConexion::abrir(conexion_, QStringLiteral("codigo_nuevo_programa"), cadena, &e))
        << AperturaConexion::textoError(e).toStdString();
  }

  void TearDown() override {
    // The QSqlDatabase copies must be let go before removeDatabase, or Qt warns that the
    // connection is still in use; so clsDB and conexion_ are emptied first.
    db_.Conexion(QSqlDatabase());
    conexion_ = QSqlDatabase();
    base_.reset();
    if (QSqlDatabase::contains(QStringLiteral("codigo_nuevo_programa"))) {
      // The false keeps Qt from opening the connection again just to close it.
      QSqlDatabase::database(QStringLiteral("codigo_nuevo_programa"), false).close();
      QSqlDatabase::removeDatabase(QStringLiteral("codigo_nuevo_programa"));
    }
    admin_ = QSqlDatabase();
    base_con_login_.Quitar();
  }

  void admin(const QString& s) {
    QSqlQuery q(admin_);
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  BaseConSuLogin base_con_login_{QStringLiteral("admin_codigo_nuevo")};
  std::unique_ptr<BaseDePruebas> base_;
  QSqlDatabase admin_, conexion_;
  QString nombreBase_, login_;
  clsSQLSyntaxEngine sintaxis_;
  clsDB db_;
};

// A_C and ABC% would find ABC if the look-up compared with LIKE, and the OR text would match every
// row if its quotes ended the literal, so these three must come back as not registered.
TEST_P(CodigoNuevoItemRegistrado, SoloLosCodigosQueYaTieneUnItem) {
  const struct {
    const char* codigo;
    bool registrado;
  } casos[] = {
      {"ABC", true},          {"abc", true},  // codes compare without regard to case
      {"OCULTO", true},       {"O'BRIEN", true}, {"BARRA\\1", true},
      {"NADA", false},        {"X' OR '1'='1", false}, {"ABC%", false}, {"A_C", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    // Starts at the opposite of what is expected, so the check below proves that the call set it.
    bool exito = false;
    EXPECT_EQ(CodigoNuevoItem::Registrado(db_, sintaxis_, QString::fromLatin1(c.codigo), exito), c.registrado);
    EXPECT_TRUE(exito);
  }
  // Without a connection the look-up fails, and says so.
  clsDB sinConexion;
  // Starts true for the same reason: only the call can have turned it false.
  bool exito = true;
  EXPECT_FALSE(CodigoNuevoItem::Registrado(sinConexion, sintaxis_, QStringLiteral("ABC"), exito));
  EXPECT_FALSE(exito);
}

INSTANTIATE_TEST_SUITE_P(Motores, CodigoNuevoItemRegistrado,
                         ::testing::Values(MotorPrueba::SQLite, MotorPrueba::MariaDB),
                         [](const ::testing::TestParamInfo<MotorPrueba>& i) { return nombreMotor(i.param); });

}  // namespace
