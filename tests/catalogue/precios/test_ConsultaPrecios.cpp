// The price checker's engine on each engine: the price rows of an item in
// every list (two units, a second lot of the same unit, an exempt row, a
// list without a price), the discount that never taxes an exempt row, the
// stock text that keeps its decimals, the item search by full text and by
// LIKE with what a user may type, and the request ticket.
#include <gtest/gtest.h>

#include <memory>

#include "IServicioReportes.h"
#include "PruebaPrecios.h"
#include "UnidadesDePrueba.h"
#include "precios/BusquedaItemsPrecio.h"
#include "precios/ConsultaPrecios.h"
#include "precios/TicketSolicitudItem.h"
#include "reportestemp/clsTextoPlanoLongitudFija.h"
#include "textocompleto/clsFTS.h"

namespace {

// Sets up prices and stock with direct inserts, so the tests control each row the engine reads.
// The helpers paste their arguments into the SQL text as they are, which suits only plain literals
// without quotes.
class ConsultaPreciosPrueba : public PruebaPrecios {
 protected:
  void SetUp() override {
    PruebaPrecios::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function, so it has to be
    // looked for here before the database is used.
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* u : {"UND", "CJ"}) ASSERT_TRUE(asegurarUnidadDePrueba(db(), QLatin1String(u)));
  }
  // The amount goes in unquoted and must be a numeric literal. The first arg call fills %1 to %5
  // in a single pass, and the second fills the lowest marker left, %6. The lot code is a parameter
  // so that a test can price the same list and unit twice.
  void precioUnidad(const char* lista, const char* item, const char* unidad, const char* capa, const char* monto,
                    bool exento) {
    sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio, Exento, Fijo) "
                       "VALUES ('DEF', '%1', '%2', '%3', '%4', %5, %6, 1)")
            .arg(QLatin1String(lista), QLatin1String(item), QLatin1String(unidad), QLatin1String(capa),
                 QLatin1String(monto))
            .arg(exento ? 1 : 0));
  }
  // Stock rows are all for item X, so a test has to create that item. Only UND is flagged as the
  // principal unit, and a missing description is stored as NULL, not as an empty text.
  void existencia(const char* deposito, const char* unidad, const char* capa, const char* cantidad,
                  const char* descripcion = nullptr) {
    sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad, "
                       "EsUnidadPrincipal, Descripcion) VALUES ('DEF', '%1', 'X', '%2', '%3', %4, %5, %6)")
            .arg(QLatin1String(deposito), QLatin1String(unidad), QLatin1String(capa), QLatin1String(cantidad))
            .arg(QLatin1String(unidad) == QLatin1String("UND") ? 1 : 0)
            .arg(descripcion ? QStringLiteral("'%1'").arg(QLatin1String(descripcion)) : QStringLiteral("NULL")));
  }
};

TEST_P(ConsultaPreciosPrueba, UnaFilaPorListaYUnidadConSuImpuesto) {
  // Code 0 is defined although the item uses code 2, because reading prices fails without it.
  impuestos({{0, "0.16"}, {2, "0.08"}});
  lista({.id = "A", .orden = 2});
  lista({.id = "B", .orden = 3});
  lista({.id = "C", .orden = 4});
  articulo(QStringLiteral("X"), {{QStringLiteral("DEF"), "0"}}, 2);
  // The box holds 12 units, yet its price below is 1150.5 and not 12 × 100, so a price computed
  // from the unit would show up as a wrong net.
  sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, Multiplicador) VALUES ('X', 'CJ', 12)"));
  precioUnidad("A", "X", "UND", "DEF", "100", false);
  precioUnidad("A", "X", "UND", "L1", "120", false);  // the same list and unit again: dropped
  precioUnidad("A", "X", "CJ", "DEF", "1150.5", false);
  precioUnidad("B", "X", "UND", "DEF", "50", true);

  ConsultaPrecios c(db_);
  QList<ConsultaPrecios::FilaPrecio> filas;
  Monto alicuota;
  // The 2 selects the tax code, so the rate that comes back is 0.08 and not the general 0.16.
  ASSERT_TRUE(c.Precios(QStringLiteral("X"), 2, filas, alicuota));
  EXPECT_EQ(alicuota, M("0.08"));
  // The key joins list and unit, as in "_A UND". Rows are looked up by it, so the test does not
  // depend on the order in which the engine returns them.
  struct Esperada {
    const char* clave;
    const char* neto;
    bool exento;
    const char* conImpuesto;
    const char* conDescuento;
  };
  // List DEF and C have no price of the item anywhere: no row.
  const Esperada esperadas[] = {
      {"_A UND", "100", false, "108", "97.2"},
      {"_A CJ", "1150.5", false, "1242.54", "1118.286"},
      {"_B UND", "50", true, "50", "45"},  // exempt: no tax, before or after the discount
  };
  // The count has to be checked as well as the keys: the loop below visits only expected rows and
  // would not notice an extra one, such as the second lot of UND in list A.
  ASSERT_EQ(filas.size(), std::size(esperadas));
  QStringList claves;
  for (const auto& f : filas) claves << f.Clave();
  for (const Esperada& e : esperadas) {
    SCOPED_TRACE(e.clave);
    const qsizetype i = claves.indexOf(QLatin1String(e.clave));
    ASSERT_GE(i, 0);
    const auto& f = filas[i];
    EXPECT_EQ(f.Neto, M(e.neto));
    EXPECT_EQ(f.Exento, e.exento);
    EXPECT_EQ(ConsultaPrecios::ConImpuesto(f.Neto, alicuota, f.Exento), M(e.conImpuesto));
    // The discount comes off the net and the tax is added after it: 1150.5 × 0.9 = 1035.45, and ×
    // 1.08 = 1118.286. The exempt row stops at 50 × 0.9 = 45.
    EXPECT_EQ(ConsultaPrecios::ConDescuento(f.Neto, ConsultaPrecios::kDescuento, alicuota, f.Exento),
              M(e.conDescuento));
  }
  // The same steps with the general rate: 100 × 0.9 × 1.16 = 104.4.
  EXPECT_EQ(ConsultaPrecios::ConDescuento(M("100"), ConsultaPrecios::kDescuento, M("0.16"), false), M("104.4"));
}

// The item's own tax, code 2, is defined and the item has a price, so the missing code 0 is the
// one reason left for the failure.
TEST_P(ConsultaPreciosPrueba, SinImpuestoGeneralNoHayPrecios) {
  impuestos({{2, "0.08"}});
  articulo(QStringLiteral("X"), {{QStringLiteral("DEF"), "0"}}, 2);
  precioUnidad("DEF", "X", "UND", "DEF", "100", false);
  // The list starts with one blank row to show that a failed read empties it, so a caller does not
  // go on showing the previous item.
  QList<ConsultaPrecios::FilaPrecio> filas{{}};
  Monto alicuota;
  EXPECT_FALSE(ConsultaPrecios(db_).Precios(QStringLiteral("X"), 2, filas, alicuota));
  EXPECT_TRUE(filas.isEmpty());
}

// An inactive or hidden item gets the same answer as a code that is not there, so the caller
// cannot tell these cases apart.
TEST_P(ConsultaPreciosPrueba, SoloSeMuestranItemsActivosYVisibles) {
  articulo(QStringLiteral("X"));
  articulo(QStringLiteral("INACTIVO"));
  articulo(QStringLiteral("OCULTO"));
  sql(QStringLiteral("UPDATE Items SET Activo = 0 WHERE idItem = 'INACTIVO'"));
  sql(QStringLiteral("UPDATE Items SET Oculto = 1 WHERE idItem = 'OCULTO'"));
  ConsultaPrecios c(db_);
  ConsultaPrecios::Item item;
  EXPECT_EQ(c.LeerItem(QStringLiteral("X"), item), LecturaFicha::Leido);
  EXPECT_EQ(item.Texto(), QStringLiteral("DEF: ITEM X"));
  EXPECT_EQ(c.LeerItem(QStringLiteral("INACTIVO"), item), LecturaFicha::NoExiste);
  EXPECT_EQ(c.LeerItem(QStringLiteral("OCULTO"), item), LecturaFicha::NoExiste);
  // The quotes must stay part of the code being looked up. Read as SQL, the condition would hold
  // for any row and the answer would be Leido.
  EXPECT_EQ(c.LeerItem(QStringLiteral("X' OR '1'='1"), item), LecturaFicha::NoExiste);
}

TEST_P(ConsultaPreciosPrueba, LaExistenciaConservaSusDecimales) {
  articulo(QStringLiteral("X"));
  existencia("PRINCIPAL", "UND", "DEF", "10");
  existencia("PRINCIPAL", "CJ", "DEF", "2.5", "Caja abierta");
  existencia("TIENDA", "UND", "DEF", "3.75");
  ConsultaPrecios c(db_);
  QList<ConsultaPrecios::Existencia> filas;
  ASSERT_TRUE(c.Existencias(QStringLiteral("X"), filas));
  ASSERT_EQ(filas.size(), 3);
  struct Caso {
    const char* deposito;
    QString texto;
  };
  // The quantities of one warehouse are joined with commas, and the description follows on a line
  // of its own after CR LF. Expected decimals go through aTextoLocal because the separator depends
  // on the locale. A warehouse without rows gives an empty text.
  const Caso casos[] = {
      {"PRINCIPAL", QStringLiteral("Existencia en depósito: 10UND, ") + M("2.5").aTextoLocal() +
                        QStringLiteral("CJ\r\nCaja abierta")},
      {"TIENDA", QStringLiteral("Existencia en depósito: ") + M("3.75").aTextoLocal() + QStringLiteral("UND")},
      {"OTRO", QString()},
  };
  for (const Caso& k : casos)
    EXPECT_EQ(ConsultaPrecios::TextoExistencia(filas, QLatin1String(k.deposito)), k.texto) << k.deposito;
  // The table is emptied first so that only the three warehouses inserted next can appear in the
  // answer.
  sql(QStringLiteral("DELETE FROM Depositos"));
  sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'PRINCIPAL', 'P'), "
                     "('DEF', 'TIENDA', 'T'), ('INV2', 'LEJOS', 'L')"));
  // LEJOS belongs to inventory INV2 and is left out.
  EXPECT_EQ(c.Depositos(filas), QStringList({"PRINCIPAL", "TIENDA"}));
  // An inventory without warehouses offers the default one.
  sql(QStringLiteral("DELETE FROM Depositos WHERE Inv = 'DEF'"));
  // LEJOS is still in the table at this point, but a warehouse of another inventory does not take
  // the place of the default.
  EXPECT_EQ(c.Depositos({}), QStringList({"DEF"}));
}

// Items to search among, a hidden one and one whose text holds quotes and
// wildcards.
class BusquedaPrueba : public ConsultaPreciosPrueba {
 protected:
  void SetUp() override {
    ConsultaPreciosPrueba::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const char* const items[][3] = {
        {"M1", "Martillo de acero", "FORJA"},
        {"M2", "Martillo de goma", "CAUCHO"},
        {"C1", "Clavo de acero", "FORJA"},
        {"T1", "Tornillo O'Brien 100%_fino", "OBRIEN"},
        {"H1", "Martillo escondido", "FORJA"},
    };
    // The values are bound as parameters because the text of T1 holds an apostrophe and a percent
    // sign, which would break a statement put together as text.
    for (const auto& i : items)
      ASSERT_TRUE(db_.EjecutarSQLParam(
          QStringLiteral("INSERT INTO Items (idItem, Descripcion, ReferenciaFabrica) VALUES (?, ?, ?)"), nullptr,
          {QLatin1String(i[0]), QString::fromUtf8(i[1]), QLatin1String(i[2])}));
    sql(QStringLiteral("UPDATE Items SET Oculto = 1 WHERE idItem = 'H1'"));
    // The full-text indexes as the database's set-up makes them.
    clsFTS(db_).PrepararIndices();
  }
  // Sorts the codes so that comparisons ignore the ranking; the expected lists must therefore be
  // written in alphabetical order.
  static QStringList codigos(const QList<BusquedaItemsPrecio::Resultado>& r) {
    QStringList c;
    for (const auto& x : r) c << x.idItem;
    c.sort();
    return c;
  }
};

// Runs the same table through both search methods, so a change to one that alters its results
// shows up as a difference from the other.
TEST_P(BusquedaPrueba, TextoCompletoYLikeEncuentranLoMismo) {
  struct Caso {
    const char* texto;
    QStringList codigos;
  };
  // A word may match in the description or in the factory reference: for "acero caucho", C1 and M1
  // match by description and M2 by its reference CAUCHO. Blanks around the text do not count. A
  // text that nothing matches is still a successful search with an empty list.
  const Caso casos[] = {
      {"martillo", {"H1", "M1", "M2"}},  // hidden items are listed too
      {"  goma  ", {"M2"}},
      {"acero caucho", {"C1", "M1", "M2"}},  // any word
      {"O'Brien", {"T1"}},
      {"qq'or'x'='x", {}},  // one word, quotes and all: nothing has it
      {"zzz", {}},
  };
  for (bool textoCompleto : {true, false}) {
    BusquedaItemsPrecio b(db_, textoCompleto);
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.texto) + (textoCompleto ? " full text" : " like"));
      // The row already in the list must be gone afterwards: a search replaces the earlier results
      // and does not add to them.
      QList<BusquedaItemsPrecio::Resultado> r{{QStringLiteral("previo"), {}}};
      ASSERT_TRUE(b.Buscar(QString::fromUtf8(c.texto), r));
      EXPECT_EQ(codigos(r), c.codigos);
    }
  }
}

// Only the LIKE search is used here, since that is where % and _ would act as wildcards. "100%_f"
// and "0%_" are both found literally inside "100%_fino".
TEST_P(BusquedaPrueba, LikeTomaLosComodinesComoTexto) {
  BusquedaItemsPrecio b(db_, false);
  QList<BusquedaItemsPrecio::Resultado> r;
  ASSERT_TRUE(b.Buscar(QStringLiteral("100%_f"), r));
  EXPECT_EQ(codigos(r), QStringList({"T1"}));
  ASSERT_TRUE(b.Buscar(QStringLiteral("0%_"), r));
  EXPECT_EQ(codigos(r), QStringList({"T1"}));
  // As a pattern, o%o would match "Martillo de goma" and others; taken as text, no item contains
  // it.
  ASSERT_TRUE(b.Buscar(QStringLiteral("o%o"), r));
  EXPECT_TRUE(r.isEmpty());
}

// M1 holds both words, while M2, C1 and H1 hold one each, so it has to come first. The order is
// checked on the raw list and not through codigos, which would sort it away.
TEST_P(BusquedaPrueba, ElMejorPrimeroYNoMasDeTreinta) {
  BusquedaItemsPrecio b(db_);
  QList<BusquedaItemsPrecio::Resultado> r;
  ASSERT_TRUE(b.Buscar(QStringLiteral("martillo acero"), r));
  ASSERT_FALSE(r.isEmpty());
  EXPECT_EQ(r.front().idItem, QStringLiteral("M1"));
  EXPECT_EQ(r.front().Texto, QStringLiteral("Martillo de acero  FORJA DEF DEF"));

  // There have to be more matching rows than kMaximo, or the size check below would not show that
  // the list is cut.
  for (int i = 0; i < 40; ++i)
    ASSERT_TRUE(db_.EjecutarSQLParam(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES (?, ?)"), nullptr,
                                     {QStringLiteral("S%1").arg(i), QStringLiteral("Serrucho %1").arg(i)}));
  for (bool textoCompleto : {true, false}) {
    BusquedaItemsPrecio otra(db_, textoCompleto);
    ASSERT_TRUE(otra.Buscar(QStringLiteral("serrucho"), r));
    EXPECT_EQ(r.size(), BusquedaItemsPrecio::kMaximo);
  }
}

// Without its blanks the text has two characters, which is too few; "zzz" above shows that three
// are enough. The refusal returns false and leaves the earlier results in place, whereas a search
// without matches returns true and an empty list.
TEST_P(BusquedaPrueba, UnTextoCortoNoSeBusca) {
  BusquedaItemsPrecio b(db_);
  QList<BusquedaItemsPrecio::Resultado> r{{QStringLiteral("previo"), {}}};
  EXPECT_FALSE(b.Buscar(QStringLiteral("  ma  "), r));
  ASSERT_EQ(r.size(), 1);
  EXPECT_EQ(r.front().idItem, QStringLiteral("previo"));
}

// Keeps a copy of each request for the test to inspect, and answers with a value the test can
// change. It reports itself as available throughout, so a refusal can come only from Reporte.
class ReportesDePrueba : public IServicioReportes {
 public:
  bool respuesta = true;
  std::vector<Solicitud> pedidas;
  bool Disponible() const override { return true; }
  bool Reporte(const Solicitud& s) override {
    pedidas.push_back(s);
    return respuesta;
  }
};

TEST_P(ConsultaPreciosPrueba, ElTicketDeSolicitud) {
  TicketSolicitudItem t;
  t.Usuario = QStringLiteral("ana");
  t.Estacion = QStringLiteral("CAJA1");
  t.Articulo = QStringLiteral("X");
  // The text up to MANGO is exactly 32 characters, the width set below, so it fills one line and
  // the rest wraps whole to the next.
  t.Descripcion = QStringLiteral("DEF: MARTILLO DE ACERO CON MANGO DE MADERA");
  t.Cantidad = 3;
  t.Deposito = QStringLiteral("PRINCIPAL");
  t.Fecha = QDateTime(QDate(2024, 1, 15), QTime(10, 30));

  for (bool conPrecio : {true, false}) {
    SCOPED_TRACE(conPrecio);
    // List and price are emptied together; the ticket then loses the price line and also the blank
    // line before it.
    t.Lista = conPrecio ? QStringLiteral("A") : QString();
    t.Precio = conPrecio ? QStringLiteral("116,00") : QString();
    clsTextoPlanoLongitudFija p;
    p.AnchoMaximo(32);
    t.Componer(p);
    // The user name is given as "ana" and expected in capitals.
    QStringList esperadas{QStringLiteral("Usuario:  ANA"),
                          QStringLiteral("Estación: CAJA1"),
                          QStringLiteral("Artículo: X"),
                          QString(32, u'-'),
                          QStringLiteral("DEF: MARTILLO DE ACERO CON MANGO"),
                          QStringLiteral("DE MADERA"),
                          QString(32, u'-'),
                          QStringLiteral("Cantidad: 3"),
                          QStringLiteral("Depósito: PRINCIPAL")};
    if (conPrecio) esperadas << QString() << QStringLiteral("Precio:   116,00 (A)");
    esperadas << QString() << QStringLiteral("CONFORME: ______________________");
    // The extra line is the date, which is checked by its label alone further down. The assertion
    // also stops the test before the loop could index past the last line.
    ASSERT_EQ(p.Lineas().size(), esperadas.size() + 1);
    // Trailing blanks are stripped before comparing, so padding up to the line width does not
    // matter here.
    for (int i = 0; i < esperadas.size(); ++i)
      EXPECT_EQ(clsTextoPlanoLongitudFija::SinBlancosFinales(p.Lineas()[i]), esperadas[i]) << i;
    EXPECT_TRUE(p.Lineas().back().startsWith(QStringLiteral("Fecha:    ")));
  }

  // Printed as report 76; without the report service it is not.
  ReportesDePrueba reportes;
  EXPECT_TRUE(t.Imprimir(db_, 40, &reportes));
  ASSERT_EQ(reportes.pedidas.size(), 1u);
  EXPECT_EQ(reportes.pedidas[0].Numero, 76);
  EXPECT_EQ(reportes.pedidas[0].Titulo, QStringLiteral("Solicitud de Artículo"));
  reportes.respuesta = false;
  // The request is made as before, but the service's own refusal has to reach the caller of
  // Imprimir.
  EXPECT_FALSE(t.Imprimir(db_, 40, &reportes));
  // The fallback service is owned here and lent as a plain pointer, so it has to outlive the call.
  const auto respaldo = IServicioReportes::CrearRespaldo();
  EXPECT_FALSE(t.Imprimir(db_, 40, respaldo.get()));
}

}  // namespace

// Tests written with TEST_P run only once their suite is instantiated.
VELMORA_EN_CADA_MOTOR(ConsultaPreciosPrueba);
// Needs its own line although the class derives from the one above, because GoogleTest
// instantiates by suite and does not carry over the tests of a base class.
VELMORA_EN_CADA_MOTOR(BusquedaPrueba);
