// Builders II and III: builder I hands builder II every key none of its
// own tests takes, and builder II hands builder III the rest;
// each of its 35 entries reaches its branch and no other key does; any
// other key goes on to builder III, with the same arguments, or to nobody;
// only "REPORTES" written exactly so is served; text mode composes and
// binds nothing; a branch's subreports are placed through builder I and a
// failure empties the slots. Builder III takes its eight keys, refuses a
// wrong module without a word, and any other key is nobody's.
#include <QSet>

#include <map>

#include "../querybuilder_marco/PruebaMarco.h"
#include "builders/ConstructorDatosReporte2.h"
#include "builders/ConstructorDatosReporte3.h"
#include "builders/RamasReporte2.h"
#include "builders/RamasReporte3.h"
#include "builders/RegistroRamaReporte2.h"
#include "builders/RegistroRamaReporte3.h"
#include "builders/TablaPruebasReporte2.h"
#include "builders/TablaPruebasReporte3.h"
#include "clsSQLSyntaxEngine.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "engine/ConstructorDatosReporte.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DisenosIntegrados.h"
#include "engine/EleccionDisenoReporte.h"
#include "engine/EstadoReportes.h"
#include "querybuilder/ConstructorDatosReporte1.h"
#include "querybuilder/LlamadaReporte1.h"
#include "querybuilder/RamaReporte1.h"
#include "querybuilder/RamasReporte1.h"
#include "querybuilder/SubreporteReporte1.h"
#include "querybuilder/TablaPruebasReporte1.h"

namespace {

// Gives the text of a numbered key, for instance 95 becomes "REPORTES_95".
QString Clave(int n) { return RegistroConstructoresReporte::ClaveNumerada(n); }

// The least a ReporteGrafico needs to be given rows: one named section without controls. The tests
// count the rows bound and print nothing.
std::shared_ptr<const DisenoReporte> DisenoMinimo(const QString& nombre) {
  auto d = std::make_shared<DisenoReporte>();
  d->nombre = nombre;
  SeccionReporte detalle;
  detalle.nombre = QStringLiteral("Detail");
  detalle.alto = 100;
  d->secciones << detalle;
  return d;
}

// What a recorder was handed on one call, copied so that later changes to the context do not alter
// it. The design is kept as a bare pointer for comparing identity; the test that made it owns it,
// and in the loops it is gone after its iteration, so it must not be followed later.
struct Visto {
  QString clave;
  qint32 modo = -1;
  ReporteGrafico* diseno = nullptr;
  PreludioReporte1 preludio;
  ParametrosReporte parametros;
};

// The query every stand-in leaves: two price lists of the fixture.
void ConsultaDePrueba(ContextoCorridaReporte& c) {
  // The pattern is a bound value and matches the QB1 and QB2 rows inserted by Marco2::SetUp, which
  // is why a bound design is expected to hold 2 rows throughout.
  c.SQL = QStringLiteral("SELECT idLista AS cpoCODIGO FROM ListaDePrecios WHERE idLista LIKE ? ORDER BY idLista");
  c.Valores = {QStringLiteral("QB%")};
}

// A branch that notes each call and then behaves as the test tells it. Without an accion it leaves
// the test query and succeeds; with one, the accion decides both the query and the result.
class RamaGrabada : public RamaReporte1 {
 public:
  std::vector<Visto> vistas;
  // Points at the fixture's list and is not owned. Branches and the recorded stage III write to
  // the same list, so it shows the order of calls across all of them.
  std::vector<QString>* orden = nullptr;
  std::optional<DeclaracionParametros> declaracion;
  std::function<bool(LlamadaReporte1&)> accion;

  DeclaracionParametros Declaracion(const QString& clave) const override {
    // With nothing set, the base class answers, so a test sets this only when its branch takes
    // parameters of its own.
    return declaracion ? *declaracion : RamaReporte1::Declaracion(clave);
  }
  bool Preparar(LlamadaReporte1& l) override {
    ContextoCorridaReporte& c = l.Contexto();
    // Noted before accion runs, so a call that cancels or fails is still seen, and a host branch
    // appears ahead of the subreports it starts.
    vistas.push_back({c.ClaveReporte, c.Modo, c.Diseno, l.Preludio(), c.Parametros});
    if (orden) orden->push_back(c.ClaveReporte);
    if (accion) return accion(l);
    ConsultaDePrueba(c);
    return true;
  }
};

// Builder III of the tests: the keys it is given.
class EtapaGrabada : public ConstructorDatosReporte {
 public:
  QSet<QString> claves;
  std::vector<Visto> vistas;
  std::vector<QString>* orden = nullptr;
  DeclaracionParametros declaracion;

  bool Prepara(const QString& modulo, const QString& clave) const override {
    // Both comparisons are exact: with 45 in the set, "REPORTES_45" is taken, while "REPORTES_045"
    // or a trailing space is not.
    return modulo == QLatin1String("REPORTES") && claves.contains(clave);
  }
  // One declaration answers for any key, so a test has to set it before the run whose parameters
  // it should admit.
  DeclaracionParametros Declaracion(const QString&, const QString&) const override { return declaracion; }
  bool Preparar(clsZelReportes&, ContextoCorridaReporte& c) override {
    // The prelude stays at its defaults, because a stage receives the context itself and not the
    // call object a branch gets.
    vistas.push_back({c.ClaveReporte, c.Modo, c.Diseno, {}, c.Parametros});
    if (orden) orden->push_back(c.ClaveReporte);
    ConsultaDePrueba(c);
    return true;
  }
};

class Marco2 : public PruebaMarco {
 protected:
  void SetUp() override {
    PruebaMarco::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('QB1', 'UNO')");
    sql("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('QB2', 'DOS')");
    // Two keys that belong to neither earlier builder, so a run that reaches this recorder must
    // have been passed on by them.
    etapa3->claves = {Clave(131), Clave(45)};
    etapa3->orden = &orden;
    registro.Registrar(RegistroConstructoresReporte::Etapa::I, primero);
    registro.Registrar(RegistroConstructoresReporte::Etapa::II, segundo);
    registro.Registrar(RegistroConstructoresReporte::Etapa::III, etapa3);
  }
  void TearDown() override {
    // Built-in designs are registered for the whole process, so those a test added are taken out
    // again by name.
    for (const QString& n : disenos) DisenosIntegrados::Quitar(n);
    PruebaMarco::TearDown();
  }

  // Registers a separate recorder for each entry and files it under the entry's number, so a test
  // can tell which entry a key reached and not merely that some branch ran.
  void RamasParaTodas() {
    for (const auto& p : TablaPruebasReporte2::Pruebas()) {
      auto r = std::make_shared<RamaGrabada>();
      r->orden = &orden;
      ASSERT_TRUE(ramas2->Registrar(p.claves, r));
      porEntrada[p.numero] = r;
    }
  }
  // Registers one recorder for one entry. The list must name the whole entry, as {108, 109} does;
  // 108 alone would be refused. EXPECT is used because a fatal ASSERT cannot appear in a function
  // that returns a value.
  std::shared_ptr<RamaGrabada> Rama(std::initializer_list<int> claves) {
    auto r = std::make_shared<RamaGrabada>();
    r->orden = &orden;
    EXPECT_TRUE(ramas2->Registrar(claves, r));
    return r;
  }
  void Disenos(std::initializer_list<int> numeros) {
    for (int n : numeros) {
      const QString nombre = EleccionDisenoReporte::DisenoFijo(n);
      ASSERT_FALSE(nombre.isEmpty()) << n;
      // The factory is called after this loop has moved on, so it captures the name by value.
      DisenosIntegrados::Registrar(nombre, [nombre] { return DisenoMinimo(nombre); });
      disenos << nombre;
    }
  }
  // A context as a run would hand it over: mode 1 is graphic and mode 0 text, and a null design is
  // accepted for runs that bind nothing of their own. The module can be changed to try the
  // refusals.
  ContextoCorridaReporte Contexto(const QString& clave, qint32 modo, ReporteGrafico* diseno,
                                  const QString& modulo = QStringLiteral("REPORTES")) {
    ContextoCorridaReporte c;
    c.Modulo = modulo;
    c.ClaveReporte = clave;
    c.Modo = modo;
    c.Diseno = diseno;
    c.Alcance = std::make_shared<const AlcanceCompania>();
    return c;
  }
  std::unique_ptr<ReporteGrafico> NuevoDiseno() {
    return std::make_unique<ReporteGrafico>(DisenoMinimo(QStringLiteral("arptPrueba")));
  }
  // Gives -1 when nothing is bound, so that case cannot be mistaken for a query that opened with 0
  // rows.
  static int Filas(const ReporteGrafico& d) { return d.Datos() ? d.Datos()->RecordCount() : -1; }
  // Slots are numbered from 1 in the reports and from 0 in the state, so slot 3 is SubReporte(2).
  std::shared_ptr<ReporteGrafico> Ranura(int n) { return EstadoReportes::Actual()->SubReporte(n - 1); }

  std::shared_ptr<RamasReporte1> ramas1 = std::make_shared<RamasReporte1>();
  std::shared_ptr<RamasReporte2> ramas2 = std::make_shared<RamasReporte2>();
  // Members are initialised in the order they are declared. The registry and the branch tables
  // must stay above the builders, whose initialisers take them.
  RegistroConstructoresReporte registro;
  std::shared_ptr<ConstructorDatosReporte1> primero = std::make_shared<ConstructorDatosReporte1>(ramas1, &registro);
  std::shared_ptr<ConstructorDatosReporte2> segundo = std::make_shared<ConstructorDatosReporte2>(ramas2, &registro);
  std::shared_ptr<EtapaGrabada> etapa3 = std::make_shared<EtapaGrabada>();
  std::map<int, std::shared_ptr<RamaGrabada>> porEntrada;
  std::vector<QString> orden;
  QStringList disenos;
};

TEST(TablaPruebasReporte2, CuarentaYSieteClavesEnTreintaYCincoEntradasAjenasAlConstructorI) {
  QSet<int> claves;
  int total = 0;
  // The number the next entry should have. It starts at 1 and grows once per entry, so after 35
  // entries it stands at 36 and one is subtracted below.
  int esperada = 1;
  for (const auto& p : TablaPruebasReporte2::Pruebas()) {
    EXPECT_EQ(p.numero, esperada++);
    for (int n : p.claves) {
      claves.insert(n);
      // total counts each mention of a key and the set counts distinct keys. Both reaching 47 is
      // what proves that no key is repeated.
      ++total;
      EXPECT_EQ(TablaPruebasReporte1::PruebaDeClave(Clave(n)), 0) << n << " is builder I's";
    }
  }
  EXPECT_EQ(esperada - 1, TablaPruebasReporte2::kPruebas);
  EXPECT_EQ(total, 47);
  EXPECT_EQ(claves.size(), 47) << "no key in two entries";
  const struct {
    int clave, entrada;
  } casos[] = {{53, 1},   {119, 2},  {93, 7},   {88, 9},  {121, 13}, {114, 14}, {75, 15},
               {95, 21},  {101, 23}, {38, 24},  {109, 29}, {107, 30}, {122, 34}, {123, 35}};
  for (const auto& c : casos) EXPECT_EQ(TablaPruebasReporte2::PruebaDeClave(Clave(c.clave)), c.entrada) << c.clave;
  for (const char* k : {"REPORTES_5", "REPORTES_131", "REPORTES_095", "REPORTES_95 ", "reportes_95", " REPORTES_95",
                        "REPORTES_", ""})
    EXPECT_EQ(TablaPruebasReporte2::PruebaDeClave(QString::fromLatin1(k)), 0) << k;
  RamasReporte2 r;
  auto rama = std::make_shared<RamaGrabada>();
  // An entry is registered by its complete set of keys, here the six of entry 13. The refusals
  // below show that neither a part of an entry nor a mix of two is accepted.
  EXPECT_TRUE(r.Registrar({121, 80, 81, 82, 115, 120}, rama));
  EXPECT_EQ(r.Rama(13), rama);
  EXPECT_FALSE(r.Registrar({108}, rama)) << "part of an entry";
  EXPECT_FALSE(r.Registrar({107, 108, 109}, rama)) << "keys of two entries";
  EXPECT_FALSE(r.Registrar({5}, rama)) << "builder I's key";
  // {95} is a complete entry, so the missing branch is the sole reason for this refusal.
  EXPECT_FALSE(r.Registrar({95}, nullptr));
  r.Retirar(rama.get());
  EXPECT_EQ(r.Rama(13), nullptr);
}

TEST(RegistroRamaReporte2, UnaRamaSeRegistraEnLaTablaDelProcesoPorLasClavesDeSuEntrada) {
  // Global() is shared with the rest of the process. Whatever branch entry 15 already has is kept
  // here and registered again at the end, so that other tests find the table as it was.
  const std::shared_ptr<RamaReporte1> previa = RamasReporte2::Global().Rama(15);
  auto rama = std::make_shared<RamaGrabada>();
  const RegistroRamaReporte2 bien({75, 74}, rama);
  EXPECT_TRUE(bien.Registrada());
  EXPECT_EQ(RamasReporte2::Global().Rama(15), rama);
  // 74 is half of entry 15. The refused registration must also leave the branch registered before
  // it in place.
  const RegistroRamaReporte2 mal({74}, std::make_shared<RamaGrabada>());
  EXPECT_FALSE(mal.Registrada());
  EXPECT_EQ(RamasReporte2::Global().Rama(15), rama);
  RamasReporte2::Global().Retirar(rama.get());
  if (previa) RamasReporte2::Global().Registrar({74, 75}, previa);
}

// Enters through builder I, whose own branch table is empty here, so each run has to be handed on
// to builder II to succeed.
TEST_P(Marco2, CadaClaveLlegaPorElConstructorIALaRamaDeSuEntradaYSeEnlaza) {
  RamasParaTodas();
  Reportes();
  for (const auto& p : TablaPruebasReporte2::Pruebas()) {
    for (int n : p.claves) {
      SCOPED_TRACE(Clave(n).toStdString());
      EXPECT_TRUE(primero->Prepara(QStringLiteral("REPORTES"), Clave(n)));
      EXPECT_TRUE(segundo->Prepara(QStringLiteral("REPORTES"), Clave(n)));
      const auto diseno = NuevoDiseno();
      ContextoCorridaReporte c = Contexto(Clave(n), 1, diseno.get());
      // Cleared for each key: the comparison with a one-element list then rules out a second
      // branch as well as a wrong one.
      orden.clear();
      ASSERT_TRUE(primero->Preparar(Reportes(), c));
      ASSERT_EQ(orden, std::vector<QString>{Clave(n)}) << "one branch, once";
      // Keys of the same entry share a recorder, so its last record is the one for the key just
      // run.
      const Visto& v = porEntrada[p.numero]->vistas.back();
      EXPECT_EQ(v.clave, Clave(n));
      EXPECT_EQ(v.modo, 1);
      EXPECT_EQ(v.diseno, diseno.get());
      EXPECT_EQ(v.preludio.VendedorAsignado, QStringLiteral("V07"));
      EXPECT_TRUE(c.DatosEnlazados);
      EXPECT_EQ(Filas(*diseno), 2);
    }
  }
}

// Follows keys that have no entry in builder II, although all of its entries have branches. 131
// and 45 must come out at stage III with mode, design and parameters intact; the others must end
// with a reason naming the key.
TEST_P(Marco2, OtrasClavesVanAlConstructorIIIConLosMismosArgumentosOANinguno) {
  RamasParaTodas();
  Reportes();
  const struct {
    const char* clave;
    bool deEtapa3;
  } casos[] = {{"REPORTES_131", true}, {"REPORTES_45", true},  {"REPORTES_999", false},
               {"REPORTES_095", false}, {"REPORTES_95 ", false}, {"REPORTES_-1", false}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.clave);
    const QString clave = QString::fromLatin1(k.clave);
    // Builder II answers for the later stage too: it says yes to 131 because stage III takes it,
    // not because it has an entry for it.
    EXPECT_EQ(segundo->Prepara(QStringLiteral("REPORTES"), clave), k.deEtapa3);
    const auto diseno = NuevoDiseno();
    ContextoCorridaReporte c = Contexto(clave, 1, diseno.get());
    c.Parametros.Entero(QStringLiteral("idVenta"), 3);
    // Stage III declares idVenta as a whole number, matching the 3 set above, so the value is
    // admitted and can be checked on arrival.
    etapa3->declaracion = DeclaracionParametros().Toma(QStringLiteral("idVenta"), ParametrosReporte::Tipo::Entero);
    orden.clear();
    EXPECT_EQ(segundo->Preparar(Reportes(), c), k.deEtapa3);
    if (k.deEtapa3) {
      ASSERT_EQ(orden, std::vector<QString>{clave});
      const Visto& v = etapa3->vistas.back();
      EXPECT_EQ(v.modo, 1);
      EXPECT_EQ(v.diseno, diseno.get());
      EXPECT_EQ(v.parametros.LeerEntero(QStringLiteral("idVenta")), 3);
      EXPECT_EQ(Filas(*diseno), 2);
    } else {
      EXPECT_TRUE(orden.empty());
      EXPECT_EQ(diseno->Datos(), nullptr) << "nothing bound";
      EXPECT_TRUE(c.Motivo.contains(clave) && c.Motivo.contains(QStringLiteral("no está disponible")))
          << c.Motivo.toStdString();
    }
  }
  // A value builder III does not take is refused before it runs.
  ContextoCorridaReporte c = Contexto(Clave(131), 1, nullptr);
  // The declaration set in the loop still holds, so a code "3" has the wrong type for idVenta. An
  // empty orden shows that the refusal came before stage III was called.
  c.Parametros.Codigo(QStringLiteral("idVenta"), QStringLiteral("3"));
  orden.clear();
  EXPECT_FALSE(segundo->Preparar(Reportes(), c));
  EXPECT_TRUE(orden.empty());
}

TEST_P(Marco2, SoloSeAtiendeElModuloREPORTESEscritoAsi) {
  RamasParaTodas();
  Reportes();
  for (const char* modulo : {"reportes", "Reportes", "REPORTES ", "VENTAS"}) {
    SCOPED_TRACE(modulo);
    mensajes.limpiar();
    // Key 95 has its branch here, so the module name is all that can cause the refusal.
    ContextoCorridaReporte c = Contexto(Clave(95), 1, nullptr, QString::fromLatin1(modulo));
    orden.clear();
    EXPECT_FALSE(segundo->Preparar(Reportes(), c));
    EXPECT_TRUE(orden.empty());
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Cadena Conexión Módulo"));
    EXPECT_EQ(mensajes.ultima().estilo, vb::OKOnly);
  }
  // Prepara and Preparar differ on purpose-made input: "reportes" in lower case is offered by the
  // first and refused by the second, so the run happens and the user gets the message. "VENTAS" is
  // not offered at all.
  EXPECT_TRUE(segundo->Prepara(QStringLiteral("reportes"), Clave(95))) << "refused with its message";
  EXPECT_FALSE(segundo->Prepara(QStringLiteral("VENTAS"), Clave(95)));
}

TEST_P(Marco2, UnaEntradaSinRamaNoSeOfreceYLaCorridaLoDice) {
  Reportes();
  // No branch has been registered in this test, so the key has its entry in the table but nothing
  // to run it.
  EXPECT_FALSE(segundo->Prepara(QStringLiteral("REPORTES"), Clave(95)));
  QString motivo;
  EXPECT_FALSE(primero->Disponible(QStringLiteral("REPORTES"), Clave(95), motivo));
  EXPECT_TRUE(motivo.contains(QStringLiteral("REPORTES_95"))) << motivo.toStdString();
  ContextoCorridaReporte c = Contexto(Clave(95), 1, nullptr);
  EXPECT_FALSE(segundo->Preparar(Reportes(), c));
  // The reason carries the report's title as well as its key.
  EXPECT_TRUE(c.Motivo.contains(QStringLiteral("REPORTES_95 (Ventas - Comanda) no está disponible")))
      << c.Motivo.toStdString();
  // Installed, it is offered.
  Rama({95});
  EXPECT_TRUE(primero->Disponible(QStringLiteral("REPORTES"), Clave(95), motivo)) << motivo.toStdString();
}

TEST_P(Marco2, UnCancelNoEnlazaNadaYElModoTextoSoloCompone) {
  auto rama = Rama({94});
  // The quote tells the two forms of the company code apart: the prelude must hold the plain
  // O'NEIL and, separately, the literal that the engine's Strg makes from it.
  app.Compania_().Codigo = QStringLiteral("O'NEIL");
  Reportes();
  // Cancelled: false, the query as it was, nothing bound.
  rama->accion = [](LlamadaReporte1&) { return false; };
  const auto diseno = NuevoDiseno();
  ContextoCorridaReporte c = Contexto(Clave(94), 1, diseno.get());
  // A marker left in the context, to show that a cancel does not clear or replace the query.
  c.SQL = QStringLiteral("previa");
  EXPECT_FALSE(primero->Preparar(Reportes(), c));
  EXPECT_EQ(c.SQL, QStringLiteral("previa"));
  EXPECT_EQ(diseno->Datos(), nullptr);
  EXPECT_TRUE(c.Motivo.isEmpty()) << "a cancel says nothing";
  // Text mode.
  rama->accion = {};
  // Reuses the design of the cancelled run, which is still unbound, so a null Datos() after this
  // run shows that text mode bound nothing.
  ContextoCorridaReporte t = Contexto(Clave(94), 0, diseno.get());
  ASSERT_TRUE(primero->Preparar(Reportes(), t));
  EXPECT_FALSE(t.SQL.isEmpty());
  EXPECT_FALSE(t.DatosEnlazados);
  EXPECT_EQ(diseno->Datos(), nullptr);
  const Visto& v = rama->vistas.back();
  EXPECT_EQ(v.modo, 0);
  EXPECT_EQ(v.preludio.CodigoCompania, QStringLiteral("O'NEIL"));
  EXPECT_EQ(v.preludio.LiteralCompania, app.clsSQLSyntaxEngine()->Strg(QStringLiteral("O'NEIL")));
  // A query that does not open is not prepared.
  rama->accion = [](LlamadaReporte1& l) {
    l.Contexto().SQL = QStringLiteral("SELECT x FROM TablaQueNoExiste");
    return true;
  };
  const auto otro = NuevoDiseno();
  // The branch itself reports success here. Graphic mode then opens its query, and the missing
  // table is what turns the run into a failure.
  ContextoCorridaReporte f = Contexto(Clave(94), 1, otro.get());
  EXPECT_FALSE(segundo->Preparar(Reportes(), f));
  EXPECT_FALSE(f.DatosEnlazados);
}

TEST_P(Marco2, LosSubreportesDeUnaRamaPasanPorElConstructorIYUnFalloVaciaLasRanuras) {
  Disenos({107, 108, 109});
  const DeclaracionParametros pago =
      DeclaracionParametros().Toma(QStringLiteral("idPago"), ParametrosReporte::Tipo::Entero);
  auto subs = Rama({108, 109});
  // The idPago the host passes has to be declared here, as a whole number, or it would not be
  // admitted.
  subs->declaracion = pago;
  // Captured by reference below, so the second run can make 109 fail without registering the
  // branch again.
  bool fallar109 = false;
  subs->accion = [&](LlamadaReporte1& l) {
    ConsultaDePrueba(l.Contexto());
    // Composes first and fails afterwards: 109 gives false once the flag is set, while 108 goes on
    // succeeding.
    return !(fallar109 && l.Numero() == 109);
  };
  auto anfitrion = Rama({107});
  anfitrion->accion = [](LlamadaReporte1& l) {
    QList<SubreporteReporte1> s;
    for (int n : {108, 109}) {
      SubreporteReporte1 x;
      // Turns the key into its slot: 108 - 105 = 3 and 109 - 105 = 4, the two slots checked after
      // the run.
      x.Ranura = n - 105;
      x.Numero = n;
      x.Parametros.Entero(QStringLiteral("idPago"), 9);
      s << x;
    }
    // A failed subreport fails the host as well, before it leaves a query of its own.
    if (!l.PrepararSubreportes(s)) return false;
    ConsultaDePrueba(l.Contexto());
    return true;
  };
  Reportes();
  // The host runs in text mode, yet its subreports are recorded in mode 1 and hold rows: their
  // mode does not follow the host's.
  ContextoCorridaReporte c = Contexto(Clave(107), 0, nullptr);
  ASSERT_TRUE(primero->Preparar(Reportes(), c));
  EXPECT_EQ(orden, (std::vector<QString>{Clave(107), Clave(108), Clave(109)}));
  for (int n : {3, 4}) {
    SCOPED_TRACE(n);
    ASSERT_NE(Ranura(n), nullptr);
    EXPECT_EQ(Filas(*Ranura(n)), 2) << "prepared in graphic mode";
  }
  EXPECT_EQ(subs->vistas.back().modo, 1);
  EXPECT_EQ(subs->vistas.back().parametros.LeerEntero(QStringLiteral("idPago")), 9);

  fallar109 = true;
  orden.clear();
  // Slots 3 and 4 were filled by the run before and 108 succeeds again in this one, so finding all
  // eleven empty means the failure cleared good subreports too.
  ContextoCorridaReporte f = Contexto(Clave(107), 1, nullptr);
  EXPECT_FALSE(primero->Preparar(Reportes(), f));
  EXPECT_EQ(orden, (std::vector<QString>{Clave(107), Clave(108), Clave(109)})) << "all attempted";
  for (int n = 1; n <= 11; ++n) EXPECT_EQ(Ranura(n), nullptr) << n;
}

// --- Builder III, the last stage, with its own branches.

class Marco3 : public Marco2 {
 protected:
  void SetUp() override {
    Marco2::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The recorder is taken out before the real builder III goes in, leaving a single builder at
    // that stage.
    registro.Retirar(etapa3.get());
    registro.Registrar(RegistroConstructoresReporte::Etapa::III, tercero);
    for (const auto& p : TablaPruebasReporte3::Pruebas()) {
      auto r = std::make_shared<RamaGrabada>();
      r->orden = &orden;
      ASSERT_TRUE(ramas3->Registrar(p.claves, r));
      // Each entry of builder III holds one key, so the key itself can serve as the index.
      porClave[p.claves.front()] = r;
    }
  }
  std::shared_ptr<RamasReporte3> ramas3 = std::make_shared<RamasReporte3>();
  std::shared_ptr<ConstructorDatosReporte3> tercero = std::make_shared<ConstructorDatosReporte3>(ramas3, &registro);
  std::map<int, std::shared_ptr<RamaGrabada>> porClave;
};

TEST(TablaPruebasReporte3, OchoClavesEnSuOrdenAjenasALosConstructoresAnteriores) {
  std::vector<int> claves;
  for (const auto& p : TablaPruebasReporte3::Pruebas()) {
    ASSERT_EQ(p.claves.size(), 1);
    claves.push_back(p.claves.front());
    EXPECT_EQ(TablaPruebasReporte1::PruebaDeClave(Clave(p.claves.front())), 0);
    EXPECT_EQ(TablaPruebasReporte2::PruebaDeClave(Clave(p.claves.front())), 0);
  }
  // Compared as a list and not as a set, because position is the entry number: 124 is eighth,
  // hence Rama(8) below.
  EXPECT_EQ(claves, (std::vector<int>{131, 130, 129, 65, 45, 127, 126, 124}));
  RamasReporte3 r;
  // The two keys are valid but belong to separate entries, and 95 is builder II's; neither list is
  // a whole entry of this table.
  EXPECT_FALSE(r.Registrar({131, 130}, std::make_shared<RamaGrabada>()));
  EXPECT_FALSE(r.Registrar({95}, std::make_shared<RamaGrabada>()));
  const std::shared_ptr<RamaReporte1> previa = RamasReporte3::Global().Rama(8);
  auto rama = std::make_shared<RamaGrabada>();
  const RegistroRamaReporte3 bien({124}, rama);
  EXPECT_TRUE(bien.Registrada());
  EXPECT_EQ(RamasReporte3::Global().Rama(8), rama);
  RamasReporte3::Global().Retirar(rama.get());
  // Puts back the branch that entry 8 of the process-wide table had before this test, if there was
  // one.
  if (previa) RamasReporte3::Global().Registrar({124}, previa);
}

TEST_P(Marco3, CadaClaveLlegaPorLosConstructoresIEIIALaRamaDeSuClave) {
  Reportes();
  for (const auto& p : TablaPruebasReporte3::Pruebas()) {
    const int n = p.claves.front();
    SCOPED_TRACE(n);
    EXPECT_TRUE(primero->Prepara(QStringLiteral("REPORTES"), Clave(n)));
    const auto diseno = NuevoDiseno();
    ContextoCorridaReporte c = Contexto(Clave(n), 1, diseno.get());
    // An earlier text is left in the context, so the two rows bound below show that the branch's
    // own query was opened.
    c.SQL = QStringLiteral("previa");
    orden.clear();
    ASSERT_TRUE(primero->Preparar(Reportes(), c));
    ASSERT_EQ(orden, std::vector<QString>{Clave(n)});
    EXPECT_EQ(porClave[n]->vistas.back().diseno, diseno.get());
    EXPECT_EQ(Filas(*diseno), 2);
  }
  // Keys of no builder: not offered, and the run says so.
  for (const char* k : {"REPORTES_999", "REPORTES_0124", "REPORTES_124 "}) {
    SCOPED_TRACE(k);
    const QString clave = QString::fromLatin1(k);
    // Asked of builder III and of builder I: being the end of the chain, a no from the former must
    // also come out at its start.
    EXPECT_FALSE(tercero->Prepara(QStringLiteral("REPORTES"), clave));
    EXPECT_FALSE(primero->Prepara(QStringLiteral("REPORTES"), clave));
    ContextoCorridaReporte c = Contexto(clave, 1, nullptr);
    orden.clear();
    EXPECT_FALSE(tercero->Preparar(Reportes(), c));
    EXPECT_TRUE(orden.empty());
    EXPECT_TRUE(c.Motivo.contains(QStringLiteral("no está disponible"))) << c.Motivo.toStdString();
  }
  // A key without its branch is not offered either.
  ramas3->Retirar(porClave[65].get());
  QString motivo;
  EXPECT_FALSE(primero->Disponible(QStringLiteral("REPORTES"), Clave(65), motivo));
  EXPECT_TRUE(motivo.contains(QStringLiteral("REPORTES_65"))) << motivo.toStdString();
}

TEST_P(Marco3, UnModuloAjenoSeRechazaSinMensaje) {
  Reportes();
  for (const char* modulo : {"reportes", "REPORTES ", "VENTAS"}) {
    SCOPED_TRACE(modulo);
    mensajes.limpiar();
    // Stricter than builder II, which offers "reportes" in lower case: here the module must match
    // exactly even to be offered.
    EXPECT_FALSE(tercero->Prepara(QString::fromLatin1(modulo), Clave(124)));
    ContextoCorridaReporte c = Contexto(Clave(124), 1, nullptr, QString::fromLatin1(modulo));
    orden.clear();
    EXPECT_FALSE(tercero->Preparar(Reportes(), c));
    EXPECT_TRUE(orden.empty());
    EXPECT_TRUE(mensajes.preguntas().empty()) << "builder II has told the user";
  }
}

VELMORA_EN_CADA_MOTOR(Marco2);
// Marco3 inherits the fixture of Marco2 but not its tests; a TEST_P suite runs only where it is
// instantiated, so each needs its own line.
VELMORA_EN_CADA_MOTOR(Marco3);

}  // namespace
