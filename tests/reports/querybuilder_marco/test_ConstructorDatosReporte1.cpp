// Builder I: every one of its keys reaches the branch of its test and no
// other key does; any other key goes on to the later builders; only
// "REPORTES" written exactly so is served; text mode binds nothing;
// subreports are prepared in graphic mode into the run's slots, which a
// failure empties; every call leaves one trace line as it ends, a
// subreport's before its host's; values a branch does not take, and ids
// that are not whole numbers, are refused.
#include <QDir>
#include <QFile>
#include <QSet>

#include <map>

#include "PruebaMarco.h"
#include "RegistroServicios.h"
#include "clsSQLSyntaxEngine.h"
#include "clsZelVuzazir.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "engine/ConstructorDatosReporte.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/DisenosIntegrados.h"
#include "engine/EleccionDisenoReporte.h"
#include "engine/EstadoReportes.h"
#include "engine/VentanasReportes.h"
#include "entorno/EntornoVelmora.h"
#include "querybuilder/ConstructorDatosReporte1.h"
#include "querybuilder/LlamadaReporte1.h"
#include "querybuilder/RamaReporte1.h"
#include "querybuilder/RamasReporte1.h"
#include "querybuilder/RegistroRamaReporte1.h"
#include "querybuilder/TablaPruebasReporte1.h"

namespace {

// Turns a report number into the key the builders match on, so 70 gives "REPORTES_70". The tests
// build keys here and write them by hand only where the exact spelling is the point.
QString Clave(int n) { return RegistroConstructoresReporte::ClaveNumerada(n); }

// A design of one title label and a detail band.
std::shared_ptr<const DisenoReporte> DisenoMinimo(const QString& nombre) {
  // Filled while still mutable and handed out as const, so reports made from it share a design
  // they cannot alter.
  auto d = std::make_shared<DisenoReporte>();
  d->nombre = nombre;
  SeccionReporte cabeza;
  cabeza.nombre = QStringLiteral("ReportHeader");
  cabeza.tipo = TipoSeccion::ReportHeader;
  cabeza.alto = 240;
  ControlReporte titulo;
  titulo.nombre = QStringLiteral("lblTitulo");
  // This text doubles as a marker: the caption test reads it back to prove that a label was left
  // alone.
  titulo.texto = QStringLiteral("sin título");
  titulo.ancho = 4000;
  titulo.alto = 240;
  cabeza.controles << titulo;
  d->secciones << cabeza;
  SeccionReporte detalle;
  detalle.nombre = QStringLiteral("Detail");
  detalle.alto = 100;
  d->secciones << detalle;
  return d;
}

// What a branch or a later builder saw of one call.
struct Visto {
  // Copies what the call held on entry, so a later change to the context does not alter the
  // record. The design is kept as a bare pointer for comparing identity, and is meaningful only
  // while its owner lives. The starting mode, -1, matches neither text (0) nor graphic (1).
  QString clave;
  qint32 modo = -1;
  ReporteGrafico* diseno = nullptr;
  PreludioReporte1 preludio;
  ParametrosReporte parametros;
};

// The query every stand-in leaves: two price lists of the fixture.
void ConsultaDePrueba(ContextoCorridaReporte& c) {
  // The pattern goes in as a bound value, not as part of the SQL. It matches QB1 and QB2, which
  // SetUp inserts, so a design bound to this query reports 2 rows. Because the text "QB%" exists
  // only among the values, the trace test can also search for it to see whether values were
  // written out.
  c.SQL = QStringLiteral("SELECT idLista AS cpoCODIGO FROM ListaDePrecios WHERE idLista LIKE ? ORDER BY idLista");
  c.Valores = {QStringLiteral("QB%")};
}

// A branch that records what it is given and prepares the test query, or
// runs what the test asks of it.
class RamaGrabada : public RamaReporte1 {
 public:
  // One entry for each call that reached the branch, including calls it then declines. A call
  // refused before the branch runs leaves no entry, so the size tells the two kinds of refusal
  // apart.
  std::vector<Visto> vistas;
  // Points at the fixture's list, which branches and builder II share, so one sequence shows who
  // ran and when. Left null, the order is not recorded.
  std::vector<QString>* orden = nullptr;
  bool declinar = false;
  QString motivo;
  // While empty, the base class answers with what it declares for the key; a test sets it to
  // replace that declaration entirely.
  std::optional<DeclaracionParametros> declaracion;
  std::function<bool(LlamadaReporte1&)> accion;

  DeclaracionParametros Declaracion(const QString& clave) const override {
    return declaracion ? *declaracion : RamaReporte1::Declaracion(clave);
  }
  bool Preparar(LlamadaReporte1& l) override {
    ContextoCorridaReporte& c = l.Contexto();
    // Recording comes before any work, so a host appears in the shared order ahead of the
    // subreports it prepares from inside its own action.
    vistas.push_back({c.ClaveReporte, c.Modo, c.Diseno, l.Preludio(), c.Parametros});
    if (orden) orden->push_back(c.ClaveReporte);
    // An action takes over the whole outcome: the test query is not set, and declinar and motivo
    // have no effect. An action that needs the two-row query must call ConsultaDePrueba itself.
    if (accion) return accion(l);
    ConsultaDePrueba(c);
    if (declinar) c.Motivo = motivo;
    return !declinar;
  }
};

// Builder II of the tests: the keys it is given.
class EtapaGrabada : public ConstructorDatosReporte {
 public:
  QSet<QString> claves;
  std::vector<Visto> vistas;
  std::vector<QString>* orden = nullptr;
  bool resultado = true;
  DeclaracionParametros declaracion;

  // Both comparisons are exact, so a key in another spelling is not taken even if it reads as the
  // same number.
  bool Prepara(const QString& modulo, const QString& clave) const override {
    return modulo == QLatin1String("REPORTES") && claves.contains(clave);
  }
  DeclaracionParametros Declaracion(const QString&, const QString&) const override { return declaracion; }
  bool Preparar(clsZelReportes&, ContextoCorridaReporte& c) override {
    vistas.push_back({c.ClaveReporte, c.Modo, c.Diseno, {}, c.Parametros});
    if (orden) orden->push_back(c.ClaveReporte);
    // The query is left even when resultado is false, so a refusal is told by the return value
    // alone and not by an empty SQL.
    ConsultaDePrueba(c);
    return resultado;
  }
};

// The viewer of the run, recorded.
class VisorGrabado : public VentanasReportes {
 public:
  QStringList vistos;
  // Stands in for the window: it notes the key and reports success at once, which lets a run
  // through the service finish unattended.
  bool MostrarVisor(clsZelReportes&, const QString& clave, ReporteGrafico&, bool) override {
    vistos << clave;
    return true;
  }
};

class Marco : public PruebaMarco {
 protected:
  void SetUp() override {
    PruebaMarco::SetUp();
    // A skip or fatal failure inside the base SetUp only returns from that function, so it has to
    // be checked here before the database is used.
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('QB1', 'UNO')");
    sql("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('QB2', 'DOS')");
    // Builder II goes into the fixture's own registry, the one marco was given. The process-wide
    // registry stays untouched unless a test registers marco there, and such a test must also take
    // it out.
    etapa2->claves = {Clave(65), Clave(101), Clave(119)};
    etapa2->orden = &orden;
    registro.Registrar(RegistroConstructoresReporte::Etapa::II, etapa2);
  }
  void TearDown() override {
    // Built-in designs are registered by name through static calls and would outlast the fixture.
    // Each name added by Disenos is therefore withdrawn, or a later test could find a design it
    // did not register.
    for (const QString& n : disenos) DisenosIntegrados::Quitar(n);
    PruebaMarco::TearDown();
  }

  // A branch of its own for every test.
  void RamasParaTodas() {
    // All keys of one test share a single branch, filed under the test's number. A key's call is
    // thus looked up by its test, and the latest entry of that branch is the one to read.
    for (const auto& p : TablaPruebasReporte1::Pruebas()) {
      auto r = std::make_shared<RamaGrabada>();
      r->orden = &orden;
      ASSERT_TRUE(ramas->Registrar(p.claves, r));
      porPrueba[p.numero] = r;
    }
  }
  // Needs the complete key set of one test, since a partial set is refused. {70} works because
  // that test has no other key; 1 or 19 alone would not.
  std::shared_ptr<RamaGrabada> Rama(std::initializer_list<int> claves) {
    auto r = std::make_shared<RamaGrabada>();
    r->orden = &orden;
    EXPECT_TRUE(ramas->Registrar(claves, r));
    return r;
  }
  // The built-in design of each key, as the stand-in of one title label.
  void Disenos(std::initializer_list<int> numeros) {
    for (int n : numeros) {
      const QString nombre = EleccionDisenoReporte::DisenoFijo(n);
      ASSERT_FALSE(nombre.isEmpty()) << n;
      // The name is captured by value because the factory runs later, when a report asks for the
      // design and the loop variable is gone.
      DisenosIntegrados::Registrar(nombre, [nombre] { return DisenoMinimo(nombre); });
      disenos << nombre;
    }
  }

  // Builds a context by hand, without the report service. Modo 1 is graphic and 0 is text; a null
  // design is allowed and means there is nothing to bind to.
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
  // Returns -1 when no data is bound, which keeps an unbound design distinct from one bound to an
  // empty result.
  static int Filas(const ReporteGrafico& d) { return d.Datos() ? d.Datos()->RecordCount() : -1; }
  // Tests count slots from 1, as the Ranura field of a subreport does, while EstadoReportes counts
  // from 0: Ranura(1) reads SubReporte(0) and Ranura(11) reads SubReporte(10).
  std::shared_ptr<ReporteGrafico> Ranura(int n) { return EstadoReportes::Actual()->SubReporte(n - 1); }

  // The trace file written when the service object ends.
  void Depurar() {
    clsZelVuzazir zel;
    ASSERT_TRUE(zel.Registro_SetValor(QString(), QStringLiteral("Depurar"), 1, eNumerico));
  }
  QString Rastreo() {
    // The service has to be closed before reading, because the file does not exist in full until
    // then. Call this last in a test, after every run that should be traced. A file that cannot be
    // opened gives an empty text.
    CerrarServicio();
    QFile f(QDir(EntornoVelmora::carpetaDocumentos()).filePath(QStringLiteral("VELMORA_REPORTESTRACE.txt")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
  }

  // The order of these members matters: marco is built from ramas and from the address of
  // registro, so both must be declared above it. Destruction runs in reverse, which releases the
  // fixture's hold on marco while registro still exists.
  std::shared_ptr<RamasReporte1> ramas = std::make_shared<RamasReporte1>();
  RegistroConstructoresReporte registro;
  std::shared_ptr<EtapaGrabada> etapa2 = std::make_shared<EtapaGrabada>();
  std::shared_ptr<ConstructorDatosReporte1> marco = std::make_shared<ConstructorDatosReporte1>(ramas, &registro);
  std::map<int, std::shared_ptr<RamaGrabada>> porPrueba;
  std::vector<QString> orden;
  QStringList disenos;
};

TEST(TablaPruebasReporte1, SesentaYNueveClavesEnCuarentaYOchoPruebasSinRepetir) {
  QSet<int> claves;
  int total = 0;
  // Checks that the tests are numbered 1, 2, 3 and so on without gaps. The counter moves on after
  // each comparison, so it ends one past the last number, hence the minus one below.
  int esperada = 1;
  for (const auto& p : TablaPruebasReporte1::Pruebas()) {
    EXPECT_EQ(p.numero, esperada++);
    for (int n : p.claves) {
      claves.insert(n);
      ++total;
    }
  }
  EXPECT_EQ(esperada - 1, TablaPruebasReporte1::kPruebas);
  // The running total counts repeats and the set does not. Both being 69 means no key is listed
  // twice; one key in two tests would give a total above the set's size.
  EXPECT_EQ(total, 69);
  EXPECT_EQ(claves.size(), 69) << "no key in two tests";
  // The order of the tests, at the places it shows.
  const struct {
    int clave, prueba;
  } casos[] = {{72, 1}, {70, 4}, {113, 6}, {1, 15}, {19, 15}, {128, 18}, {5, 30}, {48, 43}, {56, 48}, {0, 13}};
  for (const auto& c : casos) EXPECT_EQ(TablaPruebasReporte1::PruebaDeClave(Clave(c.clave)), c.prueba) << c.clave;
  // The first three are well-formed keys that belong to builder II. The rest differ from a real
  // key by a leading zero, a space, a sign, letter case or a missing number, and no conversion to
  // a number may make them match.
  for (const char* k : {"REPORTES_65", "REPORTES_101", "REPORTES_119", "REPORTES_05", "REPORTES_5 ", "reportes_5",
                        "REPORTES_+5", " REPORTES_5", "REPORTES_", ""})
    EXPECT_EQ(TablaPruebasReporte1::PruebaDeClave(QString::fromLatin1(k)), 0) << k;
  // A branch registers for a test's own keys only.
  RamasReporte1 r;
  auto rama = std::make_shared<RamaGrabada>();
  // These five keys are the whole of test 15, so the branch is found under 15. The refused
  // registrations that follow must leave that place as it is.
  EXPECT_TRUE(r.Registrar({1, 19, 18, 20, 17}, rama));
  EXPECT_EQ(r.Rama(15), rama);
  EXPECT_FALSE(r.Registrar({1, 19}, rama)) << "part of a test";
  EXPECT_FALSE(r.Registrar({5, 6}, rama)) << "keys of two tests";
  EXPECT_FALSE(r.Registrar({65}, rama)) << "builder II's key";
  r.Retirar(rama.get());
  EXPECT_EQ(r.Rama(15), nullptr);
}

TEST(RegistroRamaReporte1, UnaRamaSeRegistraEnLaTablaDelProcesoPorLasClavesDeSuPrueba) {
  // The table is shared by the whole process, so a branch already serving test 39 is remembered
  // here and put back at the end. Otherwise later tests would run without it.
  const std::shared_ptr<RamaReporte1> previa = RamasReporte1::Global().Rama(39);
  auto rama = std::make_shared<RamaGrabada>();
  const RegistroRamaReporte1 bien({34, 32, 46}, rama);
  EXPECT_TRUE(bien.Registrada());
  EXPECT_EQ(RamasReporte1::Global().Rama(39), rama);
  // Key 34 is missing, so the set is incomplete and is refused. The earlier registration lists the
  // same three keys in another order than the restoring call below: order does not matter,
  // completeness does.
  const RegistroRamaReporte1 mal({32, 46}, std::make_shared<RamaGrabada>());
  EXPECT_FALSE(mal.Registrada());
  EXPECT_EQ(RamasReporte1::Global().Rama(39), rama) << "a mistyped registration takes nobody's place";
  RamasReporte1::Global().Retirar(rama.get());
  if (previa) RamasReporte1::Global().Registrar({32, 46, 34}, previa);
}

TEST_P(Marco, CadaClaveLlegaALaRamaDeSuPruebaYSeEnlaza) {
  RamasParaTodas();
  Reportes();
  for (const auto& p : TablaPruebasReporte1::Pruebas()) {
    for (int n : p.claves) {
      SCOPED_TRACE(Clave(n).toStdString());
      EXPECT_TRUE(marco->Prepara(QStringLiteral("REPORTES"), Clave(n)));
      // A new design for each key, so the two rows counted below can only come from this call.
      const auto diseno = NuevoDiseno();
      ContextoCorridaReporte c = Contexto(Clave(n), 1, diseno.get());
      // Cleared before each call so that the comparison proves exactly one branch ran, not merely
      // that the right one is among several.
      orden.clear();
      ASSERT_TRUE(marco->Preparar(Reportes(), c));
      ASSERT_EQ(orden, std::vector<QString>{Clave(n)}) << "one branch, once";
      const Visto& v = porPrueba[p.numero]->vistas.back();
      EXPECT_EQ(v.clave, Clave(n));
      EXPECT_EQ(v.modo, 1);
      EXPECT_EQ(v.diseno, diseno.get());
      EXPECT_TRUE(c.DatosEnlazados);
      EXPECT_EQ(Filas(*diseno), 2);
      EXPECT_TRUE(c.RastreoAgregado);
    }
  }
}

TEST_P(Marco, OtrasClavesVanAlConstructorSiguienteOANinguno) {
  RamasParaTodas();
  Reportes();
  // The flag says whether builder II should take the key. Both methods are held to it: Prepara
  // must announce the same answer that Preparar then gives.
  const struct {
    const char* clave;
    bool deEtapa2;
  } casos[] = {
      {"REPORTES_65", true}, {"REPORTES_101", true}, {"REPORTES_999", false}, {"REPORTES_05", false},
      {"REPORTES_5 ", false}, {"reportes_5", false}, {" REPORTES_5", false}, {"REPORTES_+5", false},
      {"REPORTES_5.0", false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.clave);
    const QString clave = QString::fromLatin1(k.clave);
    EXPECT_EQ(marco->Prepara(QStringLiteral("REPORTES"), clave), k.deEtapa2);
    const auto diseno = NuevoDiseno();
    ContextoCorridaReporte c = Contexto(clave, 1, diseno.get());
    c.Parametros.Entero(QStringLiteral("idVenta"), 3);
    // Builder II has to declare the argument as a whole number, the type it was given, for it to
    // be accepted and arrive there with the value 3.
    etapa2->declaracion = DeclaracionParametros().Toma(QStringLiteral("idVenta"), ParametrosReporte::Tipo::Entero);
    orden.clear();
    EXPECT_EQ(marco->Preparar(Reportes(), c), k.deEtapa2);
    if (k.deEtapa2) {
      // The same arguments as builder I received.
      ASSERT_EQ(orden, std::vector<QString>{clave});
      const Visto& v = etapa2->vistas.back();
      EXPECT_EQ(v.modo, 1);
      EXPECT_EQ(v.diseno, diseno.get());
      EXPECT_EQ(v.parametros.LeerEntero(QStringLiteral("idVenta")), 3);
      EXPECT_EQ(Filas(*diseno), 2);
    } else {
      EXPECT_TRUE(orden.empty()) << "no branch runs";
      EXPECT_EQ(diseno->Datos(), nullptr) << "nothing bound";
      EXPECT_TRUE(c.Motivo.contains(clave)) << c.Motivo.toStdString();
    }
  }
  // Builder II says no: so does builder I.
  etapa2->resultado = false;
  ContextoCorridaReporte c = Contexto(Clave(65), 1, nullptr);
  EXPECT_FALSE(marco->Preparar(Reportes(), c));
}

TEST_P(Marco, SoloSeAtiendeElModuloREPORTESEscritoAsi) {
  RamasParaTodas();
  Reportes();
  // These modules differ from the real one only in case or a trailing space. Prepara still claims
  // them, so that Preparar is reached and can show its message; an unrelated module such as VENTAS
  // is not claimed at all.
  for (const char* modulo : {"reportes", "Reportes", "REPORTES ", "REPORTEs"}) {
    SCOPED_TRACE(modulo);
    EXPECT_TRUE(marco->Prepara(QString::fromLatin1(modulo), Clave(5))) << "refused with its message";
    // Emptied for each module, so the count of one below means one message per call.
    mensajes.limpiar();
    ContextoCorridaReporte c = Contexto(Clave(5), 1, nullptr, QString::fromLatin1(modulo));
    orden.clear();
    EXPECT_FALSE(marco->Preparar(Reportes(), c));
    EXPECT_TRUE(orden.empty());
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Cadena Conexión Módulo"));
    EXPECT_EQ(mensajes.ultima().estilo, vb::OKOnly);
    EXPECT_TRUE(c.RastreoAgregado) << "traced all the same";
  }
  // Another module's keys are its own builders'.
  EXPECT_FALSE(marco->Prepara(QStringLiteral("VENTAS"), Clave(5)));
}

TEST_P(Marco, ElModoTextoNoEnlazaNadaYLaRamaLeeElPreludio) {
  auto rama = Rama({70});
  // The apostrophe makes the two forms of the company code differ: CodigoCompania must keep the
  // raw text, while LiteralCompania must equal what the syntax engine's Strg gives for it.
  app.Compania_().Codigo = QStringLiteral("O'NEIL");
  Reportes();
  const auto diseno = NuevoDiseno();
  ContextoCorridaReporte c = Contexto(Clave(70), 0, diseno.get());
  ASSERT_TRUE(marco->Preparar(Reportes(), c));
  EXPECT_FALSE(c.SQL.isEmpty()) << "the caller prints from the query";
  EXPECT_FALSE(c.DatosEnlazados);
  EXPECT_EQ(diseno->Datos(), nullptr);
  const Visto& v = rama->vistas.back();
  EXPECT_EQ(v.modo, 0);
  EXPECT_EQ(v.preludio.GrupoUsuario, QStringLiteral("ADMIN"));
  EXPECT_EQ(v.preludio.VendedorAsignado, QStringLiteral("V07"));
  EXPECT_EQ(v.preludio.CodigoCompania, QStringLiteral("O'NEIL"));
  EXPECT_EQ(v.preludio.LiteralCompania, app.clsSQLSyntaxEngine()->Strg(QStringLiteral("O'NEIL")));
  EXPECT_EQ(v.preludio.Clave, Clave(70));
  // Graphic mode without a design binds nothing either.
  ContextoCorridaReporte g = Contexto(Clave(70), 1, nullptr);
  EXPECT_TRUE(marco->Preparar(Reportes(), g));
  EXPECT_FALSE(g.DatosEnlazados);
  // A query that does not open is not prepared.
  rama->accion = [](LlamadaReporte1& l) {
    l.Contexto().SQL = QStringLiteral("SELECT x FROM TablaQueNoExiste");
    return true;
  };
  const auto otro = NuevoDiseno();
  ContextoCorridaReporte f = Contexto(Clave(70), 1, otro.get());
  EXPECT_FALSE(marco->Preparar(Reportes(), f));
  EXPECT_FALSE(f.DatosEnlazados);
}

TEST_P(Marco, UnaRamaSinInstalarDeclinaYLaCorridaLoDice) {
  Reportes();
  // No branch has been registered for this key in this test. The reason must carry both the key
  // and the report's readable name.
  ContextoCorridaReporte c = Contexto(Clave(19), 1, nullptr);
  EXPECT_FALSE(marco->Preparar(Reportes(), c));
  EXPECT_TRUE(c.Motivo.contains(QStringLiteral("REPORTES_19"))) << c.Motivo.toStdString();
  EXPECT_TRUE(c.Motivo.contains(QStringLiteral("Ventas - Factura de Venta"))) << c.Motivo.toStdString();

  // Through the report service: the run shows the reason.
  Disenos({68});
  typeConfiguracionReporte t;
  t.Clave = Clave(68);
  t.Modulo = QStringLiteral("REPORTES");
  t.NombreReporte = QStringLiteral("Listado Egresos");
  t.PreferirVersion = eUsarVersionWindows;
  ASSERT_TRUE(Reportes().RegistrarConfiguracionReporte(t, true));
  // The service looks in the process-wide registry, so marco is placed there for this one run.
  // Only non-fatal checks may stand between this and Retirar: an ASSERT would return early and
  // leave the builder behind for later tests.
  RegistroConstructoresReporte::Global().Registrar(RegistroConstructoresReporte::Etapa::I, marco);
  mensajes.limpiar();
  EXPECT_FALSE(Reportes().Reporte(68));
  RegistroConstructoresReporte::Global().Retirar(marco.get());
  bool dicho = false;
  // Other messages may be shown in the same run, so one that holds both the key and the report
  // name is looked for, wherever it stands.
  for (const auto& p : mensajes.preguntas())
    dicho = dicho || (p.texto.contains(QStringLiteral("REPORTES_68")) &&
                      p.texto.contains(QStringLiteral("Compras y Gastos - Listado Egresos")));
  EXPECT_TRUE(dicho);
}

TEST_P(Marco, LosValoresQueLaRamaNoTomaNiLosIdsQueNoSonEnterosPasan) {
  auto recibo = Rama({70});  // takes idPagoCuenta (a whole number) and two texts
  auto toma = Rama({61});    // takes Area (a code)
  // Filled through a reference by the action below, so it must outlive each call that uses that
  // branch.
  qint64 leido = -1;
  // A branch that takes its id as a code and reads it as a whole number.
  auto porCodigo = Rama({28});
  porCodigo->declaracion = DeclaracionParametros().Toma(QStringLiteral("idTraslado"), ParametrosReporte::Tipo::Codigo);
  porCodigo->accion = [&leido](LlamadaReporte1& l) {
    // The declared type Codigo lets plain text through the first check, so Id is what decides
    // whether it is a whole number. Returning false at once leaves the query unset, and nothing is
    // bound.
    if (!l.Id(QStringLiteral("idTraslado"), leido)) return false;
    ConsultaDePrueba(l.Contexto());
    return true;
  };
  Reportes();
  // Refusals come from two stages. Type, declaration and code form are checked before the branch
  // runs: "12" given as a code is refused for key 70, which declares a whole number. For key 28
  // the branch does run and Id refuses: "4e2" and "42.0" are not plain digits, and
  // 99999999999999999999 has 20 digits while the largest qint64 has 19.
  struct Caso {
    const char* que;
    int numero;
    std::function<void(ParametrosReporte&)> poner;
    bool pasa;
    const char* motivo;
  } casos[] = {
      {"the id as declared", 70, [](ParametrosReporte& p) { p.Entero(QStringLiteral("idPagoCuenta"), 12); }, true, ""},
      {"the id as a code", 70, [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idPagoCuenta"), QStringLiteral("12")); },
       false, "parámetro de otro tipo"},
      {"a query nobody declared", 70,
       [](ParametrosReporte& p) { p.TextoMostrado(QStringLiteral("sql"), QStringLiteral("DELETE FROM Ventas")); }, false,
       "parámetro no declarado"},
      {"a quoted code", 61, [](ParametrosReporte& p) { p.Codigo(QStringLiteral("Area"), QStringLiteral("A' OR '1'='1")); },
       false, "código no válido"},
      {"a plain code", 61, [](ParametrosReporte& p) { p.Codigo(QStringLiteral("Area"), QStringLiteral("A1")); }, true, ""},
      {"a whole number's text", 28, [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idTraslado"), QStringLiteral("42")); },
       true, ""},
      {"a condition for an id", 28,
       [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idTraslado"), QStringLiteral("42 OR 1=1")); }, false,
       "no es un número entero"},
      {"blanks", 28, [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idTraslado"), QStringLiteral(" 42")); }, false,
       "no es un número entero"},
      {"an exponent", 28, [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idTraslado"), QStringLiteral("4e2")); },
       false, "no es un número entero"},
      {"a decimal", 28, [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idTraslado"), QStringLiteral("42.0")); },
       false, "no es un número entero"},
      {"too large", 28,
       [](ParametrosReporte& p) { p.Codigo(QStringLiteral("idTraslado"), QStringLiteral("99999999999999999999")); },
       false, "no es un número entero"},
      {"missing", 28, [](ParametrosReporte&) {}, false, "no es un número entero"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    const auto diseno = NuevoDiseno();
    ContextoCorridaReporte c = Contexto(Clave(k.numero), 1, diseno.get());
    k.poner(c.Parametros);
    leido = -1;
    EXPECT_EQ(marco->Preparar(Reportes(), c), k.pasa);
    if (k.pasa) {
      EXPECT_EQ(Filas(*diseno), 2);
    } else {
      EXPECT_EQ(diseno->Datos(), nullptr) << "nothing bound";
      EXPECT_TRUE(c.Motivo.contains(QString::fromUtf8(k.motivo))) << c.Motivo.toStdString();
    }
  }
  // Only the accepted call reached each of the first two branches. All seven calls for key 28
  // reached theirs, since there the refusal happens inside the branch.
  EXPECT_EQ(recibo->vistas.size(), 1u);
  EXPECT_EQ(toma->vistas.size(), 1u);
  EXPECT_EQ(porCodigo->vistas.size(), 7u);
  qint64 v = 0;
  // A leading minus is accepted, unlike the blank in " 42".
  EXPECT_TRUE(LlamadaReporte1::EnteroDecimal(QStringLiteral("-7"), v));
  EXPECT_EQ(v, -7);
}

// --- Subreports.

class Subreportes : public Marco {
 protected:
  void SetUp() override {
    Marco::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Covers the receipt (70) with its five subreports and the summary (5) with its two (4 and 6),
    // so any of them can have its design created. A test that needs one missing removes it again.
    Disenos({69, 71, 72, 77, 119, 70, 4, 6, 5});
    const DeclaracionParametros pago =
        DeclaracionParametros().Toma(QStringLiteral("idPagoCuenta"), ParametrosReporte::Tipo::Entero);
    for (int n : {69, 71, 72, 77}) {
      subs[n] = Rama({n});
      subs[n]->declaracion = pago;
    }
    etapa2->declaracion = pago;
    // The receipt: its five subreports first, its own query after them.
    recibo = Rama({70});
    // The action runs later, inside Preparar, and reads ajustar at that moment, so a test may
    // still change it after SetUp.
    recibo->accion = [this](LlamadaReporte1& l) {
      QList<SubreporteReporte1> s;
      int ranura = 0;
      for (int n : {69, 71, 72, 77, 119}) {
        SubreporteReporte1 x;
        // Slots follow the list: 69 gets 1, 71 gets 2, 72 gets 3, 77 gets 4 and 119 gets 5.
        x.Ranura = ++ranura;
        x.Numero = n;
        x.Parametros.Entero(QStringLiteral("idPagoCuenta"), 12);
        // Only 119 belongs to builder II, so it alone is marked to go there; the other four are
        // looked up among builder I's branches.
        x.PorEtapaSiguiente = n == 119;
        s << x;
      }
      // Iterates by reference so that a test's change reaches the list that is about to be
      // prepared, not a copy.
      for (auto& x : s)
        if (ajustar) ajustar(x);
      const bool hecho = l.PrepararSubreportes(s);
      // Kept after the call, because preparing fills in each entry's SQL, and before the early
      // return, so that the list can be read after a failure too.
      preparados = s;
      if (!hecho) return false;
      // Set after the subreports so that the host's query is the final one. It uses "= ?" and
      // finds one row, where theirs uses "LIKE ?" and finds two, so the two cannot be mistaken for
      // each other.
      l.Contexto().SQL = QStringLiteral("SELECT idLista AS cpoCODIGO FROM ListaDePrecios WHERE idLista = ?");
      l.Contexto().Valores = {QStringLiteral("QB1")};
      return true;
    };
  }
  std::map<int, std::shared_ptr<RamaGrabada>> subs;
  std::shared_ptr<RamaGrabada> recibo;
  std::function<void(SubreporteReporte1&)> ajustar;
  QList<SubreporteReporte1> preparados;
};

TEST_P(Subreportes, DeUnaCorridaEnModoTextoSePreparanEnModoGraficoEnSusRanuras) {
  Reportes();
  ContextoCorridaReporte c = Contexto(Clave(70), 0, nullptr);
  ASSERT_TRUE(marco->Preparar(Reportes(), c));
  // The host comes first because its branch records itself on entry, before its action prepares
  // the others. The trace file shows the opposite order, as it is written when calls end.
  EXPECT_EQ(orden, (std::vector<QString>{Clave(70), Clave(69), Clave(71), Clave(72), Clave(77), Clave(119)}));
  int ranura = 0;
  for (int n : {69, 71, 72, 77}) {
    SCOPED_TRACE(n);
    ++ranura;
    const Visto& v = subs[n]->vistas.back();
    EXPECT_EQ(v.modo, 1) << "graphic whatever the host's mode";
    ASSERT_NE(Ranura(ranura), nullptr);
    EXPECT_EQ(v.diseno, Ranura(ranura).get());
    // The context and the shared state must hold the very same object; the context's array counts
    // from 0, so slot 1 is index 0.
    EXPECT_EQ(c.Subreportes[static_cast<size_t>(ranura - 1)], Ranura(ranura));
    EXPECT_EQ(Ranura(ranura)->NombreDiseno(), EleccionDisenoReporte::DisenoFijo(n));
    EXPECT_EQ(Filas(*Ranura(ranura)), 2) << "bound to its design";
    EXPECT_EQ(v.parametros.LeerEntero(QStringLiteral("idPagoCuenta")), 12);
    EXPECT_FALSE(preparados[ranura - 1].SQL.isEmpty());
  }
  // The withholdings go straight to builder II, in the host's own mode.
  EXPECT_EQ(etapa2->vistas.back().modo, 0);
  EXPECT_EQ(etapa2->vistas.back().diseno, Ranura(5).get());
  // Text mode binds nothing, and this call keeps the host's mode 0, so the design is placed in its
  // slot without data.
  EXPECT_EQ(Ranura(5)->Datos(), nullptr);
  // The host's own query is the one left.
  EXPECT_TRUE(c.SQL.endsWith(QStringLiteral("WHERE idLista = ?")));
  for (int n = 6; n <= 11; ++n) EXPECT_EQ(Ranura(n), nullptr) << n;
}

TEST_P(Subreportes, UnAnfitrionSabeAntesDePreguntarSiSusSubreportesSePuedenPreparar) {
  Reportes();
  // The cases build on each other: the branch of 71, once removed, stays removed. The third case
  // therefore asks only for 69 and 119, so that builder II's key is the sole obstacle.
  const struct {
    const char* que;
    QList<int> numeros;
    std::function<void()> preparar;
    const char* motivo;
  } casos[] = {
      {"every branch and builder II present", {69, 71, 72, 77, 119}, [] {}, ""},
      {"a branch of builder I not installed", {69, 71, 72}, [this] { ramas->Retirar(subs[71].get()); },
       "No se puede preparar el reporte REPORTES_70: El reporte REPORTES_71 (Cuentas - SUB Cuentas Afectadas Pago) aún no "
       "tiene su preparación de datos"},
      {"a key builder II does not know", {69, 119}, [this] { etapa2->claves.remove(Clave(119)); },
       "No se puede preparar el reporte REPORTES_70: El reporte REPORTES_119 (SUB - Pagos Cuenta Retenciones) no está "
       "disponible en esta instalación."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    c.preparar();
    // Replaces the receipt's usual action with the question alone. The captured references stay
    // valid because the call is made within the same turn of the loop.
    recibo->accion = [&](LlamadaReporte1& l) { return l.SubreportesDisponibles(c.numeros); };
    ContextoCorridaReporte x = Contexto(Clave(70), 1, nullptr);
    const bool esperado = QString::fromLatin1(c.motivo).isEmpty();
    EXPECT_EQ(marco->Preparar(Reportes(), x), esperado);
    EXPECT_TRUE(x.Motivo.contains(QString::fromUtf8(c.motivo))) << x.Motivo.toStdString();
    // Nothing was prepared or placed while asking.
    for (int n : {69, 71, 72, 77}) EXPECT_TRUE(subs[n]->vistas.empty()) << n;
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(Ranura(n), nullptr) << n;
  }
}

TEST_P(Subreportes, UnDisenoQueNoSeCreaVaciaLasRanurasSinPrepararNada) {
  Reportes();
  // A design some earlier report left behind.
  EstadoReportes::Actual()->SubReporte(8, std::make_shared<ReporteGrafico>(DisenoMinimo(QStringLiteral("viejo"))));
  // 72 is third in the list, yet 69 and 71 must not be prepared either: every design is created
  // before the first subreport runs.
  DisenosIntegrados::Quitar(EleccionDisenoReporte::DisenoFijo(72));
  ContextoCorridaReporte c = Contexto(Clave(70), 1, nullptr);
  EXPECT_FALSE(marco->Preparar(Reportes(), c));
  EXPECT_EQ(orden, std::vector<QString>{Clave(70)}) << "no subreport prepared";
  for (int n = 1; n <= 11; ++n) {
    EXPECT_EQ(Ranura(n), nullptr) << n;
    EXPECT_EQ(c.Subreportes[static_cast<size_t>(n - 1)], nullptr) << n;
  }
  bool dicho = false;
  for (const auto& p : mensajes.preguntas()) dicho = dicho || p.texto.contains(EleccionDisenoReporte::DisenoFijo(72));
  EXPECT_TRUE(dicho) << "the missing design is told";
}

TEST_P(Subreportes, UnSubreporteQueFallaVaciaLasRanurasTrasIntentarlosTodos) {
  // Each case breaks a different stage: a branch that declines, builder II declining, and an
  // argument refused before the branch is called.
  struct Caso {
    const char* que;
    std::function<void()> preparar;
    const char* motivo;
  } casos[] = {
      {"a subreport declines",
       [this] {
         subs[71]->declinar = true;
         subs[71]->motivo = QStringLiteral("sin pago");
       },
       "sin pago"},
      {"builder II declines", [this] { etapa2->resultado = false; }, ""},
      {"a value the subreport does not take",
       [this] {
         // Touches 72 alone. Its declaration takes only idPagoCuenta, so Caja is refused while the
         // other subreports still go through.
         ajustar = [](SubreporteReporte1& x) {
           if (x.Numero == 72) x.Parametros.Codigo(QStringLiteral("Caja"), QStringLiteral("C1"));
         };
       },
       "parámetro no declarado"},
  };
  Reportes();
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    // Settings from the previous case would carry over, so everything a case can change is put
    // back before its own setup runs. Clearing the records makes the later count of one refer to
    // this case only.
    for (auto& [n, r] : subs) {
      r->declinar = false;
      r->vistas.clear();
    }
    etapa2->resultado = true;
    ajustar = nullptr;
    k.preparar();
    orden.clear();
    ContextoCorridaReporte c = Contexto(Clave(70), 1, nullptr);
    EXPECT_FALSE(marco->Preparar(Reportes(), c));
    // Every subreport was still attempted, the refused one excepted.
    for (int n : {69, 71, 77}) EXPECT_EQ(subs[n]->vistas.size(), 1u) << n;
    EXPECT_TRUE(std::find(orden.begin(), orden.end(), Clave(119)) != orden.end());
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(Ranura(n), nullptr) << n;
    EXPECT_TRUE(c.Motivo.contains(QString::fromUtf8(k.motivo))) << c.Motivo.toStdString();
  }
}

TEST_P(Subreportes, LosTitulosDeLosSubreportesQueLosPidenSePonenAlFinal) {
  auto resumen = Rama({5});
  for (int n : {4, 6}) Rama({n});
  // Asks for captions on the first entry only. The second keeps the default, and its label must
  // still read "sin título", which shows that titles are set per subreport and not for the whole
  // run.
  resumen->accion = [](LlamadaReporte1& l) {
    QList<SubreporteReporte1> s(2);
    s[0].Ranura = 1;
    s[0].Numero = 4;
    s[0].Captions = true;
    s[1].Ranura = 2;
    s[1].Numero = 6;
    if (!l.PrepararSubreportes(s)) return false;
    // Its design has no data of its own: the last subreport's query stays.
    l.Contexto().SQL = s[1].SQL;
    // The branch declares the data settled itself, as the summary borrows the query of its second
    // subreport instead of having one to bind.
    l.Contexto().DatosEnlazados = true;
    return true;
  };
  Reportes();
  ContextoCorridaReporte c = Contexto(Clave(5), 1, nullptr);
  ASSERT_TRUE(marco->Preparar(Reportes(), c));
  EXPECT_EQ(Ranura(1)->Texto(QStringLiteral("lblTitulo")), QStringLiteral("VENTAS REALIZADAS:"));
  EXPECT_EQ(Ranura(2)->Texto(QStringLiteral("lblTitulo")), QStringLiteral("sin título"));
  EXPECT_FALSE(c.SQL.isEmpty());
}

TEST_P(Subreportes, CadaLlamadaDejaUnaLineaDeRastreoAlTerminarLaDeSusSubreportesPrimero) {
  Depurar();
  // Its failure does not stop 77 or builder II's call, so the failed run leaves as many trace
  // lines as the successful one that follows.
  subs[72]->declinar = true;  // a failed call is traced too
  Reportes();
  ContextoCorridaReporte c = Contexto(Clave(70), 1, nullptr);
  EXPECT_FALSE(marco->Preparar(Reportes(), c));
  subs[72]->declinar = false;
  ContextoCorridaReporte d = Contexto(Clave(70), 1, nullptr);
  EXPECT_TRUE(marco->Preparar(Reportes(), d));
  const QString texto = Rastreo();
  ASSERT_FALSE(texto.isEmpty());
  // In the order the calls end.
  int desde = 0;
  for (int n : {69, 71, 72, 77, 70, 69, 71, 72, 77, 70}) {
    // Each search starts just past the previous match, so the keys must appear in this order and
    // not merely be present. Requiring the line break after the key keeps a longer key that begins
    // the same way from matching.
    const int p = texto.indexOf(QStringLiteral("CadenaConexion ") + Clave(n) + QStringLiteral("\r\n"), desde);
    ASSERT_GE(p, 0) << n << "\n" << texto.toStdString();
    desde = p + 1;
  }
  // Two runs, each with four subreports and the host, give 2 × 5 = 10. A line for 119 in each run
  // would make it 12.
  EXPECT_EQ(texto.count(QStringLiteral("CadenaConexion ")), 10) << "builder II's own call is not builder I's";
  // The failed host has no query of its own yet; the one that succeeded
  // traces its own, not its last subreport's.
  EXPECT_TRUE(texto.contains(QStringLiteral("CadenaConexion REPORTES_70\r\nSELECT idLista AS cpoCODIGO FROM "
                                            "ListaDePrecios WHERE idLista = ?")));
  EXPECT_FALSE(texto.contains(QStringLiteral("QB%"))) << "values never reach the trace";
}

TEST_P(Subreportes, PorLaCorridaDelServicioElReciboSaleConUnaSolaLineaPropia) {
  Depurar();
  auto visor = std::make_shared<VisorGrabado>();
  // Replaces the viewer for the whole process, so it is withdrawn after the run. The result is
  // kept in a variable and checked only once both the builder and the viewer have been taken out.
  RegistroServicios::Instalar<VentanasReportes>(visor);
  typeConfiguracionReporte t;
  t.Clave = Clave(70);
  t.Modulo = QStringLiteral("REPORTES");
  t.NombreReporte = QStringLiteral("Comprobante");
  t.PreferirVersion = eUsarVersionWindows;
  ASSERT_TRUE(Reportes().RegistrarConfiguracionReporte(t, true));
  RegistroConstructoresReporte::Global().Registrar(RegistroConstructoresReporte::Etapa::I, marco);
  PeticionReporte p;
  p.Parametros.Entero(QStringLiteral("idPagoCuenta"), 12);
  // The receipt's branch has no declaration of its own here, so the base one for key 70 applies
  // and has to accept this text for the run to succeed.
  p.Parametros.TextoMostrado(QStringLiteral("Etiqueta"), QStringLiteral("Cliente"));
  const bool hecho = Reportes().Reporte(70, p);
  RegistroConstructoresReporte::Global().Retirar(marco.get());
  RegistroServicios::RetirarSiEs<VentanasReportes>(visor.get());
  EXPECT_TRUE(hecho) << Reportes().MotivoUltimaCorrida().toStdString();
  // The viewer is asked for the host alone; subreports are prepared in the same run but not shown
  // on their own.
  EXPECT_EQ(visor->vistos, QStringList{Clave(70)});
  EXPECT_EQ(recibo->vistas.back().parametros.LeerEntero(QStringLiteral("idPagoCuenta")), 12);
  const QString texto = Rastreo();
  EXPECT_EQ(texto.count(QStringLiteral("CadenaConexion REPORTES_70")), 1) << texto.toStdString();
  EXPECT_LT(texto.indexOf(QStringLiteral("CadenaConexion REPORTES_77")),
            texto.indexOf(QStringLiteral("CadenaConexion REPORTES_70")));
}

// Parameterized tests run only for a suite that has been instantiated, and deriving from Marco
// does not carry that over, so each fixture needs its own line.
VELMORA_EN_CADA_MOTOR(Marco);
VELMORA_EN_CADA_MOTOR(Subreportes);

}  // namespace
