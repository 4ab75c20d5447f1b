// A shop's first day at one till, on each engine, as a new shop lives it:
// the first company is set up, the register opened, a sale with a document
// discount made at the keyboard point of sale and paid by card and cash
// with change, a third of one line returned, a basket left on hold, and the
// shift closed with its cash counted note by note. After each step what the
// windows show (totals, change, document number, the register's takings,
// payments out and balance) is what the stored rows say.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

#include "../../sales/hub/DispositivosDePrueba.h"
#include "../../sales/pos01/ui/PruebaPos01.h"
#include "../caja/DialogosGrabados.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosCaja.h"
#include "ServiciosCompania.h"
#include "ServiciosDinero.h"
#include "caja/CacheCaja.h"
#include "caja/SesionCaja.h"
#include "cambios/UsuarioActual.h"
#include "seguridad/Seguridad.h"
#include "ServiciosSeguridad.h"
#include "companias/AsistentePrimeraCompania.h"
#include "companias/PrimeraCompania.h"
#include "monedas/ServiciosDineroMonedas.h"
#include "cobros/ReglasFormaDePago.h"
#include "pos/AgregadoLineaPos.h"
#include "pos/CamposEntradaPos.h"
#include "pos/EstadoEntradaPos.h"
#include "posteo/CobroPosteoVenta.h"
#include "posteo/ICobroPosteoVenta.h"
#include "posteo/PosteoVenta.h"
#include "ui/ConciliacionCajaVentana.h"
#include "cobros/ui/VentanasCobroQt.h"
#include "ui/frmCaja.h"
#include "ui/frmContarDinero.h"
#include "ui/DialogosCajaQt.h"
#include "cobros/ui/frmFormaDePago.h"
#include "ui/frmPedirMonto.h"
#include "ui/frmResumenMovimientoCaja.h"
#include "venta/TotalesDocumentoVenta.h"
#include "IdentificadoresReales.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// The session's company: the one the first-company set-up registered.
class CompaniaDeLaTienda : public ServiciosCompania {
 public:
  typeDatosCompania datos;
  typeDatosCompania DatosCompania() const override { return datos; }
};

// The workstation's register as the till sees it: C1, open or closed as its
// rows say.
class CajaDeLaEstacion : public ServiciosCaja {
 public:
  explicit CajaDeLaEstacion(clsDB& db) : db_(db) {}
  QString CajaEstacion(bool) override { return QStringLiteral("C1"); }
  std::optional<bool> EstadoCaja(const QString&) override {
    clsRecordset rs;
    if (!db_.AbrirRs(rs, QStringLiteral("SELECT Abierta FROM CajasEstado WHERE idCaja = 'C1'"))) return std::nullopt;
    return !rs.Eof() && rs.Logico(QStringLiteral("Abierta"));
  }

 private:
  clsDB& db_;
};

class JornadaUnaCaja : public PruebaPos01 {
 protected:
  void SetUp() override {
    PruebaPos01::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // ---- the first company, as its wizard registers it
    RespuestasPrimeraCompania r;
    r.nombre = QStringLiteral("TIENDA EL SOL");
    r.codigo = AsistentePrimeraCompania::CodigoDesdeNombre(r.nombre);
    r.pais = QStringLiteral("VE");
    ASSERT_TRUE(PrimeraCompania::Registrar(db_, r));
    compania_.datos.idCompania = r.codigo;
    compania_.datos.idCompaniaSede = QStringLiteral("DEF");
    compania_.datos.Inv = QStringLiteral("DEF");
    compania_.datos.idPais = r.pais;
    compania_.datos.Descripcion = r.nombre;
    ASSERT_EQ(texto("SELECT idCompania FROM CompaniasSede"), r.codigo);
    PrestarServicio<ServiciosCompania>(&compania_);

    // ---- what the shop enters before opening: VAT at 16 %, two items with
    // their prices and stock, its register and this workstation
    sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) "
                       "VALUES ('IVA_16.0', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)"));
    sql(QStringLiteral("INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura) "
                       "VALUES ('UND', 'UNIDAD', 'UNIDAD', 'Und.')"));
    for (const auto& [item, precio] : {std::pair{"A", "4.50"}, std::pair{"X", "6.75"}}) {
      const QString i = QLatin1String(item);
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('%1', 'ARTICULO %1')").arg(i));
      sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('%1', 'UND', 1)").arg(i));
      sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('DEF', '%1', 'UND')").arg(i));
      sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad) "
                         "VALUES ('DEF', 'DEF', '%1', 'UND', 'DEF', 50)")
              .arg(i));
      sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio) "
                         "VALUES ('DEF', 'DEF', '%1', 'UND', 'DEF', %2)")
              .arg(i, QLatin1String(precio)));
    }
    sql(QStringLiteral("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB-1', '%1')").arg(r.codigo));
    sql(QStringLiteral("INSERT INTO Cajas (idCaja, Descripcion, CuentaBancariaEfectivo, RecibeEfectivo) "
                       "VALUES ('C1', 'CAJA 1', 'CB-1', 1)"));
    sql(QStringLiteral("INSERT INTO EstacionesDeTrabajo (idEstacion, Nombre, idCaja) VALUES ('%1', 'CAJA', 'C1')")
            .arg(reales::Estacion(1)));
    sql(QStringLiteral("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB1', '%1')").arg(r.codigo));
    // The debit card's terminal: a point with no card brand, as the bank
    // set-up makes it (a brand marks a credit card's point).
    sql(QStringLiteral("INSERT INTO PuntosDePago (idPunto, idFormaDePago, idTarjeta, idCBDestino) "
                       "VALUES ('P1', 'TDEBITO', NULL, 'CB1')"));

    sesion_.idEstacion = reales::Estacion(1);
    sesion_.idCompania = r.codigo;
    sesion_.idSedeCompania = QStringLiteral("DEF");
    sesion_.usuario = QStringLiteral("ANA");
    sesion_.loteAbierto = [](clsDB&) { return 0; };

    // ---- the program's own pieces for the till
    PrestarServicio<ServiciosDinero>(&dinero_);
    PrestarServicio<ServiciosCaja>(&caja_);
    cobro_ = std::make_unique<CobroPosteoVenta>([this] { return sesion_; }, cache_);
    PrestarServicio<ICobroPosteoVenta>(cobro_.get());
    posteo_ = std::make_unique<PosteoVenta>(&db_);
    ContextoAjusteSistema c;
    c.Compania = r.codigo;
    c.Sede = c.Inventario = QStringLiteral("DEF");
    c.Usuario = QStringLiteral("ANA");
    c.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 0; };
    posteo_->Contexto = c;
    posteo_->Estacion = reales::Estacion(1);
    posteo_->ImpresoraFiscalHabilitada = [] { return false; };
    PrestarServicio<IPosteoVenta>(posteo_.get());
    pago_ = std::make_shared<VentanasCobroQt>(nullptr, &db_, sesion_);
    PrestarServicio<IVentanasCobro>(pago_.get());
    PrestarServicio<IDialogosVenta>(&dialogosVenta_);
    // May sell to and validate with the walk-in customer and salesperson,
    // give discounts and take returns.
    entorno_->permisos.insert({168, 173, 289, 266, 174, 176, 409, 458, 610, 20059});
    dialogos_ = std::make_shared<DialogosGrabados>(db_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<IConciliacionCaja>();
    ventanaCaja_.reset();
    PrestarServicio<IDialogosVenta>(nullptr);
    PrestarServicio<IVentanasCobro>(nullptr);
    PrestarServicio<IPosteoVenta>(nullptr);
    PrestarServicio<ICobroPosteoVenta>(nullptr);
    PrestarServicio<ServiciosCaja>(nullptr);
    PrestarServicio<ServiciosDinero>(nullptr);
    PrestarServicio<ServiciosCompania>(nullptr);
    PruebaPos01::TearDown();
  }

  QString texto(const char* consulta) { return texto(QString::fromLatin1(consulta)); }
  QVariant valor(const QString& consulta) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(consulta)) << consulta.toStdString() << ": " << q.lastError().text().toStdString();
    return q.next() ? q.value(0) : QVariant();
  }
  QString texto(const QString& consulta) { return valor(consulta).toString(); }
  Monto monto(const QString& consulta) { return Monto::desdeVariant(valor(consulta)).value_or(Monto(-999999)); }
  Monto columnaVenta(const char* columna, qint32 id) {
    return monto(QStringLiteral("SELECT %1 FROM Ventas WHERE idVenta = %2").arg(QLatin1String(columna)).arg(id));
  }
  // The date of a sale's document of a type, as the till shows dates.
  QString fechaDocumento(qint32 venta, int tipo) {
    return valor(QStringLiteral("SELECT Fecha FROM Documentos WHERE idVenta = %1 AND Tipo = %2").arg(venta).arg(tipo))
        .toDateTime()
        .toString(QStringLiteral("dd/MM/yyyy"));
  }
  // The register's movements as its window adds them: money in, money out.
  Monto ingresosGuardados() {
    return monto(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCaja WHERE idCaja = 'C1' AND "
                                "Anulado = 0 AND Monto > 0 AND idJornada IS NULL"));
  }
  Monto egresosGuardados() {
    return monto(QStringLiteral("SELECT COALESCE(-SUM(Monto), 0) FROM MovimientoCaja WHERE idCaja = 'C1' AND "
                                "Anulado = 0 AND Monto < 0 AND idJornada IS NULL"));
  }

  static QString dinero(const Monto& m) { return ReglasFormaDePago::FormatoMonto(m); }
  static void esperar() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  static void enter(QWidget* w) {
    QTest::keyClick(w, Qt::Key_Return);
    esperar();
  }
  static void teclear(QLineEdit* e, const char* t) {
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(t));
  }
  // A code typed in the article box, Tab to its quantity, the quantity and
  // Enter through the rest of the entry row.
  static void vender(frmPos01& f, const char* item, const char* cantidad) {
    f.cmbItem_->setFocus(Qt::TabFocusReason);
    esperar();
    f.cmbItem_->setEditText(QString::fromLatin1(item));
    QTest::keyClick(f.cmbItem_, Qt::Key_Tab);
    esperar();
    if (QApplication::focusWidget() != f.txtCantidad_) {
      ADD_FAILURE() << "the quantity box did not take the focus after " << item;
      return;
    }
    teclear(f.txtCantidad_, cantidad);
    for (int i = 0; i < 4 && QApplication::focusWidget() != f.cmbItem_; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      esperar();
    }
  }

  // Under a display (VELMORA_CAPTURA=folder), the screen as it stands.
  static void captura(const char* nombre) {
    const QByteArray carpeta = qgetenv("VELMORA_CAPTURA");
    if (carpeta.isEmpty()) return;
    for (int i = 0; i < 20; ++i) {
      QCoreApplication::processEvents();
      QTest::qWait(25);
    }
    QProcess::execute(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"),
                       QString::fromLocal8Bit(carpeta) + u'/' + QString::fromLatin1(nombre) + QStringLiteral(".png")});
  }

  std::unique_ptr<frmCaja> abrirCaja() {
    auto f = std::make_unique<frmCaja>(&db_, sesion_, dialogos_);
    EXPECT_TRUE(f->LlenarCodigo());
    ArgumentosLlenarForm a;
    a.AvisarError = false;
    EXPECT_TRUE(f->Local_LlenarForm(a));
    f->cmbCaja()->setCurrentIndex(0);
    emit f->cmbCaja()->activated(0);
    return f;
  }
  // What the register window shows is what its rows add up to.
  void cajaIgualAFilas(frmCaja& f) {
    f.Recargar();
    EXPECT_EQ(f.TotalIngresos(), ingresosGuardados());
    EXPECT_EQ(f.TotalEgresos(), egresosGuardados());
    EXPECT_EQ(f.lblHaber()->text(), dinero(f.TotalIngresos()));
    EXPECT_EQ(f.lblDebe()->text(), dinero(f.TotalEgresos()));
    EXPECT_EQ(f.lblSaldo()->text(), dinero(f.Saldo()));
  }

  // A modal window of kind T as the cashier works it: `pasos` on it once it
  // is up; `visto` tells whether it came.
  template <class T>
  void alMostrarse(std::function<void(T&)> pasos, bool& visto) {
    visto = false;
    auto* reloj = new QTimer;
    reloj->setInterval(5);
    QObject::connect(reloj, &QTimer::timeout, reloj, [reloj, pasos, &visto, intentos = 0]() mutable {
      auto* f = qobject_cast<T*>(QApplication::activeModalWidget());
      if (!f && ++intentos < 400) return;
      reloj->stop();
      reloj->deleteLater();
      if (!f) return;
      visto = true;
      pasos(*f);
    });
    reloj->start();
  }
  void alPagar(std::function<void(frmFormaDePago&)> pasos) { alMostrarse<frmFormaDePago>(std::move(pasos), pagoVisto_); }
  bool pagoVisto_ = false;

  CompaniaDeLaTienda compania_;
  ServiciosDineroMonedas dinero_;
  CajaDeLaEstacion caja_{db_};
  CacheCaja cache_;
  SesionCaja sesion_;
  std::unique_ptr<CobroPosteoVenta> cobro_;
  std::unique_ptr<PosteoVenta> posteo_;
  std::shared_ptr<VentanasCobroQt> pago_;
  DialogosCajaQt dialogosVenta_;
  std::shared_ptr<DialogosGrabados> dialogos_;
  std::unique_ptr<frmCaja> ventanaCaja_;
};

TEST_P(JornadaUnaCaja, UnDiaEnUnaCajaDeUnaTiendaNueva) {
  // The cashier refunds returns by the box, as the posting asks the
  // session's rights.
  SeguridadDePrueba seguridad;
  seguridad.concedidos = {610};
  // ---- the register opens with a float of 100
  ventanaCaja_ = abrirCaja();
  frmCaja& caja = *ventanaCaja_;
  dialogos_->montos = {M("100")};
  caja.bApertura_Click();
  ASSERT_EQ(texto("SELECT COUNT(*) FROM CajasEstado WHERE idCaja = 'C1' AND Abierta = 1"), QStringLiteral("1"));
  cajaIgualAFilas(caja);
  EXPECT_EQ(caja.Saldo(), M("100"));

  // ---- the first sale: 3 A at 4,50 and 1 X at 6,75 (20,25 before VAT),
  // 10 % off the document
  frmPos01& f = ventanaConVenta();
  vender(f, "A", "3");
  vender(f, "X", "1");
  ASSERT_EQ(f.Venta().Renglones().RenglonesNoQuitados(), 2);
  EXPECT_EQ(f.Venta().Renglones().Linea(1).Cant, M("3"));
  EXPECT_EQ(f.Venta().Renglones().Linea(1).PrecioUnitario, M("4.50"));
  EXPECT_EQ(f.Venta().Renglones().Linea(2).PrecioUnitario, M("6.75"));
  // "Descuento", the document's discount, 10 % typed in the amount prompt.
  bool montoVisto = false;
  alMostrarse<frmPedirMonto>(
      [](frmPedirMonto& d) {
        d.txtMonto()->setFocus();
        d.txtMonto()->selectAll();
        QTest::keyClicks(d.txtMonto(), QStringLiteral("10%"));
      },
      montoVisto);
  menus.clear();
  f.bDescuento_->click();
  if (!menus.empty()) f.mnuDescuentoGlobal_->trigger();
  esperar();
  EXPECT_TRUE(montoVisto) << "no discount prompt shown";
  EXPECT_EQ(f.Venta().DescuentoGlobal(), M("2.03"));
  const TotalesVenta t = f.Venta().TotalesVentaParaRepintar();
  EXPECT_EQ(TotalesDocumentoVenta::EnCentimos(t.Total), M("21.14"));
  const QString subTotalEnPantalla = f.txtSubTotal_->text(), descuentoEnPantalla = f.txtDescuentoTotal_->text(),
                netoEnPantalla = f.txtNeto_->text(), impuestoEnPantalla = f.txtImpuesto_->text(),
                totalEnPantalla = f.txtTotalPagar_->text();

  // Paid 10 by debit card and 20 in cash: the window gives 8,86 back.
  QString aPagar, restaTrasTarjeta, vuelto, resta;
  alPagar([&](frmFormaDePago& p) {
    aPagar = p.lbl(1)->text();
    p.comboFormaPago()->setCurrentIndex(p.comboFormaPago()->findText(QStringLiteral("TDEBITO")));
    p.comboFormaPago()->setFocus();
    esperar();
    enter(p.comboFormaPago());
    teclear(p.txtNumero(), "4411");
    enter(p.txtNumero());
    enter(p.cmbPunto());
    teclear(p.txtMonto(), "10");
    enter(p.txtMonto());
    restaTrasTarjeta = p.txtTResta()->text();
    p.comboFormaPago()->setCurrentIndex(p.comboFormaPago()->findText(QStringLiteral("EFECTIVO")));
    p.comboFormaPago()->setFocus();
    esperar();
    enter(p.comboFormaPago());
    teclear(p.txtMonto(), "20");
    mensajes_.responder(vb::Yes);
    enter(p.txtMonto());
    vuelto = p.lbl(1)->text();
    resta = p.txtTResta()->text();
  });
  // F9: the till asks before it validates.
  mensajes_.limpiar();
  mensajes_.responder(vb::OK);
  tecla(f.cmbItem_, Qt::Key_F9);
  esperar();
  EXPECT_TRUE(pagoVisto_) << "no payment window shown";
  EXPECT_EQ(aPagar, dinero(M("21.14")));
  EXPECT_EQ(restaTrasTarjeta, dinero(M("11.14")));
  EXPECT_EQ(vuelto, dinero(M("8.86")));
  EXPECT_EQ(resta, dinero(Monto()));

  const qint32 venta = texto("SELECT MAX(idVenta) FROM Ventas").toInt();
  ASSERT_GT(venta, 0) << "the sale was not stored";
  EXPECT_EQ(columnaVenta("GranTotal", venta), M("21.14"));
  EXPECT_EQ(columnaVenta("OtroDescuento", venta), M("2.03"));
  EXPECT_EQ(texto(QStringLiteral("SELECT VentaRealizada FROM Ventas WHERE idVenta = %1").arg(venta)).toInt(), 1);
  EXPECT_EQ(texto(QStringLiteral("SELECT Estacion FROM Ventas WHERE idVenta = %1").arg(venta)), reales::Estacion(1));
  EXPECT_EQ(texto(QStringLiteral("SELECT idCompania FROM Ventas WHERE idVenta = %1").arg(venta)),
            compania_.datos.idCompania);
  // The screen showed the stored total.
  // The screen showed the stored figures.
  EXPECT_EQ(totalEnPantalla, dinero(columnaVenta("GranTotal", venta)));
  EXPECT_EQ(descuentoEnPantalla, QStringLiteral("(10%) ") + dinero(columnaVenta("Descuentos", venta) + columnaVenta("OtroDescuento", venta)));
  EXPECT_EQ(impuestoEnPantalla, dinero(columnaVenta("Impuestos", venta)));
  EXPECT_EQ(subTotalEnPantalla, dinero(columnaVenta("SubTotal", venta)));
  EXPECT_EQ(netoEnPantalla, dinero(columnaVenta("Neto", venta)));
  // The tax rows, with their rounding, say what the header says.
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Impuesto + RedImpuesto) FROM Ventas_Impuestos WHERE idVenta = %1")
                      .arg(venta)),
            columnaVenta("Impuestos", venta));
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(BaseImponible) FROM Ventas_Impuestos WHERE idVenta = %1").arg(venta)),
            columnaVenta("Neto", venta));
  // The cash took 11,14 of the 20 (the change came off it), the card 10.
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja WHERE idVenta = %1 AND idFormaDePago = "
                                 "'EFECTIVO'").arg(venta)),
            M("11.14"));
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja WHERE idVenta = %1 AND idFormaDePago = "
                                 "'TDEBITO'").arg(venta)),
            M("10"));
  EXPECT_EQ(texto(QStringLiteral("SELECT idPuntoVenta FROM MovimientoCaja WHERE idVenta = %1 AND idFormaDePago = "
                                 "'TDEBITO'").arg(venta)),
            QStringLiteral("P1"));
  // The invoice number from the branch's series, shown on the till.
  const QString numero =
      texto(QStringLiteral("SELECT Numero FROM Documentos WHERE idVenta = %1 AND Tipo = 0").arg(venta));
  EXPECT_EQ(numero, QStringLiteral("1"));
  EXPECT_EQ(f.lblNumeracion_[0]->text(), QStringLiteral("00001"));
  EXPECT_EQ(f.lblNumeracion_[0]->toolTip(), QStringLiteral("Emisión: ") + fechaDocumento(venta, 0));
  captura("pos-venta");
  cajaIgualAFilas(caja);
  EXPECT_EQ(caja.TotalIngresos(), M("121.14"));

  // ---- one of the 3 A comes back: the refund is what was paid for it,
  // its share of the discount off (4,50 less 0,45, plus 16 %)
  ASSERT_TRUE(f.AbrirVentaGuardada(0, venta));
  mensajes_.limpiar();
  f.PrepararDevolucion(true);
  ASSERT_TRUE(f.Venta().EsDevolucion() || f.Venta().Renglones().RenglonesNoQuitados() > 0);
  ASSERT_TRUE(f.Venta().Renglones().EliminarItem(2));
  {
    // The cashier types the units given back in the line's quantity.
    LineaVenta l = f.Venta().Renglones().Linea(1);
    EstadoEntradaPos estado;
    estado.CantidadEditada = true;
    CamposEntradaPos::ValidarCantidad(QStringLiteral("1"), true, estado, l);
    estado.EditandoLineaListada = true;
    ASSERT_TRUE(AgregadoLineaPos::Agregar(f.Venta(), l, estado, QString(), false, 0, 1).Agregada);
  }
  f.RepintarLista(0, true);
  f.RepintarTotal();
  EXPECT_TRUE(f.Venta().EsDevolucion());
  QString reintegroMostrado;
  alPagar([&](frmFormaDePago& p) {
    reintegroMostrado = p.lbl(1)->text();
    p.comboFormaPago()->setCurrentIndex(p.comboFormaPago()->findText(QStringLiteral("EFECTIVO")));
    p.comboFormaPago()->setFocus();
    esperar();
    enter(p.comboFormaPago());
    mensajes_.responder(vb::Yes);
    enter(p.txtMonto());
  });
  mensajes_.limpiar();
  mensajes_.responder(vb::OK);
  tecla(f.cmbItem_, Qt::Key_F9);
  esperar();
  EXPECT_TRUE(pagoVisto_) << "no payment window shown";
  const qint32 devolucion = texto("SELECT MAX(idVenta) FROM Ventas").toInt();
  ASSERT_GT(devolucion, venta) << "the return was not stored";
  EXPECT_EQ(reintegroMostrado, dinero(M("4.70")));
  EXPECT_EQ(columnaVenta("GranTotal", devolucion), M("-4.70"));
  // The till shows the return as it was stored, with its credit note.
  EXPECT_EQ(f.txtTotalPagar_->text(), dinero(columnaVenta("GranTotal", devolucion)));
  EXPECT_EQ(f.txtImpuesto_->text(), dinero(columnaVenta("Impuestos", devolucion)));
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Impuesto + RedImpuesto) FROM Ventas_Impuestos WHERE idVenta = %1")
                      .arg(devolucion)),
            columnaVenta("Impuestos", devolucion));
  EXPECT_EQ(texto(QStringLiteral("SELECT idVentaAfectada FROM Ventas WHERE idVenta = %1").arg(devolucion)).toInt(),
            venta);
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja WHERE idVenta = %1").arg(devolucion)),
            M("-4.70"));
  // Its credit note from the branch's series.
  EXPECT_EQ(texto(QStringLiteral("SELECT Numero FROM Documentos WHERE idVenta = %1 AND Tipo = 6").arg(devolucion)),
            QStringLiteral("1"));
  EXPECT_TRUE(f.lblNumeracion_[0]->text().isEmpty()) << f.lblNumeracion_[0]->text().toStdString();
  EXPECT_EQ(f.lblNumeracion_[1]->text(), QStringLiteral("00001"));
  EXPECT_EQ(f.lblNumeracion_[1]->toolTip(), QStringLiteral("Emisión: ") + fechaDocumento(devolucion, 6));
  EXPECT_EQ(texto("SELECT Cantidad FROM Cantidades WHERE idItem = 'A'").toDouble(), 48.0);
  cajaIgualAFilas(caja);
  EXPECT_EQ(caja.TotalEgresos(), M("4.70"));

  // ---- a basket left on hold stores nothing and moves no money
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("DEF");
  ASSERT_TRUE(f.Local_LlenarForm(a));
  vender(f, "X", "2");
  const QString ventas = texto("SELECT COUNT(*) FROM Ventas");
  f.PonerEnEspera();
  EXPECT_TRUE(f.VentaEnEspera());
  EXPECT_EQ(texto("SELECT COUNT(*) FROM Ventas"), ventas);
  cajaIgualAFilas(caja);

  // ---- the shift's close, counted blind: the cash note by note (1 of 100, 1 of
  // 5, 1 of 1 and 1 of 0,50 for the 106,44 the drawer should hold), the
  // card declared at its 10, and a float of 50 left for tomorrow
  const Monto ingresos = caja.TotalIngresos(), egresos = caja.TotalEgresos();
  const QString moneda = texto("SELECT idMoneda FROM Companias");
  Monto contado;
  auto conciliacion = std::make_shared<ConciliacionCajaVentana>(db_, sesion_, *dialogos_, true, nullptr, cache_);
  conciliacion->Mostrar = [&](frmResumenMovimientoCaja& v) {
    v.ContarDinero = [&](QWidget*) {
      frmContarDinero c(&db_, moneda);
      c.show();
      for (const auto& [fila, cantidad] : {std::pair{0, "1"}, std::pair{4, "1"}, std::pair{5, "1"}, std::pair{6, "1"}}) {
        c.txtCantidad(fila)->setFocus();
        teclear(c.txtCantidad(fila), cantidad);
        QTest::keyClick(c.txtCantidad(fila), Qt::Key_Return);
      }
      contado = c.TotalGeneral();
      return contado;
    };
    for (int i = 0; i < v.Lista()->topLevelItemCount(); ++i) v.DeclararRenglon(i);
    v.BotonAceptar()->click();
  };
  caja.show();
  captura("caja-antes-del-cierre");
  RegistroServicios::Instalar<IConciliacionCaja>(conciliacion);
  dialogos_->montos = {M("10"), M("50")};
  caja.bCierre_Click();
  EXPECT_EQ(contado, M("106.50"));
  ASSERT_EQ(texto("SELECT COUNT(*) FROM JornadaCaja"), QStringLiteral("1"));
  // The count's 0,06 over went into the shift before its closing read it.
  const Monto sobrante = monto(QStringLiteral(
      "SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCaja WHERE idOperacionCaja = 'SOBRANTE'"));
  EXPECT_EQ(sobrante, M("0.06"));
  EXPECT_EQ(monto(QStringLiteral("SELECT Ingresos FROM JornadaCaja")), ingresos + sobrante);
  EXPECT_EQ(monto(QStringLiteral("SELECT Egresos FROM JornadaCaja")), egresos);
  EXPECT_EQ(monto(QStringLiteral("SELECT MontoCierre FROM JornadaCaja")), ingresos + sobrante - egresos);
  EXPECT_EQ(monto(QStringLiteral("SELECT SaldoRestante FROM JornadaCaja")), M("50"));
  EXPECT_FALSE(dialogos_->enTransaccion);
  // After the close the window shows the float the next shift starts with.
  cajaIgualAFilas(caja);
  EXPECT_TRUE(caja.windowTitle().endsWith(QStringLiteral(" CERRADA"))) << caja.windowTitle().toStdString();
  caja.show();
  esperar();
  // Every button of the window shows its whole caption.
  for (QPushButton* b : caja.findChildren<QPushButton*>()) {
    const QString leyenda = b->text().remove(u'&');
    if (b->isVisible() && !leyenda.isEmpty())
      EXPECT_GT(b->width(), b->fontMetrics().horizontalAdvance(leyenda)) << leyenda.toStdString();
  }
  // The movements take the window's height, not the shifts waiting.
  EXPECT_GT(caja.rpCaja()->height(), caja.lstPendientes()->height());
  captura("caja-cierre");
}

// A cashier's whole day under her group's rights as the permission tree
// grants them (the installed security service answers; no "Vender al
// cliente DEF"): the shift opened with a float, a named customer's sale
// paid by card and cash, a walk-in sale to the counter customer, the first
// invoice returned whole, a sale beyond the stock under "Vender sin
// existencia", and the shift closed with its cash counted. Each figure
// the register shows and the shift keeps is what the rows add up to.
TEST_P(JornadaUnaCaja, UnDiaDeUnaCajeraConLosDerechosDeSuGrupo) {
  // The security service of the program, on this database, for the day.
  auto seguridad = std::make_shared<Seguridad>(db_);
  RegistroServicios::Instalar<ServiciosSeguridad>(seguridad);
  struct AlTerminar {
    ~AlTerminar() {
      RegistroServicios::Retirar<ServiciosSeguridad>();
      UsuarioActual::establecer(QString());
    }
  } alTerminar;
  sql(QStringLiteral("INSERT INTO Grupos (idGrupo, Descripcion) VALUES ('CAJEROS', 'CAJEROS')"));
  sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, Descripcion, idGrupo, PermitirAcceso) "
                     "VALUES ('ANA', 'ANA', 'CAJEROS', 1)"));
  // The hub, the register window, open and close; the till, validating
  // with the salesperson "DEF", the invoice and the credit note, returns
  // refunded in cash, selling short.
  for (qint32 p : {50000000, 52000000, frmCaja::kPermiso, frmPos01::kPermisoVentana, 74000000,
                   frmCaja::kPermisoAbrirCerrar, 547, 289, 173, 174, 409, 264, 20059, 458, 610, 158})
    sql(QStringLiteral("INSERT INTO Permisos (GrupoCliente, idGrupo, idModulo, Permiso) "
                       "VALUES ('DEF', 'CAJEROS', 'VELMORA', %1)").arg(p));
  UsuarioActual::establecer(QStringLiteral("ANA"));
  entorno_->delGrupo = true;
  sql(QStringLiteral(
      "INSERT INTO Clientes (idCliente, Activo, Descripcion, RIF, Direccion, DiasCredito, DiasTolerancia, "
      "LimiteCredito, TipoCliente, PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, idZona, "
      "idGrupoCliente, FacturarPuertoLibre) VALUES ('J312345679', 1, 'FERRETERIA LA LLAVE', 'J-31234567-9', "
      "'AV. BOLIVAR, VALENCIA', 0, 0, 0, 1, 1, 'DEF', 'DEF', 'DEF', 'DEF', 0)"));
  const auto ventaDe = [&](const char* columna, qint32 id) {
    return texto(QStringLiteral("SELECT %1 FROM Ventas WHERE idVenta = %2").arg(QLatin1String(columna)).arg(id));
  };
  const auto cobrado = [&](qint32 id, const char* forma) {
    return monto(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCaja WHERE idVenta = %1 AND "
                                "idFormaDePago = '%2'").arg(id).arg(QLatin1String(forma)));
  };
  const auto existencia = [&](const char* item) {
    return texto(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE idItem = '%1'").arg(QLatin1String(item)))
        .toDouble();
  };
  const auto efectivoExacto = [&] {
    alPagar([&](frmFormaDePago& p) {
      p.comboFormaPago()->setCurrentIndex(p.comboFormaPago()->findText(QStringLiteral("EFECTIVO")));
      p.comboFormaPago()->setFocus();
      esperar();
      enter(p.comboFormaPago());
      mensajes_.responder(vb::Yes);
      enter(p.txtMonto());
    });
  };
  const auto validar = [&](frmPos01& f) {
    mensajes_.responder(vb::OK);
    tecla(f.cmbItem_, Qt::Key_F9);
    esperar();
    EXPECT_TRUE(pagoVisto_) << "no payment window shown";
    return texto("SELECT MAX(idVenta) FROM Ventas").toInt();
  };
  const auto nuevaVenta = [&](frmPos01& f, const char* cliente) {
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ArgumentosLlenarForm a;
    a.id = QString::fromLatin1(cliente);
    ASSERT_TRUE(f.Local_LlenarForm(a));
  };

  // ---- the shift opens with a float of 100
  ventanaCaja_ = abrirCaja();
  frmCaja& caja = *ventanaCaja_;
  ASSERT_TRUE(caja.PermisoOK());
  dialogos_->montos = {M("100")};
  caja.bApertura_Click();
  ASSERT_EQ(texto("SELECT COUNT(*) FROM CajasEstado WHERE idCaja = 'C1' AND Abierta = 1"), QStringLiteral("1"));

  // ---- 3 A for the hardware shop, 15,66: 10 by debit card, 10 in cash
  frmPos01& f = ventana();
  ASSERT_TRUE(f.PermisoOK());
  nuevaVenta(f, "J312345679");
  vender(f, "A", "3");
  alPagar([&](frmFormaDePago& p) {
    p.comboFormaPago()->setCurrentIndex(p.comboFormaPago()->findText(QStringLiteral("TDEBITO")));
    p.comboFormaPago()->setFocus();
    esperar();
    enter(p.comboFormaPago());
    teclear(p.txtNumero(), "4411");
    enter(p.txtNumero());
    enter(p.cmbPunto());
    teclear(p.txtMonto(), "10");
    enter(p.txtMonto());
    p.comboFormaPago()->setCurrentIndex(p.comboFormaPago()->findText(QStringLiteral("EFECTIVO")));
    p.comboFormaPago()->setFocus();
    esperar();
    enter(p.comboFormaPago());
    teclear(p.txtMonto(), "10");
    mensajes_.responder(vb::Yes);
    enter(p.txtMonto());
  });
  const qint32 primera = validar(f);
  ASSERT_GT(primera, 0) << "the first sale was not stored";
  EXPECT_EQ(ventaDe("idCliente", primera), QStringLiteral("J312345679"));
  EXPECT_EQ(columnaVenta("GranTotal", primera), M("15.66"));
  EXPECT_EQ(cobrado(primera, "TDEBITO"), M("10"));
  EXPECT_EQ(cobrado(primera, "EFECTIVO"), M("5.66"));
  cajaIgualAFilas(caja);

  // ---- a walk-in buys 1 X, 7,83 in cash: no buyer asked for
  nuevaVenta(f, "DEF");
  vender(f, "X", "1");
  efectivoExacto();
  const qint32 contado = validar(f);
  ASSERT_GT(contado, primera) << "the walk-in sale was not stored";
  EXPECT_EQ(ventaDe("idCliente", contado), QStringLiteral("DEF"));
  EXPECT_EQ(columnaVenta("GranTotal", contado), M("7.83"));
  EXPECT_EQ(cobrado(contado, "EFECTIVO"), M("7.83"));
  cajaIgualAFilas(caja);

  // ---- the hardware shop brings the 3 A back: its own credit note, the
  // 15,66 refunded in cash
  ASSERT_TRUE(f.AbrirVentaGuardada(0, primera));
  efectivoExacto();
  mensajes_.responder(vb::OK);  // "¿Seguro desea validar esta devolución?"
  f.PrepararDevolucion(false);
  esperar();
  EXPECT_TRUE(pagoVisto_) << "no payment window shown for the return";
  const qint32 devolucion = texto("SELECT MAX(idVenta) FROM Ventas").toInt();
  ASSERT_GT(devolucion, contado) << "the return was not stored";
  EXPECT_EQ(ventaDe("idVentaAfectada", devolucion).toInt(), primera);
  EXPECT_EQ(ventaDe("idCliente", devolucion), QStringLiteral("J312345679"));
  EXPECT_EQ(columnaVenta("GranTotal", devolucion), M("-15.66"));
  EXPECT_EQ(cobrado(devolucion, "EFECTIVO"), M("-15.66"));
  EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM Documentos WHERE idVenta = %1 AND Tipo = 6").arg(devolucion)),
            QStringLiteral("1"));
  EXPECT_EQ(existencia("A"), 50.0);
  cajaIgualAFilas(caja);

  // ---- 60 X against the 49 left, after the question, 469,80 in cash
  nuevaVenta(f, "DEF");
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);  // "Se está a punto de procesar un artículo con cantidad cero o insuficiente"
  vender(f, "X", "60");
  ASSERT_EQ(f.Venta().Renglones().RenglonesNoQuitados(), 1);
  efectivoExacto();
  const qint32 corta = validar(f);
  ASSERT_GT(corta, devolucion) << "the short-stock sale was not stored";
  EXPECT_EQ(columnaVenta("GranTotal", corta), M("469.80"));
  EXPECT_EQ(cobrado(corta, "EFECTIVO"), M("469.80"));
  EXPECT_EQ(existencia("X"), -11.0);
  cajaIgualAFilas(caja);
  EXPECT_EQ(caja.TotalIngresos(), M("100") + M("15.66") + M("7.83") + M("469.80"));
  EXPECT_EQ(caja.TotalEgresos(), M("15.66"));

  // ---- the close: the drawer counted at the 567,63 it should hold, the
  // card declared at its 10, a float of 50 left
  const Monto ingresos = caja.TotalIngresos(), egresos = caja.TotalEgresos();
  auto conciliacion = std::make_shared<ConciliacionCajaVentana>(db_, sesion_, *dialogos_, true, nullptr, cache_);
  conciliacion->Mostrar = [&](frmResumenMovimientoCaja& v) {
    v.ContarDinero = [&](QWidget*) { return M("567.63"); };
    for (int i = 0; i < v.Lista()->topLevelItemCount(); ++i) v.DeclararRenglon(i);
    v.BotonAceptar()->click();
  };
  RegistroServicios::Instalar<IConciliacionCaja>(conciliacion);
  dialogos_->montos = {M("10"), M("50")};
  caja.bCierre_Click();
  ASSERT_EQ(texto("SELECT COUNT(*) FROM JornadaCaja"), QStringLiteral("1"));
  EXPECT_EQ(monto(QStringLiteral("SELECT COALESCE(SUM(Monto), 0) FROM MovimientoCaja WHERE idOperacionCaja IN "
                                 "('SOBRANTE', 'FALTANTE')")),
            Monto());
  EXPECT_EQ(monto(QStringLiteral("SELECT Ingresos FROM JornadaCaja")), ingresos);
  EXPECT_EQ(monto(QStringLiteral("SELECT Egresos FROM JornadaCaja")), egresos);
  EXPECT_EQ(monto(QStringLiteral("SELECT MontoCierre FROM JornadaCaja")), ingresos - egresos);
  EXPECT_EQ(monto(QStringLiteral("SELECT SaldoRestante FROM JornadaCaja")), M("50"));
  EXPECT_TRUE(caja.windowTitle().endsWith(QStringLiteral(" CERRADA"))) << caja.windowTitle().toStdString();
  // The walk-in sales went through although the group may not sell to
  // "DEF" by right.
  EXPECT_EQ(entorno_->negados.count(168), 1u);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(JornadaUnaCaja);
