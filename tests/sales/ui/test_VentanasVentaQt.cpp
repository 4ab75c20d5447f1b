// The selling windows' one-answer windows as the cashier uses them
// (offscreen): each gives back what was chosen or typed, and closing or
// cancelling gives nothing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QLabel>
#include <QTreeWidget>

#include "AyudaModal.h"
#include "campos/AjustesCampos.h"
#include "formato/FormatoValores.h"
#include "codigos/ui/frmSolicitarBarcode.h"
#include "comunes/ComprobanteRetencionVenta.h"
#include "comunes/EstadoCuentaVenta.h"
#include "comunes/ui/VentanasVentaQt.h"
#include "comunes/ui/frmEstablecerComprobanteVenta.h"
#include "comunes/ui/frmEstadoDeCuentaVenta.h"

namespace {

// The parse result is dereferenced without a check, so pass only literals that parse, written with
// a point for the decimals, such as "1234.5".
Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// The answer tells the buttons apart: 1 with amounts, 2 without amounts, 0 when the window is just
// closed. Each case opens a new window on the same account.
TEST(VentanasVentaQt, ElEstadoDeCuentaDevuelveElBotonPulsado) {
  EstadoCuentaVenta e;
  e.idVenta = 77;
  e.Filas = {{QStringLiteral("CAFE"), QStringLiteral("KG"), QStringLiteral("Café"), m("3"), m("90")}};
  e.Total = m("90");
  const struct {
    const char* caso;
    // A pointer to the getter, not to a button, because no window exists yet when the table is
    // built; the hook applies it to the window it is given.
    QPushButton* (frmEstadoDeCuentaVenta::*boton)() const;
    qint32 esperado;
  } casos[] = {{"with amounts", &frmEstadoDeCuentaVenta::bConMonto, 1},
               {"without amounts", &frmEstadoDeCuentaVenta::bSinMonto, 2},
               {"closed", &frmEstadoDeCuentaVenta::bCerrar, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    QString celda;
    // The hook is set before the call that opens the window, since that call returns only once the
    // window has been answered.
    auto modal = alAbrir<frmEstadoDeCuentaVenta>([&](frmEstadoDeCuentaVenta* f) {
      // Copied out before the click, because the click ends the window and the check runs after
      // the call has returned.
      celda = f->lv()->topLevelItem(0)->text(frmEstadoDeCuentaVenta::kTotal);
      (f->*c.boton)()->click();
    });
    VentanasVentaQt ventanas;
    EXPECT_EQ(ventanas.MostrarEstadoDeCuentaVenta(e), c.esperado);
    // The expected text is built with the same formatter and regional mask, so the test holds
    // under any regional settings.
    EXPECT_EQ(celda, FormatoValores::formatear(m("90"), AjustesCampos::regionales().sDefaultMascaraMoneda));
  }
}

TEST(VentanasVentaQt, ElEstadoDeCuentaMuestraSusColumnas) {
  EstadoCuentaVenta e;
  e.idVenta = 78;
  // The fields run code, unit, description, quantity, total, while the window's columns put the
  // description second and the unit fourth. Reading cells by the window's column constants keeps
  // the two orders apart.
  e.Filas = {{QStringLiteral("CAFE"), QStringLiteral("KG"), QStringLiteral("Café"), m("2.5"), m("1234.5")},
             {QStringLiteral("TE"), QStringLiteral("DEF"), QStringLiteral("Té"), m("1"), m("3")}};
  // Set by hand to agree with the rows: 1234.5 + 3 = 1237.5.
  e.Total = m("1237.5");
  // Built directly instead of through VentanasVentaQt: this test looks at the open window and
  // needs no answer from it.
  frmEstadoDeCuentaVenta f(e);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Previsualización Estado de Cuenta"));
  QStringList titulos;
  for (int c = 0; c < f.lv()->columnCount(); ++c) titulos << f.lv()->headerItem()->text(c);
  EXPECT_EQ(titulos, (QStringList{"Código", "Descripción", "Cantidad", "Unidad", "Total"}));
  const QString mascara = AjustesCampos::regionales().sDefaultMascaraMoneda;
  ASSERT_EQ(f.lv()->topLevelItemCount(), 2);
  QTreeWidgetItem* fila = f.lv()->topLevelItem(0);
  // Each row carries a key in its first column: an underscore and the row's position counted from
  // one.
  EXPECT_EQ(fila->data(0, Qt::UserRole).toString(), QStringLiteral("_1"));
  EXPECT_EQ(f.lv()->topLevelItem(1)->data(0, Qt::UserRole).toString(), QStringLiteral("_2"));
  EXPECT_EQ(fila->text(frmEstadoDeCuentaVenta::kCantidad), m("2.5").aTextoLocal()) << "the quantity takes no mask";
  EXPECT_EQ(fila->text(frmEstadoDeCuentaVenta::kUnidad), QStringLiteral("KG"));
  EXPECT_EQ(fila->text(frmEstadoDeCuentaVenta::kTotal), FormatoValores::formatear(m("1234.5"), mascara));
  EXPECT_EQ(f.lblTotal()->text(), FormatoValores::formatear(m("1237.5"), mascara));
  EXPECT_EQ(f.lv()->columnWidth(frmEstadoDeCuentaVenta::kUnidad), 0) << "the unit starts hidden";
}

// The answer is not the text as scanned: 4006381333931 loses its last digit and gains a leading
// zero, giving 0400638133393, again 13 characters. The cancelled case types the same code, so its
// empty answer shows that the text was dropped.
TEST(VentanasVentaQt, ElCodigoDeBarrasEscaneadoOCancelado) {
  const struct {
    const char* caso;
    const char* escaneado;
    bool aceptar;
    const char* esperado;
  } casos[] = {{"scanned", "4006381333931", true, "0400638133393"}, {"cancelled", "4006381333931", false, ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto modal = alAbrir<frmSolicitarBarcode>([&](frmSolicitarBarcode* f) {
      f->txtCodigoBarras()->setText(QString::fromLatin1(c.escaneado));
      c.aceptar ? f->bAceptar_Click() : f->bCancelar_Click();
    });
    VentanasVentaQt ventanas;
    EXPECT_EQ(ventanas.PedirCodigoBarras(nullptr), c.esperado);
  }
}

// The starting date (30 July) and period (August) differ on purpose from what the accepting test
// expects back, so an unchanged field would fail it.
ComprobanteRetencionVenta comprobante() {
  ComprobanteRetencionVenta c;
  c.idVenta = 31;
  c.Cliente = QStringLiteral("COMERCIAL UNO");
  c.Factura = {true, QStringLiteral("A-"), 40, QDateTime(QDate(2026, 7, 30), QTime(0, 0))};
  c.NotaCredito = {true, QStringLiteral("A-"), 41, QDateTime(QDate(2026, 8, 2), QTime(0, 0))};
  c.FechaDocumento = QDate(2026, 7, 30);
  c.Periodo = QDate(2026, 8, 1);
  return c;
}

TEST(VentanasVentaQt, ElComprobanteTecleadoVuelveEntero) {
  auto modal = alAbrir<frmEstablecerComprobanteVenta>([](frmEstablecerComprobanteVenta* f) {
    f->cmbDocumento()->setCurrentIndex(1);  // the credit note
    f->Check1()->setChecked(true);
    // Fourteen digits, of which the first six, 202606, are the year and month that end up in the
    // period.
    f->txtNumeroComprobante()->setText(QStringLiteral("20260600000123"));
    f->dtFecha()->setDate(QDate(2026, 8, 4));
    f->bAceptar()->click();
  });
  VentanasVentaQt ventanas;
  ComprobanteRetencionVenta c = comprobante();
  ASSERT_TRUE(ventanas.PedirComprobanteRetencionVenta(c));
  EXPECT_EQ(c.TipoElegido, ComprobanteRetencionVenta::kNotaCredito);
  EXPECT_TRUE(c.Establecer);
  EXPECT_EQ(c.Numero, "20260600000123");
  // The number names June 2026.
  EXPECT_EQ(c.Periodo, QDate(2026, 6, 1));
  // The date follows its own field and not the number: it stays in August while the period moves
  // to June.
  EXPECT_EQ(c.FechaDocumento, QDate(2026, 8, 4));
}

TEST(VentanasVentaQt, UnNumeroCortoNoCierraYCancelarNoDevuelveNada) {
  bool seguiaAbierta = false;
  QString factura, periodoMostrado;
  auto modal = alAbrir<frmEstablecerComprobanteVenta>([&](frmEstablecerComprobanteVenta* f) {
    factura = f->txtD(3)->text();
    periodoMostrado = f->cmbMes()->currentText() + QLatin1Char(' ') + QString::number(f->txtPeriodoAnno()->value());
    f->Check1()->setChecked(true);
    // Thirteen digits, one fewer than the number accepted in the test above.
    f->txtNumeroComprobante()->setText(QStringLiteral("2026060000012"));
    f->bAceptar()->click();
    // Read between the two clicks: after "Aceptar" to see that it was refused, and before the
    // cancel, which is what lets the modal call return.
    seguiaAbierta = f->isVisible();
    f->bCancelar()->click();
  });
  VentanasVentaQt ventanas;
  ComprobanteRetencionVenta c = comprobante();
  EXPECT_FALSE(ventanas.PedirComprobanteRetencionVenta(c));
  EXPECT_TRUE(seguiaAbierta);
  // The series "A-" followed by the number 40 padded with zeros to five digits.
  EXPECT_EQ(factura, "A-00040");
  // The period shown comes from Periodo, 1 August, and not from the invoice's date in July.
  EXPECT_EQ(periodoMostrado, "Agosto 2026");
  // The box was ticked and a number typed before cancelling, so these checks prove that the
  // caller's data is written only on acceptance.
  EXPECT_FALSE(c.Establecer);
  EXPECT_TRUE(c.Numero.isEmpty());
  EXPECT_EQ(c.TipoElegido, ComprobanteRetencionVenta::kFactura);
}

}  // namespace
