// Reversing the receipt of an instalment, and what two stations, or a
// station killed in the middle of a receipt, leave of a payment.
#include "EstacionMatable.h"
#include "PruebaCuotas.h"

namespace {

using PasoCuota = basServicios::PasoCuota;

class ReversoCuotas : public PruebaCuotas {
 protected:
  void revertir(VentanaCuotas& v, clsDB& db) {
    auto ops = operaciones(db);
    ops.RevertirPagoCuota(v.renglones, 4, v);
  }
  double pagadoAdelanto() {
    return valor(QStringLiteral("SELECT MontoPagadoAdelanto FROM OrdenServiciosDetalle WHERE idOrdenServicioDetalle = "
                                "%1")
                     .arg(detalle_))
        .toDouble();
  }
};

// A receipt goes with its cash unless something else holds it: applied to
// a charge, or with cash of a closed shift; then both stay and only the
// instalment lets go. Either way the paid amounts and the order's flag
// are redone and the business event says which.
TEST_P(ReversoCuotas, ElReciboSeEliminaOSoloSeDesvincula) {
  enum class Caso { Libre, Cancelado, CajaCerrada };
  for (const Caso caso : {Caso::Libre, Caso::Cancelado, Caso::CajaCerrada}) {
    SCOPED_TRACE(static_cast<int>(caso));
    sql(QStringLiteral("DELETE FROM Eventos"));
    const qint32 m = abonar(1);
    if (caso == Caso::Cancelado)
      sql(QStringLiteral("UPDATE MovimientoCuenta SET Cancelado = 50 WHERE idMovimientoCuenta = %1").arg(m));
    if (caso == Caso::CajaCerrada)
      sql(QStringLiteral("UPDATE MovimientoCaja SET idJornada = (SELECT MAX(idJornada) FROM JornadaCaja) WHERE "
                         "idMovimientoCuenta = %1")
              .arg(m));
    auto v = ventanaEn(db_);
    v->cuota = 1;
    mensajes_.limpiar();
    mensajes_.responder(vb::Yes);
    const qint64 antes = sello();
    revertir(*v, db_);
    const bool eliminado = caso == Caso::Libre;
    EXPECT_EQ(cuotas(), (QStringList{QStringLiteral("0|100|NULL|NULL"), QStringLiteral("1|100|NULL|NULL"),
                                     QStringLiteral("2|100|NULL|NULL")}));
    EXPECT_EQ(cuantas(QStringLiteral("MovimientoCuenta WHERE idMovimientoCuenta = %1").arg(m)), eliminado ? 0 : 1);
    EXPECT_EQ(cuantas(QStringLiteral("MovimientoCaja WHERE idMovimientoCuenta = %1").arg(m)), eliminado ? 0 : 1);
    EXPECT_EQ(pagadoAdelanto(), 0.0);
    EXPECT_EQ(columna("TieneCuotasAbonadas").toInt(), 0);
    EXPECT_GT(sello(), antes);
    const QStringList ev = filas(QStringLiteral("SELECT Tipo, NombreCorto, CodigoRegistroNumerico, AutorizadoPor, "
                                                "Descripcion FROM Eventos"));
    ASSERT_EQ(ev.size(), 1);
    EXPECT_TRUE(ev[0].startsWith(QStringLiteral("41|SRVRE|%1|SUPERVISOR|Reverso Recibo No: %2 Monto: ")
                                     .arg(idOrden_)
                                     .arg(m)))
        << ev[0].toStdString();
    EXPECT_TRUE(ev[0].endsWith((eliminado ? QStringLiteral(" Recibo eliminado") : QStringLiteral(" Recibo NO eliminado")) +
                               QStringLiteral(" Servicio: ") + QString::number(idOrden_)))
        << ev[0].toStdString();
    EXPECT_TRUE(dicho(eliminado ? basServicios::TextoReciboEliminado() : basServicios::TextoReciboDesvinculado()));
    EXPECT_EQ(v->renglones.Linea(1)->Financiamiento.Cuotas[1].idMovimientoCuenta, 0);
  }
}

// What stops a reversal before it writes: no right, the question answered
// No, an instalment without payment, an invoiced one (its sale is shown),
// another tab or no row.
TEST_P(ReversoCuotas, LoQueDetieneUnReverso) {
  enum class Caso { SinPermiso, No, SinPago, Facturada, OtraPestana, SinFila };
  for (const Caso caso : {Caso::SinPermiso, Caso::No, Caso::SinPago, Caso::Facturada, Caso::OtraPestana, Caso::SinFila}) {
    SCOPED_TRACE(static_cast<int>(caso));
    sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idMovimientoCuenta = NULL, idVenta = NULL"));
    abonar(1);
    if (caso == Caso::Facturada) facturar(2);
    auto v = ventanaEn(db_);
    v->cuota = caso == Caso::SinPago ? 0 : caso == Caso::Facturada ? 2 : 1;
    v->fila = caso != Caso::SinFila;
    cuotasEntorno_->permisoReverso = caso != Caso::SinPermiso;
    mensajes_.limpiar();
    mensajes_.responder(caso == Caso::No ? vb::No : vb::Yes);
    const QStringList antes = todo();
    auto ops = operaciones(db_);
    ops.RevertirPagoCuota(v->renglones, caso == Caso::OtraPestana ? 2 : 4, *v);
    EXPECT_EQ(todo(), antes);
    if (caso == Caso::SinPago) {
      EXPECT_TRUE(dicho(basServicios::TextoSinPago()));
    }
    if (caso == Caso::Facturada) {
      EXPECT_TRUE(dicho(basServicios::TextoVentaDeCuota()));
      ASSERT_EQ(v->fichas.size(), 1u);
      EXPECT_EQ(v->fichas[0].Clave, QStringLiteral(" 77"));
    }
    cuotasEntorno_->permisoReverso = true;
  }
}

// A failure at any step of a reversal leaves instalment, cash, account
// and events as they were.
TEST_P(ReversoCuotas, UnaFallaEnCadaPasoDelReversoNoCambiaNada) {
  const qint32 m = abonar(1);
  for (const PasoCuota p : {PasoCuota::Desvincular, PasoCuota::Caja, PasoCuota::Movimiento, PasoCuota::Montos,
                            PasoCuota::EventoNegocio, PasoCuota::Confirmar}) {
    SCOPED_TRACE(static_cast<int>(p));
    auto v = ventanaEn(db_);
    v->cuota = 1;
    mensajes_.responder(vb::Yes);
    const QStringList antes = todo();
    auto ops = operaciones(db_);
    ops.fallarCuota = [&](PasoCuota x) { return x != p; };
    ops.RevertirPagoCuota(v->renglones, 4, *v);
    EXPECT_EQ(todo(), antes);
  }
  auto v = ventanaEn(db_);
  v->cuota = 1;
  mensajes_.responder(vb::Yes);
  auto ops = operaciones(db_);
  ops.fallar = [](basServicios::Paso p) { return p != basServicios::Paso::Sello; };
  const QStringList antes = todo();
  ops.RevertirPagoCuota(v->renglones, 4, *v);
  EXPECT_EQ(todo(), antes);
  EXPECT_EQ(cuantas(QStringLiteral("MovimientoCuenta WHERE idMovimientoCuenta = %1").arg(m)), 1);
}

// Two stations on one order: whichever way they meet, one payment (or one
// reversal) is stored and the other writes nothing and reloads.
TEST_P(ReversoCuotas, DosEstacionesPaganLaMismaOrden) {
  // One after the other: the second window's check refuses at once.
  {
    auto a = ventanaEn(db_);
    auto b = ventanaEn(estacion_);
    a->cuota = b->cuota = 1;
    cuotasEntorno_->montoTecleado = Monto(100);
    cuotasEntorno_->opcionElegida = basServicios::kPagoRecibo;
    operaciones(db_).PagarCuotaServicio(a->renglones, 4, *a, false);
    mensajes_.limpiar();
    cuentas_->llamadas.clear();
    b->cuota = 2;
    operaciones(estacion_).PagarCuotaServicio(b->renglones, 4, *b, false);
    EXPECT_TRUE(cuentas_->llamadas.empty());
    EXPECT_TRUE(dicho(basServicios::TextoReintentar()));
    EXPECT_EQ(cuantas(QStringLiteral("MovimientoCuenta")), 1);
    // It shows the paid instalment after its reload.
    EXPECT_NE(b->renglones.Linea(1)->Financiamiento.Cuotas[1].idMovimientoCuenta, 0);
  }
  // Meeting: the other station pays while this one's advance is running;
  // this one's advance and link are rolled back together.
  {
    sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idMovimientoCuenta = NULL"));
    sql(QStringLiteral("DELETE FROM MovimientoCaja"));
    sql(QStringLiteral("DELETE FROM MovimientoCuenta"));
    sql(QStringLiteral("DELETE FROM OrdenServiciosEventos"));
    auto a = ventanaEn(db_);
    auto b = ventanaEn(estacion_);
    a->cuota = 1;
    b->cuota = 2;
    cuentas_->antesDeCorrer = [&] {
      cuentas_->db = &estacion_;
      operaciones(estacion_).PagarCuotaServicio(b->renglones, 4, *b, false);
      cuentas_->db = &db_;
    };
    mensajes_.limpiar();
    operaciones(db_).PagarCuotaServicio(a->renglones, 4, *a, false);
    EXPECT_EQ(cuantas(QStringLiteral("MovimientoCuenta")), 1);
    EXPECT_EQ(cuantas(QStringLiteral("MovimientoCaja")), 1);
    EXPECT_EQ(cuotas(), (QStringList{QStringLiteral("0|100|NULL|NULL"), QStringLiteral("1|100|NULL|NULL"),
                                     QStringLiteral("2|100|NULL|%1")
                                         .arg(valor("SELECT MAX(idMovimientoCuenta) FROM MovimientoCuenta").toInt())}));
    EXPECT_TRUE(dicho(basServicios::TextoReintentar()));
    EXPECT_EQ(eventos(), 1);
  }
  // Two reversals of one receipt: one reverses, the other is refused.
  {
    auto a = ventanaEn(db_);
    auto b = ventanaEn(estacion_);
    a->cuota = b->cuota = 2;
    mensajes_.limpiar();
    mensajes_.responder(vb::Yes).responder(vb::Yes);
    operaciones(db_).RevertirPagoCuota(a->renglones, 4, *a);
    operaciones(estacion_).RevertirPagoCuota(b->renglones, 4, *b);
    EXPECT_EQ(cuantas(QStringLiteral("MovimientoCuenta")), 0);
    EXPECT_EQ(cuantas(QStringLiteral("Eventos WHERE NombreCorto = 'SRVRE'")), 1);
    EXPECT_TRUE(dicho(basServicios::TextoReintentar()));
  }
}

// A station killed (kill -9) at any step of a receipt leaves the advance,
// its cash, the instalment's link, the re-split, the paid amounts and the
// event all stored or none of them; a live station then pays.
TEST_P(ReversoCuotas, UnaEstacionMuertaAMitadDelReciboDejaTodoONada) {
  enum class Donde { Cuentas, Operacion };
  const struct {
    Donde donde;
    int paso;
  } casos[] = {{Donde::Cuentas, static_cast<int>(CuentasPrueba::Paso::Movimiento)},
               {Donde::Cuentas, static_cast<int>(CuentasPrueba::Paso::Caja)},
               {Donde::Operacion, static_cast<int>(PasoCuota::Sello)},
               {Donde::Operacion, static_cast<int>(PasoCuota::Pago)},
               {Donde::Operacion, static_cast<int>(PasoCuota::Montos)},
               {Donde::Operacion, static_cast<int>(PasoCuota::Evento)},
               {Donde::Operacion, static_cast<int>(PasoCuota::Confirmar)},
               {Donde::Cuentas, static_cast<int>(CuentasPrueba::Paso::Confirmar)}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.donde)) + "/" + std::to_string(c.paso));
    const QStringList antes = todo();
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      cuentas_->db = &db;
      cuentas_->alPaso = [&](CuentasPrueba::Paso p) {
        if (c.donde == Donde::Cuentas && static_cast<int>(p) == c.paso) detenerse();
        return true;
      };
      VentanaCuotas v(db, entorno_);
      if (!v.Abrir(idOrden_)) return;
      v.cuota = 1;
      cuotasEntorno_->montoTecleado = Monto(40);
      cuotasEntorno_->opcionElegida = basServicios::kPagoRecibo;
      basServicios ops(db, entorno_);
      ops.fallarCuota = [&](PasoCuota p) {
        if (c.donde == Donde::Operacion && static_cast<int>(p) == c.paso) detenerse();
        return true;
      };
      ops.PagarCuotaServicio(v.renglones, 4, v, false);
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(todo(), antes);
  }
  auto v = ventanaEn(db_);
  v->cuota = 1;
  cuotasEntorno_->montoTecleado = Monto(40);
  cuotasEntorno_->opcionElegida = basServicios::kPagoRecibo;
  operaciones(db_).PagarCuotaServicio(v->renglones, 4, *v, false);
  const qint32 m = valor("SELECT MAX(idMovimientoCuenta) FROM MovimientoCuenta").toInt();
  EXPECT_EQ(cuotas(), (QStringList{QStringLiteral("0|100|NULL|NULL"), QStringLiteral("1|40|NULL|%1").arg(m),
                                   QStringLiteral("2|160|NULL|NULL")}));
  EXPECT_EQ(pagadoAdelanto(), 40.0);
  EXPECT_EQ(eventos(), 1);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ReversoCuotas);
