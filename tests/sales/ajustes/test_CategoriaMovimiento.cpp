// The category of the document behind a ledger row, on each engine: found
// through the row's kind, empty wherever there is no document or category.
#include <gtest/gtest.h>

#include "PruebaItems.h"
#include "ajustes/CategoriaMovimiento.h"
#include "clsDB.h"

namespace {

class CategoriaMovimientoPrueba : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    // A skip or fatal failure inside the base SetUp only returns from that function, so without
    // this check the inserts below would still run.
    if (IsSkipped() || HasFatalFailure()) return;
    item(QStringLiteral("A"));
    unidad(QStringLiteral("A"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
  }
  // Takes the highest key as the row just inserted, so call it before the next insert into the
  // same table.
  int ultimo(const char* tabla, const char* clave) {
    return valor(QStringLiteral("SELECT MAX(%1) FROM %2").arg(QString::fromLatin1(clave), QString::fromLatin1(tabla)))
        .toInt();
  }
  // The key column is a parameter so that a row can carry an id under a column that does not match
  // its kind; the insert names no other document key.
  int movimiento(int tipo, const char* columna, const QString& id) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idUnidad, Cant, %1) VALUES (%2, 'A', "
                       "'UND', 1, %3)")
            .arg(QString::fromLatin1(columna))
            .arg(tipo)
            .arg(id));
    return ultimo("MovimientoInventario_A", "idMovimientoInventario");
  }
};

TEST_P(CategoriaMovimientoPrueba, SegunElDocumentoDelMovimiento) {
  sql(QStringLiteral("INSERT INTO Ventas (Inv, Categoria) VALUES ('DEF', 'MAYOR')"));
  const QString conCategoria = QString::number(ultimo("Ventas", "idVenta"));
  sql(QStringLiteral("INSERT INTO Ventas (Inv) VALUES ('DEF')"));
  const QString sinCategoria = QString::number(ultimo("Ventas", "idVenta"));
  sql(QStringLiteral("INSERT INTO AjusteInventario (Inv, Categoria) VALUES ('DEF', 'MERMA')"));
  const QString ajuste = QString::number(ultimo("AjusteInventario", "idAjuste"));
  // Kinds 5 and 6 point at the same stored adjustment, MERMA, yet only 5 expects it: the kind
  // decides, not just the key that is filled. The last case gives a kind 2 row an idAjuste and no
  // idVenta, and expects empty rather than MERMA.
  const struct {
    const char* caso;
    int tipo;
    const char* columna;
    QString id;
    const char* esperada;
  } casos[] = {
      {"sale", 2, "idVenta", conCategoria, "MAYOR"},
      {"return, through the sale that returns", 3, "idDevolucion", conCategoria, "MAYOR"},
      {"sale without a category", 2, "idVenta", sinCategoria, ""},
      {"sale no longer stored", 2, "idVenta", QStringLiteral("99999"), ""},
      {"adjustment", 5, "idAjuste", ajuste, "MERMA"},
      {"system adjustment", 6, "idAjuste", ajuste, ""},
      {"stock check", 7, "idChequeo", QStringLiteral("1"), ""},
      {"sale kind without its key", 2, "idAjuste", ajuste, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const int id = movimiento(c.tipo, c.columna, c.id);
    EXPECT_EQ(CategoriaMovimiento::CategoriaMovimientoInventario(db_, id), QString::fromLatin1(c.esperada));
  }
  // An id far above the few rows inserted here, so no movement matches. QString compares null and
  // empty as equal, so either result passes.
  EXPECT_EQ(CategoriaMovimiento::CategoriaMovimientoInventario(db_, 987654), QString());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CategoriaMovimientoPrueba);
