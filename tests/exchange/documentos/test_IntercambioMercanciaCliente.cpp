// The goods side of the exchange client against the stand-in of the
// service, on each engine: a sale or an order the service answers is
// filled by the answer handlers into the client's own lines and handed back
// as the contract's document (warehouse, discount, lot, pattern, serials,
// charges, the sale's number); a refusal and a client that cannot run are
// told apart; the transmission reservation is held only while the
// operation works; the report of a saved entry is taken only when the
// service's answer marks that very entry; and the progress window runs the
// goods entry's operation once, holding nothing after it closes.
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "PruebaDocumentos.h"
#include "ServicioNubeDePrueba.h"
#include "b2b/basB2B.h"
#include "intercambio/IntercambioMercanciaCliente.h"
#include "intercambio/ReservaTransmisionVWEB.h"
#include "intercambio/clsConexionVWEB.h"
#include "intercambio/ui/frmProgresoConexionVWEBFormulario.h"

namespace {

using Resultado = ServiciosIntercambioMercancia::Resultado;

class IntercambioMercancia : public PruebaDocumentos {
 protected:
  void SetUp() override {
    PruebaDocumentos::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db_.ErroresSinMostrar(true);
    servicio_ = std::make_unique<ServicioNubeDePrueba>();
    confianza_ = std::make_unique<ServicioNubeDePrueba::Confianza>(*servicio_);
    servicio_->predeterminada = ServicioNubeDePrueba::Guion{500, QByteArray()};
    ASSERT_TRUE(basB2B::EstablecerServidorB2B(db_, servicio_->Servidor()));
    ASSERT_TRUE(basB2B::EstablecerPuertoB2B(db_, servicio_->Puerto()));
  }
  void TearDown() override {
    IntercambioMercanciaCliente::EstablecerVentanaOperacion({});
    confianza_.reset();
    servicio_.reset();
    PruebaDocumentos::TearDown();
  }
  ContextoConexionVWEB contexto() const {
    ContextoConexionVWEB c;
    c.compania = c.sede = c.companiaActual = QStringLiteral("DEF");
    c.inventario = inventario_;
    c.major = 3;
    c.minor = 2;
    c.revision = 115;
    c.usuario = QStringLiteral("ANA");
    c.archivoLog = entorno_temporal_.ruta(QStringLiteral("VelmoraCloud_Log.txt"));
    return c;
  }
  // An answer of the type with the children given right under its root.
  static QByteArray Respuesta(const QString& tipo, const QString& hijos, qint64 codigo = 1) {
    QByteArray b = ServicioNubeDePrueba::Respuesta(codigo, tipo);
    b.replace("<contenido></contenido>", hijos.toUtf8());
    return b;
  }
  static QString venta(qint32 id) {
    return QStringLiteral("<Encabezado><Venta><idVenta>%1</idVenta></Venta></Encabezado><Renglones><r>"
                          "<idMovimientoInventario>21</idMovimientoInventario><Cant>3</Cant><PrecioUnitario>10"
                          "</PrecioUnitario><DescuentoUnitario>1.5</DescuentoUnitario><idItem>A</idItem><ItemCapaCodigo>"
                          "L7</ItemCapaCodigo><RequiereSeriales>0</RequiereSeriales><Exento>1</Exento></r></Renglones>"
                          "<Documentos><d><Numero>123</Numero><PrefijoNumero>FAC-</PrefijoNumero><NumeroControl>9"
                          "</NumeroControl><PrefijoNumeroControl>C-</PrefijoNumeroControl></d></Documentos><Compania>"
                          "<Compania><idCompania>EMP7</idCompania><Descripcion>Siete</Descripcion></Compania>"
                          "</Compania>")
        .arg(id);
  }
  static QString pedido() {
    return QStringLiteral("<Renglones><r><idMovimientoInventario>31</idMovimientoInventario><ptoDiferencia>2"
                          "</ptoDiferencia><CostoUnitario>4</CostoUnitario><idItem>S</idItem><RequiereSeriales>1"
                          "</RequiereSeriales><Exento>0</Exento><idDeposito>DEF</idDeposito><ItemCapaCodigo>"
                          "</ItemCapaCodigo></r><r><idMovimientoInventario>32</idMovimientoInventario><ptoDiferencia>1"
                          "</ptoDiferencia><CostoUnitario>5</CostoUnitario><idItem>P</idItem><RequiereSeriales>0"
                          "</RequiereSeriales><Exento>0</Exento><idDeposito>DEF</idDeposito></r></Renglones><Patrones>"
                          "<p><idMovimientoInventario>32</idMovimientoInventario><idPatron>T</idPatron><_x0030_2C>1"
                          "</_x0030_2C></p></Patrones><Seriales><s><idMovimientoInventario>31</idMovimientoInventario>"
                          "<Serial>N-1</Serial></s><s><idMovimientoInventario>31</idMovimientoInventario><Serial>N-2"
                          "</Serial></s></Seriales><Encabezado><IngresoMercancia><idProveedor>PRV</idProveedor>"
                          "<idIngreso>44</idIngreso><Documento>D</Documento><NumeroControl>C</NumeroControl>"
                          "<CargosImponibles>3</CargosImponibles><CargosNoImponibles>1.25</CargosNoImponibles>"
                          "</IngresoMercancia></Encabezado>");
  }
  QStringList funciones() const {
    QStringList r;
    for (const auto& x : servicio_->Recibidas()) r << x.Funcion();
    return r;
  }

  EntornoTemporal entorno_temporal_;
  std::unique_ptr<ServicioNubeDePrueba> servicio_;
  std::unique_ptr<ServicioNubeDePrueba::Confianza> confianza_;
};

TEST_P(IntercambioMercancia, UnaVentaDelServicioLlegaComoDocumentoDelContrato) {
  IntercambioMercanciaCliente cliente(db_, contexto());
  EXPECT_TRUE(cliente.Disponible());
  // While the client works nobody else may start a transmission.
  bool libreAlPreguntar = true;
  DescargarVentaServidor::EstablecerPreguntaDeposito([&](clsDB&, const QString&) {
    ReservaTransmisionVWEB otra;
    libreAlPreguntar = otra.Tomar();
    return QStringLiteral("DEF");
  });
  servicio_->Encolar(200, Respuesta(QStringLiteral("1001"), venta(77)));
  DocumentoDescargadoVWEB d;
  QString error;
  ASSERT_EQ(cliente.ConsultarEntradaVenta(0, 123, d, error), Resultado::Exito) << error.toStdString();
  EXPECT_FALSE(libreAlPreguntar);
  ReservaTransmisionVWEB despues;
  EXPECT_TRUE(despues.Tomar());
  despues.Liberar();
  EXPECT_EQ(funciones(), QStringList({"ConsultarEntradasVentas"}));
  EXPECT_EQ(d.Proveedor, QStringLiteral("EMP7"));
  EXPECT_EQ(d.Documento, QStringLiteral("FAC-123"));
  EXPECT_EQ(d.Control, QStringLiteral("C-9"));
  EXPECT_EQ(d.VentaServidor, 77);
  EXPECT_EQ(d.IngresoCentral, 0);
  ASSERT_EQ(d.Renglones.size(), 1);
  const RenglonDescargadoVWEB& l = d.Renglones[0];
  EXPECT_EQ(l.idItem, QStringLiteral("A"));
  EXPECT_EQ(l.Descripcion, QStringLiteral("ARTICULO A"));
  EXPECT_EQ(l.idDeposito, QStringLiteral("DEF"));
  EXPECT_EQ(l.Cantidad, M("3"));
  EXPECT_EQ(l.CostoUnitario, M("10"));
  EXPECT_EQ(l.DescuentoUnitario, M("1.5"));
  EXPECT_EQ(l.Capa, QStringLiteral("L7"));
  EXPECT_TRUE(l.Exento);
  EXPECT_EQ(l.idMovimientoCentral, 21);
  // The download is recorded for the service in the answer's transaction.
  EXPECT_EQ(numero("SELECT COUNT(*) FROM ecRespuestaTransaccion WHERE Tipo = '0' AND CodigoLargo = 77"), 1);

  // The same sale again while that response waits: the service's document
  // is refused here, not a connection failure.
  servicio_->Encolar(200, Respuesta(QStringLiteral("1001"), venta(77)));
  EXPECT_EQ(cliente.ConsultarEntradaVenta(0, 123, d, error), Resultado::Rechazada);
  EXPECT_TRUE(d.Renglones.isEmpty());
  // The service has no such document.
  servicio_->Encolar(200, Respuesta(QStringLiteral("0"), QString(), 0));
  EXPECT_EQ(cliente.ConsultarEntradaVenta(1, 5, d, error), Resultado::Rechazada);
  // Out of reach: an interactive download assumes the link (the client
  // waits for none), so it is a download that did not come; the entry
  // window's message for it asks to check the connection.
  ASSERT_TRUE(basB2B::EstablecerPuertoB2B(db_, ServicioNubeDePrueba::PuertoCerrado()));
  EXPECT_EQ(cliente.ConsultarEntradaVenta(1, 5, d, error), Resultado::Rechazada);
  EXPECT_TRUE(d.Renglones.isEmpty());
  // No database to work on: no client here.
  IntercambioMercanciaCliente sinBase;
  EXPECT_EQ(sinBase.ConsultarEntradaVenta(1, 5, d, error), Resultado::NoDisponible);
  EXPECT_EQ(error, ServiciosIntercambioMercancia::TextoNoDisponible());
}

TEST_P(IntercambioMercancia, UnPedidoTraeSusPatronesSerialesYCargos) {
  IntercambioMercanciaCliente cliente(db_, contexto());
  servicio_->Encolar(200, Respuesta(QStringLiteral("6"), pedido()));
  DocumentoDescargadoVWEB d;
  QString error;
  ASSERT_EQ(cliente.ConsultarEntradaPedido(QStringLiteral("44"), d, error), Resultado::Exito) << error.toStdString();
  EXPECT_EQ(funciones(), QStringList({"ConsultarEntradasInventario"}));
  EXPECT_EQ(d.Proveedor, QStringLiteral("PRV"));
  EXPECT_EQ(d.IngresoCentral, 44);
  EXPECT_EQ(d.VentaServidor, 0);
  EXPECT_EQ(d.CargosImponibles, M("3"));
  EXPECT_EQ(d.CargosNoImponibles, M("1.25"));
  ASSERT_EQ(d.Renglones.size(), 2);
  EXPECT_EQ(d.Renglones[0].Seriales, QStringList({"N-1", "N-2"}));
  EXPECT_TRUE(d.Renglones[0].RequiereSeriales);
  EXPECT_TRUE(d.Renglones[0].CeldasPatron.isEmpty());
  EXPECT_EQ(d.Renglones[1].idPatron, QStringLiteral("T"));
  ASSERT_EQ(d.Renglones[1].CeldasPatron.size(), DatosPatron::kCeldas);
  EXPECT_EQ(d.Renglones[1].CeldasPatron[1], 1);
  EXPECT_EQ(d.Renglones[1].Capa, QStringLiteral("DEF"));
}

TEST_P(IntercambioMercancia, ElReporteDeUnaEntradaSoloSeTomaSiElServicioLaMarca) {
  sql("INSERT INTO IngresoMercancia (idIngreso, Inv, idProveedor, NumeroPedido, Documento, MovimientoRealizado, "
      "Anulado) VALUES (61, 'DEF', 'DEF', '44', 'D', 1, 0)");
  sql("INSERT INTO IngresoMercancia (idIngreso, Inv, idProveedor, NumeroPedido, Documento, MovimientoRealizado, "
      "Anulado) VALUES (62, 'DEF', 'DEF', '45', 'E', 1, 0)");
  sql("INSERT INTO MovimientoInventario_A (Tipo, idIngreso, idItem, idUnidad, Inv, idDeposito, Cant, "
      "vwebidMovimientoInventario) VALUES (0, 61, 'A', 'DEF', 'DEF', 'DEF', 2, 31)");
  IntercambioMercanciaCliente cliente(db_, contexto());
  const struct {
    const char* caso;
    const char* marcada;
    Resultado resultado;
    qint32 respuesta;
  } casos[] = {
      {"the answer names an entry not here: the answer fails", "63", Resultado::Rechazada, 0},
      {"the answer names another entry", "62", Resultado::Exito, 0},
      {"the answer names this one", "61", Resultado::Exito, 61},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    servicio_->Encolar(200, Respuesta(QStringLiteral("7"), QStringLiteral("<Ingreso>") + QLatin1String(c.marcada) +
                                                               QStringLiteral("</Ingreso>")));
    qint32 respuesta = -1;
    QString error;
    EXPECT_EQ(cliente.EnviarEntradaInventario(61, respuesta, error), c.resultado) << error.toStdString();
    EXPECT_EQ(respuesta, c.respuesta);
  }
  EXPECT_EQ(funciones(), QStringList({"ReportarEntradaPedido", "ReportarEntradaPedido", "ReportarEntradaPedido"}));
  // Confirmed now: nothing more to report.
  qint32 respuesta = -1;
  QString error;
  EXPECT_EQ(cliente.EnviarEntradaInventario(61, respuesta, error), Resultado::Rechazada);
  EXPECT_EQ(respuesta, 0);
}

TEST_P(IntercambioMercancia, LaVentanaDeProgresoCorreLaOperacionUnaVez) {
  IntercambioMercanciaCliente::EstablecerVentanaOperacion(&frmProgresoConexionVWEBFormulario::EjecutarOperacion);
  const struct {
    const char* caso;
    qint32 modo;
    bool resultado;
  } casos[] = {
      {"download", frmProgresoConexionVWEBFormulario::kIngresoMercancia, true},
      {"download fails", frmProgresoConexionVWEBFormulario::kIngresoMercancia, false},
      {"report", frmProgresoConexionVWEBFormulario::kIngresoMercanciaGrabar, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    int corridas = 0;
    bool reservada = false;
    const auto operacion = [&](clsConexionVWEB& C) {
      ++corridas;
      reservada = C.TransmisionReservada();
      C.NotificarEvento(QStringLiteral("trabajando"));
      return c.resultado;
    };
    frmProgresoConexionVWEBFormulario f(db_, contexto());
    if (c.modo == frmProgresoConexionVWEBFormulario::kIngresoMercancia)
      f.PrepararIngresoMercancia(operacion);
    else
      f.PrepararIngresoMercanciaGrabar(operacion);
    EXPECT_EQ(f.ModoOperacion(), c.modo);
    f.exec();
    EXPECT_TRUE(f.Iniciado());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(corridas, 1);
    EXPECT_EQ(f.huboOperacionOK(), c.resultado);
    EXPECT_TRUE(f.txtProceso()->toPlainText().contains(QStringLiteral("trabajando")));
    // Shown again: nothing runs, the result stays.
    f.exec();
    EXPECT_EQ(corridas, 1);
    EXPECT_EQ(f.huboOperacionOK(), c.resultado);
    // The window's runner never takes the reservation itself.
    EXPECT_FALSE(reservada);
  }
  // Through the contract: the window shows the download, which holds the
  // reservation only while it works.
  IntercambioMercanciaCliente cliente(db_, contexto());
  servicio_->Encolar(200, Respuesta(QStringLiteral("6"), pedido()));
  DocumentoDescargadoVWEB d;
  QString error;
  EXPECT_EQ(cliente.ConsultarEntradaPedido(QStringLiteral("44"), d, error), Resultado::Exito) << error.toStdString();
  EXPECT_EQ(d.Renglones.size(), 2);
  ReservaTransmisionVWEB despues;
  EXPECT_TRUE(despues.Tomar());
}

VELMORA_EN_CADA_MOTOR(IntercambioMercancia);

}  // namespace
