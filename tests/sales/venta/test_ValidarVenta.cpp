/*
 * Drives clsRegistroVenta through validating, saving and reprinting sales, with scripted fakes in
 * place of the posting, the services, the dialogs, the messages and the window. The fakes write
 * what the controller asks of them into one shared log, so a test can compare the order of
 * decisions across them and not just the result. SetUp lends the fakes through process-wide slots
 * and builds the controller; a test then adjusts rights, answers and lines, calls Validar, and
 * reads the log and the requests that reached the posting. Two parameterised suites cover the
 * order of the checks and the automatic issue of the document; the single tests after them look at
 * the data handed over, at failures and at retries.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "FalsosVenta.h"
#include "MensajesGuionados.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "opciones/enumIndiceOpcionesSistema.h"
#include "cobros/CuentaConsumidorFinal.h"
#include "venta/clsRegistroVenta.h"

namespace {

// The options hook is a plain function with no object behind it, so it can reach the log of the
// running test only through this pointer. SetUp points it at the fixture's log and TearDown clears
// it before that log is destroyed.
Bitacora* bitacoraOpciones = nullptr;

// Writes the title into the log before handing over to the scripted chooser, so the question takes
// its place among the other steps even when the scripted answer is a cancellation.
qint32 ElegirAnotando(bool t, qint32 n, qint32 pre, const QString& titulo, const QString& a, const QString& b,
                      const QString& c, const QString& d) {
  if (bitacoraOpciones) (*bitacoraOpciones)(QStringLiteral("opciones ") + titulo);
  return OpcionesGuionadas::Elegir(t, n, pre, titulo, a, b, c, d);
}

// Puts each message box into the shared log with the prefix "msg " and then lets the scripted base
// give the answer. The text is logged in full, so a changed wording breaks the step lists.
struct MensajesAnotados : MensajesGuionados {
  Bitacora* log = nullptr;
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    if (log) (*log)(QStringLiteral("msg ") + texto);
    return MensajesGuionados::MsgBox(texto, estilo, titulo);
  }
};

// These constants are whole log entries, prefix included: "msg " comes from MensajesAnotados, and
// the offer to open the box is logged with "ofrecer ". They must match the entry character by
// character.
const QString kConfirmarVenta = QStringLiteral("msg ¿Seguro desea validar esta venta?");
const QString kOfertaApertura = QStringLiteral(
    "ofrecer Actualmente la caja está cerrada. ¿Desea realizar ahora la apertura de caja para continuar con este "
    "cobro?");
const QString kExito = QStringLiteral("msg Transacción realizada con éxito");
// Has no "msg " prefix, unlike its neighbours, because the same text is first given to the posting
// fake as its reason and then expected in the log, where the table adds the prefix.
const QString kSinExistencia =
    QStringLiteral("No se puede procesar el siguiente artículo con cantidad cero o insuficiente:\r\rArtículo: A");

// The arguments of one validation, as a window passes them.
struct Llamada {
  // The controller can write back into these flags: after a validation contado, cobroAdelantado
  // and preguntarContadoOCredito may hold other values than the ones passed, and some tests check
  // just that. A test that validates twice must set again the ones it depends on.
  bool preguntar = true;
  bool contado = false;
  bool soloEfectivo = false;
  // Survives a validation only if some line requires serials; with the usual line alone it comes
  // back false.
  bool cobroAdelantado = false;
  bool preguntarContadoOCredito = true;
  bool comanda = false;
};

// Holds the fakes, the log and the arguments of the call. The members are public because the case
// tables are filled with free lambdas that receive the fixture by reference and change it from
// outside the class.
class ValidarVenta : public ::testing::Test {
 public:
  // Declared before the fakes that keep a pointer to it, so it is destroyed after them.
  Bitacora log;
  std::shared_ptr<EntornoFalso> entorno = std::make_shared<EntornoFalso>();
  PosteoFalso posteo;
  ServiciosValidacionFalsos servicios;
  DialogosFalsos dialogos;
  MensajesAnotados mensajes;
  VentanaGrabadora ventana;
  std::unique_ptr<clsRegistroVenta> venta;
  PagosVenta pagos;
  // Goes in as true for a sale still to be added and comes back false once it is stored. After a
  // refusal or a failed posting it stays true.
  bool agregar = true;
  Llamada llamada;

  // Connects the fakes before the controller exists, and grants the rights before Crear. A test
  // that changes a right or an option afterwards usually calls Crear again, so that the controller
  // starts out under the new setting.
  void SetUp() override {
    entorno->log = &log;
    posteo.log = &log;
    servicios.log = &log;
    dialogos.log = &log;
    mensajes.log = &log;
    ventana.log = &log;
    bitacoraOpciones = &log;
    // The scripted answers and the recorded questions are static, so they would leak from one test
    // to the next if they were not emptied here.
    OpcionesGuionadas::respuestas.clear();
    OpcionesGuionadas::preguntas.clear();
    DialogosInstalados::InstalarOpciones(&ElegirAnotando);
    PrestarServicio<IPosteoVenta>(&posteo);
    PrestarServicio<ServiciosValidacionVenta>(&servicios);
    PrestarServicio<IDialogosVenta>(&dialogos);
    // The usual clerk: credit sales, walk-in customer and salesperson DEF
    // refused, invoices allowed.
    entorno->conceder({176, 174, 409, 458});
    Crear();
  }
  // The slots hold bare pointers to members of this fixture. They have to be emptied before the
  // fixture goes away, or the next user of a service would reach a destroyed fake.
  void TearDown() override {
    PrestarServicio<IPosteoVenta>(nullptr);
    PrestarServicio<ServiciosValidacionVenta>(nullptr);
    PrestarServicio<IDialogosVenta>(nullptr);
    DialogosInstalados::InstalarOpciones(nullptr);
    bitacoraOpciones = nullptr;
  }

  // A new controller, with the usual line sold unless told otherwise.
  void Crear(bool conLinea = true) {
    // The controller receives a factory for its lines object and not a finished one. The first
    // rate, 16 %, is the one behind the worked amounts in these tests: the usual line is 2 x 10 =
    // 20, or 23.20 with tax.
    venta = std::make_unique<clsRegistroVenta>(entorno, [] {
      return std::make_unique<clsRenglonFactura>(
          std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0.08"), M("0.31")));
    });
    if (conLinea) Agregar(Linea("A", "2", "10"));
  }
  void Agregar(const LineaVenta& l) {
    bool condensar = false;
    venta->Renglones().AgregarLinea(l, condensar);
  }
  // Works on a copy of the header and hands it back through the setter, so a test can change one
  // field while the others keep what the controller holds.
  void Encabezado(const std::function<void(EncabezadoVenta&)>& f) {
    EncabezadoVenta e = venta->Encabezado();
    f(e);
    venta->Encabezado(e);
  }
  // Empties the log first, so what the preparation wrote does not count and the steps are those of
  // the latest validation only. The posting's recorded requests are not emptied here; a test that
  // counts them over several calls has to clear them itself.
  bool Validar() {
    log.pasos.clear();
    return venta->ValidarNuevaVenta(pagos, ventana, agregar, llamada.preguntar, llamada.contado,
                                    llamada.soloEfectivo, llamada.cobroAdelantado,
                                    llamada.preguntarContadoOCredito, llamada.comanda);
  }
};

// Everything after a stored sale of a back-office window, in order.
QStringList TrasGuardar(qint32 id = 501) {
  // The id is 501 for a sale the posting fake has just numbered, and the existing id, 40 in the
  // table, for one that was already saved. In "abonados" the second number is 0 here and 1 in the
  // rows whose total is negative; the third is the window's planilla.
  return {QStringLiteral("posteo"),
          QStringLiteral("abonados %1 0 0").arg(id),
          QStringLiteral("ventana.AccionAntesDeAbrir 1"),
          kExito,
          QStringLiteral("ventana.AbrirRegistro -1 %1").arg(id),
          QStringLiteral("ventana.AccionDespues 1")};
}

// One row of the order table: preparar arranges the fixture, pasos is the complete log expected,
// and guardada says whether the sale ends up stored. The name becomes part of the test's name, so
// it must be unique and made of letters, digits and underscores.
struct CasoOrden {
  const char* nombre;
  std::function<void(ValidarVenta&)> preparar;
  QStringList pasos;
  bool guardada;
};

class OrdenDeLaValidacion : public ValidarVenta, public ::testing::WithParamInterface<CasoOrden> {};

// Compares the whole list, so a step that is missing, added or out of turn fails the row. The
// return value, the agregar flag and the number of posting requests must then all agree with
// guardada: a refused sale must not have reached the posting at all.
TEST_P(OrdenDeLaValidacion, CadaDecisionEnSuTurno) {
  GetParam().preparar(*this);
  const bool guardada = Validar();
  EXPECT_EQ(log.pasos, GetParam().pasos);
  EXPECT_EQ(guardada, GetParam().guardada);
  EXPECT_EQ(agregar, !GetParam().guardada);
  EXPECT_EQ(posteo.solicitudes.size(), GetParam().guardada ? 1u : 0u);
}

// Kept apart from TrasGuardar because it comes before the posting, right after the confirmation. A
// row that is refused or cancelled must not contain it.
const QString kPreparar = QStringLiteral("ventana.PrepararDatosVenta 0");

// Takes the first list by value and appends to that copy, so that a row can write out its own
// steps and share the common ending.
QStringList Unir(QStringList a, const QStringList& b) {
  a << b;
  return a;
}

// A return of 5 of B at 10 (58 with its tax) that names no invoice, paid
// now, by a user who holds `derechos`.
void DevolverB(ValidarVenta& t, std::initializer_list<qint32> derechos) {
  // Rights are added to those SetUp granted. In the rows below, 20059 is what lets a return
  // through at all, 610 allows its refund by the box and 285 allows it to be credited to the
  // customer's account.
  t.entorno->conceder(derechos);
  // Starts without the usual line. With it the sale would also sell something, and would be
  // treated as an exchange instead of a return.
  t.Crear(false);
  t.Agregar(Linea("B", "-5", "10"));
  t.llamada.contado = true;
}

// The question of that return, saying what happens to its money (`dinero`),
// and everything after it once it is stored.
QStringList TrasDevolucionSinFactura(const char* dinero) {
  // Replaces the plain confirmation. The sentence about the money varies with the rights of the
  // user, while the 5 units entering the stock come from the quantity of -5.
  return {QStringLiteral("msg Esta venta es una devolución sin factura asociada.\r\n\r\n") +
              QString::fromUtf8(dinero) +
              QStringLiteral(" y entrarán 5 unidades al inventario.\r\n\r\n¿Seguro desea validar esta devolución?"),
          kPreparar,
          QStringLiteral("posteo"),
          QStringLiteral("abonados 501 1 0"),
          QStringLiteral("ventana.AccionAntesDeAbrir 1"),
          kExito,
          QStringLiteral("ventana.AbrirRegistro -1 501"),
          QStringLiteral("ventana.AccionDespues 1")};
}

// Rows that set contado arrive as cash and skip the cash-or-credit question, so their log starts
// at "costo". The general order is: mode of sale, cost, customer, salesperson, display, cash box,
// serials, payment, confirmation, posting. The constants used here must stay defined above the
// table, since objects in one source file are initialised in the order they are written.
const CasoOrden kCasosOrden[] = {
    {"contado_elegido",
     [](ValidarVenta& t) {
       // Answer 1 picks cash, which is why the box is checked further on.
       OpcionesGuionadas::respuestas = {1};
       // Scripted answers are used up in the order the messages appear. This one goes to the
       // confirmation, the first message of the row.
       t.mensajes.responder(vb::OK);
     },
     Unir({"opciones Seleccione Modalidad de Venta", "costo", "ventana.ActualizarVisor", "caja", "seriales",
           kConfirmarVenta, kPreparar},
          TrasGuardar()),
     true},
    {"credito_elegido_sin_caja",
     [](ValidarVenta& t) {
       // Answer 2 picks credit. The box is closed in this row and the sale still goes through,
       // because a credit sale does not ask for the box.
       OpcionesGuionadas::respuestas = {2};
       t.servicios.cajaAbierta = false;
       t.mensajes.responder(vb::OK);
     },
     Unir({"opciones Seleccione Modalidad de Venta", "costo", "ventana.ActualizarVisor", "seriales",
           kConfirmarVenta, kPreparar},
          TrasGuardar()),
     true},
    {"sin_derecho_a_credito_es_contado",
     [](ValidarVenta& t) {
       // Without right 176 there is nothing to choose between: the question is left out and the
       // sale is handled as cash, box check included.
       t.entorno->negar(176);
       t.Crear();
       t.mensajes.responder(vb::OK);
     },
     Unir({"costo", "ventana.ActualizarVisor", "caja", "seriales", kConfirmarVenta, kPreparar}, TrasGuardar()),
     true},
    {"opciones_canceladas",
     [](ValidarVenta&) { OpcionesGuionadas::respuestas = {0}; },
     {"opciones Seleccione Modalidad de Venta"},
     false},
    {"precio_bajo_costo_rechazado",
     [](ValidarVenta& t) {
       t.llamada.contado = true;
       // The cost check comes before the customer, the display and the box, so its refusal leaves
       // a single step in the log.
       t.servicios.costoOK = false;
     },
     {"costo"},
     false},
    {"cliente_de_mostrador_cambiado",
     [](ValidarVenta& t) {
       t.llamada.contado = true;
       // The window starts with DEF and holds C002 once it has been asked for the customer. The
       // sale passes only because the customer is read again after the request; the next row
       // leaves DEF in place and is refused.
       t.ventana.cliente = QStringLiteral("DEF");
       t.ventana.clienteAlSolicitar = QStringLiteral("C002");
       t.mensajes.responder(vb::OK);
     },
     Unir({"costo", "ventana.SolicitarDatosCliente 0", "ventana.ActualizarVisor", "caja", "seriales",
           kConfirmarVenta, kPreparar},
          TrasGuardar()),
     true},
    {"cliente_de_mostrador_sin_cambiar",
     [](ValidarVenta& t) {
       t.llamada.contado = true;
       t.ventana.cliente = QStringLiteral("DEF");
     },
     {"costo", "ventana.SolicitarDatosCliente 0", "msg Debe especificar un cliente válido diferente a DEF"},
     false},
    {"cliente_de_mostrador_con_derecho",
     [](ValidarVenta& t) {
       // With right 168 DEF is accepted as it is, and the window is not asked for another
       // customer.
       t.entorno->conceder({168});
       t.Crear();
       t.llamada.contado = true;
       t.ventana.cliente = QStringLiteral("DEF");
       t.mensajes.responder(vb::OK);
     },
     Unir({"costo", "ventana.ActualizarVisor", "caja", "seriales", kConfirmarVenta, kPreparar}, TrasGuardar()),
     true},
    {"vendedor_de_mostrador_elegido",
     [](ValidarVenta& t) {
       t.llamada.contado = true;
       t.ventana.vendedor = QStringLiteral("DEF");
       // The salesperson is asked for only when the window works with several of them. The query
       // from the services goes to the dialog, and the choice is written back into the window
       // before the display is updated.
       t.ventana.variosVendedores = true;
       t.servicios.sqlVendedores = QStringLiteral("SELECT idPersonal FROM Personal");
       t.dialogos.vendedor = QStringLiteral("V02");
       t.mensajes.responder(vb::OK);
     },
     Unir({"costo", "pedirVendedor SELECT idPersonal FROM Personal", "ventana.FijarVendedor V02",
           "ventana.ActualizarVisor", "caja", "seriales", kConfirmarVenta, kPreparar},
          TrasGuardar()),
     true},
    {"vendedor_de_mostrador_sin_elegir",
     [](ValidarVenta& t) {
       // No salesperson is scripted in the dialog, so the choice comes back without one. The focus
       // moves to the salesperson field before the message is shown, and the validation ends
       // there.
       t.llamada.contado = true;
       t.ventana.vendedor = QStringLiteral("DEF");
       t.ventana.variosVendedores = true;
       t.servicios.sqlVendedores = QStringLiteral("SELECT idPersonal FROM Personal");
     },
     {"costo", "pedirVendedor SELECT idPersonal FROM Personal", "ventana.FocoCampoVendedor",
      "msg Sólo se permite validar la venta a un vendedor diferente a DEF"},
     false},
    {"vendedor_de_mostrador_con_un_solo_vendedor",
     [](ValidarVenta& t) {
       t.llamada.contado = true;
       // The same DEF as above, but the window does not have several salespeople, so it is let
       // through without a question.
       t.ventana.vendedor = QStringLiteral("DEF");
       t.mensajes.responder(vb::OK);
     },
     Unir({"costo", "ventana.ActualizarVisor", "caja", "seriales", kConfirmarVenta, kPreparar}, TrasGuardar()),
     true},
    {"caja_cerrada",
     [](ValidarVenta& t) {
       t.llamada.contado = true;
       t.servicios.cajaAbierta = false;
     },
     // No opening can be offered where no register installed it.
     {"costo", "ventana.ActualizarVisor", "caja", kOfertaApertura,
      "msg Actualmente la caja está cerrada. Si desea ponga esta venta en espera y realice una \"Apertura de "
      "Caja\" en la ventana \"Movimiento Caja\""},
     false},
    {"caja_cerrada_y_su_apertura_rechazada",
     [](ValidarVenta& t) {
       t.llamada.contado = true;
       t.servicios.cajaAbierta = false;
       // An offer that was made and declined ends the validation with no further message. The
       // explanation of how to open the box belongs to the row above, where the offer could not be
       // made.
       t.servicios.aperturaOfrecida = false;
     },
     {"costo", "ventana.ActualizarVisor", "caja", kOfertaApertura},
     false},
    {"caja_cerrada_y_abierta_ahi_mismo",
     [](ValidarVenta& t) {
       t.llamada.contado = true;
       t.servicios.cajaAbierta = false;
       // After the opening the state of the box is consulted again, hence the second "caja". The
       // sale goes on from that second answer.
       t.servicios.aperturaOfrecida = true;
       t.mensajes.responder(vb::OK);
     },
     Unir({"costo", "ventana.ActualizarVisor", "caja", kOfertaApertura, "caja", "seriales", kConfirmarVenta,
           kPreparar},
          TrasGuardar()),
     true},
    {"estado_de_caja_desconocido",
     [](ValidarVenta& t) {
       t.llamada.contado = true;
       // An empty optional means the state could not be found out. It is refused with its own
       // message, and the opening is not offered as it would be for a closed box.
       t.servicios.cajaAbierta = std::nullopt;
     },
     {"costo", "ventana.ActualizarVisor", "caja",
      "msg La consulta del estado de la caja no está disponible en esta instalación."},
     false},
    {"seriales_incompletos",
     [](ValidarVenta& t) {
       t.llamada.contado = true;
       // The serials are checked before any payment or confirmation, and their failure adds no
       // message of the controller's own.
       t.servicios.serialesOK = false;
     },
     {"costo", "ventana.ActualizarVisor", "caja", "seriales"},
     false},
    {"confirmacion_cancelada",
     [](ValidarVenta& t) {
       t.llamada.contado = true;
       // Cancelling stops before the window prepares its data, so neither the window nor the
       // posting is touched by a sale the user turned down.
       t.mensajes.responder(vb::Cancel);
     },
     {"costo", "ventana.ActualizarVisor", "caja", "seriales", kConfirmarVenta},
     false},
    {"sin_confirmacion",
     [](ValidarVenta& t) {
       t.llamada.contado = true;
       // Only the question goes away: the checks before it and the preparation after it stay the
       // same.
       t.llamada.preguntar = false;
     },
     Unir({"costo", "ventana.ActualizarVisor", "caja", "seriales", kPreparar}, TrasGuardar()),
     true},
    {"devolucion_sin_derecho_a_devolver",
     [](ValidarVenta& t) { DevolverB(t, {264}); },
     // Refused before the box or anything of its money is looked at.
     {"costo", "ventana.ActualizarVisor", "msg No se permiten las devoluciones"},
     false},
    {"devolucion_sin_derecho",
     [](ValidarVenta& t) {
       DevolverB(t, {20059, 610});
       // SetUp grants 458, so it has to be taken away again. It is asked for only after the drawer
       // has been consulted for the 58, and its refusal ends the validation.
       t.entorno->negar(458);
     },
     {"costo", "ventana.ActualizarVisor", "caja", "seriales", "efectivoEnCaja 58 0", "permiso 458 no"},
     false},
    // A return that names no invoice says what it does, even unasked.
    {"devolucion_con_derecho",
     [](ValidarVenta& t) {
       DevolverB(t, {20059, 610});
       t.llamada.preguntar = false;
       t.mensajes.responder(vb::OK);
     },
     Unir({"costo", "ventana.ActualizarVisor", "caja", "seriales", "efectivoEnCaja 58 0", "permiso 458 si"},
          TrasDevolucionSinFactura("Se devolverán 58,00 por caja")),
     true},
    // With both rights the cashier chooses next where the money goes.
    {"devolucion_por_caja_o_a_la_cuenta",
     [](ValidarVenta& t) {
       // The confirmation names both destinations because the choice between them has not been
       // made yet at this point. The drawer is consulted all the same, since the box is still one
       // of the two.
       DevolverB(t, {20059, 610, 285});
       t.llamada.preguntar = false;
       t.mensajes.responder(vb::OK);
     },
     Unir({"costo", "ventana.ActualizarVisor", "caja", "seriales", "efectivoEnCaja 58 0", "permiso 458 si"},
          TrasDevolucionSinFactura(
              "Se devolverán 58,00 por caja o se abonarán a la cuenta del cliente C001, según se elija,")),
     true},
    // Without the right to refund by the box its money stays on the
    // customer's account, where the user may credit it; told so before the
    // box is looked at.
    {"devolucion_solo_a_la_cuenta_del_cliente",
     [](ValidarVenta& t) {
       DevolverB(t, {20059, 285});
       // Quick cash is requested and the box accepts it, yet no "caja", "esquema" or "efectivo"
       // step follows: money that goes to the account does not pass through the box.
       t.llamada.soloEfectivo = true;
       t.servicios.recibeEfectivo = true;
       t.mensajes.responder(vb::OK);
     },
     Unir({"costo", "ventana.ActualizarVisor", "seriales", "permiso 458 si"},
          TrasDevolucionSinFactura("Se abonarán 58,00 a la cuenta del cliente C001")),
     true},
    // The final consumer's account keeps no credit: with both rights its
    // money goes back through the box, nothing else offered; with the
    // account's alone its return is refused, told why, before the box or
    // its question.
    {"devolucion_del_consumidor_final_por_caja",
     [](ValidarVenta& t) {
       // Right 168 is needed here only so that DEF gets past the customer check; without it the
       // row would stop before reaching the refund.
       DevolverB(t, {20059, 610, 285, 168});
       t.ventana.cliente = QStringLiteral("DEF");
       t.llamada.preguntar = false;
       t.mensajes.responder(vb::OK);
     },
     Unir({"costo", "ventana.ActualizarVisor", "caja", "seriales", "efectivoEnCaja 58 0", "permiso 458 si"},
          TrasDevolucionSinFactura("Se devolverán 58,00 por caja")),
     true},
    {"devolucion_del_consumidor_final_solo_a_su_cuenta",
     [](ValidarVenta& t) {
       // The expected text is taken from CuentaConsumidorFinal itself, so the row follows its
       // wording and checks that this reason, and no other, is the one shown.
       DevolverB(t, {20059, 285, 168});
       t.ventana.cliente = QStringLiteral("DEF");
     },
     {"costo", "ventana.ActualizarVisor", QStringLiteral("msg ") + CuentaConsumidorFinal::TextoSinCredito(QStringLiteral("DEF"))},
     false},
    // A cashier with neither right is told that refusal alone, whoever's
    // the return.
    {"devolucion_del_consumidor_final_sin_derecho_a_la_caja_ni_a_la_cuenta",
     [](ValidarVenta& t) {
       DevolverB(t, {20059, 168});
       t.ventana.cliente = QStringLiteral("DEF");
     },
     {"costo", "ventana.ActualizarVisor",
      "msg El usuario ANA no tiene acceso a devolver monto por caja ni a crear cuenta crédito cliente.\r\n\r\n"
      "Debe habilitarse a este usuario al menos uno de estos dos permisos para continuar"},
     false},
    {"devolucion_sin_derecho_a_la_caja_ni_a_la_cuenta",
     [](ValidarVenta& t) { DevolverB(t, {20059}); },
     {"costo", "ventana.ActualizarVisor",
      "msg El usuario ANA no tiene acceso a devolver monto por caja ni a crear cuenta crédito cliente.\r\n\r\n"
      "Debe habilitarse a este usuario al menos uno de estos dos permisos para continuar"},
     false},
    // A refund the drawer cannot give is refused before its payment is
    // asked for: the quick cash takes only cash, the payment window goes
    // on only when another form may give it back.
    {"devolucion_rapida_sin_efectivo_en_la_caja",
     [](ValidarVenta& t) {
       DevolverB(t, {20059, 610});
       t.llamada.soloEfectivo = true;
       t.servicios.recibeEfectivo = true;
       // The first value false means that the refund cannot go on, and its reason is shown. The
       // step reads "efectivoEnCaja 58 1": the amount, then 1 because only cash would be used.
       t.posteo.efectivoEnCaja = ResultadoPasoVenta{false, QStringLiteral("El efectivo en caja (10,00) no alcanza")};
     },
     {"costo", "ventana.ActualizarVisor", "caja", "seriales", "esquema C001", "efectivoEnCaja 58 1",
      "msg El efectivo en caja (10,00) no alcanza"},
     false},
    {"devolucion_sin_efectivo_pero_con_otra_forma",
     [](ValidarVenta& t) {
       DevolverB(t, {20059, 610});
       // Here the first value is true although a reason is given. The validation goes on and the
       // reason does not appear among the steps; without quick cash the second number of the step
       // is 0.
       t.posteo.efectivoEnCaja = ResultadoPasoVenta{true, QStringLiteral("El efectivo en caja (10,00) no alcanza")};
       t.mensajes.responder(vb::OK);
     },
     Unir({"costo", "ventana.ActualizarVisor", "caja", "seriales", "efectivoEnCaja 58 0", "permiso 458 si"},
          TrasDevolucionSinFactura("Se devolverán 58,00 por caja")),
     true},
    // Goods sold and given back in one sale is an exchange, not a return,
    // even when it comes out in the customer's favour.
    {"cambio_a_favor_del_cliente",
     [](ValidarVenta& t) {
       // Takes away the right a return would need, to show that it is not asked for. The lines
       // give 20 - 50 = -30 before tax, and still there is no drawer check, no right 20059 and
       // only the ordinary question.
       t.entorno->negar(458);
       t.Agregar(Linea("B", "-5", "10"));
       t.llamada.contado = true;
       t.mensajes.responder(vb::OK);
     },
     Unir({"costo", "ventana.ActualizarVisor", "caja", "seriales", "msg ¿Seguro desea validar esta venta?", kPreparar,
           "posteo", "abonados 501 1 0", "ventana.AccionAntesDeAbrir 1", kExito, "ventana.AbrirRegistro -1 501",
           "ventana.AccionDespues 1"},
          {}),
     true},
    {"venta_ya_validada",
     [](ValidarVenta& t) {
       t.llamada.contado = true;
       // A sale already validated stops after the display has been updated, with no message. The
       // same holds for a voided one in the next row.
       t.Encabezado([](EncabezadoVenta& e) { e.VentaRealizada = true; });
     },
     {"costo", "ventana.ActualizarVisor"},
     false},
    {"venta_anulada",
     [](ValidarVenta& t) {
       t.llamada.contado = true;
       t.Encabezado([](EncabezadoVenta& e) { e.Anulado = true; });
     },
     {"costo", "ventana.ActualizarVisor"},
     false},
    // Payments already taken: settled as cash, never through the quick cash
    // payment, with no cash-or-credit question.
    {"con_abonos_previos",
     [](ValidarVenta& t) {
       // A header with an id is a sale saved earlier, so what has been paid on it is looked up
       // first. The 5 found there turns it into a cash sale without asking.
       t.Encabezado([](EncabezadoVenta& e) { e.idVenta = 40; });
       t.servicios.pagado = M("5");
       t.servicios.recibeEfectivo = true;
       // Quick cash is requested and the box accepts it, which proves that it is the earlier
       // payment that keeps the "esquema" and "efectivo" steps out.
       t.llamada.soloEfectivo = true;
       t.mensajes.responder(vb::OK);
     },
     Unir({"pagado 40", "costo", "ventana.ActualizarVisor", "caja", "seriales", kConfirmarVenta, kPreparar},
          TrasGuardar(40)),
     true},
    // Paid on account beyond the sale's total (lines moved elsewhere): the
    // cashier is told the change the posting hands back, before it posts.
    {"abonos_que_superan_el_total",
     [](ValidarVenta& t) {
       t.Encabezado([](EncabezadoVenta& e) { e.idVenta = 40; });
       // The total is 2 x 10 plus 16 %, 23.20, so the change is 30 - 23.20 = 6.80.
       t.servicios.pagado = M("30");
       t.servicios.recibeEfectivo = true;
       t.llamada.soloEfectivo = true;
       // Two answers are needed: the first is for the notice about the change, the second for the
       // confirmation.
       t.mensajes.responder(vb::OK);
       t.mensajes.responder(vb::OK);
     },
     Unir({"pagado 40", "msg Lo abonado a esta venta (30,00) supera su total (23,20): entregue al cliente 6,80 de vuelto.", "costo", "ventana.ActualizarVisor", "caja", "seriales", kConfirmarVenta,
           kPreparar},
          TrasGuardar(40)),
     true},
    {"sin_abonos_previos_se_pregunta",
     [](ValidarVenta& t) {
       // The same saved sale, with nothing scripted as paid. The lookup is made, and then the
       // cash-or-credit question follows as for a new sale.
       t.Encabezado([](EncabezadoVenta& e) { e.idVenta = 40; });
       OpcionesGuionadas::respuestas = {2};
       t.mensajes.responder(vb::OK);
     },
     Unir({"pagado 40", "opciones Seleccione Modalidad de Venta", "costo", "ventana.ActualizarVisor", "seriales",
           kConfirmarVenta, kPreparar},
          TrasGuardar(40)),
     true},
    {"abonos_ilegibles",
     [](ValidarVenta& t) {
       t.Encabezado([](EncabezadoVenta& e) { e.idVenta = 40; });
       // Payments that cannot be read are not taken as zero. The validation stops at its first
       // step, with the reason that came from the services.
       t.servicios.pagado = std::nullopt;
     },
     {"pagado 40", "msg sin pagos"},
     false},
    // Charged in advance: paid earlier, no question, no cash box.
    {"cobrada_por_adelantado",
     [](ValidarVenta& t) {
       t.Encabezado([](EncabezadoVenta& e) {
         e.idVenta = 40;
         // This mark sits in the header and means the money was taken before. It is not the
         // cobroAdelantado argument, which asks to charge in advance now. With it even the lookup
         // of earlier payments is left out.
         e.CobroAdelantado = true;
       });
       t.llamada.contado = true;
       t.mensajes.responder(vb::OK);
     },
     Unir({"costo", "ventana.ActualizarVisor", "seriales", kConfirmarVenta, kPreparar}, TrasGuardar(40)),
     true},
    {"efectivo_rapido",
     [](ValidarVenta& t) {
       t.llamada.contado = true;
       t.llamada.soloEfectivo = true;
       // Quick cash needs two things at once: the call must ask for it and the box must accept it.
       // The customer's withholding scheme is looked at next, and only then is the cash asked for.
       t.servicios.recibeEfectivo = true;
       t.mensajes.responder(vb::OK);
     },
     Unir({"costo", "ventana.ActualizarVisor", "caja", "seriales", "esquema C001", "efectivo", kConfirmarVenta,
           kPreparar},
          TrasGuardar()),
     true},
    {"efectivo_rapido_cancelado",
     [](ValidarVenta& t) {
       t.llamada.contado = true;
       t.llamada.soloEfectivo = true;
       t.servicios.recibeEfectivo = true;
       // Giving up the cash payment ends the validation before the confirmation, without a
       // message.
       t.servicios.aceptarEfectivo = false;
     },
     {"costo", "ventana.ActualizarVisor", "caja", "seriales", "esquema C001", "efectivo"},
     false},
    {"cliente_con_retenciones_usa_la_ventana_de_pago",
     [](ValidarVenta& t) {
       t.llamada.contado = true;
       t.llamada.soloEfectivo = true;
       t.servicios.recibeEfectivo = true;
       // A customer with a withholding scheme is not charged by quick cash, so "efectivo" is
       // missing and the sale goes on to the posting with no payment taken.
       t.servicios.esquemaRetencion = true;
       t.mensajes.responder(vb::OK);
     },
     Unir({"costo", "ventana.ActualizarVisor", "caja", "seriales", "esquema C001", kConfirmarVenta, kPreparar},
          TrasGuardar()),
     true},
    // A line the stock cannot give is refused first: no cash-or-credit
    // question, no cash box, no quick cash, no confirmation, no posting.
    {"sin_existencia_antes_de_contado_o_credito",
     [](ValidarVenta& t) { t.posteo.sinExistencia = kSinExistencia; },
     {"existencia", "msg " + kSinExistencia},
     false},
    {"sin_existencia_antes_del_efectivo_rapido",
     [](ValidarVenta& t) {
       // The posting fake logs "existencia" only when it refuses. In the other rows the stock is
       // checked as well, but leaves no step, and has to be looked for in posteo.chequeos.
       t.llamada.contado = true;
       t.llamada.soloEfectivo = true;
       t.servicios.recibeEfectivo = true;
       t.posteo.sinExistencia = kSinExistencia;
     },
     {"existencia", "msg " + kSinExistencia},
     false},
    {"sin_existencia_cuenta_guardada",
     [](ValidarVenta& t) {
       t.Encabezado([](EncabezadoVenta& e) { e.idVenta = 40; });
       t.llamada.contado = true;
       t.llamada.soloEfectivo = true;
       t.servicios.recibeEfectivo = true;
       t.posteo.sinExistencia = kSinExistencia;
     },
     {"existencia", "msg " + kSinExistencia},
     false},
    {"sin_existencia_antes_del_cobro_adelantado",
     [](ValidarVenta& t) {
       LineaVenta l = Linea("S", "1", "50");
       // Without a line that requires serials the advance charge would be dropped, and the row
       // would test an ordinary cash sale.
       l.RequiereSeriales = true;
       t.Agregar(l);
       t.llamada.contado = true;
       t.llamada.cobroAdelantado = true;
       t.posteo.sinExistencia = kSinExistencia;
     },
     {"existencia", "msg " + kSinExistencia},
     false},
};

INSTANTIATE_TEST_SUITE_P(Casos, OrdenDeLaValidacion, ::testing::ValuesIn(kCasosOrden),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(ValidarVenta, LaPreguntaDeContadoOCreditoOfreceLasDosModalidades) {
  OpcionesGuionadas::respuestas = {2};
  mensajes.responder(vb::OK);
  ASSERT_TRUE(Validar());
  ASSERT_EQ(OpcionesGuionadas::preguntas.size(), 1);
  // The recorded question reads title, number of options, the pre argument and the options
  // themselves. Credit is answer 2, so the flag passed in must come back false and the posting
  // must get the same value.
  EXPECT_EQ(OpcionesGuionadas::preguntas[0],
            QStringLiteral("Seleccione Modalidad de Venta|2|1|Venta de Contado|Venta a Crédito"));
  EXPECT_FALSE(llamada.contado);
  EXPECT_FALSE(posteo.solicitudes[0].Contado);
}

// A return of a sale that sells a line as well is saved as a sale: the
// clerk is told so before it is validated, also when the key validates
// without asking; a return of returned lines only is not told so.
TEST_F(ValidarVenta, UnaDevolucionQueTambienVendeLoAdvierteAntesDeValidar) {
  // Looks for the beginning of the message only, since the rest of its text is not what this test
  // is about.
  const auto avisado = [&] {
    for (const QString& p : log.pasos)
      if (p.startsWith(QStringLiteral("msg Este documento ya no es solo una devolución"))) return true;
    return false;
  };
  // Leaves the same starting point for each round. With vende the usual line A is sold beside the
  // returned B; without it the document holds the return alone. Naming sale 41 makes it a return
  // with an invoice, so the question for returns without one does not come up.
  const auto devolucion = [&](bool vende) {
    posteo.solicitudes.clear();
    Crear(vende);
    Agregar(Linea("B", "-1", "10"));
    Encabezado([](EncabezadoVenta& e) { e.idVentaAfectada = 41; });
    llamada.contado = true;
  };
  entorno->conceder({20059});
  llamada.preguntar = false;
  for (const bool vende : {true, false}) {
    SCOPED_TRACE(vende);
    devolucion(vende);
    mensajes.responder(vb::OK);
    const bool validada = Validar();
    // For the pure return only the absence of the notice is checked here, not the result of its
    // validation.
    EXPECT_EQ(avisado(), vende);
    if (vende) {
      EXPECT_TRUE(validada);
      EXPECT_EQ(posteo.solicitudes.size(), 1u);
    }
  }
  // Declined, nothing is posted.
  devolucion(true);
  // Drops answers left over from the earlier rounds. Otherwise one of them could be used for the
  // notice in place of the cancellation.
  mensajes.limpiar();
  mensajes.responder(vb::Cancel);
  EXPECT_FALSE(Validar());
  EXPECT_TRUE(avisado());
  EXPECT_TRUE(posteo.solicitudes.empty());
}

TEST_F(ValidarVenta, LaVentaCobradaPorAdelantadoSeValidaSinContado) {
  Encabezado([](EncabezadoVenta& e) {
    e.idVenta = 40;
    e.CobroAdelantado = true;
  });
  // Passed as cash on purpose: the controller must turn it off because the money was collected
  // earlier, and must also withdraw the cash-or-credit question. Both changes are seen in the
  // caller's own flags.
  llamada.contado = true;
  mensajes.responder(vb::OK);
  ASSERT_TRUE(Validar());
  EXPECT_FALSE(llamada.contado);
  EXPECT_FALSE(llamada.preguntarContadoOCredito);
  EXPECT_FALSE(posteo.solicitudes[0].Contado);
  // The id 40 in the header is what makes the posting treat the sale as an existing one.
  EXPECT_FALSE(posteo.solicitudes[0].EsNueva);
}

// The stock is checked with the sale the posting would get: its lines, and
// whether it is charged in advance (which takes the money for them before
// they leave the stock). A sale already realised is neither checked nor
// posted again.
TEST_F(ValidarVenta, LaExistenciaSeRevisaConLaVentaQueSePostearia) {
  LineaVenta l = Linea("S", "1", "50");
  l.RequiereSeriales = true;
  Agregar(l);
  llamada.contado = true;
  llamada.cobroAdelantado = true;
  mensajes.responder(vb::OK);
  ASSERT_TRUE(Validar());
  ASSERT_EQ(posteo.chequeos.size(), 1u);
  // This reference points into the recorded checks, so it must not be used after they are cleared
  // further down.
  const SolicitudPosteoVenta& s = posteo.chequeos[0];
  ASSERT_EQ(s.Lineas.size(), 2u);
  EXPECT_EQ(s.Lineas[0].idItem, QStringLiteral("A"));
  EXPECT_EQ(s.Lineas[1].idItem, QStringLiteral("S"));
  EXPECT_TRUE(s.CobroAdelantado);
  EXPECT_TRUE(s.EsNueva);
  EXPECT_FALSE(s.SoloGuardar);

  // Only the checks are cleared. The posting requests are kept, and the count of 1 at the end is
  // the one from the first validation: the second added nothing.
  posteo.chequeos.clear();
  Encabezado([](EncabezadoVenta& e) { e.VentaRealizada = true; });
  EXPECT_FALSE(Validar());
  EXPECT_TRUE(posteo.chequeos.empty());
  EXPECT_EQ(posteo.solicitudes.size(), 1u);
}

// The usual line needs no serials, so there is nothing to deliver later and the advance charge is
// turned off. The sale then follows the ordinary way, with the serials step and the ordinary
// question.
TEST_F(ValidarVenta, ElCobroAdelantadoSinLineasConSerialesSeQuita) {
  llamada.contado = true;
  llamada.cobroAdelantado = true;
  mensajes.responder(vb::OK);
  ASSERT_TRUE(Validar());
  EXPECT_FALSE(llamada.cobroAdelantado);
  EXPECT_FALSE(posteo.solicitudes[0].CobroAdelantado);
  EXPECT_TRUE(log.contiene(QStringLiteral("seriales")));
  EXPECT_TRUE(log.contiene(kConfirmarVenta));
}

// With line S the flag stays on and reaches the posting. The serials step is skipped, and the
// question speaks of charging and invoicing instead of validating.
TEST_F(ValidarVenta, ElCobroAdelantadoConSerialesNoLosPideYLoDiceAlConfirmar) {
  LineaVenta l = Linea("S", "1", "50");
  l.RequiereSeriales = true;
  Agregar(l);
  llamada.contado = true;
  llamada.cobroAdelantado = true;
  mensajes.responder(vb::OK);
  ASSERT_TRUE(Validar());
  EXPECT_TRUE(llamada.cobroAdelantado);
  EXPECT_TRUE(posteo.solicitudes[0].CobroAdelantado);
  EXPECT_FALSE(log.contiene(QStringLiteral("seriales")));
  EXPECT_TRUE(log.contiene(QStringLiteral("msg ¿Seguro desea cobrar/facturar esta venta?")));
}

// A sale or a return whose document is issued right after it is stored is
// announced as stored before it is opened and issued: at the keyboard till
// the issue clears the window for the next customer, and the notice must
// not come after that, nor after the print preview of a return. A document
// that could not be issued tells its own reason. The touch window
// announces nothing either way.
TEST_F(ValidarVenta, LaVentaQueSeEmiteAlValidarSeAnunciaAntesDeAbrirseYEmitirse) {
  struct Caso {
    qint32 tipoVentana;
    bool emite;
    bool devolucion;
    QStringList pasos;
  } casos[] = {
      {1, true, false, {kExito, "ventana.AbrirRegistro -1 501", "ventana.EmitirFacturaDeVenta 0"}},
      {1, true, true, {kExito, "ventana.AbrirRegistro -1 501", "ventana.EmitirFacturaDeVenta 0"}},
      {1, false, false, {kExito, "ventana.AbrirRegistro -1 501", "ventana.EmitirFacturaDeVenta 0"}},
      {2, true, false, {"ventana.EmitirFacturaDeVenta 0"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << "ventana " << c.tipoVentana << (c.emite ? ", emitida" : ", no emitida")
                                      << (c.devolucion ? ", devolución" : ""));
    // Window type 1 issues by itself only with this option on, while type 2 does so without it. It
    // is set before Crear, which also gives each case a fresh sale in place of the one just
    // validated.
    entorno->numeros[ePuntoDeVentaEmitirFacturaAutomaticamente] = 1;
    Crear();
    venta->TipoVentanaVenta(c.tipoVentana);
    // Added to the usual line this gives 20 - 50 = -30 before tax, a total in the customer's
    // favour.
    if (c.devolucion) Agregar(Linea("B", "-5", "10"));
    ventana.emite = c.emite;
    llamada.contado = true;
    llamada.preguntar = false;
    ASSERT_TRUE(Validar());
    // Keeps only the announcement, the opening and the issue, because their relative order is what
    // is compared here.
    QStringList pasos;
    for (const QString& p : log.pasos)
      if (p == kExito || p.startsWith(QStringLiteral("ventana.AbrirRegistro")) ||
          p.startsWith(QStringLiteral("ventana.EmitirFacturaDeVenta")))
        pasos << p;
    EXPECT_EQ(pasos, c.pasos);
  }
}

// A total with tenths of a cent is asked in cash as it is shown, to the cent.
TEST_F(ValidarVenta, ElEfectivoRapidoPideElTotalAlCentimo) {
  llamada.contado = true;
  llamada.soloEfectivo = true;
  servicios.recibeEfectivo = true;
  // What the customer hands over is scripted apart from what is asked, so the test can tell the
  // two amounts apart.
  servicios.efectivoRecibido = M("40");
  Crear();
  Agregar(Linea("B", "1", "12.345"));
  mensajes.responder(vb::OK);
  ASSERT_TRUE(Validar());
  // Compared as text, so the written digits have to match: 37.5202 would not do.
  EXPECT_EQ(servicios.montoPedido.toString(), M("37.52").toString());  // (20 + 12.345) + 16 % = 37.5202
}

TEST_F(ValidarVenta, ElEfectivoRapidoCobraElNetoYLlegaAlPosteo) {
  Agregar(Linea("B", "1", "5"));
  llamada.contado = true;
  llamada.soloEfectivo = true;
  servicios.recibeEfectivo = true;
  servicios.efectivoRecibido = M("40");
  servicios.comaEfectivo = true;
  entorno->numeros[ePuntoDeVentaEmitirFacturaAutomaticamente] = 1;
  Crear();
  Agregar(Linea("B", "1", "5"));
  mensajes.responder(vb::OK);
  ASSERT_TRUE(Validar());
  EXPECT_EQ(servicios.montoPedido, M("29"));  // (20 + 5) + 16 %
  EXPECT_TRUE(posteo.solicitudes[0].Pagos.ProcesarSoloEfectivo());
  // The posting gets the 40 handed over and not the 29 asked for, as the two are kept separate.
  EXPECT_EQ(posteo.solicitudes[0].Pagos.MontoSoloEfectivo(), M("40"));
  // The comma key that closed the payment reaches the invoice.
  EXPECT_TRUE(log.contiene(QStringLiteral("ventana.EmitirFacturaDeVenta 1")));
}

// Without the quick cash (F9, or a box that takes no counted cash) the
// sale reaches the posting cash and unpaid, with the calling window: the
// posting asks how it is paid there, before its transaction.
TEST_F(ValidarVenta, SinEfectivoRapidoElPosteoPideElPagoEnLaVentana) {
  // Each case lacks one of the two conditions of quick cash: F9 does not ask for it, and in the
  // other the box does not accept it. The outcome must be the same.
  const struct {
    const char* caso;
    bool soloEfectivo;
    bool recibeEfectivo;
  } casos[] = {{"F9", false, true}, {"F11 at a box that takes no counted cash", true, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    llamada.contado = true;
    llamada.preguntar = false;
    llamada.soloEfectivo = c.soloEfectivo;
    servicios.recibeEfectivo = c.recibeEfectivo;
    Crear();
    Agregar(Linea("B", "1", "5"));
    // Both lists are emptied in each round, so that index 0 and the count refer to the validation
    // that follows.
    posteo.solicitudes.clear();
    posteo.ventanas.clear();
    ASSERT_TRUE(Validar());
    EXPECT_FALSE(log.contiene(QStringLiteral("efectivo")));
    ASSERT_EQ(posteo.solicitudes.size(), 1u);
    EXPECT_TRUE(posteo.solicitudes[0].Contado);
    EXPECT_FALSE(posteo.solicitudes[0].Pagos.ProcesarSoloEfectivo());
    EXPECT_TRUE(posteo.solicitudes[0].Pagos.Lineas().empty());
    // The posting must receive this very window object, so the comparison is by address.
    EXPECT_EQ(posteo.ventanas[0], &ventana);
  }
}

TEST_F(ValidarVenta, LosPagosDeUnIntentoAnteriorSeDescartan) {
  LineaFormaDePago anterior;
  anterior.idFormaDePago = QStringLiteral("EFE");
  anterior.Monto = M("3");
  pagos.AgregarLinea(anterior);
  pagos.SetProcesarSoloEfectivo(true);
  llamada.contado = true;
  // Failing at the cost check, the first check to leave a step, shows that the old payments are
  // dropped before any check can end the validation. Otherwise a payment from an abandoned attempt
  // could be posted with the next one.
  servicios.costoOK = false;
  EXPECT_FALSE(Validar());
  EXPECT_TRUE(pagos.Lineas().empty());
  EXPECT_FALSE(pagos.ProcesarSoloEfectivo());
}

// A failed posting leaves the controller as the user left it, the reason
// shown; trying again posts the same document and only then the stored
// header, stamp and lines are taken.
TEST_F(ValidarVenta, UnaGrabacionFallidaNoCambiaNadaYElReintentoLaGuarda) {
  llamada.contado = true;
  llamada.preguntar = false;
  Encabezado([](EncabezadoVenta& e) { e.idCliente = QStringLiteral("C001"); });
  // The script holds one failure. Once it is used up, the fake goes back to storing the sale as
  // 501, which is what the second attempt meets.
  posteo.guion.push_back(PosteoFalso::Fallo(QStringLiteral("Se perdió la conexión con el servidor.")));
  // A copy taken before the attempt, so it cannot change along with the controller's header.
  const EncabezadoVenta antes = venta->Encabezado();

  EXPECT_FALSE(Validar());
  EXPECT_TRUE(agregar);
  EXPECT_TRUE(log.contiene(QStringLiteral("msg Se perdió la conexión con el servidor.")));
  EXPECT_FALSE(log.contiene(kExito));
  EXPECT_FALSE(log.contiene(QStringLiteral("ventana.AccionDespues 1")));
  EXPECT_EQ(venta->Encabezado().idVenta, 0);
  EXPECT_EQ(venta->Encabezado().idCliente, antes.idCliente);
  EXPECT_FALSE(venta->Encabezado().VentaRealizada);
  EXPECT_FALSE(venta->Sello().Capturado());
  // The lines of the controller are counted from 1, while the Lineas of a request are counted from
  // 0.
  EXPECT_EQ(venta->Renglones().Linea(1).idMovimientoInventario, 0);
  EXPECT_FALSE(venta->CargadoDB());

  EXPECT_TRUE(Validar());
  EXPECT_FALSE(agregar);
  ASSERT_EQ(posteo.solicitudes.size(), 2u);
  // The second request must still be a new sale with id 0 and no stamp. Had the failed attempt
  // left an id or a stamp behind, the posting would take the retry for a change to a sale that
  // does not exist.
  EXPECT_EQ(posteo.solicitudes[1].Encabezado.idVenta, 0);
  EXPECT_TRUE(posteo.solicitudes[1].EsNueva);
  EXPECT_EQ(posteo.solicitudes[1].Lineas.size(), posteo.solicitudes[0].Lineas.size());
  EXPECT_FALSE(posteo.solicitudes[1].Sello.Capturado());
  EXPECT_EQ(venta->Encabezado().idVenta, 501);
  EXPECT_TRUE(venta->Encabezado().VentaRealizada);
  EXPECT_TRUE(venta->Sello().Capturado());
  // Stamp 7 and movement 9000 are the figures of the posting fake; they appear in the controller
  // only after the posting has reported success.
  EXPECT_EQ(venta->Sello().Sello().toLongLong(), 7);
  EXPECT_EQ(venta->Renglones().Linea(1).idMovimientoInventario, 9000);
}

TEST_F(ValidarVenta, UnConflictoConOtraEstacionQuedaSenaladoHastaLaSiguienteGrabacion) {
  // The second argument marks the failure as a conflict with another user. The flag it raises
  // belongs to the last save, so a later one that succeeds lowers it again.
  posteo.guion.push_back(PosteoFalso::Fallo(QStringLiteral("Otro usuario modificó esta venta."), true));
  EXPECT_FALSE(venta->Guardar(ventana));
  EXPECT_TRUE(venta->HuboConflictoConcurrenciaAlGuardar());
  EXPECT_TRUE(venta->Guardar(ventana));
  EXPECT_FALSE(venta->HuboConflictoConcurrenciaAlGuardar());
}

// Saving goes through the same posting as validating, with SoloGuardar set. The sale receives its
// id, but it is not marked as realised and carries no payments.
TEST_F(ValidarVenta, GuardarSinValidar) {
  EXPECT_TRUE(venta->Guardar(ventana));
  ASSERT_EQ(posteo.solicitudes.size(), 1u);
  const SolicitudPosteoVenta& s = posteo.solicitudes[0];
  EXPECT_TRUE(s.SoloGuardar);
  EXPECT_FALSE(s.Contado);
  EXPECT_FALSE(s.CobroAdelantado);
  EXPECT_FALSE(s.PermitirRenglonVacio);
  EXPECT_TRUE(s.EsNueva);
  EXPECT_TRUE(s.Pagos.Lineas().empty());
  EXPECT_EQ(venta->Encabezado().idVenta, 501);
  EXPECT_FALSE(venta->Encabezado().VentaRealizada);
}

// The layaway rows loaded into the lines go to the posting with what each
// held when it was loaded, so that it takes them.
TEST_F(ValidarVenta, ElApartadoCargadoLlegaAlPosteo) {
  LineaVenta apartada = Linea("B", "3", "10");
  apartada.idApartado = 41;
  ASSERT_TRUE(venta->Renglones().AnexarApartado(QStringLiteral("C1"), {apartada}));
  venta->Renglones().LineaEditable(2).Cant = M("2");
  ASSERT_TRUE(venta->Guardar(ventana));
  ASSERT_EQ(posteo.solicitudes.size(), 1u);
  const SolicitudPosteoVenta& s = posteo.solicitudes[0];
  EXPECT_EQ(s.ClienteApartado, "C1");
  ASSERT_EQ(s.ApartadosCargados.size(), 1u);
  EXPECT_EQ(s.ApartadosCargados[0].id, 41);
  EXPECT_EQ(s.ApartadosCargados[0].cant, M("3"));
  ASSERT_EQ(s.Lineas.size(), 2u);
  // The line sold normally must not be tied to the layaway.
  EXPECT_EQ(s.Lineas[0].idApartado, 0);
  EXPECT_EQ(s.Lineas[1].idApartado, 41);
}

TEST_F(ValidarVenta, CuentaDeRestaurant) {
  // Starts as true to prove that the call itself writes the result, and does not merely leave it
  // alone when all goes well.
  bool conflicto = true;
  EXPECT_TRUE(venta->GuardarCuentaRestaurant(ventana, conflicto, true, false));
  EXPECT_FALSE(conflicto);
  // Comes from the third argument of the call: an account may be saved with an empty line, which
  // Guardar does not allow.
  EXPECT_TRUE(posteo.solicitudes[0].PermitirRenglonVacio);
  EXPECT_TRUE(posteo.solicitudes[0].SoloGuardar);

  posteo.guion.push_back(PosteoFalso::Fallo(QStringLiteral("Otro usuario modificó esta cuenta."), true));
  // The conflict is reported twice, through the caller's variable and through the controller's own
  // flag, and both must agree.
  EXPECT_FALSE(venta->GuardarCuentaRestaurant(ventana, conflicto, false, false));
  EXPECT_TRUE(conflicto);
  EXPECT_TRUE(venta->HuboConflictoConcurrenciaAlGuardar());
}

TEST_F(ValidarVenta, LaPropinaSinSuCalculoNoGuardaLaCuenta) {
  PrestarServicio<ServiciosValidacionVenta>(nullptr);  // the installation's own
  bool conflicto = false;
  log.pasos.clear();
  EXPECT_FALSE(venta->GuardarCuentaRestaurant(ventana, conflicto, false, true));
  // The missing tip calculation stops the save before the posting, so an account is not stored
  // without the tip that was asked for.
  EXPECT_TRUE(posteo.solicitudes.empty());
  EXPECT_EQ(log.pasos, QStringList{QStringLiteral("msg El cálculo de la propina no está disponible en esta instalación.")});
}

// The posting stores the figures the totals area shows, document discount
// and income-tax withholding included.
TEST_F(ValidarVenta, ElPosteoRecibeLosTotalesQueMuestraLaVentana) {
  // Besides the taxable 20 there is an exempt 50, so the subtotal is 70 and the discount of 10 has
  // to be spread over lines of both kinds.
  LineaVenta exenta = Linea("E", "1", "50");
  exenta.Exento = true;
  Agregar(exenta);
  venta->DescuentoGlobal(M("10"));
  Encabezado([](EncabezadoVenta& e) {
    e.RetencionISLR.AplicaRetISLR = true;
    e.RetencionISLR.RetISLR_Alicuota = M("2");
    e.RetencionISLR.RetISLR_Sustraendo = M("0.5");
  });
  ASSERT_TRUE(venta->Guardar(ventana));
  const TotalesVenta t = venta->TotalesVentaParaRepintar();
  const EncabezadoVenta& e = posteo.solicitudes[0].Encabezado;
  EXPECT_EQ(e.SubTotal, M("70"));
  EXPECT_EQ(e.OtroDescuento, M("10"));
  EXPECT_EQ(e.Impuestos, t.Impuesto);
  // The discount is shared by the taxable 20 and the exempt 50:
  // (20 - 2.8571) x 16 % = 2.7429, the class's tax 2.74 to the cent.
  EXPECT_EQ(e.Impuestos, M("2.74"));
  EXPECT_EQ(e.GranTotal, t.Total);
  // The withholding base is what is left after the discount, 70 - 10 = 60, with the exempt line
  // included and the tax left out.
  EXPECT_EQ(e.RetencionISLR.RetISLR_Base, M("60"));
  EXPECT_EQ(e.RetencionISLR.RetISLR_Monto, t.RetencionISLR);
  EXPECT_EQ(e.RetencionISLR.RetISLR_Monto, M("0.7"));  // 60 x 2 % - 0.5
}

// One situation of the automatic issue. The window type, the option, the right and an existing
// document decide together whether it is issued; permisoPedido is the right that must be asked
// for, also when it is then refused.
struct CasoEmision {
  const char* nombre;
  qint32 tipoVentana;
  bool opcionAuto;
  bool derecho;
  bool yaEmitida;  // the sale had its document before this save
  bool devolucion;
  bool emite;
  qint32 permisoPedido;  // 0: none asked
};

class EmisionAutomatica : public ValidarVenta, public ::testing::WithParamInterface<CasoEmision> {};

// The issue after a validation needs the right of the document kind for
// every customer, not only the walk-in one.
TEST_P(EmisionAutomatica, EmiteSoloConSuDerecho) {
  const CasoEmision& c = GetParam();
  if (c.opcionAuto) entorno->numeros[ePuntoDeVentaEmitirFacturaAutomaticamente] = 1;
  if (!c.derecho) {
    entorno->negar(174);
    // Both rights are removed, because a sale and a return use different ones and the row decides
    // which is needed.
    entorno->negar(409);
  }
  Crear();
  venta->TipoVentanaVenta(c.tipoVentana);
  if (c.devolucion) Agregar(Linea("B", "-5", "10"));
  // Each kind of document has its own place in the header: a return looks at its credit note and a
  // sale at its invoice.
  const qint32 slot = c.devolucion ? EncabezadoVenta::DocNotaCredito : EncabezadoVenta::DocFactura;
  // Marked before the validation. The header that comes back shows the document as existing in
  // every row, so the controller can tell a reissue only from the state it had before the posting.
  if (c.yaEmitida) Encabezado([slot](EncabezadoVenta& e) { e.Documentos[slot].Existe = true; });
  // The posting numbers the document the sale lacked, as the real one does:
  // the header it gives back always shows it.
  ResultadoPosteoVenta r;
  r.Guardado = true;
  r.Encabezado.idVenta = 501;
  r.Encabezado.VentaRealizada = true;
  // The sign of the total separates the two kinds: -30 for 20 - 50, and 20 for the usual line
  // alone.
  r.Encabezado.GranTotal = c.devolucion ? M("-30") : M("20");
  r.Encabezado.Documentos[slot].Existe = true;
  posteo.guion.push_back(r);
  llamada.contado = true;
  llamada.preguntar = false;
  ASSERT_TRUE(Validar());
  EXPECT_EQ(log.contiene(QStringLiteral("ventana.EmitirFacturaDeVenta 0")), c.emite);
  // The touch window neither announces nor reloads.
  EXPECT_EQ(log.contiene(kExito), c.tipoVentana != 2);
  EXPECT_EQ(log.contiene(QStringLiteral("ventana.AbrirRegistro -1 501")), c.tipoVentana != 2);
  // The request that counts is one for the expected right that shows its message and does not
  // offer an authorisation.
  bool pedido = false;
  for (const auto& p : entorno->pedidos)
    if (p.permiso == c.permisoPedido && p.mensaje && !p.autorizacion) pedido = true;
  if (c.permisoPedido) EXPECT_TRUE(pedido) << c.permisoPedido;
  // A row with 0 must not even ask for the invoice or credit note right, since nothing is going to
  // be issued.
  for (const auto& p : entorno->pedidos) EXPECT_FALSE(c.permisoPedido == 0 && (p.permiso == 174 || p.permiso == 409));
}

// Window 2 issues without the option, while 0 and 1 depend on it. Rows without the right still
// expect it to be asked for, and rows whose document already exists expect no question about
// rights.
const CasoEmision kCasosEmision[] = {
    {"tactil_siempre", 2, false, true, false, false, true, 174},
    {"tactil_ya_emitida", 2, false, true, true, false, false, 0},
    {"tactil_sin_derecho", 2, false, false, false, false, false, 174},
    {"oficina_con_opcion", 0, true, true, false, false, true, 174},
    {"oficina_sin_opcion", 0, false, true, false, false, false, 0},
    {"teclado_con_opcion", 1, true, true, false, false, true, 174},
    {"devolucion_nota_de_credito", 2, false, true, false, true, true, 409},
    {"devolucion_sin_derecho", 2, false, false, false, true, false, 409},
    {"devolucion_con_nota_emitida", 2, false, true, true, true, false, 0},
};

INSTANTIATE_TEST_SUITE_P(Casos, EmisionAutomatica, ::testing::ValuesIn(kCasosEmision),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(ValidarVenta, TrasValidarRegistraElDocumentoPrevioComandasYGarantia) {
  LineaVenta s = Linea("S", "1", "50");
  s.RequiereSeriales = true;
  Agregar(s);
  entorno->imprimeGarantia = true;
  // Shows up as the last number of "abonados 501 0 12".
  ventana.planilla = 12;
  Encabezado([](EncabezadoVenta& e) {
    e.DocumentoPreestablecido = true;
    e.TipoDocumentoPreestablecido = 0;
    // The number reaches the registration in "registrar 501 0 123": sale, kind of document and
    // number. It is registered straight after the posting, since it needs the id that the posting
    // gives.
    e.DatosDocumentoPreestablecido.Numero = QStringLiteral("123");
  });
  llamada.contado = true;
  llamada.comanda = true;
  // The three answers go, in order, to the confirmation, the success notice and the warranty
  // question.
  mensajes.responder(vb::OK).responder(vb::OK).responder(vb::Yes);
  ASSERT_TRUE(Validar());
  const QStringList esperado = {"costo",
                                "ventana.ActualizarVisor",
                                "caja",
                                "seriales",
                                kConfirmarVenta,
                                kPreparar,
                                "posteo",
                                "registrar 501 0 123",
                                "abonados 501 0 12",
                                "ventana.AccionAntesDeAbrir 1",
                                kExito,
                                "ventana.AbrirRegistro -1 501",
                                "msg ¿Desea emitir el documento de garantía?",
                                "garantia 501",
                                "comandas 501",
                                "ventana.AccionDespues 1"};
  EXPECT_EQ(log.pasos, esperado);
}

// Numbering, subscribers, warranty and kitchen tickets run after the save's
// transaction: their failures leave the sale stored.
TEST_F(ValidarVenta, LosPasosTrasGuardarQueFallanNoDeshacenLaVenta) {
  LineaVenta s = Linea("S", "1", "50");
  s.RequiereSeriales = true;
  Agregar(s);
  entorno->imprimeGarantia = true;
  // Makes the steps after the posting report failure. The sale must still count as stored: result
  // true, id and stamp taken, and the later steps, such as the kitchen tickets, still attempted.
  servicios.trasGuardarOK = false;
  Encabezado([](EncabezadoVenta& e) { e.DocumentoPreestablecido = true; });
  llamada.contado = true;
  llamada.preguntar = false;
  llamada.comanda = true;
  mensajes.responder(vb::OK).responder(vb::Yes);
  EXPECT_TRUE(Validar());
  EXPECT_FALSE(agregar);
  EXPECT_EQ(venta->Encabezado().idVenta, 501);
  EXPECT_TRUE(venta->Sello().Capturado());
  EXPECT_TRUE(log.contiene(QStringLiteral("comandas 501")));
  EXPECT_TRUE(log.contiene(QStringLiteral("ventana.AccionDespues 1")));
}

TEST_F(ValidarVenta, LaGarantiaRechazadaNoSeEmite) {
  LineaVenta s = Linea("S", "1", "50");
  s.RequiereSeriales = true;
  Agregar(s);
  entorno->imprimeGarantia = true;
  llamada.contado = true;
  llamada.preguntar = false;
  // With no confirmation asked, the first answer goes to the success notice and the second
  // declines the warranty.
  mensajes.responder(vb::OK).responder(vb::No);
  ASSERT_TRUE(Validar());
  EXPECT_TRUE(log.contiene(QStringLiteral("msg ¿Desea emitir el documento de garantía?")));
  EXPECT_FALSE(log.contiene(QStringLiteral("garantia 501")));
}

TEST_F(ValidarVenta, ParaAnularSiemprePideElClienteYNuncaElVendedor) {
  // Right 168 would let DEF through in a validation. Granting it shows that a voiding asks for the
  // customer anyway.
  entorno->conceder({168});
  Crear();
  ventana.cliente = QStringLiteral("DEF");
  ventana.clienteAlSolicitar = QStringLiteral("C009");
  ventana.vendedor = QStringLiteral("DEF");
  ventana.variosVendedores = true;
  log.pasos.clear();
  EXPECT_TRUE(venta->ClienteYVendedorOK(ventana, true));
  // The 1 tells the window that the request is for a voiding; validations send 0. The salesperson
  // is DEF in a window with several, and still is not asked for.
  EXPECT_EQ(log.pasos, QStringList{QStringLiteral("ventana.SolicitarDatosCliente 1")});

  // Without asking for a salesperson, "DEF" stays allowed to whoever holds 173.
  entorno->conceder({173});
  Crear();
  ventana.cliente = QStringLiteral("C001");
  log.pasos.clear();
  EXPECT_TRUE(venta->ClienteYVendedorOK(ventana, false));
  EXPECT_TRUE(log.pasos.isEmpty());
}

// A reprint issues the document again: it needs the right of its kind
// whoever the customer is, and nothing is printed without it.
TEST_F(ValidarVenta, LaReimpresionExigeElDerechoDelTipoDeDocumento) {
  const struct {
    qint32 tipo;
    qint32 permiso;
  } casos[] = {{0, 174}, {6, 409}};
  for (const auto& c : casos) {
    // Empties what SetUp granted, so that the refusal in each round is due to the missing right of
    // that document kind.
    entorno->concedidos.clear();
    entorno->pedidos.clear();
    Crear();
    // The document found is a plain record whose last field is its kind: 0 requires right 174 and
    // 6 requires 409.
    servicios.documento = {77, M("20"), c.tipo};
    log.pasos.clear();
    EXPECT_FALSE(venta->EmitirFacturaNumeroDocumento(1234)) << c.tipo;
    EXPECT_EQ(log.pasos, (QStringList{QStringLiteral("documento 1234"), QStringLiteral("permiso %1 no").arg(c.permiso)}))
        << c.tipo;
  }
  // An empty record means that the number was not found. The call ends after the lookup, without
  // asking for any right.
  servicios.documento = {};
  log.pasos.clear();
  EXPECT_FALSE(venta->EmitirFacturaNumeroDocumento(1));
  EXPECT_EQ(log.pasos, QStringList{QStringLiteral("documento 1")});
}

// Without the parts the validation calls on, nothing is let through on a
// guess.
TEST_F(ValidarVenta, SinLasPiezasInstaladasLaVentaNoSeGuarda) {
  // With nothing lent the controller falls back on the installation's own services, which answer
  // that they are not available.
  PrestarServicio<ServiciosValidacionVenta>(nullptr);
  PrestarServicio<IPosteoVenta>(nullptr);
  llamada.contado = true;
  llamada.preguntar = false;
  EXPECT_FALSE(Validar());
  EXPECT_TRUE(agregar);
  EXPECT_TRUE(log.contiene(QStringLiteral("msg La consulta del estado de la caja no está disponible en esta instalación.")));

  // A credit sale gets as far as the posting, which refuses.
  llamada.contado = false;
  OpcionesGuionadas::respuestas = {2};
  EXPECT_FALSE(Validar());
  EXPECT_TRUE(log.contiene(QStringLiteral("msg La grabación de ventas no está disponible en esta instalación.")));
  EXPECT_EQ(venta->Encabezado().idVenta, 0);

  LineaVenta s = Linea("S", "1", "50");
  s.RequiereSeriales = true;
  // A line with serials moves the refusal forward: the serials are checked before the posting, so
  // the posting's message must not appear in the log of this attempt.
  Agregar(s);
  // The earlier attempt used up its answer, and the question comes up again.
  OpcionesGuionadas::respuestas = {2};
  EXPECT_FALSE(Validar());
  EXPECT_TRUE(log.contiene(QStringLiteral("msg El registro de seriales no está disponible en esta instalación.")));
  EXPECT_FALSE(log.contiene(QStringLiteral("msg La grabación de ventas no está disponible en esta instalación.")));
}

}  // namespace
