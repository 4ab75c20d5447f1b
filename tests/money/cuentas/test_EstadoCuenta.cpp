// The statement's rights and the start of its operations: which tabs and
// entries each right opens, the payment's route among the rights held, a
// refused path that reaches no operation (also the unseen payments of other
// windows without the window's own right), the rights asked again when
// used.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "MensajesGuionados.h"
#include "OperacionesGrabadas.h"
#include "PruebaLibroCuentas.h"
#include "cobros/CuentaConsumidorFinal.h"
#include "cuentas/EstadoCuenta.h"

namespace {

using R = EstadoCuenta::Resultado;
using Op = EstadoCuenta::Operacion;
// Compared character for character with the last message shown, so a change in the wording of the
// refusal must be made here as well.
const QString kSinPermiso = QStringLiteral("No tiene permiso para realizar esta función");

// The set sits behind a shared pointer because the returned function may be copied, and all its
// copies must consult the same rights. No handle to the set is left outside, so rights given this
// way stay fixed. The test that withdraws rights midway builds its own function for that reason.
PermisosCuenta::Verificador con(std::set<qint32> d) {
  auto derechos = std::make_shared<std::set<qint32>>(std::move(d));
  return [derechos](qint32 p) { return derechos->count(p) > 0; };
}

TEST(PermisosCuenta, CadaDerechoAbreLoSuyo) {
  {
    // 563 opens the staff tab alone, so the first visible tab is 3. The tabs count from 1 in the
    // order receivables, suppliers, staff, which leaves 0 free to mean that none can be shown.
    const auto t = TablaPermisosCuenta::Cargar(con({20071, 563}));
    EXPECT_TRUE(t.PermisoOK());
    EXPECT_FALSE(t.De(ClaseCuenta::Cobrar).Acceso);
    EXPECT_FALSE(t.De(ClaseCuenta::Pagar).Acceso);
    EXPECT_TRUE(t.De(ClaseCuenta::Personal).Acceso);
    EXPECT_EQ(t.PrimeraVisible(), 3);
  }
  {
    const auto t = TablaPermisosCuenta::Cargar(con({20071}));
    EXPECT_FALSE(t.PermisoOK()) << "the window's right without any tab's";
    EXPECT_EQ(t.PrimeraVisible(), 0);
  }
  // The reverse of the case before: three tab rights do not make up for the missing 20071, so both
  // levels are needed.
  EXPECT_FALSE(TablaPermisosCuenta::Cargar(con({164, 558, 563})).PermisoOK()) << "tabs without the window's right";
  {
    // The entry is taken by value because the table is a temporary that is gone at the end of this
    // statement. With 571 but not 570, payments can be registered and voided through the bank
    // while cash stays closed: one route is enough for both actions.
    const auto c = TablaPermisosCuenta::Cargar(con({20071, 164, 571})).De(ClaseCuenta::Cobrar);
    EXPECT_TRUE(c.RegistrarPago);
    EXPECT_TRUE(c.AnularPago);
    EXPECT_FALSE(c.PagoPorCaja);
    EXPECT_TRUE(c.PagoPorBanco);
  }
  const auto todos = TablaPermisosCuenta::Cargar(con({20071, 164, 25031, 25030, 488, 570, 558, 560, 559, 572, 573,
                                                      563, 565, 564, 574, 575}));
  // The same flags are expected on all three tabs. Only the due date differs, because 488 takes
  // effect on tab 1 alone.
  for (qint32 k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const PermisosCuenta& p = todos.De(k);
    EXPECT_TRUE(p.Acceso && p.NotaCredito && p.NotaDebito && p.RegistrarPago && p.PagoPorCaja && p.AnularPago);
    EXPECT_EQ(p.ModificarVencimiento, k == 1) << "the due date is changed on receivables only";
  }
  // Numbers just outside 1 to 3 get an entry without access, so a caller holding PrimeraVisible's
  // 0 is refused.
  EXPECT_FALSE(todos.De(0).Acceso);
  EXPECT_FALSE(todos.De(4).Acceso);
}

class EstadoCuentaPrueba : public PruebaLibroCuentas {
 protected:
  // Each call builds a new statement for the given rights but hands it the same two recorders.
  // What one statement did stays recorded for the next, so a test that uses several must clear the
  // recorders between them.
  std::unique_ptr<EstadoCuenta> estado(std::set<qint32> derechos) {
    return std::make_unique<EstadoCuenta>(db_, sesion_, con(std::move(derechos)), preguntas_, ops_);
  }
  // The actor is fixed as C1; a test that needs another code fills the context by hand. An id of 0
  // stands for no line selected.
  IOperacionesEstadoCuenta::Contexto ctx(ClaseCuenta clase, qint32 id = 0) {
    return {clase, QStringLiteral("C1"), id, nullptr};
  }
  // Works in both directions: a test sets respuesta before the call and reads the recorded
  // questions after it.
  std::shared_ptr<PreguntasEstadoGrabadas> preguntas_ = std::make_shared<PreguntasEstadoGrabadas>();
  std::shared_ptr<OperacionesGrabadas> ops_ = std::make_shared<OperacionesGrabadas>();
  MensajesGuionados mensajes_;
};

// Runs IniciarPago with different pairs of cash and bank rights and checks both ends: the question
// put to the user, and the route that arrives at the payment operation.
TEST_P(EstadoCuentaPrueba, LaRutaDelPagoSaleDeLosDerechosQueSeTienen) {
  struct Caso {
    const char* nombre;
    ClaseCuenta clase;
    std::set<qint32> derechos;
    // The position of the chosen option counted from 1, with 0 for nothing chosen. It is set even
    // where no question is expected, to show that it is then ignored.
    qint32 respuesta;
    const char* titulo;  // nullptr: nothing asked
    QStringList opciones;
    qint32 predeterminada;
    // 1 is cash, 2 the deposit slip or cheques, 3 the transfer.
    qint32 ruta;  // 0: no payment window
  };
  const QStringList destinoCliente{QStringLiteral("Pago por Caja"), QStringLiteral("Planilla de depósito"),
                                   QStringLiteral("Transferencia")};
  const QStringList origen{QStringLiteral("Pagar con Efectivo desde Caja"), QStringLiteral("Girar Cheque(s)"),
                           QStringLiteral("Efectuar Transferencia")};
  // Without the cash entry the positions move up by one, so the answer is not the route itself:
  // answer 1 must become route 2 and answer 2 route 3.
  const QStringList banco{QStringLiteral("Planilla de depósito"), QStringLiteral("Transferencia")};
  // With both rights the answer is the route, as in 2 giving 2 for the customer. With cash only,
  // the scripted 3 must not be used and the route is 1. With bank only, 1 gives 2 and 2 gives 3.
  const Caso casos[] = {
      {"customer, both routes, bank slip", ClaseCuenta::Cobrar, {20071, 164, 570, 571}, 2,
       "Seleccionar Destino del Pago", destinoCliente, 1, 2},
      {"supplier, both routes, transfer", ClaseCuenta::Pagar, {20071, 558, 572, 573}, 3, "Seleccionar Origen del Pago",
       origen, 2, 3},
      {"staff, both routes, nothing chosen", ClaseCuenta::Personal, {20071, 563, 574, 575}, 0,
       "Seleccionar Origen del Pago", origen, 2, 0},
      {"cash only: never asked", ClaseCuenta::Pagar, {20071, 558, 572}, 3, nullptr, {}, 0, 1},
      {"bank only on the supplier tab: the slip pays by cheques", ClaseCuenta::Pagar, {20071, 558, 573}, 1,
       "Seleccionar Destino del Pago", banco, 1, 2},
      {"bank only, transfer", ClaseCuenta::Cobrar, {20071, 164, 571}, 2, "Seleccionar Destino del Pago", banco, 1, 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The recorders live as long as the test, so without clearing them the counts below would
    // include the cases before.
    preguntas_->preguntas.clear();
    preguntas_->respuesta = c.respuesta;
    ops_->llamadas.clear();
    auto e = estado(c.derechos);
    const R r = e->IniciarPago(ctx(c.clase, 7), QStringLiteral("COB1"), false, false, false);
    if (c.titulo) {
      // An assertion that stops the test, since the lines below read element 0 and would run past
      // the end of an empty list.
      ASSERT_EQ(preguntas_->preguntas.size(), 1u);
      EXPECT_EQ(preguntas_->preguntas[0].titulo, QString::fromUtf8(c.titulo));
      EXPECT_EQ(preguntas_->preguntas[0].opciones, c.opciones);
      EXPECT_EQ(preguntas_->preguntas[0].predeterminada, c.predeterminada);
    } else {
      EXPECT_TRUE(preguntas_->preguntas.empty());
    }
    if (c.ruta == 0) {
      // Choosing nothing is reported as no change, which keeps it apart from a refusal for lack of
      // rights.
      EXPECT_EQ(r, R::SinCambios);
      EXPECT_TRUE(ops_->llamadas.empty());
      continue;
    }
    EXPECT_EQ(r, R::Hecho);
    ASSERT_EQ(ops_->nombres(), QStringList{QStringLiteral("Pagar")});
    const auto& p = ops_->llamadas[0].pago;
    EXPECT_EQ(p.ruta, c.ruta);
    // Both helpers follow from the route: 2 and 3 go straight to the bank, and 3 alone is a
    // transfer.
    EXPECT_EQ(p.directoAlBanco(), c.ruta >= 2);
    EXPECT_EQ(p.transferencia(), c.ruta == 3);
    EXPECT_EQ(p.idMovimiento, 7);
    EXPECT_EQ(p.cobrador, QStringLiteral("COB1"));
  }
  // Asked once after the loop, so it covers all six cases.
  EXPECT_EQ(mensajes_.sinGuion(), 0);
}

TEST_P(EstadoCuentaPrueba, UnPagoSinSuDerechoNoLlegaANingunaOperacion) {
  {
    // 164 opens the receivables tab, but 572 pays on the supplier tab only. The refusal therefore
    // comes from the missing payment right and not from a closed tab.
    auto e = estado({20071, 164, 558, 572});  // pays suppliers only
    EXPECT_EQ(e->IniciarPago(ctx(ClaseCuenta::Cobrar), {}, false, false, false), R::SinPermiso);
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto, kSinPermiso);
  }
  // Another window's unseen payment on a statement the user may not open:
  // refused, and inside its caller's transaction without a message.
  mensajes_.limpiar();
  // Holds the tab and both payment routes, so 20071 is the one thing missing.
  auto sinVentana = estado({164, 570, 571});
  EXPECT_FALSE(sinVentana->PermisoOK());
  EXPECT_EQ(sinVentana->IniciarPago(ctx(ClaseCuenta::Cobrar, 3), {}, true, true, false), R::SinPermiso);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_TRUE(ops_->llamadas.empty());
  EXPECT_TRUE(preguntas_->preguntas.empty());

  // Absorbing a credit asks no route and passes its flags on.
  auto e = estado({20071, 164, 570, 571});
  // The same call that was refused above now goes through, the only difference being 20071. The
  // route stays 0 because none was chosen.
  EXPECT_EQ(e->IniciarPago(ctx(ClaseCuenta::Cobrar, 3), QStringLiteral("X"), true, true, false), R::Hecho);
  EXPECT_TRUE(preguntas_->preguntas.empty());
  ASSERT_EQ(ops_->llamadas.size(), 1u);
  EXPECT_TRUE(ops_->llamadas[0].pago.absorberCredito);
  EXPECT_TRUE(ops_->llamadas[0].pago.enTransaccion);
  EXPECT_EQ(ops_->llamadas[0].pago.ruta, 0);
  // Without a line no first movement nor collector.
  ops_->llamadas.clear();
  preguntas_->respuesta = 1;
  // The collector X is passed in but must be dropped, since with id 0 there is no line it could
  // belong to. Answer 1 takes the cash route.
  EXPECT_EQ(e->IniciarPago(ctx(ClaseCuenta::Cobrar, 0), QStringLiteral("X"), false, false, false), R::Hecho);
  EXPECT_EQ(ops_->llamadas[0].pago.idMovimiento, 0);
  EXPECT_EQ(ops_->llamadas[0].pago.cobrador, QString());
}

// Follows each menu entry from its position to the recorded operation, first without the entry's
// right and then with it.
TEST_P(EstadoCuentaPrueba, LasOperacionesDeCadaMenuConSuDerecho) {
  struct Caso {
    ClaseCuenta clase;
    // The same position means different things on different tabs: 0 is a charge for customers and
    // suppliers but an advance for staff.
    qint32 indice;
    qint32 derecho;  // 0: none needed
    const char* operacion;
    bool debito;
    bool adelanto;
    const char* concepto;
    const char* origen;
  };
  // On the staff tab one right covers several entries: 564 opens salary, profit share, benefits,
  // bonus and commission, which differ only in concept and origin. Position 3 on receivables needs
  // no right beyond the tab's.
  const Caso casos[] = {
      {ClaseCuenta::Cobrar, 0, 25030, "NuevaNota", true, false, "", "NDEBITO"},
      {ClaseCuenta::Cobrar, 1, 25031, "NuevaNota", false, false, "", ""},
      {ClaseCuenta::Cobrar, 2, 25031, "NuevaNota", false, true, "", "ADELANTO"},
      {ClaseCuenta::Cobrar, 3, 0, "ReimprimirAnularPago", false, false, "", ""},
      {ClaseCuenta::Cobrar, 4, 570, "ReimprimirAnularPago", false, false, "", ""},
      {ClaseCuenta::Cobrar, 5, 570, "Pagar", false, false, "", ""},
      {ClaseCuenta::Pagar, 0, 559, "NuevaNota", true, false, "", "NDEBITO"},
      {ClaseCuenta::Pagar, 2, 560, "NuevaNota", false, true, "", "ADELANTO"},
      {ClaseCuenta::Pagar, 4, 572, "ReimprimirAnularPago", false, false, "", ""},
      {ClaseCuenta::Personal, 0, 565, "NuevaNota", false, true, "ADELANTO", "ADELANTO"},
      {ClaseCuenta::Personal, 2, 564, "NuevaNota", true, false, "SUELDO", "P.SUELDO"},
      {ClaseCuenta::Personal, 3, 564, "NuevaNota", true, false, "UTILIDADES", "P.UTIL"},
      {ClaseCuenta::Personal, 4, 564, "NuevaNota", true, false, "PRESTACIONES SOCIALES", "P.PREST"},
      {ClaseCuenta::Personal, 5, 564, "NuevaNota", true, false, "BONO", "P.BONOS"},
      {ClaseCuenta::Personal, 7, 564, "NuevaNota", true, false, "COMISION", "P.COMISIONES"},
  };
  // Opens the window and its three tabs but none of the entries, so a refusal can only come from
  // the right named in the row.
  const std::set<qint32> acceso{20071, 164, 558, 563};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.clase)) + "/" + std::to_string(c.indice));
    Op op;
    // Must stop the test on failure, because op has no initial value and is used right after.
    ASSERT_TRUE(EstadoCuenta::OperacionDeMenu(c.clase, c.indice, op));
    // The id the recorder gives back for a new note. It differs from the -1 and 0 that nuevo
    // starts with, so finding 41 later proves it was passed on.
    ops_->idNuevo = 41;
    // Without the entry's right: the message and nothing else.
    if (c.derecho) {
      ops_->llamadas.clear();
      mensajes_.limpiar();
      // Starts at -1 so that the 0 checked below shows that Operar itself resets it when it
      // refuses.
      qint32 nuevo = -1;
      EXPECT_EQ(estado(acceso)->Operar(ctx(c.clase), op, nuevo), R::SinPermiso);
      EXPECT_TRUE(ops_->llamadas.empty());
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.ultima().texto, kSinPermiso);
      EXPECT_EQ(nuevo, 0);
    }
    ops_->llamadas.clear();
    // This local set hides the function con for the rest of the loop body. The call to estado is
    // not affected, as it uses the function in its own scope.
    std::set<qint32> con = acceso;
    if (c.derecho) con.insert(c.derecho);
    qint32 nuevo = 0;
    EXPECT_EQ(estado(con)->Operar(ctx(c.clase), op, nuevo), R::Hecho);
    ASSERT_EQ(ops_->nombres(), QStringList{QString::fromLatin1(c.operacion)});
    const auto& l = ops_->llamadas[0];
    if (l.que == QLatin1String("NuevaNota")) {
      EXPECT_EQ(nuevo, 41);
      EXPECT_EQ(l.nota.debito, c.debito);
      EXPECT_EQ(l.nota.adelanto, c.adelanto);
      EXPECT_EQ(l.nota.concepto, QString::fromLatin1(c.concepto));
      EXPECT_EQ(l.nota.origen, QString::fromLatin1(c.origen));
    } else if (l.que == QLatin1String("ReimprimirAnularPago")) {
      // Reprinting and voiding are one operation told apart by this flag: position 3 reprints,
      // position 4 voids.
      EXPECT_EQ(l.anular, c.indice == 4);
    } else {
      EXPECT_TRUE(l.pago.modoAnulacion) << "the refund gives back credits";
    }
  }
  Op op;
  // A false result means there is no operation at that position, and op must then not be used.
  EXPECT_FALSE(EstadoCuenta::OperacionDeMenu(ClaseCuenta::Personal, 1, op)) << "a separator";
  EXPECT_FALSE(EstadoCuenta::OperacionDeMenu(ClaseCuenta::Pagar, 5, op)) << "suppliers have no refund";
}

// In the accounts window the final consumer's credit note and advance are
// refused with every right held, told with what to do, before the note's
// questions begin; its charge, and a supplier or employee whose code
// happens to be DEF, go on.
TEST_P(EstadoCuentaPrueba, ElConsumidorFinalNoTieneNotaDeCreditoNiAdelanto) {
  // Covers the notes and advances of all three tabs, so a refusal below cannot be put down to
  // rights.
  const std::set<qint32> todos{20071, 164, 25031, 25030, 558, 560, 559, 563, 565, 564};
  const struct {
    const char* nombre;
    ClaseCuenta clase;
    const char* actor;
    Op op;
    // Whether the note operation is reached. The refusal depends on three things together: the
    // receivables tab, the code DEF in either case, and an entry that credits the customer.
    bool llega;
  } casos[] = {
      {"credit note", ClaseCuenta::Cobrar, "DEF", Op::NotaCredito, false},
      {"advance", ClaseCuenta::Cobrar, "DEF", Op::Adelanto, false},
      {"advance, the code in small letters", ClaseCuenta::Cobrar, "def", Op::Adelanto, false},
      {"charge", ClaseCuenta::Cobrar, "DEF", Op::NotaDebito, true},
      {"a real customer's advance", ClaseCuenta::Cobrar, "C1", Op::Adelanto, true},
      {"a supplier's advance", ClaseCuenta::Pagar, "DEF", Op::Adelanto, true},
      {"an employee's advance", ClaseCuenta::Personal, "DEF", Op::Adelanto, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ops_->llamadas.clear();
    ops_->idNuevo = 41;
    mensajes_.limpiar();
    qint32 nuevo = -1;
    const R r = estado(todos)->Operar({c.clase, QString::fromLatin1(c.actor), 0, nullptr}, c.op, nuevo);
    if (c.llega) {
      EXPECT_EQ(r, R::Hecho);
      EXPECT_EQ(ops_->nombres(), QStringList{QStringLiteral("NuevaNota")});
      continue;
    }
    // The refusal is reported as no change and not as missing permission, and the message shown
    // differs accordingly.
    EXPECT_EQ(r, R::SinCambios);
    EXPECT_EQ(nuevo, 0);
    EXPECT_TRUE(ops_->llamadas.empty());
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    // The expected text comes from the function that owns it, so rewording it there does not break
    // this test. It names the customer, not the code DEF.
    EXPECT_EQ(mensajes_.ultima().texto, CuentaConsumidorFinal::TextoSinAbono(QStringLiteral("CONSUMIDOR FINAL")));
  }
}

TEST_P(EstadoCuentaPrueba, LosDerechosQueSeVuelvenAPreguntarAlUsarse) {
  // The test keeps its own pointer to the set, so what it adds or removes is seen by the statement
  // already built.
  auto derechos = std::make_shared<std::set<qint32>>(std::set<qint32>{20071, 164, 488, 25031});
  auto e = std::make_unique<EstadoCuenta>(
      db_, sesion_, [derechos](qint32 p) { return derechos->count(p) > 0; }, preguntas_, ops_);
  EXPECT_EQ(e->CambiarVencimiento(ctx(ClaseCuenta::Cobrar, 5)), R::Hecho);
  // 488 withdrawn after the window opened: nothing, and nothing said.
  derechos->erase(488);
  ops_->llamadas.clear();
  // Had the rights read at construction been trusted, this would still answer Hecho.
  EXPECT_EQ(e->CambiarVencimiento(ctx(ClaseCuenta::Cobrar, 5)), R::SinPermiso);
  EXPECT_TRUE(ops_->llamadas.empty());
  EXPECT_TRUE(mensajes_.preguntas().empty());

  // A prompt-payment discount past the due date takes 464 as well.
  typeRenglonCuenta vencida;
  // One day before the fixture's clock, so it is overdue whatever day the tests run.
  vencida.Vencimiento = reloj_.addDays(-1);
  EXPECT_EQ(e->AplicarProntoPago(ctx(ClaseCuenta::Cobrar, 5), vencida), R::SinPermiso);
  EXPECT_TRUE(ops_->llamadas.empty());
  derechos->insert(EstadoCuenta::kPermisoProntoPagoVencido);
  EXPECT_EQ(e->AplicarProntoPago(ctx(ClaseCuenta::Cobrar, 5), vencida), R::Hecho);
  typeRenglonCuenta aTiempo;
  aTiempo.Vencimiento = reloj_.addDays(2);
  // Removed again so that the next success shows that a line due in two days does not need it.
  derechos->erase(EstadoCuenta::kPermisoProntoPagoVencido);
  EXPECT_EQ(e->AplicarProntoPago(ctx(ClaseCuenta::Cobrar, 5), aTiempo), R::Hecho);
}

TEST_P(EstadoCuentaPrueba, BorrarUnMovimientoPideElDerechoQueLoCrea) {
  typeRenglonCuenta cargo;
  // The sign decides which right is asked: a negative amount is a charge, a positive one a credit.
  cargo.Monto = Monto(-50);
  typeRenglonCuenta credito;
  credito.Monto = Monto(50);
  // 564 creates charges for staff, so the -50 may be deleted; the +50 would take 565, which is not
  // held.
  auto soloDebito = estado({20071, 563, 564});
  EXPECT_EQ(soloDebito->EliminarMovimiento(ctx(ClaseCuenta::Personal, 9), cargo), R::Hecho);
  EXPECT_EQ(soloDebito->EliminarMovimiento(ctx(ClaseCuenta::Personal, 9), credito), R::SinPermiso);
  EXPECT_EQ(mensajes_.ultima().texto, kSinPermiso);
  EXPECT_EQ(ops_->nombres(), QStringList{QStringLiteral("EliminarMovimiento")});
}

TEST_P(EstadoCuentaPrueba, ElConceptoSoloConElDerechoDelVencimiento) {
  // The tab is open but 488 is missing, so the concept is refused with a message, unlike the due
  // date, which is refused in silence.
  EXPECT_EQ(estado({20071, 164})->EditarConcepto(ctx(ClaseCuenta::Cobrar, 5), QStringLiteral("NUEVO")), R::SinPermiso);
  EXPECT_EQ(mensajes_.ultima().texto, kSinPermiso);
  EXPECT_TRUE(ops_->llamadas.empty());
  auto e = estado({20071, 164, 488});
  EXPECT_EQ(e->EditarConcepto(ctx(ClaseCuenta::Cobrar, 5), QString()), R::SinCambios) << "an empty answer";
  // Suppliers' concepts are not edited here, and the answer is no change and not a refusal,
  // although the supplier tab's right is not held either.
  EXPECT_EQ(e->EditarConcepto(ctx(ClaseCuenta::Pagar, 5), QStringLiteral("NUEVO")), R::SinCambios);
  EXPECT_TRUE(ops_->llamadas.empty());
  EXPECT_EQ(e->EditarConcepto(ctx(ClaseCuenta::Cobrar, 5), QStringLiteral("NUEVO")), R::Hecho);
  ASSERT_EQ(ops_->nombres(), QStringList{QStringLiteral("CambiarConcepto")});
  EXPECT_EQ(ops_->llamadas[0].contexto.idMovimiento, 5);
}

// Supplies the engines that the TEST_P cases run on; GoogleTest does not run such cases without
// it. The plain TEST on the rights table needs no database and runs once.
VELMORA_EN_CADA_MOTOR(EstadoCuentaPrueba);

}  // namespace
