// The count store on each engine: a count adds to its key's row, a refused
// count writes nothing, every read sees only the current inventory, two
// stations counting one key at once end with one row holding the sum, the
// zero area lists what nobody counted, and emptying an area needs its right.
#include <gtest/gtest.h>

#include "EstacionEnHilo.h"
#include "PruebaTomas.h"
#include "clsDB.h"

namespace {

std::string S(const QString& t) { return t.toStdString(); }

using R = TomasInventario::Resultado;

// Needs no database, hence a plain TEST. Spaces at the ends are dropped, inner blanks and tabs
// become underscores, letters are capitalised and the result is cut to 12. The cut counts
// characters and not bytes: DEPÓSITO_TRA has 12 characters but 13 bytes in UTF-8. A name of blanks
// ends up empty, and "ceros" gives the name of the zero area without being refused here.
TEST(AreaToma, NormalizaElNombre) {
  const struct {
    const char* escrito;
    const char* guardado;
  } casos[] = {
      {"  pasillo 3 ", "PASILLO_3"},
      {"estante\tnorte", "ESTANTE_NORT"},
      {"depósito trasero largo", "DEPÓSITO_TRA"},
      {"ABCDEFGHIJKLM", "ABCDEFGHIJKL"},
      {"   ", ""},
      {"ceros", "CEROS"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(S(TomasInventario::NormalizarArea(QString::fromUtf8(c.escrito))), c.guardado) << c.escrito;
}

// Adds nothing to the base; it gives the tests below their own suite name.
class Tomas : public PruebaTomas {};

// Writes one area in three ways, "pasillo 1", "PASILLO 1" and "PASILLO_1", and expects a single
// area.
TEST_P(Tomas, UnaClaveContadaDosVecesEsUnaFilaConLaSuma) {
  TomasInventario t(db_, QStringLiteral("DEF"));
  QString motivo;
  ASSERT_EQ(t.Agregar(clave("pasillo 1", "DEF", "A"), m("0.5"), motivo), R::Guardado) << S(motivo);
  ASSERT_EQ(t.Agregar(clave("PASILLO 1", "DEF", "A"), m("0.5"), motivo), R::Guardado) << S(motivo);
  // Another lot, another warehouse and another area are rows of their own.
  ASSERT_EQ(t.Agregar(clave("PASILLO_1", "DEF", "A", ""), m("2"), motivo), R::Guardado) << S(motivo);
  ASSERT_EQ(t.Agregar(clave("PASILLO_1", "DEF", "A", "L1"), m("3"), motivo), R::Guardado) << S(motivo);
  ASSERT_EQ(t.Agregar(clave("PASILLO_1", "TIENDA", "A"), m("1.25"), motivo), R::Guardado) << S(motivo);
  ASSERT_EQ(t.Agregar(clave("FONDO", "DEF", "A"), m("7"), motivo), R::Guardado) << S(motivo);
  // The DEF row is 0.5 + 0.5 + 2 = 3: the count with an empty lot joined the lot "DEF" instead of
  // opening a row of its own.
  EXPECT_EQ(S(foto()),
            "DEF/FONDO/DEF/A/UND/DEF=7 DEF/PASILLO_1/DEF/A/UND/DEF=3 DEF/PASILLO_1/DEF/A/UND/L1=3 "
            "DEF/PASILLO_1/TIENDA/A/UND/DEF=1.25");
  // 3 + 3 + 1.25 = 7.25; the 7 counted in FONDO stays out. The area is normalised for reading too,
  // so the small letters and the space do find it.
  EXPECT_EQ(t.TotalArea(QStringLiteral("pasillo 1")), m("7.25"));

  std::vector<TomaInventario> filas;
  ASSERT_TRUE(t.Listar(QStringLiteral("PASILLO_1"), filas, motivo)) << S(motivo);
  // An ASSERT, since the lines below index into the vector. The rows are expected by warehouse and
  // then by lot.
  ASSERT_EQ(filas.size(), 3u);
  EXPECT_EQ(S(filas[0].Clave.Capa), "DEF");
  EXPECT_EQ(filas[0].Cant, m("3"));
  // Teorica is the book quantity of that same warehouse and lot, independent of what was counted:
  // 4 on the books against 3 counted here, and 2 for lot L1.
  EXPECT_EQ(filas[0].Teorica, m("4"));
  EXPECT_EQ(S(filas[0].Descripcion), "ITEM A");
  EXPECT_EQ(S(filas[1].Clave.Capa), "L1");
  EXPECT_EQ(filas[1].Teorica, m("2"));
  EXPECT_EQ(S(filas[2].Clave.Deposito), "TIENDA");
  EXPECT_EQ(filas[2].Teorica, m("1"));
}

// Runs the refusals of a single count against a store that already holds one row, so a refusal
// that changed or removed that row would show as well as one that added another.
TEST_P(Tomas, UnConteoRechazadoNoEscribeNada) {
  TomasInventario t(db_, QStringLiteral("DEF"));
  QString motivo;
  ASSERT_EQ(t.Agregar(clave("A1", "DEF", "A"), m("1"), motivo), R::Guardado) << S(motivo);
  const QString antes = foto();
  // With quantity 0 the amount is the reason given even for the item NUEVO. Serial, hidden and
  // nonexistent items share one expected fragment, because the refusal lists the conditions an
  // item must meet and not the one that failed.
  const struct {
    ClaveToma clave;
    const char* cantidad;
    const char* motivo;
  } casos[] = {
      {clave("A1", "DEF", "A"), "0", "mayor que cero"},
      {clave("A1", "DEF", "A"), "-2", "mayor que cero"},
      {clave("A1", "DEF", "NUEVO"), "0", "mayor que cero"},
      {clave("  ", "DEF", "A"), "1", "campo módulo"},
      {clave("A1", "CERRADO", "A"), "1", "no está disponible para ajustes"},
      {clave("A1", "NOEXISTE", "A"), "1", "no está disponible para ajustes"},
      {clave("A1", "DEF", "S"), "1", "No debe estar serializado"},
      {clave("A1", "DEF", "H"), "1", "No debe estar serializado"},
      {clave("A1", "DEF", "K"), "1", "No debe ser un Item compuesto"},
      {clave("A1", "DEF", "NOEXISTE"), "1", "No debe estar serializado"},
      {{QStringLiteral("A1"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("CAJA"), QStringLiteral("DEF")},
       "1",
       "unidades o presentaciones autorizadas"},
  };
  for (const auto& c : casos) {
    motivo.clear();
    EXPECT_EQ(t.Agregar(c.clave, m(c.cantidad), motivo), R::Rechazado) << S(c.clave.Item) << " " << c.cantidad;
    // Looks for a fragment anywhere in the message, as the tested words are not at its beginning
    // in each case.
    EXPECT_TRUE(motivo.contains(QString::fromUtf8(c.motivo))) << S(motivo);
  }
  // A unit closed to adjustments in this inventory is refused as well.
  sql(QStringLiteral("UPDATE ItemsUnidadesInv SET DisponibleAjuste = 0 WHERE Inv = 'DEF' AND idItem = 'B'"));
  EXPECT_EQ(t.Agregar(clave("A1", "DEF", "B"), m("1"), motivo), R::Rechazado);
  // A single comparison at the end covers the whole table of cases and the closed unit, since
  // nothing in between restores the rows.
  EXPECT_EQ(S(foto()), S(antes));
}

// Both inventories have a warehouse called DEF and use the area PASILLO, so a query that forgot to
// filter by inventory would mix their rows.
TEST_P(Tomas, CadaLecturaSeLimitaAlInventarioActual) {
  TomasInventario def(db_, QStringLiteral("DEF"));
  TomasInventario otro(db_, QStringLiteral("INV2"));
  QString motivo;
  ASSERT_EQ(def.Agregar(clave("PASILLO", "DEF", "A"), m("2"), motivo), R::Guardado) << S(motivo);
  ASSERT_EQ(otro.Agregar(clave("PASILLO", "DEF", "A"), m("5"), motivo), R::Guardado) << S(motivo);
  ASSERT_EQ(otro.Agregar(clave("SOLO_INV2", "DEF", "A"), m("1"), motivo), R::Guardado) << S(motivo);
  // A warehouse of the other inventory is not one of this inventory's.
  EXPECT_EQ(def.Agregar(clave("PASILLO", "TIENDA", "A"), m("1"), motivo), R::Guardado);
  EXPECT_EQ(otro.Agregar(clave("PASILLO", "TIENDA", "A"), m("1"), motivo), R::Rechazado);

  EXPECT_EQ(def.Areas(), QStringList{QStringLiteral("PASILLO")});
  EXPECT_EQ(otro.Areas(), (QStringList{QStringLiteral("PASILLO"), QStringLiteral("SOLO_INV2")}));
  // 2 in DEF plus 1 in TIENDA. The 5 of the other inventory under the same area must not be added.
  EXPECT_EQ(def.TotalArea(QStringLiteral("PASILLO")), m("3"));
  EXPECT_EQ(otro.TotalArea(QStringLiteral("PASILLO")), m("5"));
  // An area with no rows in this inventory totals zero, even though the other inventory has counts
  // in it.
  EXPECT_EQ(def.TotalArea(QStringLiteral("SOLO_INV2")), m("0"));
  std::vector<TomaInventario> filas;
  ASSERT_TRUE(otro.Listar(QStringLiteral("PASILLO"), filas, motivo));
  ASSERT_EQ(filas.size(), 1u);
  EXPECT_EQ(filas[0].Cant, m("5"));
  EXPECT_EQ(filas[0].Teorica, m("9"));  // the book quantity of INV2, not of DEF

  // Removing and emptying touch this inventory alone.
  EXPECT_EQ(def.Quitar(clave("PASILLO", "DEF", "A"), motivo), R::Guardado) << S(motivo);
  // The row went with the first call, so removing it again is refused and not reported as done.
  EXPECT_EQ(def.Quitar(clave("PASILLO", "DEF", "A"), motivo), R::Rechazado);
  qint32 borradas = -1;
  // Empties what is left of the area after the removal, the TIENDA row, hence 1 deleted. The area
  // is given in small letters on purpose.
  EXPECT_EQ(def.VaciarArea(QStringLiteral("pasillo"), [](qint32) { return true; }, borradas, motivo), R::Guardado);
  EXPECT_EQ(borradas, 1);
  EXPECT_EQ(S(foto()), "INV2/PASILLO/DEF/A/UND/DEF=5 INV2/SOLO_INV2/DEF/A/UND/DEF=1");
}

// Nothing is stored for the key at the start, so the stations compete for creating the row as well
// as for adding to it.
TEST_P(Tomas, DosEstacionesContandoLaMismaClaveSumanEnUnaFila) {
  constexpr int kPorEstacion = 25;
  std::atomic<int> fallos{0};
  EstacionesALaVez(base(), 2, [&](int i, clsDB& db) {
    TomasInventario t(db, QStringLiteral("DEF"));
    QString motivo;
    for (int n = 0; n < kPorEstacion; ++n)
      if (t.Agregar(clave("PASILLO", "DEF", "A"), i == 0 ? m("1") : m("0.5"), motivo) != R::Guardado) ++fallos;
  });
  EXPECT_EQ(fallos.load(), 0);
  // 25 x 1 + 25 x 0.5 = 37.5. A lost addition would lower the sum, and a second row would add an
  // entry to the snapshot.
  EXPECT_EQ(S(foto()), "DEF/PASILLO/DEF/A/UND/DEF=37.5");
}

// Fills the zero area from the stock rows that have no count, once per filter, on the same store.
// Each call has to replace the list of the one before.
TEST_P(Tomas, ElAreaCerosListaLoQueNadieContoDeEsteInventario) {
  TomasInventario t(db_, QStringLiteral("DEF"));
  QString motivo;
  // A counted in DEF/DEF lot DEF in some area: skipped; a stale zero row
  // of an earlier build goes.
  ASSERT_EQ(t.Agregar(clave("PASILLO", "DEF", "A"), m("3"), motivo), R::Guardado) << S(motivo);
  // These two keys are also expected in the first case with 3 added, so the old rows must go
  // before the new ones are put in and must not pass for counts.
  sql(QStringLiteral("INSERT INTO AjusteInventarioTomas (Inv, idArea, idDeposito, idItem, idUnidad, ItemCapaCodigo, "
                     "Cant) VALUES ('DEF', 'CEROS', 'TIENDA', 'A', 'UND', 'DEF', 0), "
                     "('DEF', 'CEROS', 'DEF', 'A', 'UND', 'L1', 0)"));
  // A stock row in a warehouse of type 1 is not listed.
  sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, Tipo) VALUES ('DEF', 'CONSIG', 'C', 1)"));
  existencia(QStringLiteral("DEF"), QStringLiteral("CONSIG"), QStringLiteral("B"), QStringLiteral("UND"),
             QStringLiteral("1"));
  // An empty brand or department does not filter. Brand ACME leaves just item B, and ACME with
  // ROPA leaves nothing: there the list must come out empty, so the B row of the previous case has
  // to be cleared even when no new row replaces it.
  const struct {
    const char* marca;
    const char* departamento;
    qint32 agregadas;
    const char* ceros;
  } casos[] = {
      {"", "", 3, "DEF/CEROS/DEF/A/UND/L1=0 DEF/CEROS/DEF/B/UND/DEF=0 DEF/CEROS/TIENDA/A/UND/DEF=0"},
      {"ACME", "", 1, "DEF/CEROS/DEF/B/UND/DEF=0"},
      {"ACME", "ROPA", 0, ""},
      {"", "DEF", 3, "DEF/CEROS/DEF/A/UND/L1=0 DEF/CEROS/DEF/B/UND/DEF=0 DEF/CEROS/TIENDA/A/UND/DEF=0"},
  };
  departamento(QStringLiteral("ROPA"));
  for (const auto& c : casos) {
    // Starts at -1 so that an expected 0 proves the call really set the number.
    qint32 agregadas = -1;
    ASSERT_TRUE(t.IncluirCeros({QString::fromLatin1(c.marca), QString::fromLatin1(c.departamento)}, agregadas, motivo))
        << S(motivo);
    EXPECT_EQ(agregadas, c.agregadas) << c.marca << "/" << c.departamento;
    std::vector<TomaInventario> filas;
    ASSERT_TRUE(t.Listar(TomasInventario::AreaCeros(), filas, motivo));
    QString ceros;
    for (const TomaInventario& f : filas)
      ceros += QStringLiteral("DEF/CEROS/%1/%2/%3/%4=%5 ")
                   .arg(f.Clave.Deposito, f.Clave.Item, f.Clave.Unidad, f.Clave.Capa, f.Cant.toString());
    EXPECT_EQ(S(ceros.trimmed()), c.ceros) << c.marca << "/" << c.departamento;
  }
  // The other inventory and the counted area are untouched.
  EXPECT_EQ(t.TotalArea(QStringLiteral("PASILLO")), m("3"));
  EXPECT_EQ(cuantos(QStringLiteral("AjusteInventarioTomas WHERE Inv = 'INV2'")), 0);
}

// Goes through the ways of being refused before the one that succeeds, comparing the snapshot in
// between.
TEST_P(Tomas, VaciarUnAreaPideSuDerecho) {
  TomasInventario t(db_, QStringLiteral("DEF"));
  QString motivo;
  ASSERT_EQ(t.Agregar(clave("PASILLO", "DEF", "A"), m("3"), motivo), R::Guardado) << S(motivo);
  ASSERT_EQ(t.Agregar(clave("PASILLO", "TIENDA", "A"), m("1"), motivo), R::Guardado) << S(motivo);
  ASSERT_EQ(t.Agregar(clave("FONDO", "DEF", "B"), m("2"), motivo), R::Guardado) << S(motivo);
  const QString antes = foto();
  qint32 pedido = 0;
  qint32 borradas = -1;
  // The store passes the number of the right it needs to the callback. It is kept in pedido and
  // then answered with no, which must leave both the rows and borradas as they were.
  EXPECT_EQ(t.VaciarArea(QStringLiteral("PASILLO"),
                         [&](qint32 p) {
                           pedido = p;
                           return false;
                         },
                         borradas, motivo),
            R::Rechazado);
  EXPECT_EQ(pedido, 20057);
  EXPECT_EQ(borradas, -1);
  EXPECT_EQ(S(foto()), S(antes));
  // With no callback the right cannot be confirmed, so the answer is a refusal. Calling an empty
  // std::function would throw instead.
  EXPECT_EQ(t.VaciarArea(QStringLiteral("PASILLO"), {}, borradas, motivo), R::Rechazado);
  // A blank area is refused even when the right is granted.
  EXPECT_EQ(t.VaciarArea(QStringLiteral("  "), [](qint32) { return true; }, borradas, motivo), R::Rechazado);
  EXPECT_EQ(S(foto()), S(antes));
  EXPECT_EQ(t.VaciarArea(QStringLiteral("PASILLO"), [](qint32) { return true; }, borradas, motivo), R::Guardado);
  // Both warehouses of the area go at once; FONDO keeps its row.
  EXPECT_EQ(borradas, 2);
  EXPECT_EQ(S(foto()), "DEF/FONDO/DEF/B/UND/DEF=2");
}

VELMORA_EN_CADA_MOTOR(Tomas);

}  // namespace
