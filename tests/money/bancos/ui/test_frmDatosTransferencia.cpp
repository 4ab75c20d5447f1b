// The transfer data of a payment, offscreen and on each engine, alone and
// as the payment prompt opens it: the company's accounts, the refusals,
// the normalised number and beneficiary, and the answers.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "FixtureDialogosBancos.h"
#include "bancos/ui/VentanasCobroBancos.h"
#include "bancos/ui/frmDatosTransferencia.h"

namespace {

class DatosTransferencia : public PruebaDialogosBancos {
 protected:
  // The base may have skipped or failed, and its return does not stop this function. CB-2 is
  // inserted first so that finding CB-1 on top proves the order of the list. CB-1 is created with
  // its cash flag off, yet it is offered: this window does not filter by it.
  void SetUp() override {
    PruebaDialogosBancos::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    cuentaBancaria("CB-2");
    cuentaBancaria("CB-1", "DEF", false);
    cuentaBancaria("CB-OTRA", "OTRA");
  }
  // The window as the payment prompt opens it, with `accion` done in it.
  bool pedir(QString& cuenta, QString& referencia, QString& beneficiario,
             std::function<void(frmDatosTransferencia*)> accion) {
    // The three strings go in and out, as the payment prompt uses them. The hook is kept in
    // `modal` while the window is open, and rejects it if `accion` left it up, so that the call
    // can return and give false.
    VentanasCobroBancos v(nullptr, &db_, sesion_);
    auto modal = alAbrir<frmDatosTransferencia>([accion](frmDatosTransferencia* f) {
      accion(f);
      if (f->isVisible()) f->reject();
    });
    return v.DatosTransferencia(cuenta, referencia, beneficiario);
  }
};

TEST_P(DatosTransferencia, AbreConLasCuentasDeLaCompaniaYLaPrimeraElegida) {
  frmDatosTransferencia f(db_, sesion_);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Datos de la Transferencia"));
  EXPECT_EQ(f.lbl(0)->text(), QStringLiteral("Cuenta:"));
  EXPECT_EQ(f.lbl(3)->text(), QStringLiteral("Número Transferencia:"));
  EXPECT_EQ(f.lbl(1)->text(), QStringLiteral("Beneficiario:"));
  EXPECT_EQ(f.bAceptar()->text(), QStringLiteral("&Aceptar"));
  EXPECT_EQ(f.bCancelar()->text(), QStringLiteral("&Cancelar"));
  EXPECT_EQ(f.txtBeneficiario()->maxLength(), 200);
  // Listo tells that the accounts could be read, which is a different matter from there being any.
  EXPECT_TRUE(f.Listo());
  EXPECT_FALSE(f.SeAcepto());
  EXPECT_FALSE(f.ObligarBeneficiario());
  ASSERT_EQ(f.cmb()->count(), 2) << "another company's account is offered";
  EXPECT_EQ(f.cmb()->itemText(0), QStringLiteral("CB-1"));
  EXPECT_EQ(f.cmb()->itemText(1), QStringLiteral("CB-2"));
  EXPECT_EQ(f.Cuenta(), QStringLiteral("CB-1"));
  EXPECT_FALSE(f.cmb()->isEditable());
}

TEST_P(DatosTransferencia, ConUnaSolaCuentaElCursorVaAlNumero) {
  // Moved before the window is built, as it takes its accounts while being constructed. That
  // leaves CB-1 alone, already chosen, so there is nothing to do in the list and the cursor skips
  // it.
  sql("UPDATE CuentasBancos SET idCompania = 'OTRA' WHERE idCB = 'CB-2'");
  frmDatosTransferencia f(db_, sesion_);
  f.show();
  // Offscreen the window has to be made active by hand for a child to report the focus.
  QApplication::setActiveWindow(&f);
  EXPECT_EQ(f.Cuenta(), QStringLiteral("CB-1"));
  EXPECT_TRUE(f.txt()->hasFocus());
}

TEST_P(DatosTransferencia, LoQueFaltaSeRehusaEnSuCasillaYLaVentanaSigueAbierta) {
  // `obligar` is part of the case because a blank beneficiary is refused only when it is
  // obligatory. That case carries a good number, T-1, so that the number is not what gets refused.
  struct Caso {
    const char* nombre;
    bool obligar;
    const char* numero;
    const char* beneficiario;
    const char* caja;
    QString texto;
  };
  const Caso casos[] = {
      {"sin numero", false, "   ", "", "txt", QString::fromUtf8("Debe introducir el número de transferencia")},
      {"sin beneficiario", true, "T-1", "  ", "txtBeneficiario",
       QStringLiteral("Debe introducir el nombre del beneficiario")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Balloons add up over the windows of the loop; cleared here, the count of one belongs to this
    // case.
    globos_.clear();
    frmDatosTransferencia f(db_, sesion_);
    f.ObligarBeneficiario(c.obligar);
    f.show();
    f.txt()->setText(QString::fromLatin1(c.numero));
    f.txtBeneficiario()->setText(QString::fromLatin1(c.beneficiario));
    f.bAceptar()->click();
    EXPECT_FALSE(f.SeAcepto());
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(globos_.size(), 1u);
    EXPECT_EQ(globos_[0].caja, QString::fromLatin1(c.caja));
    EXPECT_EQ(globos_[0].texto, c.texto);
    EXPECT_EQ(globos_[0].titulo, QStringLiteral("Datos de la Transferencia"));
  }

  // A company with no account: there is nothing to transfer to.
  sinCuentas();
  globos_.clear();
  frmDatosTransferencia f(db_, sesion_);
  // No accounts is a valid answer from the database: the window is ready and opens, and the
  // refusal comes at the moment of accepting.
  EXPECT_TRUE(f.Listo());
  f.show();
  f.txt()->setText(QStringLiteral("T-1"));
  f.bAceptar()->click();
  EXPECT_FALSE(f.SeAcepto());
  EXPECT_TRUE(f.isVisible());
  ASSERT_EQ(globos_.size(), 1u);
  EXPECT_EQ(globos_[0].caja, QStringLiteral("cmb_0"));
  EXPECT_EQ(globos_[0].texto, QStringLiteral("Debe seleccionar una cuenta bancaria"));
}

TEST_P(DatosTransferencia, ElPromptDevuelveCuentaNumeroYBeneficiarioNormalizados) {
  // The beneficiary goes in empty, and that is what makes it optional: the prompt turns
  // ObligarBeneficiario on only for a name it already has.
  QString cuenta, referencia, beneficiario;
  EXPECT_TRUE(pedir(cuenta, referencia, beneficiario, [](frmDatosTransferencia* f) {
    EXPECT_FALSE(f->ObligarBeneficiario());
    f->cmb()->setCurrentIndex(1);
    // The number is trimmed and put in capitals: "  tr-00123 " comes back as "TR-00123".
    f->txt()->setText(QStringLiteral("  tr-00123 "));
    f->bAceptar()->click();
  }));
  EXPECT_EQ(cuenta, QStringLiteral("CB-2"));
  EXPECT_EQ(referencia, QStringLiteral("TR-00123"));
  EXPECT_TRUE(beneficiario.isEmpty()) << "the beneficiary may stay empty when none was given";

  // A beneficiary the caller knows is shown, may not be cleared and comes
  // back as the user left it.
  beneficiario = QStringLiteral("MARIA PEREZ");
  EXPECT_TRUE(pedir(cuenta, referencia, beneficiario, [this](frmDatosTransferencia* f) {
    EXPECT_TRUE(f->ObligarBeneficiario());
    EXPECT_EQ(f->Beneficiario(), QStringLiteral("MARIA PEREZ"));
    f->txt()->setText(QStringLiteral("T-9"));
    // The name may be changed but not emptied. The first attempt leaves one balloon and the window
    // open, and the second, with " jose  ", is accepted and comes back as "JOSE".
    f->txtBeneficiario()->clear();
    f->bAceptar()->click();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(globos_.size(), 1u);
    f->txtBeneficiario()->setText(QStringLiteral(" jose  "));
    f->bAceptar()->click();
  }));
  EXPECT_EQ(beneficiario, QStringLiteral("JOSE"));
  EXPECT_EQ(referencia, QStringLiteral("T-9"));

  // Cancelled, by the button, by Escape or from the title bar: nothing.
  for (int como = 0; como < 3; ++como) {
    SCOPED_TRACE(como);
    // A recognisable text goes in, so that a cancelled window that wrote anything at all, even an
    // empty string, would show.
    cuenta = referencia = QStringLiteral("SIN CAMBIO");
    EXPECT_FALSE(pedir(cuenta, referencia, beneficiario, [como](frmDatosTransferencia* f) {
      f->txt()->setText(QStringLiteral("T-1"));
      if (como == 0) f->bCancelar()->click();
      if (como == 1) QTest::keyClick(f, Qt::Key_Escape);
      if (como == 2) f->close();
      // Checked inside the action because `pedir` rejects a window that is still open, which would
      // hide a way out that did not work.
      EXPECT_FALSE(f->isVisible());
    }));
    EXPECT_EQ(cuenta, QStringLiteral("SIN CAMBIO"));
    EXPECT_EQ(referencia, QStringLiteral("SIN CAMBIO"));
  }
}

TEST_P(DatosTransferencia, UnNumeroYaUsadoMuestraLaListaAntesDeAceptar) {
  movimientoBanco({.documento = "TR-00123", .idCB = "CB-2"});
  movimientoBanco({.documento = "TR-00123", .compania = "OTRA", .idCB = "CB-OTRA"});
  frmDatosTransferencia f(db_, sesion_);
  f.show();
  // Typed in small letters while the movement has capitals. The list receives "TR-00123", so the
  // number is normalised before the search.
  f.txt()->setText(QStringLiteral("tr-00123"));
  // The fixture answers for the duplicates window. False stands for a user who does not want to go
  // on, and must leave this one open for another number.
  duplicados_.continuar = false;
  f.bAceptar()->click();
  EXPECT_FALSE(f.SeAcepto());
  EXPECT_TRUE(f.isVisible());
  ASSERT_EQ(duplicados_.mostrados.size(), 1u);
  EXPECT_EQ(duplicados_.mostrados[0].first, QStringLiteral("TR-00123"));
  EXPECT_EQ(duplicados_.mostrados[0].second.size(), 1u) << "another company's movement was listed";
  // The same number is tried again in the same window, now with the duplicate accepted.
  duplicados_.continuar = true;
  f.bAceptar()->click();
  EXPECT_TRUE(f.SeAcepto());
  EXPECT_FALSE(f.isVisible());
}

TEST_P(DatosTransferencia, EnterEnElBeneficiarioAcepta) {
  frmDatosTransferencia f(db_, sesion_);
  f.show();
  QApplication::setActiveWindow(&f);
  f.txt()->setText(QStringLiteral("T-5"));
  // The beneficiary is optional here and stays empty, so Enter in its box can accept with the
  // number alone.
  f.txtBeneficiario()->setFocus();
  QTest::keyClick(f.txtBeneficiario(), Qt::Key_Return);
  EXPECT_TRUE(f.SeAcepto());
  EXPECT_FALSE(f.isVisible());
}

TEST_P(DatosTransferencia, SinPoderLeerLasCuentasNoSeMuestraNada) {
  // A database object that was never opened, so reading the accounts fails. The prompt must answer
  // false without showing a window in which nothing could be chosen.
  clsDB sinBase;
  VentanasCobroBancos v(nullptr, &sinBase, sesion_);
  bool abierta = false;
  auto modal = alAbrir<frmDatosTransferencia>([&abierta](frmDatosTransferencia* f) {
    // Expected never to run. If the window did open, this would record it and close it, so the
    // test would fail instead of waiting.
    abierta = true;
    f->reject();
  });
  QString cuenta, referencia, beneficiario;
  EXPECT_FALSE(v.DatosTransferencia(cuenta, referencia, beneficiario));
  EXPECT_FALSE(abierta);
  // Built directly, the window reports the failed read through Listo, where a company without
  // accounts gives true.
  frmDatosTransferencia f(sinBase, sesion_);
  EXPECT_FALSE(f.Listo());
}

// Runs the suite's TEST_P cases once for each engine; they would not run without it.
VELMORA_EN_CADA_MOTOR(DatosTransferencia);

}  // namespace
