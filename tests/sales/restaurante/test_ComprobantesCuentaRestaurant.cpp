// The slips the touch window asks for on an account: the pro-forma carries
// the company's registered name and tax id at the top, centred, and the
// company's country decides the no-amounts notice; on a station without a
// print queue the slips are shown on screen as their fixed-width text, and
// the pro-forma shown stamps the account. On each engine.
#include <gtest/gtest.h>

#include "IServicioReportes.h"
#include "MensajesGuionados.h"
#include "PruebaRestaurante.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "restaurante/ComprobantesCuentaRestaurant.h"
#include "restaurante/IProformaFiscal.h"
#include "restaurante/IVentanasRestaurante.h"

namespace {

// Plays a fiscal printer that is switched on and accepts every text, keeping each one so a test
// can read exactly what would have been printed.
class FiscalGrabada : public IProformaFiscal {
 public:
  std::vector<QString> textos;
  bool Habilitada() override { return true; }
  qint32 AnchoDNF() override { return 40; }
  bool ImprimirNoFiscal(const QString& texto, QString& serial, QString&) override {
    textos.push_back(texto);
    // The pro-forma test expects to find this serial stamped in SerialIFProforma after printing.
    serial = QStringLiteral("Z1A0001");
    return true;
  }
};

// Reports itself available and accepts every request, so a slip wrongly sent to the report service
// would be recorded here rather than turned away unnoticed.
class ReportesContados : public IServicioReportes {
 public:
  std::vector<Solicitud> pedidas;
  bool Disponible() const override { return true; }
  bool Reporte(const Solicitud& s) override {
    pedidas.push_back(s);
    return true;
  }
};

// Stands in for the screen: keeps title and lines of each slip in the order shown and reports
// success without opening a window.
class VistaGrabada : public IVentanasRestaurante {
 public:
  std::vector<std::pair<QString, QStringList>> vistas;
  bool MostrarComprobante(const QString& titulo, const QStringList& lineas, QString&) override {
    vistas.emplace_back(titulo, lineas);
    return true;
  }
};

}  // namespace

class ComprobantesCuenta : public PruebaRestaurante {
 protected:
  void SetUp() override {
    PruebaRestaurante::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked before any SQL runs here.
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('P1', 'Pizza')"));
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('P1', 'DEF', 1)"));
    venta_ = cuenta("SALON", "M1", "MESERO1");
    // One line on the account, 2 units at 5 for a net 10, so the slips have something to list.
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idUnidad, idVenta, Cant, PrecioUnitario, "
                       "PrecioTotalNeto, Quitado) VALUES (2, 'P1', 'DEF', %1, 2, 5, 10, 0)")
            .arg(venta_));
    // The services are registered globally, so TearDown withdraws all three, in reverse order,
    // before the base cleans up.
    RegistroServicios::Instalar<IProformaFiscal>(fiscal_);
    RegistroServicios::Instalar<IServicioReportes>(reportes_);
    RegistroServicios::Instalar<IVentanasRestaurante>(vista_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<IVentanasRestaurante>();
    RegistroServicios::Retirar<IServicioReportes>();
    RegistroServicios::Retirar<IProformaFiscal>();
    PruebaRestaurante::TearDown();
  }
  ComprobantesCuentaRestaurant comprobantes(bool venezolana) {
    ComprobantesCuentaRestaurant c(
        [](const QString&, const QStringList&) { return 2; }, [] { return 40; },
        [venezolana](DatosProforma& d) {
          d.NombreFiscal = QStringLiteral("EL FOGON C.A.");
          d.RIF = QStringLiteral("J-12345678-9");
          d.EsVenezuela = venezolana;
          d.SiglasImpuesto = QStringLiteral("IVA");
          d.Simbolo = QStringLiteral("Bs");
        },
        &db_);
    // A station without a print queue.
    c.Cola = [] { return QString(); };
    return c;
  }
  int venta_ = 0;
  MensajesGuionados mensajes_;
  // The fixture holds its own pointers to the fakes so tests can read the recordings; GoogleTest
  // builds a new fixture per test, so they start empty.
  std::shared_ptr<FiscalGrabada> fiscal_ = std::make_shared<FiscalGrabada>();
  std::shared_ptr<ReportesContados> reportes_ = std::make_shared<ReportesContados>();
  std::shared_ptr<VistaGrabada> vista_ = std::make_shared<VistaGrabada>();
};

TEST_P(ComprobantesCuenta, TheProformaOpensWithTheCompanysTexts) {
  // The notice is expected only when the company is Venezuelan and the amounts are left out;
  // either condition alone gives none.
  struct Caso {
    const char* nombre;
    bool venezolana, sinMontos, aviso;
  } casos[] = {{"with amounts", true, false, false},
               {"no amounts, Venezuelan company", true, true, true},
               {"no amounts, other company", false, true, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Clears the stamp of the previous case; otherwise the serial check at the end would pass on
    // the old value.
    sql(QStringLiteral("UPDATE Ventas SET SerialIFProforma = NULL"));
    fiscal_->textos.clear();
    QString motivo;
    ASSERT_TRUE(comprobantes(c.venezolana).ImprimirProforma(venta_, true, c.sinMontos, motivo))
        << motivo.toStdString();
    ASSERT_EQ(fiscal_->textos.size(), 1u);
    // Lines are separated by carriage returns; empty parts are dropped, so indexes 0 and 1 are the
    // first two lines with any content.
    const QStringList lineas = fiscal_->textos[0].split(u'\r', Qt::SkipEmptyParts);
    ASSERT_GE(lineas.size(), 3);
    // Centred in 40 columns: 13 characters leave 27 spare, 13 on the left, so the text ends at
    // column 26 and is padded to 40.
    EXPECT_EQ(lineas[0], QStringLiteral("EL FOGON C.A.").rightJustified(26).leftJustified(40));
    // The 12 characters of the tax id leave 28 spare, 14 on each side, so it also ends at column
    // 26.
    EXPECT_EQ(lineas[1], QStringLiteral("J-12345678-9").rightJustified(26).leftJustified(40));
    EXPECT_EQ(fiscal_->textos[0].contains(QStringLiteral("Estimado cliente")), c.aviso);
    EXPECT_EQ(valor(QStringLiteral("SELECT SerialIFProforma FROM Ventas WHERE idVenta = %1").arg(venta_)).toString(),
              "Z1A0001");
  }
}

TEST_P(ComprobantesCuenta, WithoutAQueueTheSlipsAreShownOnScreen) {
  QString motivo;
  EXPECT_TRUE(comprobantes(true).ImprimirAnulacion(venta_, motivo));
  ASSERT_EQ(vista_->vistas.size(), 1u);
  EXPECT_EQ(vista_->vistas[0].first, "Anulacion Cuenta");
  EXPECT_TRUE(vista_->vistas[0].second.join(u'\n').contains(QStringLiteral("ANULACION CUENTA")));
  // The fiscal printer is enabled in this test too, yet the slip must not reach it.
  EXPECT_TRUE(fiscal_->textos.empty());
  // The slip leaves the account as it was.
  EXPECT_TRUE(valor(QStringLiteral("SELECT SerialIFProforma FROM Ventas WHERE idVenta = %1").arg(venta_)).isNull());
  // The pro-forma shown is issued: the account is stamped.
  ASSERT_TRUE(comprobantes(true).ImprimirProforma(venta_, false, false, motivo)) << motivo.toStdString();
  // The view keeps accumulating, so the pro-forma is the second entry, after the cancellation
  // slip.
  ASSERT_EQ(vista_->vistas.size(), 2u);
  EXPECT_EQ(vista_->vistas[1].second.value(0), QStringLiteral("EL FOGON C.A.").rightJustified(26).leftJustified(40));
  // No fiscal printer supplied a serial here, so the stamp is a plain SI instead of a number such
  // as Z1A0001.
  EXPECT_EQ(valor(QStringLiteral("SELECT SerialIFProforma FROM Ventas WHERE idVenta = %1").arg(venta_)).toString(),
            "SI");
  // Nothing went looking for a printer.
  EXPECT_TRUE(reportes_->pedidas.empty());
}

VELMORA_EN_CADA_MOTOR(ComprobantesCuenta);
