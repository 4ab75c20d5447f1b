// A restaurant's night on each engine, with the program's own sales
// services, from the table to the close: the salon charges 10 % for the
// service and sends its dishes to the kitchen and its drinks to the bar,
// each on a print queue of the test's own print server. The waiter opens
// table 1 from the map, orders in the touch window and saves (one ticket
// each area), adds a dish (a ticket of that dish alone), voids it with its
// reason (a cancellation to the kitchen), prints the pro-forma, and the
// account is paid half in cash with change and half by card with the
// waiter's tip; the cashier then closes the box counting less cash than it
// holds. Every figure is read back from the rows and the queues.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "../../sales/touchui/PruebaPos03.h"
#include "../caja/DialogosGrabados.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServidorCupsPrivado.h"
#include "ServiciosCaja.h"
#include "ServiciosCompania.h"
#include "caja/AperturaCaja.h"
#include "caja/CacheCaja.h"
#include "caja/CierreCaja.h"
#include "clsRecordset.h"
#include "clsZelVuzazir.h"
#include "caja/CajaVentas.h"
#include "cobros/IVentanasCobro.h"
#include "cobros/ui/CobrosVentaVentanas.h"
#include "comunes/IVentanasVenta.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "modelo/ui/ModeloLineasPos.h"
#include "montaje/ui/RegistroVentas.h"
#include "nucleo/Core.h"
#include "perifericos/EnvioCrudoCups.h"
#include "preguntas/IDialogosVenta.h"
#include "restaurante/ComprobantesCuentaRestaurant.h"
#include "restaurante/IImpresoraComandas.h"
#include "restaurante/ImpresoraComandasCups.h"
#include "restaurante/ui/frmPuntoDeVentaRestaurant.h"
#include "touch/IComprobantesCuentaPos03.h"
#include "ui/ConciliacionCajaVentana.h"
#include "ui/frmResumenMovimientoCaja.h"
#include "IdentificadoresReales.h"

namespace {

Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

// One server for the program: the printing library reads its address once.
ServidorCupsPrivado& servidorNoche() {
  static ServidorCupsPrivado s;
  return s;
}

// The waiter's answers: the void's reason, and whether anything was asked
// while the database had a transaction open.
class DialogosNoche : public IDialogosVenta {
 public:
  explicit DialogosNoche(clsDB& db) : db_(db) {}
  bool PedirRazonQuitar(qint32& idRazon, QString& comentarios, bool) override {
    ++razones;
    enTransaccion = enTransaccion || db_.NivelTransaccion() > 0;
    idRazon = 2;  // "EL CLIENTE CAMBIÓ SU PEDIDO"
    comentarios = QStringLiteral("PIDIO PASTA");
    return true;
  }
  // "Mover renglón": the account the waiter picks and how many move.
  bool SeleccionarCuentaDestino(const QString&, qint32, QString& clave) override {
    clave = cuentaDestino;
    return !clave.isEmpty();
  }
  bool PedirMontoVenta(const QString&, Monto& valor) override {
    if (!cantidadAMover) return false;
    valor = *cantidadAMover;
    return true;
  }
  int razones = 0;
  bool enTransaccion = false;
  QString cuentaDestino;
  std::optional<Monto> cantidadAMover;

 private:
  clsDB& db_;
};

// The account's summary before the pro-forma: printed with its amounts.
class EstadoCuentaNoche : public IVentanasVenta {
 public:
  qint32 MostrarEstadoDeCuentaVenta(const EstadoCuentaVenta&) override {
    ++vistas;
    return ImprimirConMonto;
  }
  int vistas = 0;
};

// The payment window as the cashier fills it: 30 in cash and the card's
// voucher for its half plus the waiter's tip. The rest is the program's.
class PagoNoche : public IVentanasCobro {
 public:
  explicit PagoNoche(std::shared_ptr<IVentanasCobro> anterior) : anterior_(std::move(anterior)) {}
  bool Disponible() const override { return true; }
  bool SoportaTouch() const override { return anterior_->SoportaTouch(); }
  bool CargarPagosVenta(qint32 idVenta, PagosVenta& p) override { return anterior_->CargarPagosVenta(idVenta, p); }
  bool PrepararFormaDePago(const AperturaFormaDePago& a, PagosVenta&) override {
    aPagar = a.aPagar;
    return true;
  }
  bool MostrarFormaDePago(const AperturaFormaDePago&, PagosVenta& p) override {
    if (!siguientes.empty()) {
      // The lines of this payment, after the ones already in the box.
      for (const LineaFormaDePago& l : siguientes.front()) p.AgregarLinea(l);
      siguientes.pop_front();
      return true;
    }
    LineaFormaDePago efectivo;
    efectivo.idFormaDePago = QStringLiteral("EFECTIVO");
    efectivo.Monto = efectivoEntregado;
    efectivo.PermiteVuelto = true;
    p.AgregarLinea(efectivo);
    if (tarjetaCobrada.esCero()) return true;
    LineaFormaDePago tarjeta;
    tarjeta.idFormaDePago = QStringLiteral("TDEBITO");
    tarjeta.Monto = tarjetaCobrada;
    tarjeta.PermiteVuelto = true;
    p.AgregarLinea(tarjeta);
    return true;
  }
  bool AccionDespuesDeGuardar(qint32 inicial, bool abandonar, bool espera, qint32& opcion,
                              bool& predeterminar) override {
    return anterior_->AccionDespuesDeGuardar(inicial, abandonar, espera, opcion, predeterminar);
  }
  Monto aPagar;
  Monto efectivoEntregado, tarjetaCobrada;
  // When given, each payment takes the next lines instead.
  std::deque<std::vector<LineaFormaDePago>> siguientes;

 private:
  std::shared_ptr<IVentanasCobro> anterior_;
};

// The amount a payment on account takes, as the cashier types it; the
// rest is the program's.
class CobrosNoche : public CobrosVentaVentanas {
 public:
  bool PedirMonto(const QString&, Monto& monto) override {
    if (montos.empty()) return false;
    monto = montos.front();
    montos.pop_front();
    return true;
  }
  std::deque<Monto> montos;
};

// The station's box is "DEF".
class CajaNoche : public ServiciosCaja {
 public:
  QString CajaEstacion(bool) override { return QStringLiteral("DEF"); }
};

class CompaniaNoche : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
    d.idPais = QStringLiteral("VE");
    return d;
  }
};

}  // namespace

class NocheRestaurante : public PruebaPos03 {
 protected:
  void SetUp() override {
    if (!servidorNoche().Disponible()) GTEST_SKIP() << servidorNoche().Razon().toStdString();
    PruebaPos03::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ++casos_;
    cocina_ = QStringLiteral("noche_cocina_%1").arg(casos_);
    barra_ = QStringLiteral("noche_barra_%1").arg(casos_);
    caja_ = QStringLiteral("noche_caja_%1").arg(casos_);
    for (const QString& c : {cocina_, barra_, caja_}) ASSERT_TRUE(servidorNoche().CrearCola(c)) << c.toStdString();
    ASSERT_TRUE(servidorNoche().Predeterminada(caja_));
    sql("UPDATE Ambientes SET Activo = 0");
    sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda, UbicacionImpresora, ImprimirTodoSiempre, NoImprime) "
                       "VALUES ('COCINA', '%1', 0, 0)")
            .arg(cocina_));
    sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda, UbicacionImpresora, ImprimirTodoSiempre, NoImprime) "
                       "VALUES ('BARRA', '%1', 0, 0)")
            .arg(barra_));
    // "Aplica 10% por servicios".
    sql("INSERT INTO Ambientes (idAmbiente, Descripcion, Tipo, PorcentajeTip) VALUES ('SALON', 'SALON', 2, 0.1)");
    sql("INSERT INTO Mesas (idMesa, idAmbiente, Descripcion, Activa) VALUES ('1', 'SALON', '1', 1)");
    // The bar has no tables.
    sql("INSERT INTO Ambientes (idAmbiente, Descripcion, Tipo) VALUES ('BAR', 'BAR', 3)");
    sql("INSERT INTO Personal (idPersonal, Nombre, Estado_Venta) VALUES ('MESERO1', 'MESERO1', 1)");
    sql("UPDATE FormasDePago SET PermiteVuelto = 1 WHERE idFormaDePago = 'TDEBITO'");
    // The restaurant's tax card holds one rate of 0 %: it sells without tax
    // on purpose, and is not asked at each sale.
    sql("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo, Visible) VALUES "
        "('N/A', 'IVA', 0, 'ALICUOTA GENERAL', 0, 1, 1)");
    // Ten of each in the kitchen's store.
    for (const char* i : {"CAFE", "TORTA"})
      sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad, "
                         "EsUnidadPrincipal) VALUES ('DEF', 'DEF', '%1', 'UND', 'DEF', 10, 1)")
              .arg(QLatin1String(i)));

    estacion_ = std::make_unique<clsEstacionDeTrabajo>(db_, zel_, QStringLiteral("CAJA-01"));
    Core::EstablecerAplicacion(&db_, estacion_.get());
    PrestarServicio<ServiciosCaja>(&cajaEstacion_);
    PrestarServicio<ServiciosCompania>(&compania_);
    RegistrarVentas();
    // The kitchen's queues with the plain layout; the slips' prompt answered
    // "printed" and the company named.
    RegistroServicios::Instalar<IImpresoraComandas>(std::make_shared<ImpresoraComandasCups>(
        std::make_shared<EnvioCrudoCups>(), plantillas_.path(), QStringLiteral("caja1")));
    RegistroServicios::Instalar<IComprobantesCuentaPos03>(std::make_shared<ComprobantesCuentaRestaurant>(
        [](const QString&, const QStringList&) { return 1; }, [] { return 40; },
        [](DatosProforma& d) {
          d.NombreFiscal = QStringLiteral("EL FOGON C.A.");
          d.RIF = QStringLiteral("J-12345678-9");
          d.SiglasImpuesto = QStringLiteral("IVA");
        }));
    RegistroServicios::Instalar<IDialogosVenta>(dialogos_);
    RegistroServicios::Instalar<IVentanasVenta>(estadoCuenta_);
    pago_ = std::make_shared<PagoNoche>(RegistroServicios::instalado<IVentanasCobro>());
    RegistroServicios::Instalar<IVentanasCobro>(pago_);

    // The waiter's rights: the window, the account's save, payment and
    // pro-forma, selling to the walk-in customer; voiding a line sent.
    entorno_->permisos.insert({frmPos03::kPermisoVentana, 480, 481, 168, 173});
    seguridad_->concedidos.insert({478});

    sesion_.idEstacion = reales::Estacion(1);
    sesion_.idCompania = sesion_.idSedeCompania = QStringLiteral("DEF");
    sesion_.usuario = QStringLiteral("ANA");
  }
  void TearDown() override {
    mapa_.clear();
    PruebaPos03::TearDown();
    RegistroServicios::RetirarTodos();
    Core::EstablecerAplicacion(nullptr, nullptr);
    estacion_.reset();
  }

  // Table 1 tapped on the salon's map (or, with no table, "Nueva cuenta"
  // on the tab given): the account the touch window is handed, as the
  // program's window hands it.
  std::optional<CuentaTouchRestaurant> tocarMesa(const char* pestana = "SALON", const char* numero = "1") {
    frmPuntoDeVentaRestaurant::Entorno e;
    e.Permiso = [](qint32) { return true; };
    e.Usuario = QStringLiteral("ANA");
    e.Mesero = mesero_;
    e.Estacion = reales::Estacion(1);
    auto* v = new frmPuntoDeVentaRestaurant(&db_, e);
    mapa_ = v;
    for (int i = 0; i < v->tabAmbiente()->count(); ++i)
      if (v->tabAmbiente()->tabText(i) == QString::fromLatin1(pestana)) v->tabAmbiente()->setCurrentIndex(i);
    std::optional<CuentaTouchRestaurant> cuenta;
    v->EstablecerPuntoDeVenta([&](const CuentaTouchRestaurant& c, QString& razon) {
      cuenta = c;
      // The table is taken once the touch window lets the user in.
      return !cuenta->OcuparMesa || cuenta->OcuparMesa(*cuenta, razon);
    });
    if (numero)
      v->AbrirMesa(QString::fromLatin1(numero));
    else
      v->NuevaCuenta();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (mapa_) delete mapa_.data();
    return cuenta;
  }
  frmPos03& abrirCuenta(const CuentaTouchRestaurant& c) {
    frmPos03& f = ventana();
    f.resize(1024, 768);
    f.ModoRestaurant(c.Modo, c.Ambiente, c.Mesero, c.Mesa, c.idVenta, c.CambioArticulo, c.Cliente);
    return f;
  }
  static SolicitudBoton plato(const char* item, qint32 cant, const char* area) {
    SolicitudBoton s = boton(item, cant);
    s.Comanderas.Agregar(QString::fromLatin1(area));
    return s;
  }
  int cuantos(const QString& desde) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + desde).toInt(); }
  std::string ultimoMensaje() const {
    return mensajes_.preguntas().empty() ? std::string() : mensajes_.ultima().texto.toStdString();
  }
  // An amount read back, as text so a difference reads plainly.
  QString monto(const QString& consulta) {
    const std::optional<Monto> m = Monto::desdeVariant(valor(consulta));
    return m ? m->toString() : QStringLiteral("(nada)");
  }
  static QString dinero(const char* t) { return M(t).toString(); }
  // A ticket as the kitchen reads it, its date and time left out.
  static QString ticket(const QByteArray& trabajo) {
    static const QRegularExpression hora(QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d"));
    return QString::fromUtf8(trabajo).replace(hora, QStringLiteral("<hora>"));
  }
  QString texto(const QList<QByteArray>& trabajos) {
    QString t;
    for (const QByteArray& b : trabajos) t += QString::fromUtf8(b) + QStringLiteral("|");
    return t;
  }

  static inline int casos_ = 0;
  QString cocina_, barra_, caja_;
  QTemporaryDir plantillas_;
  clsZelVuzazir zel_;
  std::unique_ptr<clsEstacionDeTrabajo> estacion_;
  CajaNoche cajaEstacion_;
  CompaniaNoche compania_;
  std::shared_ptr<DialogosNoche> dialogos_ = std::make_shared<DialogosNoche>(db_);
  std::shared_ptr<EstadoCuentaNoche> estadoCuenta_ = std::make_shared<EstadoCuentaNoche>();
  std::shared_ptr<PagoNoche> pago_;
  QPointer<frmPuntoDeVentaRestaurant> mapa_;
  SesionCaja sesion_;
  // The waiter who taps the map.
  QString mesero_ = QStringLiteral("MESERO1");
};

TEST_P(NocheRestaurante, FromTheTableToTheCloseEveryFigureIsInTheRows) {
  // The box opens with a float of 10.
  {
    DialogosGrabados d(db_);
    d.montos = {M("10")};
    ASSERT_EQ(AperturaCaja(db_, sesion_, d, CacheCaja::Proceso()).Abrir(QStringLiteral("DEF"), QStringLiteral("Caja")),
              AperturaCaja::Resultado::Abierta);
  }

  // ---- The order: 2 cakes to the kitchen, 2 coffees to the bar.
  const std::optional<CuentaTouchRestaurant> mesa = tocarMesa();
  ASSERT_TRUE(mesa.has_value());
  EXPECT_EQ(mesa->Mesero, QStringLiteral("MESERO1"));
  qint32 id = 0;
  {
    frmPos03& f = abrirCuenta(*mesa);
    ASSERT_TRUE(f.ModoCuenta());
    f.BotonPresionado(plato("TORTA", 2, "COCINA"));
    f.BotonPresionado(plato("CAFE", 2, "BARRA"));
    // The two orders and the ambient's service, the total on screen what
    // the pro-forma will ask: 50 and 5.
    ASSERT_EQ(f.Venta().Renglones().Renglones(), 3);
    EXPECT_EQ(f.Venta().TotalesVentaParaRepintar().Total.toString(), dinero("55"));
    f.bCuenta_Click();
    id = f.Venta().Encabezado().idVenta;
    ASSERT_GT(id, 0) << ultimoMensaje();
    EXPECT_TRUE(f.Cargado());  // a waiter who may take payment stays on the account

    // A third cake: its ticket is that cake alone.
    f.BotonPresionado(plato("TORTA", 1, "COCINA"));
    f.bCuenta_Click();
  }
  const QString venta = QStringLiteral(" FROM Ventas WHERE idVenta = %1").arg(id);
  EXPECT_EQ(valor(QStringLiteral("SELECT Ambiente") + venta).toString(), QStringLiteral("SALON"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Mesa") + venta).toString(), QStringLiteral("1"));
  EXPECT_EQ(valor(QStringLiteral("SELECT idUsuario") + venta).toString(), QStringLiteral("MESERO1"));
  // One ticket a save and an area: the kitchen's first holds the two
  // cakes, its second the third alone; the bar's the two coffees.
  EXPECT_EQ(cuantos(QStringLiteral("Comandas WHERE idVenta = %1 AND EsAnulacion = 0").arg(id)), 2);
  {
    const QList<QByteArray> cocina = servidorNoche().Trabajos(cocina_);
    const QList<QByteArray> barra = servidorNoche().Trabajos(barra_);
    ASSERT_EQ(cocina.size(), 2) << texto(cocina).toStdString();
    ASSERT_EQ(barra.size(), 1) << texto(barra).toStdString();
    const QString cabecera = QStringLiteral("SALON  Mesa 1  Mesero MESERO1\nCuenta %1  <hora>\n").arg(id);
    EXPECT_EQ(ticket(cocina[0]), QStringLiteral("COMANDA 1 - COCINA\n") + cabecera + QStringLiteral("2 ITEM TORTA\n\n"));
    EXPECT_EQ(ticket(barra[0]), QStringLiteral("COMANDA 1 - BARRA\n") + cabecera + QStringLiteral("2 ITEM CAFE\n\n"));
    EXPECT_EQ(ticket(cocina[1]), QStringLiteral("COMANDA 2 - COCINA\n") + cabecera + QStringLiteral("1 ITEM TORTA\n\n"));
  }
  // Every order went to a ticket; the service is no order.
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta = %1 AND idComanda IS NULL AND "
                                   "PorcentajeTip IS NULL")
                        .arg(id)),
            0);

  // ---- The third cake voided with its reason; the kitchen is told.
  {
    const std::optional<CuentaTouchRestaurant> otra = tocarMesa();
    ASSERT_TRUE(otra.has_value());
    EXPECT_EQ(otra->idVenta, id);
    frmPos03& f = abrirCuenta(*otra);
    // The three orders and the service, kept last.
    ASSERT_EQ(f.Venta().Renglones().Renglones(), 4);
    ASSERT_TRUE(f.Venta().Renglones().Linea(4).EsTip);
    seleccionar(f, 2);
    f.bElim_Click();
    EXPECT_EQ(dialogos_->razones, 1);
    EXPECT_FALSE(dialogos_->enTransaccion);
    f.bCuenta_Click();
  }
  EXPECT_EQ(cuantos(QStringLiteral("RenglonesQuitadosVenta WHERE idVenta = %1 AND idRazon = 2 AND idItem = 'TORTA' AND "
                                   "Comentarios = 'PIDIO PASTA'")
                        .arg(id)),
            1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta = %1 AND Quitado = 1").arg(id)), 1);
  // The kitchen is told of the cake it will not make; the bar of nothing.
  {
    const QList<QByteArray> cocina = servidorNoche().Trabajos(cocina_);
    ASSERT_EQ(cocina.size(), 3) << texto(cocina).toStdString();
    EXPECT_EQ(ticket(cocina[2]), QStringLiteral("ANULACION COMANDA 3 - COCINA\nSALON  Mesa 1  Mesero MESERO1\nCuenta %1  "
                                                "<hora>\n1 ITEM TORTA\n\n")
                                     .arg(id));
    EXPECT_EQ(servidorNoche().Trabajos(barra_).size(), 1);
  }
  EXPECT_EQ(cuantos(QStringLiteral("Comandas WHERE idVenta = %1 AND EsAnulacion = 1").arg(id)), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta = %1 AND Quitado = 1 AND idComanda = '2' AND "
                                   "idComandaAnulacion = '3'")
                        .arg(id)),
            1);

  // ---- The pro-forma: 50 and the 10 % service, 55.
  {
    const std::optional<CuentaTouchRestaurant> otra = tocarMesa();
    ASSERT_TRUE(otra.has_value());
    frmPos03& f = abrirCuenta(*otra);
    f.bAccion_Click(frmPos03::kProforma);
    EXPECT_EQ(estadoCuenta_->vistas, 1);
  }
  EXPECT_EQ(monto(QStringLiteral("SELECT GranTotal") + venta), dinero("55"));
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(PrecioTotalNeto) FROM MovimientoInventario_A WHERE idVenta = %1 AND "
                                 "Quitado = 0 AND PorcentajeTip > 0")
                      .arg(id)),
            dinero("5"));
  EXPECT_EQ(valor(QStringLiteral("SELECT SerialIFProforma") + venta).toString(), QStringLiteral("SI"));
  // The slip on the station's queue: the consumption, the service, the
  // amount due.
  {
    const QList<QByteArray> slips = servidorNoche().Trabajos(caja_);
    ASSERT_EQ(slips.size(), 1);
    QStringList p = QString::fromUtf8(slips[0]).split(QStringLiteral("\r\n"));
    for (QString& l : p) l = l.trimmed();
    for (const char* l : {"ÁREA/MESA: SALON/1", "ITEM TORTA:                        25,00", "2 x  12,50 c/u",
                          "ITEM CAFE:                         25,00", "TOTAL CONSUMOS:  50,00", "SERVICIO 10%:   5,00",
                          "SUBTOTAL:  55,00", "MONTO A PAGAR:  55,00"})
      EXPECT_TRUE(p.contains(QString::fromUtf8(l))) << l << "\n" << slips[0].toStdString();
  }

  // ---- Paid: 30 in cash for half of 55 (2.50 change) and 32.50 on the card
  // for the other half and a tip of 5, given to the waiter from the box.
  pago_->efectivoEntregado = M("30");
  pago_->tarjetaCobrada = M("32.5");
  {
    const std::optional<CuentaTouchRestaurant> otra = tocarMesa();
    ASSERT_TRUE(otra.has_value());
    frmPos03& f = abrirCuenta(*otra);
    f.bVenta_Click(1);
  }
  EXPECT_EQ(pago_->aPagar.toString(), dinero("55"));
  EXPECT_EQ(valor(QStringLiteral("SELECT VentaRealizada") + venta).toInt(), 1) << ultimoMensaje();
  EXPECT_EQ(monto(QStringLiteral("SELECT GranTotal") + venta), dinero("55"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Ambiente") + venta).toString(), QStringLiteral("SALON"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Mesa") + venta).toString(), QStringLiteral("1"));
  const QString pagos = QStringLiteral("FROM MovimientoCaja WHERE idVenta = %1").arg(id);
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Monto) ") + pagos), dinero("55"));
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Monto) ") + pagos + QStringLiteral(" AND idFormaDePago = 'TDEBITO'")),
            dinero("32.5"));
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Monto) ") + pagos + QStringLiteral(" AND idFormaDePago = 'EFECTIVO'")),
            dinero("22.5"));
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(MontoPagadoVenta) ") + pagos +
                  QStringLiteral(" AND idFormaDePago = 'EFECTIVO'")),
            dinero("30"));

  // ---- The close: 32.50 in cash expected (10 + 22.50), 32 counted.
  DialogosGrabados d(db_);
  auto conteo = std::make_shared<ConciliacionCajaVentana>(db_, sesion_, d, false, nullptr, CacheCaja::Proceso());
  int aceptadas = 0;
  conteo->Mostrar = [&](frmResumenMovimientoCaja& v) {
    v.ContarDinero = [](QWidget*) { return M("32"); };
    v.Opciones = [&](const QString&, const QString&, const QString&) {
      ++aceptadas;
      return 2;
    };
    v.BotonContarDinero()->click();
    v.BotonAceptar()->click();
  };
  d.montos = {M("0")};  // no float left for tomorrow
  EXPECT_EQ(CierreCaja(db_, sesion_, d, conteo, CacheCaja::Proceso()).Cerrar(QStringLiteral("DEF"), QStringLiteral("Caja")),
            CierreCaja::Resultado::Cerrada);
  EXPECT_EQ(aceptadas, 1);
  EXPECT_FALSE(d.enTransaccion);
  const QString turno = QStringLiteral("FROM MovimientoCaja WHERE idCaja = 'DEF' AND idJornada IS NOT NULL");
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Monto) ") + turno + QStringLiteral(" AND idOperacionCaja = 'FALTANTE'")),
            dinero("-0.5"));
  // All the box held goes out with the close: the cash counted and the card.
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Monto) ") + turno + QStringLiteral(" AND idOperacionCaja = 'RETIROCAJA'")),
            dinero("-64.5"));
  EXPECT_EQ(cuantos(QStringLiteral("JornadaCaja WHERE idCaja = 'DEF'")), 1);
  EXPECT_EQ(monto(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCaja WHERE idCaja = 'DEF' AND "
                                 "Anulado = 0")),
            dinero("0"));
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idCaja = 'DEF' AND idJornada IS NULL")), 0);
}

// An account of the bar, which has no tables, is a new sale until its
// first save: started from the accounts window, ordered and paid in the
// touch window, it is stored with its ambient and no table.
TEST_P(NocheRestaurante, ABarAccountPaidInTheTouchWindowKeepsItsAmbient) {
  {
    DialogosGrabados d(db_);
    d.montos = {M("0")};
    ASSERT_EQ(AperturaCaja(db_, sesion_, d, CacheCaja::Proceso()).Abrir(QStringLiteral("DEF"), QStringLiteral("Caja")),
              AperturaCaja::Resultado::Abierta);
  }
  const std::optional<CuentaTouchRestaurant> barra = tocarMesa("BAR", nullptr);
  ASSERT_TRUE(barra.has_value());
  EXPECT_EQ(barra->Modo, 0);
  EXPECT_EQ(barra->idVenta, 0);
  EXPECT_TRUE(barra->Mesa.isEmpty());
  pago_->efectivoEntregado = M("20");
  {
    frmPos03& f = abrirCuenta(*barra);
    f.BotonPresionado(plato("CAFE", 1, "BARRA"));
    f.bVenta_Click(1);
  }
  ASSERT_EQ(cuantos(QStringLiteral("Ventas")), 1) << ultimoMensaje();
  const QString venta = QStringLiteral(" FROM Ventas");
  EXPECT_EQ(valor(QStringLiteral("SELECT VentaRealizada") + venta).toInt(), 1) << ultimoMensaje();
  EXPECT_EQ(valor(QStringLiteral("SELECT Ambiente") + venta).toString(), QStringLiteral("BAR"));
  EXPECT_TRUE(valor(QStringLiteral("SELECT Mesa") + venta).isNull());
  EXPECT_EQ(valor(QStringLiteral("SELECT idUsuario") + venta).toString(), QStringLiteral("MESERO1"));
  EXPECT_EQ(monto(QStringLiteral("SELECT GranTotal") + venta), dinero("12.5"));
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja WHERE idVenta IS NOT NULL")), dinero("12.5"));
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(MontoPagadoVenta) FROM MovimientoCaja WHERE idVenta IS NOT NULL")),
            dinero("20"));
}

// An account of 13.75 (a coffee and the salon's 10 %) paid on account at
// the table, then paid in full: whatever way it is paid, the change comes
// out of the cash handed over at the end, the account's rows add up to
// it, the register's cash is what the drawer holds, and a close counting
// the drawer finds neither shortage nor surplus.
TEST_P(NocheRestaurante, AnAccountPaidOnAccountGivesItsChangeFromTheCashHandedOver) {
  const auto linea = [](const char* forma, const char* monto) {
    LineaFormaDePago l;
    l.idFormaDePago = QString::fromLatin1(forma);
    l.Monto = M(monto);
    l.PermiteVuelto = true;
    return l;
  };
  struct Abono {
    const char* monto;
    std::vector<LineaFormaDePago> lineas;
  };
  const struct {
    const char* caso;
    std::vector<Abono> abonos;
    int boton;  // 0: the cash key, 1: the payment key
    std::vector<LineaFormaDePago> pago;
    const char* efectivo;  // the account's cash
    const char* tarjeta;
  } casos[] = {
      {"cash with change", {{"5", {linea("EFECTIVO", "5")}}}, 1, {linea("EFECTIVO", "10")}, "13.75", "0"},
      {"the cash key, cash with change", {{"5", {linea("EFECTIVO", "5")}}}, 0, {linea("EFECTIVO", "10")}, "13.75",
       "0"},
      {"card and cash with change", {{"5", {linea("EFECTIVO", "5")}}}, 1,
       {linea("TDEBITO", "3"), linea("EFECTIVO", "10")}, "10.75", "3"},
      {"the rest exact", {{"5", {linea("EFECTIVO", "5")}}}, 1, {linea("EFECTIVO", "8.75")}, "13.75", "0"},
      {"paid on account by card", {{"5", {linea("TDEBITO", "5")}}}, 1, {linea("EFECTIVO", "10")}, "8.75", "5"},
      {"two payments on account, the second with change",
       {{"5", {linea("EFECTIVO", "5")}}, {"3", {linea("EFECTIVO", "10")}}}, 1, {linea("EFECTIVO", "10")}, "13.75",
       "0"},
  };
  auto cobros = std::make_shared<CobrosNoche>();
  RegistroServicios::Instalar<ICobrosVenta>(cobros);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    {
      DialogosGrabados d(db_);
      d.montos = {M("10")};
      ASSERT_EQ(AperturaCaja(db_, sesion_, d, CacheCaja::Proceso()).Abrir(QStringLiteral("DEF"), QStringLiteral("Caja")),
                AperturaCaja::Resultado::Abierta);
    }
    qint32 id = 0;
    {
      const std::optional<CuentaTouchRestaurant> mesa = tocarMesa();
      ASSERT_TRUE(mesa.has_value());
      frmPos03& f = abrirCuenta(*mesa);
      f.BotonPresionado(plato("CAFE", 1, "BARRA"));
      EXPECT_EQ(f.Venta().TotalesVentaParaRepintar().Total.toString(), dinero("13.75"));
      f.bCuenta_Click();
      id = f.Venta().Encabezado().idVenta;
      ASSERT_GT(id, 0) << ultimoMensaje();
    }
    const QString pagos = QStringLiteral("FROM MovimientoCaja WHERE idVenta = %1").arg(id);
    Monto abonado;
    for (const Abono& a : c.abonos) {
      cobros->montos = {M(a.monto)};
      pago_->siguientes = {a.lineas};
      const std::optional<CuentaTouchRestaurant> mesa = tocarMesa();
      ASSERT_TRUE(mesa.has_value());
      frmPos03& f = abrirCuenta(*mesa);
      f.bAccion_Click(frmPos03::kAbonoCuenta);
      abonado += M(a.monto);
      EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Monto) ") + pagos), abonado.toString()) << ultimoMensaje();
    }
    pago_->siguientes = {c.pago};
    {
      const std::optional<CuentaTouchRestaurant> mesa = tocarMesa();
      ASSERT_TRUE(mesa.has_value());
      frmPos03& f = abrirCuenta(*mesa);
      f.bVenta_Click(c.boton);
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT VentaRealizada FROM Ventas WHERE idVenta = %1").arg(id)).toInt(), 1)
        << ultimoMensaje();
    EXPECT_TRUE(pago_->siguientes.empty());
    EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Monto) ") + pagos), dinero("13.75"));
    EXPECT_EQ(monto(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) ") + pagos +
                    QStringLiteral(" AND idFormaDePago = 'EFECTIVO'")),
              dinero(c.efectivo));
    EXPECT_EQ(monto(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) ") + pagos +
                    QStringLiteral(" AND idFormaDePago = 'TDEBITO'")),
              dinero(c.tarjeta));
    // The drawer: the float and the account's cash. The cash-out checks
    // read it so.
    const Monto gaveta = M("10") + M(c.efectivo);
    const std::optional<Monto> enCaja = CajaVentas(db_, sesion_).EfectivoEnCaja(QStringLiteral("DEF"));
    ASSERT_TRUE(enCaja.has_value());
    EXPECT_EQ(enCaja->toString(), gaveta.toString());

    // The close counts the drawer: nothing short, nothing over.
    DialogosGrabados d(db_);
    auto conteo = std::make_shared<ConciliacionCajaVentana>(db_, sesion_, d, false, nullptr, CacheCaja::Proceso());
    conteo->Mostrar = [&](frmResumenMovimientoCaja& v) {
      v.ContarDinero = [&](QWidget*) { return gaveta; };
      v.Opciones = [](const QString&, const QString&, const QString&) { return 2; };
      v.BotonContarDinero()->click();
      v.BotonAceptar()->click();
    };
    d.montos = {M("0")};
    ASSERT_EQ(CierreCaja(db_, sesion_, d, conteo, CacheCaja::Proceso()).Cerrar(QStringLiteral("DEF"),
                                                                               QStringLiteral("Caja")),
              CierreCaja::Resultado::Cerrada);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idOperacionCaja IN ('FALTANTE', 'SOBRANTE')")), 0);
    EXPECT_EQ(monto(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCaja WHERE idCaja = 'DEF' AND "
                                   "Anulado = 0")),
              dinero("0"));
  }
}

// Two waiters' tables in the salon, which charges 10 % for the service:
// MESERO1's table 1 (2 cakes and a coffee), MESERO2's table 2 (a coffee).
// From the touch window of table 1 a cake and then the coffee go to
// table 2 with "Mover renglón", one of the two cakes (part of a line) and
// the coffee whole. Each line counts for the waiter who served it, and
// each account's service line for its own waiter, as moved, once table 2
// is ordered on and saved again in the touch window, and once it is paid.
TEST_P(NocheRestaurante, ALineMovedToAnotherTableKeepsItsWaiterAndTheTargetsServiceKeepsItsOwn) {
  {
    DialogosGrabados d(db_);
    d.montos = {M("0")};
    ASSERT_EQ(AperturaCaja(db_, sesion_, d, CacheCaja::Proceso()).Abrir(QStringLiteral("DEF"), QStringLiteral("Caja")),
              AperturaCaja::Resultado::Abierta);
  }
  sql("INSERT INTO Personal (idPersonal, Nombre, Estado_Venta) VALUES ('MESERO2', 'MESERO2', 1)");
  sql("INSERT INTO Mesas (idMesa, idAmbiente, Descripcion, Activa) VALUES ('2', 'SALON', '2', 1)");
  entorno_->permisos.insert(frmPos03::kPermisoMoverRenglon);
  const auto pedir = [&](const char* mesero, const char* mesa, const std::vector<SolicitudBoton>& platos) {
    mesero_ = QString::fromLatin1(mesero);
    const std::optional<CuentaTouchRestaurant> c = tocarMesa("SALON", mesa);
    EXPECT_TRUE(c.has_value());
    if (!c) return 0;
    frmPos03& f = abrirCuenta(*c);
    for (const SolicitudBoton& b : platos) f.BotonPresionado(b);
    f.bCuenta_Click();
    return f.Venta().Encabezado().idVenta;
  };
  const qint32 uno = pedir("MESERO1", "1", {plato("TORTA", 2, "COCINA"), plato("CAFE", 1, "BARRA")});
  const qint32 dos = pedir("MESERO2", "2", {plato("CAFE", 1, "BARRA")});
  ASSERT_GT(uno, 0) << ultimoMensaje();
  ASSERT_GT(dos, 0) << ultimoMensaje();
  ASSERT_NE(uno, dos);

  // Who each line of an account counts for in the waiters' figures, the
  // service line as "SERVICIO".
  const auto meseros = [&](qint32 id) {
    QStringList t;
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT CASE WHEN M.PorcentajeTip IS NULL THEN M.idItem ELSE 'SERVICIO' "
                                               "END, M.Cant, COALESCE(M.idVendedor, V.idUsuario) FROM "
                                               "MovimientoInventario_A M INNER JOIN Ventas V ON V.idVenta = M.idVenta "
                                               "WHERE M.idVenta = %1 AND M.Quitado = 0 ORDER BY M.idItem, M.Cant")
                                    .arg(id)));
    for (; !rs.Eof(); rs.MoveNext())
      t << rs.Valor(0).toString() + QLatin1Char(' ') + Monto::desdeVariant(rs.Valor(1)).value_or(Monto()).toString() +
               QLatin1Char(' ') + rs.Valor(2).toString();
    t.sort();
    return t.join(QStringLiteral(", "));
  };
  const auto servicio = [&](qint32 id) {
    return monto(QStringLiteral("SELECT SUM(PrecioTotalNeto) FROM MovimientoInventario_A WHERE idVenta = %1 AND "
                                "Quitado = 0 AND PorcentajeTip > 0")
                     .arg(id));
  };
  ASSERT_EQ(meseros(uno), QStringLiteral("CAFE 1 MESERO1, SERVICIO 1 MESERO1, TORTA 2 MESERO1"));
  ASSERT_EQ(meseros(dos), QStringLiteral("CAFE 1 MESERO2, SERVICIO 1 MESERO2"));

  // The line picked on table 1's screen moves to table 2's account.
  const auto mover = [&](const char* item, const char* cuantos) {
    mesero_ = QStringLiteral("MESERO1");
    const std::optional<CuentaTouchRestaurant> c = tocarMesa("SALON", "1");
    ASSERT_TRUE(c.has_value());
    frmPos03& f = abrirCuenta(*c);
    int fila = -1;
    for (int i = 0; i < f.modeloVenta_->rowCount(); ++i)
      if (f.Venta().Renglones().Linea(f.modeloVenta_->IndiceLinea(i)).idItem == QLatin1String(item)) fila = i;
    ASSERT_GE(fila, 0) << item;
    seleccionar(f, fila);
    dialogos_->cuentaDestino = QString::number(dos);
    dialogos_->cantidadAMover = M(cuantos);
    f.bAccion_Click(frmPos03::kMoverRenglon);
  };
  mover("TORTA", "1");
  EXPECT_EQ(meseros(uno), QStringLiteral("CAFE 1 MESERO1, SERVICIO 1 MESERO1, TORTA 1 MESERO1")) << ultimoMensaje();
  EXPECT_EQ(meseros(dos), QStringLiteral("CAFE 1 MESERO2, SERVICIO 1 MESERO2, TORTA 1 MESERO1")) << ultimoMensaje();
  mover("CAFE", "1");
  EXPECT_EQ(meseros(uno), QStringLiteral("SERVICIO 1 MESERO1, TORTA 1 MESERO1")) << ultimoMensaje();
  EXPECT_EQ(meseros(dos), QStringLiteral("CAFE 1 MESERO1, CAFE 1 MESERO2, SERVICIO 1 MESERO2, TORTA 1 MESERO1"))
      << ultimoMensaje();
  // Each account's service on what it holds now.
  EXPECT_EQ(servicio(uno), dinero("1.25"));
  EXPECT_EQ(servicio(dos), dinero("3.75"));

  // Table 2 orders another coffee in the touch window and is saved again.
  EXPECT_EQ(pedir("MESERO2", "2", {plato("CAFE", 1, "BARRA")}), dos);
  EXPECT_EQ(meseros(dos),
            QStringLiteral("CAFE 1 MESERO1, CAFE 1 MESERO2, CAFE 1 MESERO2, SERVICIO 1 MESERO2, TORTA 1 MESERO1"))
      << ultimoMensaje();
  EXPECT_EQ(servicio(dos), dinero("5"));

  // Paid in cash: the sale keeps who served what.
  pago_->efectivoEntregado = M("60");
  {
    mesero_ = QStringLiteral("MESERO2");
    const std::optional<CuentaTouchRestaurant> c = tocarMesa("SALON", "2");
    ASSERT_TRUE(c.has_value());
    frmPos03& f = abrirCuenta(*c);
    f.bVenta_Click(1);
  }
  EXPECT_EQ(valor(QStringLiteral("SELECT VentaRealizada FROM Ventas WHERE idVenta = %1").arg(dos)).toInt(), 1)
      << ultimoMensaje();
  EXPECT_EQ(meseros(dos),
            QStringLiteral("CAFE 1 MESERO1, CAFE 1 MESERO2, CAFE 1 MESERO2, SERVICIO 1 MESERO2, TORTA 1 MESERO1"));
  EXPECT_EQ(monto(QStringLiteral("SELECT GranTotal FROM Ventas WHERE idVenta = %1").arg(dos)), dinero("55"));
}

// Table 1's only stored line is a cake; the waiter adds a coffee on screen
// and, before saving, moves the cake to table 2. The coffee is saved with
// the account first, so the cake is not its only line: the cake goes to
// table 2 and the coffee stays stored on table 1, with its ticket. A
// waiter who then cancels the choice of account keeps both lines stored
// and the account on screen as stored.
TEST_P(NocheRestaurante, MovingAStoredLineWithAnUnsavedLineBesideItSavesThatLineFirst) {
  sql("INSERT INTO Personal (idPersonal, Nombre, Estado_Venta) VALUES ('MESERO2', 'MESERO2', 1)");
  sql("INSERT INTO Mesas (idMesa, idAmbiente, Descripcion, Activa) VALUES ('2', 'SALON', '2', 1)");
  entorno_->permisos.insert(frmPos03::kPermisoMoverRenglon);
  const auto pedir = [&](const char* mesero, const char* mesa, const char* item, const char* area) {
    mesero_ = QString::fromLatin1(mesero);
    const std::optional<CuentaTouchRestaurant> c = tocarMesa("SALON", mesa);
    EXPECT_TRUE(c.has_value());
    if (!c) return 0;
    frmPos03& f = abrirCuenta(*c);
    f.BotonPresionado(plato(item, 1, area));
    f.bCuenta_Click();
    return f.Venta().Encabezado().idVenta;
  };
  const auto items = [&](qint32 id) {
    QStringList t;
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT idItem FROM MovimientoInventario_A WHERE idVenta = %1 AND "
                                               "Quitado = 0 AND PorcentajeTip IS NULL ORDER BY idItem")
                                    .arg(id)));
    for (; !rs.Eof(); rs.MoveNext()) t << rs.Valor(0).toString();
    return t.join(QStringLiteral(", "));
  };
  struct Caso {
    const char* nombre;
    bool elegirDestino;
    const char* quedanEnUno;
    const char* quedanEnDos;
    bool cerrada;
  };
  const Caso casos[] = {
      {"moved", true, "CAFE", "CAFE, TORTA", true},
      {"target cancelled", false, "CAFE, TORTA", "CAFE", false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    sql("DELETE FROM MovimientoInventario_A");
    sql("DELETE FROM Ventas");
    const qint32 uno = pedir("MESERO1", "1", "TORTA", "COCINA");
    const qint32 dos = pedir("MESERO2", "2", "CAFE", "BARRA");
    ASSERT_GT(uno, 0) << ultimoMensaje();
    ASSERT_GT(dos, 0) << ultimoMensaje();
    ASSERT_EQ(items(uno), QStringLiteral("TORTA"));
    const int comandasAntes = cuantos(QStringLiteral("Comandas"));

    mesero_ = QStringLiteral("MESERO1");
    const std::optional<CuentaTouchRestaurant> c = tocarMesa("SALON", "1");
    ASSERT_TRUE(c.has_value());
    frmPos03& f = abrirCuenta(*c);
    f.BotonPresionado(plato("CAFE", 1, "BARRA"));
    int fila = -1;
    for (int i = 0; i < f.modeloVenta_->rowCount(); ++i)
      if (f.Venta().Renglones().Linea(f.modeloVenta_->IndiceLinea(i)).idItem == QLatin1String("TORTA")) fila = i;
    ASSERT_GE(fila, 0);
    seleccionar(f, fila);
    dialogos_->cuentaDestino = caso.elegirDestino ? QString::number(dos) : QString();
    mensajes_.limpiar();
    f.bAccion_Click(frmPos03::kMoverRenglon);
    for (const auto& m : mensajes_.preguntas()) ADD_FAILURE() << m.texto.toStdString();
    EXPECT_EQ(items(uno), QString::fromLatin1(caso.quedanEnUno));
    EXPECT_EQ(items(dos), QString::fromLatin1(caso.quedanEnDos));
    // The coffee saved on the way went to the bar.
    EXPECT_EQ(cuantos(QStringLiteral("Comandas")), comandasAntes + 1);
    EXPECT_EQ(f.Cargado() && f.isVisible(), !caso.cerrada);
    if (!caso.cerrada) {
      // Shown as stored: nothing left to save.
      EXPECT_EQ(f.Venta().Encabezado().idVenta, uno);
      EXPECT_FALSE(f.CuentaTieneCambios());
    }
  }
}

VELMORA_EN_CADA_MOTOR(NocheRestaurante);
