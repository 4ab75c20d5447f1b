// Exits that would take a row below zero, on each engine: refused while
// the installation's option ESBAJOCERO is off or missing, taken with it on;
// the posting's own setting, when given, decides over the option.
#include <gtest/gtest.h>

#include <optional>

#include "PruebaEntradas.h"

namespace {

class ExistenciaNegativa : public PruebaEntradas {};

TEST_P(ExistenciaNegativa, LaOpcionDecideSiUnaSalidaPasaDeCero) {
  const struct {
    const char* caso;
    int opcion;                 // -1: no such variable
    std::optional<bool> fijo;   // the posting's own setting
    bool pasa;
  } casos[] = {
      {"no option", -1, std::nullopt, false},
      {"option off", 0, std::nullopt, false},
      {"option on", 1, std::nullopt, true},
      {"option on, posting says no", 1, false, false},
      {"option off, posting says yes", 0, true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 5 WHERE idItem = 'A'"));
    sql(QStringLiteral("DELETE FROM Valores WHERE idVariable = '%1'").arg(PosteoEntradaSalida::kVariableBajoCero));
    if (c.opcion >= 0)
      sql(QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES ('%1', 1, %2)")
              .arg(PosteoEntradaSalida::kVariableBajoCero)
              .arg(c.opcion));
    PosteoEntradaSalida::Entorno e = entorno();
    e.PermitirBajoCero = c.fijo;
    PosteoEntradaSalida p(e);
    DocumentoEntradaSalida d = documento(false, {renglon("A", "7", false)});
    QString numero, error;
    EXPECT_EQ(p.ValidarEntradaSalidaInventario(d, nullptr, db_, numero, error), c.pasa) << error.toStdString();
    EXPECT_EQ(stock("A"), c.pasa ? -2 : 5);
    if (c.pasa) {
      EXPECT_EQ(valor(QStringLiteral("SELECT SaldoExistencia FROM MovimientoInventario_A")).toString().toDouble(), -2);
    } else {
      EXPECT_TRUE(error.contains(QStringLiteral("existencia suficiente"))) << error.toStdString();
    }
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ExistenciaNegativa);
