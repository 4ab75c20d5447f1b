// Report 94, the customer general listing: the customers the filter
// chooses (its condition as the dialog's engine composes it), their
// balances of the report's company refreshed first and summed per
// customer over the scope's branches, the address only when asked, in the
// order chosen with the code breaking ties. On each engine, through builder
// II's frame.
#include "PruebaAnalisis.h"

namespace analisis_prueba {
namespace {

// Runs report 94 against four customers and compares the listing for a series of filters, orders
// and scopes. The object clientes answers for the filter dialog, alcance sets the branch, and app
// records the functions called, which shows whether the balances were refreshed. The filter comes
// before the refresh, so a cancelled filter or a refused parameter must leave no refresh on
// record.
const QStringList kColumnas{"cpoCODIGO", "cpoDESCRIPCION", "cpoPORVENCER",    "cpoVENCIDO",
                            "cpoZONA",   "cpoDIRECCION",   "cpoDireccionExt", "cpoRIF"};
// Looked up as written among the functions app recorded, so the lower case spelling has to stay.
const QString kRefrescar = QStringLiteral("refrescarsaldosreportesclientes");

class ListadoClientes : public PruebaAnalisis {
 protected:
  void SetUp() override {
    PruebaAnalisis::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Z'1 carries a quote so that the filter by zone meets one as plain data.
    for (const char* z : {"Z1", "Z2", "Z'1"})
      sqlv(QStringLiteral("INSERT INTO Zonas (idZona, Descripcion) VALUES (?, ?)"),
           {QString::fromLatin1(z), QStringLiteral("ZONA ") + QLatin1String(z)});
    // Dates and fiscal ids are set so that each order gives another sequence: by code C1, C2, C3;
    // by date C2 (2019), C1 (2020), C3 (2021); by fiscal id C2 (J-1), C3 (J-2), C1 (J-3). With
    // equal sequences a wrong order would go unnoticed.
    cliente("C1", "ALFA", "Z1", "J-3", "2020-01-01", "CALLE 1");
    cliente("C2", "BETA", "Z2", "J-1", "2019-05-01", "CALLE 2");
    // Has no address and gets no balance row, to show that both come out as NULL and not as blank
    // or 0.
    cliente("C3", "GAMMA", "Z'1", "J-2", "2021-01-01", nullptr);
    // Each scope sums differently: branch DEF gives C1 100 and C2 50; the whole company gives C2
    // 50 + 5 = 55 pending and 20 + 5 = 25 overdue; without a company C1 reaches 100 + 999 = 1099.
    saldo("C1", "DEF", "DEF", "100", "0");
    saldo("C1", "OTRA", "OTRA", "999", "999");
    saldo("C2", "DEF", "DEF", "50", "20");
    saldo("C2", "DEF", "S2", "5", "5");
  }
  // A null direccion is bound as a null string variant, so the column stores NULL and not an empty
  // text.
  void cliente(const char* id, const char* nombre, const char* zona, const char* rif, const char* inicio,
               const char* direccion) {
    sqlv(QStringLiteral("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, "
                        "LimiteCredito, TipoCliente, PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, "
                        "idZona, idGrupoCliente, FacturarPuertoLibre, RIF, FechaInicio, Direccion) VALUES (?, 1, ?, "
                        "0, 0, 0, 1, 0, 'DEF', 'DEF', ?, 'DEF', 0, ?, ?, ?)"),
         {QString::fromLatin1(id), QString::fromLatin1(nombre), QString::fromLatin1(zona), QString::fromLatin1(rif),
          QString::fromLatin1(inicio),
          direccion ? QVariant(QString::fromLatin1(direccion)) : QVariant(QMetaType(QMetaType::QString))});
  }
  void saldo(const char* id, const char* compania, const char* sede, const char* pendiente, const char* vencido) {
    sqlv(QStringLiteral("INSERT INTO SaldosClientes (id, idCompania, idSedeCompania, SaldoPendiente, SaldoVencido) "
                        "VALUES (?, ?, ?, ?, ?)"),
         {QString::fromLatin1(id), QString::fromLatin1(compania), QString::fromLatin1(sede),
          QString::fromLatin1(pendiente), QString::fromLatin1(vencido)});
  }
};

TEST_P(ListadoClientes, ElFiltroElOrdenYLosSaldosDeLaCompania) {
  const QString c1 = QStringLiteral("C1|ALFA|100|0|Z1|CALLE 1|CALLE 1|J-3");
  const QString c2 = QStringLiteral("C2|BETA|50|20|Z2|CALLE 2|CALLE 2|J-1");
  const QString c3 = QStringLiteral("C3|GAMMA|NULL|NULL|Z'1|NULL|NULL|J-2");
  // This customer is there without being inserted by this fixture. It has neither start date nor
  // fiscal id, and engines differ on where NULL sorts, so the report itself must put it first in
  // those orders.
  const QString def = QStringLiteral("DEF|CONSUMIDOR FINAL|NULL|NULL|DEF|NULL|NULL|NULL");
  // kSede keeps the branch DEF, kCompania empties the branch, and kNinguno empties it and runs
  // without a company too.
  enum Alcance { kSede, kCompania, kNinguno };
  struct Caso {
    const char* que;
    std::function<void(FiltroClientes&)> filtro;
    Alcance alcance;
    QStringList filas;
    QString descriptor;
  };
  const auto direccion = [](FiltroClientes& f) { f.mostrarDireccion = true; };
  // In the overdue case C1 is absent because its 999 overdue belong to OTRA and it owes 0 overdue
  // in DEF. Without the address option only the rows of C1 and C2 change, as the other two have
  // NULL there anyway.
  const QList<Caso> casos{
      {"every customer by code, the address shown; no balance row: NULL", direccion, kSede, {c1, c2, c3, def}, {}},
      {"without the address option only the template's column carries it", [](FiltroClientes&) {}, kSede,
       {"C1|ALFA|100|0|Z1|NULL|CALLE 1|J-3", "C2|BETA|50|20|Z2|NULL|CALLE 2|J-1", c3, def},
       {}},
      {"by start date, none first",
       [&](FiltroClientes& f) {
         direccion(f);
         f.orden = FiltroClientes::PorFechaCreacion;
       },
       kSede, {def, c2, c1, c3}, {}},
      {"by fiscal id, none first",
       [&](FiltroClientes& f) {
         direccion(f);
         f.orden = FiltroClientes::PorRIF;
       },
       kSede, {def, c2, c3, c1}, {}},
      {"an order it does not know lists by code",
       [&](FiltroClientes& f) {
         direccion(f);
         f.orden = 7;
       },
       kSede, {c1, c2, c3, def}, {}},
      {"a zone whose code has a quote is matched as written",
       [&](FiltroClientes& f) {
         direccion(f);
         f.indiceZona = 1;
         f.zona = QStringLiteral("Z'1");
       },
       kSede, {c3}, QStringLiteral("Zona de venta: Z'1")},
      {"overdue balances: the filter reads the company's balances",
       [&](FiltroClientes& f) {
         direccion(f);
         f.credito = FiltroClientes::ConSaldosEnMora;
       },
       kSede, {c2}, QStringLiteral("Situación de Credito: Con saldos en mora")},
      {"a company scope without a branch sums the company's branches once per customer", direccion, kCompania,
       {c1, "C2|BETA|55|25|Z2|CALLE 2|CALLE 2|J-1", c3, def}, {}},
      {"an empty company scope: every company's balances, still one row a customer", direccion, kNinguno,
       {"C1|ALFA|1099|999|Z1|CALLE 1|CALLE 1|J-3", "C2|BETA|55|25|Z2|CALLE 2|CALLE 2|J-1", c3, def}, {}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    // The filter object is shared by the cases, so without this reset a zone or an order set by
    // one would carry over to the next.
    clientes.filtro = FiltroClientes{};
    k.filtro(clientes.filtro);
    alcance.CompaniaSede = k.alcance == kSede ? QStringLiteral("DEF") : QString();
    // Calls pile up over the cases, so each run is measured against the count taken just before
    // it.
    const int antes = static_cast<int>(app.FuncionesLlamadas().count(kRefrescar));
    const auto r = Correr(94, 0, k.alcance == kNinguno);
    ASSERT_TRUE(r->hecho) << r->c->Motivo.toStdString();
    EXPECT_EQ(Filas(*r->c, kColumnas), k.filas);
    EXPECT_EQ(r->c->DescripcionFiltro, k.descriptor);
    // The balances are refreshed once a run, after the filter.
    EXPECT_EQ(app.FuncionesLlamadas().count(kRefrescar), antes + 1);
  }
  EXPECT_EQ(clientes.tablas.value(0), QStringLiteral("C"));
}

TEST_P(ListadoClientes, FiltroCanceladoNoRefrescaNiEnlaza) {
  clientes.aceptar = false;
  // Run in graphic mode, so that the design can be checked for data bound by mistake.
  const auto r = Correr(94, 1);
  EXPECT_FALSE(r->hecho);
  EXPECT_TRUE(r->c->SQL.isEmpty());
  EXPECT_FALSE(r->c->DatosEnlazados);
  EXPECT_EQ(r->diseno->Datos(), nullptr);
  EXPECT_FALSE(app.FuncionesLlamadas().contains(kRefrescar));
}

TEST_P(ListadoClientes, ModoGraficoEnlazaYModoTextoSoloCompone) {
  clientes.filtro.mostrarDireccion = true;
  const auto grafico = Correr(94, 1);
  ASSERT_TRUE(grafico->hecho) << grafico->c->Motivo.toStdString();
  EXPECT_TRUE(grafico->c->DatosEnlazados);
  EXPECT_EQ(Enlazadas(*grafico, kColumnas), Filas(*grafico->c, kColumnas));
  // Three customers of this fixture plus DEF; the count also rules out a match between two empty
  // lists.
  EXPECT_EQ(Enlazadas(*grafico, kColumnas).size(), 4);
  const auto texto = Correr(94, 0);
  ASSERT_TRUE(texto->hecho);
  EXPECT_FALSE(texto->c->DatosEnlazados);
  EXPECT_EQ(texto->c->SQL, grafico->c->SQL);
}

TEST_P(ListadoClientes, ValoresQueNoTomaSonRechazados) {
  auto c = Contexto(94);
  c->Parametros.Codigo(QStringLiteral("idCliente"), QStringLiteral("C1"));
  EXPECT_FALSE(marco->Preparar(Reportes(), *c));
  EXPECT_TRUE(c->SQL.isEmpty());
  // An empty record shows that the filter was not asked for: the parameter is refused before that.
  EXPECT_TRUE(clientes.tablas.isEmpty());
  EXPECT_FALSE(app.FuncionesLlamadas().contains(kRefrescar));
}

VELMORA_EN_CADA_MOTOR(ListadoClientes);

}  // namespace
}  // namespace analisis_prueba
