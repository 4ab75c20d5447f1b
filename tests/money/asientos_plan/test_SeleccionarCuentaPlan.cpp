// The account field and its picker on each engine: the accounts of the
// built-in plan restricted to the company's sub-trees of the field's link
// type, the search by name, a cancelled showing that keeps the choice the
// host boxes show, the stored choice shown again, and the choice recorded
// on the purchase row.
#include <gtest/gtest.h>

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "PruebaPlanCuentas.h"
#include "asientos/ui/clsSeleccionarCuentaPlan.h"
#include "asientos/ui/frmEditarPlanDeCuentas.h"
#include "asientos/ui/frmclsSeleccionarCuentaPlan.h"

namespace {

class CampoCuenta : public PruebaPlanCuentas {
 protected:
  void SetUp() override {
    PruebaPlanCuentas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    dueno_ = std::make_unique<QWidget>();
    codigo_ = new QLineEdit(dueno_.get());
    nombre_ = new QLineEdit(dueno_.get());
    campo_ = std::make_unique<clsSeleccionarCuentaPlan>();
    campo_->EstablecerPadre(dueno_.get(), codigo_, nombre_);
    campo_->Ventana()->CompaniaActual = [] { return QStringLiteral("DEF"); };
    dueno_->show();
  }
  void TearDown() override {
    campo_.reset();
    dueno_.reset();
    PruebaPlanCuentas::TearDown();
  }
  frmclsSeleccionarCuentaPlan& v() { return *campo_->Ventana(); }
  QStringList filas() {
    QStringList r;
    for (int i = 0; i < v().lvPlan()->topLevelItemCount(); ++i) r << v().lvPlan()->topLevelItem(i)->text(0);
    return r;
  }
  void elegir(const QString& mostrado) {
    for (int i = 0; i < v().lvPlan()->topLevelItemCount(); ++i) {
      QTreeWidgetItem* it = v().lvPlan()->topLevelItem(i);
      if (it->text(0) != mostrado) continue;
      v().lvPlan()->setCurrentItem(it);
      it->setSelected(true);
      return;
    }
    ADD_FAILURE() << "sin fila " << mostrado.toStdString();
  }
  // Shows the picker and, once it is up, does what the user does there.
  void prompt(const std::function<void()>& alli) {
    QTimer::singleShot(0, dueno_.get(), [this, alli] {
      EXPECT_TRUE(v().isVisible());
      alli();
      if (v().isVisible()) v().bCancelar_Click();
    });
    campo_->Prompt();
  }

  std::unique_ptr<QWidget> dueno_;
  QLineEdit* codigo_ = nullptr;
  QLineEdit* nombre_ = nullptr;
  std::unique_ptr<clsSeleccionarCuentaPlan> campo_;
};

TEST_P(CampoCuenta, LaCompaniaVeLasCuentasDeSuTipoDeEnlace) {
  enlace("DEF", 1, "1.01.");
  enlace("DEF", 2, "2.");
  enlace("OTRA", 3, "1.");
  const QStringList todas{"1", "1.01", "1.01.001", "1.01.002", "1.02", "2", "2.01"};
  struct Caso {
    int tipo;
    QStringList filas;
  };
  const Caso casos[] = {
      {-1, todas}, {1, {"1.01", "1.01.001", "1.01.002"}}, {2, {"2", "2.01"}},
      {3, todas},  {1, {"1.01", "1.01.001", "1.01.002"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    campo_->tipo(c.tipo);
    EXPECT_FALSE(campo_->CacheLlenarForm());
    prompt([&] { EXPECT_EQ(filas(), c.filas); });
    EXPECT_TRUE(campo_->CacheLlenarForm());
  }
  EXPECT_TRUE(codigo_->isReadOnly());
  EXPECT_TRUE(nombre_->isReadOnly());
}

// The picker's list takes the widths the chart card's list was left with
// and keeps none of its own; its name column always fits.
TEST_P(CampoCuenta, LaListaTomaElDisenoDeLaFichaYNoGuardaElSuyo) {
  {
    frmEditarPlanDeCuentas ficha;
    ficha.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ficha));
    ficha.lvPlan()->header()->resizeSection(0, 150);
    ficha.lvPlan()->header()->resizeSection(1, 3000);
    ficha.hide();
  }
  prompt([&] {
    EXPECT_EQ(v().windowTitle(), QStringLiteral("Seleccionar Cuenta Destino"));
    EXPECT_EQ(v().lvPlan()->header()->sectionSize(0), 150);
    // The name column takes what the code column leaves.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return v().lvPlan()->header()->length() <= v().lvPlan()->viewport()->width(); }, 2000))
        << v().lvPlan()->header()->length() << " > " << v().lvPlan()->viewport()->width();
    v().lvPlan()->header()->resizeSection(0, 200);
  });
  clsSeleccionarCuentaPlan otro;
  QLineEdit codigo, nombre;
  otro.EstablecerPadre(dueno_.get(), &codigo, &nombre);
  otro.Ventana()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(otro.Ventana()));
  EXPECT_EQ(otro.Ventana()->lvPlan()->header()->sectionSize(0), 150);
  otro.Ventana()->hide();
}

TEST_P(CampoCuenta, ElegirCancelarYBuscar) {
  // Nothing chosen yet: no plan, no account.
  EXPECT_TRUE(campo_->CodigoPlan().isEmpty());
  EXPECT_TRUE(campo_->CodigoCuenta().isEmpty());
  prompt([&] {
    mensajes_.limpiar();
    v().bSeleccionar_Click();
    EXPECT_TRUE(v().isVisible());
    ASSERT_FALSE(mensajes_.preguntas().empty());
    EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Debe seleccionar un elemento de la lista"));
    elegir(QStringLiteral("1.01.001"));
    v().bSeleccionar_Click();
  });
  EXPECT_EQ(codigo_->text(), QStringLiteral("1.01.001"));
  EXPECT_EQ(nombre_->text(), QStringLiteral("CAJA"));
  EXPECT_EQ(campo_->CodigoPlan(), QStringLiteral("DEF"));
  EXPECT_EQ(campo_->CodigoCuenta(), QStringLiteral("1.01.001."));

  // Moved and cancelled: the choice stays what the boxes show.
  prompt([&] {
    elegir(QStringLiteral("2.01"));
    v().bCancelar_Click();
  });
  EXPECT_EQ(codigo_->text(), QStringLiteral("1.01.001"));
  EXPECT_EQ(campo_->CodigoCuenta(), QStringLiteral("1.01.001."));

  // A search that leaves the choice out, then cancelled: the choice
  // stays, and the next showing has no search.
  prompt([&] {
    v().txtBuscar()->setText(QStringLiteral("  pasi "));
    v().bBuscar_Click();
    EXPECT_EQ(v().txtBuscar()->text(), QStringLiteral("pasi"));
    EXPECT_TRUE(v().BusquedaActiva);
    EXPECT_EQ(filas(), QStringList({"2"}));
    EXPECT_TRUE(v().lvPlan()->hasFocus());
    elegir(QStringLiteral("2"));
  });
  EXPECT_EQ(campo_->CodigoCuenta(), QStringLiteral("1.01.001."));
  EXPECT_FALSE(v().BusquedaActiva);
  EXPECT_TRUE(v().txtBuscar()->text().isEmpty());
  prompt([&] {
    EXPECT_EQ(filas().size(), 7);
    // A search for nothing leaves an empty list and the focus where it was.
    v().txtBuscar()->setFocus();
    v().txtBuscar()->setText(QStringLiteral("NADA"));
    v().bBuscar_Click();
    EXPECT_TRUE(filas().isEmpty());
    EXPECT_TRUE(v().txtBuscar()->hasFocus());
    v().bRestablecer_Click();
    EXPECT_EQ(filas().size(), 7);
    EXPECT_FALSE(v().BusquedaActiva);
  });

  // Cleared: boxes empty and no choice left behind them.
  campo_->Limpiar();
  EXPECT_TRUE(codigo_->text().isEmpty());
  EXPECT_TRUE(nombre_->text().isEmpty());
  EXPECT_TRUE(campo_->CodigoCuenta().isEmpty());
}

TEST_P(CampoCuenta, UnaEleccionGuardadaSeMuestraYSeRegistraEnLaCompra) {
  campo_->MostrarCampos(QStringLiteral("DEF"), QStringLiteral("2.01."));
  EXPECT_EQ(codigo_->text(), QStringLiteral("2.01"));
  EXPECT_EQ(nombre_->text(), QStringLiteral("CORTO PLAZO"));
  EXPECT_EQ(campo_->CodigoCuenta(), QStringLiteral("2.01."));
  const qint64 id = compra();
  EXPECT_TRUE(campo_->ActualizarCampos(ISeleccionCuentaPlan::Anfitrion::Compras, id));
  EXPECT_EQ(valor(QStringLiteral("SELECT tcIdCuenta FROM Compras WHERE idCompra = %1").arg(id)).toString(),
            QStringLiteral("2.01."));
  EXPECT_EQ(valor(QStringLiteral("SELECT ctIdPlan FROM Compras WHERE idCompra = %1").arg(id)).toString(),
            QStringLiteral("DEF"));
  EXPECT_FALSE(campo_->ActualizarCampos(ISeleccionCuentaPlan::Anfitrion::Compras, id + 50));

  // An account not in the plan clears the boxes and the choice; recording
  // it then clears the row's columns.
  campo_->MostrarCampos(QStringLiteral("DEF"), QStringLiteral("9.99."));
  EXPECT_TRUE(codigo_->text().isEmpty());
  EXPECT_TRUE(nombre_->text().isEmpty());
  EXPECT_TRUE(campo_->CodigoCuenta().isEmpty());
  EXPECT_TRUE(campo_->CodigoPlan().isEmpty());
  EXPECT_TRUE(campo_->ActualizarCampos(ISeleccionCuentaPlan::Anfitrion::Compras, id));
  EXPECT_TRUE(valor(QStringLiteral("SELECT tcIdCuenta FROM Compras WHERE idCompra = %1").arg(id)).isNull());
  EXPECT_TRUE(valor(QStringLiteral("SELECT ctIdPlan FROM Compras WHERE idCompra = %1").arg(id)).isNull());
}

VELMORA_EN_CADA_MOTOR(CampoCuenta);

}  // namespace
