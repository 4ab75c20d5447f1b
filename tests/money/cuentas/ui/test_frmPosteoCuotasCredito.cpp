// The instalment window as the user works it (offscreen): the plan computed
// from the caller's record, the list and its keys, a typed count or down
// payment recomputing on leaving, the instalments panel hidden when nothing
// is left, a plan that is saved being the one on screen (option and date as
// they are), a refused plan never saved, and each use starting unsaved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "cuentas/ui/VentanaGirosQt.h"
#include "cuentas/ui/frmPosteoCuotasCredito.h"

namespace {

Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

typeGiros propuesta(const char* total, const char* minima, const char* inicial, qint32 cuotas) {
  typeGiros g;
  g.Exento = true;
  g.MontoTotal = m(total);
  g.CuotaInicialMinima = m(minima);
  g.CuotaInicial = m(inicial);
  g.NumeroCuotas = cuotas;
  g.FechaPrimeraCuota = QDate(2026, 3, 10);
  return g;
}

void activar(QWidget& f) {
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
}

void teclear(QLineEdit* caja, const QString& texto) {
  caja->setFocus();
  caja->selectAll();
  QTest::keyClicks(caja, texto);
  QTest::keyClick(caja, Qt::Key_Tab);
}

TEST(VentanaGiros, ElPlanDeLaPropuestaYSuLista) {
  frmPosteoCuotasCredito f(nullptr);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Establecer Giros"));
  f.Set_Giros(propuesta("1000", "200", "100", 4));
  const typeGiros& g = f.Get_Giros();
  EXPECT_EQ(g.CuotaInicial, m("200"));
  EXPECT_EQ(g.Restante, m("800"));
  ASSERT_EQ(f.lvCuotas()->topLevelItemCount(), 4);
  for (int i = 0; i < 4; ++i) {
    QTreeWidgetItem* fila = f.lvCuotas()->topLevelItem(i);
    EXPECT_EQ(fila->data(0, Qt::UserRole).toString(), QStringLiteral("_%1").arg(i + 1));
    EXPECT_EQ(fila->text(0), QString::number(i + 1));
    EXPECT_EQ(g.Cuotas[static_cast<size_t>(i + 1)].FechaVencimiento, QDate(2026, 3 + i + 1, 10));
    EXPECT_EQ(g.Cuotas[static_cast<size_t>(i + 1)].MontoCuotaMasImpuesto, m("200"));
  }
  EXPECT_EQ(f.lvCuotas()->headerItem()->text(1), QStringLiteral("Vence:"));
  EXPECT_EQ(f.lblPorcentaje()->text().right(1), QStringLiteral("%"));
  EXPECT_FALSE(f.pbCuotas()->isHidden());
  EXPECT_EQ(f.txtNumero()->text(), QStringLiteral("4"));
}

TEST(VentanaGiros, TodoDeContadoOcultaLasCuotas) {
  frmPosteoCuotasCredito f(nullptr);
  f.Set_Giros(propuesta("500", "0", "500", 3));
  EXPECT_TRUE(f.pbCuotas()->isHidden());
  EXPECT_EQ(f.lvCuotas()->topLevelItemCount(), 0);
  EXPECT_EQ(f.Get_Giros().NumeroCuotas, 0);
  EXPECT_EQ(f.Get_Giros().Cuotas.size(), 1u);
}

TEST(VentanaGiros, LoTecleadoRecalculaAlSalir) {
  frmPosteoCuotasCredito f(nullptr);
  f.Set_Giros(propuesta("100", "0", "0", 1));
  activar(f);
  teclear(f.txtNumero(), QStringLiteral("3"));
  ASSERT_EQ(f.lvCuotas()->topLevelItemCount(), 3);
  // Instalments in cents, the last takes the odd cent: no fourth one.
  EXPECT_EQ(f.Get_Giros().Cuotas[1].MontoCuotaMasImpuesto, m("33.33"));
  EXPECT_EQ(f.Get_Giros().Cuotas[3].MontoCuotaMasImpuesto, m("33.34"));
  EXPECT_EQ(f.txtNumero()->text(), QStringLiteral("3"));
  teclear(f.txtMoneda(0), QStringLiteral("40"));
  EXPECT_EQ(f.Get_Giros().CuotaInicial, m("40"));
  EXPECT_EQ(f.Get_Giros().Restante, m("60"));
  EXPECT_EQ(f.Get_Giros().Cuotas[1].MontoCuotaMasImpuesto, m("20"));
  // A count of 0 becomes one instalment.
  teclear(f.txtNumero(), QStringLiteral("0"));
  EXPECT_EQ(f.txtNumero()->text(), QStringLiteral("1"));
  EXPECT_EQ(f.lvCuotas()->topLevelItemCount(), 1);
}

TEST(VentanaGiros, GuardarRecalculaConLaOpcionYLaFechaQueSeVen) {
  MensajesGuionados mensajes;
  frmPosteoCuotasCredito f(nullptr);
  f.Set_Giros(propuesta("1000", "0", "0", 2));
  activar(f);
  // The option chosen with the mouse computes nothing by itself.
  f.OpCuotas(1)->click();
  ASSERT_EQ(f.lvCuotas()->topLevelItemCount(), 2);
  teclear(f.txtMoneda(1), QStringLiteral("300"));
  ASSERT_EQ(f.lvCuotas()->topLevelItemCount(), 4);
  // Nor does the date changed with the mouse; saving takes it.
  f.dtFecha()->setDate(QDate(2026, 5, 31));
  EXPECT_EQ(f.Get_Giros().Cuotas[0].FechaVencimiento, QDate(2026, 3, 10));
  f.bGuardar()->click();
  EXPECT_TRUE(f.SeAcepto());
  const typeGiros& g = f.Get_Giros();
  EXPECT_EQ(g.ModoGiros, typeGiros::kGirosFijos);
  EXPECT_EQ(g.NumeroCuotas, 4);
  EXPECT_EQ(g.Cuotas[4].MontoCuotaMasImpuesto, m("100"));
  EXPECT_EQ(g.Cuotas[0].FechaVencimiento, QDate(2026, 5, 31));
  EXPECT_EQ(g.Cuotas[1].FechaVencimiento, QDate(2026, 6, 30));
  EXPECT_EQ(mensajes.preguntas().size(), 0u);
}

TEST(VentanaGiros, UnPlanRechazadoNoSeGuarda) {
  MensajesGuionados mensajes;
  frmPosteoCuotasCredito f(nullptr);
  f.Set_Giros(propuesta("0.02", "0", "0.01", 1000));
  activar(f);
  EXPECT_FALSE(f.Motivo().isEmpty());
  EXPECT_FALSE(f.lblAviso()->isHidden());
  EXPECT_EQ(f.lvCuotas()->topLevelItemCount(), 0);
  f.bGuardar()->click();
  EXPECT_FALSE(f.SeAcepto());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, f.Motivo());
  EXPECT_TRUE(f.isVisible()) << "the window closed on a refused plan";
}

TEST(VentanaGiros, CadaUsoEmpiezaSinGuardar) {
  frmPosteoCuotasCredito f(nullptr);
  f.Set_Giros(propuesta("1000", "0", "0", 2));
  activar(f);
  f.bGuardar()->click();
  ASSERT_TRUE(f.SeAcepto());
  // The next use is cancelled: it must not pass for saved.
  f.Set_Giros(propuesta("500", "0", "0", 5));
  EXPECT_FALSE(f.SeAcepto());
  activar(f);
  f.bCancelar()->click();
  EXPECT_FALSE(f.SeAcepto());
}

TEST(VentanaGiros, ElServicioDevuelveElPlanGuardadoONada) {
  VentanaGirosQt v;
  EXPECT_TRUE(v.Disponible());
  typeGiros g = propuesta("1000", "200", "100", 4);
  QTimer::singleShot(0, [] {
    auto* f = qobject_cast<frmPosteoCuotasCredito*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    f->bGuardar()->click();
  });
  ASSERT_TRUE(v.EstablecerGiros(g, nullptr));
  EXPECT_EQ(g.CuotaInicial, m("200"));
  EXPECT_EQ(g.Cuotas.size(), 5u);

  typeGiros antes = propuesta("300", "0", "0", 3);
  typeGiros h = antes;
  QTimer::singleShot(0, [] {
    auto* f = qobject_cast<frmPosteoCuotasCredito*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    f->close();
  });
  EXPECT_FALSE(v.EstablecerGiros(h, nullptr));
  EXPECT_TRUE(h.Cuotas.empty()) << "a cancelled plan changed the caller's record";
  EXPECT_EQ(IVentanaGiros::MensajeSinPlan(), QStringLiteral("Debe establecer el correspondiente plan de pago"));
}

}  // namespace
