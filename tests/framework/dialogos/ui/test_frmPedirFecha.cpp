// The date prompt: where its controls go for a prompt of each height, the
// picker's bounds, and which ways out count as a cancel.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "dialogos/DisenoPedirFecha.h"
#include "dialogos/ui/frmPedirFecha.h"

namespace {

// Checks the layout arithmetic first without a window and then on the dialog, whose pixels are the
// layout's units divided by 15. The prompt's height is added to fixed starting positions, so
// everything below moves down by the same amount. The remaining tests cover the date kept by the
// picker and the flag that tells a cancel from an acceptance, which callers need because the date
// stays readable either way.
TEST(DisenoPedirFecha, ElPromptEmpujaLoDemas) {
  const struct {
    const char* nombre;
    bool vacio;
    int alto;
    int picker, etiqueta, botones, ventana;
  } casos[] = {
      {"empty prompt collapses", true, 400, 300, 360, 735, 1770},
      {"one line", false, 195, 495, 555, 930, 1965},
      {"too low to count", false, 59, 300, 360, 735, 1770},
      {"just high enough", false, 60, 360, 420, 795, 1830},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A height of 195 moves the picker from 300 to 495 and the buttons from 735 to 930. Heights
    // under 60 count as none, as does any height when the prompt is empty.
    const auto d = DisenoPedirFecha::Calcular(c.vacio, c.alto, false);
    EXPECT_EQ(d.topPicker, c.picker);
    EXPECT_EQ(d.topEtiqueta, c.etiqueta);
    EXPECT_EQ(d.topBotones, c.botones);
    EXPECT_EQ(d.altoVentana, c.ventana);
    EXPECT_TRUE(d.moverBotones);
  }
  // With the touch keyboard up the buttons stay where they are.
  EXPECT_FALSE(DisenoPedirFecha::Calcular(false, 195, true).moverBotones);
}

TEST(frmPedirFecha, SinPromptLosControlesSuben) {
  frmPedirFecha v;
  v.SetPrompt(QString());
  EXPECT_EQ(v.windowTitle(), QStringLiteral("SolicitaFecha"));
  EXPECT_EQ(v.lblPrompt()->height(), 0);
  // 300 layout units are 20 pixels.
  EXPECT_EQ(v.DTPicker1()->y(), 300 / 15);
  EXPECT_EQ(v.Label1()->y(), 360 / 15);
  EXPECT_EQ(v.bAceptar()->y(), 735 / 15);
  EXPECT_EQ(v.bCancelar()->y(), 735 / 15);
  // The computed height includes the window frame, whereas height() measures only the inside, so
  // the frame is taken off before converting.
  EXPECT_EQ(v.height(), (1770 - DisenoPedirFecha::kMarcoVentana) / 15);
  v.SetPrompt(QStringLiteral("Fecha de entrega del pedido:"));
  // Only lower bounds from here on, because the height of a text depends on the font in use.
  EXPECT_GT(v.lblPrompt()->height(), 0);
  EXPECT_GT(v.DTPicker1()->y(), 300 / 15);
  EXPECT_GT(v.bAceptar()->y(), v.DTPicker1()->y() + v.DTPicker1()->height());
}

TEST(frmPedirFecha, LimitesDeLaFecha) {
  frmPedirFecha v;
  EXPECT_EQ(v.Fecha(), QDate::currentDate());
  const struct {
    QDate dada;
    QDate queda;
  } casos[] = {
      {QDate(2025, 2, 3), QDate(2025, 2, 3)},
      {QDate(1500, 6, 1), QDate(1601, 1, 1)},
      {QDate(1601, 1, 1), QDate(1601, 1, 1)},
      {QDate(9999, 12, 31), QDate(9999, 12, 31)},
      // An invalid date (the server clock could not be read) keeps what was there.
      {QDate(), QDate(9999, 12, 31)},
  };
  // One dialog serves all the cases, so their order matters: the invalid date comes last and must
  // leave 9999-12-31 from the case before it. A date before 1601 is raised to the first day of
  // that year.
  for (const auto& c : casos) {
    v.EstablecerFecha(c.dada);
    EXPECT_EQ(v.Fecha(), c.queda) << c.dada.toString().toStdString();
  }
  EXPECT_TRUE(v.Verificar());
}

TEST(frmPedirFecha, SalidasYCancelacion) {
  enum Via { Aceptar, Enter, Cancelar, Esc, Cierre };
  const struct {
    Via via;
    bool cancelo;
  } casos[] = {{Aceptar, false}, {Enter, false}, {Cancelar, true}, {Esc, true}, {Cierre, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.via);
    frmPedirFecha v;
    // A date other than today's, the starting value, so a reset on the way out would be noticed.
    v.EstablecerFecha(QDate(2024, 12, 24));
    v.show();
    if (c.via == Aceptar) v.bAceptar()->click();
    // Sent to the dialog itself and not to a button, so this tests what the window does with
    // Enter.
    if (c.via == Enter) QTest::keyClick(&v, Qt::Key_Return);
    if (c.via == Cancelar) v.bCancelar()->click();
    if (c.via == Esc) QTest::keyClick(&v, Qt::Key_Escape);
    if (c.via == Cierre) v.close();
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.SeCancelo(), c.cancelo);
    // The date is read after a cancel too.
    EXPECT_EQ(v.Fecha(), QDate(2024, 12, 24));
  }
}

}  // namespace
