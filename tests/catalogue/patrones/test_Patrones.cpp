// The size-pattern cells: the texts of a record's cells and of stock rows,
// the SET fragment run against real stock rows on each engine, the cells a
// warehouse holds (its principal unit's row of the lot) and the check that
// it covers a sale line, and the item's cell range.
#include <gtest/gtest.h>

#include <QStringList>

#include <limits>

#include "PruebaItems.h"
#include "patrones/Patrones.h"

namespace {

// Cells are filled from 1 upward, so {2, 0, 1} puts 2 in cell 1 and 1 in cell 3, and the tests
// count on the unlisted ones being 0. Cantidad is not set here, so a test that checks a total
// reads what the call under test wrote.
DatosPatron celdas(std::initializer_list<qint32> v, const QString& id = QStringLiteral("TALLAS")) {
  DatosPatron d;
  d.idPatron = id;
  int n = 1;
  for (qint32 x : v) d.celda(n++) = x;
  return d;
}

// The order must match T01 to T03 of the fixture's pattern row, because TitulosYDescripcion
// compares this list with what the database gives.
const QStringList kSML = {QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("L")};

TEST(TextoPatron, DescripcionDeLasCeldas) {
  struct Caso {
    const char* nombre;
    DatosPatron d;
    DatosPatron ref;
    bool mostrar;
    bool mas;
    const char* texto;
  };
  // With cells {2, 0, 1} and reference {1, 0, -1}, cell 2 is 0 in both and drops out. S shows 2
  // followed by (+1) or (1) according to mas, while a negative reference carries its own minus
  // sign either way. A cell of 0 gets into the text only through a reference that is both shown
  // and not 0.
  const QList<Caso> casos = {
      {"two blanks after the title", celdas({2, 0, 1}), celdas({}), false, false, "Tallas  S: 2, L: 1."},
      {"reference with plus sign", celdas({2, 0, 1}), celdas({1, 0, -1}), true, true, "Tallas  S: 2(+1), L: 1(-1)."},
      {"reference without plus sign", celdas({2, 0, 1}), celdas({1, 0, -1}), true, false,
       "Tallas  S: 2(1), L: 1(-1)."},
      {"a reference shown over an empty cell", celdas({0, 0, 0}), celdas({0, 2, 0}), true, true, "Tallas  M: 0(+2)."},
      {"a reference not shown", celdas({0, 0, 0}), celdas({0, 2, 0}), false, true, "Tallas."},
      {"no cells", celdas({}), celdas({}), false, false, "Tallas."},
      {"a zero reference gets no bracket", celdas({-3}), celdas({0}), true, true, "Tallas  S: -3."},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    EXPECT_EQ(Patrones::ArmarDescripcion(QStringLiteral("Tallas"), kSML, k.d, k.ref, k.mostrar, k.mas),
              QString::fromUtf8(k.texto));
  }
}

TEST(TextoPatron, DescripcionDeFilaDeExistencia) {
  // This array counts from 0 where celda() counts from 1: c[0] is cell 1, caption S, and c[2] is
  // cell 3, caption L.
  DatosPatron::Celdas c{};
  c[0] = 3;
  c[2] = 1;
  EXPECT_EQ(Patrones::ArmarDescripcionExistencia(QStringLiteral("Tallas"), kSML, 3, c), "Tallas  S: 3, L: 1.");
  // Cells past the pattern's rows are not part of the text.
  c[5] = 9;
  EXPECT_EQ(Patrones::ArmarDescripcionExistencia(QStringLiteral("Tallas"), kSML, 3, c), "Tallas  S: 3, L: 1.");
  EXPECT_EQ(Patrones::ArmarDescripcionExistencia(QStringLiteral("Tallas"), kSML, 3, DatosPatron::Celdas{}),
            "Tallas.");
}

TEST(FragmentoCeldas, IncrementoYAbsoluto) {
  // Each amount stands in brackets because a bare minus before -1 would give "--", which starts a
  // comment in SQL. Cell 2 is 0 and is left out; a record with nothing but zeros therefore gives
  // an empty fragment.
  EXPECT_EQ(Patrones::SQLActualizarCeldas(QStringLiteral("-"), celdas({2, 0, -1}), false, false),
            ", C01=C01-(2), C03=C03-(-1)");
  EXPECT_EQ(Patrones::SQLActualizarCeldas(QStringLiteral("+"), celdas({}), false, false), "");
  DatosPatron d = celdas({5});
  // The lowest qint32 has no positive counterpart in 32 bits, so negating it in that type would
  // overflow. It sits in cell 36 to check the end of the fragment as well.
  d.celda(36) = std::numeric_limits<qint32>::min();
  const QString absoluto = Patrones::SQLActualizarCeldas(QString(), d, true, false);
  // One equals sign per assignment: the absolute form writes all 36 cells, zeros included, since a
  // skipped zero would leave the old stock standing.
  EXPECT_EQ(absoluto.count(QLatin1Char('=')), 36);
  EXPECT_TRUE(absoluto.startsWith(", C01=5, C02=0, C03=0"));
  EXPECT_TRUE(absoluto.endsWith(", C36=-2147483648"));
  // The lowest cell negated does not wrap round.
  EXPECT_TRUE(Patrones::SQLActualizarCeldas(QString(), d, true, true).endsWith(", C36=2147483648"));
  EXPECT_TRUE(Patrones::SQLActualizarCeldas(QString(), d, true, true).startsWith(", C01=-5, C02=0"));
}

TEST(AritmeticaCeldas, DiferenciaYDesborde) {
  DatosPatron r = celdas({}, QStringLiteral("QUEDA"));
  // The second record is taken from the first: 5-2=3, 1-3=-2 and 0-0=0, with a total of 1. The
  // result's idPatron is not written, so a caller has to set it.
  ASSERT_TRUE(Patrones::DiferenciaCeldas(celdas({5, 1, 0}), celdas({2, 3, 0}), r));
  EXPECT_EQ(r.celda(1), 3);
  EXPECT_EQ(r.celda(2), -2);
  EXPECT_EQ(r.Cantidad, 1);
  EXPECT_EQ(r.idPatron, "QUEDA");
  const DatosPatron antes = r;
  // The lowest qint32 less 1 does not fit. The call returns false and the result keeps the cells
  // of the last good difference, not a half-written set.
  EXPECT_FALSE(Patrones::DiferenciaCeldas(celdas({std::numeric_limits<qint32>::min()}), celdas({1}), r));
  EXPECT_EQ(r.C, antes.C);
  // Each cell fits, their total does not.
  EXPECT_FALSE(Patrones::DiferenciaCeldas(celdas({std::numeric_limits<qint32>::max(), 1}), celdas({}), r));
}

// Item A has the pattern and item SIN has none. A's three stock rows share one warehouse and hold
// different cells, so reading the wrong unit or lot shows up in the numbers.
class PatronesPrueba : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    // A skip or fatal failure inside the base SetUp returns only from that method. Without this
    // check the inserts below would run on a fixture that was never made ready.
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo, Descripcion, Renglones, T01, T02, T03) "
                       "VALUES ('TALLAS', 'Tallas', 'Tallas de ropa', 3, 'S', 'M', 'L')"));
    item(QStringLiteral("A"));
    item(QStringLiteral("SIN"));
    // The pattern row has to be in place before this update, because Items refuses an idPatron
    // without a master row.
    sql(QStringLiteral("UPDATE Items SET idPatron = 'TALLAS' WHERE idItem = 'A'"));
    // The principal unit's row of lot DEF, a box row and another lot beside
    // it, each with cells of its own.
    fila(QStringLiteral("UND"), QStringLiteral("DEF"), 1, 6, {3, 2, 1});
    fila(QStringLiteral("CAJA"), QStringLiteral("DEF"), 0, 1, {9, 9, 9});
    fila(QStringLiteral("UND"), QStringLiteral("L1"), 1, 4, {0, 4, 0});
  }
  void fila(const QString& unidad, const QString& lote, int principal, int cantidad, QList<int> c) {
    // The two texts go in together; each later arg() then fills the lowest number still open. The
    // calls must follow the placeholders, so cantidad comes before principal although the
    // parameters are the other way round. The list c needs at least three entries.
    sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad, "
                       "EsUnidadPrincipal, C01, C02, C03) VALUES ('DEF', 'PRINCIPAL', 'A', '%1', '%2', %3, %4, "
                       "%5, %6, %7)")
            .arg(unidad, lote)
            .arg(cantidad)
            .arg(principal)
            .arg(c[0])
            .arg(c[1])
            .arg(c[2]));
  }
};

TEST_P(PatronesPrueba, ElFragmentoCorreSobreLasFilas) {
  // The fragment starts with a comma, so it needs an assignment in front of it. Adding 0 to
  // Cantidad provides one without changing the row.
  const QString base = QStringLiteral("UPDATE Cantidades SET Cantidad = Cantidad + 0");
  const QString donde =
      QStringLiteral(" WHERE Inv = 'DEF' AND idItem = 'A' AND idUnidad = 'UND' AND ItemCapaCodigo = 'DEF'");
  // From cells 3, 2, 1 this leaves 3-2=1, an untouched 2, and 1-(-1)=2.
  sql(base + Patrones::SQLActualizarCeldas(QStringLiteral("-"), celdas({2, 0, -1}), false, false) + donde);
  EXPECT_EQ(valor(QStringLiteral("SELECT C01 FROM Cantidades") + donde).toInt(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT C02 FROM Cantidades") + donde).toInt(), 2);
  EXPECT_EQ(valor(QStringLiteral("SELECT C03 FROM Cantidades") + donde).toInt(), 2);
  // Absolute and negated: 7 is stored as -7 and -1 as 1, whatever the row held, and the unlisted
  // third cell becomes 0.
  sql(base + Patrones::SQLActualizarCeldas(QString(), celdas({7, -1}), true, true) + donde);
  EXPECT_EQ(valor(QStringLiteral("SELECT C01 FROM Cantidades") + donde).toInt(), -7);
  EXPECT_EQ(valor(QStringLiteral("SELECT C02 FROM Cantidades") + donde).toInt(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT C03 FROM Cantidades") + donde).toInt(), 0);
}

TEST_P(PatronesPrueba, TitulosYDescripcion) {
  Patrones p(db_);
  // The stored id is TALLAS, so the lookup must ignore case on every engine. Only the pattern's
  // three rows give captions.
  EXPECT_EQ(p.TitulosCeldas(QStringLiteral("tallas")), kSML);
  EXPECT_TRUE(p.TitulosCeldas(QString()).isEmpty());
  EXPECT_TRUE(p.TitulosCeldas(QStringLiteral("NOHAY")).isEmpty());
  EXPECT_EQ(p.DescripcionPatron(celdas({2, 0, 1}), celdas({}), false, true), "Tallas  S: 2, L: 1.");
  // Without a master row there is no title to build on, so the text is empty instead of a list of
  // bare numbers.
  EXPECT_EQ(p.DescripcionPatron(celdas({2}, QStringLiteral("NOHAY")), celdas({}), false, true), "");
}

TEST_P(PatronesPrueba, ExistenciaDeLaUnidadPrincipalDelLote) {
  Patrones p(db_);
  struct Caso {
    const char* lote;
    qint32 cantidad;
    QList<qint32> c;
  };
  // Never the box row, whatever order the rows come back in.
  const QList<Caso> casos = {{"DEF", 6, {3, 2, 1}}, {"L1", 4, {0, 4, 0}}, {"L9", 0, {0, 0, 0}}};
  // Lot L9 has no stock row. That still counts as a good read: the result is true, with the item's
  // pattern and zeros.
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.lote);
    // What the record held before is cleared, not left behind.
    DatosPatron d = celdas({8, 8, 8, 8}, QStringLiteral("VIEJO"));
    ASSERT_TRUE(p.ExistenciaCeldas(QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("PRINCIPAL"), d,
                                   QString::fromLatin1(k.lote)));
    EXPECT_EQ(d.idPatron, "TALLAS");
    EXPECT_EQ(d.Cantidad, k.cantidad);
    // The added 0 stands for cell 4, which held 8 before the call.
    EXPECT_EQ((QList<qint32>{d.celda(1), d.celda(2), d.celda(3), d.celda(4)}), k.c + QList<qint32>{0});
  }
  DatosPatron d = celdas({8});
  // An item without pattern succeeds and clears the record. An unknown item, further down, returns
  // false and leaves the record as it was, so the two can be told apart.
  ASSERT_TRUE(p.ExistenciaCeldas(QStringLiteral("DEF"), QStringLiteral("SIN"), QStringLiteral("PRINCIPAL"), d));
  EXPECT_TRUE(d.idPatron.isEmpty());
  EXPECT_EQ(d.celda(1), 0);
  d = celdas({8});
  EXPECT_FALSE(p.ExistenciaCeldas(QStringLiteral("DEF"), QStringLiteral("NOHAY"), QStringLiteral("PRINCIPAL"), d));
  EXPECT_EQ(d.celda(1), 8);
}

TEST_P(PatronesPrueba, ComprobacionDeCeldasPedidas) {
  Patrones p(db_);
  struct Caso {
    const char* nombre;
    const char* item;
    const char* deposito;
    QList<qint32> pedidas;
    bool cubre;
    const char* texto;
  };
  // The stock is 3, 2, 1. Asking for 4, 2, 5 is short in S and L, while M asks for exactly what is
  // there and passes. A missing stock row or item returns false with an empty text, so a caller
  // must go by the result and not by the text.
  const QList<Caso> casos = {
      {"covered", "A", "PRINCIPAL", {3, 2, 1}, true, ""},
      {"a zero cell is never short", "A", "PRINCIPAL", {0, 0, 0}, true, ""},
      {"short cells each on a line", "A", "PRINCIPAL", {4, 2, 5}, false,
       "Tallas S: Cantidad: 4. En depósito: 3.\r\nTallas L: Cantidad: 5. En depósito: 1.\r\n"},
      {"a negative request is short only below it", "A", "PRINCIPAL", {-1, 0, 0}, true, ""},
      {"no pattern passes", "SIN", "PRINCIPAL", {9}, true, ""},
      {"no stock row", "A", "OTRO", {1}, false, ""},
      {"no item", "NOHAY", "PRINCIPAL", {1}, false, ""},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    DatosPatron::Celdas c{};
    for (int i = 0; i < k.pedidas.size(); ++i) c[size_t(i)] = k.pedidas[i];
    // Starting from a filled text shows that it is cleared even when there is nothing to report.
    QString texto = QStringLiteral("antes");
    EXPECT_EQ(p.TextoExistenciaCeldas(QStringLiteral("DEF"), QString::fromLatin1(k.item),
                                      QString::fromLatin1(k.deposito), c, texto),
              k.cubre);
    EXPECT_EQ(texto, QString::fromUtf8(k.texto));
  }
  // The box row's plenty does not cover the pieces.
  sql(QStringLiteral("UPDATE Cantidades SET C01 = -5 WHERE idUnidad = 'UND' AND ItemCapaCodigo = 'DEF'"));
  DatosPatron::Celdas c{};
  // The cell now holds -5. A request of -6 is not above it and passes; -4 is above it and is
  // short.
  c[0] = -6;
  QString texto;
  EXPECT_TRUE(p.TextoExistenciaCeldas(QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("PRINCIPAL"), c,
                                      texto));
  c[0] = -4;
  EXPECT_FALSE(p.TextoExistenciaCeldas(QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("PRINCIPAL"), c,
                                       texto));
}

TEST_P(PatronesPrueba, TextoDeLasFilasDelLote) {
  // The lot is the unit of work here: both its UND row and its CAJA row get a text, each from its
  // own cells.
  ASSERT_TRUE(Patrones::DescripcionCeldasExistencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"),
                                                    QString(), db_));
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Cantidades WHERE idUnidad = 'UND' AND ItemCapaCodigo = "
                                 "'DEF'"))
                .toString(),
            "Tallas  S: 3, M: 2, L: 1.");
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Cantidades WHERE idUnidad = 'CAJA'")).toString(),
            "Tallas  S: 9, M: 9, L: 9.");
  // Another lot is left alone.
  EXPECT_TRUE(valor(QStringLiteral("SELECT Descripcion FROM Cantidades WHERE ItemCapaCodigo = 'L1'")).isNull());
  // An item without pattern has nothing to write.
  EXPECT_TRUE(Patrones::DescripcionCeldasExistencia(QStringLiteral("DEF"), QStringLiteral("DEF"),
                                                    QStringLiteral("SIN"), QString(), db_));
  // With the table renamed the statement cannot run on any engine, which tells a real failure
  // apart from the item without pattern, where having nothing to write is a success.
  sql(QStringLiteral("ALTER TABLE Cantidades RENAME TO CantidadesAparte"));
  mensajes_.limpiar();
  EXPECT_FALSE(Patrones::DescripcionCeldasExistencia(QStringLiteral("DEF"), QStringLiteral("DEF"),
                                                     QStringLiteral("A"), QString(), db_));
}

TEST_P(PatronesPrueba, RangoDeCeldasDelItem) {
  Patrones p(db_);
  struct Caso {
    const char* guardado;  // UsarPatronDesde, UsarPatronHasta
    qint32 desde, hasta;
  };
  // A bound outside 1 to 36 is replaced by the limit of its own side, not moved to the nearest
  // one: -5, -1 gives 1 to 36, where clamping would give 1 to 1. Bounds in range but out of order,
  // such as 8, 3, are swapped.
  const QList<Caso> casos = {
      {"Null, Null", 1, 36}, {"3, 8", 3, 8},     {"8, 3", 3, 8},       {"4, 40", 4, 36}, {"0, 5", 1, 5},
      {"Null, 5", 1, 5},     {"40, 50", 1, 36},  {"-5, -1", 1, 36},    {"50, 40", 1, 36},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.guardado);
    const QStringList v = QString::fromLatin1(k.guardado).split(QStringLiteral(", "));
    // The values go in unquoted so that Null reaches the engine as the keyword.
    sql(QStringLiteral("UPDATE Items SET UsarPatronDesde = %1, UsarPatronHasta = %2 WHERE idItem = 'A'")
            .arg(v[0], v[1]));
    // No valid range contains -1, so an output the call failed to set would be noticed.
    qint32 d = -1, h = -1;
    p.RangoPatronItem(QStringLiteral("A"), d, h);
    EXPECT_EQ(d, k.desde);
    EXPECT_EQ(h, k.hasta);
  }
  qint32 d = -1, h = -1;
  // An unknown item gets the full range. The method returns nothing, so a caller cannot learn from
  // it that the item is missing.
  p.RangoPatronItem(QStringLiteral("NOHAY"), d, h);
  EXPECT_EQ(d, 1);
  EXPECT_EQ(h, 36);

  // Stored as chosen; a first cell of 0 stores none; no such item is False.
  EXPECT_TRUE(p.GuardarRangoPatron(QStringLiteral("A"), 9, 2));
  // The column keeps 9 although the last cell is 2; the order is put right on reading, which gives
  // 2 to 9.
  EXPECT_EQ(valor(QStringLiteral("SELECT UsarPatronDesde FROM Items WHERE idItem = 'A'")).toInt(), 9);
  p.RangoPatronItem(QStringLiteral("A"), d, h);
  EXPECT_EQ(d, 2);
  EXPECT_EQ(h, 9);
  EXPECT_TRUE(p.GuardarRangoPatron(QStringLiteral("A"), 0, 7));
  // The last cell passed was 7, yet it is dropped along with the first.
  EXPECT_TRUE(valor(QStringLiteral("SELECT UsarPatronHasta FROM Items WHERE idItem = 'A'")).isNull());
  EXPECT_FALSE(p.GuardarRangoPatron(QStringLiteral("NOHAY"), 1, 2));
}

}  // namespace

// TEST_P bodies run only through an instantiation like this one. The plain TEST cases above need
// no database and run once.
VELMORA_EN_CADA_MOTOR(PatronesPrueba);
