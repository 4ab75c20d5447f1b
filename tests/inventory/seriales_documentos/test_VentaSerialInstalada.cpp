// A serialised item received through a goods entry and sold with the
// services the program installs (the core's, the sales floor's, the
// serials module and its entry window), on each engine, as the till, the
// touch till and the office window validate it through the sale's
// controller: the validation asks the serials in their window and checks
// them, the sale takes the serial out of stock, and annulling it gives the
// serial and the stock back.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "../../sales/venta/FalsosVenta.h"
#include "AyudaModal.h"
#include "PruebaDocumentosSeriales.h"
#include "ServiciosCompania.h"
#include "montaje/ui/RegistroVentas.h"
#include "nucleo/Core.h"
#include "seriales/IFabricaVentanaSeriales.h"
#include "seriales/ui/VentanaSeriales.h"
#include "seriales/ui/frmSerialesRenglones.h"
#include "servicios/ServiciosNucleo.h"
#include "venta/ServiciosValidacionVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

class CompaniaDEF : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
    return d;
  }
};

class VentaSerialInstalada : public PruebaDocumentosSeriales {
 protected:
  void SetUp() override {
    PruebaDocumentosSeriales::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db_.EsPrimaria(true);
    Core::EstablecerAplicacion(&db_, nullptr);
    PrestarServicio<ServiciosCompania>(&compania_);
    // As the program starts: the core, the sales floor, then the serials
    // module with its window.
    ServiciosNucleo::Instalar();
    RegistrarVentas();
    FabricaRenglonSeriales::Instalar();
    InstalarVentanaSeriales();
    // The sale's money is recorded beside it (the cash box is another
    // floor's).
    PrestarServicio<ICobroPosteoVenta>(&cobro_);
    entorno_->conceder({270});
  }
  void TearDown() override {
    RegistroServicios::Retirar<IFabricaVentanaSeriales>();
    PrestarServicio<ServiciosCompania>(nullptr);
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaDocumentosSeriales::TearDown();
  }

  // The user of the serial window types the serials, the last one
  // accepting it.
  static std::unique_ptr<BuscadorModal> usuario(QStringList seriales) {
    return alAbrir<frmSerialesRenglones>([seriales](frmSerialesRenglones* d) {
      for (const QString& s : seriales) {
        QLineEdit* e = d->cmbNuevoSerial()->lineEdit();
        QTest::keyClicks(e, s);
        QTest::keyClick(e, Qt::Key_Return);
      }
    });
  }

  // A sale of one Z to the walk-in customer, entered as a window enters
  // its lines (the line gets its serial entry).
  std::unique_ptr<clsRegistroVenta> ventaZ() {
    auto v = std::make_unique<clsRegistroVenta>(entorno_, clsRegistroVenta::FabricaRenglones{}, &db_);
    EncabezadoVenta e = v->Encabezado();
    e.idCliente = e.idUsuario = QStringLiteral("DEF");
    v->Encabezado(e);
    LineaVenta z = linea("Z", "1");
    z.PrecioUnitario = Monto(10);
    z.Exento = true;
    z.RequiereSeriales = true;
    z.CalcularTotales();
    bool condensar = false;
    EXPECT_GT(v->Renglones().InsertarRenglon(z, condensar, QString(), 0), 0);
    return v;
  }

  // The validated sale stored with the lines' own serial set.
  qint32 guardar(clsRegistroVenta& v) {
    ColeccionSerialesVenta otra;
    SolicitudPosteoVenta s = PruebaDocumentosSeriales::ventaZ(1, otra, {});
    s.Encabezado.idUsuario = QStringLiteral("DEF");
    s.Seriales = &v.Renglones().SerialesRenglones();
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
    EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
    return r.Encabezado.idVenta;
  }

  double existenciaZ() {
    return valor(QStringLiteral("SELECT SUM(Cantidad) FROM Cantidades WHERE idItem = 'Z' AND idDeposito = "
                                "'PRINCIPAL'"))
        .toDouble();
  }

  CompaniaDEF compania_;
  std::shared_ptr<EntornoFalso> entorno_ = std::make_shared<EntornoFalso>();
};

TEST_P(VentaSerialInstalada, LaValidacionPideLosSerialesYLosVerifica) {
  QString error;
  ASSERT_TRUE(mercancia(true, {"S-1", "S-2"}, "PRINCIPAL", error)) << error.toStdString();
  auto v = ventaZ();
  auto servicios = RegistroServicios::obtener<ServiciosValidacionVenta>();
  // No serial yet: the window asks, the user types one in stock.
  {
    auto u = usuario({QStringLiteral("S-1")});
    EXPECT_TRUE(servicios->LoopSerialesValidados(v->Renglones()));
  }
  EXPECT_EQ(v->Renglones().Seriales(1, 0).contains(QStringLiteral("S-1")), true) << v->Renglones().Seriales(1, 0).toStdString();
  for (const auto& p : mensajes_.preguntas())
    EXPECT_FALSE(p.texto.contains(QStringLiteral("no está disponible"))) << p.texto.toStdString();
  // Complete now: checked again without asking.
  EXPECT_TRUE(servicios->LoopSerialesValidados(v->Renglones()));

  const double antes = existenciaZ();
  const qint32 id = guardar(*v);
  ASSERT_GT(id, 0);
  EXPECT_EQ(donde("S-1"), QString());
  EXPECT_EQ(donde("S-2"), QStringLiteral("PRINCIPAL"));
  EXPECT_DOUBLE_EQ(existenciaZ(), antes - 1);

  // The sale annulled: the serial and its unit are in stock again.
  ASSERT_TRUE(v->Abrir(id, false));
  VentanaGrabadora ventana;
  bool devolucion = false, parcial = false, eliminada = false;
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  EXPECT_TRUE(v->Anular(devolucion, parcial, ventana, eliminada, true));
  for (const auto& p : mensajes_.preguntas()) EXPECT_FALSE(p.texto.contains(QStringLiteral("seriales"))) << p.texto.toStdString();
  EXPECT_EQ(donde("S-1"), QStringLiteral("PRINCIPAL"));
  EXPECT_DOUBLE_EQ(existenciaZ(), antes);
  EXPECT_EQ(valor(QStringLiteral("SELECT Anulado FROM Ventas WHERE idVenta = %1").arg(id)).toInt(), 1);
}

// The sale returned from the till: the return's line keeps the serial sold,
// the validation checks it without asking, and the return brings it back
// into stock.
TEST_P(VentaSerialInstalada, LaDevolucionDevuelveElSerialALaExistencia) {
  QString error;
  ASSERT_TRUE(mercancia(true, {"S-1"}, "PRINCIPAL", error)) << error.toStdString();
  auto v = ventaZ();
  auto servicios = RegistroServicios::obtener<ServiciosValidacionVenta>();
  {
    auto u = usuario({QStringLiteral("S-1")});
    ASSERT_TRUE(servicios->LoopSerialesValidados(v->Renglones()));
  }
  const qint32 id = guardar(*v);
  ASSERT_GT(id, 0);
  ASSERT_EQ(donde("S-1"), QString());

  ASSERT_TRUE(v->Abrir(id, false));
  bool agregar = false, preguntar = false;
  Monto descuento;
  PagosVenta pagos;
  ASSERT_TRUE(v->VentanaPrepararDevolucion(agregar, descuento, preguntar, pagos));
  ASSERT_EQ(v->Renglones().Renglones(), 1);
  EXPECT_LT(v->Renglones().Linea(1).Cant, Monto());
  mensajes_.limpiar();
  EXPECT_TRUE(servicios->LoopSerialesValidados(v->Renglones()));
  EXPECT_TRUE(mensajes_.preguntas().empty());

  ColeccionSerialesVenta otra;
  SolicitudPosteoVenta s = PruebaDocumentosSeriales::ventaZ(-1, otra, {});
  s.Encabezado.idUsuario = QStringLiteral("DEF");
  s.Encabezado.idVentaAfectada = id;
  s.Seriales = &v->Renglones().SerialesRenglones();
  const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  EXPECT_EQ(donde("S-1"), QStringLiteral("PRINCIPAL"));
}

// A serial the shop does not have is not sold: the window shows it and the
// user, unable to correct it, closes it.
TEST_P(VentaSerialInstalada, UnSerialQueNoEstaEnExistenciaNoSeVende) {
  QString error;
  ASSERT_TRUE(mercancia(true, {"S-1"}, "PRINCIPAL", error)) << error.toStdString();
  auto v = ventaZ();
  auto* c = dynamic_cast<ColeccionSerialesVenta*>(&v->Renglones().SerialesRenglones());
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->InsertarSerial(1, QStringLiteral("OTRO-9"), QStringLiteral("PRINCIPAL")));
  auto u = alAbrir<frmSerialesRenglones>([](frmSerialesRenglones* d) { d->close(); });
  EXPECT_FALSE(RegistroServicios::obtener<ServiciosValidacionVenta>()->LoopSerialesValidados(v->Renglones()));
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Necesita validar primero los seriales antes de continuar"));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(VentaSerialInstalada);
