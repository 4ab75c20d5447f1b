// The rule check an item passes before it is stored, case by case over a
// small catalogue of departments and stored items, and the serials box of a
// new item by its department.
#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

#include "items/ReglasItem.h"

namespace {

using R = ReglasItem;

// Departments: DEF, ROPA (plain), SER1 (never serials), SER2 (serials by
// default), SER3 (always serials), SERV (services), PROT (protected).
// Stored items: A (plain), S (serialised), C (composite), STOCK (plain with
// stock), DOS (two units).
class ConsultasFijas : public R::Consultas {
 public:
  // Answers from a fixed table. An id outside it, such as NADA in the cases, comes back with
  // Encontrado false and a serials setting of 0, which is what leads the check to refuse with a
  // beep.
  DatosDepartamentoItem DatosDepartamento(const QString& id) override {
    DatosDepartamentoItem d;
    d.idDepartamento = id;
    static const QMap<QString, int> seriales{{"DEF", 0}, {"ROPA", 0}, {"SER1", 1}, {"SER2", 2},
                                             {"SER3", 3}, {"SERV", 0}, {"PROT", 0}};
    d.Encontrado = seriales.contains(id);
    d.RequerirSeriales = seriales.value(id);
    d.EsServicio = id == QLatin1String("SERV");
    // ROPA carries an internal use mark and class 2 so that a case can tell whether the
    // department's data reaches the result.
    d.UsoInterno = id == QLatin1String("ROPA");
    d.ClaseI = id == QLatin1String("ROPA") ? 2 : 0;
    return d;
  }
  bool DepartamentoBloqueado(const QString& id) override { return id == QLatin1String("PROT"); }
  // DOS is the code with two units. Cases about serials, sizes, services and composites use it to
  // break the single unit rule.
  qint32 CantidadUnidadesItem(const QString& c) override { return c == QLatin1String("DOS") ? 2 : (c == "Z" ? -1 : 1); }
  bool TieneExistenciaSinSeriales(const QString& c) override { return c == QLatin1String("STOCK"); }
  bool RequiereSerialesGuardado(const QString& c) override { return c == QLatin1String("S"); }
};

// A plain existing article in ROPA that passes every rule.
R::Item base() {
  R::Item i;
  i.codigo = QStringLiteral("A");
  // An index of 0 is a valid choice. The cases use -1 for nothing selected.
  i.indiceMarca = 0;
  i.indiceDepartamento = 1;
  i.departamento = QStringLiteral("ROPA");
  // Equal to the chosen department, so the item counts as not having changed department. The
  // protected department rule depends on this comparison.
  i.departamentoCargado = QStringLiteral("ROPA");
  i.descripcion = QStringLiteral("camisa");
  i.usuario = QStringLiteral("ANA");
  return i;
}

struct Caso {
  // Also becomes the name of the generated test, so it may hold letters and digits and must be
  // unique in the table.
  const char* nombre;
  std::function<void(R::Item&)> preparar;
  bool aceptado;
  R::Aviso aviso;
  // Just the start of the message is compared, so the rest of its wording can change without
  // touching the case.
  const char* mensajeEmpieza;  // "" for no message
  // Optional extra check. It receives the item after validation as well as the result, because the
  // rules also correct fields of the item.
  std::function<void(const R::Item&, const R::Resultado&)> revisar = nullptr;
};

class Reglas : public ::testing::TestWithParam<Caso> {};

TEST_P(Reglas, DecideComoElCasoDice) {
  const Caso& c = GetParam();
  // Each case starts from an item that passes and is spoilt by its own lambda, so an unexpected
  // refusal points at what that lambda changed.
  R::Item item = base();
  c.preparar(item);
  ConsultasFijas consultas;
  // The item is modified in place: validation may turn serials or stock control on or off, change
  // the item type, clear the size range and rewrite the description.
  const R::Resultado r = R::ValidarItem(item, consultas);
  EXPECT_EQ(r.aceptado, c.aceptado);
  EXPECT_EQ(r.aviso, c.aviso);
  // The messages contain accented letters, so the literal has to be read as UTF-8 for the
  // comparison to match.
  const QString esperado = QString::fromUtf8(c.mensajeEmpieza);
  if (esperado.isEmpty())
    EXPECT_TRUE(r.mensaje.isEmpty()) << r.mensaje.toStdString();
  else
    EXPECT_TRUE(r.mensaje.startsWith(esperado)) << r.mensaje.toStdString();
  if (c.revisar) c.revisar(item, r);
}

// The first case breaks two rules, code DEF and no brand, and expects the code message, which
// fixes the order of those checks. A protected department is refused when newly chosen but
// accepted if already loaded, even as "prot". SER3 turns serials on for a new item, yet refuses an
// existing one without them. With serials, quantity mode 3 is refused while mode 2 passes. The
// description "  camisa\\r\\nazul " becomes "CAMISA  AZUL": trimmed, in capitals, with each line
// break character turned into a space.
const Caso kCasos[] = {
    {"CodigoDEFAntesQueTodo", [](R::Item& i) { i.codigo = "DEF"; i.indiceMarca = -1; }, false, R::Aviso::Mensaje,
     "Este código de Artículo se utiliza", [](const R::Item&, const R::Resultado& r) { EXPECT_TRUE(r.tituloCard); }},
    {"SinMarca", [](R::Item& i) { i.indiceMarca = -1; }, false, R::Aviso::ErrorValidacion,
     "Favor seleccione una marca válida",
     [](const R::Item&, const R::Resultado& r) { EXPECT_EQ(r.foco, R::Foco::Marca); }},
    {"SinDepartamento", [](R::Item& i) { i.indiceDepartamento = -1; }, false, R::Aviso::ErrorValidacion,
     "Favor seleccione un departamento válido",
     [](const R::Item&, const R::Resultado& r) { EXPECT_EQ(r.foco, R::Foco::Departamento); }},
    {"DepartamentoDEFSinPermiso", [](R::Item& i) { i.departamento = "DEF"; }, false, R::Aviso::Mensaje,
     "Favor seleccione un departamento diferente a DEF"},
    {"DepartamentoDEFConPermiso", [](R::Item& i) { i.departamento = "DEF"; i.permisoDepartamentoDEF = true; }, true,
     R::Aviso::Ninguno, ""},
    {"ProtegidoElegido", [](R::Item& i) { i.departamento = "PROT"; }, false, R::Aviso::Mensaje,
     "El departamento seleccionado PROT está protegido",
     [](const R::Item&, const R::Resultado& r) { EXPECT_TRUE(r.mensaje.contains("el usuario ANA no tiene")); }},
    {"ProtegidoYaCargadoEnOtraLetra", [](R::Item& i) { i.departamento = "PROT"; i.departamentoCargado = "prot"; },
     true, R::Aviso::Ninguno, ""},
    {"ProtegidoConPermiso", [](R::Item& i) { i.departamento = "PROT"; i.permisoDepartamentoProtegido = true; }, true,
     R::Aviso::Ninguno, ""},
    {"DepartamentoInexistentePita", [](R::Item& i) { i.departamento = "NADA"; }, false, R::Aviso::Pitido, ""},
    {"NuevoEnSiempreSeriales",
     [](R::Item& i) { i.agregar = true; i.codigo = "N"; i.departamento = "SER3"; i.departamentoCargado.clear(); },
     true, R::Aviso::Ninguno, "",
     [](const R::Item& i, const R::Resultado&) { EXPECT_TRUE(i.requiereSeriales); EXPECT_TRUE(i.inventariar); }},
    {"NuevoEnNuncaSeriales",
     [](R::Item& i) { i.agregar = true; i.codigo = "N"; i.departamento = "SER1"; i.requiereSeriales = true; }, true,
     R::Aviso::Ninguno, "", [](const R::Item& i, const R::Resultado&) { EXPECT_FALSE(i.requiereSeriales); }},
    {"ExistenteSinSerialesASiempreSeriales", [](R::Item& i) { i.departamento = "SER3"; }, false, R::Aviso::Mensaje,
     "El departamento seleccionado \"SER3\" es solo para Items serializados",
     [](const R::Item&, const R::Resultado& r) { EXPECT_EQ(r.tituloPropio, QString("Departamento no válido")); }},
    {"SerialesConDosUnidades", [](R::Item& i) { i.codigo = "DOS"; i.requiereSeriales = true; }, false,
     R::Aviso::Mensaje, "No se puede establecer un Item que requiera seriales y que maneje multiples unidades."},
    {"SerialesConTallas", [](R::Item& i) { i.requiereSeriales = true; i.indicePatron = 1; }, false, R::Aviso::Mensaje,
     "No se puede establecer un Item que requiera seriales y al mismo tiempo aplique tallas."},
    {"SerialesSobreExistencia", [](R::Item& i) { i.codigo = "STOCK"; i.requiereSeriales = true; }, false,
     R::Aviso::Mensaje, "Este Item STOCK actualmente no requiere seriales y tiene existencia registrada."},
    {"SerialesConDecimales", [](R::Item& i) { i.requiereSeriales = true; i.modoCantidad = 3; }, false,
     R::Aviso::Mensaje, "No se puede establecer un Item que requiera seriales y al mismo tiempo su modo"},
    {"SerialesConUnaPiezaPorRenglon",
     [](R::Item& i) { i.requiereSeriales = true; i.modoCantidad = 2; i.inventariar = false; }, true, R::Aviso::Ninguno,
     "", [](const R::Item& i, const R::Resultado&) { EXPECT_TRUE(i.inventariar); }},
    {"QuitarSerialesGuardados", [](R::Item& i) { i.codigo = "S"; }, false, R::Aviso::Mensaje,
     "No se puede quitar la condición \"Requiere Seriales\" al Item S"},
    {"ArticuloPasaAServicio",
     [](R::Item& i) { i.departamento = "SERV"; i.indicePatron = 2; i.patronDesde = 3; i.patronHasta = 9; }, true,
     R::Aviso::Ninguno, "",
     [](const R::Item& i, const R::Resultado&) {
       // The item entered as type 0, an article. Choosing a service department is enough to make
       // it type 2, and the reverse case brings type 2 back to 0. A composite, type 1, is refused
       // as a service instead of being converted.
       EXPECT_EQ(i.tipoItem, 2);
       // A service holds no stock, so stock control is switched off here, the opposite of what
       // serials do, which switch it on.
       EXPECT_FALSE(i.inventariar);
       EXPECT_FALSE(i.requiereSeriales);
       // The item came with size pattern 2 and range 3 to 9. Becoming a service resets the pattern
       // and, with it, the start of the range.
       EXPECT_EQ(i.indicePatron, 0);
       EXPECT_EQ(i.patronDesde, 0);
     }},
    {"ServicioConDosUnidades", [](R::Item& i) { i.codigo = "DOS"; i.departamento = "SERV"; }, false,
     R::Aviso::Mensaje, "No se puede definir este Item como servicio"},
    {"CompuestoNoEsServicio", [](R::Item& i) { i.codigo = "C"; i.tipoItem = 1; i.departamento = "SERV"; }, false,
     R::Aviso::Mensaje, "No puede establecerse como servicio a un Item compuesto"},
    {"ServicioVuelveAArticulo", [](R::Item& i) { i.tipoItem = 2; }, true, R::Aviso::Ninguno, "",
     [](const R::Item& i, const R::Resultado&) { EXPECT_EQ(i.tipoItem, 0); }},
    {"CompuestoSigueCompuesto", [](R::Item& i) { i.codigo = "C"; i.tipoItem = 1; }, true, R::Aviso::Ninguno, "",
     [](const R::Item& i, const R::Resultado&) { EXPECT_EQ(i.tipoItem, 1); }},
    {"CompuestoConDosUnidades", [](R::Item& i) { i.codigo = "DOS"; i.tipoItem = 1; }, false, R::Aviso::Mensaje,
     "No se puede definir este Item como compuesto o servicio"},
    {"DescripcionEnBlanco", [](R::Item& i) { i.descripcion = " \r\n  \n"; }, false, R::Aviso::Globo,
     "Debe ingresar un valor en el campo Descripción",
     [](const R::Item&, const R::Resultado& r) { EXPECT_EQ(r.foco, R::Foco::Descripcion); }},
    {"DescripcionDeDosLineas", [](R::Item& i) { i.descripcion = "  camisa\r\nazul "; }, true, R::Aviso::Ninguno, "",
     [](const R::Item& i, const R::Resultado&) { EXPECT_EQ(i.descripcion, QString("CAMISA  AZUL")); }},
    {"TallasConDosUnidades", [](R::Item& i) { i.codigo = "DOS"; i.indicePatron = 1; }, false, R::Aviso::Mensaje,
     "No se puede definir un Item que maneje multiples tallas"},
    {"NormalBorraElRango", [](R::Item& i) { i.patronDesde = 2; i.patronHasta = 5; }, true, R::Aviso::Ninguno, "",
     [](const R::Item& i, const R::Resultado& r) {
       // Pattern 0 means no sizes, so the range 2 to 5 has nothing to refer to and is cleared. The
       // next case has pattern 1 and keeps its upper end of 5.
       EXPECT_EQ(i.patronDesde, 0);
       EXPECT_EQ(i.patronHasta, 0);
       // The department data read during validation is handed back in the result, so a caller can
       // use it without asking again.
       EXPECT_TRUE(r.departamento.UsoInterno);
       EXPECT_EQ(r.departamento.ClaseI, 2);
     }},
    {"TallasConUnaUnidadGuardaElRango", [](R::Item& i) { i.indicePatron = 1; i.patronDesde = 2; i.patronHasta = 5; },
     true, R::Aviso::Ninguno, "", [](const R::Item& i, const R::Resultado&) { EXPECT_EQ(i.patronHasta, 5); }},
};

// Turns each table row into a separate test named after the case, so one can be run alone and a
// failure shows which rule it concerns.
INSTANTIATE_TEST_SUITE_P(Casos, Reglas, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

TEST(SerialesDepartamento, NuevoItemSigueASuDepartamento) {
  struct {
    // The department's serials setting: 0 leaves the box free and unticked, 1 locks it unticked, 2
    // ticks it but lets the user change it, and 3 locks it ticked.
    int ajuste;
    bool habilitado, marcado;
  } casos[] = {{0, true, false}, {1, false, false}, {2, true, true}, {3, false, true}};
  for (const auto& c : casos) {
    DatosDepartamentoItem d;
    d.Encontrado = true;
    d.RequerirSeriales = c.ajuste;
    // The box's present state is passed as the opposite of the expected one. A function that
    // merely returned what it was given would fail all four cases.
    const auto e = R::SerialesDepartamento(true, true, !c.marcado, d);
    EXPECT_EQ(e.habilitado, c.habilitado) << c.ajuste;
    EXPECT_EQ(e.marcado, c.marcado) << c.ajuste;
  }
}

TEST(SerialesDepartamento, ExistenteOSinEdicionQuedaComoEstaYBloqueado) {
  DatosDepartamentoItem d;
  // Setting 3 would tick the box of a new item in edition, so a box that stays unticked shows that
  // the department was not applied.
  d.RequerirSeriales = 3;
  // Two situations: an existing item being edited, and a new one outside edit mode. Either is
  // enough to lock the box and keep its present value.
  for (auto [edicion, agregar] : {std::pair{true, false}, std::pair{false, true}}) {
    const auto e = R::SerialesDepartamento(edicion, agregar, false, d);
    EXPECT_FALSE(e.habilitado);
    EXPECT_FALSE(e.marcado);
  }
}

}  // namespace
