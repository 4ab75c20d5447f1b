// A whole sale at the point of sale, on a fresh database of each engine, with
// the program's own sales services: the hub opens slot 1 with the keyboard
// point of sale, the cashier takes the walk-in customer, scans an item,
// changes its quantity, types the price with tax and a percentage discount,
// and validates; what is checked is what the sale stored (the sale realised,
// its line, the stock, the cash movements adding up to its total). The
// drawer and the customer display are recording stand-ins.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "../../hub/DispositivosDePrueba.h"
#include "../../pos01/ui/PruebaPos01.h"
#include "ServiciosVentaCompleta.h"
#include "AyudaModal.h"
#include "EstacionEnHilo.h"
#include "PruebaItems.h"
#include "ServicioPrestado.h"
#include "ServiciosCaja.h"
#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "caja/CacheCaja.h"
#include "caja/CajaVentas.h"
#include "caja/SesionCaja.h"
#include "clsZelVuzazir.h"
#include "dialogos/DialogosInstalados.h"
#include "cobros/DestinoDevolucionVenta.h"
#include "cobros/IVentanasCobro.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "formato/FormatoValores.h"
#include "nucleo/Core.h"
#include "posteo/PosteoVenta.h"
#include "stock/ContextoAjusteSistema.h"
#include "stock/ConsultasInventario.h"
#include "montaje/ui/RegistroVentas.h"
#include "cobros/ui/frmFormaDePago.h"
#include "pos/ui/frmPuntoDeVenta.h"
#include "venta/ServiciosLineaVenta.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// The shop's price of the scanned item (its list price look-up belongs to
// the catalogue), and its sale units read in the shop's inventory; the rest
// about the item is read from its rows.
class PrecioDeLista : public ServiciosLineaVenta {
 public:
  QString SeleccionarPresentacion(clsDB& db, const QString& idItem, const QString& preseleccion) override {
    const qint32 no = ConsultasInventario::Ignorar;
    return ConsultasInventario(db, QStringLiteral("DEF"))
        .SeleccionarPresentacion(idItem, no, no, no, ConsultasInventario::Si, no, preseleccion);
  }
  bool UbicarPrecio(clsDB&, PeticionPrecio& p) override {
    p.Precio = Monto(100);
    if (!p.ForzarLista) p.idLista = QStringLiteral("1");
    return true;
  }
};

// The alternative the cashier picks in the reversal's options (1 annul,
// 2 whole return, 3 partial).
qint32 opcionReverso = 0;
qint32 ElegirReverso(bool, qint32, qint32, const QString&, const QString&, const QString&, const QString&,
                     const QString&) {
  return opcionReverso;
}

class VentaCompleta : public PruebaItems {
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
    // The box opened for the day.
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idCompania, idSedeCompania, Monto, "
                       "Entrada) VALUES ('DEF', 'APERTURA', 'DEF', 'DEF', 0, 1)"));
    // A currency taken at the day's rate.
    sql(QStringLiteral("INSERT INTO FormasDePago (idFormaDePago, Descripcion, MonedaExtranjera, PermiteVuelto) "
                       "VALUES ('DOLAR', 'DOLARES', 'USD', 1)"));

    estacion_ = std::make_unique<clsEstacionDeTrabajo>(db_, zel_, QStringLiteral("CAJA-01"));
    Core::EstablecerAplicacion(&db_, estacion_.get());
    PrestarServicio<ServiciosCaja>(&caja_);
    PrestarServicio<ServiciosCompania>(&compania_);
    PrestarServicio<ServiciosLineaVenta>(&precio_);
    RegistrarVentas();
    efectivo_ = std::make_shared<EfectivoEntregado>(RegistroServicios::instalado<IVentanasCobro>());
    RegistroServicios::Instalar<IVentanasCobro>(efectivo_);

    // The salesperson may sell with this window, to the walk-in customer,
    // and change prices and discounts.
    entorno_->permisos.insert({168, 173, 289, 154, 266});
    seguridad_.concedidos = {frmPuntoDeVenta::kPermiso, frmPos01::kPermisoVentana};
  }
  void TearDown() override {
    DialogosInstalados::InstalarOpciones(nullptr);
    hub_.reset();
    PrestarServicio<ServiciosLineaVenta>(nullptr);
    PrestarServicio<ServiciosCaja>(nullptr);
    PrestarServicio<ServiciosCompania>(nullptr);
    Core::EstablecerAplicacion(nullptr, nullptr);
    estacion_.reset();
    PruebaItems::TearDown();
  }

  // The hub whose keyboard slots hold the point of sale of this test's
  // salesperson.
  frmPuntoDeVenta& hub() {
    hub_ = std::make_unique<frmPuntoDeVenta>(
        [this](int, bool touch, QWidget* padre) -> IVentanaRanuraPos* {
          if (touch) return nullptr;
          auto* f = new frmPos01(entorno_, &db_, padre);
          f->PreguntarCierre = [](qint32) { return ProcedimientosCobro::Accion{}; };
          // The customer card, when the till asks for the buyer: closed
          // without choosing one.
          f->AbridorFichas = [this](const ArgumentosAbrirFicha& a) {
            fichas_.push_back(a);
            ResultadoAbrirFicha r;
            r.Abierta = !clienteElegido_.isEmpty();
            r.Clave = clienteElegido_;
            return r;
          };
          ventanas_.push_back(f);
          return f;
        },
        &db_);
    hub_->EstablecerPitido([] {});
    return *hub_;
  }

  static void esperar() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  static void tecla(QWidget* w, Qt::Key k) {
    QTest::keyClick(w, k);
    esperar();
  }
  static void teclear(QWidget* w, const QString& texto) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    QTest::keyClicks(w, texto);
    esperar();
  }

  // What the cashier does in slot 1: the walk-in customer, 3 of B at 116
  // with tax less 10 %. Leaves the total shown.
  void venderB(frmPos01& f, const QString& cliente = QStringLiteral("DEF")) {
    f.cmbCodigo_->setFocus();
    f.cmbCodigo_->setEditText(cliente);
    // The code box's validation, as the card's code box runs it on Enter.
    bool cancelar = false;
    f.cmbCodigo_Validate(cancelar);
    esperar();
    ASSERT_FALSE(cancelar);
    ASSERT_TRUE(f.Agregar());
    f.cmbItem_->setFocus();
    f.cmbItem_->setEditText(QStringLiteral("B"));
    // Tab takes the code and loads its line; Enter would add it at once.
    tecla(f.cmbItem_, Qt::Key_Tab);
    ASSERT_EQ(f.LineaActual().idItem, QStringLiteral("B"));
    // The cashier goes to the quantity box.
    ASSERT_TRUE(f.txtCantidad_->isEnabled());
    f.txtCantidad_->setFocus();
    esperar();
    teclear(f.txtCantidad_, QStringLiteral("3"));
    tecla(f.txtCantidad_, Qt::Key_Return);
    ASSERT_TRUE(f.txtPU_->hasFocus());
    teclear(f.txtPU_, QStringLiteral("116"));
    tecla(f.txtPU_, Qt::Key_Plus);
    ASSERT_TRUE(f.txtDescuento_->hasFocus());
    teclear(f.txtDescuento_, QStringLiteral("10"));
    tecla(f.txtDescuento_, Qt::Key_Percent);
    ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
    totalMostrado_ = f.Venta().TotalesVentaParaRepintar().Total;
  }

  // Runs `accion` on the slot window once the hub has shown it modally,
  // then hides it (a sale on hold) if it is still up.
  std::unique_ptr<BuscadorModal> enLaRanura(std::function<void(frmPos01&)> accion) {
    return alAbrir<frmPos01>([accion](frmPos01* f) {
      accion(*f);
      if (f->isVisible()) f->hide();
    });
  }

  // The payment window, once it shows: the whole amount in cash.
  std::unique_ptr<BuscadorModal> pagarEnEfectivo(bool* visto = nullptr) {
    return alAbrir<frmFormaDePago>([this, visto](frmFormaDePago* p) {
      if (visto) *visto = true;
      p->comboFormaPago()->setCurrentText(QStringLiteral("EFECTIVO"));
      p->AbrirFormaDePago();
      p->txtMonto()->setText(p->APagar().toString());
      mensajes_.responder(vb::Yes);  // the window's "are you sure"
      p->ComandoAgregar(p->txtMonto());
    });
  }

  // The sale of 3 B (venderB) validated with F9 and paid whole in cash.
  void venderYCobrarB(frmPos01& f, const QString& cliente = QStringLiteral("DEF")) {
    venderB(f, cliente);
    if (HasFatalFailure()) return;
    auto pago = pagarEnEfectivo();
    tecla(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_F9);
  }

  // The payment window of a refund, once it shows: `antes` first (it sees
  // the window as it opened), then the whole amount given back in cash, or
  // the window closed when `cancelar` says so.
  std::unique_ptr<BuscadorModal> devolverEnEfectivo(std::function<void(frmFormaDePago*)> antes,
                                                    std::function<bool()> cancelar = [] { return false; }) {
    return alAbrir<frmFormaDePago>([this, antes, cancelar](frmFormaDePago* p) {
      if (antes) antes(p);
      if (cancelar()) {
        p->Cancelar();
        return;
      }
      p->comboFormaPago()->setCurrentText(QStringLiteral("EFECTIVO"));
      p->AbrirFormaDePago();
      mensajes_.responder(vb::Yes);  // the window's "are you sure"
      p->ComandoAgregar(p->txtMonto());
    });
  }

  // The stored sale of B: realised, one line of 3 at the typed price and
  // discount, stock down by 3, cash movements adding up to its total.
  void comprobarVenta(const Monto& precio) {
    ASSERT_EQ(cuantos(QStringLiteral("Ventas")), 1);
    const QVariant id = valor(QStringLiteral("SELECT idVenta FROM Ventas"));
    ASSERT_TRUE(id.isValid());
    EXPECT_GT(id.toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT VentaRealizada FROM Ventas")).toInt(), 1);
    EXPECT_EQ(*Monto::leerInvariante(valor(QStringLiteral("SELECT GranTotal FROM Ventas")).toString()), totalMostrado_);
    ASSERT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta = %1").arg(id.toInt())), 1);
    const QString linea = QStringLiteral("SELECT %2 FROM MovimientoInventario_A WHERE idVenta = %1").arg(id.toInt());
    EXPECT_EQ(valor(linea.arg(QStringLiteral("idItem"))).toString(), QStringLiteral("B"));
    EXPECT_DOUBLE_EQ(valor(linea.arg(QStringLiteral("Cant"))).toDouble(), 3.0);
    EXPECT_EQ(*Monto::leerInvariante(valor(linea.arg(QStringLiteral("PrecioUnitario"))).toString()), precio);
    EXPECT_EQ(*Monto::leerInvariante(valor(linea.arg(QStringLiteral("DescuentoUnitario"))).toString()), precio / 10);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Cantidad) FROM Cantidades WHERE idItem = 'B'")).toDouble(), 7.0);
    const QVariant pagado =
        valor(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja WHERE idVenta = %1").arg(id.toInt()));
    EXPECT_EQ(*Monto::leerInvariante(pagado.toString()), totalMostrado_);
  }

  // The walk-in customer taken, as the code box's validation takes it.
  void clienteDEF(frmPos01& f) {
    f.cmbCodigo_->setFocus();
    f.cmbCodigo_->setEditText(QStringLiteral("DEF"));
    bool cancelar = false;
    f.cmbCodigo_Validate(cancelar);
    esperar();
    ASSERT_FALSE(cancelar);
  }

  // The walk-in customer taken and B scanned, the cashier in its quantity.
  void clienteYB(frmPos01& f) {
    clienteDEF(f);
    if (HasFatalFailure()) return;
    f.cmbItem_->setFocus();
    f.cmbItem_->setEditText(QStringLiteral("B"));
    tecla(f.cmbItem_, Qt::Key_Tab);
    ASSERT_EQ(f.LineaActual().idItem, QStringLiteral("B"));
    f.txtCantidad_->setFocus();
    esperar();
  }

  // What the cashier does for a return that names no invoice: the walk-in
  // customer and `cantidad` (below 0) of B, entered. Leaves the total shown.
  void devolverB(frmPos01& f, const QString& cantidad = QStringLiteral("-5")) {
    clienteYB(f);
    if (HasFatalFailure()) return;
    teclear(f.txtCantidad_, cantidad);
    ASSERT_EQ(f.txtCantidad_->text(), cantidad);
    tecla(f.txtCantidad_, Qt::Key_Return);
    for (QWidget* w : {static_cast<QWidget*>(f.txtPU_), static_cast<QWidget*>(f.txtDescuento_)})
      if (w->hasFocus()) tecla(w, Qt::Key_Return);
    ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
    EXPECT_EQ(f.Venta().Renglones().Linea(1).Cant, *Monto::leerInvariante(cantidad));
    totalMostrado_ = f.Venta().TotalesVentaParaRepintar().Total;
    ASSERT_TRUE(totalMostrado_.esNegativo());
  }
  // The cash in the drawer of the station's register.
  Monto efectivoEnCaja() {
    return *Monto::leerInvariante(valor(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCaja WHERE "
                                                       "idCaja = 'DEF' AND idFormaDePago = 'EFECTIVO'"))
                                      .toString());
  }

  // The question a return that names no invoice asks (empty: not asked).
  QString preguntaDevolucion() const {
    for (const auto& q : mensajes_.preguntas())
      if (q.texto.startsWith(QStringLiteral("Esta venta es una devolución sin factura asociada"))) return q.texto;
    return {};
  }

  clsZelVuzazir zel_;
  std::unique_ptr<clsEstacionDeTrabajo> estacion_;
  CajaDeLaEstacion caja_;
  CompaniaDeLaVenta compania_;
  PrecioDeLista precio_;
  SeguridadDePrueba seguridad_;
  GavetaDePrueba gaveta_;
  std::shared_ptr<EfectivoEntregado> efectivo_;
  std::shared_ptr<EntornoPos01Prueba> entorno_ = std::make_shared<EntornoPos01Prueba>();
  std::unique_ptr<frmPuntoDeVenta> hub_;
  std::vector<frmPos01*> ventanas_;
  std::vector<ArgumentosAbrirFicha> fichas_;
  // The customer the cashier picks on the customer card; empty: none.
  QString clienteElegido_;
  Monto totalMostrado_;
};

// F9 asks once, F11 (quick cash) asks nothing; both post the sale with the
// payment it gives. At a box that takes no counted cash the payment window
// asks how it is paid (here all in cash); at one that does, F11 asks only
// the cash handed over (above the total: the rest goes back as change).
TEST_P(VentaCompleta, ValidatedTheSaleIsStoredWithItsLineStockAndCash) {
  const struct {
    const char* caso;
    Qt::Key tecla;
    bool pregunta;
    bool cuentaEfectivo;  // the box takes counted cash
  } casos[] = {{"F9", Qt::Key_F9, true, false},
               {"F11", Qt::Key_F11, false, false},
               {"F9 at a box that counts cash", Qt::Key_F9, true, true},
               {"F11 at a box that counts cash", Qt::Key_F11, false, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM MovimientoCaja WHERE idVenta IS NOT NULL"));
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
    sql(QStringLiteral("DELETE FROM Ventas"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 10 WHERE idItem = 'B'"));
    sql(QStringLiteral("UPDATE Cajas SET RecibeEfectivo = %1 WHERE idCaja = 'DEF'").arg(c.cuentaEfectivo ? 1 : 0));
    mensajes_.limpiar();
    gaveta_.aperturas = 0;
    frmPuntoDeVenta& h = hub();
    Monto precio;
    bool pagoVisto = false, efectivoVisto = false;
    if (c.pregunta) mensajes_.responder(vb::OK);  // "¿Seguro desea validar esta venta?"
    auto guion = enLaRanura([&](frmPos01& f) {
      venderB(f);
      if (HasFatalFailure()) return;
      precio = f.Venta().Renglones().Linea(1).PrecioUnitario;
      const Monto r = f.Venta().Renglones().IVARenglon().AlicuotaClase(0);
      EXPECT_EQ(precio, (M("116") / (Monto(1) + r)).redondear(2));
      auto pago = pagarEnEfectivo(&pagoVisto);
      efectivo_->pedido = Monto();
      tecla(QApplication::focusWidget() ? QApplication::focusWidget() : &f, c.tecla);
      // The tender is asked for the sale's total.
      efectivoVisto = efectivo_->pedido > Monto();
      if (efectivoVisto) {
        EXPECT_EQ(efectivo_->pedido, totalMostrado_);
      }
      EXPECT_GT(f.Venta().Encabezado().idVenta, 0);
    });
    h.mMostrarFicha(1);
    guion.reset();
    ASSERT_FALSE(HasFatalFailure());
    comprobarVenta(precio);
    const bool rapido = c.cuentaEfectivo && c.tecla == Qt::Key_F11;
    EXPECT_EQ(efectivoVisto, rapido);
    EXPECT_EQ(pagoVisto, !rapido);
    if (rapido) {
      ASSERT_LT(totalMostrado_, Monto(400));
      // One cash row: the change came out of the cash handed over.
      EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta IS NOT NULL")), 1);
      EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta IS NOT NULL AND idFormaDePago = 'EFECTIVO'")), 1);
    }
    const bool preguntado = std::any_of(mensajes_.preguntas().begin(), mensajes_.preguntas().end(), [](const auto& q) {
      return q.texto == QStringLiteral("¿Seguro desea validar esta venta?");
    });
    EXPECT_EQ(preguntado, c.pregunta);
    // The drawer opened at most once for the sale.
    EXPECT_LE(gaveta_.aperturas, 1);
  }
}

// Paid part in cash and part in dollars at the day's rate, with change.
TEST_P(VentaCompleta, PaidInCashAndDollarsWithChange) {
  frmPuntoDeVenta& h = hub();
  mensajes_.responder(vb::OK);
  bool pagoVisto = false;
  auto guion = enLaRanura([&](frmPos01& f) {
    venderB(f);
    if (HasFatalFailure()) return;
    auto pago = alAbrir<frmFormaDePago>([&](frmFormaDePago* p) {
      pagoVisto = true;
      p->Reglas().EstablecerBuscarTasa([](const QString&, Monto& t) {
        t = M("10");
        return true;
      });
      // 20 dollars (200, the amount typed in local money) and the rest and
      // 50 more in cash: 50 back.
      p->comboFormaPago()->setCurrentText(QStringLiteral("DOLAR"));
      p->AbrirFormaDePago();
      p->txtMonto()->setText(QStringLiteral("200"));
      p->ComandoAgregar(p->txtMonto());
      p->comboFormaPago()->setCurrentText(QStringLiteral("EFECTIVO"));
      p->AbrirFormaDePago();
      p->txtMonto()->setText((totalMostrado_ - Monto(200) + Monto(50)).toString());
      mensajes_.responder(vb::Yes);  // the window's "are you sure"
      p->ComandoAgregar(p->txtMonto());
    });
    tecla(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_F9);
  });
  h.mMostrarFicha(1);
  guion.reset();
  EXPECT_TRUE(pagoVisto);
  ASSERT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta IS NOT NULL AND idFormaDePago = 'DOLAR'")), 1);
  const QVariant pagado = valor(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja WHERE idVenta IS NOT NULL"));
  EXPECT_EQ(*Monto::leerInvariante(pagado.toString()), totalMostrado_);
  // The change comes out of the cash tendered.
  const QVariant efectivo = valor(QStringLiteral(
      "SELECT SUM(Monto) FROM MovimientoCaja WHERE idVenta IS NOT NULL AND idFormaDePago = 'EFECTIVO'"));
  EXPECT_EQ(*Monto::leerInvariante(efectivo.toString()), totalMostrado_ - Monto(200));
  EXPECT_LE(gaveta_.aperturas, 1);
}

// Cancelled in the payment window: nothing stored, the stock untouched, the
// drawer opened at most once, the cashier told the payment was cancelled.
TEST_P(VentaCompleta, CancelledInThePaymentWindowNothingIsStored) {
  frmPuntoDeVenta& h = hub();
  mensajes_.responder(vb::OK);
  bool pagoVisto = false;
  auto guion = enLaRanura([&](frmPos01& f) {
    venderB(f);
    if (HasFatalFailure()) return;
    auto pago = alAbrir<frmFormaDePago>([&](frmFormaDePago* p) {
      pagoVisto = true;
      p->bCancelar()->click();
    });
    tecla(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_F9);
    EXPECT_EQ(f.Venta().Renglones().Renglones(), 1);
  });
  h.mMostrarFicha(1);
  guion.reset();
  EXPECT_TRUE(pagoVisto);
  EXPECT_EQ(std::count_if(mensajes_.preguntas().begin(), mensajes_.preguntas().end(),
                          [](const auto& q) { return q.texto == QStringLiteral("Operación cancelada por el Usuario"); }),
            1);
  EXPECT_EQ(cuantos(QStringLiteral("Ventas")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta IS NOT NULL")), 0);
  EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Cantidad) FROM Cantidades WHERE idItem = 'B'")).toDouble(), 10.0);
  EXPECT_LE(gaveta_.aperturas, 1);
}

// Declined at the question: nothing stored, the stock untouched, the sale
// still open in its slot.
TEST_P(VentaCompleta, DeclinedAtTheQuestionNothingIsStored) {
  frmPuntoDeVenta& h = hub();
  mensajes_.responder(vb::Cancel);
  auto guion = enLaRanura([&](frmPos01& f) {
    venderB(f);
    if (HasFatalFailure()) return;
    tecla(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_F9);
    EXPECT_EQ(f.Venta().Renglones().Renglones(), 1);
  });
  h.mMostrarFicha(1);
  guion.reset();
  EXPECT_EQ(cuantos(QStringLiteral("Ventas")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta IS NOT NULL")), 0);
  EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Cantidad) FROM Cantidades WHERE idItem = 'B'")).toDouble(), 10.0);
  EXPECT_LE(gaveta_.aperturas, 1);
}

// A sale held in slot 1 while another is sold in slot 2; slot 1 is then
// resumed with its line and finished: two sales, each with its own line.
TEST_P(VentaCompleta, ASaleHeldInOneSlotIsFinishedAfterAnotherSlotsSale) {
  frmPuntoDeVenta& h = hub();
  auto retener = enLaRanura([&](frmPos01& f) { venderB(f); });
  h.mMostrarFicha(1);
  retener.reset();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NE(h.VentanaRanura(1), nullptr);

  mensajes_.responder(vb::OK);
  auto otra = enLaRanura([&](frmPos01& f) { venderYCobrarB(f); });
  h.mMostrarFicha(2);
  otra.reset();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1")), 1);

  mensajes_.responder(vb::OK);
  auto reanudar = enLaRanura([&](frmPos01& f) {
    EXPECT_EQ(f.Venta().Renglones().Renglones(), 1);
    auto pago = pagarEnEfectivo();
    tecla(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_F9);
  });
  h.mMostrarFicha(1);
  reanudar.reset();
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1")), 2);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta IS NOT NULL")), 2);
  EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Cantidad) FROM Cantidades WHERE idItem = 'B'")).toDouble(), 4.0);
}

// Another station sells 8 of the 10 B on its own connection while the
// cashier's 3 are on screen: the cashier's validation is refused before the
// payment window opens (no money is taken for a sale that cannot be made),
// nothing of it is stored, the other station's sale and stock stay, and the
// sale stays open in its slot with its line.
TEST_P(VentaCompleta, AnotherStationSellingTheStockFirstLeavesTheSaleOnScreen) {
  frmPuntoDeVenta& h = hub();
  mensajes_.responder(vb::OK);
  ResultadoPosteoVenta otra;
  bool pagoVisto = false;
  auto guion = enLaRanura([&](frmPos01& f) {
    venderB(f);
    if (HasFatalFailure()) return;
    EstacionEnHilo estacion;
    estacion.Lanzar(base(), [&](clsDB& db) {
      PosteoVenta p(&db);
      ContextoAjusteSistema c;
      c.Inventario = c.Compania = c.Sede = QStringLiteral("DEF");
      c.Usuario = QStringLiteral("OTRO");
      c.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 0; };
      p.Contexto = c;
      SolicitudPosteoVenta s;
      s.EsNueva = s.Contado = true;
      s.Encabezado.idCliente = s.Encabezado.idUsuario = QStringLiteral("DEF");
      LineaVenta l;
      l.idItem = QStringLiteral("B");
      l.Descripcion = QStringLiteral("ITEM B");
      l.idDeposito = l.ItemCapaCodigo = QStringLiteral("DEF");
      l.idUnidad = QStringLiteral("UND");
      l.Cant = Monto(8);
      l.PrecioUnitario = Monto(100);
      l.Exento = true;
      clsRenglonFactura calculo;
      calculo.CalcularTotalesRenglon(l);
      s.Lineas = {l};
      s.Encabezado.SubTotal = s.Encabezado.GranTotal = Monto(800);
      otra = p.GuardarVenta(s, nullptr);
    });
    estacion.Esperar();
    ASSERT_TRUE(otra.Guardado) << otra.Motivo.toStdString();
    auto pago = pagarEnEfectivo(&pagoVisto);
    tecla(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_F9);
    EXPECT_FALSE(pagoVisto);
    EXPECT_TRUE(f.Agregar());
    EXPECT_EQ(f.Venta().Renglones().Renglones(), 1);
    EXPECT_EQ(f.Venta().Encabezado().idVenta, 0);
    // The cashier is told why, once.
    EXPECT_EQ(std::count_if(mensajes_.preguntas().begin(), mensajes_.preguntas().end(),
                            [](const auto& q) { return q.texto.contains(QStringLiteral("insuficiente")); }),
              1);
  });
  h.mMostrarFicha(1);
  guion.reset();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(cuantos(QStringLiteral("Ventas")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta = %1").arg(otra.Encabezado.idVenta)), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta IS NOT NULL AND idVenta <> %1")
                        .arg(otra.Encabezado.idVenta)),
            0);
  EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Cantidad) FROM Cantidades WHERE idItem = 'B'")).toDouble(), 2.0);
  EXPECT_NE(h.VentanaRanura(1), nullptr);
}

// A negative quantity at the till is a return. With the return rights the
// cashier is told, before any payment, that it names no invoice and what it
// refunds and takes back; accepting posts exactly that (stock in, cash
// out, the sale's total negative), cancelling posts nothing. Without the
// rights the minus sign is refused as it is typed.
TEST_P(VentaCompleta, ANegativeQuantityIsAReturnToldBeforeThePayment) {
  const struct {
    const char* caso;
    bool derechos;
    int respuesta;  // to the return's question
  } casos[] = {{"with the rights, accepted", true, vb::OK},
               {"with the rights, cancelled", true, vb::Cancel},
               {"without the rights", false, vb::Cancel}};
  // The drawer holds the cash the refund gives back.
  sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idFormaDePago, idCompania, idSedeCompania, Monto, Entrada) "
                     "VALUES ('DEF', 'EFECTIVO', 'DEF', 'DEF', 1000, 1)"));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM MovimientoCaja WHERE idVenta IS NOT NULL"));
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
    sql(QStringLiteral("DELETE FROM Ventas"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 10 WHERE idItem = 'B'"));
    for (qint32 d : {264, 20059, 458, 610}) {
      if (c.derechos)
        entorno_->permisos.insert(d);
      else
        entorno_->permisos.erase(d);
    }
    // Refunded by the box: the posting asks the session's rights.
    if (c.derechos)
      seguridad_.concedidos.insert(610);
    else
      seguridad_.concedidos.remove(610);
    mensajes_.limpiar();
    frmPuntoDeVenta& h = hub();
    bool pagoVisto = false;
    Monto aPagar, mostrado;
    QString pregunta;
    auto guion = enLaRanura([&](frmPos01& f) {
      if (!c.derechos) {
        clienteYB(f);
        if (HasFatalFailure()) return;
        teclear(f.txtCantidad_, QStringLiteral("-5"));
        // The minus is not taken: the quantity stays positive.
        EXPECT_FALSE(f.txtCantidad_->text().contains(QLatin1Char('-')));
        return;
      }
      devolverB(f);
      if (HasFatalFailure()) return;
      mostrado = totalMostrado_;
      auto pago = devolverEnEfectivo([&](frmFormaDePago* p) {
        pagoVisto = true;
        // The question came before the payment window.
        EXPECT_FALSE(preguntaDevolucion().isEmpty());
        aPagar = p->APagar();
      });
      mensajes_.responder(c.respuesta);
      tecla(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_F9);
    });
    h.mMostrarFicha(1);
    guion.reset();
    ASSERT_FALSE(HasFatalFailure());
    if (!c.derechos) {
      EXPECT_EQ(cuantos(QStringLiteral("Ventas")), 0);
      continue;
    }
    const QString monto = FormatoValores::formatear(-mostrado, QStringLiteral("#,##0.00"));
    pregunta = preguntaDevolucion();
    ASSERT_FALSE(pregunta.isEmpty());
    EXPECT_TRUE(pregunta.contains(QStringLiteral("devolverán ") + monto + QStringLiteral(" por caja")))
        << pregunta.toStdString();
    EXPECT_TRUE(pregunta.contains(QStringLiteral("entrarán 5 unidades al inventario"))) << pregunta.toStdString();
    // Asked once: the return's own question replaces the usual one.
    EXPECT_EQ(std::count_if(mensajes_.preguntas().begin(), mensajes_.preguntas().end(),
                            [](const auto& q) { return q.texto.contains(QStringLiteral("¿Seguro desea validar")); }),
              1);
    if (c.respuesta != vb::OK) {
      EXPECT_FALSE(pagoVisto);
      EXPECT_EQ(cuantos(QStringLiteral("Ventas")), 0);
      EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta IS NOT NULL")), 0);
      EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Cantidad) FROM Cantidades WHERE idItem = 'B'")).toDouble(),
                       10.0);
      continue;
    }
    EXPECT_TRUE(pagoVisto);
    EXPECT_EQ(aPagar, mostrado);
    ASSERT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1")), 1);
    EXPECT_EQ(*Monto::leerInvariante(valor(QStringLiteral("SELECT GranTotal FROM Ventas")).toString()), mostrado);
    const QVariant pagado = valor(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja WHERE idVenta IS NOT NULL"));
    EXPECT_EQ(*Monto::leerInvariante(pagado.toString()), mostrado);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Cantidad) FROM Cantidades WHERE idItem = 'B'")).toDouble(), 15.0);
  }
}

// A return that names no invoice, at the till: its money goes back through
// the box only with the right to refund by the box, and only as far as the
// drawer's cash goes. Without the right (nor the one to credit the
// customer's account) it is refused at once; a refund the drawer cannot
// give is refused before its question and its payment (the payment window,
// the quick cash tender) when the box gives it back by nothing else, and
// told before the payment window when another form may. The drawer is
// checked before and after.
TEST_P(VentaCompleta, AReturnWithoutAnInvoiceRefundsByTheBoxWithItsRightWithinTheDrawer) {
  enum Aviso { Ninguno, SinDerechos, SinEfectivo, SinEfectivoConOtraForma };
  const struct {
    const char* caso;
    bool porCaja;        // the right to refund by the box
    int efectivo;        // in the drawer
    bool otraForma;      // the box also gives refunds back by cheque
    Qt::Key tecla;
    Aviso aviso;
    bool pregunta;       // the return's question
    bool pago;           // the payment window opened
    bool guardada;
  } casos[] = {
      {"refunded within the drawer", true, 1000, false, Qt::Key_F9, Ninguno, true, true, true},
      {"the drawer short, nothing else gives it back", true, 100, false, Qt::Key_F9, SinEfectivo, false, false,
       false},
      {"quick cash, the drawer short", true, 100, false, Qt::Key_F11, SinEfectivo, false, false, false},
      {"without the right to refund by the box", false, 1000, false, Qt::Key_F9, SinDerechos, false, false, false},
      {"the drawer short, a cheque may give it back", true, 100, true, Qt::Key_F9, SinEfectivoConOtraForma, true,
       true, false},
  };
  sql(QStringLiteral("UPDATE Cajas SET RecibeEfectivo = 1 WHERE idCaja = 'DEF'"));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM MovimientoCaja WHERE idOperacionCaja IS NULL"));
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
    sql(QStringLiteral("DELETE FROM Ventas"));
    sql(QStringLiteral("DELETE FROM CajasFormasDePago"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 10 WHERE idItem = 'B'"));
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idFormaDePago, idCompania, idSedeCompania, Monto, Entrada) "
                       "VALUES ('DEF', 'EFECTIVO', 'DEF', 'DEF', %1, 1)")
            .arg(c.efectivo));
    for (const char* forma : {"EFECTIVO", "CHQ"})
      if (c.otraForma || QLatin1String(forma) == QLatin1String("EFECTIVO"))
        sql(QStringLiteral("INSERT INTO CajasFormasDePago (idCaja, idFormaDePago) VALUES ('DEF', '%1')")
                .arg(QLatin1String(forma)));
    entorno_->permisos.insert({264, 20059, 458});
    if (c.porCaja) {
      entorno_->permisos.insert(610);
      seguridad_.concedidos.insert(610);
    } else {
      entorno_->permisos.erase(610);
      seguridad_.concedidos.remove(610);
    }
    const Monto antes = efectivoEnCaja();
    ASSERT_EQ(antes, Monto(c.efectivo));
    mensajes_.limpiar();
    efectivo_->pedido = Monto();
    frmPuntoDeVenta& h = hub();
    bool pagoVisto = false;
    std::size_t avisosAlPagar = 0;
    // What the window still holds once the key is done with.
    qint32 lineasDespues = -1;
    Monto totalDespues;
    auto guion = enLaRanura([&](frmPos01& f) {
      devolverB(f);
      if (HasFatalFailure()) return;
      auto pago = devolverEnEfectivo(
          [&](frmFormaDePago*) {
            pagoVisto = true;
            avisosAlPagar = mensajes_.preguntas().size();
          },
          [&] { return !c.guardada; });
      if (c.pregunta) mensajes_.responder(vb::OK);
      tecla(QApplication::focusWidget() ? QApplication::focusWidget() : &f, c.tecla);
      lineasDespues = f.Venta().Renglones().Renglones();
      totalDespues = f.Venta().TotalesVentaParaRepintar().Total;
    });
    h.mMostrarFicha(1);
    guion.reset();
    ASSERT_FALSE(HasFatalFailure());
    const QString devolver = FormatoValores::formatear(-totalMostrado_, QStringLiteral("#,##0.00"));
    const QString corto = QStringLiteral("El efectivo en caja (") +
                          FormatoValores::formatear(Monto(c.efectivo), QStringLiteral("#,##0.00")) +
                          QStringLiteral(") no alcanza para devolver ") + devolver + QStringLiteral(" en efectivo.");
    const auto dicho = [this](const QString& inicio) {
      return std::find_if(mensajes_.preguntas().begin(), mensajes_.preguntas().end(),
                          [&](const auto& q) { return q.texto.startsWith(inicio); }) != mensajes_.preguntas().end();
    };
    EXPECT_EQ(dicho(QStringLiteral("El usuario ANA no tiene acceso a devolver monto por caja ni a crear cuenta "
                                   "crédito cliente.")),
              c.aviso == SinDerechos);
    // The refusal is all a cashier without the rights is told: nothing
    // after it blames the sale's total, and the return stays on screen.
    if (c.aviso == SinDerechos) {
      EXPECT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(lineasDespues, 1);
      EXPECT_EQ(totalDespues, totalMostrado_);
    }
    EXPECT_FALSE(dicho(DestinoDevolucionVenta::TextoNoValidada()));
    EXPECT_EQ(dicho(corto + QStringLiteral(" Esta caja no ofrece otra forma de pago para devolverlo")),
              c.aviso == SinEfectivo);
    EXPECT_EQ(dicho(corto + QStringLiteral(" Devuelva el monto con otra forma de pago: CHQ.")),
              c.aviso == SinEfectivoConOtraForma);
    EXPECT_EQ(!preguntaDevolucion().isEmpty(), c.pregunta);
    EXPECT_EQ(pagoVisto, c.pago);
    // Told before the payment window opened, never after.
    if (c.aviso == SinEfectivoConOtraForma) {
      EXPECT_GE(avisosAlPagar, 2u);
      EXPECT_TRUE(mensajes_.preguntas()[avisosAlPagar - 1].texto.startsWith(corto));
    }
    // The quick cash tender is never asked for a refund the drawer cannot give.
    EXPECT_TRUE(efectivo_->pedido.esCero());
    if (!c.guardada) {
      EXPECT_EQ(cuantos(QStringLiteral("Ventas")), 0);
      EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta IS NOT NULL")), 0);
      EXPECT_EQ(efectivoEnCaja(), antes);
      EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Cantidad) FROM Cantidades WHERE idItem = 'B'")).toDouble(),
                       10.0);
      continue;
    }
    ASSERT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1")), 1);
    EXPECT_EQ(efectivoEnCaja(), antes + totalMostrado_);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Cantidad) FROM Cantidades WHERE idItem = 'B'")).toDouble(), 15.0);
  }
}

// The drawer through a day at the till: a sale brings its cash in, a
// return that names no invoice takes back what it refunds while the drawer
// holds it, and the next one, above what is left, is refused before its
// question and its payment, leaving the drawer, the stock and the sales as
// they were; the register's own reckoning of the drawer agrees throughout.
TEST_P(VentaCompleta, TheDrawerAfterASaleAndItsReturnsWithoutAnInvoice) {
  entorno_->permisos.insert({264, 20059, 458, 610});
  seguridad_.concedidos.insert(610);
  sql(QStringLiteral("INSERT INTO CajasFormasDePago (idCaja, idFormaDePago) VALUES ('DEF', 'EFECTIVO')"));
  CacheCaja cache;
  SesionCaja sesion = SesionCaja::DeLaAplicacion();
  const auto enCaja = [&] { return CajaVentas(db_, sesion, cache).EfectivoEnCaja(QStringLiteral("DEF")); };
  ASSERT_EQ(enCaja(), Monto());

  // The sale of 3 B: its total comes into the drawer.
  {
    frmPuntoDeVenta& h = hub();
    mensajes_.responder(vb::OK);
    auto guion = enLaRanura([&](frmPos01& f) { venderYCobrarB(f); });
    h.mMostrarFicha(1);
  }
  ASSERT_FALSE(HasFatalFailure());
  const Monto venta = totalMostrado_;
  ASSERT_EQ(enCaja(), venta);
  EXPECT_EQ(efectivoEnCaja(), venta);

  // Two of B given back, within the drawer; then one more, above what is
  // left.
  struct {
    const char* cantidad;
    bool guardada;
  } devoluciones[] = {{"-2", true}, {"-1", false}};
  Monto enElCajon = venta;
  for (const auto& d : devoluciones) {
    SCOPED_TRACE(d.cantidad);
    mensajes_.limpiar();
    const qint32 ventas = cuantos(QStringLiteral("Ventas"));
    const double stock = valor(QStringLiteral("SELECT SUM(Cantidad) FROM Cantidades WHERE idItem = 'B'")).toDouble();
    bool pagoVisto = false;
    frmPuntoDeVenta& h = hub();
    auto guion = enLaRanura([&](frmPos01& f) {
      devolverB(f, QString::fromLatin1(d.cantidad));
      if (HasFatalFailure()) return;
      auto pago = devolverEnEfectivo([&](frmFormaDePago*) { pagoVisto = true; });
      if (d.guardada) mensajes_.responder(vb::OK);
      tecla(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_F9);
    });
    h.mMostrarFicha(1);
    guion.reset();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(pagoVisto, d.guardada);
    EXPECT_EQ(!preguntaDevolucion().isEmpty(), d.guardada);
    if (d.guardada) {
      enElCajon += totalMostrado_;
      EXPECT_EQ(cuantos(QStringLiteral("Ventas")), ventas + 1);
    } else {
      EXPECT_TRUE(std::any_of(mensajes_.preguntas().begin(), mensajes_.preguntas().end(), [&](const auto& q) {
        return q.texto.startsWith(QStringLiteral("El efectivo en caja (") +
                                  FormatoValores::formatear(enElCajon, QStringLiteral("#,##0.00")) +
                                  QStringLiteral(") no alcanza para devolver"));
      }));
      EXPECT_EQ(cuantos(QStringLiteral("Ventas")), ventas);
      EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Cantidad) FROM Cantidades WHERE idItem = 'B'")).toDouble(),
                       stock);
    }
    EXPECT_EQ(enCaja(), enElCajon);
    EXPECT_EQ(efectivoEnCaja(), enElCajon);
  }
  EXPECT_LT(Monto(), enElCajon);
}

// 12 of B against 10 in stock, under the rights a group gets from the
// permission tree: "Vender del lote predeterminado sin existencia" (158)
// sells it after the question, with "Vender sin existencia sin aviso"
// (159) as well without one. 468 is the office window's right to put a
// short sale on hold: at the till it sells nothing short, alone or with
// 159, and neither does 159 alone; without 158 the line is refused when
// the quantity is typed and nothing is stored.
TEST_P(VentaCompleta, ShortStockFollowsTheGroupsRights) {
  const QString kPregunta = QStringLiteral("Se está a punto de procesar un artículo con cantidad cero o insuficiente:");
  const QString kRehusado = QStringLiteral("No se puede procesar el siguiente artículo con cantidad cero o insuficiente:");
  const struct {
    const char* caso;
    std::set<qint32> derechos;
    bool pregunta, rehusado, vendida;
  } casos[] = {{"without the right", {}, false, true, false},
               {"the default lot's right asks", {158}, true, false, true},
               {"the default lot's right, no question", {158, 159}, false, false, true},
               {"the hold's right alone", {468}, false, true, false},
               {"the hold's right and no question", {468, 159}, false, true, false},
               {"no question alone", {159}, false, true, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM MovimientoCaja WHERE idVenta IS NOT NULL"));
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
    sql(QStringLiteral("DELETE FROM Ventas"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 10 WHERE idItem = 'B'"));
    for (qint32 d : {158, 159, 468}) {
      entorno_->permisos.erase(d);
      seguridad_.concedidos.remove(d);
    }
    for (qint32 d : c.derechos) {
      entorno_->permisos.insert(d);
      seguridad_.concedidos.insert(d);
    }
    mensajes_.limpiar();
    frmPuntoDeVenta& h = hub();
    auto cuenta = [this](const QString& inicio) {
      return std::count_if(mensajes_.preguntas().begin(), mensajes_.preguntas().end(),
                           [&](const auto& q) { return q.texto.startsWith(inicio); });
    };
    auto guion = enLaRanura([&](frmPos01& f) {
      clienteYB(f);
      if (HasFatalFailure()) return;
      teclear(f.txtCantidad_, QStringLiteral("12"));
      if (c.pregunta) mensajes_.responder(vb::Yes);
      tecla(f.txtCantidad_, Qt::Key_Return);
      for (QWidget* w : {static_cast<QWidget*>(f.txtPU_), static_cast<QWidget*>(f.txtDescuento_)})
        if (w->hasFocus()) tecla(w, Qt::Key_Return);
      EXPECT_EQ(cuenta(kPregunta), c.pregunta ? 1 : 0);
      EXPECT_EQ(cuenta(kRehusado) > 0, c.rehusado);
      if (!c.vendida) {
        EXPECT_EQ(f.Venta().Renglones().Renglones(), 0);
        return;
      }
      ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
      EXPECT_EQ(f.Venta().Renglones().Linea(1).Cant, Monto(12));
      totalMostrado_ = f.Venta().TotalesVentaParaRepintar().Total;
      auto pago = pagarEnEfectivo();
      mensajes_.responder(vb::OK);  // "¿Seguro desea validar esta venta?"
      tecla(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_F9);
    });
    h.mMostrarFicha(1);
    guion.reset();
    ASSERT_FALSE(HasFatalFailure());
    if (!c.vendida) {
      EXPECT_EQ(cuantos(QStringLiteral("Ventas")), 0);
      EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Cantidad) FROM Cantidades WHERE idItem = 'B'")).toDouble(),
                       10.0);
      continue;
    }
    // Asked once at most: the add and the posting do not ask again.
    EXPECT_EQ(cuenta(kPregunta), c.pregunta ? 1 : 0);
    ASSERT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1")), 1);
    EXPECT_EQ(*Monto::leerInvariante(valor(QStringLiteral("SELECT GranTotal FROM Ventas")).toString()), totalMostrado_);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Cantidad) FROM Cantidades WHERE idItem = 'B'")).toDouble(), -2.0);
    const QVariant pagado = valor(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja WHERE idVenta IS NOT NULL"));
    EXPECT_EQ(*Monto::leerInvariante(pagado.toString()), totalMostrado_);
  }
}

// A shop that never set the grouping option: the same barcode scanned three
// times is one line of 3; an unknown code is named and adds nothing.
TEST_P(VentaCompleta, TheSameBarcodeAddsToItsLineAndAnUnknownCodeIsNamed) {
  sql(QStringLiteral("INSERT INTO Barcodes (Barcode, idItem, idUnidad, Sistema) VALUES ('7590001', 'B', 'UND', 0)"));
  frmPuntoDeVenta& h = hub();
  mensajes_.limpiar();
  auto guion = enLaRanura([&](frmPos01& f) {
    clienteDEF(f);
    if (HasFatalFailure()) return;
    for (int i = 0; i < 3; ++i) {
      f.cmbItem_->setFocus();
      f.cmbItem_->setEditText(QStringLiteral("7590001"));
      tecla(f.cmbItem_, Qt::Key_Return);
    }
    ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
    EXPECT_EQ(f.Venta().Renglones().Linea(1).idItem, QStringLiteral("B"));
    EXPECT_EQ(f.Venta().Renglones().Linea(1).Cant, Monto(3));
    EXPECT_TRUE(mensajes_.preguntas().empty());

    f.cmbItem_->setFocus();
    f.cmbItem_->setEditText(QStringLiteral("999999"));
    tecla(f.cmbItem_, Qt::Key_Return);
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se encuentra este artículo: 999999"));
    EXPECT_EQ(f.Venta().Renglones().Renglones(), 1);
    EXPECT_EQ(f.Venta().Renglones().Linea(1).Cant, Monto(3));
    EXPECT_TRUE(f.cmbItem_->hasFocus());
  });
  h.mMostrarFicha(1);
  guion.reset();
  ASSERT_FALSE(HasFatalFailure());
}

// A shop with two salespeople: once the walk-in customer is taken with
// Enter the focus stands in the salesperson box, and a scanner that types
// at once must lose nothing there. Three scans of one barcode are a line
// of 3 and the salesperson stays as it was; a salesperson's first letters
// typed in the box still choose it.
TEST_P(VentaCompleta, EveryScanRightAfterTheCustomerCounts) {
  sql(QStringLiteral("INSERT INTO Barcodes (Barcode, idItem, idUnidad, Sistema) VALUES ('7590001', 'B', 'UND', 0)"));
  sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre, Estado_Venta) VALUES ('VEND1', 'MARIA', 1)"));
  frmPuntoDeVenta& h = hub();
  mensajes_.limpiar();
  auto guion = enLaRanura([&](frmPos01& f) {
    f.cmbCodigo_->setFocus();
    f.cmbCodigo_->setEditText(QStringLiteral("DEF"));
    tecla(f.cmbCodigo_, Qt::Key_Return);
    ASSERT_TRUE(f.Agregar());
    ASSERT_GT(f.cmbVendedor_->count(), 1);
    const QString vendedor = f.cmbVendedor_->currentText();
    // The scanner types into whatever has the focus, as fast as it can.
    for (int i = 0; i < 3; ++i) {
      QWidget* foco = QApplication::focusWidget();
      ASSERT_NE(foco, nullptr);
      QTest::keyClicks(foco, QStringLiteral("7590001"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      esperar();
    }
    ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
    EXPECT_EQ(f.Venta().Renglones().Linea(1).idItem, QStringLiteral("B"));
    EXPECT_EQ(f.Venta().Renglones().Linea(1).Cant, Monto(3));
    EXPECT_EQ(f.cmbVendedor_->currentText(), vendedor);
    EXPECT_TRUE(mensajes_.preguntas().empty());

    f.cmbVendedor_->setFocus();
    esperar();
    QTest::keyClicks(f.cmbVendedor_, QStringLiteral("VE"));
    EXPECT_EQ(f.cmbVendedor_->currentText(), QStringLiteral("VEND1"));
    EXPECT_TRUE(f.cmbVendedor_->hasFocus());
  });
  h.mMostrarFicha(1);
  guion.reset();
  ASSERT_FALSE(HasFatalFailure());
}

// The counter customer at a cashier who may not sell to "DEF" by right: a
// Venezuelan consumer invoice up to the ceiling (20 tax units unless the
// shop set its own number, at the tax unit stored, else 76) names no
// buyer; above it, or in a country whose invoices always name the buyer,
// the customer card is opened and, closed without one, the sale is refused
// and nothing is stored. The sale is 313,20.
TEST_P(VentaCompleta, TheCounterCustomerTakesASmallSaleFromAnyCashier) {
  const QString kRehusado = QStringLiteral("Debe especificar un cliente válido diferente a DEF");
  const struct {
    const char* caso;
    const char* pais;
    qint32 unidades;  // the shop's own ceiling in tax units; 0: none set
    const char* ut;   // the tax unit stored; null: none
    bool derecho;     // "Vender al cliente DEF"
    bool vendida;
  } casos[] = {{"20 units of 76", "VE", 0, nullptr, false, true},
               {"4 units of 76", "VE", 4, nullptr, false, false},
               {"5 units of 76", "VE", 5, nullptr, false, true},
               {"20 units of 15,66: the total itself", "VE", 0, "15.66", false, true},
               {"20 units of 15,65", "VE", 0, "15.65", false, false},
               {"another country", "CO", 0, nullptr, false, false},
               {"another country, with the right", "CO", 0, nullptr, true, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM MovimientoCaja WHERE idVenta IS NOT NULL"));
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
    sql(QStringLiteral("DELETE FROM Ventas"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 10 WHERE idItem = 'B'"));
    sql(QStringLiteral("DELETE FROM TablaValoresLey"));
    sql(QStringLiteral("DELETE FROM Valores WHERE idVariable = 'UTCONSUMIDORFINAL'"));
    if (c.unidades > 0) ASSERT_TRUE(db_.Set_Variable(QStringLiteral("UTCONSUMIDORFINAL"), 1, {}, c.unidades));
    if (c.ut) {
      ASSERT_TRUE(db_.EjecutarSQLParam(
          QStringLiteral("INSERT INTO TablaValoresLey (idPais, Clase, Valor, Descripcion, FechaVigencia) "
                         "VALUES ('VE', 'UT', ?, 'U.T.', ?)"),
          nullptr, {QString::fromLatin1(c.ut).toDouble(), QDateTime(QDate(2024, 1, 1), QTime(0, 0))}));
      // One not yet in force is not the day's.
      ASSERT_TRUE(db_.EjecutarSQLParam(
          QStringLiteral("INSERT INTO TablaValoresLey (idPais, Clase, Valor, Descripcion, FechaVigencia) "
                         "VALUES ('VE', 'UT', 1000, 'U.T.', ?)"),
          nullptr, {QDateTime(QDate::currentDate().addDays(30), QTime(0, 0))}));
    }
    if (c.derecho)
      entorno_->permisos.insert(168);
    else
      entorno_->permisos.erase(168);
    compania_.pais = QString::fromLatin1(c.pais);
    fichas_.clear();
    mensajes_.limpiar();
    frmPuntoDeVenta& h = hub();
    if (c.vendida) mensajes_.responder(vb::OK);  // "¿Seguro desea validar esta venta?"
    Monto precio;
    auto guion = enLaRanura([&](frmPos01& f) {
      venderB(f);
      if (HasFatalFailure()) return;
      EXPECT_EQ(totalMostrado_, M("313.2"));
      precio = f.Venta().Renglones().Linea(1).PrecioUnitario;
      auto pago = pagarEnEfectivo();
      tecla(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_F9);
    });
    h.mMostrarFicha(1);
    guion.reset();
    ASSERT_FALSE(HasFatalFailure());
    const bool rehusado = std::any_of(mensajes_.preguntas().begin(), mensajes_.preguntas().end(),
                                      [&](const auto& q) { return q.texto.startsWith(kRehusado); });
    EXPECT_EQ(rehusado, !c.vendida);
    if (!c.vendida) {
      // The buyer was asked for on the card, opened on no customer.
      ASSERT_EQ(fichas_.size(), 1u);
      EXPECT_TRUE(fichas_.front().Clave.isEmpty());
      EXPECT_EQ(cuantos(QStringLiteral("Ventas")), 0);
      EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta IS NOT NULL")), 0);
      EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Cantidad) FROM Cantidades WHERE idItem = 'B'")).toDouble(),
                       10.0);
      continue;
    }
    EXPECT_TRUE(fichas_.empty());
    comprobarVenta(precio);
    EXPECT_EQ(valor(QStringLiteral("SELECT idCliente FROM Ventas")).toString(), QStringLiteral("DEF"));
  }
}

// A return of an invoice at the till is the invoice's customer's: a named
// customer's credit note is his, and the counter customer's invoice goes
// back to the counter customer at a cashier without "Vender al cliente
// DEF", above the ceiling too, with no buyer asked for; a partial return
// whose cashier picked another customer on the card is still the
// invoice's customer's. The refund leaves the box and the stock comes back.
TEST_P(VentaCompleta, AReturnOfAnInvoiceKeepsItsCustomer) {
  sql(QStringLiteral(
      "INSERT INTO Clientes (idCliente, Activo, Descripcion, RIF, Direccion, DiasCredito, DiasTolerancia, "
      "LimiteCredito, TipoCliente, PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, idZona, "
      "idGrupoCliente, FacturarPuertoLibre) VALUES ('J312345679', 1, 'FERRETERIA LA LLAVE', 'J-31234567-9', "
      "'AV. BOLIVAR, VALENCIA', 0, 0, 0, 1, 1, 'DEF', 'DEF', 'DEF', 'DEF', 0)"));
  const struct {
    const char* cliente;
    const char* otro;  // picked on the card during a partial return; null: a whole return
  } casos[] = {{"J312345679", nullptr}, {"DEF", nullptr}, {"DEF", "J312345679"}, {"J312345679", "DEF"}};
  for (const auto& c : casos) {
    const char* cliente = c.cliente;
    SCOPED_TRACE(std::string(cliente) + (c.otro ? std::string(" then ") + c.otro : std::string()));
    clienteElegido_.clear();
    sql(QStringLiteral("DELETE FROM MovimientoCaja WHERE idVenta IS NOT NULL"));
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
    sql(QStringLiteral("DELETE FROM Ventas"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 10 WHERE idItem = 'B'"));
    sql(QStringLiteral("DELETE FROM Valores WHERE idVariable = 'UTCONSUMIDORFINAL'"));
    entorno_->permisos.insert(168);
    for (qint32 d : {264, 20059, 458, 610}) entorno_->permisos.insert(d);
    seguridad_.concedidos.insert(610);
    fichas_.clear();
    mensajes_.limpiar();
    {
      frmPuntoDeVenta& h = hub();
      mensajes_.responder(vb::OK);  // "¿Seguro desea validar esta venta?"
      auto guion = enLaRanura([&](frmPos01& f) { venderYCobrarB(f, QString::fromLatin1(cliente)); });
      h.mMostrarFicha(1);
      guion.reset();
      ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1")), 1);
    const qint32 idVenta = valor(QStringLiteral("SELECT idVenta FROM Ventas")).toInt();
    ASSERT_GT(idVenta, 0);
    ASSERT_EQ(valor(QStringLiteral("SELECT idCliente FROM Ventas")).toString(), QString::fromLatin1(cliente));

    // The next cashier may not sell to "DEF", and the shop's ceiling is
    // below the sale.
    entorno_->permisos.erase(168);
    ASSERT_TRUE(db_.Set_Variable(QStringLiteral("UTCONSUMIDORFINAL"), 1, {}, 1));
    mensajes_.limpiar();
    opcionReverso = c.otro ? 3 : 2;
    DialogosInstalados::InstalarOpciones(&ElegirReverso);
    bool pagoVisto = false;
    frmPuntoDeVenta& h = hub();
    auto guion = enLaRanura([&](frmPos01& f) {
      ASSERT_TRUE(f.AbrirRegistro(-1, idVenta));
      EXPECT_EQ(f.CodigoDelCliente(), QString::fromLatin1(cliente));
      auto pago = alAbrir<frmFormaDePago>([&](frmFormaDePago* p) {
        pagoVisto = true;
        EXPECT_EQ(p->APagar(), -M("313.2"));
        p->comboFormaPago()->setCurrentText(QStringLiteral("EFECTIVO"));
        p->AbrirFormaDePago();
        mensajes_.responder(vb::Yes);  // the window's "are you sure"
        p->ComandoAgregar(p->txtMonto());
      });
      if (!c.otro) {
        mensajes_.responder(vb::OK);  // "¿Seguro desea validar esta devolución?"
        f.bAnular_Click();
        return;
      }
      f.bAnular_Click();
      // The cashier opens the customer card and picks another customer.
      clienteElegido_ = QString::fromLatin1(c.otro);
      f.bAbrirCliente_Click();
      esperar();
      EXPECT_EQ(f.CodigoDelCliente(), clienteElegido_);
      mensajes_.responder(vb::OK);  // "¿Seguro desea validar esta devolución?"
      tecla(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_F9);
    });
    h.mMostrarFicha(1);
    guion.reset();
    DialogosInstalados::InstalarOpciones(nullptr);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(pagoVisto);
    // No buyer was asked for; the card opened only when the cashier opened it.
    EXPECT_EQ(fichas_.size(), c.otro ? 1u : 0u);
    const QString nota = QStringLiteral("SELECT %1 FROM Ventas WHERE idVentaAfectada = %2");
    ASSERT_EQ(cuantos(QStringLiteral("Ventas WHERE idVentaAfectada = %1 AND VentaRealizada = 1").arg(idVenta)), 1);
    EXPECT_EQ(valor(nota.arg(QStringLiteral("idCliente")).arg(idVenta)).toString(), QString::fromLatin1(cliente));
    EXPECT_EQ(*Monto::leerInvariante(valor(nota.arg(QStringLiteral("GranTotal")).arg(idVenta)).toString()),
              -M("313.2"));
    const QVariant devuelto = valor(QStringLiteral(
        "SELECT SUM(M.Monto) FROM MovimientoCaja M INNER JOIN Ventas V ON M.idVenta = V.idVenta "
        "WHERE V.idVentaAfectada = %1").arg(idVenta));
    EXPECT_EQ(*Monto::leerInvariante(devuelto.toString()), -M("313.2"));
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT SUM(Cantidad) FROM Cantidades WHERE idItem = 'B'")).toDouble(), 10.0);
  }
}

VELMORA_EN_CADA_MOTOR(VentaCompleta);

}  // namespace
