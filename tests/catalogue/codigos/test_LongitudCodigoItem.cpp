// The item code length: 20 only when the database says so, read once, and
// an early or failed read never fixes 14 for the rest of the session.
#include <gtest/gtest.h>

#include "PruebaCatalogo.h"
#include "codigos/LongitudCodigoItem.h"

namespace {

// The length read is kept outside the fixture and outlives a test, so it is forgotten both before
// and after each one. Otherwise the first value read would answer for the tests that follow.
class LongitudCodigoItemPrueba : public PruebaCatalogo {
 protected:
  void SetUp() override {
    LongitudCodigoItem::Olvidar();
    PruebaCatalogo::SetUp();
  }
  void TearDown() override {
    LongitudCodigoItem::Olvidar();
    PruebaCatalogo::TearDown();
  }
  // Deleting first leaves exactly one LONGITEM row, whatever was there before.
  void longitem(int v) {
    sql(QStringLiteral("DELETE FROM Valores WHERE idVariable = 'LONGITEM'"));
    sql(QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES ('LONGITEM', 0, %1)").arg(v));
  }
};

TEST_P(LongitudCodigoItemPrueba, ValoresDeLaVariable) {
  const std::pair<int, int> casos[] = {{20, 20}, {14, 14}, {16, 14}, {0, 14}, {-20, 14}, {30, 14}};
  for (const auto& [guardado, esperado] : casos) {
    // Without this the first pass would fix 20 for all the others.
    LongitudCodigoItem::Olvidar();
    longitem(guardado);
    EXPECT_EQ(LongitudCodigoItem::ObtenerLongitudCodigoItem(&db_), esperado) << guardado;
  }
}

TEST_P(LongitudCodigoItemPrueba, SeLeeUnaVezPorSesion) {
  longitem(20);
  EXPECT_EQ(LongitudCodigoItem::ObtenerLongitudCodigoItem(&db_), 20);
  // The table now says 14, but the value already read stands until Olvidar.
  longitem(14);
  EXPECT_EQ(LongitudCodigoItem::ObtenerLongitudCodigoItem(&db_), 20);
  // A missing variable is a read that worked: 14 is kept.
  LongitudCodigoItem::Olvidar();
  sql(QStringLiteral("DELETE FROM Valores WHERE idVariable = 'LONGITEM'"));
  EXPECT_EQ(LongitudCodigoItem::ObtenerLongitudCodigoItem(&db_), 14);
  longitem(20);
  EXPECT_EQ(LongitudCodigoItem::ObtenerLongitudCodigoItem(&db_), 14);
}

TEST_P(LongitudCodigoItemPrueba, UnaLecturaTempranaOFallidaNoSeGuarda) {
  // A connection that was never opened answers 14 without keeping it, so the next read still finds
  // the 20.
  clsDB sinAbrir;
  EXPECT_EQ(LongitudCodigoItem::ObtenerLongitudCodigoItem(&sinAbrir), 14);
  longitem(20);
  EXPECT_EQ(LongitudCodigoItem::ObtenerLongitudCodigoItem(&db_), 20);

  LongitudCodigoItem::Olvidar();
  // Renaming the table makes the read fail while its row stays intact, so the 20 can be read once
  // the name is back.
  sql(QStringLiteral("ALTER TABLE Valores RENAME TO ValoresAparte"));
  EXPECT_EQ(LongitudCodigoItem::ObtenerLongitudCodigoItem(&db_), 14);
  sql(QStringLiteral("ALTER TABLE ValoresAparte RENAME TO Valores"));
  EXPECT_EQ(LongitudCodigoItem::ObtenerLongitudCodigoItem(&db_), 20);
}

VELMORA_EN_CADA_MOTOR(LongitudCodigoItemPrueba);

}  // namespace
