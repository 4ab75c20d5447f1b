// The money of a posted sale, on each engine, with the real cash box and
// receivable: a cash sale's movements add up to its total in the box that
// is open now (another station's closing is seen, whatever was
// remembered), a credit sale leaves one receivable of its total, a return
// on credit becomes the customer's credit, and a failure at the payment or
// receivable step (or after it) leaves nothing, so that the retry stores
// exactly one sale with one set of payments.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <algorithm>
#include <barrier>

#include "../comunes/SaldoAFavorGrabado.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "MensajesGuionados.h"
#include "PruebaPosteo.h"
#include "caja/CacheCaja.h"
#include "caja/CajaVentas.h"
#include "campos/AjustesCampos.h"
#include "formato/FormatoValores.h"
#include "cobros/CreditoCliente.h"
#include "cobros/IVentanasCobro.h"
#include "posteo/CobroPosteoVenta.h"
#include "venta/IVentanaVenta.h"
#include "IdentificadoresReales.h"

namespace {

using Paso = PosteoVenta::Paso;

inline Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
// An amount as the payment text shows it, in the money mask.
QString dinero(int n) { return FormatoValores::formatear(Monto(n), AjustesCampos().sDefaultMascaraMoneda); }

// The real steps, told to fail once right after they wrote their rows.
class CobroQueFalla : public CobroPosteoVenta {
 public:
  using CobroPosteoVenta::CobroPosteoVenta;
  bool fallarPagos = false, fallarCuenta = false;
  ResultadoPasoVenta RegistrarPagos(clsDB& db, const EncabezadoVenta& e, const PagosVenta& p, bool nueva) override {
    ResultadoPasoVenta r = CobroPosteoVenta::RegistrarPagos(db, e, p, nueva);
    if (r.Ok && fallarPagos) {
      fallarPagos = false;
      return {false, QStringLiteral("pagos interrumpidos")};
    }
    return r;
  }
  ResultadoPasoVenta RegistrarCuentaPorCobrar(clsDB& db, EncabezadoVenta& e, const AcuerdoCreditoVenta& a,
                                              clsImpuesto& i) override {
    ResultadoPasoVenta r = CobroPosteoVenta::RegistrarCuentaPorCobrar(db, e, a, i);
    if (r.Ok && fallarCuenta) {
      fallarCuenta = false;
      return {false, QStringLiteral("cuenta interrumpida")};
    }
    return r;
  }
};

// The charge-to-account window: answers as told and notes whether the
// posting's connection had a transaction open when it was shown.
class VentanaCredito : public IVentanasCobro {
 public:
  clsDB* db = nullptr;
  std::optional<RespuestaPosteoCredito> respuesta;
  int vista = 0;
  bool enTransaccion = false;
  bool Disponible() const override { return true; }
  bool PosteoCredito(const PreguntaPosteoCredito&, RespuestaPosteoCredito& r) override {
    ++vista;
    enTransaccion = enTransaccion || (db && db->NivelTransaccion() > 0);
    if (!respuesta) return false;
    r = *respuesta;
    return true;
  }
};

class CobroPosteo : public PruebaPosteo {
 protected:
  void SetUp() override {
    PruebaPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 1000 WHERE idItem IN ('A', 'Y') AND idUnidad = 'UND' AND "
                       "ItemCapaCodigo = 'DEF'"));
    moverCaja("APERTURA");
    real_.Preestablecido = {true, 30, {}};
    PrestarServicio<ICobroPosteoVenta>(&real_);
    PrestarServicio<ISaldoAFavorCuenta>(&cuentas_);
  }
  void TearDown() override {
    PrestarServicio<ISaldoAFavorCuenta>(nullptr);
    PrestarServicio<IVentanasCobro>(nullptr);
    PrestarServicio<ICobroPosteoVenta>(nullptr);
    PruebaPosteo::TearDown();
  }

  static SesionCaja sesion() {
    SesionCaja s;
    s.idEstacion = reales::Estacion(1);
    s.idCompania = s.idSedeCompania = QStringLiteral("DEF");
    s.usuario = QStringLiteral("CAJERO");
    s.loteAbierto = [](clsDB&) { return 0; };
    return s;
  }
  void moverCaja(const char* operacion) {
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idCompania, idSedeCompania, Monto, Entrada) "
                       "VALUES ('DEF', '%1', 'DEF', 'DEF', 0, 1)")
            .arg(QLatin1String(operacion)));
  }
  double suma(const QString& sql) { return valor(sql).toDouble(); }
  double pagado(int id) {
    return suma(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCaja WHERE idVenta = %1").arg(id));
  }
  int ventas() { return cuantos(QStringLiteral("Ventas")); }
  int pagos() { return cuantos(QStringLiteral("MovimientoCaja WHERE idVenta IS NOT NULL")); }
  int cuentas() { return cuantos(QStringLiteral("MovimientoCuenta WHERE idOrigenMovimientoCuenta IN ('VENTA', 'NCVENTA')")); }

  // A return of 1 Y (exempt, at 5) left on the account.
  // A return without an invoice left on the account of customer `cliente`.
  SolicitudPosteoVenta devolucion(const QString& cliente = QStringLiteral("C1")) {
    SolicitudPosteoVenta s = venta();
    s.Encabezado.idCliente = cliente;
    s.Contado = false;
    s.Pagos = {};
    LineaVenta y = linea("Y", "-1");
    y.PrecioUnitario = Monto(5);
    y.Exento = true;
    clsRenglonFactura calculo;
    calculo.CalcularTotalesRenglon(y);
    s.Lineas = {y};
    s.Encabezado.SubTotal = s.Encabezado.GranTotal = Monto(-5);
    s.Encabezado.Descuentos = s.Encabezado.OtroDescuento = Monto();
    return s;
  }

  CacheCaja cache_;
  CobroQueFalla real_{&CobroPosteo::sesion, cache_};
  SaldoAFavorGrabado cuentas_;
};

TEST(FilasPagoVenta, LosPagosSumanElTotalYElVueltoSaleDelEfectivo) {
  // Every form of these sales gives change; a foreign line's amount is
  // already in the company's currency.
  const auto pago = [](const char* forma, const char* monto, const char* moneda = "", const char* factor = "1") {
    LineaFormaDePago p;
    p.idFormaDePago = QString::fromLatin1(forma);
    p.Monto = M(monto);
    p.MonedaExtranjera = QString::fromLatin1(moneda);
    p.MonedaExtranjeraTasaDeCambio = M(factor);
    p.PermiteVuelto = true;
    return p;
  };
  const struct {
    const char* caso;
    std::vector<LineaFormaDePago> pagos;
    bool soloEfectivo;
    const char* efectivoRecibido;
    const char* total;
    bool ok;
    std::vector<std::pair<const char*, const char*>> filas;
  } casos[] = {
      {"exact cash", {pago("EFECTIVO", "21")}, false, "0", "21", true, {{"EFECTIVO", "21"}}},
      {"change off the cash", {pago("EFECTIVO", "50")}, false, "0", "21", true, {{"EFECTIVO", "21"}}},
      {"card and cash with change",
       {pago("TCREDITO", "15"), pago("EFECTIVO", "10")},
       false, "0", "21", true, {{"TCREDITO", "15"}, {"EFECTIVO", "6"}}},
      {"card above the total gives change in cash",
       {pago("TCREDITO", "25")},
       false, "0", "21", true, {{"TCREDITO", "25"}, {"EFECTIVO", "-4"}}},
      {"short payments refused", {pago("EFECTIVO", "20")}, false, "0", "21", false, {}},
      {"no lines: the total in cash", {}, false, "0", "21", true, {{"EFECTIVO", "21"}}},
      {"quick cash above the total", {pago("TCREDITO", "3")}, true, "30", "21", true, {{"EFECTIVO", "21"}}},
      {"quick cash short", {}, true, "20", "21", false, {}},
      // A total with tenths of a cent is asked and stored to the cent.
      {"quick cash of the total shown", {}, true, "40.79", "40.793", true, {{"EFECTIVO", "40.79"}}},
      {"quick cash a cent short of the total shown", {}, true, "40.78", "40.793", false, {}},
      {"foreign currency at its rate", {pago("DIVISA", "21", "USD", "21")}, false, "0", "21", true, {{"DIVISA", "21"}}},
      {"a return gives back all", {pago("EFECTIVO", "-5")}, false, "0", "-5", true, {{"EFECTIVO", "-5"}}},
      {"a return giving back too little", {pago("EFECTIVO", "-4")}, false, "0", "-5", false, {}},
      {"a return with no lines", {}, false, "0", "-5", true, {{"EFECTIVO", "-5"}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    PagosVenta p;
    for (const LineaFormaDePago& l : c.pagos) p.AgregarLinea(l);
    p.SetProcesarSoloEfectivo(c.soloEfectivo);
    p.SetMontoSoloEfectivo(M(c.efectivoRecibido));
    std::vector<CobroPosteoVenta::Fila> filas;
    QString motivo;
    EXPECT_EQ(CobroPosteoVenta::FilasPago(p, M(c.total), filas, motivo), c.ok);
    EXPECT_EQ(motivo.isEmpty(), c.ok);
    ASSERT_EQ(filas.size(), c.filas.size());
    for (size_t i = 0; i < filas.size(); ++i) {
      EXPECT_EQ(filas[i].idFormaDePago, QString::fromLatin1(c.filas[i].first));
      EXPECT_EQ(filas[i].Monto, M(c.filas[i].second));
    }
  }
}

TEST(DetallesPagoVenta, UnaLineaPorPagoConBancoYReferencia) {
  PagosVenta p;
  LineaFormaDePago efectivo;
  efectivo.idFormaDePago = QStringLiteral("EFECTIVO");
  efectivo.Monto = Monto(100);
  LineaFormaDePago tarjeta;
  tarjeta.idFormaDePago = QStringLiteral("TCREDITO");
  tarjeta.RequiereBanco = true;
  tarjeta.idBanco = QStringLiteral("BANCO1");
  tarjeta.RequiereNumero = true;
  tarjeta.Numero = QStringLiteral("9061");
  tarjeta.Monto = Monto(50);
  p.AgregarLinea(efectivo);
  p.AgregarLinea(tarjeta);
  EXPECT_EQ(CobroPosteoVenta().DetallesPago(p, QStringLiteral("; ")),
            QStringLiteral("EFE: ") + dinero(100) + QStringLiteral("; TCR BANCO 9061: ") + dinero(50));
}

TEST_P(CobroPosteo, UnaVentaDeContadoDejaSusPagosEnLaCajaAbierta) {
  SolicitudPosteoVenta s = venta();
  LineaFormaDePago efectivo = s.Pagos.Lineas()[0];
  efectivo.Monto = Monto(20);  // 10 back as change
  LineaFormaDePago tarjeta;
  tarjeta.idFormaDePago = QStringLiteral("TCREDITO");
  tarjeta.Monto = Monto(11);
  tarjeta.RequiereNumero = true;
  tarjeta.Numero = QStringLiteral("4411");
  tarjeta.PermiteVuelto = true;  // change above a card is given only when its form allows it
  s.Pagos.LimpiarRenglones();
  s.Pagos.AgregarLinea(efectivo);
  s.Pagos.AgregarLinea(tarjeta);
  const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  const int id = r.Encabezado.idVenta;
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta = %1").arg(id)), 2);
  EXPECT_DOUBLE_EQ(pagado(id), 21);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta = %1 AND idCaja = 'DEF' AND Entrada = 1 AND "
                                   "idOperacionCaja IS NULL AND idCompania = 'DEF' AND RealizadoPor = 'CAJERO'")
                        .arg(id)),
            2);
  EXPECT_EQ(valor(QStringLiteral("SELECT Documento FROM MovimientoCaja WHERE idVenta = %1 AND idFormaDePago = "
                                 "'TCREDITO'").arg(id)).toString(),
            "4411");
  EXPECT_EQ(valor(QStringLiteral("SELECT Notas FROM Ventas WHERE idVenta = %1").arg(id)).toString(),
            QStringLiteral("EFE: ") + dinero(20) + QStringLiteral("; TCR 4411: ") + dinero(11));
  EXPECT_EQ(cuentas(), 0);
  EXPECT_EQ(stock("A"), 998);
  // Paid now: no credit sale.
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVenta = %1 AND VentaACredito = 0").arg(id)), 1);
}

TEST_P(CobroPosteo, LaCajaSeLeeAhoraAunqueOtraEstacionLaHayaCerrado) {
  // This station saw the box open and remembers it; another one closes it.
  cache_.RecordarEstado(QStringLiteral("DEF"), true);
  moverCaja("CIERRE");
  const QString antes = todo();
  const int movimientos = cuantos(QStringLiteral("MovimientoCaja"));
  const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(venta(), nullptr);
  EXPECT_FALSE(r.Guardado);
  EXPECT_TRUE(r.Motivo.contains(QStringLiteral("apertura"))) << r.Motivo.toStdString();
  EXPECT_EQ(todo(), antes);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja")), movimientos);
  EXPECT_EQ(cache_.Estado(QStringLiteral("DEF")), std::optional<bool>(false));
  // Opened again, the same request posts.
  moverCaja("APERTURA");
  const ResultadoPosteoVenta otra = posteo(db_)->GuardarVenta(venta(), nullptr);
  ASSERT_TRUE(otra.Guardado) << otra.Motivo.toStdString();
  EXPECT_DOUBLE_EQ(pagado(otra.Encabezado.idVenta), 21);
}

TEST_P(CobroPosteo, UnaVentaGuardadaConSusPagosEnCajaNoSeCobraDosVeces) {
  SolicitudPosteoVenta s = guardada();
  // Its payment was taken in the box before it is validated.
  sql(QStringLiteral("INSERT INTO MovimientoCaja (idVenta, idCaja, idOperacionCaja, idCompania, idSedeCompania, "
                     "Monto, Entrada) VALUES (%1, 'DEF', NULL, 'DEF', 'DEF', 21, 1)")
          .arg(s.Encabezado.idVenta));
  const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta = %1").arg(s.Encabezado.idVenta)), 1);
  EXPECT_DOUBLE_EQ(pagado(s.Encabezado.idVenta), 21);
}

TEST_P(CobroPosteo, LoQueFaltabaDeUnaVentaAbonadaSeGuardaJuntoASuAbono) {
  SolicitudPosteoVenta s = guardada();
  // 8 of its 21 were paid on account before it is validated.
  sql(QStringLiteral("INSERT INTO MovimientoCaja (idVenta, idCaja, idOperacionCaja, idCompania, idSedeCompania, "
                     "idFormaDePago, Monto, Entrada) VALUES (%1, 'DEF', NULL, 'DEF', 'DEF', 'EFECTIVO', 8, 1)")
          .arg(s.Encabezado.idVenta));
  // The payment window comes with that payment loaded; the cashier adds the rest.
  PagosVenta p;
  ASSERT_TRUE(p.CargarRenglonesVenta(db_, s.Encabezado.idVenta));
  ASSERT_EQ(p.Lineas().size(), 1u);
  LineaFormaDePago tarjeta;
  tarjeta.idFormaDePago = QStringLiteral("TCREDITO");
  tarjeta.Monto = Monto(13);
  p.AgregarLinea(tarjeta);
  s.Pagos = p;
  const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta = %1").arg(s.Encabezado.idVenta)), 2);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta = %1 AND idFormaDePago = 'TCREDITO'")
                        .arg(s.Encabezado.idVenta)),
            1);
  EXPECT_DOUBLE_EQ(pagado(s.Encabezado.idVenta), 21);
}

TEST_P(CobroPosteo, UnaVentaACreditoDejaUnaCuentaPorCobrarDeSuTotal) {
  SolicitudPosteoVenta s = venta();
  s.Contado = false;
  s.Pagos = {};
  const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  const int id = r.Encabezado.idVenta;
  EXPECT_EQ(pagos(), 0);
  ASSERT_EQ(cuentas(), 1);
  const QString fila = QStringLiteral(" FROM MovimientoCuenta WHERE idCuenta = 'CXCOBRAR' AND CodigoOrigen = %1 AND "
                                      "idOrigenMovimientoCuenta = 'VENTA' AND idCliente = 'DEF'")
                           .arg(id);
  EXPECT_DOUBLE_EQ(suma(QStringLiteral("SELECT Monto") + fila), -21);
  EXPECT_DOUBLE_EQ(suma(QStringLiteral("SELECT Debe") + fila), 21);
  EXPECT_GE(cuantos(QStringLiteral("MovimientoCuenta_Impuestos WHERE idMovimientoCuenta = (SELECT "
                                   "idMovimientoCuenta") + fila + QLatin1Char(')')),
            1);
  EXPECT_EQ(valor(QStringLiteral("SELECT DescripcionModoPago FROM Ventas WHERE idVenta = %1").arg(id)).toString(),
            "Crédito: 30 Días.");
  EXPECT_EQ(r.Encabezado.Vencimiento.date(), r.Encabezado.FechaCreacion.date().addDays(30));
  EXPECT_EQ(valor(QStringLiteral("SELECT Vencimiento FROM Ventas WHERE idVenta = %1").arg(id)).toDateTime().date(),
            r.Encabezado.FechaCreacion.date().addDays(30));
  // The row says it was left on the account: its withholdings are then
  // set from the receivable.
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVenta = %1 AND VentaACredito = 1").arg(id)), 1);
  EXPECT_TRUE(r.Encabezado.VentaACredito);
}

TEST_P(CobroPosteo, LosDiasDeCreditoSePreguntanAntesDeLaTransaccion) {
  VentanaCredito ventana;
  ventana.db = &db_;
  PrestarServicio<IVentanasCobro>(&ventana);
  real_.Preestablecido = {};
  SolicitudPosteoVenta s = venta();
  s.Contado = false;
  s.Pagos = {};
  // Cancelled: nothing posted, nothing written.
  const QString antes = todo();
  const ResultadoPosteoVenta cancelada = posteo(db_)->GuardarVenta(s, nullptr);
  EXPECT_FALSE(cancelada.Guardado);
  EXPECT_EQ(todo(), antes);
  EXPECT_EQ(cuentas(), 0);
  // Accepted for 15 days: the receivable falls due then.
  RespuestaPosteoCredito r;
  r.idCliente = QStringLiteral("DEF");
  r.DiasCredito = 15;
  ventana.respuesta = r;
  const ResultadoPosteoVenta aceptada = posteo(db_)->GuardarVenta(s, nullptr);
  ASSERT_TRUE(aceptada.Guardado) << aceptada.Motivo.toStdString();
  EXPECT_EQ(ventana.vista, 2);
  EXPECT_FALSE(ventana.enTransaccion) << "the window was shown inside the transaction";
  EXPECT_EQ(valor(QStringLiteral("SELECT Vencimiento FROM MovimientoCuenta WHERE CodigoOrigen = %1")
                      .arg(aceptada.Encabezado.idVenta))
                .toDateTime()
                .date(),
            aceptada.Encabezado.FechaCreacion.date().addDays(15));
}

TEST_P(CobroPosteo, UnaDevolucionACreditoQuedaAFavorDelCliente) {
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'UN CLIENTE')"));
  // Never of the final consumer: refused, nothing written.
  const QString antes = todo();
  const ResultadoPosteoVenta def = posteo(db_)->GuardarVenta(devolucion(QStringLiteral("DEF")), nullptr);
  EXPECT_FALSE(def.Guardado);
  EXPECT_EQ(todo(), antes);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta")), 0);

  const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(devolucion(), nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta WHERE CodigoOrigen = %1 AND idOrigenMovimientoCuenta = "
                                   "'NCVENTA' AND Monto = 5 AND idCliente = 'C1'").arg(r.Encabezado.idVenta)),
            1);
  Monto saldo;
  EXPECT_TRUE(CreditoCliente(db_).TotalCreditoCliente(QStringLiteral("C1"), saldo));
  EXPECT_EQ(saldo, Monto(5));
  EXPECT_EQ(stock("Y"), 1001);
  EXPECT_EQ(pagos(), 0);
  // A credit note, not a credit sale.
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVenta = %1 AND VentaACredito = 0").arg(r.Encabezado.idVenta)), 1);
}

// Change that no payment form gives is refused inside the posting without a
// word (the warning belongs to the payment request, before the
// transaction): nothing is posted, and the reason comes back.
TEST_P(CobroPosteo, UnCambioQueNingunaFormaDaSeRehusaEnSilencio) {
  MensajesGuionados guion;
  SolicitudPosteoVenta s = venta();
  LineaFormaDePago tarjeta;
  tarjeta.idFormaDePago = QStringLiteral("TCREDITO");
  tarjeta.Monto = Monto(30);
  s.Pagos.LimpiarRenglones();
  s.Pagos.AgregarLinea(tarjeta);
  const QString antes = todo();
  const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
  EXPECT_FALSE(r.Guardado);
  EXPECT_TRUE(r.Motivo.contains(QStringLiteral("supera el monto a pagar"))) << r.Motivo.toStdString();
  EXPECT_TRUE(guion.preguntas().empty()) << guion.ultima().texto.toStdString();
  EXPECT_EQ(todo(), antes);
  EXPECT_EQ(pagos(), 0);
}

TEST_P(CobroPosteo, UnFalloAlCobrarNoDejaNadaYElReintentoCobraUnaVez) {
  const struct {
    const char* caso;
    bool contado;
    bool nueva;
    bool fallarPagos, fallarCuenta;
    Paso pasoQueFalla;  // Inicio: none
  } casos[] = {
      {"cash, the payments fail", true, true, true, false, Paso::Inicio},
      {"cash, the lines after the payments fail", true, true, false, false, Paso::Renglones},
      {"cash, the stamp fails", true, false, false, false, Paso::Sello},
      {"credit, the receivable fails", false, true, false, true, Paso::Inicio},
      {"credit, the taxes after the receivable fail", false, false, false, false, Paso::Impuestos},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    SolicitudPosteoVenta s = c.nueva ? venta() : guardada();
    s.Contado = c.contado;
    if (!c.contado) s.Pagos = {};
    const QString antes = todo();
    const int v = ventas(), p = pagos(), k = cuentas();
    real_.fallarPagos = c.fallarPagos;
    real_.fallarCuenta = c.fallarCuenta;
    auto falla = posteo(db_);
    falla->AlPaso = [&](Paso x) { return x != c.pasoQueFalla || x == Paso::Inicio; };
    const ResultadoPosteoVenta r = falla->GuardarVenta(s, nullptr);
    EXPECT_FALSE(r.Guardado);
    EXPECT_EQ(todo(), antes);
    EXPECT_EQ(pagos(), p);
    EXPECT_EQ(cuentas(), k);

    const ResultadoPosteoVenta otra = posteo(db_)->GuardarVenta(s, nullptr);
    ASSERT_TRUE(otra.Guardado) << otra.Motivo.toStdString();
    const int id = otra.Encabezado.idVenta;
    EXPECT_EQ(ventas(), v + (c.nueva ? 1 : 0));
    EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVenta = %1 AND VentaRealizada = 1").arg(id)), 1);
    if (c.contado) {
      EXPECT_EQ(pagos(), p + 1);
      EXPECT_DOUBLE_EQ(pagado(id), 21);
      EXPECT_EQ(cuentas(), k);
    } else {
      EXPECT_EQ(pagos(), p);
      EXPECT_EQ(cuentas(), k + 1);
      EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta WHERE CodigoOrigen = %1").arg(id)), 1);
    }
  }
}

// The payment window of a cash sale: the lines the cashier enters
// (nullopt: cancelled); notes how it was opened and whether the posting's
// connection had a transaction open then.
class VentanaDePago : public IVentanasCobro {
 public:
  clsDB* db = nullptr;
  std::optional<std::vector<LineaFormaDePago>> tecleados;
  std::vector<AperturaFormaDePago> aperturas;
  bool enTransaccion = false;
  bool Disponible() const override { return true; }
  bool CargarPagosVenta(qint32, PagosVenta&) override { return true; }
  bool PrepararFormaDePago(const AperturaFormaDePago& a, PagosVenta&) override {
    aperturas.push_back(a);
    enTransaccion = enTransaccion || (db && db->NivelTransaccion() > 0);
    return true;
  }
  bool MostrarFormaDePago(const AperturaFormaDePago&, PagosVenta& pagos) override {
    if (!tecleados) return false;
    pagos.LimpiarRenglones();
    for (const LineaFormaDePago& l : *tecleados) pagos.AgregarLinea(l);
    return true;
  }
};

// Messages as scripted, noting any shown while the posting's transaction
// was open.
class MensajesFueraDeTransaccion : public MensajesGuionados {
 public:
  explicit MensajesFueraDeTransaccion(clsDB& db) : db_(db) {}
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    enTransaccion = enTransaccion || db_.NivelTransaccion() > 0;
    return MensajesGuionados::MsgBox(texto, estilo, titulo);
  }
  bool enTransaccion = false;

 private:
  clsDB& db_;
};

LineaFormaDePago lineaPago(const char* forma, int monto, const char* numero = "") {
  LineaFormaDePago l;
  l.idFormaDePago = QString::fromLatin1(forma);
  l.Monto = Monto(monto);
  l.Numero = QString::fromLatin1(numero);
  l.RequiereNumero = !l.Numero.isEmpty();
  return l;
}

// A cash sale saved from a window is asked how it is paid before its
// transaction, with its total, its origin and its number: what the
// cashier enters is what the box gets; a payment cancelled, or whose
// change cannot be given, or a step failing after it, writes nothing.
// What asks nothing: a sale only saved, on credit, taken as quick cash, of
// no amount, or posted with no window (whose lines, or its total in cash
// when it has none, are posted as they are).
TEST_P(CobroPosteo, UnaVentaDeContadoPreguntaComoSePagaAntesDeSuTransaccion) {
  using Lineas = std::optional<std::vector<LineaFormaDePago>>;
  enum class Tipo { Contado, SoloGuardar, Credito, SoloEfectivo, SinMonto };
  const struct {
    const char* caso;
    Tipo tipo;
    bool conVentana;
    bool puntoDeVenta;
    Lineas tecleados;
    Paso pasoQueFalla;  // Inicio: none
    bool pregunta;
    bool guardada;
    std::vector<std::pair<const char*, int>> filas;  // form, amount
  } casos[] = {
      {"cancelled in the window", Tipo::Contado, true, true, std::nullopt, Paso::Inicio, true, false, {}},
      {"paid in cash and by card", Tipo::Contado, true, false,
       std::vector{lineaPago("EFECTIVO", 10), lineaPago("TCREDITO", 11, "4411")}, Paso::Inicio, true, true,
       {{"EFECTIVO", 10}, {"TCREDITO", 11}}},
      {"a card above the total: no change to give", Tipo::Contado, true, true,
       std::vector{lineaPago("TCREDITO", 30, "4411")}, Paso::Inicio, true, false, {}},
      {"paid, then the lines fail", Tipo::Contado, true, true, std::vector{lineaPago("EFECTIVO", 21)},
       Paso::Renglones, true, false, {}},
      {"no window: the total in cash", Tipo::Contado, false, true, std::nullopt, Paso::Inicio, false, true,
       {{"EFECTIVO", 21}}},
      {"only saved", Tipo::SoloGuardar, true, true, std::nullopt, Paso::Inicio, false, true, {}},
      {"on credit", Tipo::Credito, true, true, std::nullopt, Paso::Inicio, false, true, {}},
      {"quick cash", Tipo::SoloEfectivo, true, true, std::nullopt, Paso::Inicio, false, true, {{"EFECTIVO", 21}}},
      {"nothing to pay", Tipo::SinMonto, true, true, std::nullopt, Paso::Inicio, false, true, {}},
  };
  struct : IVentanaVenta {
  } ventana;
  VentanaDePago pago;
  pago.db = &db_;
  PrestarServicio<IVentanasCobro>(&pago);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    MensajesFueraDeTransaccion mensajes(db_);
    pago.aperturas.clear();
    pago.tecleados = c.tecleados;
    SolicitudPosteoVenta s = venta();
    s.Pagos = {};
    s.Encabezado.PuntoDeVenta = c.puntoDeVenta;
    if (c.tipo == Tipo::SoloGuardar) s.SoloGuardar = true;
    if (c.tipo == Tipo::Credito) s.Contado = false;
    if (c.tipo == Tipo::SoloEfectivo) {
      s.Pagos.SetProcesarSoloEfectivo(true);
      s.Pagos.SetMontoSoloEfectivo(Monto(21));
    }
    if (c.tipo == Tipo::SinMonto) {
      // A note of no amount, paid by nobody.
      s.Lineas.clear();
      s.Encabezado.EsNota = true;
      s.Encabezado.SubTotal = s.Encabezado.GranTotal = s.Encabezado.Descuentos = s.Encabezado.OtroDescuento = Monto();
    }
    const QString antes = todo();
    const int p = pagos(), k = cuentas();
    auto posteo = this->posteo(db_);
    posteo->AlPaso = [&](Paso x) { return x != c.pasoQueFalla || x == Paso::Inicio; };
    const ResultadoPosteoVenta r = posteo->GuardarVenta(s, c.conVentana ? &ventana : nullptr);
    EXPECT_EQ(r.Guardado, c.guardada) << r.Motivo.toStdString();
    ASSERT_EQ(pago.aperturas.size(), c.pregunta ? 1u : 0u);
    if (c.pregunta) {
      EXPECT_EQ(pago.aperturas[0].aPagar, Monto(21));
      EXPECT_EQ(pago.aperturas[0].origen, c.puntoDeVenta ? 1 : 0);
      EXPECT_FALSE(pago.aperturas[0].soloLectura);
    }
    EXPECT_FALSE(pago.enTransaccion);
    EXPECT_FALSE(mensajes.enTransaccion);
    const bool cancelado = std::any_of(mensajes.preguntas().begin(), mensajes.preguntas().end(), [](const auto& q) {
      return q.texto == QStringLiteral("Operación cancelada por el Usuario");
    });
    // Every payment the request refuses is told as cancelled, once.
    EXPECT_EQ(cancelado, c.pregunta && !c.guardada && c.pasoQueFalla == Paso::Inicio);
    if (!c.guardada) {
      EXPECT_EQ(todo(), antes);
      EXPECT_EQ(pagos(), p);
      EXPECT_EQ(cuentas(), k);
      continue;
    }
    const int id = r.Encabezado.idVenta;
    // A sale of nothing is not looked at for its cash rows.
    if (c.tipo == Tipo::SinMonto) continue;
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta = %1").arg(id)),
              static_cast<int>(c.filas.size()));
    for (const auto& [forma, monto] : c.filas)
      EXPECT_DOUBLE_EQ(suma(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja WHERE idVenta = %1 AND "
                                           "idFormaDePago = '%2'")
                                .arg(id)
                                .arg(QLatin1String(forma))),
                       monto)
          << forma;
  }
}

// A cash sale of 21 for a customer with a credit balance: the balance is
// offered before the payment window, which then asks only the rest; the
// part it pays is the sale's receivable, written in the sale's
// transaction and handed there to the accounts to be paid with the
// customer's credits, so the balance is spent. Declined, nothing of it is
// used; a step failing after the payment, or the accounts refusing it (its
// credits used meanwhile), leaves the balance as it was. A user the
// accounts do not let pay with it is not offered it.
TEST_P(CobroPosteo, ElSaldoAFavorDelClienteRebajaLoQueSeCobraEnCaja) {
  const QString usadoEnOtra = QStringLiteral("El saldo a favor del cliente ya no alcanza");
  const struct {
    const char* caso;
    const char* saldo;       // the customer's balance before the sale
    int usar;                // vb::Yes uses it, vb::No declines
    Paso pasoQueFalla;       // Inicio: none
    bool puede;              // the accounts let the user pay with it
    bool rechazan;           // the accounts refuse to pay the sale's movement
    bool pregunta;           // the credit balance is offered
    int ventana;             // amount the payment window asks; -1 not opened
    bool guardada;
    const char* enCaja;      // cash movements of the sale
    const char* saldoDespues;
  } casos[] = {
      {"part of the sale", "15", vb::Yes, Paso::Inicio, true, false, true, 6, true, "6", "0"},
      {"more than the sale: nothing to pay", "30", vb::Yes, Paso::Inicio, true, false, true, -1, true, "0", "9"},
      {"declined", "15", vb::No, Paso::Inicio, true, false, true, 21, true, "21", "15"},
      {"no balance: nothing asked", "0", vb::Yes, Paso::Inicio, true, false, false, 21, true, "21", "0"},
      {"the lines fail after the payment", "15", vb::Yes, Paso::Renglones, true, false, true, 6, false, "0", "15"},
      {"the user may not pay with it: not offered", "15", vb::Yes, Paso::Inicio, false, false, false, 21, true, "21",
       "15"},
      {"its credits were used meanwhile", "15", vb::Yes, Paso::Inicio, true, true, true, 6, false, "0", "15"},
  };
  SaldoAFavorGrabado& cuentas = cuentas_;
  struct : IVentanaVenta {
  } ventana;
  VentanaDePago pago;
  pago.db = &db_;
  PrestarServicio<IVentanasCobro>(&pago);
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'UN CLIENTE')"));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM MovimientoCuenta"));
    if (QString::fromLatin1(c.saldo) != QStringLiteral("0"))
      sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, Monto, Cancelado, Valido, Anulado, "
                         "idOrigenMovimientoCuenta) VALUES ('CXCOBRAR', 'C1', %1, 0, 1, 0, 'NCVENTA')")
              .arg(QLatin1String(c.saldo)));
    MensajesFueraDeTransaccion mensajes(db_);
    mensajes.responder(c.usar);
    mensajes.responder(vb::Yes);  // the amount confirmed
    cuentas.puede = c.puede;
    cuentas.rechazo = c.rechazan ? usadoEnOtra : QString();
    cuentas.pagos.clear();
    pago.aperturas.clear();
    pago.tecleados = std::vector{lineaPago("EFECTIVO", c.ventana < 0 ? 0 : c.ventana)};
    SolicitudPosteoVenta s = venta();
    s.Encabezado.idCliente = QStringLiteral("C1");
    s.Pagos = {};
    const int p = pagos();
    auto posteo = this->posteo(db_);
    posteo->AlPaso = [&](Paso x) { return x != c.pasoQueFalla || x == Paso::Inicio; };
    const ResultadoPosteoVenta r = posteo->GuardarVenta(s, &ventana);
    EXPECT_EQ(r.Guardado, c.guardada) << r.Motivo.toStdString();
    const bool ofrecido = std::any_of(mensajes.preguntas().begin(), mensajes.preguntas().end(), [](const auto& q) {
      return q.texto.startsWith(QStringLiteral("Este cliente tiene abonos/recibos a su favor"));
    });
    EXPECT_EQ(ofrecido, c.pregunta);
    EXPECT_FALSE(mensajes.enTransaccion);
    EXPECT_FALSE(pago.enTransaccion);
    ASSERT_EQ(pago.aperturas.size(), c.ventana < 0 ? 0u : 1u);
    if (c.ventana >= 0) EXPECT_EQ(pago.aperturas[0].aPagar, Monto(c.ventana));
    Monto saldo;
    CreditoCliente(db_, 2).TotalCreditoCliente(QStringLiteral("C1"), saldo);
    EXPECT_EQ(saldo, M(c.saldoDespues));
    const bool usado = c.usar == vb::Yes && c.pregunta;
    // The sale's movement of the balance used, paid in its transaction.
    ASSERT_EQ(cuentas.pagos.size(), usado ? 1u : 0u);
    if (!cuentas.pagos.empty()) {
      EXPECT_EQ(cuentas.pagos[0].monto, M(c.saldo) < Monto(21) ? M(c.saldo) : Monto(21));
      EXPECT_TRUE(cuentas.pagos[0].enTransaccion);
    }
    if (c.rechazan) EXPECT_EQ(r.Motivo, usadoEnOtra);
    if (!c.guardada) {
      EXPECT_EQ(pagos(), p);
      EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta WHERE idOrigenMovimientoCuenta = 'VENTA'")), 0);
      continue;
    }
    const int id = r.Encabezado.idVenta;
    EXPECT_DOUBLE_EQ(pagado(id), std::atof(c.enCaja));
    // The receivable of the part the balance paid, for the sale.
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta WHERE CodigoOrigen = %1 AND idOrigenMovimientoCuenta = 'VENTA'")
                          .arg(id)),
              usado ? 1 : 0);
    if (usado) EXPECT_EQ(cuentas.pagos[0].idMovimiento,
                         valor(QStringLiteral("SELECT idMovimientoCuenta FROM MovimientoCuenta WHERE CodigoOrigen = "
                                              "%1 AND idOrigenMovimientoCuenta = 'VENTA'")
                                   .arg(id))
                             .toInt());
  }
}

// The payment window of a stored sale paid on account before: it comes
// with the sale's payments already in the box, read on the station's own
// connection as the program's window reads them, and the cashier adds the
// rest.
class VentanaConAbonos : public IVentanasCobro {
 public:
  static inline thread_local clsDB* conexion = nullptr;
  std::vector<LineaFormaDePago> tecleados;
  bool Disponible() const override { return true; }
  bool CargarPagosVenta(qint32 idVenta, PagosVenta& p) override {
    return conexion && p.CargarRenglonesVenta(*conexion, idVenta);
  }
  bool PrepararFormaDePago(const AperturaFormaDePago&, PagosVenta&) override { return true; }
  bool MostrarFormaDePago(const AperturaFormaDePago&, PagosVenta& p) override {
    for (const LineaFormaDePago& l : tecleados) p.AgregarLinea(l);
    return true;
  }
};

// A stored sale of 21 with 8 paid on account, in cash or by card.
class CuentaAbonada : public CobroPosteo {
 protected:
  void SetUp() override {
    CobroPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    VentanaConAbonos::conexion = &db_;
    PrestarServicio<IVentanasCobro>(&pago_);
  }
  void TearDown() override {
    VentanaConAbonos::conexion = nullptr;
    CobroPosteo::TearDown();
  }
  SolicitudPosteoVenta abonada(const char* forma = "EFECTIVO") {
    SolicitudPosteoVenta s = guardada();
    s.Pagos = {};
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idVenta, idCaja, idOperacionCaja, idCompania, idSedeCompania, "
                       "idFormaDePago, Monto, Entrada) VALUES (%1, 'DEF', NULL, 'DEF', 'DEF', '%2', 8, 1)")
            .arg(s.Encabezado.idVenta)
            .arg(QLatin1String(forma)));
    return s;
  }
  // What the register's cash-out checks read as the drawer's cash, as text
  // so that a difference reads plainly.
  QString efectivoEnCaja() {
    const std::optional<Monto> m = CajaVentas(db_, sesion(), cache_).EfectivoEnCaja(QStringLiteral("DEF"));
    return m ? m->toString() : QStringLiteral("(no se leyó)");
  }
  double efectivoDe(int id) {
    return suma(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCaja WHERE idVenta = %1 AND "
                               "idFormaDePago = 'EFECTIVO'")
                    .arg(id));
  }

  struct : IVentanaVenta {
  } ventana_;
  VentanaConAbonos pago_;
};

// The rest of a sale paid on account before: the change comes out of the
// cash handed over now, never off the payment already in the box, so the
// sale's rows add up to its total and the register's cash is what its
// drawer holds.
TEST_P(CuentaAbonada, ElCambioSaleDelEfectivoEntregadoYLaCajaTieneLoQueHayEnLaGaveta) {
  const struct {
    const char* caso;
    const char* abono;  // the form paid on account
    std::vector<LineaFormaDePago> tecleados;
    const char* efectivo;    // the sale's cash, as the drawer holds it
    const char* entregado;   // the cash tendered now, kept on its row
  } casos[] = {
      {"cash with change", "EFECTIVO", {lineaPago("EFECTIVO", 20)}, "21", "20"},
      {"card and cash with change", "EFECTIVO", {lineaPago("TDEBITO", 6), lineaPago("EFECTIVO", 10)}, "15", "10"},
      {"two cash lines with change", "EFECTIVO", {lineaPago("EFECTIVO", 3), lineaPago("EFECTIVO", 20)}, "21", "23"},
      {"the rest exact", "EFECTIVO", {lineaPago("EFECTIVO", 13)}, "21", "0"},
      {"paid on account by card, cash with change", "TCREDITO", {lineaPago("EFECTIVO", 20)}, "13", "20"},
  };
  Monto caja;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    MensajesGuionados mensajes;
    const SolicitudPosteoVenta s = abonada(c.abono);
    const int id = s.Encabezado.idVenta;
    pago_.tecleados = c.tecleados;
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, &ventana_);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    EXPECT_DOUBLE_EQ(pagado(id), 21);
    EXPECT_DOUBLE_EQ(efectivoDe(id), std::atof(c.efectivo));
    // The payment on account stays as it was recorded.
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta = %1 AND Monto = 8 AND idFormaDePago = '%2'")
                          .arg(id)
                          .arg(QLatin1String(c.abono))),
              1);
    EXPECT_DOUBLE_EQ(suma(QStringLiteral("SELECT COALESCE(SUM(MontoPagadoVenta), 0) FROM MovimientoCaja WHERE "
                                         "idVenta = %1")
                              .arg(id)),
                     std::atof(c.entregado));
    caja += M(c.efectivo);
    EXPECT_EQ(efectivoEnCaja(), caja.toString());
  }
}

// A station killed at any step of the posting of such a sale leaves its
// payment on account alone in the box; the payment then posts once, with
// the change out of the cash handed over.
TEST_P(CuentaAbonada, UnaEstacionMatadaAlCobrarDejaSoloElAbonoYElReintentoCuadra) {
  const SolicitudPosteoVenta s = abonada();
  const int id = s.Encabezado.idVenta;
  pago_.tecleados = {lineaPago("EFECTIVO", 20)};
  for (const Paso donde : {Paso::Renglones, Paso::Impuestos, Paso::Sello}) {
    SCOPED_TRACE(PosteoVenta::NombrePaso(donde).toStdString());
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      VentanaConAbonos::conexion = &db;
      auto p = posteo(db);
      p->AlPaso = [&](Paso x) {
        if (x == donde) detenerse();
        return true;
      };
      p->GuardarVenta(s, &ventana_);
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta = %1").arg(id)), 1);
    EXPECT_EQ(efectivoEnCaja(), Monto(8).toString());
    EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVenta = %1 AND VentaRealizada = 1").arg(id)), 0);
  }
  MensajesGuionados mensajes;
  const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, &ventana_);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta = %1").arg(id)), 2);
  EXPECT_EQ(efectivoEnCaja(), Monto(21).toString());
}

// Two stations charging the same account at once: one takes the payment,
// with its change out of its own cash; the other takes none.
TEST_P(CuentaAbonada, DosEstacionesCobranLaCuentaUnaSolaVez) {
  const SolicitudPosteoVenta s = abonada();
  const int id = s.Encabezado.idVenta;
  pago_.tecleados = {lineaPago("EFECTIVO", 20)};
  std::barrier juntos(2);
  ResultadoPosteoVenta r[2];
  EstacionesALaVez(base(), 2, [&](int i, clsDB& estacion) {
    VentanaConAbonos::conexion = &estacion;
    MensajesGuionados mensajes;
    auto p = posteo(estacion);
    juntos.arrive_and_wait();
    r[i] = p->GuardarVenta(s, &ventana_);
    VentanaConAbonos::conexion = nullptr;
  });
  ASSERT_EQ(int(r[0].Guardado) + int(r[1].Guardado), 1) << r[0].Motivo.toStdString() << " / "
                                                         << r[1].Motivo.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta = %1").arg(id)), 2);
  EXPECT_DOUBLE_EQ(pagado(id), 21);
  EXPECT_EQ(efectivoEnCaja(), Monto(21).toString());
}

VELMORA_EN_CADA_MOTOR(CuentaAbonada);

}  // namespace

VELMORA_EN_CADA_MOTOR(CobroPosteo);
