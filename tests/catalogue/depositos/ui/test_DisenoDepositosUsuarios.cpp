// The users' warehouses card keeps its list's columns and its own size per
// workstation: what the user left comes back in the next window.
#include <gtest/gtest.h>

#include <QTreeWidget>

#include <memory>

#include "PruebaFichasDepositos.h"
#include "depositos/ui/frmDepositosUsuarios.h"

namespace {

class DisenoDepositosUsuariosPrueba : public PruebaFichasDepositos {};

TEST_P(DisenoDepositosUsuariosPrueba, LaListaYLaVentanaVuelvenComoQuedaron) {
  int anchoInicial = 0;
  {
    auto f = std::make_unique<frmDepositosUsuarios>();
    f->show();
    QTreeWidget* l = f->lvDepositosUsuarios();
    ASSERT_EQ(l->objectName(), QStringLiteral("lvDepositosUsuarios"));
    ASSERT_GE(l->columnCount(), 2);
    anchoInicial = l->columnWidth(1);
    l->setColumnWidth(0, 177);
    f->resize(700, 480);
    f->hide();
  }
  auto f = std::make_unique<frmDepositosUsuarios>();
  f->show();
  EXPECT_EQ(f->lvDepositosUsuarios()->columnWidth(0), 177);
  EXPECT_EQ(f->lvDepositosUsuarios()->columnWidth(1), anchoInicial);
  EXPECT_EQ(f->size(), QSize(700, 480));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(DisenoDepositosUsuariosPrueba);
