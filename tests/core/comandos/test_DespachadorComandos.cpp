// The command dispatcher, row by row against fake neighbours: which card,
// browse list, window or routine each command number reaches; that every
// way in asks the command's right with the ribbon's rule; the execute
// handler's latch, routing and end of the activation mode; the backstage
// commands and the change of company.
#include <gtest/gtest.h>

#include <QObject>
#include <QVariant>

#include "MensajesGuionados.h"
#include "VecinosFalsos.h"
#include "comandos/DespachadorComandos.h"
#include "comandos/EstadoComandos.h"
#include "comandos/IAnfitrionComandos.h"
#include "comandos/TablaComandos.h"
#include "cinta/DefinicionCinta.h"

namespace {

// The main window as the dispatcher sees it: every call goes to the log.
class AnfitrionFalso : public IAnfitrionComandos {
 public:
  // Keeps a reference, not a copy, so host calls land in the same log as the fakes' own entries.
  // One string list can then prove the order between a card opening and a window call.
  explicit AnfitrionFalso(VecinosFalsos& v) : v_(v) {}
  QObject padre;
  bool tmfHabilitado = false, tmfActivo = false;
  int pitidos = 0;
  std::vector<bool> teclaControlEnReinicio;

  QWidget* VentanaDueno() override { return nullptr; }
  // The address of this member is what the tests compare with each request's padre, which shows
  // that the dispatcher hands over the host's object and not one of its own.
  QObject* PadreFichas() override { return &padre; }
  void Mostrar_PuntoDeVenta() override { v_.log << QStringLiteral("host.puntoDeVenta"); }
  // Writes the report type and then the title into one entry, so type 2 with "Listado General"
  // reads "host.reporte 2 Listado General", the form the report rows below are written in.
  void Reporte(qint32 tipo, const QString& titulo) override {
    v_.log << QStringLiteral("host.reporte %1 %2").arg(tipo).arg(titulo);
  }
  void AbrirOpcionesSistema() override { v_.log << QStringLiteral("host.opciones"); }
  void CerrarFormularioPrincipal() override { v_.log << QStringLiteral("host.cerrar"); }
  void ReiniciarSesion() override {
    teclaControlEnReinicio.push_back(EstadoComandos::TeclaControl());
    v_.log << QStringLiteral("host.reiniciarSesion");
  }
  void OcultarVentana() override { v_.log << QStringLiteral("host.ocultar"); }
  void RecargarVentana() override { v_.log << QStringLiteral("host.recargar"); }
  void MostrarVentana() override { v_.log << QStringLiteral("host.mostrar"); }
  bool TMFHabilitado() const override { return tmfHabilitado; }
  bool TMFActivo() const override { return tmfActivo; }
  // Counted apart from the log, so a beep can't disturb the exact log comparisons.
  void Pitido() override { ++pitidos; }

 private:
  VecinosFalsos& v_;
};

// Member order matters: anfitrion binds to v and d to anfitrion, so each must be built after the
// one it uses and is destroyed before it. GoogleTest builds a new fixture for each test, whereas
// the modes and the Control latch are reached through static functions of EstadoComandos and
// aren't members here.
class Despachador : public ::testing::Test {
 protected:
  VecinosFalsos v;
  MensajesGuionados mensajes;
  AnfitrionFalso anfitrion{v};
  DespachadorComandos d{anfitrion};
};

// Every card row as the command table lists it: the card, the key fields
// of its browse list in list mode (0: always the card), the first
// additional value.
struct FilaFicha {
  qint32 comando;
  int ficha;
  int listado;
  // Left out, it is an invalid QVariant, and the comparison then demands that the request carries
  // no value either. Only 20061 (true), 26164 (1) and 26176 (94) set it.
  QVariant extra1 = {};
};
// For example, {20031, 15, 3} means "ficha 15" normally and "listado 15/3" in list mode, while
// {20003, 6, 0} gives "ficha 6" in both. Commands 26029, 26031 and 26049 are absent because they
// don't follow this pattern; they have tests of their own. A new ordinary card row belongs here,
// since the tests that walk this list cover only what it names.
const FilaFicha kFichas[] = {
    {20001, 0, 1},  {20003, 6, 0},  {20005, 7, 1},  {20007, 8, 1},   {20011, 4, 0},  {20013, 3, 0},
    {20015, 5, 0},  {20017, 11, 0}, {20019, 1, 1},  {20021, 12, 0},  {20027, 13, 0}, {20029, 14, 0},
    {20031, 15, 3}, {20035, 19, 0}, {20037, 20, 1}, {20045, 22, 0},  {20051, 24, 0}, {20057, 26, 0},
    {20059, 28, 0}, {20061, 29, 0, true},           {20063, 30, 0},  {20065, 31, 0}, {20069, 32, 0},
    {20071, 34, 0}, {20073, 35, 0}, {20075, 36, 0}, {20077, 38, 0},  {20090, 39, 0}, {20094, 40, 0},
    {20100, 41, 0}, {25009, 2, 1},  {25011, 9, 0},  {25026, 37, 0},  {25034, 45, 0}, {25038, 51, 0},
    {26045, 62, 0}, {26047, 44, 0}, {26057, 48, 0}, {26059, 49, 0},  {26061, 50, 0}, {26063, 52, 0},
    {26067, 54, 0}, {26069, 55, 1}, {26071, 56, 0}, {26073, 57, 0},  {26077, 59, 0}, {26082, 60, 0},
    {26084, 61, 0}, {26086, 63, 0}, {26088, 64, 0}, {26090, 65, 0},  {26100, 66, 0}, {26102, 67, 0},
    {26108, 69, 0}, {26110, 70, 0}, {26114, 71, 0}, {26116, 72, 0},  {26118, 73, 0}, {26120, 74, 0},
    {26122, 75, 0}, {26124, 76, 0}, {26126, 77, 0}, {26128, 78, 0},  {26132, 82, 0}, {26134, 83, 0}, {26196, 90, 0},
    {26136, 79, 0}, {26144, 84, 0}, {26148, 85, 0}, {26158, 87, 0},  {26164, 89, 0, 1},
    {26166, 81, 0}, {26168, 91, 0}, {26170, 92, 0}, {26174, 93, 0},  {26176, 94, 0, 94},
    {26180, 95, 0}, {26230, 96, 0}, {26232, 97, 0},
};

TEST_F(Despachador, CadaFilaDeFichaAbreSuFichaConTodosLosDerechosYLaVentanaComoDueno) {
  for (const FilaFicha& f : kFichas) {
    v.log.clear();
    // Emptied on each pass so that front() below is this row's request and not the first one of
    // the loop.
    v.fichas.peticiones.clear();
    EXPECT_EQ(d.EjecutarComando(f.comando), DespachadorComandos::Resultado::Ejecutado) << f.comando;
    // Compares the whole log, so an extra window or browse list fails as surely as a wrong card.
    // Being an ASSERT, it ends the test before front() reads a request that may not have been
    // recorded.
    ASSERT_EQ(v.log, QStringList{QStringLiteral("ficha %1").arg(f.ficha)}) << f.comando;
    const PeticionFicha& p = v.fichas.peticiones.front();
    EXPECT_TRUE(p.clave.isEmpty()) << f.comando;
    EXPECT_FALSE(p.registroUnico) << f.comando;
    EXPECT_TRUE(p.permitirEditar && p.permitirEliminar && p.permitirAgregar) << f.comando;
    EXPECT_EQ(p.padre, &anfitrion.padre) << f.comando;
    EXPECT_EQ(p.extra1, f.extra1) << f.comando;
  }
  // The messages aren't cleared inside the loop, so this one check covers the whole list of rows.
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(Despachador, ModoListadoAbreLaListaDeLasFilasQueLoAdmitenYLaFichaDeLasDemas) {
  // The mode is switched on once, before the loop, and the dispatcher has to read it at each
  // command; d itself is told nothing.
  EstadoComandos::establecerModoListado(true);
  for (const FilaFicha& f : kFichas) {
    v.log.clear();
    d.EjecutarComando(f.comando);
    // The browse entry joins the card number and the count of key fields: 20005 expects "listado
    // 7/1", and 20031 expects "listado 15/3". A zero count falls back to the card even though list
    // mode is on.
    const QString esperado = f.listado > 0 ? QStringLiteral("listado %1/%2").arg(f.ficha).arg(f.listado)
                                           : QStringLiteral("ficha %1").arg(f.ficha);
    EXPECT_EQ(v.log, QStringList{esperado}) << f.comando;
  }
}

TEST_F(Despachador, FilasConClaveYListaFija) {
  // Runs the same two commands with list mode off and on and expects identical results, because
  // neither row may depend on the mode.
  for (bool listado : {false, true}) {
    EstadoComandos::establecerModoListado(listado);
    v.log.clear();
    v.fichas.peticiones.clear();
    // "Definir Impuesto": its one record, key "123".
    d.EjecutarComando(26029);
    ASSERT_EQ(v.fichas.peticiones.size(), 1u);
    EXPECT_EQ(v.fichas.peticiones[0].numero, 42);
    EXPECT_EQ(v.fichas.peticiones[0].clave, QStringLiteral("123"));
    EXPECT_TRUE(v.fichas.peticiones[0].registroUnico);
    // "Definir Correlativos": always its browse list, whatever the mode.
    d.EjecutarComando(26031);
    // The log isn't cleared between the two commands, so it must hold both entries in this order.
    // It also shows that 26029 opened its card, not a list, when the mode was on.
    EXPECT_EQ(v.log, (QStringList{QStringLiteral("ficha 42"), QStringLiteral("listado 43/2")})) << listado;
  }
}

TEST_F(Despachador, FilasQueLlamanVentanasYServicios) {
  // Each command is paired with its complete log. 26049 has two entries because the company card
  // is followed by a new choice of session company; no "host.recargar" follows, as the company
  // stays the same here. The clinica rows carry their own command number, which shows that it is
  // passed on to the window.
  const std::pair<qint32, QStringList> casos[] = {
      {20033, {QStringLiteral("host.puntoDeVenta")}},
      {20055, {QStringLiteral("opcionesReporte")}},
      {20067, {QStringLiteral("host.opciones")}},
      {25040, {QStringLiteral("agregarEvento")}},
      {26049, {QStringLiteral("ficha 46"), QStringLiteral("companiaSesion 0")}},
      {26051, {QStringLiteral("contrasena")}},
      {26053, {QStringLiteral("impresoraFiscal")}},
      {26150, {QStringLiteral("claveDEFPuntos")}},
      {26151, {QStringLiteral("conexionesPendientes")}},
      {26154, {QStringLiteral("catalogoWeb")}},
      {26156, {QStringLiteral("pedidosWeb")}},
      {26160, {QStringLiteral("materialTecnico")}},
      {26162, {QStringLiteral("imei[]")}},
      {26172, {QStringLiteral("browseServicios")}},
      {26182, {QStringLiteral("cfdi")}},
      {26198, {QStringLiteral("clinica 26198")}},
      {26200, {QStringLiteral("clinica 26200")}},
      {26202, {QStringLiteral("clinica 26202")}},
      {26204, {QStringLiteral("clinica 26204")}},
  };
  for (const auto& [comando, esperado] : casos) {
    v.log.clear();
    EXPECT_EQ(d.EjecutarComando(comando), DespachadorComandos::Resultado::Ejecutado) << comando;
    EXPECT_EQ(v.log, esperado) << comando;
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// These two rows ask for their right with the authorisation flag set, unlike the guarded windows
// further down, which ask without it. The message appears only once the right is granted.
TEST_F(Despachador, FuncionesDeshabilitadasPidenAutorizacionYLoDicen) {
  for (qint32 comando : {26035, 26037}) {
    mensajes.limpiar();
    v.seguridad.preguntas.clear();
    d.EjecutarComando(comando);
    ASSERT_EQ(v.seguridad.preguntas.size(), 1u);
    EXPECT_EQ(v.seguridad.preguntas[0].permiso, comando);
    EXPECT_TRUE(v.seguridad.preguntas[0].autorizacion);
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto,
              QStringLiteral("Esta función está temporalmente deshabilitada en esta versión de Velmora. La misma se "
                             "reactivará en una próxima actualización."));
  }
  // Refused, and nobody authorised: nothing is said.
  mensajes.limpiar();
  // With the right denied the result is Rechazado and the box count stays at zero, so these rows
  // skip the "No se tiene acceso" text that ordinary guarded commands show.
  v.seguridad.negados = {26035};
  EXPECT_EQ(d.EjecutarComando(26035), DespachadorComandos::Resultado::Rechazado);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(Despachador, FilasDeReporteNoHacenNadaVisibleNiPreguntanDerechos) {
  const std::pair<qint32, QString> casos[] = {
      {20041, QStringLiteral("2 Listado General")},
      {20049, QStringLiteral("5 Resumen de ventas")},
      {20080, QStringLiteral("22 Relación de Ventas")},
      {20082, QStringLiteral("23 Items más vendidos")},
      {20084, QStringLiteral("24 Items menos vendidos")},
      {20086, QStringLiteral("26 Items NO Vendidos")},
      {20088, QStringLiteral("25 Movimiento Inventario por Item")},
      {20092, QStringLiteral("27 Listado detallado de Comisiones")},
      {25015, QStringLiteral("11 Detalles de Ventas")},
  };
  // Denying everything makes the test meaningful: a report row that consulted the rights would
  // return Rechazado. The empty list of questions at the end goes further and shows that the right
  // wasn't even asked.
  v.seguridad.negarTodo = true;
  for (const auto& [comando, reporte] : casos) {
    v.log.clear();
    EXPECT_EQ(d.EjecutarComando(comando), DespachadorComandos::Resultado::Ejecutado);
    EXPECT_EQ(v.log, QStringList{QStringLiteral("host.reporte ") + reporte}) << comando;
  }
  EXPECT_TRUE(v.seguridad.preguntas.empty());
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(Despachador, NumerosFueraDeLaTablaNoHacenNada) {
  // 333 and kComandoSalir do mean something to AlEjecutarControl, but not here: EjecutarComando
  // looks only at the command table. An unknown number must end as SinAccion before any right is
  // asked, so it never produces a refusal box.
  for (qint32 comando : {26065, 0, -1, 333, 99999999, kComandoSalir}) {
    EXPECT_EQ(d.EjecutarComando(comando), DespachadorComandos::Resultado::SinAccion) << comando;
  }
  EXPECT_TRUE(v.log.isEmpty());
  EXPECT_TRUE(v.seguridad.preguntas.empty());
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(Despachador, SinElDerechoNadaSeAbreYSeDiceQueNoHayAcceso) {
  v.seguridad.negarTodo = true;
  // A mix of the row kinds: plain cards, host windows, services, the fixed record 26029, the fixed
  // list 26031 and the company card 26049. The last one must stop before its card, so the choice
  // of session company isn't reached either.
  const qint32 guardados[] = {20001, 20003, 20033, 20067, 25040, 26053, 26151, 26154, 26156,
                              26160, 26162, 26172, 26182, 26184, 26031, 26029, 26049, 20027,
                              26198, 26200, 26202, 26204};
  for (qint32 comando : guardados) {
    v.log.clear();
    mensajes.limpiar();
    EXPECT_EQ(d.EjecutarComando(comando), DespachadorComandos::Resultado::Rechazado) << comando;
    EXPECT_TRUE(v.log.isEmpty()) << comando << " " << v.log.join(',').toStdString();
    // Exactly one box for each refusal: none would leave the user without an explanation, and two
    // would mean that the rights check and the dispatcher had both spoken.
    ASSERT_EQ(mensajes.preguntas().size(), 1u) << comando;
    EXPECT_EQ(mensajes.ultima().texto,
              QStringLiteral("No se tiene acceso a esta ventana. Favor consulte al administrador del sistema."));
  }
  // The right is the command's, asked as the ribbon asks it; the security
  // cards' rights belong to their own module.
  for (const auto& p : v.seguridad.preguntas) {
    EXPECT_FALSE(p.autorizacion) << p.permiso;
    EXPECT_FALSE(p.mensaje) << p.permiso;
    EXPECT_EQ(p.usuario, QStringLiteral("ana"));
    EXPECT_EQ(p.modulo, p.permiso == 20027 ? QStringLiteral("SEGURIDAD") : QString()) << p.permiso;
  }
  // Options of the reports are refused without a word; the user's own
  // password and the cards the ribbon gives everyone are not guarded here.
  v.log.clear();
  mensajes.limpiar();
  EXPECT_EQ(d.EjecutarComando(20055), DespachadorComandos::Resultado::Rechazado);
  EXPECT_EQ(d.EjecutarComando(26051), DespachadorComandos::Resultado::Ejecutado);
  EXPECT_EQ(d.EjecutarComando(26120), DespachadorComandos::Resultado::Ejecutado);
  // Everything is still denied at this point, so these two entries show that 26051 and 26120 don't
  // depend on the rights. The refused 20055 must leave no entry at all.
  EXPECT_EQ(v.log, (QStringList{QStringLiteral("contrasena"), QStringLiteral("ficha 74")}));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(Despachador, ModuloDeSeguridadParaUsuariosGruposYPermisos) {
  for (qint32 comando : {20027, 20029, 20051}) {
    v.seguridad.preguntas.clear();
    d.EjecutarComando(comando);
    ASSERT_EQ(v.seguridad.preguntas.size(), 1u);
    EXPECT_EQ(v.seguridad.preguntas[0].modulo, QStringLiteral("SEGURIDAD")) << comando;
  }
  // A grant of the main module under the same number does not open them.
  d.establecerPermiso([](qint32, const QString& modulo) { return modulo.isEmpty(); });
  v.log.clear();
  EXPECT_EQ(d.EjecutarComando(20027), DespachadorComandos::Resultado::Rechazado);
  EXPECT_TRUE(v.log.isEmpty());
}

TEST_F(Despachador, ElDerechoSeDecidePorLaMismaReglaQueLaCinta) {
  std::vector<std::pair<qint32, QString>> preguntados;
  // Replaces the check that otherwise goes to the security service. The function notes each
  // question and denies only 20019, so the test can count the questions and see the answer obeyed.
  d.establecerPermiso([&](qint32 c, const QString& m) {
    preguntados.emplace_back(c, m);
    return c != 20019;
  });
  d.EjecutarComando(20001);
  EXPECT_EQ(d.EjecutarComando(20019), DespachadorComandos::Resultado::Rechazado);
  // One question for each command, no more. The ASSERT also guards the two indexed reads that
  // follow.
  ASSERT_EQ(preguntados.size(), 2u);
  EXPECT_EQ(preguntados[0].first, 20001);
  EXPECT_EQ(preguntados[1].first, 20019);
  // Once a function has been set, the security service must not be asked as well, or two rules
  // could decide the same command.
  EXPECT_TRUE(v.seguridad.preguntas.empty());
  EXPECT_EQ(v.log, QStringList{QStringLiteral("ficha 0")});
}

// The category picks the route: "VELMORA" goes to the command table, "REPORTES" to the report
// launcher and an empty one to the backstage commands. kComandoSalir closes the window even under
// the unrelated category "OTRA". Five calls leave four entries, because 20003 with an empty
// category does nothing.
TEST_F(Despachador, EjecucionRutaPorCategoria) {
  d.AlEjecutarControl(20003, QStringLiteral("VELMORA"));
  d.AlEjecutarControl(333, QStringLiteral("REPORTES"));
  d.AlEjecutarControl(kComandoCerrarSesion, QString());
  d.AlEjecutarControl(20003, QString());  // not a backstage command: nothing
  d.AlEjecutarControl(kComandoSalir, QStringLiteral("OTRA"));
  EXPECT_EQ(v.log, (QStringList{QStringLiteral("ficha 6"), QStringLiteral("lanzadorReporte"),
                                QStringLiteral("host.reiniciarSesion"), QStringLiteral("host.cerrar")}));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(Despachador, LatchDeControlAlrededorDeCadaComando) {
  // The inputs are the two TMF flags of the host and the latch as it stood before the command; the
  // outputs are the latch while the command runs and whether to beep.
  struct Caso {
    bool tmfHabilitado, tmfActivo, antes;
    bool durante;
    bool pitido;
  };
  // With TMF disabled the latch is set whatever it was before. With TMF enabled and active it is
  // cleared. With TMF enabled but inactive it keeps its earlier value, and the beep sounds only if
  // that value was true, as in the last row.
  const Caso casos[] = {
      {false, false, false, true, false},
      {false, true, true, true, false},
      {true, true, true, false, false},
      {true, false, false, false, false},
      {true, false, true, true, true},
  };
  for (const Caso& c : casos) {
    bool pitar = false;
    // The rule is first checked alone as a static function, then again through AlEjecutarControl,
    // so a failure shows whether the rule or its use in the handler is wrong.
    EXPECT_EQ(DespachadorComandos::TeclaControlAntesDeComando(c.tmfHabilitado, c.tmfActivo, c.antes, &pitar),
              c.durante);
    EXPECT_EQ(pitar, c.pitido);

    anfitrion.tmfHabilitado = c.tmfHabilitado;
    anfitrion.tmfActivo = c.tmfActivo;
    anfitrion.pitidos = 0;
    EstadoComandos::establecerTeclaControl(c.antes);
    v.fichas.teclaControlAlAbrir.clear();
    d.AlEjecutarControl(20003, QStringLiteral("VELMORA"));
    ASSERT_EQ(v.fichas.teclaControlAlAbrir.size(), 1u);
    // The fake notes the latch at the moment the card opens. Reading it after the command would
    // prove nothing, since the handler has cleared it by then.
    EXPECT_EQ(v.fichas.teclaControlAlAbrir[0], c.durante);
    EXPECT_EQ(anfitrion.pitidos, c.pitido ? 1 : 0);
    // Cleared after every ribbon command.
    EXPECT_FALSE(EstadoComandos::TeclaControl());
  }
}

TEST_F(Despachador, ModoActivacionTerminaTrasUnComandoDeLaCintaYReiniciaLaSesion) {
  // The right is denied, but the fake grants it when it is offered in activation mode. Both
  // settings are needed to send the command through the offer and still open its card.
  v.seguridad.negados = {20003};
  v.seguridad.concederEnActivacion = true;
  EstadoComandos::establecerModoActivacionPermisos(true);
  d.AlEjecutarControl(20003, QStringLiteral("VELMORA"));
  // The refused right was offered (and granted) by the check, then the card
  // opened, then the mode ended with its message and a new login.
  EXPECT_EQ(v.log, (QStringList{QStringLiteral("oferta 20003"), QStringLiteral("ficha 6"),
                                QStringLiteral("host.reiniciarSesion")}));
  EXPECT_FALSE(EstadoComandos::ModoActivacionPermisos());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Operación Finalizada"));
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("Acaba de finalizar la modalidad de activación de permisos\r\n\r\nA continuación reinice "
                           "sesión para verificar los cambios"));
  // The style is a set of combined flags, so the icon is tested by its mask and not by equality,
  // which would also fix the buttons.
  EXPECT_EQ(mensajes.ultima().estilo & vb::Information, vb::Information);

  // The next command runs normally: refused, and told so.
  v.log.clear();
  mensajes.limpiar();
  // 20003 is still in negados and the mode is off, so no offer is made and the ordinary refusal
  // box appears. The title check makes sure that the closing message isn't shown a second time.
  d.AlEjecutarControl(20003, QStringLiteral("VELMORA"));
  EXPECT_TRUE(v.log.isEmpty());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_NE(mensajes.ultima().titulo, QStringLiteral("Operación Finalizada"));
}

// A refused command ends the mode just as a granted one does. The mode lasts for one ribbon
// command, whatever its result.
TEST_F(Despachador, ModoActivacionRechazadoNoAbreNadaYTambienTermina) {
  v.seguridad.negados = {20001};
  EstadoComandos::establecerModoActivacionPermisos(true);
  d.AlEjecutarControl(20001, QStringLiteral("VELMORA"));
  // The check made its offer (declined); no second refusal box.
  EXPECT_EQ(v.log, QStringList{QStringLiteral("host.reiniciarSesion")});
  // The single box is the closing message. Outside the activation mode this same refusal would
  // have shown the "No se tiene acceso" box instead.
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Operación Finalizada"));
  EXPECT_FALSE(EstadoComandos::ModoActivacionPermisos());

  // The report button ends it too; a backstage command does not.
  EstadoComandos::establecerModoActivacionPermisos(true);
  v.log.clear();
  d.AlEjecutarControl(kComandoSeleccionarCompania, QString());
  EXPECT_TRUE(EstadoComandos::ModoActivacionPermisos());
  d.AlEjecutarControl(333, QStringLiteral("REPORTES"));
  EXPECT_FALSE(EstadoComandos::ModoActivacionPermisos());
  // Looks only at the last entry, because the report launcher writes its own before the new login
  // is requested.
  EXPECT_EQ(v.log.last(), QStringLiteral("host.reiniciarSesion"));
}

TEST_F(Despachador, SeleccionarCompaniaConUnaSolaAvisaYNoTocaLaVentana) {
  // Zero companies is treated like one: with nothing to choose from, the user gets the notice. The
  // empty log shows that the window isn't hidden first, which would make it flicker for no reason.
  for (qint32 numero : {0, 1}) {
    v.companias.numero = numero;
    mensajes.limpiar();
    d.EjecutarComandoBackstage(kComandoSeleccionarCompania);
    EXPECT_TRUE(v.log.isEmpty());
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Solo hay una compañía registrada en el sistema"));
    EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
    EXPECT_EQ(mensajes.ultima().estilo & vb::Exclamation, vb::Exclamation);
  }
}

TEST_F(Despachador, SeleccionarCompaniaConVariasOcultaEligeRecargaYMuestra) {
  v.companias.numero = 2;
  d.EjecutarComandoBackstage(kComandoSeleccionarCompania);
  // The order is the point: hide, choose, reload, show. Reloading before showing keeps the user
  // from seeing the window with the data of the previous company.
  EXPECT_EQ(v.log, (QStringList{QStringLiteral("host.ocultar"),
                                QStringLiteral("seleccionarCompania cancelar=1 solo=0 fija=[]"),
                                QStringLiteral("host.recargar"), QStringLiteral("host.mostrar")}));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(Despachador, FichaDeCompaniasEligeDeNuevoYRecargaSoloSiCambio) {
  v.companias.datos.idCompania = QStringLiteral("ACME");
  v.companias.datos.idCompaniaSede = QStringLiteral("DEF");
  d.EjecutarComando(26049);
  EXPECT_EQ(v.log, (QStringList{QStringLiteral("ficha 46"), QStringLiteral("companiaSesion 0")}));

  v.log.clear();
  v.companias.siguiente = v.companias.datos;
  // Starting from a copy, only the branch changes, from ACME/DEF to ACME/SUC2. That alone must
  // cause the reload, so a comparison of idCompania by itself wouldn't be enough.
  v.companias.siguiente.idCompaniaSede = QStringLiteral("SUC2");
  d.EjecutarComando(26049);
  EXPECT_EQ(v.log, (QStringList{QStringLiteral("ficha 46"), QStringLiteral("companiaSesion 0"),
                                QStringLiteral("host.recargar")}));
}

TEST(TablaComandos, UnaFilaPorComandoYFichasEnSuRango) {
  std::set<qint32> vistos;
  for (const auto& f : TablaComandos::filas()) {
    // insert() reports false in its second value when the number is already there, so a command
    // listed twice fails here with its number.
    EXPECT_TRUE(vistos.insert(f.comando).second) << f.comando;
    // Only these three kinds of action open a card or its list, so the range 0 to 97 is checked
    // for them alone.
    const bool conFicha = f.accion == TablaComandos::Accion::Ficha ||
                          f.accion == TablaComandos::Accion::ListadoSiempre ||
                          f.accion == TablaComandos::Accion::Companias;
    if (conFicha) {
      EXPECT_GE(f.ficha, 0) << f.comando;
      EXPECT_LE(f.ficha, 97) << f.comando;
    }
    // Compares addresses, not contents: buscar must return the very row of the table, which also
    // requires filas() to give access to the table and not to a copy.
    EXPECT_EQ(TablaComandos::buscar(f.comando), &f);
  }
  EXPECT_EQ(TablaComandos::buscar(26065), nullptr);
}

}  // namespace
