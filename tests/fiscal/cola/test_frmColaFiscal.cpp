// The queue server's window on each engine: it shows what the server holds
// and forwards the operator's commands, and one machine runs one of it.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include "PruebaColaFiscal.h"
#include "cola/ui/frmColaFiscal.h"

namespace {

class VentanaCola : public PruebaColaFiscal {
 protected:
  std::unique_ptr<frmColaFiscal> ventana(const QString& estacion = QStringLiteral("WS-Q")) {
    auto v = std::make_unique<frmColaFiscal>(db_, std::make_shared<ImpresoraDeCola>(db_, memoria_), estacion,
                                             equipo_.path());
    v->show();
    return v;
  }
  QTemporaryDir equipo_;
};

TEST_P(VentanaCola, UnTicImprimeYLaPausaSeVe) {
  const qint32 a = nuevaVenta(), b = nuevaVenta();
  encolar(a, false, 1);
  encolar(b, false, 2, "WS-OTRA");
  auto v = ventana();
  EXPECT_TRUE(v->Temporizador()->isActive());
  EXPECT_EQ(v->Temporizador()->interval(), 5000);
  EXPECT_FALSE(v->BotonResetear()->isEnabled());
  ASSERT_EQ(v->Lista()->topLevelItemCount(), 2);
  EXPECT_EQ(v->Lista()->topLevelItem(1)->text(3), QStringLiteral("Emitiendo"));

  v->Tic();
  EXPECT_EQ(salidas(a), 1);
  EXPECT_EQ(v->Registro(), QStringLiteral("Venta %1\n...OK (IF-01 101)").arg(a));
  ASSERT_EQ(v->Lista()->topLevelItemCount(), 1);

  v->Servidor().EstablecerPausa(true);
  EXPECT_TRUE(v->windowTitle().endsWith(QStringLiteral(" (EN PAUSA)")));
  EXPECT_FALSE(v->Temporizador()->isActive());
  EXPECT_TRUE(v->BotonResetear()->isEnabled());
  EXPECT_TRUE(v->BotonZ()->isEnabled());
  EXPECT_EQ(v->BotonPausa()->text(), QStringLiteral("Re&anudar"));
  v->BotonPausa()->click();
  EXPECT_FALSE(v->Servidor().EnPausa());
  EXPECT_EQ(v->windowTitle(), QStringLiteral("Cola de Impresión Fiscal"));
  EXPECT_TRUE(v->Temporizador()->isActive());
  EXPECT_FALSE(v->BotonZ()->isEnabled());
}

// A printer out of paper: the entry waits again, the window shows why and
// offers the printer's commands; resumed, the next tick prints it.
TEST_P(VentanaCola, ImpresoraSinPapel) {
  const qint32 a = nuevaVenta();
  encolar(a, false, 1);
  auto i = std::make_shared<ImpresoraDeCola>(db_, memoria_);
  i->fallas = 1;
  frmColaFiscal v(db_, i, QStringLiteral("WS-Q"), equipo_.path());
  v.show();
  v.Tic();
  EXPECT_EQ(salidas(a), 0);
  EXPECT_TRUE(v.windowTitle().endsWith(QStringLiteral(" (EN PAUSA)")));
  EXPECT_TRUE(v.BotonZ()->isEnabled());
  EXPECT_TRUE(v.Registro().contains(QStringLiteral("Reanudar")));
  ASSERT_EQ(v.Lista()->topLevelItemCount(), 1);
  EXPECT_EQ(v.Lista()->topLevelItem(0)->text(3), QString());
  v.BotonPausa()->click();
  v.Tic();
  EXPECT_EQ(salidas(a), 1);
  EXPECT_EQ(v.Lista()->topLevelItemCount(), 0);
}

TEST_P(VentanaCola, SoloUnaColaPorEquipo) {
  auto primera = ventana();
  auto segunda = ventana(QStringLiteral("WS-R"));
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("Solo puede abrir UNA")));
  EXPECT_FALSE(segunda->Temporizador()->isActive());
  EXPECT_TRUE(primera->Temporizador()->isActive());
}

// "Salir" waits for nothing when idle: the window closes at once.
TEST_P(VentanaCola, SalirCierraSinTrabajoEnCurso) {
  auto v = ventana();
  v->BotonSalir()->click();
  EXPECT_FALSE(v->isVisible());
}

// "Salir" pressed while an entry prints: the entry finishes, the next one
// waits, and the window closes.
TEST_P(VentanaCola, SalirMientrasImprimeTerminaLaEntradaYCierra) {
  const qint32 a = nuevaVenta(), b = nuevaVenta();
  encolar(a, false, 1);
  encolar(b, false, 2);
  auto i = std::make_shared<ImpresoraDeCola>(db_, memoria_);
  frmColaFiscal v(db_, i, QStringLiteral("WS-Q"), equipo_.path());
  v.show();
  i->antesDeImprimir = [&] {
    // What the window gets while the printer works.
    EXPECT_FALSE(v.BotonLimpiar()->isEnabled());
    EXPECT_FALSE(v.BotonPausa()->isEnabled());
    v.BotonSalir()->click();
    EXPECT_EQ(v.BotonSalir()->text(), QStringLiteral("Espere..."));
  };
  v.Tic();
  EXPECT_EQ(salidas(a), 1);
  EXPECT_EQ(salidas(b), 0);
  EXPECT_EQ(enCola(), 1);
  EXPECT_FALSE(v.isVisible());
}

VELMORA_EN_CADA_MOTOR(VentanaCola);

}  // namespace
