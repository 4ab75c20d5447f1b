// The process entry: what it hands the process to once the start-up has
// decided, and that it releases everything when the process ends at once.
#include <gtest/gtest.h>

#include "ArranqueDePrueba.h"
#include "aplicacion/AplicacionActual.h"
#include "aplicacion/EntradaPrograma.h"
#include "calendario/Dias.h"
#include "clsRecordset.h"

class Entrada : public PruebaArranque {
 protected:
  void SetUp() override {
    PruebaArranque::SetUp();
    if (HasFatalFailure()) return;
    ganchos.pantallaInicioGrupo = [this] {
      pasos << QStringLiteral("pantallaInicio");
      return fichaInicio;
    };
    ganchos.mostrarVentanaPrincipal = [this](qint32 ficha) {
      pasos << QStringLiteral("ventanaPrincipal:%1").arg(ficha);
      return true;
    };
    lotes.registrar(QStringLiteral("/e1"), [this](const LineaComandos&) {
      pasos << QStringLiteral("lote:/e1");
      EXPECT_TRUE(Dias::VerificarTablaDias());
      return ResultadoModoLote{codigoLote, {}};
    });
  }
  void TearDown() override {
    AplicacionActual::liberar();
    while (AplicacionActual::titulares() > 0) AplicacionActual::quitarTitular();
    PruebaArranque::TearDown();
  }

  // Days of the calendar table in the test's database.
  int diasCalendario() {
    clsDB db;
    db.CadenaDeConexion(cadenaSQLite(archivoBase));
    if (!db.AbrirDB(false, true)) return -1;
    clsRecordset rs;
    if (!db.AbrirRs(rs, QStringLiteral("SELECT COUNT(*) AS n FROM ecDias")) || rs.Eof()) return -1;
    return rs.Entero(QStringLiteral("n"));
  }

  EntradaPrograma entrada;
  EntradaPrograma::Ganchos ganchos;
  qint32 fichaInicio = -1;
};

TEST_F(Entrada, InteractiveStartHandsTheSessionToTheMainWindow) {
  for (qint32 ficha : {-1, 13}) {
    SCOPED_TRACE(ficha);
    pasos.clear();
    fichaInicio = ficha;
    ASSERT_TRUE(entrada.Main(dependencias(QString()), ganchos));
    EXPECT_EQ(entrada.CodigoSalida(), 0);
    ASSERT_NE(AplicacionActual::get(), nullptr);
    EXPECT_EQ(AplicacionActual::titulares(), 1);
    const int v = pasos.indexOf(QStringLiteral("ventanaPrincipal:%1").arg(ficha));
    EXPECT_EQ(pasos.indexOf(QStringLiteral("pantallaInicio")), v - 1);
    EXPECT_GT(v, pasos.indexOf(QStringLiteral("compania")));
    EXPECT_EQ(diasCalendario(), Dias::kFilas);
    // The program releases the application once its windows have gone.
    AplicacionActual::liberar();
    AplicacionActual::quitarTitular();
    EXPECT_TRUE(pasos.contains(QStringLiteral("-clsZelVuzazir")));
  }
}

TEST_F(Entrada, FailedStartReleasesEverythingAndShowsNoWindow) {
  seguridad.usuarioLogin.clear();
  EXPECT_FALSE(entrada.Main(dependencias(QString()), ganchos));
  EXPECT_EQ(entrada.CodigoSalida(), Aplicacion::kSalidaArranqueFallido);
  EXPECT_EQ(AplicacionActual::get(), nullptr);
  EXPECT_TRUE(pasos.contains(QStringLiteral("-clsZelVuzazir")));
  EXPECT_FALSE(pasos.contains(QStringLiteral("pantallaInicio")));
  EXPECT_EQ(serviciosDePruebaVivos(), 0);
}

TEST_F(Entrada, FiscalQueueShowsOnlyItsWindowWithoutTheCalendar) {
  seguridad.derechos = {26053};
  ASSERT_TRUE(entrada.Main(dependencias(QStringLiteral("/colafiscal")), ganchos));
  EXPECT_TRUE(pasos.contains(QStringLiteral("colaFiscal")));
  EXPECT_FALSE(pasos.contains(QStringLiteral("pantallaInicio")));
  EXPECT_NE(AplicacionActual::get(), nullptr);
  EXPECT_EQ(diasCalendario(), 0);
}

TEST_F(Entrada, FiscalQueueThatCannotShowItsWindowEndsTheProcess) {
  seguridad.derechos = {26053};
  ventanas.colaFiscal = false;
  EXPECT_FALSE(entrada.Main(dependencias(QStringLiteral("/colafiscal")), ganchos));
  EXPECT_TRUE(pasos.contains(QStringLiteral("colaFiscal")));
  EXPECT_NE(entrada.CodigoSalida(), 0);
  EXPECT_EQ(AplicacionActual::get(), nullptr);
}

TEST_F(Entrada, HandedBackBatchModeRunsAfterTheCalendarAndEnds) {
  for (int codigo : {0, 4}) {
    SCOPED_TRACE(codigo);
    pasos.clear();
    codigoLote = codigo;
    EXPECT_FALSE(entrada.Main(dependencias(QStringLiteral("/e1")), ganchos));
    EXPECT_EQ(entrada.CodigoSalida(), codigo);
    EXPECT_TRUE(pasos.contains(QStringLiteral("lote:/e1")));
    EXPECT_FALSE(pasos.contains(QStringLiteral("ventanaPrincipal:-1")));
    EXPECT_EQ(AplicacionActual::get(), nullptr);
    ServicioMensajes::establecerDesatendido(false);
  }
}

TEST_F(Entrada, BatchJobEndsTheProcessWithItsStatus) {
  codigoLote = 5;
  EXPECT_FALSE(entrada.Main(dependencias(QStringLiteral("/tomarinventario")), ganchos));
  EXPECT_EQ(entrada.CodigoSalida(), 5);
  EXPECT_EQ(AplicacionActual::get(), nullptr);
  EXPECT_TRUE(mensajes.preguntas().empty());
}
