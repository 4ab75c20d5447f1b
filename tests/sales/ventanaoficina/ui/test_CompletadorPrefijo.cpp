// The code boxes' completion (offscreen, each engine): a page of codes read
// as the user types, narrowed in memory once a shorter text came back
// whole.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "EsquemaDePrueba.h"
#include "backoffice/ConsultaPrefijoCodigos.h"
#include "ui/CompletadorPrefijo.h"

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
  caja.setCompleter(c);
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

VELMORA_EN_CADA_MOTOR(CompletadorPrefijoPrueba);

}  // namespace
