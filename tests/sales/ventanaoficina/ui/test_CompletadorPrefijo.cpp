// The code boxes' completion (offscreen, each engine): a page of codes read
// as the user types, narrowed in memory once a shorter text came back
// whole.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

#include "EsquemaDePrueba.h"
#include "backoffice/ConsultaPrefijoCodigos.h"
#include "backoffice/ui/CompletadorPrefijo.h"

namespace {

class CompletadorPrefijoPrueba : public PruebaConEsquema {};

TEST_P(CompletadorPrefijoPrueba, APageAsTypedThenNarrowedInMemory) {
  for (const char* c : {"AB1", "AB2", "ABC", "AC1", "B1"})
    ASSERT_TRUE(
        db_.EjecutarSQL(QStringLiteral("INSERT INTO Items (idItem) VALUES ('%1')").arg(QString::fromLatin1(c))));
  QComboBox caja;
  caja.setEditable(true);
  auto* c = new CompletadorPrefijo(
      std::make_shared<ConsultaPrefijoCodigos>(db_, QStringLiteral("Items"), QStringLiteral("idItem"), QString(), 3),
      &caja);
  caja.show();
  struct Paso {
    const char* tecla;
    QStringList ofrecidos;
    int lecturas;
  };
  const Paso pasos[] = {
      {"A", {"AB1", "AB2", "ABC"}, 1},  // a full page: the next key reads again
      {"B", {"AB1", "AB2", "ABC"}, 2},
      {"C", {"ABC"}, 3},  // came back whole
      {"D", {}, 3},       // narrowed without reading
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.tecla);
    QTest::keyClicks(caja.lineEdit(), QString::fromLatin1(p.tecla));
    EXPECT_EQ(c->Ofrecidos(), p.ofrecidos);
    EXPECT_EQ(c->Lecturas(), p.lecturas);
  }
}

// Each code is offered with its name beside it, also once narrowed in
// memory; the entry chosen puts only the code in the box.
TEST_P(CompletadorPrefijoPrueba, TheNameBesideTheCodeAndOnlyTheCodeChosen) {
  for (const auto& [codigo, nombre] : {std::pair{"C1", "JUAN PÉREZ"}, std::pair{"C2", ""}, std::pair{"D1", "OTRO"}})
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('%1', '%2')")
                                    .arg(QString::fromUtf8(codigo), QString::fromUtf8(nombre))));
  QComboBox caja;
  caja.setEditable(true);
  auto* c = new CompletadorPrefijo(
      std::make_shared<ConsultaPrefijoCodigos>(
          ConsultaPrefijoCodigos(db_, QStringLiteral("Clientes"), QStringLiteral("idCliente")).ConNombre(
              QStringLiteral("Descripcion"))),
      &caja);
  caja.show();
  caja.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&caja));
  caja.setFocus();
  QTest::keyClicks(caja.lineEdit(), QStringLiteral("c"));
  EXPECT_EQ(c->Ofrecidos(), QStringList({"C1", "C2"}));
  EXPECT_EQ(c->Mostrados(), QStringList({QString::fromUtf8("C1 — JUAN PÉREZ"), QStringLiteral("C2")}));
  QTest::keyClicks(caja.lineEdit(), QStringLiteral("1"));
  EXPECT_EQ(c->Lecturas(), 1);
  EXPECT_EQ(c->Mostrados(), QStringList({QString::fromUtf8("C1 — JUAN PÉREZ")}));
  // The entry chosen in the list.
  ASSERT_TRUE(c->popup()->isVisible());
  c->popup()->setCurrentIndex(c->completionModel()->index(0, 0));
  QTest::keyClick(c->popup(), Qt::Key_Return);
  EXPECT_EQ(caja.lineEdit()->text(), QStringLiteral("C1"));
}

// Enter in the open list with nothing highlighted: the only code offered
// goes into the box; with several offered the box keeps what was typed.
TEST_P(CompletadorPrefijoPrueba, EnterTakesTheOnlyCodeOfferedThoughNotHighlighted) {
  for (const char* c : {"ARR001", "AZU001", "AZU002"})
    ASSERT_TRUE(
        db_.EjecutarSQL(QStringLiteral("INSERT INTO Items (idItem) VALUES ('%1')").arg(QString::fromLatin1(c))));
  const struct {
    const char* tecleado;
    const char* enLaCaja;
  } casos[] = {{"arr", "ARR001"}, {"azu", "azu"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado);
    QComboBox caja;
    caja.setEditable(true);
    auto* completador = new CompletadorPrefijo(
        std::make_shared<ConsultaPrefijoCodigos>(db_, QStringLiteral("Items"), QStringLiteral("idItem")), &caja);
    caja.show();
    caja.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&caja));
    caja.setFocus();
    QTest::keyClicks(caja.lineEdit(), QString::fromLatin1(c.tecleado));
    ASSERT_TRUE(completador->popup()->isVisible());
    ASSERT_FALSE(completador->popup()->currentIndex().isValid());
    QTest::keyClick(completador->popup(), Qt::Key_Return);
    EXPECT_FALSE(completador->popup()->isVisible());
    EXPECT_EQ(caja.lineEdit()->text(), QString::fromLatin1(c.enLaCaja));
  }
}

VELMORA_EN_CADA_MOTOR(CompletadorPrefijoPrueba);

}  // namespace
