// An order of the final consumer that an older database let be paid in
// advance by receipts on account, invoiced whole at the office or at the
// touch till, on each engine with the ledger's real payments on account:
// its own receipts, by their link to its instalments, pay the invoice, told
// and not asked, and only the rest is charged; nothing else left on the
// final consumer's account is spent, and nothing is charged twice. A
// receipt spent meanwhile or annulled pays only what it still holds; a
// failure at any step leaves the order, its receipts and the sales as they
// were; of two stations invoicing the order at once, one sale spends the
// receipts once.
#include <QStringList>

#include <barrier>
#include <mutex>
#include <thread>

#include "PruebaFacturacion.h"
#include "campos/AjustesCampos.h"
#include "cobros/IVentanasCobro.h"
#include "comunes/RecibosOrdenVenta.h"
#include "cuentas/ISaldoAFavorCuenta.h"
#include "cuentas/SaldoAFavorCuentaLibro.h"
#include "formato/FormatoValores.h"
#include "pagos/ValoresLineaFormaDePago.h"
#include "venta/IVentanaVenta.h"

namespace {

using Paso = PosteoVenta::Paso;

QString enMonedaPrueba(const Monto& m) {
  return FormatoValores::formatear(m, AjustesCampos().sDefaultMascaraMoneda);
}

// The payment window: the cashier hands over in cash what it asks; two
// stations may use it at once.
class CobroEnEfectivo : public IVentanasCobro {
 public:
  bool Disponible() const override { return true; }
  bool CargarPagosVenta(qint32, PagosVenta&) override { return true; }
  bool PrepararFormaDePago(const AperturaFormaDePago& a, PagosVenta&) override {
    const std::lock_guard<std::mutex> g(m_);
    pedidos.push_back(a.aPagar);
    return true;
  }
  bool MostrarFormaDePago(const AperturaFormaDePago& a, PagosVenta& pagos) override {
    pagos.LimpiarRenglones();
    ValoresLineaFormaDePago efectivo = ValoresLineaFormaDePago::Efectivo(a.aPagar);
    pagos.Agregar(efectivo);
    return true;
  }
  std::vector<Monto> pedidos;

 private:
  std::mutex m_;
};

// Messages from two stations at once: each text kept, every question
// answered yes.
class MensajesDeDosEstaciones : public IServicioMensajes {
 public:
  MensajesDeDosEstaciones() : antes_(ServicioMensajes::establecido()) { ServicioMensajes::establecer(this); }
  ~MensajesDeDosEstaciones() override { ServicioMensajes::establecer(antes_); }
  int MsgBox(const QString& texto, int, const QString&) override {
    const std::lock_guard<std::mutex> g(m_);
    textos << texto;
    return vb::Yes;
  }
  bool InputBox(const QString&, const QString&, QString&) override { return false; }
  QStringList textos;

 private:
  IServicioMensajes* antes_;
  std::mutex m_;
};

class RecibosOrdenConsumidorFinal : public PruebaFacturacion {
 protected:
  void SetUp() override {
    PruebaFacturacion::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<IVentanasCobro>(&cobro_);
    PrestarServicio<ISaldoAFavorCuenta>(&cuentas_);
    // The order's SV line of 116 with tax, paid in two: 50 down, taken by
    // a receipt as an older database allowed, and 66 still open.
    sql(QStringLiteral("DELETE FROM OrdenServiciosDetalleCuotas"));
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, "
                       "MontoCuotaMasImpuesto, EsInicial) VALUES (%1, 0, 43.1034, 50, 1)")
            .arg(detalle_));
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, "
                       "MontoCuotaMasImpuesto, EsInicial) VALUES (%1, 1, 56.8966, 66, 0)")
            .arg(detalle_));
    recibo_ = movimiento("ADELANTO", "ABONO INICIAL SERVICIO", "50");
    sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idMovimientoCuenta = %1 WHERE idOrdenServicioDetalle = "
                       "%2 AND idCuota = 0")
            .arg(recibo_)
            .arg(detalle_));
    sql(QStringLiteral("UPDATE OrdenServiciosDetalle SET MontoPagadoAdelanto = 50 WHERE idOrdenServicioDetalle = %1")
            .arg(detalle_));
    sql(QStringLiteral("UPDATE OrdenServicios SET TieneCuotasAbonadas = 1, TieneVariasCuotas = 1 WHERE idOrden = %1")
            .arg(idOrden_));
    // What a stranger's return left there, which is nobody's to spend.
    ajeno_ = movimiento("NCVENTA", "Venta código 1", "29");
  }
  void TearDown() override {
    PrestarServicio<ISaldoAFavorCuenta>(nullptr);
    PrestarServicio<IVentanasCobro>(nullptr);
    PruebaFacturacion::TearDown();
  }

  // A credit of the final consumer as an older database left it.
  qint32 movimiento(const char* origen, const char* concepto, const char* monto) {
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idOrigenMovimientoCuenta, Fecha, "
                       "Vencimiento, Concepto, Monto, MontoBruto, Debe, Haber, Valido, Anulado, Cancelado, idCompania, "
                       "idSedeCompania) VALUES ('CXCOBRAR', 'DEF', '%1', '2026-05-01 10:00:00', '2026-05-01 10:00:00', "
                       "'%2', %3, %3, 0, %3, 1, 0, 0, 'DEF', 'DEF')")
            .arg(QLatin1String(origen), QLatin1String(concepto), QLatin1String(monto)));
    return valor(QStringLiteral("SELECT MAX(idMovimientoCuenta) FROM MovimientoCuenta")).toInt();
  }
  Monto abierto(qint32 id) {
    return Monto::desdeVariant(
               valor(QStringLiteral("SELECT Monto + Cancelado FROM MovimientoCuenta WHERE idMovimientoCuenta = %1")
                         .arg(id)))
        .value_or(Monto::maximo());
  }
  Monto suma(const QString& consulta) { return Monto::desdeVariant(valor(consulta)).value_or(Monto::maximo()); }
  // The sale's cash, as the register recorded it.
  Monto enCaja(qint32 idVenta) {
    return suma(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) FROM PagosPrueba WHERE idVenta = %1 AND Tipo = 'P'")
                    .arg(idVenta));
  }

  // The order invoiced whole from a sale window on db: at the touch till
  // when `touch`, else at the office.
  ResultadoPosteoVenta facturarEn(clsDB& db, bool touch, const std::function<bool(Paso)>& alPaso = {}) {
    std::optional<SolicitudPosteoVenta> v = cargarVenta(db, solicitud());
    if (!v) {
      ResultadoPosteoVenta r;
      r.Motivo = QStringLiteral("no cargada");
      return r;
    }
    // The cashier pays at the window what is left to pay.
    v->Pagos.LimpiarRenglones();
    v->Encabezado.PuntoDeVenta = touch;
    v->ForzarTouch = touch;
    struct : IVentanaVenta {
    } ventana;
    auto p = posteo(db);
    p->AlPaso = alPaso;
    return p->GuardarVenta(*v, &ventana);
  }
  QVariant solicitud() const {
    ServicioCuotaSolicitud s;
    s.Orden.idOrden = idOrden_;
    s.Orden.idCliente = QStringLiteral("DEF");
    s.TodaLaOrden = true;
    return s.AMapa();
  }
  // Every row the invoice may write, the ledger's included.
  QStringList todoLoEscrito() {
    QStringList r = huella();
    for (const char* t : {"MovimientoCuenta", "PagosCuenta", "PagosCuenta_Detalle", "PagosPrueba"})
      r << QString::fromLatin1(t) << filas(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(t)));
    return r;
  }

  CobroEnEfectivo cobro_;
  SaldoAFavorCuentaLibro cuentas_;
  qint32 recibo_ = 0;
  qint32 ajeno_ = 0;
};

// The receipts pay the invoice at the office and at the touch till; what
// a receipt no longer holds (spent by a stranger's sale, as the old fault
// let happen, or annulled) is charged, never twice what the order costs.
TEST_P(RecibosOrdenConsumidorFinal, LosRecibosDeLaOrdenPaganSuFacturaUnaSolaVez) {
  const struct {
    const char* caso;
    bool touch;
    const char* gastado;  // what was spent of the receipt before
    bool anulado;
    const char* aplicado;
    const char* efectivo;
  } casos[] = {
      {"office", false, "0", false, "50", "66"},
      {"touch till", true, "0", false, "50", "66"},
      {"part of the receipt already spent", false, "30", false, "20", "96"},
      {"the receipt annulled", true, "0", true, "0", "116"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("UPDATE MovimientoCuenta SET Cancelado = -%1, Anulado = %2 WHERE idMovimientoCuenta = %3")
            .arg(QLatin1String(c.gastado))
            .arg(c.anulado ? 1 : 0)
            .arg(recibo_));
    cobro_.pedidos.clear();
    mensajes_.limpiar();
    const ResultadoPosteoVenta r = facturarEn(estacion_, c.touch);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    const qint32 id = r.Encabezado.idVenta;
    const Monto aplicado = Monto::leerInvariante(QString::fromLatin1(c.aplicado)).value();
    const Monto efectivo = Monto::leerInvariante(QString::fromLatin1(c.efectivo)).value();
    // Told, not asked, before the rest was charged.
    if (aplicado.esCero()) {
      EXPECT_TRUE(mensajes_.preguntas().empty());
    } else {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.preguntas()[0].texto, RecibosOrdenVenta::TextoAplicados(aplicado, efectivo));
      EXPECT_TRUE(mensajes_.preguntas()[0].texto.contains(enMonedaPrueba(aplicado)));
    }
    EXPECT_EQ(cobro_.pedidos, std::vector<Monto>{efectivo});
    EXPECT_EQ(enCaja(id), efectivo);
    // The receipt is spent; the stranger's credit is not.
    EXPECT_EQ(abierto(recibo_), c.anulado ? Monto(50) : Monto());
    EXPECT_EQ(abierto(ajeno_), Monto(29));
    // The sale owes nothing: what the receipts paid of it is settled.
    EXPECT_EQ(suma(QStringLiteral("SELECT COALESCE(SUM(Debe), 0) FROM MovimientoCuenta WHERE idOrigenMovimientoCuenta "
                                  "= 'VENTA' AND CodigoOrigen = %1")
                       .arg(id)),
              aplicado);
    EXPECT_EQ(suma(QStringLiteral("SELECT COALESCE(SUM(Monto + Cancelado), 0) FROM MovimientoCuenta WHERE "
                                  "idOrigenMovimientoCuenta = 'VENTA' AND CodigoOrigen = %1")
                       .arg(id)),
              Monto());
    EXPECT_EQ(enCaja(id) + aplicado, Monto(116)) << "the order was charged other than once";
    EXPECT_EQ(valor(QStringLiteral("SELECT idVenta FROM OrdenServicios WHERE idOrden = %1").arg(idOrden_)).toInt(), id);
    // The next invoice starts from the same order as it was.
    sql(QStringLiteral("DELETE FROM PagosCuenta_Detalle"));
    sql(QStringLiteral("UPDATE PagosCuenta SET RebajaCreditoidPagoCuenta = NULL"));
    sql(QStringLiteral("DELETE FROM PagosCuenta"));
    sql(QStringLiteral("DELETE FROM MovimientoCuenta WHERE idOrigenMovimientoCuenta = 'VENTA'"));
    sql(QStringLiteral("UPDATE MovimientoCuenta SET Cancelado = 0 WHERE idMovimientoCuenta = %1").arg(recibo_));
    sql(QStringLiteral("UPDATE OrdenServicios SET idVenta = NULL, Cerrado = 0 WHERE idOrden = %1").arg(idOrden_));
    sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idVenta = NULL"));
    sql(QStringLiteral("UPDATE OrdenServiciosDetalleInsumos SET idSalida = NULL"));
  }
}

// A failure at any step of the invoice, the receipts' own payment
// included, leaves everything as it was; tried again it posts, spending
// the receipt once.
TEST_P(RecibosOrdenConsumidorFinal, UnaFallaEnCadaPasoNoDejaNada) {
  const bool mariadb = motor() == MotorPrueba::MariaDB;
  const auto fallar = [&](const char* tabla, const char* cuando) {
    sql(mariadb ? QStringLiteral("CREATE TRIGGER falla_recibo BEFORE %1 ON %2 FOR EACH ROW SIGNAL SQLSTATE '45000' "
                                 "SET MESSAGE_TEXT = 'falla'")
                      .arg(QLatin1String(cuando), QLatin1String(tabla))
                : QStringLiteral("CREATE TRIGGER falla_recibo BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'falla'); "
                                 "END")
                      .arg(QLatin1String(cuando), QLatin1String(tabla)));
  };
  const struct {
    const char* caso;
    Paso paso;  // Inicio: none
    const char* tabla;
    const char* cuando;
  } casos[] = {
      {"the header", Paso::Encabezado, nullptr, nullptr},
      {"the payments", Paso::Pagos, nullptr, nullptr},
      {"the order's ties", Paso::Relacionadas, nullptr, nullptr},
      {"the lines, after the receipt was used", Paso::Renglones, nullptr, nullptr},
      {"the stamp", Paso::Sello, nullptr, nullptr},
      {"the payment on account", Paso::Inicio, "PagosCuenta", "INSERT"},
      {"a line of the payment", Paso::Inicio, "PagosCuenta_Detalle", "INSERT"},
      {"the receipt consumed", Paso::Inicio, "MovimientoCuenta", "UPDATE"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QStringList antes = todoLoEscrito();
    if (c.tabla) fallar(c.tabla, c.cuando);
    mensajes_.limpiar();
    const ResultadoPosteoVenta r = facturarEn(estacion_, false, [&](Paso x) { return x == Paso::Inicio || x != c.paso; });
    if (c.tabla) sql(QStringLiteral("DROP TRIGGER falla_recibo"));
    EXPECT_FALSE(r.Guardado);
    EXPECT_FALSE(r.Motivo.isEmpty());
    EXPECT_EQ(todoLoEscrito(), antes);
    EXPECT_EQ(abierto(recibo_), Monto(50));
  }
  mensajes_.limpiar();
  const ResultadoPosteoVenta r = facturarEn(estacion_, false);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  EXPECT_EQ(enCaja(r.Encabezado.idVenta), Monto(66));
  EXPECT_EQ(abierto(recibo_), Monto());
  EXPECT_EQ(abierto(ajeno_), Monto(29));
}

// Two stations invoice the order at once, each told of its receipt: one
// sale stands, the receipt paid it once, and the other left nothing.
TEST_P(RecibosOrdenConsumidorFinal, DosEstacionesGastanLosRecibosUnaSolaVez) {
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    SCOPED_TRACE(vuelta);
    const int ventasAntes = cuantos(QStringLiteral("Ventas"));
    const int cajaAntes = cuantos(QStringLiteral("PagosPrueba"));
    MensajesDeDosEstaciones mensajes;
    std::barrier juntos(2);
    ResultadoPosteoVenta r[2];
    std::thread hilos[2];
    for (int i = 0; i < 2; ++i)
      hilos[i] = std::thread([&, i] {
        QString nombre;
        {
          QSqlDatabase q;
          if (!conectar(q, nombre)) {
            juntos.arrive_and_drop();
            return;
          }
          clsDB db;
          db.Conexion(q);
          juntos.arrive_and_wait();
          r[i] = facturarEn(db, i == 1);
          db.Conexion(QSqlDatabase());
          q.close();
        }
        QSqlDatabase::removeDatabase(nombre);
      });
    for (std::thread& h : hilos) h.join();
    const int guardadas = (r[0].Guardado ? 1 : 0) + (r[1].Guardado ? 1 : 0);
    ASSERT_EQ(guardadas, 1) << r[0].Motivo.toStdString() << " / " << r[1].Motivo.toStdString();
    const qint32 id = r[0].Guardado ? r[0].Encabezado.idVenta : r[1].Encabezado.idVenta;
    EXPECT_EQ(cuantos(QStringLiteral("Ventas")), ventasAntes + 1);
    EXPECT_EQ(enCaja(id), Monto(66));
    EXPECT_EQ(cuantos(QStringLiteral("PagosPrueba")), cajaAntes + 1);
    EXPECT_EQ(abierto(recibo_), Monto());
    EXPECT_EQ(abierto(ajeno_), Monto(29));
    EXPECT_EQ(cuantos(QStringLiteral("PagosCuenta WHERE RebajaCredito = 0")), 1);
    // Again from the order as it was, for the next round.
    sql(QStringLiteral("DELETE FROM PagosCuenta_Detalle"));
    sql(QStringLiteral("UPDATE PagosCuenta SET RebajaCreditoidPagoCuenta = NULL"));
    sql(QStringLiteral("DELETE FROM PagosCuenta"));
    sql(QStringLiteral("DELETE FROM MovimientoCuenta WHERE idOrigenMovimientoCuenta = 'VENTA'"));
    sql(QStringLiteral("UPDATE MovimientoCuenta SET Cancelado = 0 WHERE idMovimientoCuenta = %1").arg(recibo_));
    sql(QStringLiteral("UPDATE OrdenServicios SET idVenta = NULL, Cerrado = 0 WHERE idOrden = %1").arg(idOrden_));
    sql(QStringLiteral("UPDATE OrdenServiciosDetalleCuotas SET idVenta = NULL"));
    sql(QStringLiteral("UPDATE OrdenServiciosDetalleInsumos SET idSalida = NULL"));
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(RecibosOrdenConsumidorFinal);
