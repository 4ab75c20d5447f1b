// The chart of accounts card on each engine: a plan's accounts listed in
// code order, a new account at the selected one's level or below it with
// its code checked against the mask and the parent, a rename, the removal
// refused while sub-accounts hang from the account, and what a user with
// only the right to look may do.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include <memory>

#include "PruebaPlanCuentas.h"
#include "asientos/ui/frmEditarPlanDeCuentas.h"

namespace {

class FichaPlan : public PruebaPlanCuentas {
 protected:
  std::unique_ptr<frmEditarPlanDeCuentas> abrir() {
    auto f = std::make_unique<frmEditarPlanDeCuentas>();
    f->show();
    f->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    f->LlenarCodigo();
    f->cmbCodigo()->setFocus();
    f->cmbCodigo()->setEditText(QString());
    QTest::keyClicks(f->cmbCodigo(), QStringLiteral("DEF"));
    QTest::keyClick(f->cmbCodigo(), Qt::Key_Return);
    return f;
  }
  QStringList filas(const frmEditarPlanDeCuentas& f) {
    QStringList r;
    for (int i = 0; i < f.lvPlan()->topLevelItemCount(); ++i)
      r << f.lvPlan()->topLevelItem(i)->text(0) + u'=' + f.lvPlan()->topLevelItem(i)->text(1);
    return r;
  }
  QTreeWidgetItem* fila(const frmEditarPlanDeCuentas& f, const QString& mostrado) {
    for (int i = 0; i < f.lvPlan()->topLevelItemCount(); ++i)
      if (f.lvPlan()->topLevelItem(i)->text(0) == mostrado) return f.lvPlan()->topLevelItem(i);
    return nullptr;
  }
  void clic(frmEditarPlanDeCuentas& f, const QString& mostrado) {
    QTreeWidgetItem* i = fila(f, mostrado);
    ASSERT_NE(i, nullptr) << mostrado.toStdString();
    f.lvPlan()->scrollToItem(i);
    QTest::mouseClick(f.lvPlan()->viewport(), Qt::LeftButton, {}, f.lvPlan()->visualItemRect(i).center());
  }
  bool hubo(const QString& texto) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.contains(texto)) return true;
    return false;
  }
};

TEST_P(FichaPlan, ElCaminoPrincipal) {
  auto f = abrir();
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->txtDescripcion()->text(), QStringLiteral("PLAN DE CUENTAS PREDETERMINADO"));
  EXPECT_TRUE(f->txtDescripcion()->isReadOnly());
  EXPECT_EQ(filas(*f), QStringList({"1=ACTIVO", "1.01=CIRCULANTE", "1.01.001=CAJA", "1.01.002=BANCOS", "1.02=FIJO",
                                    "2=PASIVO", "2.01=CORTO PLAZO"}));
  // The first account is the selected one; its details wait for a click.
  EXPECT_EQ(f->CuentaSeleccionada(false), QStringLiteral("1."));
  EXPECT_TRUE(f->Edicion());
  EXPECT_FALSE(f->frmNuevo()->isVisible());
  EXPECT_TRUE(f->bNuevo()->isEnabled());
  EXPECT_TRUE(f->bElim()->isEnabled());
  EXPECT_FALSE(f->bEliminar()->isVisible());

  // A sub-account of 1.02: the menu offers both kinds.
  clic(*f, QStringLiteral("1.02"));
  EXPECT_TRUE(f->frmNuevo()->isVisible());
  EXPECT_EQ(f->txtCodigoCuenta()->text(), QStringLiteral("1.02"));
  EXPECT_TRUE(f->txtCodigoCuenta()->isReadOnly());
  f->bNuevo_Click();
  EXPECT_TRUE(f->mnuNuevo()->isVisible());
  EXPECT_FALSE(f->frmNuevo()->isVisible());
  f->mnuNuevo()->actions().at(1)->trigger();
  f->mnuNuevo()->close();
  EXPECT_TRUE(f->ModoNuevo());
  EXPECT_EQ(f->txtCodigoCuenta()->text(), QStringLiteral("1.02."));
  EXPECT_EQ(f->txtCodigoCuenta()->maxLength(), 8);
  EXPECT_EQ(f->lblMascaraCuenta()->text(), QStringLiteral("Patrón: 9.99.999"));
  QTest::keyClicks(f->txtCodigoCuenta(), QStringLiteral("001"));
  EXPECT_TRUE(f->txtDescripcionCuenta()->hasFocus());
  QTest::keyClicks(f->txtDescripcionCuenta(), QStringLiteral("  terrenos "));
  mensajes_.limpiar();
  f->bGuardar_Click();
  EXPECT_TRUE(hubo(QStringLiteral("Cambios guardados con éxito")));
  EXPECT_EQ(f->CuentaSeleccionada(false), QStringLiteral("1.02.001."));
  EXPECT_FALSE(f->frmNuevo()->isVisible());
  EXPECT_TRUE(filas(*f).contains(QStringLiteral("1.02.001=TERRENOS")));

  // The last level goes straight to a new account beside it; a code out of
  // its parent is refused.
  clic(*f, QStringLiteral("1.02.001"));
  f->bNuevo_Click();
  EXPECT_FALSE(f->mnuNuevo()->isVisible());
  EXPECT_TRUE(f->ModoNuevo());
  EXPECT_EQ(f->PrefijoRequerido(), QStringLiteral("1.02."));
  f->txtCodigoCuenta()->setText(QStringLiteral("1.01.003"));
  f->txtDescripcionCuenta()->setText(QStringLiteral("OTRA"));
  f->bGuardar_Click();
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("El código de la cuenta debe comenzar por 1.02.")))
      << QToolTip::text().toStdString();
  f->txtCodigoCuenta()->setText(QStringLiteral("1.02.1"));
  f->bGuardar_Click();
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("El código de la cuenta debe ser de la forma 9.99.999")));
  f->txtCodigoCuenta()->setText(QStringLiteral("1.02.002"));
  f->txtDescripcionCuenta()->setText(QStringLiteral(" "));
  f->bGuardar_Click();
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Debe colocar un valor en el campo Descripción")));
  EXPECT_EQ(cuentas().size(), 8);

  // Sub-level first, then this level: the selected account's own level.
  clic(*f, QStringLiteral("1.01"));
  f->PrepararNuevaCuenta(1);
  EXPECT_EQ(f->PatronActual(), QStringLiteral("9.99.999"));
  f->PrepararNuevaCuenta(0);
  EXPECT_EQ(f->PatronActual(), QStringLiteral("9.99"));
  EXPECT_EQ(f->PrefijoRequerido(), QStringLiteral("1."));
  f->txtCodigoCuenta()->setText(QStringLiteral("1.03"));
  f->txtDescripcionCuenta()->setText(QStringLiteral("diferido"));
  f->bGuardar_Click();
  EXPECT_EQ(f->CuentaSeleccionada(false), QStringLiteral("1.03."));

  // A rename.
  clic(*f, QStringLiteral("2.01"));
  f->txtDescripcionCuenta()->setText(QStringLiteral("pasivo circulante"));
  f->bGuardar_Click();
  EXPECT_TRUE(cuentas().contains(QStringLiteral("2.01.=PASIVO CIRCULANTE")));

  // The removal of an account with sub-accounts removes nothing.
  clic(*f, QStringLiteral("1.01"));
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  f->bElim_Click();
  EXPECT_TRUE(hubo(QStringLiteral("Esta cuenta tiene subcuentas asociadas. Favor elimine primero las subcuentas.")));
  EXPECT_EQ(cuentas().size(), 9);
  // A leaf goes, and the list starts again from the top.
  clic(*f, QStringLiteral("1.01.002"));
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  f->bElim_Click();
  EXPECT_TRUE(hubo(QStringLiteral("Cuenta eliminada con éxito")));
  EXPECT_EQ(fila(*f, QStringLiteral("1.01.002")), nullptr);
  EXPECT_EQ(f->CuentaSeleccionada(false), QStringLiteral("1."));
  // Said No: nothing happens.
  clic(*f, QStringLiteral("1.01.001"));
  mensajes_.limpiar();
  mensajes_.responder(vb::No);
  f->bElim_Click();
  EXPECT_NE(fila(*f, QStringLiteral("1.01.001")), nullptr);
}

TEST_P(FichaPlan, ConSoloElDerechoDeVerNadaSeEdita) {
  seguridad_.permisos = {26090};
  auto f = abrir();
  ASSERT_TRUE(f->PermisoOK());
  EXPECT_FALSE(f->PermitirEdicion());
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_EQ(filas(*f).size(), 7);
  clic(*f, QStringLiteral("1.02"));
  EXPECT_FALSE(f->frmNuevo()->isVisible());
  EXPECT_FALSE(f->bNuevo()->isEnabled());
  EXPECT_FALSE(f->bGuardar()->isEnabled());
  EXPECT_FALSE(f->bElim()->isEnabled());
  QTreeWidgetItem* i = fila(*f, QStringLiteral("1.02"));
  emit f->lvPlan()->customContextMenuRequested(f->lvPlan()->visualItemRect(i).center());
  EXPECT_FALSE(f->mnuLV()->isVisible());
  f->PrepararNuevaCuenta(0);
  EXPECT_FALSE(f->ModoNuevo());
  f->bElim_Click();
  EXPECT_EQ(cuentas().size(), 7);
}

TEST_P(FichaPlan, SinCuentaElegidaNuevoPreparaElPrimerNivel) {
  sql(QStringLiteral("DELETE FROM PlanesDeCuentaDetalle WHERE idPlan = 'DEF'"));
  auto f = abrir();
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->lvPlan()->topLevelItemCount(), 0);
  f->bNuevo_Click();
  EXPECT_TRUE(f->ModoNuevo());
  EXPECT_EQ(f->PrefijoRequerido(), QString());
  EXPECT_EQ(f->PatronActual(), QStringLiteral("9"));
  f->txtCodigoCuenta()->setText(QStringLiteral("3"));
  f->txtDescripcionCuenta()->setText(QStringLiteral("capital"));
  f->bGuardar_Click();
  EXPECT_EQ(cuentas(), QStringList({"3.=CAPITAL"}));
  // A plan that is not there is not found, and the code box is emptied.
  f->cmbCodigo()->setFocus();
  mensajes_.limpiar();
  f->cmbCodigo()->setEditText(QStringLiteral("NOHAY"));
  bool cancelar = false;
  f->cmbCodigo_Validate(cancelar);
  EXPECT_TRUE(cancelar);
}

// What the card shows of itself, and a name column that always fits.
TEST_P(FichaPlan, TitulosYColumnas) {
  auto f = abrir();
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Detalle Plan de Cuentas"));
  EXPECT_EQ(f->frmNuevo()->title(), QStringLiteral("Detalles de la Cuenta"));
  EXPECT_EQ(f->bNuevo()->text(), QStringLiteral("&Nuevo"));
  EXPECT_EQ(f->bElim()->text(), QStringLiteral("&Eliminar"));
  // The name column left very wide, kept on closing and given back on the
  // next opening, still fits: no names out of sight.
  f->lvPlan()->header()->resizeSection(1, 3000);
  f->hide();
  f = abrir();
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return f->lvPlan()->header()->length() <= f->lvPlan()->viewport()->width(); }, 2000))
      << f->lvPlan()->header()->length() << " > " << f->lvPlan()->viewport()->width();
}

// An account shown in the details, then a plan without accounts: nothing
// of the former plan is left to store, and Guardar does nothing.
TEST_P(FichaPlan, OtroPlanSinCuentasNoArrastraLaCuentaAnterior) {
  sql(QStringLiteral("DELETE FROM PlanesDeCuentaDetalle WHERE idPlan = 'ALT'"));
  auto f = abrir();
  clic(*f, QStringLiteral("1.02"));
  ASSERT_TRUE(f->Edicion());
  f->cmbCodigo()->setFocus();
  f->cmbCodigo()->setEditText(QString());
  QTest::keyClicks(f->cmbCodigo(), QStringLiteral("ALT"));
  QTest::keyClick(f->cmbCodigo(), Qt::Key_Return);
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->txtDescripcion()->text(), QStringLiteral("PLAN ALTERNO"));
  EXPECT_EQ(f->lvPlan()->topLevelItemCount(), 0);
  EXPECT_FALSE(f->Edicion());
  EXPECT_FALSE(f->ModoNuevo());
  EXPECT_TRUE(f->txtCodigoCuenta()->text().isEmpty());
  EXPECT_TRUE(f->txtDescripcionCuenta()->text().isEmpty());
  mensajes_.limpiar();
  f->bGuardar_Click();
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_TRUE(cuentas(QStringLiteral("ALT")).isEmpty());
  EXPECT_TRUE(cuentas().contains(QStringLiteral("1.02.=FIJO")));
  // The plan's first account, typed there, is stored in it.
  f->bNuevo_Click();
  ASSERT_TRUE(f->ModoNuevo());
  f->txtCodigoCuenta()->setText(QStringLiteral("20"));
  f->txtDescripcionCuenta()->setText(QStringLiteral("costos"));
  f->bGuardar_Click();
  EXPECT_EQ(cuentas(QStringLiteral("ALT")), QStringList({"20.=COSTOS"}));

  // The last account removed: the details are emptied with it.
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  f->bElim_Click();
  EXPECT_TRUE(hubo(QStringLiteral("Cuenta eliminada con éxito")));
  EXPECT_FALSE(f->Edicion());
  mensajes_.limpiar();
  f->bGuardar_Click();
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_TRUE(cuentas(QStringLiteral("ALT")).isEmpty());
}

VELMORA_EN_CADA_MOTOR(FichaPlan);

}  // namespace
