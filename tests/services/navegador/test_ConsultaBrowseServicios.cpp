// The browser's query on both engines: each filter alone and together,
// the customer and patient texts found literally (a "%" or "_" typed is a
// letter, not a wildcard), the row limit, the order by number whatever its
// validity, and the ranked full-text search of the customers.
#include "PruebaNavegador.h"
#include "ordenes/ConsultaBrowseServicios.h"
#include "textocompleto/clsFTS.h"

namespace {

// Runs the filters against the five orders of ordenesDelNavegador(). Order 4 is the only one not
// valid, so it must be missing from the filtered lists and be found only by its number.
class ConsultaBrowse : public PruebaNavegador {
 protected:
  void SetUp() override {
    PruebaNavegador::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ordenesDelNavegador();
  }
  // Builds the query, reads it and returns the order numbers in the order they arrive. Lots of 2
  // rows make even these few orders cross a page boundary: 5, 3, 2, 1 needs two lots. porRango,
  // when given, tells whether the query chose the ranked full-text form.
  QList<qint32> ordenes(const FiltroBrowseServicios& f, clsFTS* fts = nullptr, bool* porRango = nullptr) {
    const ConsultaBrowseServicios c = ConsultaBrowseServicios::PorFiltro(db_.Sintaxis(), f, fts);
    if (porRango) *porRango = c.porRango;
    QList<qint32> r;
    QString error;
    EXPECT_TRUE(c.Leer(db(), 2, [&](std::vector<FilaBrowseServicio>&& filas) {
      for (const auto& x : filas) r << x.idOrden;
      return true;
    }, &error)) << error.toStdString() << " " << c.sql.toStdString();
    return r;
  }
};

TEST_P(ConsultaBrowse, CadaFiltroSoloYJuntos) {
  using D = FiltroBrowseServicios::Domicilio;
  using M = FiltroBrowseServicios::Marcas;
  struct Caso {
    const char* nombre;
    FiltroBrowseServicios filtro;
    QList<qint32> esperadas;
  };
  // Starts from a default filter and changes only what the case names, so a failure points to that
  // one field.
  auto f = [](auto cambiar) {
    FiltroBrowseServicios x;
    cambiar(x);
    return x;
  };
  // The wildcard cases have a neighbour that would betray an unescaped text: "c_1" as a pattern
  // would also find CX1 and add order 3, "pac_" would also find PACX1 and add order 2, and "%"
  // alone would find them all. Order 5 is open and closed, so it counts as closed and not as open,
  // and its home visit of kind 2 counts as a visit.
  const Caso casos[] = {
      {"sin filtros: las válidas, la más nueva primero", {}, {5, 3, 2, 1}},
      {"a domicilio", f([](auto& x) { x.domicilio = D::Si; }), {5, 1}},
      {"no a domicilio", f([](auto& x) { x.domicilio = D::No; }), {3, 2}},
      {"sin comenzar: toda la no abierta, cerrada o no", f([](auto& x) { x.marcas = M::SinComenzar; }), {3, 2}},
      {"abierta y no cerrada", f([](auto& x) { x.marcas = M::Abierto; }), {1}},
      {"cerrada", f([](auto& x) { x.marcas = M::Cerrado; }), {5, 2}},
      {"visitador", f([](auto& x) { x.visitador = QStringLiteral("JUAN"); }), {1}},
      {"estado", f([](auto& x) { x.idEstado = 2; }), {1}},
      {"estado 1", f([](auto& x) { x.idEstado = 1; }), {2}},
      {"cliente por nombre, en minúsculas y con blancos", f([](auto& x) { x.cliente = QStringLiteral("  perez "); }),
       {5, 1}},
      {"'_' del cliente es una letra", f([](auto& x) { x.cliente = QStringLiteral("c_1"); }), {2}},
      {"'%' del cliente es una letra", f([](auto& x) { x.cliente = QStringLiteral("0%"); }), {2}},
      {"'%' solo", f([](auto& x) { x.cliente = QStringLiteral("%"); }), {2}},
      {"cliente sin coincidencia", f([](auto& x) { x.cliente = QStringLiteral("ZZZ"); }), {}},
      {"'_' del paciente es una letra", f([](auto& x) { x.paciente = QStringLiteral("pac_"); }), {1}},
      {"paciente", f([](auto& x) { x.paciente = QStringLiteral("PAC"); }), {2, 1}},
      {"comilla en el texto", f([](auto& x) { x.cliente = QStringLiteral("O'NEIL"); }), {}},
      {"límite", f([](auto& x) { x.limite = 2; }), {5, 3}},
      {"juntos", f([](auto& x) {
         // Customer and home visit alone would give 5 and 1; the mark drops 5 because it is
         // closed.
         x.marcas = M::Abierto;
         x.cliente = QStringLiteral("ANA");
         x.domicilio = D::Si;
       }),
       {1}},
  };
  for (const Caso& c : casos) EXPECT_EQ(ordenes(c.filtro), c.esperadas) << c.nombre;
}

// Text that is no positive number gives 0, which the query takes as no limit. Blanks around a
// number are ignored, so " 7 " is 7, while "-3" becomes 0.
TEST_P(ConsultaBrowse, LimiteTecleado) {
  const std::pair<const char*, qint32> casos[] = {{"15000", 15000}, {"", 0}, {"0", 0}, {"abc", 0}, {" 7 ", 7}, {"-3", 0}};
  for (const auto& [texto, limite] : casos) EXPECT_EQ(ConsultaBrowseServicios::Limite(QLatin1String(texto)), limite) << texto;
}

// Looking up by number ignores validity, so order 4 is found with its customer's name. A number
// that does not exist returns false, and the same row variable can be filled again afterwards.
TEST_P(ConsultaBrowse, UnaOrdenPorNumeroAunqueNoSeaValida) {
  FilaBrowseServicio f;
  ASSERT_TRUE(ConsultaBrowseServicios::LeerOrden(db_, 4, f));
  EXPECT_EQ(f.idOrden, 4);
  EXPECT_EQ(f.nombreCliente, QStringLiteral("ANA PEREZ"));
  EXPECT_FALSE(ConsultaBrowseServicios::LeerOrden(db_, 99, f));
  ASSERT_TRUE(ConsultaBrowseServicios::LeerOrden(db_, 1, f));
  EXPECT_EQ(f.idPaciente, QStringLiteral("PAC_1"));
  // The row holds the title of the state, joined from OrdenServiciosStatus, and not its number 2.
  EXPECT_EQ(f.estadoCliente, QStringLiteral("EN ESPERA"));
  EXPECT_EQ(f.visitador, QStringLiteral("JUAN"));
  EXPECT_EQ(f.fechaVisita.date(), QDate(2026, 5, 12));
  EXPECT_EQ(f.fechaCreacion.date(), QDate(2026, 5, 4));
  EXPECT_TRUE(f.abierto);
  EXPECT_FALSE(f.cerrado);
}

TEST_P(ConsultaBrowse, ColorDeLasMarcas) {
  struct Caso {
    bool abierto, cerrado;
    FilaBrowseServicio::Color color;
  };
  using C = FilaBrowseServicio::Color;
  // The four combinations of the two marks. Closed wins over open, and an order that is open and
  // not closed has no colour of its own.
  const Caso casos[] = {{false, false, C::NoAbierto}, {true, false, C::Ninguno}, {true, true, C::Cerrado},
                        {false, true, C::Cerrado}};
  for (const Caso& c : casos) {
    FilaBrowseServicio f;
    f.abierto = c.abierto;
    f.cerrado = c.cerrado;
    EXPECT_EQ(f.color(), c.color) << c.abierto << c.cerrado;
  }
}

TEST_P(ConsultaBrowse, TextoCompletoDelClienteOrdenadoPorRango) {
  clsFTS fts(db_);
  // The indexes are prepared after SetUp inserted the customers, so the searches below depend on
  // existing rows being indexed too.
  ASSERT_TRUE(fts.PrepararIndices());
  ASSERT_TRUE(fts.InstaladoOK());
  bool porRango = false;
  FiltroBrowseServicios f;
  f.cliente = QStringLiteral("ana");
  // Both orders belong to the same customer and cannot differ in rank, so the newer one is
  // expected first.
  EXPECT_EQ(ordenes(f, &fts, &porRango), (QList<qint32>{5, 1}));
  EXPECT_TRUE(porRango);
  // A word that begins a word of the customer.
  f.cliente = QStringLiteral("limp");
  EXPECT_EQ(ordenes(f, &fts, &porRango), (QList<qint32>{2}));
  // Nothing left for a full-text search: the literal LIKE form.
  f.cliente = QStringLiteral(" \"* ");
  // A quote, an asterisk and blanks hold no word to search. The query falls back to LIKE, where
  // the text is literal and no customer contains it; the result is empty, not the whole table.
  EXPECT_EQ(ordenes(f, &fts, &porRango), (QList<qint32>{}));
  EXPECT_FALSE(porRango);
  // Joined with the other filters.
  f.cliente = QStringLiteral("ana");
  f.marcas = FiltroBrowseServicios::Marcas::Cerrado;
  // The text alone gives 5 and 1; of these only 5 is closed, so the other filters still apply in
  // the ranked form.
  EXPECT_EQ(ordenes(f, &fts, &porRango), (QList<qint32>{5}));
}

// Checks reading by pages on 454 valid orders: the 450 added here and four of the fixture's five.
// A row skipped or repeated where two pages meet would change the list compared.
TEST_P(ConsultaBrowse, PaginasSinHuecosNiRepetidas) {
  // Even numbers go to CLI1 and odd ones to CX1, 225 each, so rows of the filtered customer
  // alternate with others that the pages must pass over.
  for (int i = 0; i < 450; ++i)
    sql(QStringLiteral("INSERT INTO OrdenServicios (idCliente, Valido, Abierto) VALUES ('%1', 1, %2)")
            .arg(i % 2 ? QStringLiteral("CX1") : QStringLiteral("CLI1"))
            .arg(i % 3 ? 1 : 0));
  QSqlQuery q(db());
  // The reference comes from one plain query, cut to the limit while reading, so it shares neither
  // the paging nor the limit of the query tested.
  const auto esperadas = [&](const QString& donde, int limite) {
    QList<qint32> r;
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT idOrden FROM OrdenServicios WHERE Valido = 1") + donde +
                       QStringLiteral(" ORDER BY idOrden DESC")));
    while (q.next() && (limite == 0 || r.size() < limite)) r << q.value(0).toInt();
    return r;
  };
  struct Caso {
    const char* nombre;
    FiltroBrowseServicios filtro;
    QString donde;
  };
  FiltroBrowseServicios todas;
  todas.limite = 0;
  FiltroBrowseServicios limitadas;
  // With pages of 200 the limit falls inside the second one: 200 rows and then 101.
  limitadas.limite = 301;
  FiltroBrowseServicios filtradas;
  // CLI1 has 227 valid orders, 225 added and the fixture's 1 and 5. The limit of 250 is not
  // reached, and the search text has to hold for the second page too.
  filtradas.limite = 250;
  filtradas.cliente = QStringLiteral("ana");
  const Caso casos[] = {
      {"sin límite", todas, QString()},
      {"límite en la segunda página", limitadas, QString()},
      {"filtros con valores y páginas", filtradas, QStringLiteral(" AND idCliente = 'CLI1'")},
  };
  for (const Caso& c : casos) {
    const QList<qint32> e = esperadas(c.donde, c.filtro.limite);
    QList<qint32> leidas;
    int lotes = 0;
    const ConsultaBrowseServicios consulta = ConsultaBrowseServicios::PorFiltro(db_.Sintaxis(), c.filtro, nullptr);
    ASSERT_TRUE(consulta.Leer(db(), 200, [&](std::vector<FilaBrowseServicio>&& filas) {
      ++lotes;
      for (const auto& x : filas) leidas << x.idOrden;
      return true;
    }));
    EXPECT_EQ(leidas, e) << c.nombre;
    // Guards the test itself: if the rows came in a single lot, no page boundary would have been
    // crossed.
    EXPECT_GT(lotes, 1) << c.nombre;
  }
}

VELMORA_EN_CADA_MOTOR(ConsultaBrowse);

}  // namespace
