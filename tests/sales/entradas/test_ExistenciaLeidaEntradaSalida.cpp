// A goods line made from what its stock row held, posted on each engine:
// the posting moves the row only while it still holds exactly that; a row
// that another station moved meanwhile turns the whole document away with
// nothing written and "Conflicto de concurrencia".
#include <gtest/gtest.h>

#include "PruebaEntradas.h"

namespace {

class ExistenciaLeida : public PruebaEntradas {};

TEST_P(ExistenciaLeida, LaFilaSeMueveSoloSiTieneLoLeido) {
  const struct {
    const char* caso;
    const char* cantidad;
    const char* leida;  // nullptr: none given
    bool entra;
    bool ok;
    double a;  // A's stock after
  } casos[] = {
      {"an exit of what was read", "5", "5", false, true, 0},
      {"an exit of part of what was read", "2", "5", false, true, 3},
      {"the row holds less than was read", "4", "6", false, false, 5},
      {"the row holds more than was read", "4", "4", false, false, 5},
      {"an entry onto a row that changed", "1", "4", true, false, 5},
      {"an entry onto the row read", "1", "5", true, true, 6},
      {"a line with no reading goes as always", "4", nullptr, false, true, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
    sql(QStringLiteral("DELETE FROM EgresoMercancia"));
    sql(QStringLiteral("DELETE FROM IngresoMercancia"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 5 WHERE idItem = 'A'"));
    RenglonEntradaSalida r = renglon("A", c.cantidad, c.entra);
    if (c.leida) r.ExistenciaLeida = *Monto::leerInvariante(QString::fromLatin1(c.leida));
    // Another line that would go through is turned away with it.
    DocumentoEntradaSalida d = documento(c.entra, {renglon("B", "1", true), r});
    if (!c.entra) d.Renglones.removeFirst();
    const QString antes = foto();
    QString error;
    EXPECT_EQ(validar(d, error), c.ok) << error.toStdString();
    EXPECT_EQ(stock("A"), c.a);
    if (!c.ok) {
      EXPECT_TRUE(error.startsWith(QStringLiteral("Conflicto de concurrencia"))) << error.toStdString();
      EXPECT_EQ(foto(), antes);
    }
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ExistenciaLeida);
