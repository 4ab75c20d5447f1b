/*
 * Holds the command table as a list of rows and finds a row by its command number. Small builder
 * functions fill in the fields that differ from the defaults of Fila, and construir puts the rows
 * together once, on first use. The lookup index is also built once and points into that same list,
 * so the list must never change afterwards.
 */
#include "comandos/TablaComandos.h"

#include <unordered_map>

namespace {
using A = TablaComandos::Accion;
using D = TablaComandos::Derecho;
using F = TablaComandos::Fila;

// Action and right keep their defaults, so the row opens a card and asks the command's own right.
// For example, ficha(20031, 15, 3) opens card 15 and lets list mode browse it with three key
// fields; with listado at 0 the row is not a list-mode row.
F ficha(qint32 comando, qint16 numero, int listado = 0) {
  F f;
  f.comando = comando;
  f.ficha = numero;
  f.camposClaveListado = listado;
  return f;
}

// The QVariant keeps the type it is given, and the rows differ in it: a bool for 20061, an integer
// for 26164 and 26176. Changing the literal's type changes what the card receives.
F fichaExtra(qint32 comando, qint16 numero, const QVariant& extra1) {
  F f = ficha(comando, numero);
  f.extra1 = extra1;
  return f;
}

// The users, groups and permissions cards guard themselves with rights of
// the security module.
F fichaSeguridad(qint32 comando, qint16 numero) {
  // Only the module of the right changes; the command number asked stays the same.
  F f = ficha(comando, numero);
  f.modulo = "SEGURIDAD";
  return f;
}

// Cards the ribbon offers to everyone (the sales-area window): the card's
// own right decides.
F fichaLibre(qint32 comando, qint16 numero) {
  F f = ficha(comando, numero);
  f.derecho = D::Ninguno;
  return f;
}

// The ficha field stays at -1, since the report number has its own field. These rows ask no right
// here: reporte(20041, 2) runs report 2 directly.
F reporte(qint32 comando, qint32 numero) {
  F f;
  f.comando = comando;
  f.accion = A::Reporte;
  f.reporte = numero;
  f.derecho = D::Ninguno;
  return f;
}

// For rows that the action alone describes. The right defaults to the command's own, so a new row
// is guarded unless another rule is passed, as 20055 does with Silencioso and 26035 with
// ConAutorizacion.
F accion(qint32 comando, A a, D derecho = D::DelComando) {
  F f;
  f.comando = comando;
  f.accion = a;
  f.derecho = derecho;
  return f;
}

std::vector<F> construir() {
  // The next three rows need fields that no builder takes, so they are prepared as locals and
  // placed in the list by name.
  F impuesto = ficha(26029, 42);
  impuesto.clave = QStringLiteral("123");
  impuesto.registroUnico = true;
  // Shows its browse list whatever the mode, so it must state its number of key fields: two here.
  F correlativos = ficha(26031, 43);
  correlativos.accion = A::ListadoSiempre;
  correlativos.camposClaveListado = 2;
  // Still carries card 46, because the Companias action opens that card before it goes on to the
  // company choice.
  F companias = ficha(26049, 46);
  companias.accion = A::Companias;

  // A command number should appear once in this list: buscar finds only the first row that has it.
  return {
      ficha(20001, 0, 1),
      ficha(20003, 6),
      ficha(20005, 7, 1),
      ficha(20007, 8, 1),
      ficha(20011, 4),
      ficha(20013, 3),
      ficha(20015, 5),
      ficha(20017, 11),
      ficha(20019, 1, 1),
      ficha(20021, 12),
      fichaSeguridad(20027, 13),
      fichaSeguridad(20029, 14),
      ficha(20031, 15, 3),
      accion(20033, A::PuntoDeVenta),
      ficha(20035, 19),
      ficha(20037, 20, 1),
      reporte(20041, 2),
      ficha(20045, 22),
      reporte(20049, 5),
      fichaSeguridad(20051, 24),
      accion(20055, A::ConfigurarReportes, D::Silencioso),
      ficha(20057, 26),
      ficha(20059, 28),
      fichaExtra(20061, 29, true),
      ficha(20063, 30),
      ficha(20065, 31),
      accion(20067, A::OpcionesSistema),
      ficha(20069, 32),
      ficha(20071, 34),
      ficha(20073, 35),
      ficha(20075, 36),
      ficha(20077, 38),
      reporte(20080, 22),
      reporte(20082, 23),
      reporte(20084, 24),
      reporte(20086, 26),
      reporte(20088, 25),
      ficha(20090, 39),
      reporte(20092, 27),
      ficha(20094, 40),
      ficha(20100, 41),
      ficha(25009, 2, 1),
      ficha(25011, 9),
      reporte(25015, 11),
      ficha(25026, 37),
      ficha(25034, 45),
      ficha(25038, 51),
      accion(25040, A::AgregarEvento),
      impuesto,
      correlativos,
      accion(26035, A::FuncionDeshabilitada, D::ConAutorizacion),
      accion(26037, A::FuncionDeshabilitada, D::ConAutorizacion),
      ficha(26045, 62),
      ficha(26047, 44),
      companias,
      // Everyone may change his own password (the old one is asked first).
      accion(26051, A::CambiarContrasena, D::Ninguno),
      accion(26053, A::ImpresoraFiscal),
      ficha(26057, 48),
      ficha(26059, 49),
      ficha(26061, 50),
      ficha(26063, 52),
      ficha(26067, 54),
      ficha(26069, 55, 1),
      ficha(26071, 56),
      ficha(26073, 57),
      ficha(26077, 59),
      ficha(26082, 60),
      ficha(26084, 61),
      ficha(26086, 63),
      ficha(26088, 64),
      ficha(26090, 65),
      ficha(26100, 66),
      ficha(26102, 67),
      ficha(26108, 69),
      ficha(26110, 70),
      ficha(26114, 71),
      ficha(26116, 72),
      // The removal reasons: the card checks the kitchen printers' rights.
      fichaLibre(26230, 96),
      // The service states: the card checks the service orders' rights.
      fichaLibre(26232, 97),
      ficha(26118, 73),
      fichaLibre(26120, 74),
      ficha(26122, 75),
      ficha(26124, 76),
      ficha(26126, 77),
      ficha(26128, 78),
      ficha(26132, 82),
      ficha(26134, 83),
      ficha(26136, 79),
      ficha(26144, 84),
      ficha(26148, 85),
      // The web-shop server checks 26150 itself, with the authorisation prompt.
      accion(26150, A::ClaveDEFPuntos, D::Ninguno),
      accion(26151, A::ConexionesPendientes),
      accion(26154, A::EditarCatalogoWeb),
      accion(26156, A::PedidosWeb),
      ficha(26158, 87),
      accion(26160, A::MaterialTecnico),
      accion(26162, A::VerificarIMEI),
      fichaExtra(26164, 89, 1),
      fichaLibre(26166, 81),
      ficha(26168, 91),
      ficha(26170, 92),
      accion(26172, A::BrowseServicios),
      ficha(26174, 93),
      fichaExtra(26176, 94, 94),
      ficha(26180, 95),
      // The ribbon offers it without a right; it is checked here.
      accion(26182, A::CFDI),
      accion(26184, A::BancosCompania),
      ficha(26196, 90),
      // The clinic's appointments and a patient's clinical history, record and
      // dental chart.
      accion(26198, A::VentanaClinica),
      accion(26200, A::VentanaClinica),
      accion(26202, A::VentanaClinica),
      accion(26204, A::VentanaClinica),
  };
}
}  // namespace

const std::vector<TablaComandos::Fila>& TablaComandos::filas() {
  // Built on the first call, which the language makes safe between threads. The vector is const
  // and lives until the program ends, so pointers to its rows stay valid.
  static const std::vector<Fila> f = construir();
  return f;
}

const TablaComandos::Fila* TablaComandos::buscar(qint32 comando) {
  static const std::unordered_map<qint32, const Fila*> indice = [] {
    std::unordered_map<qint32, const Fila*> m;
    // Stores addresses, not copies, which works because filas returns a reference to the one list.
    // emplace ignores a number that is already present, so a later duplicate would be listed by
    // filas but never found here.
    for (const Fila& f : filas()) m.emplace(f.comando, &f);
    return m;
  }();
  const auto it = indice.find(comando);
  // Callers must test for nullptr: numbers such as 0 or -1 have no row.
  return it == indice.end() ? nullptr : it->second;
}
