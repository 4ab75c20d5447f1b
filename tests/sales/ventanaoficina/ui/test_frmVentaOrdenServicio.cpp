// The office sales window handed a service order to invoice, on each
// engine: as the card opening does it (the order first, then the window
// filled and shown) the new sale is the order customer's with the order's
// service and supply-for-sale lines, read-only; the same order is not
// loaded twice, nor one another sale already invoiced.
#include <gtest/gtest.h>

#include <QLabel>

#include "PruebaVentaOficina.h"
#include "RegistroServicios.h"
#include "servicios/IOrdenesServicio.h"
#include "servicios/ServicioCuotaSolicitud.h"

namespace {

class OrdenesDePrueba : public IOrdenesServicio {
 public:
  // The customers the window told its sale's service lines.
  QStringList precargados;
  void PrecargarCliente(clsRenglonFactura&, const QString& idCliente) override { precargados << idCliente; }
  bool CargarRenglones(clsDB&, qint32, std::vector<LineaOrdenServicio>& l, QString&) override {
    l.clear();
    for (const qint32 tipo : {0, 2, 3}) {
      LineaOrdenServicio o;
      o.Tipo = tipo;
      o.idItem = QStringLiteral("A");
      o.Descripcion = QStringLiteral("RENGLON %1").arg(tipo);
      o.idLista = QStringLiteral("DEF");
      o.idDeposito = QStringLiteral("DEF");
      o.Cant = Monto(1);
      o.PrecioUnitario = Monto(40 + tipo);
      o.idOrdenServicioDetalle = 10 + tipo;
      l.push_back(o);
    }
    return true;
  }
};

class VentanaOrdenServicio : public PruebaVentaOficina {
 protected:
  void SetUp() override {
    PruebaVentaOficina::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ordenes_ = std::make_shared<OrdenesDePrueba>();
    RegistroServicios::Instalar<IOrdenesServicio>(ordenes_);
    ASSERT_TRUE(db_.EjecutarSQL(QStringLiteral("INSERT INTO OrdenServicios (idCliente, Valido) VALUES ('DEF', 1)")));
    orden_ = static_cast<qint32>(db_.UltimoIdInsertado());
  }
  void TearDown() override {
    RegistroServicios::Retirar<IOrdenesServicio>();
    PruebaVentaOficina::TearDown();
  }
  QVariant solicitud(qint32 id) const {
    ServicioCuotaSolicitud s;
    s.Orden.idOrden = id;
    s.Orden.idCliente = QStringLiteral("DEF");
    s.TodaLaOrden = true;
    return s.AMapa();
  }
  // The window as the card opening makes it with the order handed in.
  frmVenta& abrirCon(const QVariant& info, bool& aceptada) {
    ventana_ = std::make_unique<frmVenta>(entorno_, &db_);
    frmVenta& f = *ventana_;
    aceptada = static_cast<FichaRegistro&>(f).local_InfoAdicional_03(info);
    if (f.PermisoOK()) {
      EXPECT_TRUE(f.LlenarCodigo());
    }
    f.show();
    f.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    return f;
  }
  QStringList lineas(frmVenta& f) {
    QStringList r;
    if (!f.TieneVenta()) return r;
    const clsRenglonFactura& c = f.Venta().Renglones();
    for (qint32 i = 1; i <= c.Renglones(); ++i) {
      const LineaVenta& l = c.Linea(i);
      if (l.Quitado) continue;
      r << QStringLiteral("%1|%2|%3|%4")
               .arg(l.InfoCuota.idOrden)
               .arg(l.InfoCuota.Linea.idOrdenServicioDetalle)
               .arg(l.PrecioUnitario.toString())
               .arg(l.SoloLectura ? 1 : 0);
    }
    return r;
  }
  qint32 orden_ = 0;
  std::shared_ptr<OrdenesDePrueba> ordenes_;
};

TEST_P(VentanaOrdenServicio, LaVentaNuevaTraeLaOrdenEnteraDelCliente) {
  bool aceptada = false;
  frmVenta& f = abrirCon(solicitud(orden_), aceptada);
  EXPECT_TRUE(aceptada);
  // The supplies consumed are not sold.
  EXPECT_EQ(lineas(f), (QStringList{QStringLiteral("%1|10|40|1").arg(orden_), QStringLiteral("%1|12|42|1").arg(orden_)}));
  ASSERT_EQ(f.Venta().Renglones().OrdenesServicioCargadas().size(), 1u);
  EXPECT_EQ(f.Venta().Renglones().OrdenesServicioCargadas()[0].idOrden, orden_);
  EXPECT_EQ(f.CodigoDelCliente(), QStringLiteral("DEF"));
  EXPECT_TRUE(f.Agregar());
  // The window composes the sale: the customer's name, the lines list.
  auto* intro = f.findChild<QLabel*>(QStringLiteral("lbIntro"));
  auto* nombre = f.findChild<QLabel*>(QStringLiteral("txtNombreCliente"));
  ASSERT_TRUE(intro && nombre);
  EXPECT_FALSE(intro->isVisible());
  EXPECT_TRUE(nombre->isVisible());
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(VentanaOrdenServicio, NoCargaUnaOrdenFacturadaNiUnaSolicitudVacia) {
  const struct {
    const char* caso;
    bool facturada;
    QVariant info;
    QString mensaje;
  } casos[] = {
      {"invoiced by another sale", true, solicitud(orden_), QStringLiteral("Esta orden de servicios ya está facturada")},
      {"no order", false, QVariant(QVariantMap{}), QString()},
      {"an order that is not stored", false, solicitud(orden_ + 100),
       QStringLiteral("No se pudo leer la orden de servicios %1.").arg(orden_ + 100)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ASSERT_TRUE(db_.EjecutarSQLParam(QStringLiteral("UPDATE OrdenServicios SET idVenta = ? WHERE idOrden = ?"), nullptr,
                                     {c.facturada ? QVariant(7) : QVariant(QMetaType::fromType<qint32>()), orden_}));
    mensajes.limpiar();
    bool aceptada = true;
    frmVenta& f = abrirCon(c.info, aceptada);
    // Only a request without an order is refused as it is handed in; the
    // others when the window loads them.
    EXPECT_EQ(aceptada, c.mensaje.isEmpty() == false);
    EXPECT_TRUE(lineas(f).isEmpty());
    QStringList dichos;
    for (const auto& p : mensajes.preguntas()) dichos << p.texto;
    EXPECT_EQ(dichos, c.mensaje.isEmpty() ? QStringList{} : QStringList{c.mensaje});
  }
}

// A sale begun for a customer, and a kept one opened again, tell their
// service lines whose they are: a visit's line offers that customer's
// patients, as an order's line does; a realised sale takes no visit.
TEST_P(VentanaOrdenServicio, LaVentaLeDiceASusServiciosDeQuienEs) {
  ventanaConVenta();
  EXPECT_EQ(ordenes_->precargados, QStringList{QStringLiteral("DEF")});
  for (const bool guardada : {true, false}) {
    SCOPED_TRACE(guardada ? "kept" : "realised");
    ordenes_->precargados.clear();
    ASSERT_TRUE(db_.EjecutarSQLParam(
        QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania, VentaRealizada, "
                       "Borrador) VALUES ('DEF', 'DEF', 'DEF', 'DEF', ?, ?)"),
        nullptr, {guardada ? 0 : 1, guardada ? 1 : 0}));
    const qint32 venta = static_cast<qint32>(db_.UltimoIdInsertado());
    frmVenta& f = ventana();
    ordenes_->precargados.clear();
    ASSERT_TRUE(f.Venta().Abrir(venta, false));
    f.MostrarVentaCargada();
    EXPECT_EQ(ordenes_->precargados, guardada ? QStringList{QStringLiteral("DEF")} : QStringList{});
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(VentanaOrdenServicio);
