// Stock is checked before the money is taken, at every till: the keyboard
// point of sale (its quick cash key and its payment window), the touch one
// (its cash button and its button for other payment forms) and a
// restaurant account charged from the touch window. The line went in while
// the stock was there; another station then sold it all. A cashier whose
// rights do not let the item go short is refused at Validar with the stock
// message, before the quick cash or the payment window is ever opened or
// anything is asked, and nothing is paid or stored; one whose rights let
// it is asked for the payment and the sale is posted, the stock below
// zero. On a fresh database of each engine, the tills reaching it as a
// workstation does (on MariaDB under a daily login), with the program's own
// sales services.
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
#include "clsRecordset.h"
#include "clsZelVuzazir.h"
#include "almacen/IComandas.h"
#include "backoffice/ui/frmVenta.h"
#include "cobros/ui/frmFormaDePago.h"
#include "dialogos/DialogosInstalados.h"
#include "documentos/IRutasEmisionFactura.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "montaje/ui/RegistroVentas.h"
#include "nucleo/Core.h"
#include "stock/ConsultasInventario.h"
#include "touch/ui/frmPos03.h"
#include "venta/ServiciosLineaVenta.h"

namespace existencia_antes_del_pago {
namespace {

// The item's sale units read in the shop's inventory, at a list price of
// 100 (the catalogue's look-up is not this test's).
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

// The touch till issues the invoice of a stored sale: here it is taken as
// issued, nothing printed.
class FacturaAnotada : public IRutasEmisionFactura {
 public:
  bool ImpresoraFiscalHabilitada() override { return false; }
  bool ImprimirDocumentoReporte(qint32, qint32, const OpcionesReporte&) override { return true; }
};

enum class Caja { Teclado, Touch, Restaurante };

const QString kRehusado = QStringLiteral("No se puede procesar el siguiente artículo con cantidad cero o insuficiente:");
// "Vender del lote predeterminado sin existencia": a short line of the
// default lot goes on after the question.
constexpr qint32 kVenderSinExistencia = 158;

class ExistenciaAntesDelPago : public PruebaItems {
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
    // The box opened for the day, taking counted cash: the cash keys ask
    // only the cash handed over.
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idCompania, idSedeCompania, Monto, "
                       "Entrada) VALUES ('DEF', 'APERTURA', 'DEF', 'DEF', 0, 1)"));
    sql(QStringLiteral("UPDATE Cajas SET RecibeEfectivo = 1 WHERE idCaja = 'DEF'"));
    // The restaurant's waiter, its hall and a table.
    sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre, Estado_Venta) VALUES ('MESERO1', 'MESERO1', 1)"));
    sql(QStringLiteral("INSERT INTO Ambientes (idAmbiente, Tipo) VALUES ('SALON', 2)"));
    sql(QStringLiteral("INSERT INTO Mesas (idMesa, idAmbiente, Descripcion, Activa) VALUES ('M1', 'SALON', 'M1', 1)"));

    QSqlDatabase q;
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("existencia"), q, error))
        << error.toStdString();
    estacion_.Conexion(q);
    ws_ = std::make_unique<clsEstacionDeTrabajo>(estacion_, zel_, QStringLiteral("CAJA-01"));
    Core::EstablecerAplicacion(&estacion_, ws_.get());
    PrestarServicio<ServiciosCaja>(&caja_);
    PrestarServicio<ServiciosLineaVenta>(&precio_);
    RegistrarVentas();
    efectivo_ = std::make_shared<EfectivoEntregado>(RegistroServicios::instalado<IVentanasCobro>());
    RegistroServicios::Instalar<IVentanasCobro>(efectivo_);
    // The cashier may open each till, sell to the walk-in customer and
    // charge an account.
    entorno_->permisos.insert(
        {frmPos03::kPermisoVentana, frmPos03::kPermisoValidarCuenta, 168, 173, 174, 289, 154, 266});
    seguridad_.concedidos = {frmPos01::kPermisoVentana, frmPos03::kPermisoVentana, frmPos03::kPermisoValidarCuenta,
                             174};
  }
  void TearDown() override {
    RegistroServicios::Retirar<IVentanasCobro>();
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
  static void poner(QLineEdit* caja, const QString& texto) { caja->setText(texto); }
  // The code typed in the article box and entered, then Enter on whatever
  // box the window asks next until the line is in.
  template <class V>
  static void venderB(V& f) {
    f.cmbItem_->setFocus();
    poner(f.cmbItem_, QStringLiteral("B"));
    tecla(f.cmbItem_, Qt::Key_Return);
    for (int i = 0; i < 3 && f.Venta().Renglones().Renglones() == 0; ++i) tecla(enfocado(f), Qt::Key_Return);
    ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
  }
  // Another station sells all of B.
  void otraEstacionVendeTodo() { sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 0 WHERE idItem = 'B'")); }

  // The payment window, once it shows: the whole amount in cash.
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

  int preguntas(const QString& inicio) const {
    return static_cast<int>(std::count_if(mensajes_.preguntas().begin(), mensajes_.preguntas().end(),
                                          [&](const auto& q) { return q.texto.startsWith(inicio); }));
  }
  std::string textos() const {
    QStringList t;
    for (const auto& q : mensajes_.preguntas()) t << q.texto;
    return t.join(QStringLiteral(" | ")).toStdString();
  }
  double stockB() { return valor(QStringLiteral("SELECT SUM(Cantidad) FROM Cantidades WHERE idItem = 'B'")).toDouble(); }

  clsZelVuzazir zel_;
  EstacionDiaria diaria_;
  clsDB estacion_;
  std::unique_ptr<clsEstacionDeTrabajo> ws_;
  CajaDeLaEstacion caja_;
  PaisDePrueba compania_;
  PrecioDeLista precio_;
  SeguridadDePrueba seguridad_;
  GavetaDePrueba gaveta_;
  std::shared_ptr<EfectivoEntregado> efectivo_;
  std::shared_ptr<FacturaAnotada> rutas_ = std::make_shared<FacturaAnotada>();
  std::shared_ptr<EntornoPos01Prueba> entorno_ = std::make_shared<EntornoPos01Prueba>();
};

TEST_P(ExistenciaAntesDelPago, AShortLineIsRefusedBeforeAnyPaymentAtEveryTill) {
  const struct {
    const char* caso;
    Caja caja;
    bool efectivo;  // the quick cash key or button; otherwise the payment window
    bool derecho;   // "Vender del lote predeterminado sin existencia"
  } casos[] = {
      {"keyboard, quick cash", Caja::Teclado, true, false},
      {"keyboard, quick cash, may go short", Caja::Teclado, true, true},
      {"keyboard, payment window", Caja::Teclado, false, false},
      {"keyboard, payment window, may go short", Caja::Teclado, false, true},
      {"touch, cash", Caja::Touch, true, false},
      {"touch, cash, may go short", Caja::Touch, true, true},
      {"touch, other payment forms", Caja::Touch, false, false},
      {"touch, other payment forms, may go short", Caja::Touch, false, true},
      {"restaurant account, cash", Caja::Restaurante, true, false},
      {"restaurant account, cash, may go short", Caja::Restaurante, true, true},
      {"restaurant account, other payment forms", Caja::Restaurante, false, false},
      {"restaurant account, other payment forms, may go short", Caja::Restaurante, false, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM MovimientoCaja WHERE idVenta IS NOT NULL"));
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
    sql(QStringLiteral("DELETE FROM Ventas"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 10 WHERE idItem = 'B'"));
    if (c.derecho) {
      entorno_->permisos.insert(kVenderSinExistencia);
      seguridad_.concedidos.insert(kVenderSinExistencia);
    } else {
      entorno_->permisos.erase(kVenderSinExistencia);
      seguridad_.concedidos.remove(kVenderSinExistencia);
    }
    efectivo_->pedido = Monto();
    bool ventanaPago = false;
    Monto total;
    qint32 renglonesDespues = -1;
    switch (c.caja) {
      case Caja::Teclado: {
        frmPos01 f(entorno_, &estacion_);
        f.PreguntarCierre = [](qint32) { return ProcedimientosCobro::Accion{}; };
        f.AbridorFichas = [](const ArgumentosAbrirFicha&) { return ResultadoAbrirFicha{}; };
        abrir(f);
        f.cmbCodigo_->setFocus();
        f.cmbCodigo_->setEditText(QStringLiteral("DEF"));
        bool cancelar = false;
        f.cmbCodigo_Validate(cancelar);
        esperar();
        ASSERT_FALSE(cancelar);
        venderB(f);
        if (HasFatalFailure()) return;
        total = f.Venta().TotalesVentaParaRepintar().Total;
        otraEstacionVendeTodo();
        auto pago = pagarEnEfectivo(ventanaPago);
        mensajes_.limpiar();
        // F9 asks before it validates; F11 asks nothing.
        if (!c.efectivo) mensajes_.responder(vb::OK);
        tecla(enfocado(f), c.efectivo ? Qt::Key_F11 : Qt::Key_F9);
        renglonesDespues = f.Venta().Renglones().Renglones();
        break;
      }
      case Caja::Touch:
      case Caja::Restaurante: {
        frmPos03 f(entorno_, &estacion_);
        f.AbridorFichas = [](const ArgumentosAbrirFicha&) { return ResultadoAbrirFicha{}; };
        f.PreguntarModoMenuboard = [] { return 1; };
        f.Rutas = rutas_;
        abrir(f);
        const bool cuenta = c.caja == Caja::Restaurante;
        if (cuenta) f.ModoRestaurant(0, QStringLiteral("SALON"), QStringLiteral("MESERO1"), QStringLiteral("M1"));
        venderB(f);
        if (HasFatalFailure()) return;
        if (cuenta) {
          // The waiter saves the account; it is shown again, ready to be
          // charged.
          QTest::mouseClick(f.bCuenta_, Qt::LeftButton);
          esperar();
          ASSERT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 0")), 1);
          ASSERT_GT(f.Venta().Encabezado().idVenta, 0);
          ASSERT_EQ(f.Venta().Renglones().Renglones(), 1);
        }
        total = f.Venta().TotalesVentaParaRepintar().Total;
        otraEstacionVendeTodo();
        auto pago = pagarEnEfectivo(ventanaPago);
        QPushButton* boton = cuenta ? f.bAccion_[c.efectivo ? frmPos03::kPagoEfectivo : frmPos03::kPagoGeneral]
                                    : f.bVenta_[c.efectivo ? 0 : 1];
        ASSERT_TRUE(boton->isEnabled());
        mensajes_.limpiar();
        QTest::mouseClick(boton, Qt::LeftButton);
        esperar();
        // An account charged closes the window.
        if (f.isVisible()) renglonesDespues = f.Venta().Renglones().Renglones();
        break;
      }
    }
    ASSERT_FALSE(HasFatalFailure());
    const bool pagoPedido = c.efectivo ? efectivo_->pedido > Monto() : ventanaPago;
    if (!c.derecho) {
      // Refused at Validar, told once, before any payment or question.
      EXPECT_FALSE(efectivo_->pedido > Monto());
      EXPECT_FALSE(ventanaPago);
      EXPECT_EQ(preguntas(kRehusado), 1);
      EXPECT_EQ(mensajes_.preguntas().size(), 1u) << textos();
      // The sale stays on screen with its line; nothing of it is paid or
      // realised.
      EXPECT_EQ(renglonesDespues, 1);
      EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1")), 0);
      EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta IS NOT NULL")), 0);
      EXPECT_DOUBLE_EQ(stockB(), 0.0);
      continue;
    }
    EXPECT_TRUE(pagoPedido);
    EXPECT_EQ(preguntas(kRehusado), 0);
    ASSERT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1")), 1);
    EXPECT_EQ(cuantos(QStringLiteral("Ventas")), 1);
    EXPECT_DOUBLE_EQ(stockB(), -1.0);
    const QVariant pagado = valor(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja WHERE idVenta IS NOT NULL"));
    EXPECT_EQ(clsRecordset::MontoDe(pagado), total);
  }
}

// A restaurant account takes its lines with the keyboard till's check: an
// item the stock cannot give is refused as it is added, for a waiter whose
// rights do not let it go short, with the message naming the item and its
// stock, so it never reaches the account or its kitchen; one who may sell
// short is asked and the line goes in.
TEST_P(ExistenciaAntesDelPago, ARestaurantAccountRefusesAShortItemAsItIsAdded) {
  const struct {
    const char* caso;
    bool derecho;
  } casos[] = {{"may not go short", false}, {"may go short", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    if (c.derecho) {
      entorno_->permisos.insert(kVenderSinExistencia);
      seguridad_.concedidos.insert(kVenderSinExistencia);
    } else {
      entorno_->permisos.erase(kVenderSinExistencia);
      seguridad_.concedidos.remove(kVenderSinExistencia);
    }
    otraEstacionVendeTodo();
    frmPos03 f(entorno_, &estacion_);
    f.AbridorFichas = [](const ArgumentosAbrirFicha&) { return ResultadoAbrirFicha{}; };
    f.PreguntarModoMenuboard = [] { return 1; };
    f.Rutas = rutas_;
    abrir(f);
    f.ModoRestaurant(0, QStringLiteral("SALON"), QStringLiteral("MESERO1"), QStringLiteral("M1"));
    mensajes_.limpiar();
    if (c.derecho) mensajes_.responder(vb::Yes);
    f.cmbItem_->setFocus();
    poner(f.cmbItem_, QStringLiteral("B"));
    tecla(f.cmbItem_, Qt::Key_Return);
    ASSERT_EQ(mensajes_.preguntas().size(), 1u) << textos();
    const QString texto = mensajes_.ultima().texto;
    EXPECT_TRUE(texto.contains(QStringLiteral("B"))) << texto.toStdString();
    if (c.derecho) {
      EXPECT_EQ(f.Venta().Renglones().Renglones(), 1);
      continue;
    }
    EXPECT_TRUE(texto.startsWith(kRehusado)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Existencia actual: 0"))) << texto.toStdString();
    EXPECT_EQ(f.Venta().Renglones().Renglones(), 0);
    EXPECT_EQ(cuantos(QStringLiteral("Ventas")), 0);
  }
}

namespace {
// The program's kitchen tickets, noting each sale whose tickets are sent.
class ComandasContadas : public IComandas {
 public:
  explicit ComandasContadas(std::shared_ptr<IComandas> anterior) : anterior_(std::move(anterior)) {}
  bool CrearComanda(clsDB& db, qint32 idVenta, bool anulacion, qint32& numero, QString& razon) override {
    return anterior_->CrearComanda(db, idVenta, anulacion, numero, razon);
  }
  bool EstablecerNumeroRenglones(clsDB& db, qint32 numero, qint32 renglones, QString& razon) override {
    return anterior_->EstablecerNumeroRenglones(db, numero, renglones, razon);
  }
  void ImprimirComanda(qint32 numero) override { anterior_->ImprimirComanda(numero); }
  bool ImprimirComandasVenta(qint32 idVenta) override {
    enviadas.push_back(idVenta);
    return anterior_->ImprimirComandasVenta(idVenta);
  }
  bool ReintentarPendientes(QString& razon) override { return anterior_->ReintentarPendientes(razon); }
  std::vector<qint32> enviadas;

 private:
  std::shared_ptr<IComandas> anterior_;
};
}  // namespace

// Charging a restaurant account saves its lines as the save button does:
// the tickets of what was added or taken back since the last save, made in
// that save, are sent to the kitchen once the charge committed.
TEST_P(ExistenciaAntesDelPago, ChargingAnAccountSendsTheKitchenTicketsOfItsSave) {
  sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda, NoImprime) VALUES ('COCINA', 1)"));
  sql(QStringLiteral("UPDATE Ambientes SET ComanderaBusqueda = 'COCINA' WHERE idAmbiente = 'SALON'"));
  auto comandas = std::make_shared<ComandasContadas>(RegistroServicios::instalado<IComandas>());
  RegistroServicios::Instalar<IComandas>(comandas);
  entorno_->permisos.insert(kVenderSinExistencia);
  seguridad_.concedidos.insert(kVenderSinExistencia);
  frmPos03 f(entorno_, &estacion_);
  f.AbridorFichas = [](const ArgumentosAbrirFicha&) { return ResultadoAbrirFicha{}; };
  f.PreguntarModoMenuboard = [] { return 1; };
  f.Rutas = rutas_;
  abrir(f);
  f.ModoRestaurant(0, QStringLiteral("SALON"), QStringLiteral("MESERO1"), QStringLiteral("M1"));
  venderB(f);
  ASSERT_FALSE(HasFatalFailure());
  QTest::mouseClick(f.bCuenta_, Qt::LeftButton);
  esperar();
  const qint32 id = f.Venta().Encabezado().idVenta;
  ASSERT_GT(id, 0);
  EXPECT_EQ(comandas->enviadas, std::vector<qint32>{id});
  // A second line, not saved, then the cash button.
  f.cmbItem_->setFocus();
  poner(f.cmbItem_, QStringLiteral("B"));
  tecla(f.cmbItem_, Qt::Key_Return);
  for (int i = 0; i < 3 && f.Venta().Renglones().Renglones() < 2; ++i) tecla(enfocado(f), Qt::Key_Return);
  ASSERT_EQ(f.Venta().Renglones().Renglones(), 2);
  bool ventanaPago = false;
  auto pago = pagarEnEfectivo(ventanaPago);
  mensajes_.limpiar();
  QTest::mouseClick(f.bAccion_[frmPos03::kPagoEfectivo], Qt::LeftButton);
  esperar();
  ASSERT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1")), 1) << textos();
  EXPECT_EQ(comandas->enviadas, (std::vector<qint32>{id, id}));
  // Both lines went to the kitchen, each on its own ticket.
  EXPECT_EQ(cuantos(QStringLiteral("Comandas WHERE idVenta = %1 AND EsAnulacion = 0").arg(id)), 2);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta = %1 AND idComanda IS NULL AND EsTip = 0")
                        .arg(id)),
            0);
}

// The choices offered between cash and credit, each left unanswered: the
// sale stays as it was.
int g_eleccionesModalidad = 0;
qint32 ContarModalidad(bool, qint32, qint32, const QString&, const QString&, const QString&, const QString&,
                       const QString&) {
  ++g_eleccionesModalidad;
  return 0;
}

// The office window checks the stock as the keyboard till does, whether the
// sale will be paid in cash or on credit: an item the stock cannot give is
// refused when it is taken, a quantity above the stock when it is typed,
// and the line that the stock holds goes in. A line another station then
// sells out is refused at Validar before the choice between cash and credit
// is offered; nothing is stored.
TEST_P(ExistenciaAntesDelPago, TheOfficeWindowRefusesAShortLineAtTheLineAndBeforeTheCreditChoice) {
  entorno_->permisos.insert({frmVenta::kPermisoVentana, 471, 176});
  seguridad_.concedidos.insert(frmVenta::kPermisoVentana);
  g_eleccionesModalidad = 0;
  DialogosInstalados::InstalarOpciones(&ContarModalidad);
  struct Restaurar {
    ~Restaurar() { DialogosInstalados::InstalarOpciones(nullptr); }
  } restaurar;
  frmVenta f(entorno_, &estacion_);
  f.AbridorFichas = [](const ArgumentosAbrirFicha&) { return ResultadoAbrirFicha{}; };
  abrir(f);
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("DEF");
  ASSERT_TRUE(f.Local_LlenarForm(a));
  esperar();
  const auto enElArticulo = [&f] {
    return f.cmbItem_->hasFocus() || (f.cmbItem_->lineEdit() && f.cmbItem_->lineEdit()->hasFocus());
  };

  // Nothing left of B: refused as it is taken.
  otraEstacionVendeTodo();
  mensajes_.limpiar();
  f.cmbItem_->setFocus();
  poner(f.cmbItem_, QStringLiteral("B"));
  tecla(f.cmbItem_, Qt::Key_Return);
  EXPECT_EQ(preguntas(kRehusado), 1) << textos();
  EXPECT_EQ(f.Venta().Renglones().Renglones(), 0);
  EXPECT_TRUE(enElArticulo());

  // Ten in stock: eleven typed are refused in the quantity box.
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 10 WHERE idItem = 'B'"));
  mensajes_.limpiar();
  tecla(f.cmbItem_, Qt::Key_Return);
  ASSERT_TRUE(f.txtCantidad_->hasFocus()) << textos();
  f.txtCantidad_->selectAll();
  QTest::keyClicks(f.txtCantidad_, QStringLiteral("11"));
  tecla(f.txtCantidad_, Qt::Key_Return);
  EXPECT_EQ(preguntas(kRehusado), 1) << textos();
  EXPECT_TRUE(f.txtCantidad_->hasFocus());
  EXPECT_EQ(f.Venta().Renglones().Renglones(), 0);
  // The box has its quantity back.
  EXPECT_EQ(f.txtCantidad_->text(), QStringLiteral("1"));
  EXPECT_EQ(f.LineaActual.Cant, Monto(1));

  // Ten go in.
  mensajes_.limpiar();
  f.txtCantidad_->selectAll();
  QTest::keyClicks(f.txtCantidad_, QStringLiteral("10"));
  tecla(f.txtCantidad_, Qt::Key_Return);
  for (int i = 0; i < 3 && f.Venta().Renglones().Renglones() == 0; ++i) tecla(enfocado(f), Qt::Key_Return);
  ASSERT_EQ(f.Venta().Renglones().Renglones(), 1) << textos();
  EXPECT_EQ(f.Venta().Renglones().Linea(1).Cant, Monto(10));
  EXPECT_EQ(preguntas(kRehusado), 0) << textos();

  // Sold out by another station, then validated: refused before the
  // credit choice, the sale kept on screen.
  otraEstacionVendeTodo();
  mensajes_.limpiar();
  f.bValidar_Click();
  esperar();
  EXPECT_EQ(g_eleccionesModalidad, 0) << "the choice between cash and credit was offered";
  EXPECT_EQ(preguntas(kRehusado), 1) << textos();
  EXPECT_EQ(f.Venta().Renglones().Renglones(), 1);
  EXPECT_EQ(cuantos(QStringLiteral("Ventas")), 0);

  // With the stock back the same sale reaches the choice (left there).
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 10 WHERE idItem = 'B'"));
  mensajes_.limpiar();
  f.bValidar_Click();
  esperar();
  EXPECT_EQ(g_eleccionesModalidad, 1);
  EXPECT_EQ(preguntas(kRehusado), 0) << textos();
}

VELMORA_EN_CADA_MOTOR(ExistenciaAntesDelPago);

}  // namespace
}  // namespace existencia_antes_del_pago
