// The sub-tab definition of a card as read from SubFichas on each engine:
// which tabs the strip gets, which panel each shows, and what a card
// without a definition shows.
#include <gtest/gtest.h>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "clsDB.h"
#include "registro/clsSubFichas.h"

namespace {

class SubFichasPrueba : public PruebaConEsquema {
 protected:
  // One definition row of the main module: Tope, then the captions and
  // flags of the sub-tabs given (the rest NULL and hidden).
  void definir(qint32 ficha, int tope, const QStringList& captions, const QList<bool>& flags,
               const QString& modulo = QStringLiteral("VELMORA")) {
    const clsSQLSyntaxEngine& s = db_.Sintaxis();
    QString columnas = QStringLiteral("idModulo, idFicha, Tope");
    QString valores = s.Strg(modulo) + u',' + QString::number(ficha) + u',' + QString::number(tope);
    for (int k = 0; k < captions.size(); ++k) {
      columnas += QStringLiteral(", `%1N`, `%1F`").arg(k + 1);
      valores += u',' + s.Strg(captions.at(k)) + u',' + (flags.value(k) ? u'1' : u'0');
    }
    // A definition the database ships for the card is replaced.
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("DELETE FROM SubFichas WHERE idModulo = ") + s.Strg(modulo) +
                                QStringLiteral(" AND idFicha = ") + QString::number(ficha)));
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO SubFichas (%1) VALUES (%2)").arg(columnas, valores)));
  }
  static QStringList captions(const std::vector<clsSubFichas::Pestana>& tabs) {
    QStringList r;
    for (const auto& t : tabs) r << t.caption;
    return r;
  }
  static QList<int> paneles(const std::vector<clsSubFichas::Pestana>& tabs) {
    QList<int> r;
    for (const auto& t : tabs) r << t.panel;
    return r;
  }
  MensajesGuionados mensajes;
};

TEST_P(SubFichasPrueba, LasPestanasSiguenLaDefinicion) {
  definir(0, 3, {QStringLiteral("Crédito"), QStringLiteral("Contactos"), QStringLiteral("Notas")}, {true, false, true});
  definir(1, 0, {}, {});
  definir(2, 20, QStringList(14, QStringLiteral("S")), QList<bool>(14, true));
  // Another module's row is not this card's.
  definir(5, 2, {QStringLiteral("A"), QStringLiteral("B")}, {true, true}, QStringLiteral("OTRO"));

  const struct {
    qint32 ficha;
    bool cargado;
    QStringList tabs;
    QList<int> paneles;
  } casos[] = {
      // Hidden sub-tab 2: positions close up, panels do not.
      {0, true, {"General", "Crédito", "Notas"}, {0, 1, 3}},
      {1, true, {"General"}, {0}},
      // No row: "General" alone still shows the first panel.
      {3, false, {"General"}, {0}},
      {5, false, {"General"}, {0}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ficha);
    clsSubFichas s(&db_);
    s.Ficha(c.ficha);
    EXPECT_EQ(s.Cargado(), c.cargado);
    const auto tabs = s.PrepararTabs();
    EXPECT_EQ(captions(tabs), c.tabs);
    EXPECT_EQ(paneles(tabs), c.paneles);
    for (int i = 0; i < c.paneles.size(); ++i) EXPECT_EQ(s.PanelDeTab(i + 1), c.paneles.at(i));
  }

  // A Tope above 14 counts as 14: fifteen entries at most.
  clsSubFichas s(&db_);
  s.Ficha(2);
  EXPECT_EQ(s.Tope(), 14);
  EXPECT_EQ(s.PrepararTabs().size(), 15u);
  EXPECT_TRUE(s.T(15));
  EXPECT_EQ(s.D(15), QStringLiteral("S"));
  EXPECT_FALSE(s.T(16));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(SubFichasPrueba, EntradasCaptionsYRecarga) {
  definir(0, 2, {QStringLiteral("Crédito"), QString()}, {true, false});
  clsSubFichas s(&db_);
  EXPECT_FALSE(s.T(1));
  EXPECT_TRUE(s.D(1).isEmpty());
  s.Ficha(0);
  EXPECT_EQ(s.Modulo(), QStringLiteral("VELMORA"));
  EXPECT_FALSE(s.T(0));
  EXPECT_TRUE(s.T(1));
  EXPECT_EQ(s.D(1), QStringLiteral("General"));
  EXPECT_EQ(s.D(2), QStringLiteral("Crédito"));
  EXPECT_FALSE(s.T(3));
  EXPECT_TRUE(s.D(3).isEmpty());
  // Entries past Tope stay empty even when the row holds something there.
  EXPECT_FALSE(s.T(4));

  // Setting the card again reloads: a card without a row is not loaded.
  s.Ficha(9);
  EXPECT_FALSE(s.Cargado());
  EXPECT_FALSE(s.T(1));
  EXPECT_TRUE(s.D(2).isEmpty());
}

TEST_P(SubFichasPrueba, ElCambioDePestanaMuestraSuPanel) {
  definir(0, 3, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, {true, false, true});
  clsSubFichas s(&db_);
  s.Ficha(0);
  s.PrepararTabs();
  EXPECT_EQ(s.TabActual(), 0);
  EXPECT_EQ(s.TabClick(3, 3, true), 3);
  EXPECT_EQ(s.TabActual(), 3);
  // Hiding everything leaves the current tab.
  EXPECT_EQ(s.TabClick(3, 1, false), -1);
  EXPECT_EQ(s.TabActual(), 3);
  // Nothing selected shows nothing.
  EXPECT_EQ(s.TabClick(3, 0, true), -1);
  EXPECT_EQ(s.TabActual(), 3);
}

VELMORA_EN_CADA_MOTOR(SubFichasPrueba);

TEST(SubFichasSinDefinicion, LaPestanaIMuestraElPanelAnterior) {
  // A window that defines its own tabs never loads a definition.
  clsSubFichas s(nullptr);
  for (int i = 1; i <= clsSubFichas::kEntradas; ++i) EXPECT_EQ(s.PanelDeTab(i), i - 1);
  EXPECT_EQ(s.PanelDeTab(0), -1);
  EXPECT_EQ(s.TabClick(4, 4, true), 3);
  EXPECT_EQ(s.TabActual(), 4);
}

}  // namespace
