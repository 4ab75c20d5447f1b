// The tab strip and panels of a card with sub-tabs: the tabs the strip
// shows, the panel each tab brings up, hiding them all, and the card that
// has no definition row.
#include <QTabBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "clsDB.h"
#include "registro/clsSubFichas.h"
#include "registro/ui/PestanasSubFichas.h"

namespace {

class PestanasPrueba : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    tabs = new QTabBar(&ventana);
    area = new QWidget(&ventana);
    for (int i = 0; i < 4; ++i) paneles << new QWidget(&ventana);
    // Panels the card lacks are passed over.
    paneles << nullptr;
    ventana.show();
  }
  QStringList textos() const {
    QStringList r;
    for (int i = 0; i < tabs->count(); ++i) r << tabs->tabText(i);
    return r;
  }
  // Which panels are shown, by index.
  QList<int> visibles() const {
    QList<int> r;
    for (int i = 0; i < paneles.size(); ++i)
      if (paneles.at(i) && paneles.at(i)->isVisible()) r << i;
    return r;
  }
  MensajesGuionados mensajes;
  QWidget ventana;
  QTabBar* tabs = nullptr;
  QWidget* area = nullptr;
  QVector<QWidget*> paneles;
};

TEST_P(PestanasPrueba, CadaPestanaMuestraSuPanel) {
  // The customers' card ships a definition of its own; this one replaces it.
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("DELETE FROM SubFichas WHERE idModulo = 'VELMORA' AND idFicha = 0")));
  ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral(
      "INSERT INTO SubFichas (idModulo, idFicha, Tope, `1N`, `1F`, `2N`, `2F`, `3N`, `3F`) "
      "VALUES ('VELMORA', 0, 3, 'Crédito', 1, 'Contactos', 0, 'Notas', 1)")));
  clsSubFichas s(&db_);
  s.Ficha(0);
  PestanasSubFichas::PrepararTabs(s, tabs);
  EXPECT_EQ(textos(), QStringList({QStringLiteral("General"), QStringLiteral("Crédito"), QStringLiteral("Notas")}));
  EXPECT_EQ(tabs->currentIndex(), 0);
  PestanasSubFichas::PrepararPB(s, paneles, tabs, area);
  for (QWidget* p : paneles)
    if (p) EXPECT_EQ(p->parentWidget(), area);
  EXPECT_EQ(visibles(), QList<int>({0}));
  EXPECT_EQ(s.TabActual(), 1);

  const struct {
    int tab;
    QList<int> panel;
  } casos[] = {{2, {3}}, {1, {1}}, {0, {0}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tab);
    tabs->setCurrentIndex(c.tab);
    PestanasSubFichas::TabClick(s, paneles, tabs, true);
    EXPECT_EQ(visibles(), c.panel);
    EXPECT_EQ(s.TabActual(), c.tab + 1);
  }

  // Fields hidden: no panel, the current tab kept.
  tabs->setCurrentIndex(2);
  PestanasSubFichas::TabClick(s, paneles, tabs, false);
  EXPECT_TRUE(visibles().isEmpty());
  EXPECT_EQ(s.TabActual(), 1);

  // Preparing again rebuilds the tabs rather than adding to them.
  PestanasSubFichas::PrepararTabs(s, tabs);
  EXPECT_EQ(tabs->count(), 3);
}

TEST_P(PestanasPrueba, UnaFichaSinDefinicionMuestraSuPrimerPanel) {
  clsSubFichas s(&db_);
  s.Ficha(7);
  PestanasSubFichas::PrepararTabs(s, tabs);
  EXPECT_EQ(textos(), QStringList({QStringLiteral("General")}));
  for (QWidget* p : paneles)
    if (p) p->show();
  PestanasSubFichas::PrepararPB(s, paneles, tabs, area);
  EXPECT_EQ(visibles(), QList<int>({0}));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

VELMORA_EN_CADA_MOTOR(PestanasPrueba);

TEST(PestanasPropias, UnaVentanaConSusPropiasPestanas) {
  // A window that defines its tabs itself and never loads a definition.
  QWidget ventana;
  auto* tabs = new QTabBar(&ventana);
  tabs->addTab(QStringLiteral("Pendientes"));
  tabs->addTab(QStringLiteral("Pagadas"));
  QVector<QWidget*> paneles{new QWidget(&ventana), new QWidget(&ventana)};
  ventana.show();
  clsSubFichas s(nullptr);
  PestanasSubFichas::PrepararPB(s, paneles, tabs, nullptr);
  EXPECT_TRUE(paneles[0]->isVisible());
  EXPECT_FALSE(paneles[1]->isVisible());
  tabs->setCurrentIndex(1);
  PestanasSubFichas::TabClick(s, paneles, tabs, true);
  EXPECT_FALSE(paneles[0]->isVisible());
  EXPECT_TRUE(paneles[1]->isVisible());
}

}  // namespace
