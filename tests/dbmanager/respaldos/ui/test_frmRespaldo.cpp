// The backup window: a restore is asked for before anything is replaced,
// the buttons follow the user's rights, and the folder the user ends in is
// kept for the next time.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include "BaseRespaldable.h"
#include "ConexionDePrueba.h"
#include "EntornoTemporal.h"
#include "IVentanaRespaldo.h"
#include "RegistroServicios.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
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
  EXPECT_EQ(f.FlBRespaldos()->count(), 2);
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
    EXPECT_EQ(f.FlBRespaldos()->count(), 1 + vez) << "one safety copy for each restore";
    ASSERT_NE(f.FlBRespaldos()->currentItem(), nullptr);
    EXPECT_EQ(f.FlBRespaldos()->currentItem()->text(), elegido);
  }
  EXPECT_EQ(mensajes.sinGuion(), 0);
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
