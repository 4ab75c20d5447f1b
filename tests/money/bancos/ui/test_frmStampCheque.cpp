// The cheque window of the fiscal printer on the simulated BMC printer: the
// front filled with the company's name, the amount and the server's date;
// the magnetic-ink line read by its button; what the opener reads after the
// window was closed either way; nothing shown without a printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "SimuladorBMC.h"
#include "bancos/ui/FabricaVentanaStampCheque.h"
#include "bancos/ui/frmStampCheque.h"
#include "drivers/IRelojMonotono.h"
#include "drivers/bmc/ImpresoraBMC.h"
#include "entradas/basImpresoraFiscal.h"
#include "impresora/ControladorImpresoraFiscal.h"
#include "impresora/FabricaImpresorasFiscales.h"
#include "perifericos/PuertoSerieQt.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// A second a look: a silent printer times out without a real wait.
class RelojRapido : public IRelojMonotono {
 public:
  qint64 AhoraMs() override { return t_ += 1000; }
  qint64 t_ = 0;
};

class CompaniaCheque : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = QStringLiteral("DEF");
    d.Descripcion = QStringLiteral("DISTRIBUIDORA ACME, C.A.");
    d.NombreComercial = QStringLiteral("ACME");
    return d;
  }
};

// The server's clock is not the workstation's.
class SeguridadCheque : public ServiciosSeguridad {
 public:
  QDateTime servidor{QDate(2026, 3, 5), QTime(10, 30)};
  int consultas = 0;
  QDateTime FechaHoraServidor(bool sincronizar) override {
    ++consultas;
    EXPECT_FALSE(sincronizar);
    return servidor;
  }
};

class VentanaCheque : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sim.valido());
    ASSERT_TRUE(dir.isValid());
    localeAnterior_ = QLocale();
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Venezuela));
    const QString ruta = sim.Ruta();
    const QString traza = dir.filePath(QStringLiteral("traza.txt"));
    // The workstation's "COM3" is the simulated printer.
    FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC, [ruta, traza]() -> std::unique_ptr<IImpresoraFiscal> {
      return std::make_unique<ImpresoraBMC>(std::make_unique<PuertoSerieQt>([ruta](const QString&) { return ruta; }),
                                            std::make_unique<RelojRapido>(), nullptr, AjustesBMC(), traza);
    });
    cfg.Habilitada = true;
    cfg.Tipo = TipoImpresoraFiscal::kBMC;
    cfg.Puerto = 3;
    basImpresoraFiscal::EstablecerLectorOpcion([this] { return std::optional<qint32>(opcion70); });
    basImpresoraFiscal::EstablecerFabrica([this] {
      ++controladores;
      return std::make_unique<ControladorImpresoraFiscal>(cfg);
    });
    PrestarServicio<ServiciosCompania>(&compania);
    PrestarServicio<ServiciosSeguridad>(&seguridad);
  }
  void TearDown() override {
    RegistroServicios::Retirar<IFabricaVentanaChequeFiscal>();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    RegistroServicios::Retirar<ServiciosCompania>();
    basImpresoraFiscal::EstablecerFabrica({});
    basImpresoraFiscal::EstablecerLectorOpcion({});
    FabricaImpresorasFiscales::Registrar(TipoImpresoraFiscal::kBMC, {});
    QLocale::setDefault(localeAnterior_);
  }
  // The cheque front commands the printer received.
  QList<QByteArray> frentes() const {
    QList<QByteArray> r;
    for (const QByteArray& t : sim.Tramas())
      if (t.size() > 3 && t.at(1) == '<') r << t.mid(1, t.size() - 3);
    return r;
  }
  // What the user does while the window is shown modally, then closes it
  // if it is still there.
  // On a loaded machine the window may become the modal one a moment after
  // its loop starts: look again until it does, so a late window is worked
  // and closed instead of left waiting.
  void alMostrar(std::function<void(frmStampCheque&)> pasos, int intentos = 500) {
    QTimer::singleShot(intentos == 500 ? 0 : 10, [this, pasos, intentos] {
      auto* v = qobject_cast<frmStampCheque*>(QApplication::activeModalWidget());
      if (!v && intentos > 0) return alMostrar(pasos, intentos - 1);
      ASSERT_NE(v, nullptr);
      mostrada = true;
      visibleAlMostrar = v->isVisible();
      titulo = v->windowTitle();
      pasos(*v);
      if (v->isVisible()) v->Command1()->click();
    });
  }

  SimuladorBMC sim;
  QTemporaryDir dir;
  ConfiguracionImpresionFiscal cfg;
  MensajesGuionados mensajes;
  CompaniaCheque compania;
  SeguridadCheque seguridad;
  qint32 opcion70 = 1;
  int controladores = 0;
  bool mostrada = false;
  bool visibleAlMostrar = false;
  QString titulo;
  QLocale localeAnterior_;
};

TEST_F(VentanaCheque, RellenarElFrontalLoEstampaConElNombreElMontoYLaFechaDelServidor) {
  frmStampCheque v;
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Imprimir / Endosar Cheque"));
  EXPECT_EQ(v.Label1()->text(),
            QStringLiteral("Favor coloque el cheque en el slip de la impresora y pulse el botón deseado:"));
  EXPECT_EQ(v.bFrontal()->text(), QStringLiteral("Rellenar el frontal del cheque"));
  EXPECT_EQ(v.Command1()->text(), QStringLiteral("Cerrar ventana"));
  EXPECT_TRUE(v.bConfigurar()->text().isEmpty());
  EXPECT_FALSE(v.bFrontal()->isEnabled());
  ASSERT_TRUE(v.Local_PrepararForm(M("1500.25")));
  // Asking for the abilities uses a controller of its own and no port.
  EXPECT_EQ(controladores, 1);
  EXPECT_TRUE(sim.Tramas().isEmpty());
  EXPECT_TRUE(v.Habilitado());
  EXPECT_TRUE(v.bFrontal()->isEnabled());
  EXPECT_TRUE(v.bConfigurar()->isEnabled());
  EXPECT_FALSE(v.SeAcepto());
  v.show();
  QTest::mouseClick(v.bFrontal(), Qt::LeftButton);
  EXPECT_EQ(sim.ChequesEstampados(), 1);
  EXPECT_EQ(controladores, 2);
  EXPECT_EQ(seguridad.consultas, 1);
  ASSERT_EQ(frentes().size(), 1);
  EXPECT_EQ(frentes()[0], QByteArray("<02232" "0000150025") + QByteArray("DISTRIBUIDORA ACME, C.A.").leftJustified(50, ' ') +
                              QByteArray("CARACAS, 05 DE MARZO      2026").leftJustified(50, ' '));
  // A front filled closes the window at once, with no line read.
  EXPECT_FALSE(v.isVisible());
  EXPECT_TRUE(v.SeAcepto());
  EXPECT_TRUE(v.FrontalRellenado());
  EXPECT_TRUE(v.MICRObtenido().isEmpty());
}

TEST_F(VentanaCheque, ElQueAbreRecibeLaLineaMICRLeidaConElBoton) {
  sim.LineaMICR("T012345678T 001234567890O 0042");
  RegistroServicios::Instalar<IFabricaVentanaChequeFiscal>(std::make_shared<FabricaVentanaStampCheque>());
  bool abiertaTrasLeer = false;
  QString leidaEnVentana;
  alMostrar([&](frmStampCheque& v) {
    QTest::mouseClick(v.bConfigurar(), Qt::LeftButton);
    // The line alone does not deal with the cheque: its front is still to fill.
    abiertaTrasLeer = v.isVisible();
    leidaEnVentana = v.MICRObtenido();
    QTest::mouseClick(v.bFrontal(), Qt::LeftButton);
  });
  QString micr = QStringLiteral("000123");
  basImpresoraFiscal::LeerMICRCheque(nullptr, M("80"), micr);
  EXPECT_TRUE(mostrada);
  EXPECT_TRUE(visibleAlMostrar);
  EXPECT_EQ(titulo, QStringLiteral("Imprimir / Endosar Cheque"));
  EXPECT_TRUE(abiertaTrasLeer);
  EXPECT_EQ(leidaEnVentana, QStringLiteral("T012345678T 001234567890O 0042"));
  EXPECT_EQ(micr, QStringLiteral("T012345678T 001234567890O 0042"));
  EXPECT_EQ(sim.ChequesEstampados(), 1);
}

TEST_F(VentanaCheque, CerrarLaVentanaAntesDeRellenarNoAceptaYConservaLoLeido) {
  sim.LineaMICR("T999T 1O");
  RegistroServicios::Instalar<IFabricaVentanaChequeFiscal>(std::make_shared<FabricaVentanaStampCheque>());
  alMostrar([](frmStampCheque& v) {
    QTest::mouseClick(v.bConfigurar(), Qt::LeftButton);
    QTest::mouseClick(v.Command1(), Qt::LeftButton);
  });
  QString micr = QStringLiteral("000123");
  basImpresoraFiscal::LeerMICRCheque(nullptr, M("80"), micr);
  ASSERT_TRUE(mostrada);
  // Not accepted: the number typed for the cheque stays.
  EXPECT_EQ(micr, QStringLiteral("000123"));
  EXPECT_EQ(sim.ChequesEstampados(), 0);

  // Closed, the window still answers what its opener reads.
  frmStampCheque v;
  ASSERT_TRUE(v.Local_PrepararForm(M("80")));
  v.show();
  QTest::mouseClick(v.bConfigurar(), Qt::LeftButton);
  QTest::mouseClick(v.Command1(), Qt::LeftButton);
  EXPECT_FALSE(v.isVisible());
  EXPECT_FALSE(v.SeAcepto());
  EXPECT_TRUE(v.MICRLeido());
  EXPECT_EQ(v.MICRObtenido(), QStringLiteral("T999T 1O"));
}

TEST_F(VentanaCheque, UnRellenoFallidoDejaLaVentanaAbiertaParaOtroIntento) {
  frmStampCheque v;
  ASSERT_TRUE(v.Local_PrepararForm(M("10")));
  v.show();
  // No sheet in the slip: the printer asks and the cashier gives up.
  sim.PapelSlip({false});
  mensajes.responder(vb::Cancel);
  QTest::mouseClick(v.bFrontal(), Qt::LeftButton);
  EXPECT_EQ(sim.ChequesEstampados(), 0);
  EXPECT_TRUE(v.isVisible());
  EXPECT_FALSE(v.SeAcepto());
  sim.PapelSlip({true});
  QTest::mouseClick(v.bFrontal(), Qt::LeftButton);
  EXPECT_EQ(sim.ChequesEstampados(), 1);
  EXPECT_FALSE(v.isVisible());
  EXPECT_TRUE(v.SeAcepto());
}

TEST_F(VentanaCheque, SinImpresoraFiscalNoSeMuestraNada) {
  struct Caso {
    const char* que;
    qint32 opcion;
    bool habilitada;
    qint32 tipo;
  };
  for (const Caso& c : {Caso{"impresion fiscal apagada", 0, true, TipoImpresoraFiscal::kBMC},
                        Caso{"impresora deshabilitada", 1, false, TipoImpresoraFiscal::kBMC},
                        Caso{"impresora sin ranura de cheques", 1, true, TipoImpresoraFiscal::kEpson}}) {
    SCOPED_TRACE(c.que);
    opcion70 = c.opcion;
    cfg.Habilitada = c.habilitada;
    cfg.Tipo = c.tipo;
    frmStampCheque v;
    EXPECT_FALSE(v.Local_PrepararForm(M("10")));
    EXPECT_FALSE(v.Habilitado());
    EXPECT_FALSE(v.bFrontal()->isEnabled());
    EXPECT_FALSE(v.bConfigurar()->isEnabled());
    // Nothing to wait for: accepted, with no line.
    EXPECT_TRUE(v.SeAcepto());
    EXPECT_TRUE(v.MICRObtenido().isEmpty());

    RegistroServicios::Instalar<IFabricaVentanaChequeFiscal>(std::make_shared<FabricaVentanaStampCheque>());
    QString micr = QStringLiteral("000777");
    basImpresoraFiscal::LeerMICRCheque(nullptr, M("10"), micr);
    EXPECT_EQ(micr, QStringLiteral("000777"));
    EXPECT_TRUE(sim.Tramas().isEmpty());
  }
  EXPECT_FALSE(mostrada);
}

}  // namespace
