/*
 * Builds ribbons with ReglasCinta::construir and checks which tabs, groups and buttons come out,
 * with what texts and images, and which buttons are enabled. A test fills an EntornoCinta
 * (country, rights, sales area, sale windows), gets a CintaCompleta back and looks into it with
 * buscar, hayGrupo and titulosPestanas. Presence and availability are separate results: a command
 * that does not apply gives an empty search, while a refused right leaves the button in place with
 * disponible false. Rights are answered by the permiso callback when a test sets one, otherwise by
 * the ServiciosSeguridad lent through the service registry.
 */
#include <gtest/gtest.h>

#include <set>

#include <QStringList>

#include "ServicioPrestado.h"
#include "cinta/ReglasCinta.h"
#include "ServiciosSeguridad.h"

namespace {

// Finds the buttons of a command, tab by tab.
struct Hallazgo {
  // Tab and group titles are stored by value next to a copy of the button, so a result remains
  // usable after the ribbon it was found in is gone. Several tests search a temporary ribbon and
  // depend on that.
  QString pestana, grupo;
  BotonCinta boton;
};
// Returns matches in ribbon order: tabs first, then groups, then buttons. A command can occur
// several times (20001 appears in four tabs when the web tab is present), so callers check the
// size before they take r[0] as the button.
std::vector<Hallazgo> buscar(const CintaCompleta& c, qint32 comando) {
  std::vector<Hallazgo> out;
  for (const auto& p : c.pestanas)
    for (const auto& g : p.grupos)
      for (const auto& b : g.botones)
        if (b.comando == comando) out.push_back({p.titulo, g.titulo, b});
  return out;
}
// Keeps the ribbon's order, so comparing the list checks the position of the tabs as well as their
// presence.
QStringList titulosPestanas(const CintaCompleta& c) {
  QStringList t;
  for (const auto& p : c.pestanas) t << p.titulo;
  return t;
}
// Both titles must match along one path: a group with the right title under another tab does not
// count.
bool hayGrupo(const CintaCompleta& c, const QString& pestana, const QString& grupo) {
  for (const auto& p : c.pestanas)
    if (p.titulo == pestana)
      for (const auto& g : p.grupos)
        if (g.titulo == grupo) return true;
  return false;
}

// Grants every right, so that what a test sees depends on the other fields it sets. The tax
// initials are filled in because button texts are composed with them, as in "Retenciones IVA".
EntornoCinta todoPermitido() {
  EntornoCinta e;
  e.permiso = [](qint32) { return true; };
  e.siglasImpuesto = QStringLiteral("IVA");
  return e;
}

// Security that grants everything except the listed commands, and records
// how it was asked.
class SeguridadFalsa : public ServiciosSeguridad {
 public:
  // Commands to refuse; everything outside the set is granted.
  std::set<qint32> negados;
  // Hold the arguments of the latest call only, since each call overwrites them.
  QString usuario, modulo;
  // These accumulate with "or": one call that passes true keeps them true. Finding them false
  // after a build therefore proves that none of its calls passed true.
  bool autorizacion = false, mensaje = false;
  bool VerificarPermiso(qint32 p, const QString& u, const QString& m, bool a, bool msg, QString*) override {
    usuario = u;
    modulo = m;
    autorizacion = autorizacion || a;
    mensaje = mensaje || msg;
    return !negados.count(p);
  }
};

// One row holds three switches for the environment and then five expected results. Rows are filled
// by position, so the order of the fields matters: in "Venezuela" the first true sets venezuela,
// and the fourth and fifth say that 26122 and 26136 must appear.
struct CasoPais {
  const char* nombre;
  bool venezuela, mexico, desarrollo;
  bool con26122, con26136, conDocumentos, con26182, con26174;
};

class ReglasPorPais : public ::testing::TestWithParam<CasoPais> {};

// The rows fix these rules: 26122 and 26136 need Venezuela, the Documentos group and 26182 appear
// for Mexico or for development, and 26174 needs development. "MexicoDesarrollo" checks that the
// two switches together take nothing away.
TEST_P(ReglasPorPais, MuestraLoQueCorrespondeAlPais) {
  const CasoPais& k = GetParam();
  EntornoCinta e = todoPermitido();
  e.venezuela = k.venezuela;
  e.mexico = k.mexico;
  e.entornoDesarrollo = k.desarrollo;
  const CintaCompleta c = ReglasCinta::construir(e);
  EXPECT_EQ(!buscar(c, 26122).empty(), k.con26122);
  EXPECT_EQ(!buscar(c, 26136).empty(), k.con26136);
  EXPECT_EQ(hayGrupo(c, QStringLiteral("Ventas"), QStringLiteral("Documentos")), k.conDocumentos);
  EXPECT_EQ(!buscar(c, 26182).empty(), k.con26182);
  EXPECT_EQ(!buscar(c, 26174).empty(), k.con26174);
}

// The lambda makes nombre the suffix of the test's name. GoogleTest demands unique suffixes of
// ASCII letters, digits and underscores, so a new row cannot be called "México" or repeat a name.
INSTANTIATE_TEST_SUITE_P(
    Paises, ReglasPorPais,
    ::testing::Values(CasoPais{"Otro", false, false, false, false, false, false, false, false},
                      CasoPais{"Venezuela", true, false, false, true, true, false, false, false},
                      CasoPais{"Mexico", false, true, false, false, false, true, true, false},
                      CasoPais{"Desarrollo", false, false, true, false, false, true, true, true},
                      CasoPais{"MexicoDesarrollo", false, true, true, false, false, true, true, true}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(ReglasCinta, RetencionesVenezolanasLlevanLasSiglasDelImpuesto) {
  EntornoCinta e = todoPermitido();
  e.venezuela = true;
  const auto r = buscar(ReglasCinta::construir(e), 26122);
  // A hard assertion, because the lines below index r[0] and would read past the end of an empty
  // result.
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].pestana, QStringLiteral("Compras"));
  EXPECT_EQ(r[0].boton.titulo, QStringLiteral("Retenciones IVA"));
  EXPECT_EQ(r[0].boton.tooltip, QStringLiteral("Gestionar Retenciones IVA"));
  EXPECT_TRUE(r[0].boton.descripcion.startsWith(QStringLiteral("Permite visualizar las retenciones de IVA practicadas")));
}

TEST(ReglasCinta, PestanasSegunSeaServidorWeb) {
  const QStringList normal = {"Inventario", "Compras", "Servicios", "Ventas", "Caja y Bancos", "Cuentas"};
  EntornoCinta e = todoPermitido();
  CintaCompleta c = ReglasCinta::construir(e);
  EXPECT_EQ(titulosPestanas(c), normal);
  // seleccionada is an index, so it is checked through the title: once the web tab goes in front,
  // Inventario moves from position 0 to 1 and must still be the selected tab.
  EXPECT_EQ(c.pestanas[c.seleccionada].titulo, QStringLiteral("Inventario"));

  e.servidorVWeb = true;
  c = ReglasCinta::construir(e);
  EXPECT_EQ(titulosPestanas(c), QStringList{"VelmoraWeb"} + normal);
  EXPECT_EQ(c.pestanas[c.seleccionada].titulo, QStringLiteral("Inventario"));
  // Only the web tab goes without the report group.
  for (const auto& p : c.pestanas) {
    // Stops here if a tab has no groups, since back() on an empty container is undefined.
    ASSERT_FALSE(p.grupos.empty());
    const GrupoCinta& ultimo = p.grupos.back();
    // Comparing two booleans checks both directions: an ordinary tab must end in Reportes, and the
    // web tab must not.
    EXPECT_EQ(ultimo.titulo == QStringLiteral("Reportes"), p.titulo != QStringLiteral("VelmoraWeb")) << p.titulo.toStdString();
  }
}

TEST(ReglasCinta, BotonDeReportes) {
  EntornoCinta e;
  // Every right is refused, so the disponible expected below shows that this button does not
  // depend on one.
  e.permiso = [](qint32) { return false; };
  const auto r = buscar(ReglasCinta::construir(e), 333);
  // One button for each of the six ordinary tabs; the web tab is not in this environment.
  ASSERT_EQ(r.size(), 6u);
  for (const auto& h : r) {
    EXPECT_EQ(h.grupo, QStringLiteral("Reportes"));
    EXPECT_EQ(h.boton.categoria, QStringLiteral("REPORTES"));
    EXPECT_EQ(h.boton.imagen, 408);
    EXPECT_EQ(h.boton.titulo, QStringLiteral("Emitir Reportes"));
    EXPECT_TRUE(h.boton.separadorAntes);
    EXPECT_TRUE(h.boton.disponible);
  }
}

struct CasoDerecho {
  qint32 comando;
  bool disponibleSinDerechos;
};
class ReglasDerechos : public ::testing::TestWithParam<CasoDerecho> {};

TEST_P(ReglasDerechos, SinDerechosSoloQuedanLosQueNoPreguntan) {
  EntornoCinta e;
  // 26182 is on the ribbon only for Mexico or development. Without this its row would stop at the
  // check for an empty result.
  e.mexico = true;
  e.permiso = [](qint32) { return false; };
  const auto r = buscar(ReglasCinta::construir(e), GetParam().comando);
  // Without this check a command that vanished from the ribbon would pass, as the loop would have
  // nothing to compare.
  ASSERT_FALSE(r.empty());
  for (const auto& h : r) EXPECT_EQ(h.boton.disponible, GetParam().disponibleSinDerechos);
}

INSTANTIATE_TEST_SUITE_P(Derechos, ReglasDerechos,
                         ::testing::Values(CasoDerecho{20003, false}, CasoDerecho{20001, false},
                                           CasoDerecho{26073, false}, CasoDerecho{26182, true},
                                           CasoDerecho{26120, true}, CasoDerecho{333, true}));

TEST(ReglasCinta, DerechoNegadoDeshabilitaSoloEseBoton) {
  SeguridadFalsa seg;
  seg.negados = {20003};
  // No permiso is set in this environment, so the rules turn to the lent service. The registry
  // gets a pointer to a local object, which is why it is withdrawn before the test ends.
  PrestarServicio<ServiciosSeguridad>(&seg);
  EntornoCinta e;
  e.usuario = QStringLiteral("ANA");
  const CintaCompleta c = ReglasCinta::construir(e);
  // Withdrawn straight after the build and ahead of the expectations, so that later tests, such as
  // the one without any security, do not find this object.
  RegistroServicios::Retirar<ServiciosSeguridad>();
  EXPECT_EQ(seg.usuario, QStringLiteral("ANA"));
  EXPECT_TRUE(seg.modulo.isEmpty());
  // Building the ribbon only queries rights: it must request neither an authorisation nor a
  // message, for any button.
  EXPECT_FALSE(seg.autorizacion);
  EXPECT_FALSE(seg.mensaje);
  for (const auto& p : c.pestanas)
    for (const auto& g : p.grupos)
      for (const auto& b : g.botones) EXPECT_EQ(b.disponible, b.comando != 20003) << b.comando;
}

TEST(ReglasCinta, SinSeguridadInstaladaSeNiegaTodo) {
  // With neither a callback nor a service the answer is a refusal. The button is still on the
  // ribbon, only disabled. This relies on no earlier test leaving a service registered.
  const auto r = buscar(ReglasCinta::construir(EntornoCinta{}), 20069);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_FALSE(r[0].boton.disponible);
}

TEST(ReglasCinta, TitulosDeLaTablaDeCadenas) {
  const CintaCompleta c = ReglasCinta::construir(todoPermitido());
  const std::pair<qint32, const char*> casos[] = {
      {20003, "Depósitos"}, {20005, "Departamentos"}, {20007, "Marcas"}, {25009, "Items"}};
  for (const auto& [comando, titulo] : casos) {
    const auto r = buscar(c, comando);
    ASSERT_EQ(r.size(), 1u) << comando;
    EXPECT_EQ(r[0].boton.titulo, QString::fromUtf8(titulo));
  }
}

TEST(ReglasCinta, AreaDeVentasDeConsultorio) {
  EntornoCinta e = todoPermitido();
  e.area.grupoNombreSingular = QStringLiteral("Consultorio Dental");
  e.area.mesaNombrePlural = QStringLiteral("Unidades");
  e.area.icono = 26166;
  e.area.iconoNombre = QStringLiteral("Ventas Consultorio");
  e.area.nombre = QStringLiteral("Punto de ventas consultorio");
  const CintaCompleta c = ReglasCinta::construir(e);
  // Points into c, as area does further down, so c must stay alive and unchanged while they are
  // used.
  const PestanaCinta* ventas = nullptr;
  for (const auto& p : c.pestanas)
    if (p.titulo == QStringLiteral("Ventas")) ventas = &p;
  ASSERT_NE(ventas, nullptr);
  const GrupoCinta* area = nullptr;
  for (const auto& g : ventas->grupos)
    if (g.titulo == QStringLiteral("Consultorio Dental")) area = &g;
  ASSERT_NE(area, nullptr);
  QStringList titulos;
  for (const auto& b : area->botones) titulos << b.titulo;
  // The clinic's own windows follow the sales-area button.
  EXPECT_EQ(titulos, (QStringList{"Ambientes", "Unidades", "Comanderas", "Razones de Cancelación", "Ventas Consultorio",
                                  "Área de Atención", "Citas", "Historial Clínico", "Ficha Clínica", "Odontograma"}));
  // Index 4 is the sales-area button: four buttons come before it and the clinic's windows take 5
  // to 9.
  const BotonCinta& ventasArea = area->botones[4];
  // The icon number 26166 serves as both command and image, while the title comes from iconoNombre
  // and the tooltip from nombre.
  EXPECT_EQ(ventasArea.comando, 26166);
  EXPECT_EQ(ventasArea.imagen, 26166);
  EXPECT_EQ(ventasArea.tooltip, QStringLiteral("Punto de ventas consultorio"));
  EXPECT_TRUE(ventasArea.separadorAntes);
  QList<qint32> comandos;
  for (size_t i = 5; i < area->botones.size(); ++i) comandos << area->botones[i].comando;
  EXPECT_EQ(comandos, (QList<qint32>{26196, 26198, 26200, 26202, 26204}));
}

// A restaurant's ribbon offers none of the clinic's windows, anywhere.
TEST(ReglasCinta, RestaurantSinVentanasDeClinica) {
  EntornoCinta e = todoPermitido();
  e.area.icono = 26120;
  const CintaCompleta c = ReglasCinta::construir(e);
  for (qint32 comando : {26196, 26198, 26200, 26202, 26204}) EXPECT_TRUE(buscar(c, comando).empty()) << comando;
  // The sales-area button itself is present, so the clinic's commands are not missing merely
  // because the whole group is.
  ASSERT_EQ(buscar(c, 26120).size(), 1u);
}

TEST(ReglasCinta, CopiasDeClientesConSuPropioTexto) {
  EntornoCinta e = todoPermitido();
  // Adds the web tab in front, which makes r[0] the web copy of the button and r[1] the one in
  // Servicios.
  e.servidorVWeb = true;
  const auto r = buscar(ReglasCinta::construir(e), 20001);
  QStringList donde;
  for (const auto& h : r) donde << h.pestana;
  EXPECT_EQ(donde, (QStringList{"VelmoraWeb", "Servicios", "Ventas", "Cuentas"}));
  EXPECT_TRUE(r[0].boton.descripcion.startsWith(QStringLiteral("Si existe una relación comercial")));
  EXPECT_EQ(r[1].boton.descripcion, QStringLiteral("Permite mantener una tabla de Clientes"));
}

TEST(ReglasCinta, ImagenPropiaDeCfdi) {
  EntornoCinta e = todoPermitido();
  e.mexico = true;
  const auto r = buscar(ReglasCinta::construir(e), 26182);
  ASSERT_EQ(r.size(), 1u);
  // This button shows an image with a number other than its own command, 26182.
  EXPECT_EQ(r[0].boton.imagen, 26136);
  EXPECT_EQ(r[0].boton.categoria, QStringLiteral("VELMORA"));
}

TEST(ReglasCinta, Backstage) {
  for (bool opciones : {false, true}) {
    EntornoCinta e;
    e.opcionesPermitidas = opciones;
    const CintaCompleta c = ReglasCinta::construir(e);
    QStringList titulos;
    for (const auto& b : c.backstage) {
      titulos << b.titulo;
      // The type is compared along with the id, so an entry of another type that has the same
      // number is still expected to be enabled.
      if (b.tipo == ElementoBackstage::Tipo::Pagina && b.id == kPaginaOpciones) {
        EXPECT_EQ(b.disponible, opciones);
      } else {
        EXPECT_TRUE(b.disponible) << b.titulo.toStdString();
      }
    }
    // The list is the same on both passes: the options page without permission is disabled, not
    // removed.
    EXPECT_EQ(titulos, (QStringList{"Seleccionar Compañía", "Seguridad", "Datos y Compañías", "Conexión VelmoraCloud",
                                    "Opciones del Sistema", "Cerrar sesión", "Salir de Velmora"}));
    EXPECT_EQ(c.paginaInicial, kPaginaSeguridad);
  }
}

}  // namespace

namespace {

// The ribbon offers only the sale windows the company ticked, whatever
// rights the session holds (an administrator holds them all).
TEST(ReglasCinta, SoloLasVentanasDeVentaQueLaEmpresaEligio) {
  // Reading the first row: kTienda and kOficina are ticked, so 20069 and 20033 appear; kRestaurant
  // is not, so an area of 26120 loses its group.
  const struct {
    VentanasVentaCinta ventas;
    qint32 area;  // the workstation's sales-area window
    // Expected presence of command 20069, of command 20033 and of the sales-area group, in that
    // order.
    bool oficina, tienda, grupoArea;
  } casos[] = {
      {VentanasVentaCinta::DeMarcas(VentanasVentaCinta::kTienda | VentanasVentaCinta::kOficina), 26120, true, true,
       false},
      {VentanasVentaCinta::DeMarcas(VentanasVentaCinta::kRestaurant), 26120, false, false, true},
      {VentanasVentaCinta::DeMarcas(VentanasVentaCinta::kOficina), 26120, true, false, false},
      // A clinic's workstation keeps its own sales area.
      {VentanasVentaCinta::DeMarcas(VentanasVentaCinta::kOficina), 26166, true, false, true},
      // Nothing stored: everything, as before.
      {VentanasVentaCinta{}, 26120, true, true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ventas.Marcas());
    EntornoCinta e = todoPermitido();
    e.ventas = c.ventas;
    e.area.icono = c.area;
    // The same title is used for every row, the clinic's included, so that one hayGrupo call can
    // look for the area's group.
    e.area.grupoNombreSingular = QStringLiteral("Restaurant");
    const CintaCompleta cinta = ReglasCinta::construir(e);
    EXPECT_EQ(!buscar(cinta, 20069).empty(), c.oficina);
    EXPECT_EQ(!buscar(cinta, 20033).empty(), c.tienda);
    EXPECT_EQ(hayGrupo(cinta, QStringLiteral("Ventas"), QStringLiteral("Restaurant")), c.grupoArea);
    // With neither sale window the group that holds them is not left empty.
    EXPECT_EQ(hayGrupo(cinta, QStringLiteral("Ventas"), QStringLiteral("Operaciones")), c.oficina || c.tienda);
    // These three commands come and go together with the sales-area group.
    for (qint32 comando : {26114, 26118, 26116}) EXPECT_EQ(!buscar(cinta, comando).empty(), c.grupoArea) << comando;
  }
}

}  // namespace
