// The stored checks a user may reopen, on each engine: only those of the
// current company, branch and inventory, newest first, a page at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PruebaChequeo.h"
#include "ajustes/ChequeosGuardados.h"

namespace {

class ChequeosGuardadosPrueba : public PruebaChequeo {
 protected:
  void SetUp() override {
    PruebaChequeo::SetUp();
    // A skip or fatal failure in the base SetUp only leaves that function, so it is checked here
    // before any row is inserted.
    if (IsSkipped() || HasFatalFailure()) return;
    // Ids 1..7: 1, 2, 4, 6 and 7 are ours; 3 is of INV2, 5 of another branch.
    const struct {
      const char *inv, *sede, *motivo;
    } filas[] = {{"DEF", "DEF", "primero"},
                 {"DEF", "DEF", nullptr},
                 {"INV2", "DEF", "otro inventario"},
                 {"DEF", "DEF", "Conteo de fin de año en el depósito principal, pasillos 1 a 9"},
                 {"DEF", "SUR", "otra sede"},
                 {"DEF", "DEF", "sexto"},
                 {"DEF", "DEF", "séptimo"}};
    // The ids come from the insertion order and the tests name them directly, so moving a row
    // changes the expected results. A null motivo is stored as SQL NULL, not as quoted text.
    for (const auto& f : filas)
      sql(QStringLiteral("INSERT INTO ChequeoInventario (Fecha, RealizadoPor, Inv, idCompania, idSedeCompania, "
                         "idDeposito, Tipo, Motivo, ChequeoRealizado) VALUES ('2026-03-04 10:30:00', 'ALMACEN', "
                         "'%1', 'DEF', '%2', 'PRINCIPAL', 3, %3, 1)")
              .arg(QString::fromLatin1(f.inv), QString::fromLatin1(f.sede),
                   f.motivo ? QLatin1Char('\'') + QString::fromUtf8(f.motivo) + QLatin1Char('\'')
                            : QStringLiteral("NULL")));
  }
  static std::string ids(const std::vector<ChequeosGuardados::Fila>& filas) {
    std::string t;
    for (const auto& f : filas) t += std::to_string(f.idChequeo) + ' ';
    return t;
  }
};

TEST_P(ChequeosGuardadosPrueba, PaginasDelMasNuevoAlMasViejoSoloDelContexto) {
  ChequeosGuardados g(db_, contexto_);
  const struct {
    qint32 antesDe;
    int cuantas;
    const char* esperados;
  } casos[] = {{0, 2, "7 6 "}, {6, 2, "4 2 "}, {2, 2, "1 "}, {1, 2, ""}, {0, 50, "7 6 4 2 1 "}};
  // antesDe is an exclusive upper bound, and 0 starts at the newest. Other contexts are filtered
  // out before the page is filled: {6, 2} skips 5, then 3, and still yields two rows, 4 and 2.
  // Past the oldest, {1, 2} succeeds with an empty page.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.antesDe);
    std::vector<ChequeosGuardados::Fila> filas;
    ASSERT_TRUE(g.Pagina(c.antesDe, c.cuantas, filas)) << g.Motivo().toStdString();
    EXPECT_EQ(ids(filas), c.esperados);
  }
}

TEST_P(ChequeosGuardadosPrueba, FilaLlevaFechaUsuarioYPrincipioDelMotivo) {
  ChequeosGuardados g(db_, contexto_);
  std::vector<ChequeosGuardados::Fila> filas;
  // The newest row below 5 is 4, the one with the long motivo.
  ASSERT_TRUE(g.Pagina(5, 1, filas));
  ASSERT_EQ(filas.size(), 1u);
  EXPECT_EQ(filas[0].idChequeo, 4);
  // The list carries only the first 30 characters, and the cut may fall inside a word, here
  // "depósito".
  EXPECT_EQ(filas[0].Motivo, QStringLiteral("Conteo de fin de año en el dep"));
  EXPECT_EQ(filas[0].RealizadoPor, QStringLiteral("ALMACEN"));
  EXPECT_EQ(filas[0].Fecha, QDateTime(QDate(2026, 3, 4), QTime(10, 30)));
  // Below 3 comes row 2, whose NULL motivo reads as empty. The vector is reused, so a size of 1
  // also shows that Pagina replaces its earlier contents.
  ASSERT_TRUE(g.Pagina(3, 1, filas));
  ASSERT_EQ(filas.size(), 1u);
  EXPECT_TRUE(filas[0].Motivo.isEmpty());
}

TEST_P(ChequeosGuardadosPrueba, LeerSoloAbreLosDelContexto) {
  ChequeosGuardados g(db_, contexto_);
  const struct {
    qint32 id;
    bool hay;
  } casos[] = {{7, true}, {4, true}, {3, false}, {5, false}, {99, false}};
  // Rows 3 and 5 exist but belong to another inventory and another branch; they give the same
  // empty result as 99, which was never stored.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.id);
    const auto e = g.Leer(c.id);
    ASSERT_EQ(e.has_value(), c.hay);
    if (!e) continue;
    EXPECT_EQ(e->idChequeo, c.id);
    EXPECT_EQ(e->idDeposito, QStringLiteral("PRINCIPAL"));
    EXPECT_EQ(e->Tipo, 3);
  }
  EXPECT_EQ(g.Leer(7)->Motivo, QStringLiteral("séptimo"));
}

VELMORA_EN_CADA_MOTOR(ChequeosGuardadosPrueba);

}  // namespace
