// The touch window handed a service order to invoice (offscreen, each
// engine), as the card opening does it: the order first, then the window
// filled and shown. The sale is the order customer's with the order's
// service and supply-for-sale lines; an order already invoiced is refused.
#include <gtest/gtest.h>

#include "PruebaPos03.h"
#include "servicios/IOrdenesServicio.h"
#include "servicios/ServicioCuotaSolicitud.h"
#include "venta/clsRegistroVenta.h"

namespace {

class OrdenesTouch : public IOrdenesServicio {
 public:
  bool CargarRenglones(clsDB&, qint32, std::vector<LineaOrdenServicio>& l, QString&) override {
    l.clear();
    for (const qint32 tipo : {0, 2, 3}) {
      LineaOrdenServicio o;
      o.Tipo = tipo;
      o.idItem = QStringLiteral("CAFE");
      o.Descripcion = QStringLiteral("RENGLON %1").arg(tipo);
      o.idLista = QStringLiteral("DEF");
      o.idDeposito = QStringLiteral("DEF");
      o.Cant = Monto(1);
      o.PrecioUnitario = Monto(20 + tipo);
      o.idOrdenServicioDetalle = 30 + tipo;
      l.push_back(o);
    }
    return true;
  }
  // The instalment picker: what it was given, and the instalment it picks
  // (none when idOrden is 0).
  InfoCuotaServicio SeleccionarCuotaServicio(const QString& idCliente) override {
    pedidos.push_back(idCliente);
    return elegida;
  }
  QStringList pedidos;
  InfoCuotaServicio elegida;
};

class frmPos03OrdenServicio : public PruebaPos03 {
 protected:
  void SetUp() override {
    PruebaPos03::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ordenes_ = std::make_shared<OrdenesTouch>();
    RegistroServicios::Instalar<IOrdenesServicio>(ordenes_);
    sql("INSERT INTO OrdenServicios (idCliente, Valido) VALUES ('C1', 1)");
    orden_ = valor(QStringLiteral("SELECT MAX(idOrden) FROM OrdenServicios")).toInt();
  }
  void TearDown() override {
    ventana_.reset();
    RegistroServicios::Retirar<IOrdenesServicio>();
    PruebaPos03::TearDown();
  }
  frmPos03& abrirCon(qint32 orden) {
    ServicioCuotaSolicitud s;
    s.Orden.idOrden = orden;
    s.Orden.idCliente = QStringLiteral("C1");
    s.TodaLaOrden = true;
    ventana_ = std::make_unique<frmPos03>(entorno_, &db_);
    frmPos03& f = *ventana_;
    f.Rutas = rutas_;
    f.PreguntarModoMenuboard = [] { return 1; };
    f.ElegirPuntoVistaPrevia = [](QString&) { return false; };
    static_cast<FichaRegistro&>(f).local_InfoAdicional_03(s.AMapa());
    if (f.PermisoOK()) {
      EXPECT_TRUE(f.LlenarCodigo());
    }
    f.resize(1200, 800);
    f.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
    return f;
  }
  QStringList lineas(frmPos03& f) {
    QStringList r;
    if (!f.TieneVenta()) return r;
    const clsRenglonFactura& c = f.Venta().Renglones();
    for (qint32 i = 1; i <= c.Renglones(); ++i)
      if (!c.Linea(i).Quitado)
        r << QStringLiteral("%1|%2").arg(c.Linea(i).InfoCuota.idOrden).arg(c.Linea(i).InfoCuota.Linea.idOrdenServicioDetalle);
    return r;
  }
  qint32 orden_ = 0;
  std::shared_ptr<OrdenesTouch> ordenes_;
};

TEST_P(frmPos03OrdenServicio, LaVentaTraeLaOrdenEnteraYNoUnaYaFacturada) {
  frmPos03& f = abrirCon(orden_);
  EXPECT_EQ(lineas(f), (QStringList{QStringLiteral("%1|30").arg(orden_), QStringLiteral("%1|32").arg(orden_)}));
  EXPECT_EQ(f.CodigoDelCliente(), QStringLiteral("C1"));
  EXPECT_TRUE(mensajes_.preguntas().empty());

  sql(QStringLiteral("UPDATE OrdenServicios SET idVenta = 5 WHERE idOrden = %1").arg(orden_));
  frmPos03& g = abrirCon(orden_);
  EXPECT_TRUE(lineas(g).isEmpty());
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Esta orden de servicios ya está facturada"));
}

// F5 picks one instalment of the customer's orders: the default customer
// preselects nobody, the picked order's customer becomes the sale's, and a
// cancelled pick adds nothing.
TEST_P(frmPos03OrdenServicio, F5AgregaUnaCuotaElegidaYTomaSuCliente) {
  ventana_ = std::make_unique<frmPos03>(entorno_, &db_);
  frmPos03& f = *ventana_;
  f.Rutas = rutas_;
  f.PreguntarModoMenuboard = [] { return 1; };
  f.ElegirPuntoVistaPrevia = [](QString&) { return false; };
  if (f.PermisoOK()) {
    EXPECT_TRUE(f.LlenarCodigo());
  }
  f.resize(1200, 800);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  ASSERT_TRUE(f.TieneVenta());
  f.CodigoDelCliente(QStringLiteral("DEF"));

  // Cancelled: nothing added, the customer stays.
  QTest::keyClick(&f, Qt::Key_F5);
  ASSERT_EQ(ordenes_->pedidos, QStringList{QString()});
  EXPECT_TRUE(lineas(f).isEmpty());
  EXPECT_EQ(f.CodigoDelCliente(), QStringLiteral("DEF"));

  std::vector<LineaOrdenServicio> l;
  QString razon;
  ASSERT_TRUE(ordenes_->CargarRenglones(db_, orden_, l, razon));
  ordenes_->elegida.idOrden = orden_;
  ordenes_->elegida.idCliente = QStringLiteral("C1");
  ordenes_->elegida.idCuota = -1;
  ordenes_->elegida.Linea = l.front();
  QTest::keyClick(&f, Qt::Key_F5);
  EXPECT_EQ(lineas(f), QStringList{QStringLiteral("%1|30").arg(orden_)});
  EXPECT_EQ(f.CodigoDelCliente(), QStringLiteral("C1"));
  // The same line again is refused; the customer now preselects.
  QTest::keyClick(&f, Qt::Key_F5);
  EXPECT_EQ(ordenes_->pedidos.back(), QStringLiteral("C1"));
  EXPECT_EQ(lineas(f).size(), 1);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(frmPos03OrdenServicio);
