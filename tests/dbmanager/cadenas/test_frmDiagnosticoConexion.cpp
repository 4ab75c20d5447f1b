#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ConexionDePrueba.h"
#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "PruebaConMotor.h"
#include "eventos/RegistroEventosEnMemoria.h"
#include "ui/frmDiagnosticoConexion.h"

namespace {

class PruebaVentanaDiagnostico : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    EstadoDBCnxManager::actual().NombreProducto = QStringLiteral("Velmora");
    // Nothing listens on port 9 of this computer: the Internet line fails
    // at once instead of waiting for the network.
    qputenv("VELMORA_SITIO_INTERNET", "127.0.0.1:9");
  }
  void TearDown() override {
    qunsetenv("VELMORA_SITIO_INTERNET");
    PruebaConMotor::TearDown();
  }
  EntornoTemporal entorno_;
  RegistroEventosEnMemoria eventos_;
};

TEST_P(PruebaVentanaDiagnostico, MuestraCadaLineaYVuelveADiagnosticarDesdeCero) {
  frmDiagnosticoConexion f;
  f.TiempoEsperaMs(300);
  f.CadenaConexion = cadenaConexionDePrueba(motor(), db()).texto();
  f.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.Resultados().size() == 4 && f.bReintentar()->isVisible(); }, 5000));
  EXPECT_FALSE(f.Resultados()[0].exito);
  EXPECT_TRUE(f.Resultados()[1].exito);
  EXPECT_TRUE(f.Resultados()[2].exito);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(f.lblResultado(i)->isVisible()) << i;
    EXPECT_EQ(f.lblResultado(i)->property("exito").toBool(), f.Resultados()[i].exito) << i;
    EXPECT_EQ(f.lblCampo(i)->text(), f.Resultados()[i].detalle) << i;
  }
  EXPECT_EQ(eventos_.entradas().size(), 4u);
  f.bReintentar()->click();
  EXPECT_EQ(f.Resultados().size(), 4);
  EXPECT_EQ(eventos_.entradas().size(), 8u) << "every run logs each test again";
  f.bCancelar()->click();
  EXPECT_FALSE(f.isVisible());
}

TEST_P(PruebaVentanaDiagnostico, SinNombreDeServidorLasDosUltimasNoSeEjecutan) {
  if (motor() == MotorPrueba::SQLite) GTEST_SKIP() << "the embedded database has no server name";
  frmDiagnosticoConexion f;
  f.TiempoEsperaMs(300);
  f.CadenaConexion = QStringLiteral("Provider=QMYSQL;Server=nombre-que-no-existe.invalid;User ID=u;Password=p");
  f.EjecutarDiagnostico();
  ASSERT_EQ(f.Resultados().size(), 2);
  EXPECT_FALSE(f.Resultados()[1].exito);
  EXPECT_FALSE(f.lblResultado(2)->isVisible());
  EXPECT_TRUE(f.lblCampo(3)->text().isEmpty());
}

VELMORA_EN_CADA_MOTOR(PruebaVentanaDiagnostico);

}  // namespace
