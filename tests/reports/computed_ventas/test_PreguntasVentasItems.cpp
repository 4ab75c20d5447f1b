// The sales items table as the listings ask for it: the questions first
// (items filter, listing options, kind of sales, fiscal printers), set and
// locked as the listing needs, then the fill; a declined question builds
// nothing; express mode asks nothing; a user bound to fixed warehouses sees
// only those, and when they cannot be read the listing is refused.
#include <functional>
#include <memory>
#include <vector>

#include "IIntervalos.h"
#include "PruebaVentasItems.h"
#include "computed/PeticionVentasItems.h"
#include "computed/VentasItemsTemporal.h"
#include "computed/clsReporteTemporal.h"
#include "dialogos/DialogosInstalados.h"
#include "dialogs/FiltroItems.h"
#include "engine/DialogoConfiguracionFiscal.h"

namespace {

// The two dialogs of the report library, answered from the test and
// recording what they were given.
class DialogosGuionados : public IIntervalos {
 public:
  // The defaults accept both dialogs and choose nothing in particular, so a test sets just the
  // answers it is about.
  bool aceptarItems = true;
  bool libre = true;
  QString descriptorItems = QStringLiteral("(Todos los elementos)");
  // The list starts with kNumeroListas blank entries, so a test can assign by index, as with
  // valores[FiltroItems::kMarca], without growing it first.
  QStringList valores = QStringList(FiltroItems::kNumeroListas);
  bool esGrupo = false;
  bool aceptarListado = true;
  qint32 agrupar = 1;
  qint32 ordenar = 1;
  bool categoria = false;
  bool resumen = false;
  QString ambiente;

  int preparaciones = 0;
  int llamadasItems = 0;
  int llamadasListado = 0;
  // These are copies of what the real question received, taken after the caller adjusted the
  // arrays; the preparing call is counted in preparaciones and leaves them alone.
  QList<bool> listasVistas, casillasVistas, valoresCasillasVistos;
  bool gruposVistos = false;
  bool expresoVisto = false;
  bool bloqueoAgrupar = false, bloqueoResumen = false, bloqueoCategoria = false;
  qint32 agruparInicial = 0;

  // The interval dialog plays no part in these tests; it answers as if closed.
  bool form_qryIntervalo(const QString&, QString&, QString&, const QString&, int, const QString&, QDateTime&,
                         QDateTime&, bool, bool) override {
    return false;
  }
  // The caller makes two calls. With SoloPreparar the arrays get their initial values and no
  // answer is given; the caller can then switch lists on or off before the second call, which is
  // the question itself.
  bool formQryItems(bool& ReporteLibre, QString& CondicionFiltro, QList<bool>& HabilitarListas,
                    QStringList& ValoresListas, QList<bool>& HabilitarChk, QList<bool>& ValoresChk, bool SoloPreparar,
                    bool IncluirGruposDepositos, bool* EsGrupo) override {
    if (SoloPreparar) {
      ++preparaciones;
      FiltroItems::ArreglosIniciales(HabilitarListas, ValoresListas, HabilitarChk, ValoresChk);
      return true;
    }
    ++llamadasItems;
    // The recording comes before the refusal, so a test can still look at what a declined question
    // was given.
    listasVistas = HabilitarListas;
    casillasVistas = HabilitarChk;
    valoresCasillasVistos = ValoresChk;
    gruposVistos = IncluirGruposDepositos;
    // The flag is read at the moment of the question, which is how the express test knows it was
    // on during the call and not just before or after it.
    expresoVisto = ModoReporteExpreso();
    if (!aceptarItems) return false;
    // The outputs are written on acceptance only; after a refusal the caller's variables keep what
    // they had.
    ReporteLibre = libre;
    CondicionFiltro = descriptorItems;
    ValoresListas = valores;
    // EsGrupo is an optional output and may arrive null.
    if (EsGrupo) *EsGrupo = esGrupo;
    return true;
  }
  bool fQryListadoVentas(qint32& Agrupar, qint32& Ordenar, bool& Categoria, bool& SoloResumen, bool BloquearAgrupar,
                         bool BloquearResumen, bool BloquearAgruparCategoria, QString& Ambiente) override {
    // As with the items question, the call is counted and the three locks are noted before the
    // answer, and a refusal leaves the outputs untouched. A lock is not enforced here: the
    // scripted values go back even for a locked option, so the tests can see whether the caller
    // drops them.
    ++llamadasListado;
    agruparInicial = Agrupar;
    bloqueoAgrupar = BloquearAgrupar;
    bloqueoResumen = BloquearResumen;
    bloqueoCategoria = BloquearAgruparCategoria;
    if (!aceptarListado) return false;
    Agrupar = agrupar;
    Ordenar = ordenar;
    Categoria = categoria;
    SoloResumen = resumen;
    Ambiente = ambiente;
    return true;
  }
};

// Question 1 of the report library, answered from the test.
struct TipoGuionado {
  // The installed handler is a static function with no object behind it, so its answer and count
  // are static as well. In the tests below 3 leads to all valid sales, 1 to the invoiced ones and
  // 0 to no choice.
  static inline qint32 respuesta = 3;
  static inline int preguntas = 0;
  static inline QString titulo;
  static qint32 Responder(bool, qint32, qint32, const QString& t, const QString&, const QString&, const QString&,
                          const QString&) {
    ++preguntas;
    titulo = t;
    return respuesta;
  }
};

// The fiscal-printer filter, accepted with a fixed choice.
class FiscalGuionado : public DialogoConfiguracionFiscal {
 public:
  // The factory makes a new dialog for each request and the test never holds it, so the condition
  // and the count live in the class.
  static inline QString condicion;
  static inline int mostrado = 0;
  bool PrepararForm(const QDate&, const QDate&, bool) override { return true; }
  bool Mostrar() override {
    ++mostrado;
    return true;
  }
  QString CondicionSQL() const override { return condicion; }
  bool NotasAlFinal() const override { return false; }
};

class PreguntasVentasItems : public PruebaVentasItems {
 protected:
  // The static answers outlive a test, so they go back to their starting values here; otherwise a
  // test that answers 0 or 1 would change the ones that follow it.
  void SetUp() override {
    PruebaVentasItems::SetUp();
    TipoGuionado::respuesta = 3;
    TipoGuionado::preguntas = 0;
    FiscalGuionado::mostrado = 0;
    FiscalGuionado::condicion.clear();
    DialogosInstalados::InstalarOpciones(&TipoGuionado::Responder);
    // The factory hands over ownership through unique_ptr, which is why nothing of the dialog can
    // be asked after the listing is built except its static members.
    DialogoConfiguracionFiscal::InstalarFabrica(
        []() -> std::unique_ptr<DialogoConfiguracionFiscal> { return std::make_unique<FiscalGuionado>(); });
  }
  // The handler and the factory are installed for the whole process. They are withdrawn before the
  // base fixture closes, so no later suite gets scripted answers.
  void TearDown() override {
    DialogosInstalados::InstalarOpciones(nullptr);
    DialogoConfiguracionFiscal::InstalarFabrica({});
    PruebaVentasItems::TearDown();
  }

  // Report 47 of user ANA, without an assigned salesperson.
  static PeticionVentasItems Peticion(const QString& cliente = {}) {
    PeticionVentasItems p =
        *PeticionVentasItems::ParaReporte(47, QDate(2026, 5, 10), QDate(2026, 5, 10), {}, cliente, false);
    p.Alcance = Dia().Alcance;
    p.Usuario = QStringLiteral("ANA");
    return p;
  }

  DialogosGuionados dialogos;
};

// The test follows one listing through all its questions: the filter is prepared once and asked
// once, the options come with their locks, and the answers end up in the request's descriptor,
// sort and grouping.
TEST_P(PreguntasVentasItems, TheQuestionsComeFirstSetAsTheListingNeedsThem) {
  clsReporteTemporal t(estacion_);
  dialogos.libre = false;
  dialogos.valores[FiltroItems::kMarca] = QStringLiteral("M1");
  dialogos.descriptorItems = QStringLiteral("Marca: M1. ");
  dialogos.agrupar = 2;
  dialogos.categoria = true;  // locked for a customer's listing: never taken
  PeticionVentasItems p = Peticion(kCliente);
  // Both texts are given only to be replaced: the checks below expect no trace of them in the
  // finished request.
  p.Descriptor = QStringLiteral("lo del reporte");
  p.Orden = QStringLiteral("sin uso");
  const QString id = VentasItemsTemporal(t, estacion_, &dialogos).rTemp_VentasItems(p);
  ASSERT_EQ(id.size(), 38);

  EXPECT_EQ(dialogos.preparaciones, 1);
  EXPECT_EQ(dialogos.llamadasItems, 1);
  // Every list of the filter is enabled except the sort and the stock ones, and every check box is
  // disabled while keeping its initial value.
  QList<bool> listas(FiltroItems::kNumeroListas, true);
  listas[FiltroItems::kOrdenar] = listas[FiltroItems::kExistencia] = false;
  EXPECT_EQ(dialogos.listasVistas, listas);
  EXPECT_EQ(dialogos.casillasVistas, QList<bool>(FiltroItems::kNumeroCasillas, false));
  EXPECT_EQ(dialogos.valoresCasillasVistos, (QList<bool>{true, false, true, false}));
  EXPECT_TRUE(dialogos.gruposVistos);
  EXPECT_FALSE(dialogos.expresoVisto);
  EXPECT_FALSE(dialogos.bloqueoAgrupar);
  EXPECT_FALSE(dialogos.bloqueoResumen);
  EXPECT_TRUE(dialogos.bloqueoCategoria);
  EXPECT_EQ(TipoGuionado::preguntas, 1);
  EXPECT_EQ(TipoGuionado::titulo, QStringLiteral("¿Qué tipo de ventas desea mostrar?"));

  // The descriptor is built one line at a time: kind of sales, then customer, then what the items
  // dialog returned. The quote in the customer's name must reach both this text and the query
  // unbroken.
  EXPECT_EQ(p.Descriptor, QStringLiteral("Todas las ventas válidas\r\nCliente: O'C\r\nMarca: M1. "));
  EXPECT_EQ(p.Orden, QStringLiteral("RptTemporal_CantidadItems.Cant DESC, "));
  EXPECT_EQ(p.Agrupacion, 2);
  // The dialog returned categoria = true with that option locked, and the request keeps false, so
  // a locked answer is ignored and not merely hidden.
  EXPECT_FALSE(p.AgruparCategoria);
  // The customer and brand M1 together leave a single row of the day.
  EXPECT_EQ(Filas(id), QStringList{kComillaFila});
}

// Two roads lead to the same lock: report 9 by itself, and report 47 when the request has an
// assigned salesperson. The sort differs, since report 9 sums the quantity and 47 orders by the
// plain column.
TEST_P(PreguntasVentasItems, TheSellerListingsLockTheGroupingOnTheSeller) {
  struct Caso {
    const char* nombre;
    int reporte;
    const char* vendedor;
    QString orden;
    QStringList filas;
  };
  const QString porVendedor = QStringLiteral("|V01");
  const Caso casos[] = {
      {"report 9, the summed sort",
       9,
       "",
       QStringLiteral("Sum(RptTemporal_CantidadItems.Cant) DESC, "),
       {kA, kADevuelto, kBVenta1, kBVenta2, kBSinLista, kComillaFila, kBarraFila}},
      {"report 47 of an assigned salesperson",
       47,
       "V01",
       QStringLiteral("RptTemporal_CantidadItems.Cant DESC, "),
       {kA, kADevuelto, kBVenta1}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    DialogosGuionados d;
    // The dialog answers grouping 1 but the request must end with 4, which shows that the lock
    // decides and not the answer.
    d.agrupar = 1;
    clsReporteTemporal t(estacion_);
    PeticionVentasItems p = *PeticionVentasItems::ParaReporte(c.reporte, QDate(2026, 5, 10), QDate(2026, 5, 10),
                                                              QString::fromLatin1(c.vendedor), {}, false);
    p.Alcance = Dia().Alcance;
    p.Usuario = QStringLiteral("ANA");
    const QString id = VentasItemsTemporal(t, estacion_, &d).rTemp_VentasItems(p);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_TRUE(d.bloqueoAgrupar);
    EXPECT_EQ(p.Agrupacion, 4);
    EXPECT_EQ(p.Orden, c.orden);
    QStringList esperadas;
    // Grouped by seller: every row carries its seller instead of DEF.
    for (QString f : c.filas) {
      // f is a copy because replace changes it in place. These four rows belong to V02 and the
      // rest to V01, so kBVenta2 ends its seller mark in |V02 and kA in |V01.
      const bool venta2 = f == kBVenta2 || f == kBSinLista || f == kComillaFila || f == kBarraFila;
      esperadas << f.replace(QStringLiteral("|DEF"), venta2 ? QStringLiteral("|V02") : porVendedor);
    }
    // Changing the seller mark can change the order of the rows, so the list is sorted again
    // before it is compared.
    esperadas.sort();
    EXPECT_EQ(Filas(id), esperadas);
  }
}

// Each case stops one question later than the one before, and the counters prove the order: items
// filter, listing options, kind of sales. A closed dialog and a zero answer end alike, with an
// empty id and no rows.
TEST_P(PreguntasVentasItems, ADeclinedQuestionBuildsNothing) {
  struct Caso {
    const char* nombre;
    std::function<void(DialogosGuionados&)> elegir;
    int listados;  // listing dialogs shown
    int tipos;     // kind questions asked
    QString descriptor;
  };
  const QString lineas = QStringLiteral("\r\n(Todos los elementos)");
  // The first two cases stop before the descriptor is touched, so it is still "antes". From the
  // kind question on it has been rewritten: with answer 0 its first line is the question's own
  // title, and with sort 0 it is the kind already chosen.
  const Caso casos[] = {
      {"items filter closed", [](DialogosGuionados& d) { d.aceptarItems = false; }, 0, 0, QStringLiteral("antes")},
      {"listing options closed", [](DialogosGuionados& d) { d.aceptarListado = false; }, 1, 0, QStringLiteral("antes")},
      {"no kind of sales", [](DialogosGuionados&) { TipoGuionado::respuesta = 0; }, 1, 1,
       QStringLiteral("¿Qué tipo de ventas desea mostrar?") + lineas},
      {"no sort chosen", [](DialogosGuionados& d) { d.ordenar = 0; }, 1, 1,
       QStringLiteral("Todas las ventas válidas") + lineas},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    DialogosGuionados d;
    // The answer is static and the third case sets it to 0, so it is restored on each pass, before
    // elegir has its turn; the other way round would wipe out the case's choice.
    TipoGuionado::respuesta = 3;
    TipoGuionado::preguntas = 0;
    c.elegir(d);
    clsReporteTemporal t(estacion_);
    PeticionVentasItems p = Peticion();
    p.Descriptor = QStringLiteral("antes");
    p.Orden = QStringLiteral("dado, ");
    VentasItemsTemporal v(t, estacion_, &d);
    EXPECT_TRUE(v.rTemp_VentasItems(p).isEmpty());
    EXPECT_TRUE(v.Motivo().isEmpty());  // the user's own choice: nothing to tell
    EXPECT_EQ(d.llamadasListado, c.listados);
    EXPECT_EQ(TipoGuionado::preguntas, c.tipos);
    EXPECT_EQ(p.Descriptor, c.descriptor);
    // The sort is written into the request only when all the answers are in, so even the last
    // case, which got through every dialog, keeps the given one.
    EXPECT_EQ(p.Orden, QStringLiteral("dado, "));
    // The record count of the report and the rows of the table are checked apart, so neither a
    // registered listing without rows nor loose rows would pass.
    EXPECT_EQ(t.NumeroRegistros(), 0);
    EXPECT_EQ(FilasDeLaTabla(), 0);
  }
}

// The items filter is still called in express mode, and it is the dialog that sees the flag; the
// kind question is skipped. The given descriptor stays as the first line and the items line is
// added under it.
TEST_P(PreguntasVentasItems, ExpressAsksNothingAndTakesEveryValidSale) {
  clsReporteTemporal t(estacion_);
  PeticionVentasItems p = *PeticionVentasItems::ParaReporte(47, QDate(2026, 5, 10), QDate(2026, 5, 10), {}, {}, true);
  p.Alcance = Dia().Alcance;
  p.Descriptor = QStringLiteral("Hoy");
  const QString id = VentasItemsTemporal(t, estacion_, &dialogos).rTemp_VentasItems(p);
  ASSERT_FALSE(id.isEmpty());
  EXPECT_TRUE(dialogos.expresoVisto);
  EXPECT_EQ(TipoGuionado::preguntas, 0);
  EXPECT_EQ(p.Descriptor, QStringLiteral("Hoy\r\n(Todos los elementos)"));
  // B comes as one row, kB, where the listings grouped by seller split it into kBVenta1 and
  // kBVenta2.
  EXPECT_EQ(Filas(id), ordenadas({kA, kADevuelto, kB, kBSinLista, kComillaFila, kBarraFila}));
}

TEST_P(PreguntasVentasItems, InvoicedSalesAskForTheFiscalPrintersAndCountEachSaleOnce) {
  // Answer 1 is what brings up the fiscal-printer filter.
  TipoGuionado::respuesta = 1;
  // The fragment is added to a longer condition, so it opens with AND and has a space at each end.
  // Strg writes the literal in the syntax of the engine under test.
  FiscalGuionado::condicion = QStringLiteral(" AND (D.SerialImpresoraFiscal = ") +
                              estacion_.Sintaxis().Strg(QStringLiteral("Z1")) + QStringLiteral(") ");
  clsReporteTemporal t(estacion_);
  PeticionVentasItems p = Peticion();
  const QString id = VentasItemsTemporal(t, estacion_, &dialogos).rTemp_VentasItems(p);
  EXPECT_EQ(FiscalGuionado::mostrado, 1);
  EXPECT_TRUE(p.Descriptor.startsWith(QStringLiteral("Sólo ventas válidas facturadas\r\n")));
  // Of B only the first sale passes the printer condition, so kBVenta1 stands where the express
  // listing has kB.
  EXPECT_EQ(Filas(id), ordenadas({kA, kADevuelto, kBVenta1}));
}

// A dialog waits for as long as the user likes, and an open transaction would keep its locks all
// that time. The request is therefore refused before the filter is even prepared.
TEST_P(PreguntasVentasItems, NoQuestionIsAskedWhileATransactionIsOpen) {
  clsReporteTemporal t(estacion_);
  PeticionVentasItems p = Peticion();
  ASSERT_TRUE(estacion_.vBeginTrans());
  VentasItemsTemporal v(t, estacion_, &dialogos);
  EXPECT_TRUE(v.rTemp_VentasItems(p).isEmpty());
  // Unlike a declined question, this refusal was not the user's choice, so it must give a reason.
  EXPECT_FALSE(v.Motivo().isEmpty());
  estacion_.vRollBackTrans();
  // The counters never go below zero, so a sum of 0 means each of them is 0.
  EXPECT_EQ(dialogos.preparaciones + dialogos.llamadasItems + dialogos.llamadasListado + TipoGuionado::preguntas, 0);
  EXPECT_EQ(t.NumeroRegistros(), 0);
}

TEST_P(PreguntasVentasItems, AUserBoundToWarehousesSeesOnlyThoseEvenWhenTheListingNamesOne) {
  // ANA has DEP1 and DEP2 in INV1, and kDeposito under INV2 only. That last right must not open
  // kDeposito here, which is what the third case checks.
  sql("INSERT INTO UsuariosDepositos (idUsuario, Inv, idDeposito) VALUES ('ANA', 'INV1', 'DEP1'), "
      "('ANA', 'INV1', 'DEP2'), ('ANA', 'INV2', ?)",
      {kDeposito});
  struct Caso {
    const char* nombre;
    const char* vendedorAsignado;
    QString deposito;
    bool restringido;
    QStringList filas;
  };
  // The choice in the filter narrows the rights and never widens them: with none chosen DEP1 and
  // DEP2 both count, with DEP2 two rows remain, and with kDeposito nothing does. The last case
  // shows that an assigned salesperson lifts the restriction.
  const Caso casos[] = {
      {"her warehouses", "", QString(), true, {kA, kADevuelto, kBVenta1, kComillaFila, kBarraFila}},
      {"one of hers", "", QStringLiteral("DEP2"), true, {kBVenta1, kBarraFila}},
      {"one of another inventory's rights", "", kDeposito, true, {}},
      {"a user with an assigned salesperson is not bound", "V01", kDeposito, false, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    DialogosGuionados d;
    d.valores[FiltroItems::kDeposito] = c.deposito;
    clsReporteTemporal t(estacion_);
    PeticionVentasItems p = Peticion();
    p.VendedorAsignado = QString::fromLatin1(c.vendedorAsignado);
    const QString id = VentasItemsTemporal(t, estacion_, &d).rTemp_VentasItems(p);
    // A listing without rows still has an id; an empty id is kept for requests that were refused
    // or declined.
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(p.Descriptor.endsWith(QStringLiteral("\r\nDepósitos restringidos al usuario ANA")), c.restringido);
    QStringList esperadas = c.filas;
    if (!c.restringido) esperadas = {kBVenta2, kBSinLista};  // the warehouse chosen alone
    EXPECT_EQ(Filas(id), ordenadas(esperadas));
  }
}

// Failing to read the rights is not the same as having none: taking it for "no restriction" would
// show the user every warehouse. The request ends with a reason and without rows.
TEST_P(PreguntasVentasItems, UnreadableWarehouseRightsRefuseTheListing) {
  sql("DROP TABLE UsuariosDepositos");
  clsReporteTemporal t(estacion_);
  PeticionVentasItems p = Peticion();
  VentasItemsTemporal v(t, estacion_, &dialogos);
  EXPECT_TRUE(v.rTemp_VentasItems(p).isEmpty());
  EXPECT_FALSE(v.Motivo().isEmpty());
  EXPECT_EQ(t.NumeroRegistros(), 0);
  EXPECT_EQ(FilasDeLaTabla(), 0);
}

TEST_P(PreguntasVentasItems, WithoutTheOptionDialogsNothingIsBuilt) {
  clsReporteTemporal t(estacion_);
  PeticionVentasItems p = Peticion();
  // The request is not express either, so there are no answers to build from, and no default
  // listing is made up in their place.
  p.PreguntarOpciones = false;
  EXPECT_TRUE(VentasItemsTemporal(t, estacion_, &dialogos).rTemp_VentasItems(p).isEmpty());
  EXPECT_EQ(dialogos.preparaciones + dialogos.llamadasItems + TipoGuionado::preguntas, 0);
  EXPECT_EQ(FilasDeLaTabla(), 0);
}

// TEST_P only defines the cases; without this line they would have no engine to run on.
VELMORA_EN_CADA_MOTOR(PreguntasVentasItems);

}  // namespace
