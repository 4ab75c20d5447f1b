// A cash sale paid in part with its customer's advance, on each engine,
// with the real register, ledger and payments on account: the advance is
// paid in at the register while the sale waits, and the sale then posts
// that advance and the rest in cash. Whatever the till (the office window,
// the keyboard or touch point of sale, a restaurant account, a sale held
// or not, charged in advance), the sale's movement of that part is paid at
// once from the advance in the sale's own transaction, so the statement,
// the customer's cached balance and the credit a later sale is offered
// agree: nothing of the sale stays owed, only what is left of the advance
// stays in the customer's favour, and a later debt shows as it is. A
// failure at any step, a station killed in the middle and two stations
// using the same advance at once leave all or nothing, and the advance is
// used once. A return afterwards gives the advance's part back to the
// customer's credit and only the rest in money; an annulment gives the
// advance back as it was.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <atomic>
#include <barrier>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "cobros/CuentaVentaDevuelta.h"
#include "../../sales/devolucion/FalsosVenta.h"
#include "../../sales/posteo/PruebaPosteo.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "MensajesGuionados.h"
#include "PreguntasGuionadas.h"
#include "ServiciosSeguridad.h"
#include "cobros/DestinoDevolucionVenta.h"
#include "campos/AjustesCampos.h"
#include "caja/CacheCaja.h"
#include "cobros/CreditoCliente.h"
#include "cobros/ImpuestosCuentaVenta.h"
#include "comunes/SaldoAFavorVenta.h"
#include "cobros/IVentanasCobro.h"
#include "cuentas/CalculoSaldosCuenta.h"
#include "cuentas/NotasCuenta.h"
#include "cuentas/SaldoAFavorCuentaLibro.h"
#include "cuentas/clsRenglonCuenta.h"
#include "cuentas/ui/RegistroCuentas.h"
#include "formato/FormatoValores.h"
#include "nucleo/Core.h"
#include "pagos/ValoresLineaFormaDePago.h"
#include "posteo/CobroPosteoVenta.h"
#include "taxes/clsImpuesto.h"
#include "venta/IVentanaVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

using Paso = PosteoVenta::Paso;

Monto D(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
QString dinero(const Monto& m) { return FormatoValores::formatear(m, AjustesCampos().sDefaultMascaraMoneda); }

// The widest codes the program writes: a station's 38 characters, a
// customer's 20.
const QString kEstacion = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
QString cliente(int n) { return QStringLiteral("CLIENTE-%1").arg(n, 12, 10, QLatin1Char('0')); }

// The shop's rights: every one but those taken away (typing the part of
// the balance to use, unless a test gives it).
class DerechosDeLaTienda : public ServiciosSeguridad {
 public:
  std::set<qint32> negados{611};
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString* autorizadoPor) override {
    if (autorizadoPor) autorizadoPor->clear();
    return negados.count(permiso) == 0;
  }
};

// The payment window: the cashier hands over in cash what it asks (a
// refund too). Notes each amount asked; two stations may use it at once.
class PagoEnEfectivo : public IVentanasCobro {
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

// Two cashiers at once, each taking the balance offered: every question
// answered yes, whoever asks it.
class SiDeDosEstaciones : public IServicioMensajes {
 public:
  SiDeDosEstaciones() : antes_(ServicioMensajes::establecido()) { ServicioMensajes::establecer(this); }
  ~SiDeDosEstaciones() override { ServicioMensajes::establecer(antes_); }
  int MsgBox(const QString& texto, int, const QString&) override {
    // The first cashier to confirm the balance stops there for as long as
    // the test says, the question still on the screen.
    if (texto.contains(QStringLiteral("Confirmar el uso")) && alConfirmar && !confirmo_.exchange(true)) alConfirmar();
    return vb::Yes;
  }
  bool InputBox(const QString&, const QString&, QString&) override { return false; }
  std::function<void()> alConfirmar;

 private:
  IServicioMensajes* antes_;
  std::atomic<bool> confirmo_{false};
};

// The program's accounts, as its installation sets them up, on the test's
// connection.
struct CuentasInstaladas {
  explicit CuentasInstaladas(clsDB& db) {
    Core::EstablecerAplicacion(&db, nullptr);
    RegistrarCuentas();
  }
  ~CuentasInstaladas() {
    RegistroServicios::RetirarTodos();
    Core::EstablecerAplicacion(nullptr, nullptr);
  }
};

class SaldoAFavorEnVenta : public PruebaPosteo {
 protected:
  void SetUp() override {
    PruebaPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 100000 WHERE idItem = 'Y' AND idUnidad = 'UND' AND "
                       "ItemCapaCodigo = 'DEF'"));
    for (int i = 1; i <= 12; ++i)
      sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('%1', 'CLIENTE %2')")
              .arg(cliente(i), QString::number(i)));
    // The register C1 of this workstation, open, with its opening.
    sql(QStringLiteral("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB-1', 'DEF')"));
    sql(QStringLiteral("INSERT INTO Cajas (idCaja, Descripcion, CuentaBancariaEfectivo, RecibeEfectivo) VALUES "
                       "('C1', 'CAJA 1', 'CB-1', 1)"));
    sql(QStringLiteral("INSERT INTO EstacionesDeTrabajo (idEstacion, Nombre, idCaja) VALUES ('%1', 'CAJA', 'C1')")
            .arg(kEstacion));
    sql(QStringLiteral("INSERT INTO CajasEstado (idCompania, idSedeCompania, idCaja, Abierta, RWVS) VALUES ('DEF', "
                       "'DEF', 'C1', 1, 0)"));
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idCompania, idSedeCompania, Monto, "
                       "Entrada) VALUES ('C1', 'APERTURA', 'DEF', 'DEF', 0, 1)"));
    PrestarServicio<ServiciosSeguridad>(&derechos_);
    PrestarServicio<ICobroPosteoVenta>(&caja_);
    PrestarServicio<IVentanasCobro>(&pago_);
    PrestarServicio<ISaldoAFavorCuenta>(&cuentas_);
  }
  void TearDown() override {
    PrestarServicio<ISaldoAFavorCuenta>(nullptr);
    PrestarServicio<IVentanasCobro>(nullptr);
    PrestarServicio<ICobroPosteoVenta>(nullptr);
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaPosteo::TearDown();
  }

  static SesionCaja sesion() {
    SesionCaja s;
    s.idEstacion = kEstacion;
    s.idCompania = s.idSedeCompania = QStringLiteral("DEF");
    s.usuario = QStringLiteral("CAJERO");
    s.ahora = [] {
      const QDateTime t = QDateTime::currentDateTime();
      return t.addMSecs(-t.time().msec());
    };
    s.loteAbierto = [](clsDB&) { return 0; };
    return s;
  }

  // The customer's advance paid in at the register ("Abono Cliente"), on
  // a connection.
  void adelantoEn(clsDB& db, const QString& c, const Monto& monto) {
    PreguntasGuionadas q(db);
    q.permisos = {NotasCuenta::kPermisoCreditoClientes};
    SolicitudNotaCuenta s = NotasCuenta::Adelanto(ClaseCuenta::Cobrar, c);
    s.monto = monto;
    s.concepto = QStringLiteral("ABONO DESDE CAJA CLIENTE ") + c;
    s.mostrarDialogo = false;
    s.soloEfectivo = true;
    const ResultadoNotaCuenta r = NotasCuenta(db, sesion(), q, nullptr, cache_).NuevaNotaCuenta(s);
    ASSERT_EQ(r.estado, ResultadoNotaCuenta::Estado::Guardada) << r.motivo.toStdString();
  }
  void adelanto(const QString& c, const char* monto) { adelantoEn(db_, c, D(monto)); }

  // A cash sale of `unidades` exempt Y at `precio` for customer c.
  static SolicitudPosteoVenta venta(const QString& c, const char* precio, const char* unidades = "1") {
    SolicitudPosteoVenta s;
    s.EsNueva = true;
    s.Contado = true;
    EncabezadoVenta& e = s.Encabezado;
    e.idCliente = c;
    e.idUsuario = QStringLiteral("DEF");
    LineaVenta y = linea("Y", unidades);
    y.PrecioUnitario = D(precio);
    y.Exento = true;
    clsRenglonFactura calculo;
    calculo.CalcularTotalesRenglon(y);
    s.Lineas = {y};
    e.SubTotal = e.GranTotal = (D(precio) * D(unidades)).redondear(2);
    return s;
  }
  // The same sale held first ("espera"), and the request that validates it.
  SolicitudPosteoVenta enEspera(SolicitudPosteoVenta s) {
    SolicitudPosteoVenta h = s;
    h.SoloGuardar = true;
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(h, nullptr);
    EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
    s.EsNueva = false;
    s.Encabezado.idVenta = r.Encabezado.idVenta;
    s.Sello = r.Sello;
    return s;
  }
  // Posted from a till on a connection: the balance offered is taken
  // (typed as `teclear` when the user may type it), the rest paid in cash.
  ResultadoPosteoVenta validarEn(clsDB& db, const SolicitudPosteoVenta& s, MensajesGuionados* m,
                                 const char* teclear = nullptr, const std::function<bool(Paso)>& alPaso = {}) {
    if (m) {
      m->responder(vb::Yes);
      if (teclear) m->responderTexto(QString::fromLatin1(teclear));
      m->responder(vb::Yes);
    }
    struct : IVentanaVenta {
    } ventana;
    auto p = posteo(db);
    p->AlPaso = alPaso;
    return p->GuardarVenta(s, &ventana);
  }
  ResultadoPosteoVenta validar(const SolicitudPosteoVenta& s, const std::function<bool(Paso)>& alPaso = {}) {
    return validarEn(db_, s, &mensajes_, nullptr, alPaso);
  }

  Monto monto(const QString& consulta) { return Monto::desdeVariant(valor(consulta)).value_or(Monto::maximo()); }
  // The sale's money in the register.
  Monto enCaja(qint32 idVenta) {
    return monto(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCaja WHERE idVenta = %1").arg(idVenta));
  }
  Monto creditoOfrecible(const QString& c) {
    Monto saldo;
    return CreditoCliente(db_, 2).TotalCreditoCliente(c, saldo) ? saldo : Monto();
  }

  // The customer's account as the statement window ("Revisión de
  // Cuentas") shows it, with its cached balance and the credit a later
  // sale is offered: all of the advance's rest in the customer's favour,
  // `deuda` owed, and nothing else open.
  void comprobarCuenta(const QString& c, const Monto& restoAdelanto, const Monto& deuda,
                       const Monto& notas = Monto(), int lineasNotas = -1) {
    if (lineasNotas < 0) lineasNotas = notas.esCero() ? 0 : 1;
    clsRenglonCuenta l(db_, sesion());
    l.EstablecerClase(ClaseCuenta::Cobrar);
    ASSERT_TRUE(l.CargarRenglones(c));
    const clsRenglonCuenta::TotalesCuenta t = l.Totales(false);
    EXPECT_EQ(t.Adelanto, restoAdelanto);
    // The balance is the cached one: what is owed less all that is in the
    // customer's favour.
    EXPECT_EQ(t.Saldo, deuda - restoAdelanto - notas);
    EXPECT_EQ(l.Renglones(), (restoAdelanto.esCero() ? 0 : 1) + (deuda.esCero() ? 0 : 1) + lineasNotas);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta WHERE idCliente = '%1' AND idOrigenMovimientoCuenta = 'VENTA' "
                                     "AND Concepto LIKE 'SALDO PARCIAL%' AND Valido = 1 AND Monto + Cancelado <> 0")
                          .arg(c)),
              0);
    const std::optional<SaldoParte> cache =
        CalculoSaldosCuenta(db_, sesion()).Calcular(ClaseCuenta::Cobrar, sesion().Ahora(), c);
    ASSERT_TRUE(cache.has_value());
    EXPECT_EQ(cache->Total(), deuda - restoAdelanto - notas);
    const Monto favor = restoAdelanto + notas - deuda;
    EXPECT_EQ(creditoOfrecible(c), Monto() < favor ? favor : Monto());
  }
  // The sale's own payment with the advance: a payment of no money that
  // settles the sale's movement, its companion consuming `usado` of the
  // advance; `anulado` once voided.
  void comprobarPagoConAdelanto(qint32 idVenta, const Monto& usado, bool anulado = false) {
    const QString pagos = QStringLiteral(
                              "PagosCuenta P WHERE P.RebajaCredito = 0 AND P.Monto = 0 AND P.Anulado = %2 AND EXISTS "
                              "(SELECT 1 FROM PagosCuenta_Detalle D INNER JOIN MovimientoCuenta M ON "
                              "D.idMovimientoCuenta = M.idMovimientoCuenta WHERE D.idPagoCuenta = P.idPagoCuenta AND "
                              "M.idOrigenMovimientoCuenta = 'VENTA' AND M.CodigoOrigen = %1)")
                              .arg(idVenta)
                              .arg(anulado ? 1 : 0);
    ASSERT_EQ(cuantos(pagos), usado.esCero() ? 0 : 1);
    if (usado.esCero()) return;
    const QString pago = valor(QStringLiteral("SELECT P.idPagoCuenta FROM ") + pagos).toString();
    EXPECT_EQ(monto(QStringLiteral("SELECT SUM(D.MontoAPagar) FROM PagosCuenta C INNER JOIN PagosCuenta_Detalle D ON "
                                   "D.idPagoCuenta = C.idPagoCuenta INNER JOIN MovimientoCuenta M ON "
                                   "D.idMovimientoCuenta = M.idMovimientoCuenta WHERE C.RebajaCreditoidPagoCuenta = "
                                   "%1 AND C.RebajaCredito = 1 AND M.idOrigenMovimientoCuenta = 'ADELANTO'")
                        .arg(pago)),
              usado);
  }

  DerechosDeLaTienda derechos_;
  CacheCaja cache_;
  CobroPosteoVenta caja_{&SaldoAFavorEnVenta::sesion, cache_};
  PagoEnEfectivo pago_;
  SaldoAFavorCuentaLibro cuentas_;
};

// The customer's advance pays the sale it was paid for, from every till,
// and what comes later (a debt, a later sale's offer) sees only what is
// left of it.
TEST_P(SaldoAFavorEnVenta, ElAnticipoLoPagaLaVentaQueLoUsa) {
  CuentasInstaladas instaladas(db_);
  enum class Caja { Oficina, Teclado, Touch, Restaurante, CobroAdelantado };
  const struct {
    const char* caso;
    Caja caja;
    bool enEspera;
    const char* adelanto;
    const char* total;
    const char* usado;
    const char* efectivo;
  } casos[] = {
      {"office sale held, as the shop did it", Caja::Oficina, true, "50", "89.20", "50", "39.20"},
      {"office sale not held", Caja::Oficina, false, "50", "89.20", "50", "39.20"},
      {"keyboard point of sale", Caja::Teclado, false, "80", "89.20", "80", "9.20"},
      {"touch point of sale, held", Caja::Touch, true, "30", "89.20", "30", "59.20"},
      {"restaurant account held", Caja::Restaurante, true, "50", "89.20", "50", "39.20"},
      {"charged in advance, then realised", Caja::CobroAdelantado, false, "50", "89.20", "50", "39.20"},
      {"the advance pays it all, some left", Caja::Oficina, true, "100", "89.20", "89.20", "0"},
  };
  int n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString cli = cliente(++n);
    SolicitudPosteoVenta s = venta(cli, c.total);
    s.Encabezado.PuntoDeVenta = c.caja == Caja::Teclado || c.caja == Caja::Touch;
    s.ForzarTouch = c.caja == Caja::Touch;
    if (c.caja == Caja::Restaurante) {
      s.Encabezado.Ambiente = QStringLiteral("SALON");
      s.Encabezado.Mesa = QStringLiteral("MESA 12");
    }
    s.CobroAdelantado = c.caja == Caja::CobroAdelantado;
    if (c.enEspera) s = enEspera(s);
    adelanto(cli, c.adelanto);
    const Monto cajaAntes = monto(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja WHERE idCaja = 'C1'"));
    pago_.pedidos.clear();
    mensajes_.limpiar();
    ResultadoPosteoVenta r = validar(s);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    const qint32 id = r.Encabezado.idVenta;
    // The balance was offered before the money, and the window asked only
    // the rest.
    ASSERT_FALSE(mensajes_.preguntas().empty());
    EXPECT_TRUE(mensajes_.preguntas()[0].texto.contains(dinero(D(c.adelanto))));
    if (D(c.efectivo).esCero())
      EXPECT_TRUE(pago_.pedidos.empty());
    else
      EXPECT_EQ(pago_.pedidos, std::vector<Monto>{D(c.efectivo)});
    if (c.caja == Caja::CobroAdelantado) {
      // Realised later: nothing of its money is written again.
      SolicitudPosteoVenta v = s;
      v.EsNueva = false;
      v.CobroAdelantado = false;
      v.Encabezado.idVenta = id;
      v.Sello = r.Sello;
      mensajes_.limpiar();
      r = posteo(db_)->GuardarVenta(v, nullptr);
      ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    }
    EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVenta = %1 AND VentaRealizada = 1").arg(id)), 1);
    // The register holds the advance and the sale's cash, no more.
    EXPECT_EQ(enCaja(id), D(c.efectivo));
    EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja WHERE idCaja = 'C1'")) - cajaAntes,
              D(c.efectivo));
    comprobarPagoConAdelanto(id, D(c.usado));
    const Monto resto = D(c.adelanto) - D(c.usado);
    comprobarCuenta(cli, resto, Monto());
    // A later sale is offered what is left, or nothing.
    mensajes_.limpiar();
    mensajes_.responder(vb::No);
    EXPECT_EQ(CreditoCliente(db_, 2).UsarSaldoAFavorCliente(cli, D("10"), false), Monto());
    EXPECT_EQ(mensajes_.preguntas().size(), resto.esCero() ? 0u : 1u);
    if (!resto.esCero()) EXPECT_TRUE(mensajes_.preguntas()[0].texto.contains(dinero(resto)));
    // A debt the customer makes afterwards is owed as it is, not with the
    // advance's part on top.
    SolicitudPosteoVenta credito = venta(cli, "196.80");
    credito.Contado = false;
    credito.DiasCreditoAcordados = 30;
    const ResultadoPosteoVenta rc = posteo(db_)->GuardarVenta(credito, nullptr);
    ASSERT_TRUE(rc.Guardado) << rc.Motivo.toStdString();
    comprobarCuenta(cli, resto, D("196.80"));
  }
}

// A failure at any step of the sale, or of its payment with the advance,
// leaves everything as it was; the sale then posts once.
TEST_P(SaldoAFavorEnVenta, UnFalloEnCualquierPasoNoDejaNada) {
  const bool mariadb = motor() == MotorPrueba::MariaDB;
  // A trigger that fails one statement of the payment on account.
  const auto fallar = [&](const char* tabla, const char* cuando) {
    sql(mariadb ? QStringLiteral("CREATE TRIGGER falla_pago BEFORE %1 ON %2 FOR EACH ROW SIGNAL SQLSTATE '45000' SET "
                                 "MESSAGE_TEXT = 'falla'")
                      .arg(QLatin1String(cuando), QLatin1String(tabla))
                : QStringLiteral("CREATE TRIGGER falla_pago BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'falla'); END")
                      .arg(QLatin1String(cuando), QLatin1String(tabla)));
  };
  const struct {
    const char* caso;
    Paso paso;  // Inicio: none
    const char* tabla;
    const char* cuando;
  } casos[] = {
      {"the header", Paso::Encabezado, nullptr, nullptr},
      {"the stock", Paso::Inventario, nullptr, nullptr},
      {"the payments", Paso::Pagos, nullptr, nullptr},
      {"the lines, after the advance was used", Paso::Renglones, nullptr, nullptr},
      {"the taxes", Paso::Impuestos, nullptr, nullptr},
      {"the stamp", Paso::Sello, nullptr, nullptr},
      {"the payment on account", Paso::Inicio, "PagosCuenta", "INSERT"},
      {"a line of the payment", Paso::Inicio, "PagosCuenta_Detalle", "INSERT"},
      {"the advance consumed", Paso::Inicio, "MovimientoCuenta", "UPDATE"},
  };
  int n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString cli = cliente(++n);
    const SolicitudPosteoVenta s = enEspera(venta(cli, "89.20"));
    adelanto(cli, "50");
    const auto huella = [&] {
      QString t = todo();
      for (const char* q : {"SELECT COUNT(*) FROM MovimientoCaja", "SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCaja",
                            "SELECT COUNT(*) FROM MovimientoCuenta", "SELECT COALESCE(SUM(Cancelado), 0) FROM "
                            "MovimientoCuenta", "SELECT COALESCE(SUM(Debe + Haber), 0) FROM MovimientoCuenta",
                            "SELECT COUNT(*) FROM PagosCuenta", "SELECT COUNT(*) FROM PagosCuenta_Detalle"})
        t += QLatin1Char(' ') + valor(QString::fromLatin1(q)).toString();
      return t;
    };
    const QString antes = huella();
    if (c.tabla) fallar(c.tabla, c.cuando);
    mensajes_.limpiar();
    const ResultadoPosteoVenta r = validar(s, [&](Paso x) { return x == Paso::Inicio || x != c.paso; });
    if (c.tabla) sql(QStringLiteral("DROP TRIGGER falla_pago"));
    EXPECT_FALSE(r.Guardado);
    EXPECT_FALSE(r.Motivo.isEmpty());
    EXPECT_EQ(huella(), antes);
    comprobarCuenta(cli, D("50"), Monto());
    // Tried again, it posts, and uses the advance once.
    mensajes_.limpiar();
    const ResultadoPosteoVenta otra = validar(s);
    ASSERT_TRUE(otra.Guardado) << otra.Motivo.toStdString();
    EXPECT_EQ(enCaja(otra.Encabezado.idVenta), D("39.20"));
    comprobarPagoConAdelanto(otra.Encabezado.idVenta, D("50"));
    comprobarCuenta(cli, Monto(), Monto());
  }
}

// A station killed (kill -9) at each step of the sale that uses the
// advance, and right after its commit: each sale is whole, its movement
// paid from the advance and its cash in the register, or nothing of it is
// there and the advance is still the customer's.
TEST_P(SaldoAFavorEnVenta, UnaEstacionMuertaDejaLaVentaYSuPagoEnterosONada) {
  derechos_.negados.clear();
  const QString cli = cliente(1);
  const Paso pasos[] = {Paso::Inicio,    Paso::Encabezado, Paso::Inventario, Paso::Pagos,     Paso::Renglones,
                        Paso::Impuestos, Paso::Lote,       Paso::Sello,      Paso::Confirmado};
  constexpr int kPasos = static_cast<int>(std::size(pasos));
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(25);
  int realizadas = 0, vueltas = 0;
  for (int i = 0; i < kPasos || std::chrono::steady_clock::now() < fin; ++i) {
    const Paso donde = pasos[i % kPasos];
    SCOPED_TRACE(QStringLiteral("kill %1 at %2").arg(i).arg(PosteoVenta::NombrePaso(donde)).toStdString());
    adelanto(cli, "50");
    ++vueltas;
    const SolicitudPosteoVenta s = venta(cli, "89.20");
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      MensajesGuionados m;
      validarEn(db, s, &m, "50", [&](Paso x) {
        if (x == donde) detenerse();
        return true;
      });
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    if (donde == Paso::Confirmado) ++realizadas;

    EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idCliente = '%1' AND VentaRealizada = 1").arg(cli)), realizadas);
    EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idCliente = '%1'").arg(cli)), realizadas);
    // Each realised sale: its cash, its movement paid by one payment.
    EXPECT_EQ(cuantos(QStringLiteral("Ventas V WHERE V.idCliente = '%1' AND (SELECT SUM(C.Monto) FROM MovimientoCaja "
                                     "C WHERE C.idVenta = V.idVenta) = 39.2")
                          .arg(cli)),
              realizadas);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta WHERE idCliente = '%1' AND idOrigenMovimientoCuenta = 'VENTA'")
                          .arg(cli)),
              realizadas);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoCuenta WHERE idCliente = '%1' AND idOrigenMovimientoCuenta = 'VENTA' "
                                     "AND Monto + Cancelado = 0")
                          .arg(cli)),
              realizadas);
    EXPECT_EQ(cuantos(QStringLiteral("PagosCuenta WHERE idCliente = '%1' AND RebajaCredito = 0").arg(cli)), realizadas);
    EXPECT_EQ(cuantos(QStringLiteral("PagosCuenta WHERE idCliente = '%1' AND RebajaCredito = 1").arg(cli)), realizadas);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta IS NOT NULL AND idVenta NOT IN (SELECT idVenta FROM "
                                     "Ventas)")),
              0);
    // The advances not used are the customer's.
    EXPECT_EQ(creditoOfrecible(cli), Monto(50) * Monto(vueltas - realizadas));
    if (HasFailure()) return;
  }
  std::printf("%d kills, %d sales committed\n", vueltas, realizadas);
  // And the shop goes on: the customer's credit pays the next sale.
  derechos_.negados = {611};
  mensajes_.limpiar();
  const ResultadoPosteoVenta r = validar(venta(cli, "20"));
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  EXPECT_EQ(enCaja(r.Encabezado.idVenta), Monto());
  EXPECT_EQ(creditoOfrecible(cli), Monto(50) * Monto(vueltas - realizadas) - Monto(20));
}

// Two stations sell to the same customer at once, each may be offered the
// same advance: it is used once. A station that was offered it too late is
// refused with the reason and leaves nothing (or, not offered it at all,
// is paid whole in money); whichever comes first.
TEST_P(SaldoAFavorEnVenta, DosEstacionesNoUsanElMismoAnticipo) {
  const auto comprobar = [&](const QString& cli, const ResultadoPosteoVenta (&r)[2]) {
    int guardadas = 0;
    for (const ResultadoPosteoVenta& v : r) {
      if (!v.Guardado) {
        EXPECT_TRUE(v.Motivo.contains(QStringLiteral("saldo a favor"))) << v.Motivo.toStdString();
        continue;
      }
      ++guardadas;
      // What the register took and what the advance paid make the sale.
      const qint32 id = v.Encabezado.idVenta;
      EXPECT_EQ(enCaja(id) + monto(QStringLiteral("SELECT COALESCE(SUM(Debe), 0) FROM MovimientoCuenta WHERE "
                                                  "idOrigenMovimientoCuenta = 'VENTA' AND CodigoOrigen = %1")
                                       .arg(id)),
                D("89.20"));
    }
    EXPECT_GE(guardadas, 1) << r[0].Motivo.toStdString() << " / " << r[1].Motivo.toStdString();
    EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idCliente = '%1'").arg(cli)), guardadas);
    // The advance went once, to one sale, by one payment.
    EXPECT_EQ(cuantos(QStringLiteral("PagosCuenta WHERE idCliente = '%1' AND RebajaCredito = 0").arg(cli)), 1);
    EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Monto + Cancelado) FROM MovimientoCuenta WHERE idCliente = '%1' AND "
                                   "idOrigenMovimientoCuenta = 'ADELANTO'")
                        .arg(cli)),
              Monto());
    comprobarCuenta(cli, Monto(), Monto());
  };

  // The other station is offered the advance and confirms it while this
  // one sells and uses it.
  {
    SCOPED_TRACE("offered while the other uses it");
    const QString cli = cliente(1);
    adelanto(cli, "50");
    SiDeDosEstaciones si;
    std::atomic<bool> ofrecido{false}, vendida{false};
    si.alConfirmar = [&] {
      ofrecido = true;
      while (!vendida.load()) std::this_thread::yield();
    };
    ResultadoPosteoVenta r[2];
    EstacionEnHilo otra;
    otra.Lanzar(base(), [&](clsDB& db) { r[1] = validarEn(db, venta(cli, "89.20"), nullptr); });
    while (!ofrecido.load()) std::this_thread::yield();
    r[0] = validarEn(db_, venta(cli, "89.20"), nullptr);
    vendida = true;
    otra.Esperar();
    EXPECT_TRUE(r[0].Guardado) << r[0].Motivo.toStdString();
    EXPECT_FALSE(r[1].Guardado);
    comprobar(cli, r);
    if (HasFailure()) return;
  }
  // This station has used the advance and not yet committed when the
  // other one posts: on MariaDB it is offered the advance and waits on the
  // rows this one holds, on SQLite it waits before its offer.
  {
    SCOPED_TRACE("one waits for the other");
    const QString cli = cliente(6);
    adelanto(cli, "50");
    std::atomic<bool> empezo{false};
    ResultadoPosteoVenta r[2];
    EstacionEnHilo otra;
    r[0] = validar(venta(cli, "89.20"), [&](Paso x) {
      if (x != Paso::Renglones) return true;
      otra.Lanzar(base(), [&](clsDB& db) {
        empezo = true;
        r[1] = validarEn(db, venta(cli, "89.20"), &mensajes_);
      });
      while (!empezo.load()) std::this_thread::yield();
      // Long enough for the other to be offered the advance and reach the
      // rows this one holds.
      std::this_thread::sleep_for(std::chrono::milliseconds(600));
      return true;
    });
    otra.Esperar();
    EXPECT_TRUE(r[0].Guardado) << r[0].Motivo.toStdString();
    comprobar(cli, r);
    if (HasFailure()) return;
  }
  SiDeDosEstaciones si;
  for (int vuelta = 0; vuelta < 4; ++vuelta) {
    SCOPED_TRACE(QStringLiteral("both at once, round %1").arg(vuelta).toStdString());
    const QString cli = cliente(7 + vuelta);
    adelanto(cli, "50");
    std::barrier juntos(2);
    ResultadoPosteoVenta r[2];
    EstacionesALaVez(base(), 2, [&](int i, clsDB& db) {
      juntos.arrive_and_wait();
      r[i] = validarEn(db, venta(cli, "89.20"), nullptr);
    });
    comprobar(cli, r);
  }
}

// A return afterwards gives back to the customer's credit what the
// advance paid of the sale, and only the rest in money; returned in two
// parts, the advance's part goes back first.
TEST_P(SaldoAFavorEnVenta, UnaDevolucionDevuelveElAnticipoComoSaldoAFavor) {
  // The cashier gives what goes back in money through the box, the only
  // way this cashier may.
  derechos_.negados.insert(DestinoDevolucionVenta::kPermisoCreditoCuenta);
  CuentasInstaladas instaladas(db_);
  const struct {
    const char* caso;
    std::vector<const char*> partes;   // units returned each time
    std::vector<const char*> aFavor;   // back to the credit each time
    std::vector<const char*> dinero;   // back in money each time
  } casos[] = {
      {"whole", {"2"}, {"50"}, {"39.20"}},
      {"in two parts", {"1", "1"}, {"44.60", "5.40"}, {"0", "39.20"}},
  };
  int n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString cli = cliente(++n);
    const SolicitudPosteoVenta s = enEspera(venta(cli, "44.60", "2"));
    adelanto(cli, "50");
    mensajes_.limpiar();
    const ResultadoPosteoVenta r = validar(s);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    const qint32 id = r.Encabezado.idVenta;
    Monto devuelto;
    for (size_t i = 0; i < c.partes.size(); ++i) {
      SCOPED_TRACE(i);
      SolicitudPosteoVenta d = venta(cli, "44.60", c.partes[i]);
      d.Lineas[0].Cant = -d.Lineas[0].Cant;
      clsRenglonFactura calculo;
      calculo.CalcularTotalesRenglon(d.Lineas[0]);
      d.Encabezado.SubTotal = d.Encabezado.GranTotal = -d.Encabezado.GranTotal;
      d.Encabezado.idVentaAfectada = id;
      pago_.pedidos.clear();
      mensajes_.limpiar();
      // The cashier is told first how the return splits, and goes on.
      mensajes_.responder(vb::Yes);
      struct : IVentanaVenta {
      } ventana;
      const ResultadoPosteoVenta rd = posteo(db_)->GuardarVenta(d, &ventana);
      ASSERT_TRUE(rd.Guardado) << rd.Motivo.toStdString();
      ASSERT_FALSE(mensajes_.preguntas().empty());
      EXPECT_EQ(mensajes_.preguntas().front().titulo, CuentaVentaDevuelta::TituloParteACuenta());
      // Only the money part is asked for and paid out of the register.
      if (D(c.dinero[i]).esCero())
        EXPECT_TRUE(pago_.pedidos.empty());
      else
        EXPECT_EQ(pago_.pedidos, std::vector<Monto>{-D(c.dinero[i])});
      EXPECT_EQ(enCaja(rd.Encabezado.idVenta), -D(c.dinero[i]));
      EXPECT_EQ(monto(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCuenta WHERE "
                                     "idOrigenMovimientoCuenta = 'NCVENTA' AND CodigoOrigen = %1")
                          .arg(rd.Encabezado.idVenta)),
                D(c.aFavor[i]));
      devuelto += D(c.aFavor[i]);
      // The customer has the advance back as credit; the sale's own
      // payment with it stays as it was.
      comprobarCuenta(cli, Monto(), Monto(), devuelto, static_cast<int>(i + 1));
      comprobarPagoConAdelanto(id, D("50"));
    }
  }
}

// A return counted on the credit its sale used is not posted once that
// credit was given back meanwhile (another return, seen only under the
// sale's lock): nothing is refunded in its place, in money or otherwise.
TEST_P(SaldoAFavorEnVenta, UnaDevolucionNoSeHaceSobreUnSaldoQueCambio) {
  // The cashier gives what goes back in money through the box, the only
  // way this cashier may.
  derechos_.negados.insert(DestinoDevolucionVenta::kPermisoCreditoCuenta);
  const QString cli = cliente(1);
  adelanto(cli, "50");
  mensajes_.limpiar();
  const ResultadoPosteoVenta r = validar(venta(cli, "40"));
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  const qint32 id = r.Encabezado.idVenta;
  ASSERT_EQ(enCaja(id), Monto());
  SolicitudPosteoVenta d = venta(cli, "40");
  d.Lineas[0].Cant = -d.Lineas[0].Cant;
  clsRenglonFactura calculo;
  calculo.CalcularTotalesRenglon(d.Lineas[0]);
  d.Encabezado.SubTotal = d.Encabezado.GranTotal = -d.Encabezado.GranTotal;
  d.Encabezado.idVentaAfectada = id;
  const auto antes = [&] {
    return valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja")).toString() + QLatin1Char('|') +
           valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCuenta")).toString() + QLatin1Char('|') +
           valor(QStringLiteral("SELECT COUNT(*) FROM Ventas")).toString();
  };
  const QString huella = antes();
  pago_.pedidos.clear();
  mensajes_.limpiar();
  // Told how the return splits, the cashier goes on.
  mensajes_.responder(vb::Yes);
  struct : IVentanaVenta {
  } ventana;
  auto p = posteo(db_);
  // Another station's return of the same sale, its credit note given back,
  // got in before this transaction.
  p->AlPaso = [&](Paso x) {
    if (x != Paso::Encabezado) return true;
    return db_.EjecutarSQLParam(QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania, "
                                               "GranTotal, VentaRealizada, idVentaAfectada) VALUES (?, 'DEF', 'DEF', "
                                               "'DEF', -40, 1, ?)"),
                                nullptr, {cli, id}, {.avisarError = false}) &&
           db_.EjecutarSQLParam(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, "
                                               "idOrigenMovimientoCuenta, CodigoOrigen, Monto, Haber, Valido, "
                                               "idCompania, idSedeCompania) SELECT 'CXCOBRAR', ?, 'NCVENTA', "
                                               "MAX(idVenta), 40, 40, 1, 'DEF', 'DEF' FROM Ventas"),
                                nullptr, {cli}, {.avisarError = false});
  };
  const ResultadoPosteoVenta rd = p->GuardarVenta(d, &ventana);
  EXPECT_FALSE(rd.Guardado);
  EXPECT_TRUE(rd.Motivo.contains(QStringLiteral("cambió"))) << rd.Motivo.toStdString();
  // Nothing was asked in money: all of it was going back to the credit.
  EXPECT_TRUE(pago_.pedidos.empty());
  EXPECT_EQ(antes(), huella);
  comprobarCuenta(cli, D("10"), Monto());
}

// An annulment afterwards voids the sale's payment with the advance: the
// advance is the customer's again, whole, for the next sale, and the
// register gives back only the sale's cash.
TEST_P(SaldoAFavorEnVenta, UnaAnulacionDevuelveElAnticipo) {
  CuentasInstaladas instaladas(db_);
  auto posteoReal = std::make_shared<PosteoVenta>(&db_);
  posteoReal->Contexto = contexto_;
  RegistroServicios::Instalar<IPosteoVenta>(posteoReal);
  const QString cli = cliente(1);
  const SolicitudPosteoVenta s = enEspera(venta(cli, "89.20"));
  adelanto(cli, "50");
  mensajes_.limpiar();
  const ResultadoPosteoVenta r = validar(s);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  const qint32 id = r.Encabezado.idVenta;
  const Monto cajaAntes = monto(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja WHERE idCaja = 'C1'"));

  auto entorno = std::make_shared<EntornoDePrueba>();
  clsRegistroVenta registro(entorno, clsRegistroVenta::FabricaRenglones{}, &db_);
  const auto leer = [&](clsRegistroVenta& v) {
    EncabezadoVenta e = v.Encabezado();
    if (!LeerEstadoVenta(db(), e)) return false;
    v.Encabezado(e);
    return true;
  };
  registro.RecargarParaReversar = leer;
  registro.DevolverExistenciaAnulada = [](clsDB&, const EncabezadoVenta&, clsRenglonFactura&) {
    return ResultadoPasoVenta{true, {}};
  };
  EncabezadoVenta e;
  e.idVenta = id;
  registro.Encabezado(e);
  ASSERT_TRUE(leer(registro));
  VentanaGrabadora ventana;
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);  // sure to annul
  bool devolucion = false, parcial = false, eliminada = false;
  ASSERT_TRUE(registro.Anular(devolucion, parcial, ventana, eliminada, true)) << mensajes_.ultima().texto.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE idVenta = %1 AND Anulado = 1").arg(id)), 1);
  // The sale's cash is out of the register; the advance's stays.
  EXPECT_EQ(enCaja(id), Monto());
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja WHERE idCaja = 'C1'")), cajaAntes - D("39.20"));
  comprobarPagoConAdelanto(id, D("50"), true);
  comprobarCuenta(cli, D("50"), Monto());
  // The advance pays the next sale.
  mensajes_.limpiar();
  const ResultadoPosteoVenta otra = validar(venta(cli, "89.20"));
  ASSERT_TRUE(otra.Guardado) << otra.Motivo.toStdString();
  comprobarPagoConAdelanto(otra.Encabezado.idVenta, D("50"));
  comprobarCuenta(cli, Monto(), Monto());
  RegistroServicios::Retirar<IPosteoVenta>();
}

// A database of an earlier version may hold money in the final consumer's
// favour ("DEF"): a return without invoice kept there as credit and an
// advance paid in at the register. It is nobody's to spend: a sale to the
// final consumer, from every till, is never offered it; the whole sale is
// asked in money, and those rows stay as they were.
TEST_P(SaldoAFavorEnVenta, LoQueUnaBaseAnteriorDejoAFavorDelConsumidorFinalNoSeOfrece) {
  CuentasInstaladas instaladas(db_);
  const QString def = QStringLiteral("DEF");
  sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idOrigenMovimientoCuenta, CodigoOrigen, "
                     "Fecha, Vencimiento, Concepto, Monto, MontoBruto, Debe, Haber, Valido, Anulado, Cancelado, "
                     "idCompania, idSedeCompania) VALUES ('CXCOBRAR', 'DEF', 'NCVENTA', 1, '2026-12-01 10:00:00', "
                     "'2026-12-01 10:00:00', 'Venta código 1', 29, 25, 0, 29, 1, 0, 0, 'DEF', 'DEF')"));
  // And an advance paid in at the register, as an older database let it.
  sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idOrigenMovimientoCuenta, Fecha, "
                     "Vencimiento, Concepto, Monto, MontoBruto, Debe, Haber, Valido, Anulado, Cancelado, idCompania, "
                     "idSedeCompania) VALUES ('CXCOBRAR', 'DEF', 'ADELANTO', '2026-12-02 10:00:00', "
                     "'2026-12-02 10:00:00', 'ABONO DESDE CAJA CLIENTE DEF', 50, 50, 0, 50, 1, 0, 0, 'DEF', 'DEF')"));
  const auto filas = [this] {
    return valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCuenta WHERE idCliente = 'DEF'")).toString() +
           QLatin1Char('/') +
           valor(QStringLiteral("SELECT SUM(Monto + Cancelado) FROM MovimientoCuenta WHERE idCliente = 'DEF'"))
               .toString();
  };
  const QString antes = filas();
  enum class Caja { Oficina, Teclado, Touch, Restaurante };
  const struct {
    const char* caso;
    Caja caja;
    bool enEspera;
  } casos[] = {
      {"office sale", Caja::Oficina, false},
      {"office sale held", Caja::Oficina, true},
      {"keyboard point of sale", Caja::Teclado, false},
      {"touch point of sale, held", Caja::Touch, true},
      {"restaurant account held", Caja::Restaurante, true},
  };
  EXPECT_EQ(creditoOfrecible(def), Monto());
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    SolicitudPosteoVenta s = venta(def, "29");
    s.Encabezado.PuntoDeVenta = c.caja == Caja::Teclado || c.caja == Caja::Touch;
    s.ForzarTouch = c.caja == Caja::Touch;
    if (c.caja == Caja::Restaurante) {
      s.Encabezado.Ambiente = QStringLiteral("SALON");
      s.Encabezado.Mesa = QStringLiteral("MESA 12");
    }
    if (c.enEspera) s = enEspera(s);
    const Monto cajaAntes = monto(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja WHERE idCaja = 'C1'"));
    pago_.pedidos.clear();
    mensajes_.limpiar();
    struct : IVentanaVenta {
    } ventana;
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, &ventana);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    // Nothing was offered: the payment window asked the whole sale.
    EXPECT_TRUE(mensajes_.preguntas().empty());
    EXPECT_EQ(pago_.pedidos, std::vector<Monto>{D("29")});
    EXPECT_EQ(enCaja(r.Encabezado.idVenta), D("29"));
    EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja WHERE idCaja = 'C1'")) - cajaAntes, D("29"));
    EXPECT_EQ(filas(), antes);
  }
  // Nor can a posting spend it when asked to.
  SolicitudPosteoVenta s = venta(def, "29");
  const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  qint32 idMovimiento = 0;
  QString motivo;
  clsImpuesto motor;
  ImpuestosCuentaVenta ninguno(motor);
  EXPECT_FALSE(SaldoAFavorVenta(db_, sesion()).AplicarSaldoAFavorVenta(r.Encabezado, D("29"), &ninguno, idMovimiento,
                                                                        motivo));
  EXPECT_FALSE(motivo.isEmpty());
  EXPECT_EQ(filas(), antes);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(SaldoAFavorEnVenta);
