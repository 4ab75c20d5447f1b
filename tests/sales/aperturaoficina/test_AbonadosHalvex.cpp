// The subscriber program's data read by the sales windows, on each engine:
// a customer's subscriber columns and the subscriber behind a card barcode.
#include <gtest/gtest.h>

#include "PruebaAperturaOficina.h"
#include "backoffice/AbonadosHalvex.h"

namespace {

// Stores customer and subscriber rows with SQL and checks what AbonadosHalvex reads back through
// db_. The fixture adds nothing to its base and only gives these tests a suite of their own. The
// first two tests fill the output arguments with values no case expects, so a call that leaves
// them untouched fails. The last test checks the Abonados table itself.
class AbonadosHalvexPrueba : public PruebaAperturaOficina {};

TEST_P(AbonadosHalvexPrueba, ACustomersSubscriberColumnsAreReadWholeOrNotAtAll) {
  sql("UPDATE Clientes SET hvUltimaPlanilla = '42', hvSerialEquipo = 'SER-1', hvUltimoMovilAsignado = '0414', "
      "hvObservacionesModalidad = 'PREPAGO' WHERE idCliente = 'C1'");
  sql("UPDATE Clientes SET hvUltimaPlanilla = '7', hvSerialEquipo = 'SER-2' WHERE idCliente = 'C2'");
  AbonadosHalvex h(db_);
  using D = AbonadosHalvex::DatosAbonado;
  struct Caso {
    const char* cliente;
    bool leido;
    D datos;
  } const casos[] = {
      {"C1", true, {42, "SER-1", "0414", "PREPAGO"}},
      // A column the subscriber program left empty stops the copy there.
      {"C2", false, {7, "SER-2", "", ""}},
      {"DEF", false, {}},
      {"NOEXISTE", false, {}},
      {"", false, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cliente);
    D d{99, "x", "x", "x"};
    // A false result can still come with fields filled: C2 returns false with 7 and SER-2 already
    // copied, so only the return value tells a complete read.
    EXPECT_EQ(h.DatosAbonadoCliente(QString::fromUtf8(c.cliente), d), c.leido);
    EXPECT_EQ(d, c.datos);
  }
}

TEST_P(AbonadosHalvexPrueba, OnlyALongNumericCodeIsLookedUpAsASubscriberCard) {
  sql("INSERT INTO Abonados (idAbonado, idPlanilla, CodigoBarra) VALUES ('C1', 15, '1234567890123')");
  // A card whose idPlanilla is NULL still finds its subscriber, and the number comes back as 0.
  sql("INSERT INTO Abonados (idAbonado, idPlanilla, CodigoBarra) VALUES ('C2', NULL, '9999999999999')");
  // This row matches its code exactly, yet the case expects no subscriber: twelve digits are too
  // few to be looked up.
  sql("INSERT INTO Abonados (idAbonado, idPlanilla, CodigoBarra) VALUES ('C2', 3, '123456789012')");
  AbonadosHalvex h(db_);
  struct Caso {
    const char* codigo;
    const char* abonado;
    qint32 planilla;
  } const casos[] = {
      {"1234567890123", "C1", 15}, {"9999999999999", "C2", 0}, {"123456789012", "", 0},
      {"12345678901A3", "", 0},    {"5555555555555", "", 0},   {"1234567890123'", "", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    qint32 planilla = -1;
    EXPECT_EQ(h.AbonadoPorCodigoBarra(QString::fromUtf8(c.codigo), planilla), QString::fromUtf8(c.abonado));
    EXPECT_EQ(planilla, c.planilla);
  }
}

TEST_P(AbonadosHalvexPrueba, ACardBarcodeNamesOneSubscriberLine) {
  sql("INSERT INTO Abonados (idAbonado, CodigoBarra) VALUES ('C1', '1234567890123')");
  QSqlQuery q(db());
  EXPECT_FALSE(q.exec("INSERT INTO Abonados (idAbonado, CodigoBarra) VALUES ('C2', '1234567890123')"));
  // Lines without a card are many.
  sql("INSERT INTO Abonados (idAbonado) VALUES ('C2')");
  // Even the same subscriber may repeat, as long as CodigoBarra is left out.
  sql("INSERT INTO Abonados (idAbonado) VALUES ('C2')");
}

VELMORA_EN_CADA_MOTOR(AbonadosHalvexPrueba);

}  // namespace
