// The price look-up on each engine: which lists are valid on the server's
// date and in which order, preferred and forced lists, the prices virtual
// and automatic lists derive, the chooser asked only when there is a
// choice, and the manual price.
#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

#include <memory>

#include "PruebaPrecios.h"
#include "ServiciosAlicuotas.h"
#include "clsSQLSyntaxEngine.h"
#include "precios/ISelectorPrecio.h"
#include "precios/ListasVigentes.h"
#include "precios/PreparacionPrecios.h"
#include "precios/UbicacionPrecio.h"

namespace {

// A chooser that picks the row it is told and answers the amount prompt as
// scripted, counting what it is asked.
class SelectorGuionado : public ISelectorPrecio {
 public:
  // What Atendido() reports. False stands for nobody to ask, and the look-up must then settle on a
  // row without calling Elegir.
  bool atendido = true;
  // An index into p.filas() with no bounds check, so a script must name a row that is really
  // offered.
  int fila = -1;                  // -1: the preselected row
  std::optional<Monto> manual;    // a price typed in the window
  // Left empty, it plays a user who cancels the prompt.
  std::optional<Monto> monto;     // the amount prompt's answer
  int elecciones = 0;
  int montosPedidos = 0;
  // Emptied at each call of Elegir, so it holds the rows of the last choice only, while the two
  // counters go on adding up.
  QStringList filasVistas;

  bool Atendido() const override { return atendido; }
  // Starts from the base class's answer, so whatever the script leaves unset keeps the default
  // choice. The caller's two flags are ignored.
  EleccionPrecio Elegir(const PreparacionPrecios& p, bool, bool) override {
    ++elecciones;
    filasVistas.clear();
    for (const PrecioOfrecido& f : p.filas()) filasVistas << f.Texto();
    EleccionPrecio e = ISelectorPrecio::Elegir(p, false, false);
    if (fila >= 0) {
      e.fila = fila;
      // The lot has to follow the row: changing the index alone would leave the answer with the
      // lot of the preselected row.
      e.capa = p.filas()[fila].Precio.ItemCapaCodigo;
    }
    if (manual) {
      e.precioManualIntroducido = true;
      e.precioManual = *manual;
    }
    return e;
  }
  // Gives the scripted answer whatever text and suggested amount come in, and counts the call even
  // when the answer is a cancel.
  std::optional<Monto> PedirMonto(const QString&, const Monto&) override {
    ++montosPedidos;
    return monto;
  }
};

// Builds queries that share one scripted chooser. Its script and counters therefore carry over
// from one look-up to the next within a test, and a test that reuses it must reset what it checks.
class UbicacionPrecioPrueba : public PruebaPrecios {
 protected:
  PriceQuery consulta(const QString& item) {
    PriceQuery q;
    q.idItem = item;
    // Messages are off by default; a test that checks the texts shown to the user has to turn them
    // on.
    q.AvisarErrorNoPrecio = false;
    q.FormSel = selector_;
    return q;
  }
  // Reads the candidate lists for a date given by the test, without going through the server's
  // clock, and returns their codes in the order LeerListas gave them.
  QStringList candidatas(const PriceQuery& q, const QDate& hoy) {
    QList<ListaCandidata> listas;
    EXPECT_TRUE(UbicacionPrecio::LeerListas(q, hoy, db_, listas));
    QStringList r;
    for (const ListaCandidata& l : listas) r << l.idLista;
    return r;
  }
  std::shared_ptr<SelectorGuionado> selector_ = std::make_shared<SelectorGuionado>();
};

TEST_P(UbicacionPrecioPrueba, VigenciaSegunLaFechaDelServidor) {
  // The built-in list DEF is valid always; the others only as marked.
  lista({.id = "ENERO", .siempre = false, .porFecha = true, .desde = QDate(2024, 1, 1), .hasta = QDate(2024, 1, 31)});
  // Days count from Monday as 1, as the cases below show: 1 January 2024 is a Monday and 2
  // February a Friday.
  lista({.id = "LUNVIE", .siempre = false, .porDia = true, .dias = {1, 5}});
  // With no kind of validity marked, this list appears in none of the dated cases and only turns
  // up once validity is ignored.
  lista({.id = "NUNCA", .siempre = false});
  struct Caso {
    const char* nombre;
    QDate hoy;
    QStringList esperadas;
  };
  const QList<Caso> casos = {
      {"first day of the range, a Monday", QDate(2024, 1, 1), {"DEF", "ENERO", "LUNVIE"}},
      {"last day of the range", QDate(2024, 1, 31), {"DEF", "ENERO"}},
      {"the day after the range, a Thursday", QDate(2024, 2, 1), {"DEF"}},
      {"the day before the range", QDate(2023, 12, 31), {"DEF"}},
      {"a Friday outside the range", QDate(2024, 2, 2), {"DEF", "LUNVIE"}},
      {"a Saturday inside the range", QDate(2024, 1, 6), {"DEF", "ENERO"}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    QStringList r = candidatas(consulta("X"), k.hoy);
    // Both sides are sorted because this test is about which lists are valid; the next one checks
    // their order.
    r.sort();
    QStringList e = k.esperadas;
    e.sort();
    EXPECT_EQ(r, e);
  }
  PriceQuery todas = consulta("X");
  // With validity ignored a null date is enough. The four are DEF, ENERO, LUNVIE and NUNCA.
  todas.OverrideVigencia = true;
  EXPECT_EQ(candidatas(todas, QDate()).size(), 4) << "ignoring validity every list is a candidate";

  // The look-up itself takes today from the server, not from this machine.
  articulo("A");
  // ENERO holds the only price for A, so the result depends on that list alone being valid.
  precio("ENERO", "A", "7");
  // The last minute of the last day still counts, so the end of the range is inclusive. One minute
  // later, at midnight, the same query finds nothing.
  seguridadPrecios_.ahora = QDateTime(QDate(2024, 1, 31), QTime(23, 59));
  PriceQuery q = consulta("A");
  ASSERT_TRUE(UbicacionPrecio::UbicarPrecio(q, db_));
  EXPECT_EQ(q.idLista, "ENERO");
  seguridadPrecios_.ahora = QDateTime(QDate(2024, 2, 1), QTime(0, 0));
  q = consulta("A");
  EXPECT_FALSE(UbicacionPrecio::UbicarPrecio(q, db_));
  EXPECT_TRUE(q.NoTienePrecioEnLista);
}

TEST_P(UbicacionPrecioPrueba, ListasEnSuOrdenYLaPreferidaPreseleccionada) {
  // Inserted against their order on purpose, so that a result in insertion order would fail.
  lista({.id = "SEGUNDA", .orden = 3});
  lista({.id = "PRIMERA", .orden = 2});
  articulo("A");
  precio("SEGUNDA", "A", "20");
  precio("PRIMERA", "A", "10");
  EXPECT_EQ(candidatas(consulta("A"), QDate(2024, 1, 15)), QStringList({"DEF", "PRIMERA", "SEGUNDA"}));

  // Two rows to choose from; nobody to ask takes the first in order.
  selector_->atendido = false;
  PriceQuery q = consulta("A");
  ASSERT_TRUE(UbicacionPrecio::UbicarPrecio(q, db_));
  EXPECT_EQ(q.idLista, "PRIMERA");
  EXPECT_EQ(q.Precio, Monto(10));
  EXPECT_EQ(q.TipoRetornado, "F");
  EXPECT_EQ(q.Unidad, "UND") << "an empty unit becomes the principal one";
  EXPECT_EQ(selector_->elecciones, 0);

  q = consulta("A");
  // The chooser is still unattended here, so the preselected row is the one taken, although
  // SEGUNDA comes last in order.
  q.PreferirLista = "SEGUNDA";
  ASSERT_TRUE(UbicacionPrecio::UbicarPrecio(q, db_));
  EXPECT_EQ(q.idLista, "SEGUNDA") << "the preferred list is preselected, the others still candidates";

  // With someone to ask, the two rows go to the chooser, who picks.
  selector_->atendido = true;
  // Rows count from zero, so 1 is SEGUNDA. PRIMERA is the row that would be taken without the
  // script.
  selector_->fila = 1;
  q = consulta("A");
  ASSERT_TRUE(UbicacionPrecio::UbicarPrecio(q, db_));
  EXPECT_EQ(selector_->elecciones, 1);
  EXPECT_EQ(selector_->filasVistas, QStringList({"[F] [DEF] LISTA PRIMERA", "[F] [DEF] LISTA SEGUNDA"}));
  EXPECT_EQ(q.idLista, "SEGUNDA");

  // Unattended never asks, whatever chooser the caller holds.
  q = consulta("A");
  // The chooser is still attended and still scripted to pick SEGUNDA. Getting PRIMERA with the
  // count unchanged shows that it was not consulted.
  q.Desatendido = true;
  ASSERT_TRUE(UbicacionPrecio::UbicarPrecio(q, db_));
  EXPECT_EQ(selector_->elecciones, 1);
  EXPECT_EQ(q.idLista, "PRIMERA");
}

TEST_P(UbicacionPrecioPrueba, ListaPreferidaPrimeroYListaForzada) {
  lista({.id = "A1"});
  lista({.id = "B1"});
  lista({.id = "C1"});
  articulo("X");
  precio("A1", "X", "5");
  PriceQuery q = consulta("X");
  // The field takes either a single code or a parenthesised list of quoted codes.
  q.PreferirLista = "('B1', 'C1')";
  // Turns the preference from a preselection into a filter: A1 drops out of the candidates, and
  // its price of 5 is not found.
  q.BuscarPrimeroEnPreferida = true;
  EXPECT_EQ(candidatas(q, QDate(2024, 1, 15)), QStringList({"B1", "C1"}));
  // Neither preferred list has a price: the others are not searched.
  EXPECT_FALSE(UbicacionPrecio::UbicarPrecio(q, db_));
  EXPECT_TRUE(q.NoTienePrecioEnLista);

  q = consulta("X");
  // A forced list is the only one searched. B1 has no price for X, so the look-up fails even
  // though A1 has one; naming A1 in the same query then succeeds.
  q.ForzarLista = true;
  q.idLista = "B1";
  EXPECT_FALSE(UbicacionPrecio::UbicarPrecio(q, db_));
  q.idLista = "A1";
  ASSERT_TRUE(UbicacionPrecio::UbicarPrecio(q, db_));
  EXPECT_EQ(q.Precio, Monto(5));
  // The condition becomes a comparison with Null, which is never true in SQL, so no list matches
  // instead of all of them.
  q.idLista.clear();
  EXPECT_TRUE(candidatas(q, QDate(2024, 1, 15)).isEmpty()) << "an empty forced list compares with Null";
}

TEST_P(UbicacionPrecioPrueba, SinImpuestoDeLaClaseSeBuscaEnTodasUnaVez) {
  impuestos({{0, "0.16"}});
  lista({.id = "PREF"});
  // The item is in class 5 while only class 0 has a rate. That missing rate is what makes the
  // stored price of 5 unusable.
  articulo("X", {{"DEF", "0"}}, 5);
  precio("PREF", "X", "5");
  PriceQuery q = consulta("X");
  q.AvisarErrorNoPrecio = true;
  q.PreferirLista = "PREF";
  q.BuscarPrimeroEnPreferida = true;
  EXPECT_FALSE(UbicacionPrecio::UbicarPrecio(q, db_));
  // One message for the preferred list and one for the search over all lists. A search repeated
  // more than once would show up here as extra messages.
  ASSERT_EQ(mensajes_.preguntas().size(), 2u);
  EXPECT_EQ(mensajes_.preguntas()[0].texto,
            QString::fromUtf8("No se encontró el precio PREF para este artículo: X. Se buscará otro precio."));
  EXPECT_EQ(mensajes_.preguntas()[1].texto, QString::fromUtf8("Este artículo no tiene precio"));
  EXPECT_TRUE(q.TipoRetornado.isEmpty());
}

TEST_P(UbicacionPrecioPrueba, PreciosDeListasVirtuales) {
  lista({.id = "DETAL", .orden = 2});
  articulo("X");
  precio("DETAL", "X", "100");
  struct Caso {
    const char* nombre;
    ListaDePrueba virtual_;
    bool noDesglosar;
    const char* precio;
    const char* descuento;
  };
  // All cases start from the base price of 100. Type 1 applies the factor as a fraction: 100 *
  // -0.10 takes off 10. Type 0 adds it as an amount: 100 + 5 = 105, lifted to 120, and 100 - 150 =
  // -50, raised to 0. With two decimals 100.125 goes to 100.12 and 100.135 to 100.14, the even
  // last digit each time.
  const QList<Caso> casos = {
      {"a tenth off shown as a discount",
       {.vTipo = 1, .vFactor = "-0.10", .comoDescuento = true}, false, "100", "10"},
      {"a tenth off forced into the price", {.vTipo = 1, .vFactor = "-0.10", .comoDescuento = true}, true, "90", "0"},
      {"an amount added, lifted to the lowest price", {.vTipo = 0, .vFactor = "5", .valorCero = "120"}, false, "120",
       "0"},
      {"below zero becomes zero", {.vTipo = 0, .vFactor = "-150"}, false, "0", "0"},
      {"two decimals round half to even, down", {.vTipo = 0, .vFactor = "0.125", .precision = 2}, false, "100.12",
       "0"},
      {"two decimals round half to even, up", {.vTipo = 0, .vFactor = "0.135", .precision = 2}, false, "100.14", "0"},
  };
  int n = 0;
  // Taken by copy because the fields common to all cases are filled in below.
  for (Caso k : casos) {
    SCOPED_TRACE(k.nombre);
    // The lists of earlier cases stay in the table, so each needs its own code. Forcing the list
    // keeps the others out of the result.
    k.virtual_.id = QStringLiteral("V%1").arg(++n);
    k.virtual_.orden = 1;
    k.virtual_.virtual_ = true;
    k.virtual_.basadoEn = "DETAL";
    lista(k.virtual_);
    PriceQuery q = consulta("X");
    q.ForzarLista = true;
    q.idLista = k.virtual_.id;
    q.PrecioVirtualForzarNoDesglosarComoDescuento = k.noDesglosar;
    ASSERT_TRUE(UbicacionPrecio::UbicarPrecio(q, db_));
    EXPECT_EQ(q.idLista, k.virtual_.id);
    EXPECT_EQ(q.TipoRetornado, "V");
    EXPECT_EQ(q.Precio, M(k.precio));
    EXPECT_EQ(q.DescuentoSugerido, M(k.descuento));
    // The 10 suggested is an amount. On a base of 100 it would read the same as a percentage, so
    // only this flag tells them apart.
    EXPECT_FALSE(q.DescuentoPorcentual);
  }
  // Without virtual lists only the base list's own price is left.
  selector_->atendido = false;
  PriceQuery q = consulta("X");
  // The virtual lists left by the loop have order 1, ahead of DETAL with 2. DETAL can only come
  // first if they are left out.
  q.PermitirVirtual = false;
  ASSERT_TRUE(UbicacionPrecio::UbicarPrecio(q, db_));
  EXPECT_EQ(q.idLista, "DETAL");
  EXPECT_EQ(q.TipoRetornado, "F");
}

TEST_P(UbicacionPrecioPrueba, ListasAutomaticasYHuerfanas) {
  impuestos({{0, "0.16"}});
  sql("UPDATE Departamentos SET PorcentajeCAP = 0.25 WHERE idDepartamento = 'DEF'");
  lista({.id = "AUTO", .orden = 2, .automatico = true, .margen = "0.25"});
  // Mode 1 takes the margin over the selling price, dividing by 1 - margin, where AUTO adds its
  // margin on top of the cost.
  lista({.id = "HUER", .orden = 3, .automatico = true, .huerfano = true, .margen = "0.5", .modo = 1});
  articulo("X", {{"DEF", "64"}, {"L2", "80"}});

  // Used directly instead of through UbicarPrecio, so that every row prepared can be compared and
  // not just the one chosen.
  PreparacionPrecios p(db_);
  PreparacionPrecios::Datos d;
  d.inventario = "DEF";
  d.idItem = "X";
  d.unidad = "UND";
  d.departamento = "DEF";
  QList<ListaCandidata> listas;
  PriceQuery todas = consulta("X");
  ASSERT_TRUE(UbicacionPrecio::LeerListas(todas, QDate(2024, 1, 15), db_, listas));
  // Captures the preparation by reference, so each call reads the rows of the latest Preparar.
  auto textos = [&] {
    QStringList r;
    for (const PrecioOfrecido& f : p.filas()) r << f.Texto() + u' ' + f.Precio.Precio.toString();
    return r;
  };
  // Cost 64 + 25 % surcharge = 80, and 25 % over it; no stored price, so
  // the orphan list stays out.
  ASSERT_TRUE(p.Preparar(d, listas));
  // Each lot gets its own row from its own cost: 64 * 1.25 * 1.25 = 100 and 80 * 1.25 * 1.25 =
  // 125.
  EXPECT_EQ(textos(), QStringList({"[A] [DEF] LISTA AUTO 100", "[A] [L2] LISTA AUTO 125"}));
  // 100 with 16 % tax.
  EXPECT_EQ(p.filas()[0].Precio.PrecioConImpuesto, Monto(116));

  // The department's own parameters come before the list's.
  sql("INSERT INTO ListaDePreciosDepartamentos (idLista, idDepartamento, PorcentajeUtilidad, ModoCalculo, RedondearA) "
      "VALUES ('AUTO', 'DEF', 0.5, 0, 10)");
  // With the lot fixed only its row is left, and the row's text no longer names it.
  d.capa = "DEF";
  // The candidate lists were read before the department's row was inserted and are not read again,
  // so this result needs those parameters to be looked up during the preparation.
  ASSERT_TRUE(p.Preparar(d, listas));
  // 80 * 1.5 = 120, with tax 139.2, rounded up to 140 and the net price
  // taken back from it.
  EXPECT_EQ(textos(), QStringList({"[A] LISTA AUTO 120.6897"}));

  // A stored price anywhere keeps the orphan list out; without any price
  // and with the automatic list not offering, the orphan list calculates.
  sql("DELETE FROM ListaDePrecios WHERE idLista = 'AUTO'");
  // Read again because the earlier candidates still include the deleted list.
  ASSERT_TRUE(UbicacionPrecio::LeerListas(todas, QDate(2024, 1, 15), db_, listas));
  ASSERT_TRUE(p.Preparar(d, listas));
  EXPECT_EQ(textos(), QStringList({"[H] LISTA HUER 160"})) << "80 / (1 - 0.5)";
  // The orphan list is still among the candidates; this one stored price, in another list, is
  // enough to silence it.
  precio("DEF", "X", "3");
  ASSERT_TRUE(p.Preparar(d, listas));
  EXPECT_EQ(textos(), QStringList({"[F] LISTA PREDETERMINADA 3"}));
}

// The look-up reads the rate of the item's class along with the item: it
// must be the rate the rates' service gives, whatever the table holds and
// whatever class the caller brought. An automatic list rounds the price
// with tax to a step of 10, so the net price shows the rate taken.
TEST_P(UbicacionPrecioPrueba, LaTasaLeidaConElArticuloEsLaDelServicio) {
  struct Caso {
    const char* nombre;
    int claseItem;
    QList<std::pair<int, const char*>> tasas;
    const char* precio;  // nullptr: no price (the class has no tax)
  };
  // The price before rounding is 64 * 1.25 * 1.5 = 120. At 12.5 % it is 135 with tax, rounded up
  // to 140, and 140 / 1.125 = 124.4444. At 16 % it is 139.2, again 140, and 140 / 1.16 = 120.6897.
  // Without tax 120 is already a multiple of 10 and stays.
  const QList<Caso> casos = {
      {"the item's class, not the caller's", 1, {{0, "0.16"}, {1, "0.125"}}, "124.4444"},
      {"class 0", 0, {{0, "0.16"}, {1, "0.125"}}, "120.6897"},
      {"rates set, none for the item's class", 1, {{0, "0.16"}}, nullptr},
      {"no rates at all: no taxes", 1, {}, "120"},
  };
  sql("UPDATE Departamentos SET PorcentajeCAP = 0.25 WHERE idDepartamento = 'DEF'");
  lista({.id = "AUTO", .orden = 2, .automatico = true, .margen = "0.5"});
  sql("INSERT INTO ListaDePreciosDepartamentos (idLista, idDepartamento, PorcentajeUtilidad, ModoCalculo, RedondearA) "
      "VALUES ('AUTO', 'DEF', 0.5, 0, 10)");
  articulo("X", {{"DEF", "64"}});
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    impuestos(k.tasas);
    sql(QStringLiteral("UPDATE Items SET ClaseI = %1 WHERE idItem = 'X'").arg(k.claseItem));
    const std::optional<TasaImpuesto> delServicio = ServiciosAlicuotas().AlicuotaClase(k.claseItem, db_);
    // The service has to tell two situations apart: rates exist but none for this class, which
    // gives no value, and no rates at all, which still gives one.
    EXPECT_EQ(delServicio.has_value(), k.precio != nullptr);
    // The item is priced both with and without kept lists, as the rate must not depend on which
    // way the lists were obtained.
    for (const bool guardadas : {false, true}) {
      PriceQuery q = consulta("X");
      q.Desatendido = true;
      q.Capa = "DEF";
      // Always a class other than the item's own. The check after the look-up shows that it was
      // replaced, even when no price came out.
      q.ClaseI = k.claseItem == 0 ? 1 : 0;
      if (guardadas) q.Listas = std::make_shared<ListasVigentes>();
      const bool ok = UbicacionPrecio::UbicarPrecio(q, db_);
      ASSERT_EQ(ok, k.precio != nullptr);
      EXPECT_EQ(q.ClaseI, k.claseItem);
      if (ok) {
        EXPECT_EQ(q.idLista, "AUTO");
        EXPECT_EQ(q.Precio, M(k.precio));
      }
    }
  }
  // A database older than the rate table has no taxes: the item is priced
  // without the rate in its statement, silently, line after line.
  sql("ALTER TABLE Impuestos RENAME TO ImpuestosAparte");
  // Two rounds, so that anything the first failed read leaves behind would show in the second.
  for (int linea = 0; linea < 2; ++linea) {
    PriceQuery q = consulta("X");
    q.Desatendido = true;
    q.Capa = "DEF";
    ASSERT_TRUE(UbicacionPrecio::UbicarPrecio(q, db_)) << linea;
    EXPECT_EQ(q.Precio, M("120"));
  }
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(UbicacionPrecioPrueba, LotesYPrecioProtegido) {
  lista({.id = "DETAL", .orden = 2, .protegida = true});
  articulo("X", {{"L1", "0"}, {"L2", "0"}});
  precio("DETAL", "X", "10", "L1");
  precio("DETAL", "X", "12", "L2");
  PriceQuery q = consulta("X");
  // Naming the lot leaves one of the two stored rows, which makes the outcome depend on the
  // protection and not on a choice.
  q.Capa = "L2";
  // One protected row and nobody with the right: no price.
  EXPECT_FALSE(UbicacionPrecio::UbicarPrecio(q, db_));
  EXPECT_EQ(seguridadPrecios_.pedidos, std::vector<qint32>({402})) << "a supervisor may authorise";
  seguridadPrecios_.supervisor = "JEFE";
  q = consulta("X");
  q.Capa = "L2";
  ASSERT_TRUE(UbicacionPrecio::UbicarPrecio(q, db_));
  EXPECT_EQ(q.Precio, Monto(12));
  EXPECT_EQ(q.Capa, "L2");
  // The supervisor must go as well as the record of requests, or the next look-ups could still be
  // authorised by him.
  seguridadPrecios_.supervisor.clear();
  seguridadPrecios_.pedidos.clear();
  q = consulta("X");
  q.Capa = "L2";
  q.Desatendido = true;
  EXPECT_FALSE(UbicacionPrecio::UbicarPrecio(q, db_));
  EXPECT_TRUE(seguridadPrecios_.pedidos.empty()) << "unattended never asks for credentials";
  // With right 401 the user needs nobody else: the look-up succeeds although no supervisor is set.
  seguridadPrecios_.permisos = {401};
  q = consulta("X");
  q.Capa = "L2";
  EXPECT_TRUE(UbicacionPrecio::UbicarPrecio(q, db_));
}

TEST_P(UbicacionPrecioPrueba, PrecioManual) {
  articulo("X");
  struct Caso {
    const char* nombre;
    QString capa;
    bool desatendido;
    std::optional<Monto> respuesta;
    bool resultado;
    int preguntas;
  };
  const QList<Caso> casos = {
      {"typed at the prompt", "DEF", false, M("42.5"), true, 1},
      {"the prompt cancelled prices nothing", "DEF", false, std::nullopt, false, 1},
      {"no lot known: no prompt", "", false, M("42.5"), false, 0},
      {"unattended: no prompt", "DEF", true, M("42.5"), false, 0},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    selector_->monto = k.respuesta;
    // The chooser is shared by all cases, so its count starts again for each one.
    selector_->montosPedidos = 0;
    PriceQuery q = consulta("X");
    // No list has this code. As it is not forced it does not narrow the search, and it only serves
    // to show that the caller's value survives.
    q.idLista = "MIA";
    q.Capa = k.capa;
    q.PermitirAdicionManual = true;
    q.Desatendido = k.desatendido;
    EXPECT_EQ(UbicacionPrecio::UbicarPrecio(q, db_), k.resultado);
    EXPECT_EQ(selector_->montosPedidos, k.preguntas);
    EXPECT_EQ(q.PrecioManual, k.resultado);
    EXPECT_EQ(q.Precio, k.resultado ? *k.respuesta : Monto());
    EXPECT_EQ(q.idLista, "MIA") << "a price typed at the prompt keeps the caller's list";
  }
  // A price typed in the chooser comes under the built-in list.
  lista({.id = "DETAL"});
  precio("DETAL", "X", "10");
  // The prompt's answer is still set to 42.5 from the loop, so a result of 9 can only have come
  // from the chooser, which was therefore opened although DETAL offers a single row.
  selector_->manual = Monto(9);
  PriceQuery q = consulta("X");
  q.Capa = "DEF";
  q.PermitirAdicionManual = true;
  q.HabilitarSiemprePrecioManual = true;
  ASSERT_TRUE(UbicacionPrecio::UbicarPrecio(q, db_));
  EXPECT_TRUE(q.PrecioManual);
  EXPECT_EQ(q.Precio, Monto(9));
  EXPECT_EQ(q.idLista, "DEF");
}

// Needs no database: the condition is built as text, and the syntax engine is all it takes.
TEST(CondicionIgualOIn, UnCodigoOUnaListaDeCodigos) {
  const clsSQLSyntaxEngine s(esSQL_SQLite);
  struct Caso {
    const char* codigos;
    const char* condicion;
  };
  // Text counts as a list only if it is quoted codes separated by commas from the first
  // parenthesis to the last. A doubled quote inside a code is accepted. Everything else is quoted
  // whole as one code, with its own quotes doubled.
  const QList<Caso> casos = {
      {"DETAL", " = 'DETAL' "},
      {"('A', 'B')", " IN ('A', 'B')"},
      {"('O''NEIL')", " IN ('O''NEIL')"},
      {"", " = Null "},
      // Text that only looks like a list is one code, quotes and all.
      {"('X') OR ('1'='1')", " = '(''X'') OR (''1''=''1'')' "},
      {"('A', 'B') UNION SELECT ('x')", " = '(''A'', ''B'') UNION SELECT (''x'')' "},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.codigos);
    EXPECT_EQ(UbicacionPrecio::CondicionIgualOIn(QString::fromLatin1(k.codigos), s), QString::fromLatin1(k.condicion));
  }
}

TEST_P(UbicacionPrecioPrueba, UnaListaForzadaNoLlevaSQL) {
  lista({.id = "X"});
  PriceQuery q = consulta("Y");
  q.ForzarLista = true;
  // Read as one long code, this matches no list, not even the X it contains. The well-formed list
  // below finds both of its codes.
  q.idLista = "('X') OR ('1'='1')";
  EXPECT_TRUE(candidatas(q, QDate(2024, 1, 15)).isEmpty());
  q.idLista = "('X', 'DEF')";
  EXPECT_EQ(candidatas(q, QDate(2024, 1, 15)).size(), 2);
}

TEST_P(UbicacionPrecioPrueba, PrecioDeUnaListaYParametrosDeDepartamento) {
  lista({.id = "DETAL"});
  lista({.id = "VIR", .virtual_ = true, .basadoEn = "DETAL"});
  articulo("X");
  precio("DETAL", "X", "10", "DEF", true);
  QString l = "DETAL";
  Monto p;
  // Each flag starts at the opposite of the value expected, so the call has to write them both for
  // the checks to pass.
  bool manual = true, exento = false;
  ASSERT_TRUE(UbicacionPrecio::PrecioItemLista("X", l, p, true, false, false, false, manual, exento, db_));
  EXPECT_EQ(p, Monto(10));
  EXPECT_TRUE(exento);
  EXPECT_FALSE(manual);
  l = "VIR";
  EXPECT_FALSE(UbicacionPrecio::PrecioItemLista("X", l, p, true, false, false, false, manual, exento, db_));
  // Only the fourth flag differs from the call before. With it, a list that has no price of its
  // own answers as a manual price of zero instead of failing.
  EXPECT_TRUE(UbicacionPrecio::PrecioItemLista("X", l, p, true, false, false, true, manual, exento, db_));
  EXPECT_TRUE(manual);
  EXPECT_EQ(p, Monto());

  // Both lists get the same row, so the refusal for VIR below comes from its being virtual and not
  // from missing parameters.
  for (const char* id : {"DETAL", "VIR"})
    sql(QStringLiteral("INSERT INTO ListaDePreciosDepartamentos (idLista, idDepartamento, PorcentajeUtilidad, "
                       "Redondear, RedondearA, SugerirDescuento) VALUES ('%1', 'DEF', 0.3, 0, 5, 0.05)")
            .arg(QLatin1String(id)));
  ParametrosDepartamentoLista d;
  ASSERT_TRUE(UbicacionPrecio::ParametrosListaDepartamento("DETAL", "X", d, db_));
  EXPECT_EQ(d.PorcentajeUtilidad, M("0.3"));
  EXPECT_EQ(d.RedondearA, Monto()) << "the step counts only with rounding on";
  EXPECT_EQ(d.SugerirDescuento, M("0.05"));
  EXPECT_EQ(d.idDepartamento, "DEF");
  EXPECT_FALSE(UbicacionPrecio::ParametrosListaDepartamento("VIR", "X", d, db_)) << "a virtual list has none";
}

// A caller that keeps the valid lists between its lines never prices a line
// from lists that no longer hold: each way the kept lists go stale, then the
// line after it.
TEST_P(UbicacionPrecioPrueba, ListasGuardadasEntreLineasNuncaDanUnPrecioViejo) {
  // One way of making kept lists stale: entre acts between two lines that share them, segunda
  // adjusts the second query, and the rest is the result expected.
  struct Caso {
    const char* nombre;
    // What happens between the first line and the second.
    std::function<void(ListasVigentes&)> entre;
    // The second line's look-up, as the caller makes it.
    std::function<void(PriceQuery&)> segunda;
    const char* lista;   // the list that prices the second line; "" none
    const char* precio;
  };
  const QList<Caso> casos = {
      {"nothing changed: the kept lists price the line",
       [](ListasVigentes&) {}, [](PriceQuery&) {}, "ENERO", "7"},
      {"a new server day: the range has ended",
       [this](ListasVigentes&) {
         seguridadPrecios_.ahora = QDateTime(QDate(2024, 2, 1), QTime(0, 0, 1));
       },
       [](PriceQuery&) {}, "", ""},
      {"this program closed the list",
       [this](ListasVigentes&) {
         sql(QStringLiteral("UPDATE ListaDePrecios SET VigentePorFecha = 0 WHERE idLista = 'ENERO'"));
         // A static call: it has to reach kept lists whose object it is not given, as the code
         // that changes a list does not know who keeps them.
         ListasVigentes::AvisarCambioListas();
       },
       [](PriceQuery&) {}, "", ""},
      {"this program made the list protected",
       [this](ListasVigentes&) {
         sql(QStringLiteral("UPDATE ListaDePrecios SET Autorizacion = 1 WHERE idLista = 'ENERO'"));
         ListasVigentes::AvisarCambioListas();
       },
       [](PriceQuery&) {}, "", ""},
      {"a new document after another station closed the list",
       [this](ListasVigentes& l) {
         sql(QStringLiteral("UPDATE ListaDePrecios SET VigentePorFecha = 0 WHERE idLista = 'ENERO'"));
         // The change above is made without any notice, as another station's would be. Renewing
         // the kept lists by hand is what makes the next line read them again.
         l.Renovar();
       },
       [](PriceQuery&) {}, "", ""},
      {"another search: only the forced list",
       [](ListasVigentes&) {},
       [](PriceQuery& q) {
         q.ForzarLista = true;
         q.idLista = QStringLiteral("DEF");
       },
       "DEF", "9"},
      {"virtual lists left out",
       [](ListasVigentes&) {}, [](PriceQuery& q) { q.PermitirVirtual = false; }, "ENERO",
       "7"},
  };
  // Order 0 puts ENERO ahead of DEF, so an unattended look-up takes ENERO whenever it is valid,
  // even for B, which has a price in both.
  lista({.id = "ENERO", .orden = 0, .siempre = false, .porFecha = true, .desde = QDate(2024, 1, 1),
         .hasta = QDate(2024, 1, 31)});
  articulo("A");
  articulo("B");
  precio("ENERO", "A", "7");
  precio("ENERO", "B", "7");
  precio("DEF", "B", "9");
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // Undoes what the previous case did to the list; the clock, the permissions and the kept lists
    // are reset with it.
    sql(QStringLiteral("UPDATE ListaDePrecios SET VigentePorFecha = 1, Autorizacion = 0 WHERE idLista = 'ENERO'"));
    seguridadPrecios_.ahora = QDateTime(QDate(2024, 1, 31), QTime(23, 59));
    seguridadPrecios_.permisos.clear();
    auto guardadas = std::make_shared<ListasVigentes>();
    PriceQuery primera = consulta("A");
    primera.Desatendido = true;
    primera.Listas = guardadas;
    // This first look-up fills the kept lists, which are empty until then. Without it there would
    // be nothing to go stale.
    ASSERT_TRUE(UbicacionPrecio::UbicarPrecio(primera, db_));
    EXPECT_EQ(primera.idLista, "ENERO");

    k.entre(*guardadas);
    PriceQuery segunda = consulta("B");
    // Unattended also means that no supervisor is asked, so a list that has become protected
    // cannot price the line.
    segunda.Desatendido = true;
    segunda.Listas = guardadas;
    k.segunda(segunda);
    // The same line priced without kept lists: both must agree.
    PriceQuery fresca = segunda;
    // Copied after the case has adjusted the query, so both look-ups make the same search and
    // differ only in the kept lists.
    fresca.Listas.reset();
    const bool conGuardadas = UbicacionPrecio::UbicarPrecio(segunda, db_);
    const bool sinGuardadas = UbicacionPrecio::UbicarPrecio(fresca, db_);
    EXPECT_EQ(conGuardadas, sinGuardadas);
    if (*k.lista) {
      ASSERT_TRUE(conGuardadas);
      EXPECT_EQ(segunda.idLista, k.lista);
      EXPECT_EQ(segunda.Precio, M(k.precio));
    } else if (conGuardadas) {
      // An empty expected list only requires that ENERO is not used: DEF holds a price of 9 for B
      // and may still answer.
      EXPECT_NE(segunda.idLista, "ENERO") << "priced from a list that no longer holds";
    }
    EXPECT_EQ(segunda.idLista, fresca.idLista);
    EXPECT_EQ(segunda.Precio, fresca.Precio);
  }
}

// Kept lists belong to the database object they were read on: another
// database (another company) reads its own.
TEST_P(UbicacionPrecioPrueba, ListasGuardadasSoloParaSuBaseDeDatos) {
  lista({.id = "ENERO", .orden = 0, .siempre = false, .porFecha = true, .desde = QDate(2024, 1, 1),
         .hasta = QDate(2024, 1, 31)});
  articulo("A");
  precio("ENERO", "A", "7");
  auto guardadas = std::make_shared<ListasVigentes>();
  QList<ListaCandidata> leidas;
  PriceQuery q = consulta("A");
  q.Listas = guardadas;
  ASSERT_TRUE(UbicacionPrecio::LeerListas(q, QDate(2024, 1, 15), db_, leidas));
  ASSERT_EQ(leidas.size(), 2);
  // The key has to repeat what the query was read with, the preferred lists and the day. The other
  // fields keep their defaults, as they do in the query.
  ListasVigentes::Clave clave;
  clave.preferidas = q.PreferirLista;
  clave.hoy = QDate(2024, 1, 15);
  EXPECT_NE(guardadas->Buscar(db_, clave), nullptr);
  // Never opened or filled: being a different object is enough for the search to find nothing.
  clsDB otra;
  EXPECT_EQ(guardadas->Buscar(otra, clave), nullptr);
  // The 16th is still inside ENERO's range, so the same lists would be valid. The kept ones are
  // nevertheless not reused for another day.
  clave.hoy = QDate(2024, 1, 16);
  EXPECT_EQ(guardadas->Buscar(db_, clave), nullptr) << "another day";
}

// GoogleTest runs a TEST_P case only through an instantiation of its suite, so the fixture has to
// be listed here.
VELMORA_EN_CADA_MOTOR(UbicacionPrecioPrueba);

}  // namespace
