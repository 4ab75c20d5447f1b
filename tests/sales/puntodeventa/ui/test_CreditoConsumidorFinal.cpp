// The final consumer ("DEF", "CONSUMIDOR FINAL") is whoever walks in: its
// account keeps nobody's money. At the keyboard till, the touch till and
// the office window, a cashier who may credit a customer's account but not
// refund by the box is refused a return of the final consumer, with the
// reason, before any question or payment, and nothing is stored; the same
// return of a customer of the shop is confirmed naming that customer and
// kept as its credit. On a fresh database of each engine, the tills
// reaching it as a workstation does (on MariaDB under a daily login), with
// the program's own sales services.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

#include "../../hub/DispositivosDePrueba.h"
#include "../../pos01/ui/PruebaPos01.h"
#include "AyudaModal.h"
#include "EstacionDiaria.h"
#include "PaisDePrueba.h"
#include "PruebaItems.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosVentaCompleta.h"
#include "backoffice/ui/frmVenta.h"
#include "clsRecordset.h"
#include "clsZelVuzazir.h"
#include "cobros/CuentaConsumidorFinal.h"
#include "cobros/DestinoDevolucionVenta.h"
#include "cobros/ui/frmFormaDePago.h"
#include "documentos/IRutasEmisionFactura.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "formato/FormatoValores.h"
#include "montaje/ui/RegistroVentas.h"
#include "nucleo/Core.h"
#include "stock/ConsultasInventario.h"
#include "touch/ui/frmPos03.h"
#include "venta/ServiciosLineaVenta.h"

namespace credito_consumidor_final {
namespace {

// The item's sale units read in the shop's inventory, at a list price of
// 29 (the catalogue's look-up is not this test's).
class PrecioDeLista : public ServiciosLineaVenta {
 public:
  QString SeleccionarPresentacion(clsDB& db, const QString& idItem, const QString& preseleccion) override {
    const qint32 no = ConsultasInventario::Ignorar;
    return ConsultasInventario(db, QStringLiteral("DEF"))
        .SeleccionarPresentacion(idItem, no, no, no, ConsultasInventario::Si, no, preseleccion);
  }
  bool UbicarPrecio(clsDB&, PeticionPrecio& p) override {
    p.Precio = Monto(25);
    if (!p.ForzarLista) p.idLista = QStringLiteral("1");
    return true;
  }
};

// The touch till issues the document of a stored sale: taken as issued.
class FacturaAnotada : public IRutasEmisionFactura {
 public:
  bool ImpresoraFiscalHabilitada() override { return false; }
  bool ImprimirDocumentoReporte(qint32, qint32, const OpcionesReporte&) override { return true; }
};

enum class Caja { Teclado, Oficina, Touch };

class CreditoConsumidorFinal : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
                       "VALUES ('IVA_16.0', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)"));
    item(QStringLiteral("B"));
    unidad(QStringLiteral("B"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("B"), QStringLiteral("UND"),
               QStringLiteral("10"));
    sql(QStringLiteral("UPDATE Cantidades SET EsUnidadPrincipal = 1 WHERE idItem = 'B'"));
    // A customer of the shop.
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'ANA PEREZ')"));
    // The box opened for the day, with cash in its drawer.
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idCompania, idSedeCompania, Monto, "
                       "Entrada) VALUES ('DEF', 'APERTURA', 'DEF', 'DEF', 0, 1)"));
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idFormaDePago, idCompania, idSedeCompania, Monto, Entrada) "
                       "VALUES ('DEF', 'EFECTIVO', 'DEF', 'DEF', 500, 1)"));

    QSqlDatabase q;
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("consumidor"), q, error))
        << error.toStdString();
    estacion_.Conexion(q);
    ws_ = std::make_unique<clsEstacionDeTrabajo>(estacion_, zel_, QStringLiteral("CAJA-01"));
    Core::EstablecerAplicacion(&estacion_, ws_.get());
    PrestarServicio<ServiciosCaja>(&caja_);
    PrestarServicio<ServiciosLineaVenta>(&precio_);
    RegistrarVentas();
    // The cashier opens each till, sells to the walk-in customer, returns
    // goods (without naming an invoice too) and may credit a customer's
    // account, but not refund by the box.
    entorno_->permisos.insert({frmPos03::kPermisoVentana, frmVenta::kPermisoVentana, 471, 168, 173, 289, 154, 266,
                               264, 20059, 458, 409, DestinoDevolucionVenta::kPermisoCreditoCuenta});
    seguridad_.concedidos = {frmPos01::kPermisoVentana, frmPos03::kPermisoVentana, frmVenta::kPermisoVentana, 409,
                             DestinoDevolucionVenta::kPermisoCreditoCuenta};
  }
  void TearDown() override {
    PrestarServicio<ServiciosLineaVenta>(nullptr);
    PrestarServicio<ServiciosCaja>(nullptr);
    Core::EstablecerAplicacion(nullptr, nullptr);
    ws_.reset();
    estacion_.Conexion(QSqlDatabase());
    diaria_.Cerrar(db());
    PruebaItems::TearDown();
  }

  static void esperar() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  static void tecla(QWidget* w, Qt::Key k) {
    QTest::keyClick(w, k);
    esperar();
  }
  static QWidget* enfocado(QWidget& f) { return QApplication::focusWidget() ? QApplication::focusWidget() : &f; }
  template <class V>
  static void abrir(V& f) {
    EXPECT_TRUE(f.PermisoOK());
    EXPECT_TRUE(f.LlenarCodigo());
    f.resize(1024, 768);
    f.show();
    f.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
  }
  static void poner(QComboBox* caja, const QString& texto) { caja->setEditText(texto); }
  static void teclear(QLineEdit* e, const QString& texto) {
    e->selectAll();
    QTest::keyClicks(e, texto);
    esperar();
  }
  // B typed in the article box, `cantidad` in its quantity box, then Enter
  // on whatever box the window asks next until the line is in.
  template <class V>
  static void lineaB(V& f, const QString& cantidad) {
    f.cmbItem_->setFocus();
    poner(f.cmbItem_, QStringLiteral("B"));
    tecla(f.cmbItem_, Qt::Key_Tab);
    f.txtCantidad_->setFocus();
    esperar();
    teclear(f.txtCantidad_, cantidad);
    tecla(f.txtCantidad_, Qt::Key_Return);
    for (int i = 0; i < 4 && f.Venta().Renglones().Renglones() == 0; ++i) tecla(enfocado(f), Qt::Key_Return);
    ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
  }

  // The payment window, once it shows: noted, and the whole amount in cash.
  std::unique_ptr<BuscadorModal> pagarEnEfectivo(bool& visto) {
    return alAbrir<frmFormaDePago>([this, &visto](frmFormaDePago* p) {
      visto = true;
      p->comboFormaPago()->setCurrentText(QStringLiteral("EFECTIVO"));
      p->AbrirFormaDePago();
      p->txtMonto()->setText(p->APagar().toString());
      mensajes_.responder(vb::Yes);  // the window's "are you sure"
      p->ComandoAgregar(p->txtMonto());
    });
  }

  QString pregunta(const QString& inicio) const {
    for (const auto& q : mensajes_.preguntas())
      if (q.texto.startsWith(inicio)) return q.texto;
    return {};
  }
  std::string textos() const {
    QStringList t;
    for (const auto& q : mensajes_.preguntas()) t << q.texto;
    return t.join(QStringLiteral(" | ")).toStdString();
  }
  Monto monto(const QString& consulta) { return Monto::desdeVariant(valor(consulta)).value_or(Monto::maximo()); }
  // What the customer's account holds in its favour.
  Monto aFavor(const char* cliente) {
    return monto(QStringLiteral("SELECT COALESCE(SUM(Monto + Cancelado), 0) FROM MovimientoCuenta WHERE idCuenta = "
                                "'CXCOBRAR' AND idCliente = '%1' AND Valido = 1 AND Anulado = 0")
                     .arg(QLatin1String(cliente)));
  }
  double stockB() { return valor(QStringLiteral("SELECT SUM(Cantidad) FROM Cantidades WHERE idItem = 'B'")).toDouble(); }

  // The walk-in customer buys one B at the keyboard till, paid in cash: the
  // sale a return at the touch till names.
  qint32 ventaDEF() {
    frmPos01 f(entorno_, &estacion_);
    f.PreguntarCierre = [](qint32) { return ProcedimientosCobro::Accion{}; };
    f.AbridorFichas = [](const ArgumentosAbrirFicha&) { return ResultadoAbrirFicha{}; };
    abrir(f);
    f.cmbCodigo_->setFocus();
    f.cmbCodigo_->setEditText(QStringLiteral("DEF"));
    bool cancelar = false;
    f.cmbCodigo_Validate(cancelar);
    esperar();
    EXPECT_FALSE(cancelar);
    lineaB(f, QStringLiteral("1"));
    if (HasFatalFailure()) return 0;
    bool visto = false;
    auto pago = pagarEnEfectivo(visto);
    mensajes_.responder(vb::OK);
    tecla(enfocado(f), Qt::Key_F9);
    EXPECT_TRUE(visto);
    return valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas WHERE VentaRealizada = 1")).toInt();
  }

  clsZelVuzazir zel_;
  EstacionDiaria diaria_;
  clsDB estacion_;
  std::unique_ptr<clsEstacionDeTrabajo> ws_;
  CajaDeLaEstacion caja_;
  PaisDePrueba compania_;
  PrecioDeLista precio_;
  SeguridadDePrueba seguridad_;
  GavetaDePrueba gaveta_;
  std::shared_ptr<FacturaAnotada> rutas_ = std::make_shared<FacturaAnotada>();
  std::shared_ptr<EntornoPos01Prueba> entorno_ = std::make_shared<EntornoPos01Prueba>();
};

TEST_P(CreditoConsumidorFinal, ElConsumidorFinalNoRecibeCreditoEnNingunaCaja) {
  const struct {
    const char* caso;
    Caja caja;
    const char* cliente;
  } casos[] = {
      {"keyboard till, the final consumer", Caja::Teclado, "DEF"},
      {"keyboard till, a customer of the shop", Caja::Teclado, "C1"},
      {"office window, the final consumer", Caja::Oficina, "DEF"},
      {"office window, a customer of the shop", Caja::Oficina, "C1"},
      {"touch till, the final consumer's invoice", Caja::Touch, "DEF"},
  };
  const QString sinFactura = QStringLiteral("Esta venta es una devolución sin factura asociada");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const bool def = QLatin1String(c.cliente) == QLatin1String("DEF");
    qint32 vendida = 0;
    if (c.caja == Caja::Touch) {
      vendida = ventaDEF();
      ASSERT_GT(vendida, 0) << textos();
    }
    const qint32 ventas = valor(QStringLiteral("SELECT COUNT(*) FROM Ventas")).toInt();
    const qint32 movimientos = valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCuenta")).toInt();
    const double stock = stockB();
    const Monto deC1 = aFavor("C1");
    Monto total;
    mensajes_.limpiar();
    bool pago = false;
    switch (c.caja) {
      case Caja::Teclado: {
        frmPos01 f(entorno_, &estacion_);
        f.PreguntarCierre = [](qint32) { return ProcedimientosCobro::Accion{}; };
        f.AbridorFichas = [](const ArgumentosAbrirFicha&) { return ResultadoAbrirFicha{}; };
        abrir(f);
        f.cmbCodigo_->setFocus();
        f.cmbCodigo_->setEditText(QString::fromLatin1(c.cliente));
        bool cancelar = false;
        f.cmbCodigo_Validate(cancelar);
        esperar();
        ASSERT_FALSE(cancelar);
        lineaB(f, QStringLiteral("-1"));
        if (HasFatalFailure()) return;
        total = f.Venta().TotalesVentaParaRepintar().Total;
        auto ventana = pagarEnEfectivo(pago);
        if (!def) mensajes_.responder(vb::OK);
        tecla(enfocado(f), Qt::Key_F9);
        break;
      }
      case Caja::Oficina: {
        frmVenta f(entorno_, &estacion_);
        f.AbridorFichas = [](const ArgumentosAbrirFicha&) { return ResultadoAbrirFicha{}; };
        abrir(f);
        ArgumentosLlenarForm a;
        a.id = QString::fromLatin1(c.cliente);
        ASSERT_TRUE(f.Local_LlenarForm(a));
        esperar();
        lineaB(f, QStringLiteral("-1"));
        if (HasFatalFailure()) return;
        total = f.Venta().TotalesVentaParaRepintar().Total;
        auto ventana = pagarEnEfectivo(pago);
        if (!def) mensajes_.responder(vb::OK);
        f.bValidar_Click();
        esperar();
        break;
      }
      case Caja::Touch: {
        frmPos03 f(entorno_, &estacion_);
        f.AbridorFichas = [](const ArgumentosAbrirFicha&) { return ResultadoAbrirFicha{}; };
        f.PreguntarModoMenuboard = [] { return 1; };
        f.Rutas = rutas_;
        abrir(f);
        f.PedirNumeroEntero = [](const QString&, qint32& n) {
          n = 1;
          return true;
        };
        f.BuscarVenta = [vendida](const QString&) { return QString::number(vendida); };
        total = -monto(QStringLiteral("SELECT GranTotal FROM Ventas WHERE idVenta = %1").arg(vendida));
        auto ventana = pagarEnEfectivo(pago);
        mensajes_.responder(vb::OK);  // "¿Seguro desea validar esta devolución?"
        QTest::mouseClick(f.bDev_[1], Qt::LeftButton);
        esperar();
        break;
      }
    }
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(total.esNegativo()) << textos();
    // Never the final consumer's credit; no money through the box.
    EXPECT_EQ(aFavor("DEF"), Monto());
    EXPECT_FALSE(pago);
    if (def) {
      // Refused with the reason, before its question, nothing stored.
      EXPECT_FALSE(pregunta(CuentaConsumidorFinal::TextoSinCredito(QStringLiteral("CONSUMIDOR FINAL"))).isEmpty()) << textos();
      EXPECT_TRUE(pregunta(sinFactura).isEmpty()) << textos();
      EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Ventas")).toInt(), ventas);
      EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCuenta")).toInt(), movimientos);
      EXPECT_DOUBLE_EQ(stockB(), stock);
      continue;
    }
    // Confirmed naming the customer whose account it credits, and kept
    // there.
    const QString texto = pregunta(sinFactura);
    const QString abono = QStringLiteral("abonarán ") +
                          FormatoValores::formatear(-total, QStringLiteral("#,##0.00")) +
                          QStringLiteral(" a la cuenta del cliente ANA PEREZ");
    EXPECT_TRUE(texto.contains(abono)) << texto.toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM Ventas")).toInt(), ventas + 1);
    EXPECT_EQ(aFavor("C1") - deC1, -total) << textos();
    EXPECT_DOUBLE_EQ(stockB(), stock + 1);
  }
}

VELMORA_EN_CADA_MOTOR(CreditoConsumidorFinal);

}  // namespace
}  // namespace credito_consumidor_final
