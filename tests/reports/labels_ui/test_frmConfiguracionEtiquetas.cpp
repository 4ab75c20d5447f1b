// The graphic page window of the labels: what it shows of a stored
// definition, what it refuses, the sizes computed from the paper, the paper
// list of the printer, the printer choice, the store through the engine and
// the entry behind the configuration right. The system's printers are a
// stand-in the test fills.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

#include "AplicacionReportesDePrueba.h"
#include "AyudaModal.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "labels/clsEtiquetas.h"
#include "labels/ui/InstalarVentanaConfiguracionEtiquetas.h"
#include "labels/ui/frmConfiguracionEtiquetas.h"
#include "numeros/Monto.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
// A measure as the user types it, in the program's own decimals.
QString tecleado(const char* mm) { return M(mm).aTextoLocal(); }
std::optional<Monto> valor(const QLineEdit* caja) { return Monto::leer(caja->text().trimmed()); }

const char* const kMensajeAncho = "El ancho de la etiqueta más el margen horizontal es mayor que el ancho de la columna";
const char* const kMensajeAlto = "El alto de la etiqueta más el margen superior es mayor que el alto de la columna";
const char* const kMensajePequena =
    "Los valores de altura o ancho de impresión son demasiados pequeños para generar una etiqueta";

// Two printers: an office one with three sheet sizes, a roll printer with
// one size of no Windows code.
struct ImpresorasDePrueba {
  QStringList instaladas{QStringLiteral("Oficina"), QStringLiteral("Rollo")};
  QSizeF area{210, 297};
  int configuraciones = 0;
  // What the print setup answers: false is a cancel.
  bool aceptar = false;
  QString elegida;
  qint32 papelElegido = 0;
  qint32 bandejaElegida = 0;
  QString vista;  // the printer the setup started on

  void instalar() {
    frmConfiguracionEtiquetas::Impresoras i;
    i.instaladas = [this] { return instaladas; };
    i.predeterminada = [this] { return instaladas.isEmpty() ? QString() : instaladas.first(); };
    i.tamanos = [](const QString& impresora) -> QList<QPageSize> {
      if (impresora == QStringLiteral("Oficina"))
        return {QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter), QPageSize(QPageSize::A5),
                QPageSize(QPageSize::A4)};
      if (impresora == QStringLiteral("Rollo"))
        return {QPageSize(QSizeF(50, 25), QPageSize::Millimeter, QStringLiteral("Rollo 50x25"))};
      return {};
    };
    i.tamanoPredeterminado = [](const QString&) { return 9; };
    i.areaImprimible = [this](const QString&, qint32) { return area; };
    i.configurar = [this](QWidget*, QString& impresora, qint32& papel, qint32& bandeja) {
      ++configuraciones;
      vista = impresora;
      if (!aceptar) return false;
      impresora = elegida;
      papel = papelElegido;
      bandeja = bandejaElegida;
      return true;
    };
    frmConfiguracionEtiquetas::EstablecerImpresoras(std::move(i));
  }
  ~ImpresorasDePrueba() { frmConfiguracionEtiquetas::EstablecerImpresoras({}); }
};

typeModoImpresionEtiquetas hoja2x3() {
  typeModoImpresionEtiquetas t;
  t.MaxColumnasPorPagina = 2;
  t.MaxFilasPorPagina = 3;
  t.AnchoImpresion = 3810;
  t.AlturaImpresion = 2120;
  t.SeparacionHorizontal = 250;
  t.SeparacionVertical = 0;
  t.NombreImpresora = QStringLiteral("Oficina");
  t.Papel_Tamano = 9;
  t.BandejaImpresora = 3;
  t.TrabajosSeparados = true;
  return t;
}

class VentanaEtiquetas : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    app.Conceder(25025);
    motor = std::make_unique<clsEtiquetas>(&app, carpeta.path());
    impresoras.instalar();
  }
  // Stores a definition as the window would, then forgets the question.
  void guardar(const typeModoImpresionEtiquetas& t) {
    ASSERT_TRUE(motor->GuardarConfiguracionEtiquetas(t));
  }
  QByteArray archivo() const {
    QFile f(clsEtiquetas::RutaEtiquetasW());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  std::unique_ptr<frmConfiguracionEtiquetas> abrir() {
    auto f = std::make_unique<frmConfiguracionEtiquetas>();
    f->ClasePadre(motor.get());
    f->CargarOpciones(true, true);
    f->show();
    return f;
  }
  static QStringList entradas(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
  }
  static QString decimales(const char* texto) {
    QString t = QString::fromLatin1(texto);
    return t.replace(QLatin1Char('.'), M("0.5").aTextoLocal().mid(1, 1));
  }

  EntornoTemporal entorno;
  QTemporaryDir carpeta;
  MensajesGuionados mensajes;
  AplicacionReportesDePrueba app{nullptr};
  std::unique_ptr<clsEtiquetas> motor;
  ImpresorasDePrueba impresoras;
};

// Two columns and three rows of 38.1 x 21.2 mm labels, 2.5 mm apart, on
// A4 of the office printer.
TEST_F(VentanaEtiquetas, ShowsTheStoredDefinitionInMillimetres) {
  guardar(hoja2x3());
  auto f = abrir();
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Configuración de las medidas de las etiquetas"));
  EXPECT_EQ(f->txtDisp(0)->text(), QStringLiteral("2"));
  EXPECT_EQ(f->txtDisp(1)->text(), QStringLiteral("3"));
  const struct {
    int caja;
    const char* mm;
  } medidas[] = {{0, "0"}, {3, "0"}, {1, "38.1"}, {4, "21.2"}, {2, "40.6"}, {5, "21.2"}};
  for (const auto& m : medidas) {
    SCOPED_TRACE(m.caja);
    EXPECT_EQ(valor(f->txtMedida(m.caja)), M(m.mm));
  }
  EXPECT_EQ(f->txtMedida(1)->text(), decimales("38.10"));
  EXPECT_TRUE(f->chkPaginasSeparadas()->isChecked());
  // The office printer's sizes by code, one entry per code, after
  // "Personalizado"; the stored one selected.
  EXPECT_EQ(entradas(f->cmbTamano()),
            (QStringList{QStringLiteral("Personalizado"), decimales("001 - 215.90 x 279.40 mm"),
                         decimales("009 - 210.00 x 297.00 mm"), decimales("011 - 148.00 x 210.00 mm")}));
  EXPECT_EQ(f->cmbTamano()->currentData().toInt(), 9);
  EXPECT_EQ(f->cmbTamano()->itemData(0).toInt(), 256);
  EXPECT_EQ(f->TextoEstado(), QStringLiteral("Impresora: Oficina"));

  // Accepted as it stands (margins A and B of 0): stored back unchanged.
  const QByteArray antes = archivo();
  f->bAceptar()->click();
  EXPECT_TRUE(f->Aceptado);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(archivo(), antes);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// What the user typed, in hundredths of a millimetre, halves to even.
TEST_F(VentanaEtiquetas, StoresWhatWasTyped) {
  guardar(hoja2x3());
  auto f = abrir();
  f->txtDisp(0)->setText(QStringLiteral("3"));
  f->txtDisp(1)->setText(QStringLiteral("0"));
  f->txtMedida(0)->setText(tecleado("1.005"));
  f->txtMedida(3)->setText(tecleado("2.015"));
  f->txtMedida(1)->setText(tecleado("63.5"));
  f->txtMedida(4)->setText(tecleado("29.6"));
  f->txtMedida(2)->setText(tecleado("66.005"));
  f->txtMedida(5)->setText(tecleado("29.6"));
  f->chkPaginasSeparadas()->setChecked(false);
  f->cmbTamano()->setCurrentIndex(1);
  f->bAceptar()->click();
  ASSERT_TRUE(f->Aceptado) << (mensajes.preguntas().empty() ? "" : mensajes.ultima().texto.toStdString());
  typeModoImpresionEtiquetas t;
  ASSERT_TRUE(motor->CargarConfiguracionEtiqueta(t));
  EXPECT_EQ(t.MaxColumnasPorPagina, 3);
  EXPECT_EQ(t.MaxFilasPorPagina, 0);
  EXPECT_EQ(t.vOffSetX, 100);
  EXPECT_EQ(t.vOffSetY, 202);
  EXPECT_EQ(t.AnchoImpresion, 6350);
  EXPECT_EQ(t.AlturaImpresion, 2960);
  EXPECT_EQ(t.SeparacionHorizontal, 250);
  EXPECT_EQ(t.SeparacionVertical, 0);
  EXPECT_FALSE(t.TrabajosSeparados);
  EXPECT_EQ(t.Papel_Tamano, 1);
  EXPECT_EQ(t.NombreImpresora, QStringLiteral("Oficina"));
  EXPECT_EQ(t.BandejaImpresora, 3);
}

// Each check with its message, titled with the window's caption, and the
// box that gets the focus; nothing is stored.
TEST_F(VentanaEtiquetas, RefusesImpossibleMeasures) {
  const struct Caso {
    const char* nombre;
    int caja;
    const char* mm;
    const char* mensaje;
    int foco;
  } casos[] = {
      {"column narrower than its label", 2, "30", kMensajeAncho, 2},
      {"row lower than its label", 5, "20", kMensajeAlto, 3},
      {"label too narrow", 1, "0.3", kMensajePequena, 2},
      {"label too low", 4, "0.1", kMensajePequena, 3},
  };
  guardar(hoja2x3());
  const QByteArray antes = archivo();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    mensajes.limpiar();
    auto f = abrir();
    f->txtMedida(c.caja)->setText(tecleado(c.mm));
    if (c.caja == 1) f->txtMedida(2)->setText(tecleado("0.3"));
    if (c.caja == 4) f->txtMedida(5)->setText(tecleado("0.1"));
    f->bAceptar()->click();
    EXPECT_FALSE(f->Aceptado);
    EXPECT_TRUE(f->isVisible());
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, QString::fromUtf8(c.mensaje));
    EXPECT_EQ(mensajes.ultima().titulo, f->windowTitle());
    EXPECT_EQ(mensajes.ultima().estilo & 0x70, static_cast<int>(vb::Exclamation));
    EXPECT_EQ(f->focusWidget(), f->txtMedida(c.foco));
    EXPECT_EQ(archivo(), antes);
  }
}

// Boxes the window refuses before any check: no columns, a label of no
// size, a negative margin. Margins of 0 pass.
TEST_F(VentanaEtiquetas, RefusesEmptyAndNonPositiveBoxes) {
  guardar(hoja2x3());
  const QByteArray antes = archivo();
  const struct Caso {
    const char* nombre;
    bool disp;
    int caja;
    const char* texto;
  } casos[] = {
      {"no columns", true, 0, ""},
      {"no rows", true, 1, ""},
      {"label width 0", false, 1, "0"},
      {"column pitch 0", false, 2, "0"},
      {"negative top margin", false, 3, "-1"},
      {"not a measure", false, 4, "abc"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto f = abrir();
    QLineEdit* caja = c.disp ? f->txtDisp(c.caja) : f->txtMedida(c.caja);
    caja->setText(QString::fromUtf8(c.texto));
    f->bAceptar()->click();
    EXPECT_FALSE(f->Aceptado);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->focusWidget(), caja);
    EXPECT_EQ(archivo(), antes);
  }
  // Below its lower bound a number box beeps and takes the bound.
  auto f = abrir();
  f->txtDisp(0)->setText(QStringLiteral("0"));
  f->bAceptar()->click();
  EXPECT_EQ(f->txtDisp(0)->text(), QStringLiteral("1"));
  typeModoImpresionEtiquetas t;
  ASSERT_TRUE(motor->CargarConfiguracionEtiqueta(t));
  EXPECT_EQ(t.MaxColumnasPorPagina, 1);
}

// "Ajustar..." on A4: no margins, 2 mm between labels, the rest shared out.
TEST_F(VentanaEtiquetas, AdjustsTheSizesToThePaper) {
  const struct Caso {
    const char* nombre;
    int columnas, filas;
    float c, d, e, f;
  } casos[] = {
      {"3 x 8", 3, 8, 6800, 3512.5f, 200, 200},
      {"one column", 1, 8, 21000, 3512.5f, 0, 200},
      {"continuous paper counts one row", 3, 0, 6800, 29700, 200, 0},
      {"one row", 2, 1, 10300, 29700, 200, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    typeModoImpresionEtiquetas t = hoja2x3();
    t.vOffSetX = 500;
    t.vOffSetY = 700;
    t.MaxColumnasPorPagina = c.columnas;
    t.MaxFilasPorPagina = c.filas;
    guardar(t);
    auto f = abrir();
    mensajes.limpiar();
    mensajes.responder(vb::Yes);
    f->bCargar()->click();
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto,
              QStringLiteral("¿Desea ajustar los valores de medición de acuerdo al papel y a los valores de filas y "
                             "columnas por página seleccionados?"));
    EXPECT_EQ(mensajes.ultima().estilo, vb::YesNo | vb::Question | vb::DefaultButton2);
    const typeModoImpresionEtiquetas& r = f->Definicion();
    EXPECT_EQ(r.vOffSetX, 0);
    EXPECT_EQ(r.vOffSetY, 0);
    EXPECT_FLOAT_EQ(r.AnchoImpresion, c.c);
    EXPECT_FLOAT_EQ(r.AlturaImpresion, c.d);
    EXPECT_FLOAT_EQ(r.SeparacionHorizontal, c.e);
    EXPECT_FLOAT_EQ(r.SeparacionVertical, c.f);
    EXPECT_EQ(r.MaxFilasPorPagina, c.filas);
    // Shown at once.
    EXPECT_EQ(valor(f->txtMedida(0)), M("0"));
    EXPECT_EQ(valor(f->txtMedida(1)), Monto::desdeDiezmilesimas(static_cast<qint64>(c.c) * 100));
    EXPECT_EQ(valor(f->txtMedida(2)), Monto::desdeDiezmilesimas(static_cast<qint64>(c.c + c.e) * 100));
  }
}

// Answered No, or a paper whose printable area cannot be read: nothing
// changes. Without any printer the printer choice comes instead.
TEST_F(VentanaEtiquetas, AdjustingChangesNothingWhenItCannot) {
  typeModoImpresionEtiquetas t = hoja2x3();
  t.vOffSetX = 500;
  guardar(t);
  {
    auto f = abrir();
    mensajes.responder(vb::No);
    f->bCargar()->click();
    EXPECT_EQ(f->Definicion().vOffSetX, 500);
    EXPECT_EQ(valor(f->txtMedida(0)), M("5"));
  }
  {
    impresoras.area = QSizeF();
    auto f = abrir();
    mensajes.limpiar();
    mensajes.responder(vb::Yes);
    f->bCargar()->click();
    ASSERT_EQ(mensajes.preguntas().size(), 2u);
    EXPECT_EQ(mensajes.ultima().estilo & 0x70, static_cast<int>(vb::Exclamation));
    EXPECT_EQ(f->Definicion().vOffSetX, 500);
    EXPECT_EQ(f->Definicion().AnchoImpresion, 3810);
    EXPECT_EQ(valor(f->txtMedida(0)), M("5"));
  }
  {
    impresoras.instaladas.clear();
    auto f = abrir();
    mensajes.limpiar();
    f->bCargar()->click();
    EXPECT_TRUE(mensajes.preguntas().empty());
    EXPECT_EQ(impresoras.configuraciones, 1);
    EXPECT_EQ(f->Definicion().vOffSetX, 500);
  }
}

// The paper list: only "Personalizado" without a printer, "Personalizado"
// chosen for a size the printer does not offer, and for a printer whose
// sizes have no code.
TEST_F(VentanaEtiquetas, ThePaperListFollowsThePrinter) {
  const struct Caso {
    const char* nombre;
    const char* impresora;
    qint32 papel;
    int entradas;
    const char* estado;
  } casos[] = {
      {"no printer", "", 9, 1, ""},
      {"a size the printer lacks", "Oficina", 70, 4, "Impresora: Oficina"},
      {"the user's own size", "Oficina", 256, 4, "Impresora: Oficina"},
      {"a printer no longer installed", "Vieja", 9, 1, "Impresora: Vieja"},
      {"sizes without code", "Rollo", 9, 1, "Impresora: Rollo"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    typeModoImpresionEtiquetas t = hoja2x3();
    t.NombreImpresora = QString::fromLatin1(c.impresora);
    t.Papel_Tamano = c.papel;
    guardar(t);
    auto f = abrir();
    EXPECT_EQ(f->cmbTamano()->count(), c.entradas);
    EXPECT_EQ(f->cmbTamano()->currentIndex(), 0);
    EXPECT_EQ(f->cmbTamano()->currentText(), QStringLiteral("Personalizado"));
    EXPECT_EQ(f->TextoEstado(), QString::fromLatin1(c.estado));
  }
}

TEST_F(VentanaEtiquetas, ThePrinterChoiceGoesIntoTheDefinition) {
  guardar(hoja2x3());
  auto f = abrir();
  impresoras.aceptar = true;
  impresoras.elegida = QStringLiteral("Rollo");
  impresoras.papelElegido = 256;
  impresoras.bandejaElegida = 4;
  f->bImpresora()->click();
  EXPECT_EQ(impresoras.vista, QStringLiteral("Oficina"));
  EXPECT_EQ(f->Definicion().NombreImpresora, QStringLiteral("Rollo"));
  EXPECT_EQ(f->Definicion().Papel_Tamano, 256);
  EXPECT_EQ(f->Definicion().BandejaImpresora, 4);
  EXPECT_EQ(f->TextoEstado(), QStringLiteral("Impresora: Rollo"));
  EXPECT_EQ(f->cmbTamano()->count(), 1);

  // Cancelled on a printer that is not installed: the default printer with
  // its own paper size.
  impresoras.aceptar = false;
  typeModoImpresionEtiquetas t = f->Definicion();
  t.NombreImpresora = QStringLiteral("Vieja");
  f->Definicion(t);
  f->bImpresora()->click();
  EXPECT_EQ(f->Definicion().NombreImpresora, QStringLiteral("Oficina"));
  EXPECT_EQ(f->Definicion().Papel_Tamano, 9);
  EXPECT_EQ(f->cmbTamano()->currentData().toInt(), 9);
  EXPECT_EQ(f->TextoEstado(), QStringLiteral("Impresora: Oficina"));

  // Restablecer goes back to the stored definition.
  f->bRestablecer()->click();
  EXPECT_EQ(f->Definicion().BandejaImpresora, 3);
  EXPECT_EQ(f->Definicion().NombreImpresora, QStringLiteral("Oficina"));
}

// A store that fails keeps the window open with the engine's message.
TEST_F(VentanaEtiquetas, AFailedStoreKeepsTheWindowOpen) {
  QFile bloqueo(QDir(carpeta.path()).filePath(QStringLiteral("archivo")));
  ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
  bloqueo.close();
  motor = std::make_unique<clsEtiquetas>(&app, bloqueo.fileName());
  auto f = std::make_unique<frmConfiguracionEtiquetas>();
  f->ClasePadre(motor.get());
  f->Definicion(hoja2x3());
  f->CargarOpciones(false, true);
  f->show();
  f->bAceptar()->click();
  EXPECT_FALSE(f->Aceptado);
  EXPECT_TRUE(f->isVisible());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.startsWith(QStringLiteral("No se pudo guardar la configuración de etiquetas.")));

  // Without the right the store is refused too, and the window stays.
  motor = std::make_unique<clsEtiquetas>(&app, carpeta.path());
  f->ClasePadre(motor.get());
  app.Conceder(25025, false);
  f->bAceptar()->click();
  EXPECT_FALSE(f->Aceptado);
  EXPECT_TRUE(f->isVisible());
  EXPECT_FALSE(QFile::exists(clsEtiquetas::RutaEtiquetasW()));
}

// The engine's entry: refused without the right (no window), otherwise
// the window over the stored definition, or the default sheet when none
// is stored; the answer is whether the user accepted.
TEST_F(VentanaEtiquetas, TheEngineEntryOpensTheWindowModally) {
  InstalarVentanaConfiguracionEtiquetas(*motor);
  app.Conceder(25025, false);
  EXPECT_FALSE(motor->VentanaConfiguracionEtiquetas());
  EXPECT_EQ(app.ModuloPreguntado(25025), QStringLiteral("REPORTES"));
  app.Conceder(25025);

  // Nothing stored: the default sheet, 3 × 8 labels of 63.5 × 33.9 mm
  // (columns 66 mm apart), on no printer of its own.
  bool visto = false;
  {
    auto espera = alAbrir<frmConfiguracionEtiquetas>([&](frmConfiguracionEtiquetas* f) {
      visto = true;
      EXPECT_EQ(f->txtDisp(0)->text(), QStringLiteral("3"));
      EXPECT_EQ(f->txtDisp(1)->text(), QStringLiteral("8"));
      EXPECT_EQ(valor(f->txtMedida(1)), M("63.5"));
      EXPECT_EQ(valor(f->txtMedida(4)), M("33.9"));
      EXPECT_EQ(valor(f->txtMedida(2)), M("66"));
      EXPECT_EQ(f->cmbTamano()->count(), 1);
      f->bCancelar()->click();
    });
    EXPECT_FALSE(motor->VentanaConfiguracionEtiquetas());
  }
  EXPECT_TRUE(visto);
  EXPECT_FALSE(QFile::exists(clsEtiquetas::RutaEtiquetasW()));

  guardar(hoja2x3());
  visto = false;
  {
    auto espera = alAbrir<frmConfiguracionEtiquetas>([&](frmConfiguracionEtiquetas* f) {
      visto = true;
      EXPECT_EQ(f->txtDisp(0)->text(), QStringLiteral("2"));
      f->txtDisp(1)->setText(QStringLiteral("5"));
      f->bAceptar()->click();
    });
    EXPECT_TRUE(motor->VentanaConfiguracionEtiquetas());
  }
  EXPECT_TRUE(visto);
  typeModoImpresionEtiquetas t;
  ASSERT_TRUE(motor->CargarConfiguracionEtiqueta(t));
  EXPECT_EQ(t.MaxFilasPorPagina, 5);

  // The close box cancels.
  {
    auto espera = alAbrir<frmConfiguracionEtiquetas>([](frmConfiguracionEtiquetas* f) { f->close(); });
    EXPECT_FALSE(motor->VentanaConfiguracionEtiquetas());
  }
}

}  // namespace
