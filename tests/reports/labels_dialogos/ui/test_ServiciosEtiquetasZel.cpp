// The program's label printing end to end through ServiciosEtiquetas over
// the report service's shared engine, with a stand-in for the printing
// routines: the item barcode card's print (principal unit, the lot picked,
// its rows and barcode made, the graphic dialog, one label printed), the
// service labels' order of calls, each job with an empty queue, and the
// configuration refused without its right.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "AyudaModal.h"
#include "PruebaDialogosEtiquetas.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "ServiciosEtiquetas.h"
#include "ServiciosInventario.h"
#include "ServiciosSeguridad.h"
#include "UnidadesDePrueba.h"
#include "codigos/ui/frmBarcodes.h"
#include "engine/EtiquetasReportes.h"
#include "engine/ServiciosEtiquetasZel.h"
#include "labels/ui/frmDLGConfiguracionImpresionEtiquetas.h"
#include "labels/ui/frmDlgEtiquetas_01.h"
#include "labels/ui/frmDlgEtiquetas_02.h"
#include "nucleo/Core.h"

namespace {

class CompaniaDEF : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
    return d;
  }
};

class SeguridadAbierta : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool, QString*) override { return true; }
};

// The lot the user picks, and what was asked.
class LotesElegidos : public ServiciosInventario {
 public:
  QString lote = QStringLiteral("L7");
  QStringList pedidos;
  QString SolicitarCapa(const QString& item, const QString& inventario, const QString& unidad, clsDB&,
                        const clsSQLSyntaxEngine&) override {
    pedidos << item + QLatin1Char('/') + inventario + QLatin1Char('/') + unidad;
    return lote;
  }
};

struct Impreso {
  int modo;
  QList<typeEtiquetasAImprimir> cola;
};

class ServiciosEtiquetasDePrueba : public PruebaDialogosEtiquetas {
 protected:
  void SetUp() override {
    PruebaDialogosEtiquetas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(asegurarUnidadDePrueba(db(), QStringLiteral("UND")));
    ejecutar(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('CAMISA', 'Camisa azul')"));
    ejecutar(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('CAMISA', 'UND', 1)"));
    app->precios[QStringLiteral("CAMISA")] = *Monto::leerInvariante(QStringLiteral("100"));
    PrestarServicio<ServiciosCompania>(&compania);
    PrestarServicio<ServiciosInventario>(&lotes);
    PrestarServicio<ServiciosSeguridad>(&seguridad);
    Core::EstablecerAplicacion(programa.get(), nullptr);
    // Every engine the service makes gets its windows, and these printing
    // routines in place of the page and native printers.
    EtiquetasReportes::EstablecerInstalador([this](clsEtiquetas& m) {
      InstaladorEtiquetas::Instalar(m);
      const auto anotar = [this](int modo) {
        return [this, modo](clsEtiquetas& e) {
          impresos.append({modo, e.ColaEtiquetas()});
          return true;
        };
      };
      m.EstablecerImpresionGrafica(anotar(1));
      m.EstablecerImpresionNativa(anotar(0));
    });
    AplicacionDialogosEtiquetas* a = app.get();
    servicio = std::make_shared<ServiciosEtiquetasZel>([a] { return std::make_shared<ConectorReportesDePrueba>(a); });
    RegistroServicios::Instalar<ServiciosEtiquetas>(servicio);
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosEtiquetas>();
    servicio.reset();
    EtiquetasReportes::EstablecerInstalador({});
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosSeguridad>();
    RegistroServicios::Retirar<ServiciosInventario>();
    RegistroServicios::Retirar<ServiciosCompania>();
    PruebaDialogosEtiquetas::TearDown();
  }
  bool cargar(frmBarcodes& f, const QString& item) {
    ArgumentosLlenarForm a;
    a.id = item;
    return f.Local_LlenarForm(a);
  }

  CompaniaDEF compania;
  LotesElegidos lotes;
  SeguridadAbierta seguridad;
  std::shared_ptr<ServiciosEtiquetasZel> servicio;
  QList<Impreso> impresos;
};

TEST_P(ServiciosEtiquetasDePrueba, TheBarcodeCardPrintsOneLabelOfTheLotPicked) {
  frmBarcodes f;
  ASSERT_TRUE(cargar(f, QStringLiteral("CAMISA")));
  const struct Caso {
    const char* nombre;
    const char* lote;  // picked; empty: the pick cancelled
    bool aceptar;
    bool dialogo, impreso;
  } casos[] = {
      {"printed", "L7", true, true, true},
      {"dialog cancelled", "L8", false, true, false},
      {"no lot picked", "", true, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    impresos.clear();
    lotes.pedidos.clear();
    lotes.lote = QString::fromLatin1(c.lote);
    bool abierto = false;
    auto guia = alAbrir<frmDlgEtiquetas_01>([&](frmDlgEtiquetas_01* d) {
      abierto = true;
      d->txtNumero->setText(QStringLiteral("3"));
      d->cmbPrecio->setCurrentIndex(d->cmbPrecio->findText(QStringLiteral("MAY")));
      (c.aceptar ? d->bAceptar : d->bCancelar)->click();
    });
    f.bImprimir()->click();
    EXPECT_EQ(lotes.pedidos, QStringList{QStringLiteral("CAMISA/DEF/UND")});
    EXPECT_EQ(abierto, c.dialogo);
    ASSERT_EQ(impresos.size(), c.impreso ? 1 : 0);
    if (!lotes.lote.isEmpty()) {
      // The lot's row and its barcode are there before the dialog opens.
      EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ItemsUnidadesInvCapas WHERE Inv = 'DEF' AND idItem = "
                                      "'CAMISA' AND idUnidad = 'UND' AND ItemCapaCodigo = '%1' AND CapaBarcode IS NOT "
                                      "NULL")
                            .arg(lotes.lote)),
                1);
    }
    if (c.impreso) {
      const Impreso& i = impresos.front();
      EXPECT_EQ(i.modo, 1);
      ASSERT_EQ(i.cola.size(), 1);
      const typeEtiquetasAImprimir& e = i.cola.front();
      EXPECT_EQ(e.idItem, QStringLiteral("CAMISA"));
      EXPECT_EQ(e.idUnidad, QStringLiteral("UND"));
      EXPECT_EQ(e.idCapa, QStringLiteral("L7"));
      EXPECT_EQ(e.CodigoPatron, 0);
      EXPECT_EQ(e.Repetir, 3);
      EXPECT_EQ(e.idListaPrecios, QStringLiteral("MAY"));
      EXPECT_EQ(e.Descripcion, QStringLiteral("Camisa azul"));
      EXPECT_EQ(e.PrecioConImpuesto, *Monto::leerInvariante(QStringLiteral("112")));
    }
    // The job is over: the service holds no engine until the next one.
    EXPECT_EQ(servicio->MotorEnCurso(), nullptr);
  }
  EXPECT_EQ(app->listasPedidas, QStringList{QStringLiteral("MAY")});
}

// The card's preview is the label as graphic printing draws it: the item's
// title and the selected code as bars that scan back, from the shared
// engine, which the preview does not keep.
TEST_P(ServiciosEtiquetasDePrueba, TheBarcodeCardPreviewIsTheEnginesLabel) {
  frmBarcodes f;
  f.resize(900, 600);
  ASSERT_TRUE(cargar(f, QStringLiteral("CAMISA")));
  f.MostrarVistaPrevia();
  ASSERT_FALSE(f.pbBArcode()->pixmap().isNull());
  const QImage dibujada = f.pbBArcode()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(servicio->MotorEnCurso(), nullptr);
  const QImage motor = servicio->VistaPrevia(dibujada.size(), QStringLiteral("Camisa azul"), QStringLiteral("CAMISA"),
                                             QStringLiteral("CAMISA"), QString());
  ASSERT_FALSE(motor.isNull());
  EXPECT_TRUE(dibujada == motor.convertToFormat(QImage::Format_RGB32));
  // Dark bars are there, and the contract's own answer is no picture.
  int oscuros = 0;
  for (int x = 0; x < motor.width(); ++x) oscuros += qGray(motor.pixel(x, motor.height() / 2)) < 128;
  EXPECT_GT(oscuros, 10);
  EXPECT_TRUE(ServiciosEtiquetas().VistaPrevia(QSize(200, 100), QStringLiteral("x"), QStringLiteral("x"),
                                               QStringLiteral("x"), QString())
                  .isNull());
}

// The service labels' order of calls (nature, native dialog, completion
// with a prefix, queue, print), then an item job that starts empty.
TEST_P(ServiciosEtiquetasDePrueba, EachJobRunsOnTheSharedEngineFromAnEmptyQueue) {
  app->Conceder(25025);
  {
    QList<typeModoImpresionEtiquetasN> l{{}, {}};
    l[1].Nombre = QStringLiteral("SERVICIO");
    l[1].Activo = true;
    // In the common data folder, where the shared engine reads them.
    const QString datos = clsZelVuzazir().RutaArchivoDatos(true);
    QDir().mkpath(datos);
    clsEtiquetas guardar(app.get(), datos);
    ASSERT_TRUE(guardar.GuardarConfiguracionEtiquetasN(l, clsEtiquetas::eNumeroSimple));
  }
  auto& s = *RegistroServicios::obtener<ServiciosEtiquetas>();
  s.EstablecerNaturaleza(ServiciosEtiquetas::Naturaleza::NumeroSimple);
  bool precioOculto = false;
  auto guia = alAbrir<frmDlgEtiquetas_02>([&](frmDlgEtiquetas_02* d) {
    precioOculto = !d->cmbPrecio->isVisible();
    d->txtNumero->setText(QStringLiteral("2"));
    d->bAceptar->click();
  });
  ServiciosEtiquetas::Opciones o;
  ASSERT_TRUE(s.VentanaImprimirEtiquetas(nullptr, o, 1, true));
  EXPECT_TRUE(precioOculto);
  EXPECT_EQ(o.Copias, 2);
  EXPECT_EQ(o.Formato, 1);
  typeEtiquetasAImprimir r;
  r.Barcode = QStringLiteral("000123");
  r.Repetir = o.Copias;
  r.Formato = o.Formato;
  EXPECT_TRUE(s.CompletarCamposEtiqueta(r, QStringLiteral("ORDEN 123 ")));
  s.Cola_AgregarEtiqueta(r);
  EXPECT_TRUE(s.IniciarImpresion());
  ASSERT_EQ(impresos.size(), 1);
  EXPECT_EQ(impresos.front().modo, 0);
  ASSERT_EQ(impresos.front().cola.size(), 1);
  EXPECT_EQ(impresos.front().cola.front().Descripcion, QStringLiteral("ORDEN 123 "));
  EXPECT_EQ(impresos.front().cola.front().Repetir, 2);

  // The next job: item labels, graphic, nothing left from the last one.
  impresos.clear();
  auto guia2 = alAbrir<frmDlgEtiquetas_01>([&](frmDlgEtiquetas_01* d) { d->bAceptar->click(); });
  ServiciosEtiquetas::Opciones o2;
  ASSERT_TRUE(s.VentanaImprimirEtiquetas(nullptr, o2, 0, false));
  typeEtiquetasAImprimir a;
  a.idItem = QStringLiteral("CAMISA");
  a.idUnidad = QStringLiteral("UND");
  a.idCapa = QStringLiteral("DEF");
  a.idListaPrecios = o2.idListaPrecios;
  a.Repetir = 1;
  EXPECT_TRUE(s.CompletarCamposEtiqueta(a, QString()));
  EXPECT_EQ(a.Descripcion, QStringLiteral("Camisa azul"));
  s.Cola_AgregarEtiqueta(a);
  EXPECT_TRUE(s.IniciarImpresion());
  ASSERT_EQ(impresos.size(), 1);
  EXPECT_EQ(impresos.front().modo, 1);
  ASSERT_EQ(impresos.front().cola.size(), 1);
  EXPECT_EQ(impresos.front().cola.front().idItem, QStringLiteral("CAMISA"));
  // No job under way: printing prints nothing.
  EXPECT_FALSE(s.IniciarImpresion());
  EXPECT_EQ(impresos.size(), 1);
}

TEST_P(ServiciosEtiquetasDePrueba, TheConfigurationNeedsItsRight) {
  for (bool concedido : {false, true}) {
    SCOPED_TRACE(concedido);
    app->Conceder(25025, concedido);
    int abiertos = 0;
    auto guia = alAbrir<frmDLGConfiguracionImpresionEtiquetas>([&](frmDLGConfiguracionImpresionEtiquetas* d) {
      ++abiertos;
      d->chkActivarModo(1)->click();
      d->bAceptar->click();
    });
    RegistroServicios::obtener<ServiciosEtiquetas>()->FormConfigurar(nullptr);
    EXPECT_EQ(abiertos, concedido ? 1 : 0);
    EXPECT_EQ(opciones->numero("ACTIVARMODONATIVO"), concedido ? 1 : 0);
    EXPECT_TRUE(mensajes->preguntas().empty());
    EXPECT_EQ(servicio->MotorEnCurso(), nullptr);
  }
}

VELMORA_EN_CADA_MOTOR(ServiciosEtiquetasDePrueba);

}  // namespace
