// The note amount dialog on a tax object with VAT at 16 %: the tax and
// total of either side, the buttons each preset leaves, a breakdown kept
// until the amount is typed again, the concept returned trimmed and in
// capitals, and an amount of 0 or an empty concept never accepted.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "cuentas/ui/frmPagoNDNC.h"
#include "taxes/clsImpuesto.h"
#include "ui/CamposFormulario.h"

namespace {

clsImpuesto motorConIVA() {
  clsImpuesto m;
  FilaImpuesto general;
  general.idImpuesto = QStringLiteral("IVA_16.0");
  general.siglas = QStringLiteral("IVA");
  general.alicuota = TasaImpuesto::leerInvariante(u"0.16").value();
  general.indiceClase = 0;
  FilaImpuesto reducida = general;
  reducida.idImpuesto = QStringLiteral("IVA_8.0");
  reducida.alicuota = TasaImpuesto::leerInvariante(u"0.08").value();
  reducida.indiceClase = 1;
  EXPECT_TRUE(m.Inicializar({general, reducida}));
  return m;
}

Monto valor(QLineEdit* caja) { return Monto::leer(CamposFormulario::textoDe(caja)).value_or(Monto(-1)); }

TEST(frmPagoNDNC, ElImpuestoYElTotalDeCadaLado) {
  struct Caso {
    const char* nombre;
    bool credito;
    qint32 signo;
    Monto impuestoGuardado;  // as the tax object holds it
  };
  for (const Caso& c : {Caso{"debit note", false, -1, Monto(-16)}, Caso{"credit note", true, 1, Monto(16)}}) {
    SCOPED_TRACE(c.nombre);
    clsImpuesto motor = motorConIVA();
    frmPagoNDNC f;
    f.EstablecerClaseIVA(&motor);
    f.EstablecerValoresPredeterminados(Monto(100), QStringLiteral("NOTA"), false, c.credito, false);
    EXPECT_EQ(f.Signo(), c.signo);
    EXPECT_EQ(valor(f.txtImpuesto()), Monto(16));
    EXPECT_EQ(valor(f.txtTotal()), Monto(116));
    // The tax object carries the note's sign from the preset on, not only
    // after the amount is edited.
    EXPECT_EQ(motor.TotalImpuestoGlobal(), c.impuestoGuardado);
    EXPECT_TRUE(f.bAbrirImpuesto()->isEnabled());
    EXPECT_TRUE(f.bQuitarImpuesto()->isEnabled());
    ASSERT_TRUE(f.Local_GuardarRegistro(false));
    QString d;
    Monto m, t, b, r(7);
    f.DevolverValores(d, m, t, b, r);
    EXPECT_EQ(m, Monto(100));
    EXPECT_EQ(t, Monto(116));
    EXPECT_EQ(b, Monto());
    EXPECT_EQ(r, Monto());
  }
}

TEST(frmPagoNDNC, SinImpuestoYConImpuestoObligado) {
  clsImpuesto motor = motorConIVA();
  frmPagoNDNC f;
  f.EstablecerClaseIVA(&motor);
  f.EstablecerValoresPredeterminados(Monto(100), QStringLiteral("ADELANTO"), true, true, false);
  EXPECT_EQ(valor(f.txtImpuesto()), Monto());
  EXPECT_EQ(valor(f.txtTotal()), Monto(100));
  EXPECT_FALSE(f.bAbrirImpuesto()->isEnabled());
  EXPECT_FALSE(f.bQuitarImpuesto()->isEnabled());
  EXPECT_EQ(motor.AlicuotasAplicadas(), 0);

  clsImpuesto otro = motorConIVA();
  frmPagoNDNC g;
  g.EstablecerClaseIVA(&otro);
  g.EstablecerValoresPredeterminados(Monto(100), QStringLiteral("FISCAL"), false, false, true);
  EXPECT_TRUE(g.bAbrirImpuesto()->isEnabled());
  EXPECT_FALSE(g.bQuitarImpuesto()->isEnabled());
}

TEST(frmPagoNDNC, ElDesgloseSeConservaHastaQueSeTecleaOtroMonto) {
  clsImpuesto motor = motorConIVA();
  frmPagoNDNC f;
  f.editarDesglose = [](clsImpuesto& m) {
    QString id = QStringLiteral("IVA_8.0");
    m.EstablecerImpuestoGlobal(m.UbicarIndiceImpuestoPorID(id), false, Monto(-50), Monto());
    m.Totalizar();
  };
  f.EstablecerClaseIVA(&motor);
  f.EstablecerValoresPredeterminados(Monto(100), QStringLiteral("NOTA"), false, false, false);
  f.bAbrirImpuesto_Click();
  EXPECT_EQ(motor.AlicuotasAplicadas(), 2);
  EXPECT_EQ(valor(f.txtImpuesto()), Monto(20)) << "16 on 100 and 4 on 50";
  // Typing another amount puts the whole tax back on the default tax.
  f.show();
  f.txtMonto()->setFocus();
  QTest::keyClick(f.txtMonto(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(f.txtMonto(), QStringLiteral("200"));
  ASSERT_TRUE(f.ValidarMonto());
  EXPECT_EQ(motor.AlicuotasAplicadas(), 1);
  EXPECT_EQ(valor(f.txtImpuesto()), Monto(32));
  EXPECT_EQ(valor(f.txtTotal()), Monto(232));
  // Removing the tax leaves the amount alone.
  f.bQuitarImpuesto_Click();
  EXPECT_EQ(valor(f.txtImpuesto()), Monto());
  EXPECT_EQ(valor(f.txtTotal()), Monto(200));
}

TEST(frmPagoNDNC, NadaSeAceptaSinMontoOSinConcepto) {
  clsImpuesto motor = motorConIVA();
  struct Caso {
    const char* nombre;
    Monto monto;
    const char* concepto;
    bool acepta;
  };
  for (const Caso& c : {Caso{"an amount of 0", Monto(), "NOTA", false}, Caso{"a negative amount", Monto(-5), "NOTA", false},
                        Caso{"an empty concept", Monto(10), "   ", false},
                        Caso{"a concept in lower case with blanks", Monto(10), "  abono de ana ", true}}) {
    SCOPED_TRACE(c.nombre);
    frmPagoNDNC f;
    f.EstablecerClaseIVA(&motor);
    f.EstablecerValoresPredeterminados(c.monto, QString::fromUtf8(c.concepto), true, true, false);
    EXPECT_EQ(f.Local_GuardarRegistro(false), c.acepta);
    EXPECT_EQ(f.Aceptar(), c.acepta);
    if (!c.acepta) continue;
    QString d;
    Monto m, t, b, r;
    f.DevolverValores(d, m, t, b, r);
    EXPECT_EQ(d, QStringLiteral("ABONO DE ANA"));
  }
  // Typed 0 in the shown dialog: the box keeps it out and Guardar does not close.
  frmPagoNDNC f;
  f.EstablecerClaseIVA(&motor);
  f.EstablecerValoresPredeterminados(Monto(10), QStringLiteral("NOTA"), true, true, false);
  f.show();
  f.txtMonto()->setFocus();
  QTest::keyClick(f.txtMonto(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(f.txtMonto(), QStringLiteral("0"));
  EXPECT_FALSE(f.ValidarMonto());
  EXPECT_EQ(f.MontoActual(), Monto(10)) << "the refused amount was taken";
  // Cancel leaves it unaccepted.
  f.bCancelar_Click();
  EXPECT_FALSE(f.Aceptar());
}

}  // namespace
