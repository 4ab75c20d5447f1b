// The sale validation's services as the program installs them (the core's
// services, then the sales floor's registration), on each engine: every
// member answers from the database and the installed parts, none with the
// "not available" refusal of the interface. The steps installed over the
// validation and over the cash box refuse to go over nothing. The stored
// sale's payment on account asks the amount and the payment entry through
// the installed payments.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <memory>
#include <stdexcept>

#include "../hub/DispositivosDePrueba.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosCaja.h"
#include "ServiciosCompania.h"
#include "abonados/ServiciosValidacionVentaAbonados.h"
#include "caja/ServiciosCajaVentas.h"
#include "cobros/IVentanasCobro.h"
#include "documentos/IRutasEmisionFactura.h"
#include "garantia/ValidacionVentaConGarantia.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/clsRenglonFactura.h"
#include "montaje/ui/RegistroVentas.h"
#include "nucleo/Core.h"
#include "preguntas/IDialogosVenta.h"
#include "preguntas/PeticionMonto.h"
#include "servicios/ServiciosNucleo.h"
#include "venta/ICobrosVenta.h"
#include "venta/ServiciosValidacionVenta.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class CompaniaDEF : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
    return d;
  }
};

// The invoice routes of the installation, recorded: the report itself
// belongs to the reports.
class RutasAnotadas : public IRutasEmisionFactura {
 public:
  bool ImprimirFacturaReporte(qint32 idVenta, qint32 tipo) override {
    impresas << QStringLiteral("%1/%2").arg(idVenta).arg(tipo);
    return true;
  }
  QStringList impresas;
};

// The user of the amount window types 25.
class DialogosMonto : public IDialogosVenta {
 public:
  bool PedirMontoDocumento(PeticionMonto& p) override {
    propuesto = p.MontoPredeterminado;
    texto = p.Prompt;
    p.Valor = Monto(25);
    return true;
  }
  Monto propuesto;
  QString texto;
};

// The payment window the installed payment entry opens, answered as
// cancelled by its user.
class VentanaPagoAnotada : public IVentanasCobro {
 public:
  bool Disponible() const override { return true; }
  bool PrepararFormaDePago(const AperturaFormaDePago& a, PagosVenta&) override {
    aPagar = a.aPagar;
    ++abiertas;
    return true;
  }
  bool MostrarFormaDePago(const AperturaFormaDePago&, PagosVenta&) override { return false; }
  Monto aPagar;
  int abiertas = 0;
};

class ValidacionVentaInstalada : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Core::EstablecerAplicacion(&db_, nullptr);
    PrestarServicio<ServiciosCompania>(&compania_);
    // As the program starts: the core's services, then the sales floor's.
    ServiciosNucleo::Instalar();
    RegistrarVentas();
  }
  void TearDown() override {
    PrestarServicio<ServiciosCompania>(nullptr);
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaConEsquema::TearDown();
  }
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  void agregar(const char* item, const char* precio, const char* costo) {
    LineaVenta l;
    l.idItem = QString::fromLatin1(item);
    l.Descripcion = QStringLiteral("ITEM ") + l.idItem;
    l.idUnidad = QStringLiteral("UND");
    l.Cant = Monto(1);
    l.PrecioUnitario = M(precio);
    l.CostoUnitario = M(costo);
    l.CalcularTotales();
    bool condensar = false;
    lineas_.AgregarLinea(l, condensar);
  }
  static std::shared_ptr<ServiciosValidacionVenta> servicios() {
    return RegistroServicios::obtener<ServiciosValidacionVenta>();
  }
  // No message told that a part is missing.
  void sinFaltantes() {
    for (const auto& p : mensajes_.preguntas())
      EXPECT_FALSE(p.texto.contains(QStringLiteral("no está disponible"))) << p.texto.toStdString();
  }

  CompaniaDEF compania_;
  SeguridadDePrueba seguridad_;
  MensajesGuionados mensajes_;
  std::shared_ptr<ImpuestoLineasPorClase> tasas_ =
      std::make_shared<ImpuestoLineasPorClase>(M("0.16"), M("0.08"), M("0.31"));
  clsRenglonFactura lineas_{tasas_};
};

TEST_P(ValidacionVentaInstalada, LosPasosNoSeInstalanSobreNada) {
  EXPECT_THROW(ValidacionVentaConGarantia(nullptr), std::invalid_argument);
  EXPECT_THROW(ServiciosValidacionVentaAbonados(nullptr), std::invalid_argument);
  EXPECT_THROW(ServiciosCajaVentas(nullptr), std::invalid_argument);
  // The installed chain ends on the validation's own services, not on the
  // interface: the walk-in customer's sale goes through every check.
  ASSERT_TRUE(RegistroServicios::Instalado<ServiciosValidacionVenta>());
  EXPECT_TRUE(servicios()->LoopSerialesValidados(lineas_));
  sinFaltantes();
}

TEST_P(ValidacionVentaInstalada, ElPrecioBajoElCostoSeRechazaSalvoConElPermiso) {
  agregar("A", "10", "4");
  agregar("B", "5", "8");
  EXPECT_FALSE(servicios()->PrecioPorDebajoDelCostoOK(lineas_));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(
      QStringLiteral("El precio de este Item fue fijado por debajo del costo:\r\n\r\nRenglón: 2\r\nItem: B ITEM B")))
      << mensajes_.ultima().texto.toStdString();
  // The user who may sell below cost.
  seguridad_.concedidos = {470};
  EXPECT_TRUE(servicios()->PrecioPorDebajoDelCostoOK(lineas_));
  EXPECT_EQ(mensajes_.preguntas().size(), 1u);
}

TEST_P(ValidacionVentaInstalada, LaPropinaSeAgregaALaCuenta) {
  agregar("A", "30", "0");
  QString motivo;
  ASSERT_TRUE(servicios()->RefrescarTip(lineas_, M("0.10"), motivo)) << motivo.toStdString();
  ASSERT_EQ(lineas_.Renglones(), 2);
  EXPECT_TRUE(lineas_.Linea(2).EsTip);
  EXPECT_EQ(lineas_.Linea(2).PrecioUnitario, M("3"));
  // Again: the tip replaced, never added twice.
  ASSERT_TRUE(servicios()->RefrescarTip(lineas_, M("0.20"), motivo));
  EXPECT_EQ(lineas_.Renglones(), 2);
  EXPECT_EQ(lineas_.Linea(2).PrecioUnitario, M("6"));
  sinFaltantes();
}

TEST_P(ValidacionVentaInstalada, ElClienteConEsquemaDeRetencion) {
  sql(QStringLiteral("INSERT INTO EsquemaRetencionesImpuestos (idEsquema, Descripcion) VALUES ('ESP', 'ESPECIAL')"));
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, EsquemaRetencion) VALUES ('C1', 'UNO', 'ESP')"));
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, EsquemaRetencion) VALUES ('C2', 'DOS', 'DEF')"));
  const struct {
    const char* cliente;
    bool tiene;
  } casos[] = {{"C1", true}, {"C2", false}, {"NADIE", false}};
  for (const auto& c : casos)
    EXPECT_EQ(servicios()->ClienteTieneEsquemaRetencion(QString::fromLatin1(c.cliente)), c.tiene) << c.cliente;
}

TEST_P(ValidacionVentaInstalada, ElDocumentoEmitidoLlevaASuVentaYSeImprimeOtraVez) {
  sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCliente, VentaRealizada, GranTotal) VALUES (7, 'DEF', 1, 116)"));
  sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero) VALUES (7, 6, 15)"));
  const qint32 documento = valor(QStringLiteral("SELECT idFactura FROM Documentos WHERE idVenta = 7")).toInt();
  const ServiciosValidacionVenta::VentaDocumento v = servicios()->VentaDeDocumento(documento);
  EXPECT_EQ(v.idVenta, 7);
  EXPECT_EQ(v.tipo, 6);
  EXPECT_EQ(v.total, Monto(116));
  EXPECT_EQ(servicios()->VentaDeDocumento(documento + 100).idVenta, 0);

  auto rutas = std::make_shared<RutasAnotadas>();
  RegistroServicios::Instalar<IRutasEmisionFactura>(rutas);
  QString motivo;
  EXPECT_TRUE(servicios()->ImprimirFacturaVenta(7, 6, motivo));
  EXPECT_TRUE(motivo.isEmpty());
  EXPECT_EQ(rutas->impresas, QStringList{QStringLiteral("7/6")});
}

// The payment on account of a stored sale: the amount window proposes
// what remains, and the payment entry opens on the window of payments.
TEST_P(ValidacionVentaInstalada, ElAbonoPideElMontoYLaFormaDePago) {
  auto cobros = RegistroServicios::obtener<ICobrosVenta>();
  DialogosMonto dialogos;
  PrestarServicio<IDialogosVenta>(&dialogos);
  Monto monto(40);
  EXPECT_TRUE(cobros->PedirMonto(QStringLiteral("Favor introduzca el monto a abonar"), monto));
  EXPECT_EQ(monto, Monto(25));
  EXPECT_EQ(dialogos.propuesto, Monto(40));
  EXPECT_EQ(dialogos.texto, QStringLiteral("Favor introduzca el monto a abonar"));
  PrestarServicio<IDialogosVenta>(nullptr);

  auto ventana = std::make_shared<VentanaPagoAnotada>();
  RegistroServicios::Instalar<IVentanasCobro>(ventana);
  PagosVenta pagos;
  EXPECT_FALSE(cobros->SolicitarFormaDePago(nullptr, pagos, Monto(25), 1, 0));
  EXPECT_EQ(ventana->abiertas, 1);
  EXPECT_EQ(ventana->aPagar, Monto(25));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ValidacionVentaInstalada);
