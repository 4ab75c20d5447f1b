// The progress display of long tasks: the bar's range and value rules, the
// running log, the saved copy of the log (its name and its folder, made when
// missing), and the callback that a window hands to a task.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

#include "EntornoTemporal.h"
#include "archivos/FileTool.h"
#include "dialogos/ArchivoLogProgreso.h"
#include "dialogos/RangoProgreso.h"
#include "dialogos/ui/clsCallBackProgreso.h"
#include "dialogos/ui/clsControlesFormProgreso.h"
#include "errores/ErrorVB.h"

namespace {

// Follows a progress value from the bare range rules up to the widgets that show it. The range
// object keeps the raw value and clips it only for display; the form controller finds its widgets
// in a bound window by object name and passes range, log lines and title on to them. Saved logs
// take their file name from a moment and a cleaned title. The callback object is handed its
// widgets directly and remembers what it last showed, so the order of its notifications matters.
TEST(RangoProgreso, LosExtremosDelRango) {
  // The end must lie above the start, or it becomes start plus one: 10..3 gives 11. An end of zero
  // comes back as 1 even when the start is lower, as in -2..0.
  const struct {
    qint32 inicio, a;
    qint32 minimo, maximo, aDevuelto;
  } casos[] = {{5, 5, 5, 6, 6}, {10, 3, 10, 11, 11}, {-2, 0, -2, 1, 1}, {0, 10, 0, 10, 10}, {-5, -5, -5, -4, -4}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.inicio << ".." << c.a);
    RangoProgreso r;
    // Prender writes the corrected end back through this argument, so it needs a variable of its
    // own.
    qint32 a = c.a;
    r.Prender(c.inicio, a, false);
    EXPECT_TRUE(r.Visible());
    EXPECT_EQ(r.Minimo(), c.minimo);
    EXPECT_EQ(r.Maximo(), c.maximo);
    EXPECT_EQ(a, c.aDevuelto);
    EXPECT_EQ(r.Valor(), c.inicio);
  }
  RangoProgreso r;
  qint32 a = 4;
  r.Prender(4, a, true);
  EXPECT_FALSE(r.Visible());
  EXPECT_EQ(a, 5);
  // Turned off, the range still corrects the end from 4 to 5, but the value becomes 1 and not the
  // start.
  EXPECT_EQ(r.Valor(), 1);
}

TEST(RangoProgreso, ElValorSeGuardaSinRecortarYElDesbordeFalla) {
  RangoProgreso r;
  qint32 a = 10;
  r.Prender(0, a, false);
  // Three steps of 5 from 0 store 15, beyond the end of 10. Taking 6 away then shows 9; had the
  // stored value been clipped, it would show 4.
  for (int i = 0; i < 3; ++i) r.Estado(5, true);
  EXPECT_EQ(r.Valor(), 15);
  EXPECT_EQ(r.ValorMostrado(), 10);
  r.Estado(-6, true);
  EXPECT_EQ(r.ValorMostrado(), 9);
  // With false the number replaces the value instead of being added to it, and -3 is shown as the
  // minimum, 0.
  r.Estado(-3, false);
  EXPECT_EQ(r.ValorMostrado(), 0);

  r.Estado(std::numeric_limits<qint32>::max(), false);
  try {
    r.Estado(1, true);
    FAIL() << "no overflow";
  } catch (const ErrorVB& e) {
    EXPECT_EQ(e.numero(), ErrorVB::kDesbordamiento);
  }
  // The failed addition left the stored value as it was.
  EXPECT_EQ(r.Valor(), std::numeric_limits<qint32>::max());
  a = std::numeric_limits<qint32>::max();
  // Start and end are equal, so the end would have to be start plus one, which a 32-bit integer
  // cannot hold here.
  EXPECT_THROW(r.Prender(std::numeric_limits<qint32>::max(), a, false), ErrorVB);
}

// A window laid out by the progress windows' naming convention.
struct VentanaProgreso {
  // The object names set here are how the controller finds each widget, so they must match its own
  // exactly. Every widget has the window or the panel as parent and is deleted with it; the
  // pointers below own nothing.
  VentanaProgreso(bool conTitulo = true) {
    auto* capa = new QVBoxLayout(&ventana);
    if (conTitulo) {
      titulo = new QLabel(&ventana);
      titulo->setObjectName(QStringLiteral("lblProceso"));
      capa->addWidget(titulo);
    }
    log = new QPlainTextEdit(&ventana);
    log->setObjectName(QStringLiteral("txtProceso"));
    panel = new QWidget(&ventana);
    panel->setObjectName(QStringLiteral("pbBarraProgreso"));
    // A child of the panel and not of the window, so hiding the panel takes the bar with it.
    barra = new QProgressBar(panel);
    barra->setObjectName(QStringLiteral("pBar01"));
    cerrar = new QPushButton(&ventana);
    cerrar->setObjectName(QStringLiteral("bCerrar"));
    capa->addWidget(log);
    capa->addWidget(panel);
    capa->addWidget(cerrar);
    // The window itself is never shown, so the tests ask isHidden(), which tells an explicit hide
    // from a parent that is not visible.
    panel->hide();
  }
  QWidget ventana;
  QLabel* titulo = nullptr;
  QPlainTextEdit* log = nullptr;
  QWidget* panel = nullptr;
  QProgressBar* barra = nullptr;
  QPushButton* cerrar = nullptr;
};

TEST(clsControlesFormProgreso, SinVentanaNadaYConVentanaTodo) {
  clsControlesFormProgreso c;
  qint32 a = 10;
  c.AgregarLog(QStringLiteral("nada"));
  c.PrenderProgreso(0, a, false);
  c.EstadoProgreso(5);
  // Without a window the range is not touched either: the step of 5 left no trace.
  EXPECT_EQ(c.Rango().Valor(), 0);
  // Saving is the exception: with no window there is no log to write, and that is an error.
  EXPECT_THROW(c.GuardarLog(QStringLiteral("x")), ErrorVB);

  VentanaProgreso v(false);
  c.SetForm(&v.ventana);
  // A window without a title takes one without complaint.
  c.Titulo(QString());
  c.AgregarLog(QStringLiteral("Abriendo Archivo"));
  c.LogOK(true);
  c.AgregarLog(QStringLiteral("Leyendo Conteo"));
  c.LogOK(false);
  // AgregarLog starts a new line ending in three dots, and LogOK adds its outcome to that same
  // line.
  EXPECT_EQ(v.log->toPlainText(), QStringLiteral("Abriendo Archivo... ...OK\nLeyendo Conteo... ...ERROR"));

  // The assignment yields the variable itself, so the call can still write the corrected end into
  // it.
  c.PrenderProgreso(5, a = 5, false);
  EXPECT_EQ(a, 6);
  EXPECT_FALSE(v.panel->isHidden());
  EXPECT_EQ(v.barra->minimum(), 5);
  EXPECT_EQ(v.barra->maximum(), 6);
  c.PrenderProgreso(0, a = 10, false);
  for (int i = 0; i < 3; ++i) c.EstadoProgreso(5);
  // The bar stops at 10 while the range holds 15, which is why the step of -6 below leaves 9.
  EXPECT_EQ(v.barra->value(), 10);
  c.EstadoProgreso(-6);
  EXPECT_EQ(v.barra->value(), 9);
  c.PrenderProgreso(0, a, true);
  EXPECT_TRUE(v.panel->isHidden());

  EXPECT_FALSE(c.HabilitarSalida());
  c.HabilitarSalida(true);
  EXPECT_TRUE(v.cerrar->isEnabled());
  c.HabilitarSalida(false);
  EXPECT_FALSE(v.cerrar->isEnabled());

  VentanaProgreso conTitulo;
  // The same controller can be bound again; from here on the title goes to the new window.
  c.SetForm(&conTitulo.ventana);
  c.Titulo(QString());
  EXPECT_EQ(conTitulo.titulo->text(), QString::fromUtf8("Progreso de la transacción"));
  c.Titulo(QStringLiteral("Sincronizando"));
  EXPECT_EQ(conTitulo.titulo->text(), QStringLiteral("Sincronizando"));

  // A log missing from a bound window is the caller's error.
  QWidget vacia;
  c.SetForm(&vacia);
  EXPECT_THROW(c.AgregarLog(QStringLiteral("x")), ErrorVB);
}

TEST(ArchivoLogProgreso, NombreDelArchivo) {
  // A fixed moment makes the prefix predictable: year, month, day, hour, minute and second, each
  // padded, so 14:05:09 ends it with 140509.
  const QDateTime momento(QDate(2025, 2, 3), QTime(14, 5, 9));
  const struct {
    const char* titulo;
    const char* nombre;
  } casos[] = {
      {"Conteo 1.5", "20250203140509_Conteo 15.txt"},
      {"Copia: inventario?", "20250203140509_Copia inventario_.txt"},
      {"../../etc/x", "20250203140509___etc_x.txt"},
      {"", "20250203140509_.txt"},
  };
  // Dots and colons are dropped, slashes and question marks become underscores: "../../etc/x"
  // turns into "__etc_x", with no separator left to lead to another folder.
  for (const auto& c : casos)
    EXPECT_EQ(QFileInfo(ArchivoLogProgreso::Ruta(QString::fromLatin1(c.titulo), momento)).fileName(),
              QString::fromLatin1(c.nombre))
        << c.titulo;
}

TEST(ArchivoLogProgreso, LaCarpetaSeCreaYElTextoQuedaConSaltosDeWindows) {
  EntornoTemporal entorno;
  const QString carpeta = ArchivoLogProgreso::Carpeta();
  // These assertions stop the test before anything is written outside the temporary folder.
  ASSERT_TRUE(carpeta.startsWith(entorno.ruta()));
  ASSERT_FALSE(QDir(carpeta).exists());
  QString ruta;
  ASSERT_TRUE(ArchivoLogProgreso::Guardar(QString::fromUtf8("Paso 1... ...OK\nAño 2025... ...OK"),
                                          QStringLiteral("Conteo 1.5"), QDateTime(QDate(2025, 2, 3), QTime(14, 5, 9)),
                                          &ruta));
  EXPECT_TRUE(QDir(carpeta).exists());
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // One byte a character, in the code page other programs read.
  EXPECT_EQ(f.readAll(), QByteArray("Paso 1... ...OK\r\nA\xF1o 2025... ...OK"));

  // Through a progress window, named after the moment it is saved.
  VentanaProgreso v;
  clsControlesFormProgreso c;
  c.SetForm(&v.ventana);
  c.AgregarLog(QStringLiteral("Copiando"));
  EXPECT_TRUE(c.GuardarLog(QStringLiteral("Copia")));
  // The save uses the current time, so only the end of the name is known; the earlier log ends in
  // "Conteo 15" and does not match.
  EXPECT_EQ(QDir(carpeta).entryList({QStringLiteral("*_Copia.txt")}, QDir::Files).size(), 1);
}

TEST(clsCallBackProgreso, SoloCambiaLoQueCambia) {
  QWidget canvas;
  QProgressBar barra(&canvas);
  QLabel etiqueta;
  QPlainTextEdit log;
  // Shown first, so that the hiding done by EstablecerControles can be seen.
  canvas.show();
  // On the heap because the test has to end its life while the widgets still exist.
  clsCallBackProgreso* cb = new clsCallBackProgreso;
  cb->EstablecerControles(&canvas, &barra, &etiqueta, &log, nullptr);
  EXPECT_TRUE(canvas.isHidden());

  cb->NotificarProgreso(true, 100, 10, QStringLiteral("Procesando"));
  EXPECT_FALSE(canvas.isHidden());
  EXPECT_EQ(barra.maximum(), 100);
  EXPECT_EQ(barra.value(), 10);
  EXPECT_EQ(etiqueta.text(), QStringLiteral("Procesando"));
  // The limit counts only when the bar is turned on.
  cb->NotificarProgreso(true, 50, 20, QStringLiteral("Procesando"));
  EXPECT_EQ(barra.maximum(), 100);
  EXPECT_EQ(barra.value(), 20);
  // The same message is not written again (a text set by someone else stays).
  etiqueta.setText(QStringLiteral("otro"));
  cb->NotificarProgreso(true, 50, 20, QStringLiteral("Procesando"));
  EXPECT_EQ(etiqueta.text(), QStringLiteral("otro"));
  // The new limit of 0 is ignored and the maximum stays 100, so 250 is cut to that.
  cb->NotificarProgreso(true, 0, 250, QStringLiteral("Procesando"));
  EXPECT_EQ(barra.value(), 100);

  cb->AgregarLog(QStringLiteral("Registro 1"), true);
  // LogOK hands back the flag it was given, so a caller can log and return in one statement.
  EXPECT_FALSE(cb->LogOK(false));
  EXPECT_TRUE(log.toPlainText().endsWith(QStringLiteral(" ...ERROR")));

  cb->ApagarProgreso();
  EXPECT_TRUE(canvas.isHidden());
  EXPECT_TRUE(etiqueta.text().isEmpty());
  // Turning the bar off does not end the callback: the next notification shows it again.
  cb->NotificarProgreso(true, 10, 1, QString());
  EXPECT_FALSE(canvas.isHidden());
  // Ending with the bar shown hides it.
  delete cb;
  EXPECT_TRUE(canvas.isHidden());

  // Without a text box nothing is logged.
  clsCallBackProgreso sinCaja;
  sinCaja.EstablecerControles(nullptr, nullptr, nullptr, nullptr, nullptr);
  sinCaja.AgregarLog(QStringLiteral("x"));
  EXPECT_TRUE(sinCaja.LogOK(true));
}

}  // namespace
