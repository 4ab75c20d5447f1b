// The scanner command as the acquisition window uses it: no device, the
// choice of the device, one picture under the progress box and its Cancel,
// all through SANE's virtual scanner.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "../ConfiguracionSANE.h"
#include "AyudaModal.h"
#include "CadenasImagenes.h"
#include "EntornoTemporal.h"
#include "ui/clsTWAIN.h"
#include "ui/frmSeleccionarEscaner.h"

namespace {

// Counts every modal window that comes up while it lives.
class VigiaModal : public QObject {
 public:
  int vistas = 0;
  VigiaModal() {
    temporizador_.setInterval(5);
    QObject::connect(&temporizador_, &QTimer::timeout, this, [this] {
      if (QApplication::activeModalWidget()) {
        ++vistas;
        QApplication::activeModalWidget()->hide();
      }
    });
    temporizador_.start();
  }

 private:
  QTimer temporizador_;
};

// Searches all descendants by object name. The result is null when there is no such button, and
// most callers click it unchecked.
QPushButton* boton(QWidget* ventana, const char* nombre) {
  return ventana->findChild<QPushButton*>(QString::fromLatin1(nombre));
}

}  // namespace

class EscaneoEnVentana : public PruebaConEntorno {};

TEST_F(EscaneoEnVentana, SinDispositivosNoEstaDisponibleNiAbreVentanas) {
  for (const QStringList& backends : {QStringList{}, QStringList{QStringLiteral("# nada")}}) {
    // Declared before the scanner object in each round, so the configuration is in place when
    // clsTWAIN is built and outlives it.
    ConfiguracionSANE config(backends);
    clsTWAIN twain;
    EXPECT_FALSE(twain.Disponible());
    VigiaModal vigia;
    QWidget ventana;
    QImage imagen;
    EXPECT_FALSE(twain.VentanaSeleccionarOrigen(&ventana));
    EXPECT_FALSE(twain.EscanearAImagen(&ventana, imagen));
    QApplication::processEvents();
    EXPECT_EQ(vigia.vistas, 0);
    EXPECT_TRUE(imagen.isNull());
  }
}

TEST_F(EscaneoEnVentana, LaListaMuestraLosDispositivosYCancelarNoEligeNada) {
  ConfiguracionSANE config({QStringLiteral("test")}, ConfiguracionSANE::Prueba());
  clsTWAIN twain;
  ASSERT_TRUE(twain.Disponible());
  QWidget ventana;
  // Starts at a value the list can't give, so the check for 2 rows also fails if the handler never
  // ran.
  int filas = -1;
  QString titulo, primero;
  QStringList encabezados;
  // Set up before the call below, which stays inside the dialog until the handler closes it. What
  // the dialog shows is copied to locals here and checked after the call.
  auto guia = alAbrir<frmSeleccionarEscaner>([&](frmSeleccionarEscaner* d) {
    EXPECT_EQ(d->objectName(), QString::fromLatin1(clsTWAIN::kNombreSeleccion));
    EXPECT_EQ(d->parentWidget(), &ventana);
    titulo = d->windowTitle();
    filas = d->Lista()->topLevelItemCount();
    // Read before anything is picked: the first row is already the chosen one. Cancelling must
    // still leave Origen() empty.
    primero = d->Elegido();
    for (int i = 0; i < d->Lista()->columnCount(); ++i) encabezados << d->Lista()->headerItem()->text(i);
    boton(d, "cmdCancelar")->click();
  });
  EXPECT_FALSE(twain.VentanaSeleccionarOrigen(&ventana));
  EXPECT_EQ(titulo, QStringLiteral("Seleccionar escáner o cámara"));
  EXPECT_EQ(encabezados, (QStringList{"Fabricante", "Modelo", "Dispositivo"}));
  EXPECT_EQ(filas, 2);
  EXPECT_EQ(primero, QStringLiteral("test:0"));
  EXPECT_TRUE(twain.Origen().isEmpty());
}

TEST_F(EscaneoEnVentana, ElDispositivoElegidoEsElQueEscanea) {
  ConfiguracionSANE config({QStringLiteral("test")}, ConfiguracionSANE::Prueba());
  clsTWAIN twain;
  ASSERT_TRUE(twain.Disponible());
  QWidget ventana;
  auto guia = alAbrir<frmSeleccionarEscaner>([](frmSeleccionarEscaner* d) {
    // Takes the second row because the first is preselected; only "test:1" proves that the user's
    // choice was used.
    d->Lista()->setCurrentItem(d->Lista()->topLevelItem(1));
    boton(d, "cmdAceptar")->click();
  });
  ASSERT_TRUE(twain.VentanaSeleccionarOrigen(&ventana));
  EXPECT_EQ(twain.Origen(), QStringLiteral("test:1"));
  // The selection helper is dropped before the scan brings up its own modal box.
  guia.reset();

  QApplication::clipboard()->setText(QStringLiteral("lo que el usuario copió"));
  QImage imagen;
  ASSERT_TRUE(twain.EscanearAImagen(&ventana, imagen)) << twain.UltimoError().toStdString();
  EXPECT_EQ(imagen.size(), QSize(ConfiguracionSANE::kAncho, ConfiguracionSANE::kAlto));
  EXPECT_EQ(imagen.format(), QImage::Format_Grayscale8);
  // The picture comes straight in: the clipboard keeps what it held.
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("lo que el usuario copió"));
  EXPECT_TRUE(QApplication::clipboard()->image().isNull());
  // No box is left open.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Scans with no selection and no owner window. The colour option shows in the result: RGB888 here,
// against Grayscale8 with the default options above.
TEST_F(EscaneoEnVentana, SinElegirEscaneaElPrimero) {
  ConfiguracionSANE config({QStringLiteral("test")}, ConfiguracionSANE::Prueba({"mode Color"}));
  clsTWAIN twain;
  QImage imagen;
  ASSERT_TRUE(twain.EscanearAImagen(nullptr, imagen)) << twain.UltimoError().toStdString();
  EXPECT_EQ(imagen.format(), QImage::Format_RGB888);
}

namespace {
// A picture larger than what the backend's reader can write ahead, read in
// small blocks: the box is up long enough to be cancelled halfway, while
// the reader still works.
QStringList lecturaEnBloquesPequenos() {
  return ConfiguracionSANE::Prueba({"resolution 300.0", "read-limit true", "read-limit-size 500"});
}
}  // namespace

TEST_F(EscaneoEnVentana, CancelarLaCapturaNoTraeImagen) {
  ConfiguracionSANE config({QStringLiteral("test")}, lecturaEnBloquesPequenos());
  clsTWAIN twain;
  ASSERT_TRUE(twain.Disponible());
  QWidget ventana;
  QString titulo, etiqueta, cancelar;
  int avance = -1, maximo = -1;
  // Cancels once part of the picture has come (checked at every turn of
  // the events the box lets run).
  QTimer vigia;
  vigia.setInterval(0);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    // Skips turns with no progress box, with another modal window, or with a box that has not
    // advanced; the value can be -1 before progress starts.
    if (!d || d->value() <= 0) return;
    // Stopped before the click, so events run by the cancel can't enter this handler again.
    vigia.stop();
    EXPECT_EQ(d->objectName(), QString::fromLatin1(clsTWAIN::kNombreProgreso));
    EXPECT_EQ(d->parentWidget(), &ventana);
    titulo = d->windowTitle();
    if (auto* l = d->findChild<QLabel*>()) etiqueta = l->text();
    avance = d->value();
    maximo = d->maximum();
    QPushButton* b = boton(d, "cmdCancelar");
    // A fatal failure here leaves only the lambda; the scan and the checks after it still run.
    ASSERT_NE(b, nullptr);
    cancelar = b->text();
    b->click();
  });
  vigia.start();
  // A filled picture rather than a null one, so that a cancelled scan which cleared or partly
  // overwrote the caller's image would be seen.
  QImage imagen(2, 2, QImage::Format_RGB32);
  imagen.fill(Qt::blue);
  const QImage antes = imagen;
  EXPECT_FALSE(twain.EscanearAImagen(&ventana, imagen));
  vigia.stop();
  EXPECT_EQ(imagen, antes);
  // Together with the next check this proves the cancel came midway; the initial -1 fails here if
  // the handler never ran.
  EXPECT_GT(avance, 0);
  EXPECT_LT(avance, maximo);
  EXPECT_EQ(titulo, QStringLiteral("Escáner"));
  EXPECT_EQ(etiqueta, CadenasImagenes::texto(35486));
  // The comparison above would also hold if both texts were empty.
  EXPECT_FALSE(etiqueta.isEmpty());
  EXPECT_EQ(cancelar, QStringLiteral("Cancelar"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // The next command scans as usual.
  clsTWAIN otra;
  EXPECT_TRUE(otra.EscanearAImagen(&ventana, imagen));
  EXPECT_EQ(imagen.size(), QSize(944, 1181));
}

TEST_F(EscaneoEnVentana, SiSeCierraElDuenoLaCapturaTerminaSinImagen) {
  ConfiguracionSANE config({QStringLiteral("test")}, lecturaEnBloquesPequenos());
  clsTWAIN twain;
  // On the heap because the handler deletes it during the scan; the QPointer turns null when that
  // happens.
  auto* ventana = new QWidget;
  QPointer<QWidget> vigilada = ventana;
  QTimer vigia;
  vigia.setInterval(0);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    if (!d || d->value() <= 0) return;
    vigia.stop();
    // The progress box is a child of this window and is destroyed with it, while EscanearAImagen
    // is still running. The scan must then end with false and not touch either again.
    delete ventana;
  });
  vigia.start();
  QImage imagen;
  EXPECT_FALSE(twain.EscanearAImagen(ventana, imagen));
  vigia.stop();
  EXPECT_TRUE(vigilada.isNull());
  EXPECT_TRUE(imagen.isNull());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
