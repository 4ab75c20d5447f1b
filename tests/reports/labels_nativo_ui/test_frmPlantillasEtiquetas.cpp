// The native template windows: the list of definitions and its actions on
// the window's own copy, the entry dialog, storing on Aceptar (and staying
// open when the store fails), and the label configuration right on the
// engine's entry and on the escape-sequence editor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

#include "AplicacionReportesDePrueba.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "labels/clsEtiquetas.h"
#include "labels/ui/VentanaConfiguracionEtiquetasNativo.h"
#include "labels/ui/frmNuevaEntradaEtiquetaN.h"
#include "labels/ui/frmPlantillasEtiquetas.h"

namespace {

// The label configuration right. SetUp grants it, so a test that needs it refused has to withdraw
// it with Conceder(kDerecho, false).
constexpr qint32 kDerecho = 25025;

class PlantillasNativas : public ::testing::Test {
 protected:
  void SetUp() override {
    app.Conceder(kDerecho);
    motor = std::make_unique<clsEtiquetas>(&app, entorno.ruta(QStringLiteral("datos")));
    QDir().mkpath(carpetaPlantillas());
    // The files are created empty; the tests work with their paths and do not read them. Other
    // files, such as fuera.txt, are deliberately absent from this folder.
    for (const char* n : {"a.txt", "b.txt", "c.txt"}) {
      QFile f(QDir(carpetaPlantillas()).filePath(QString::fromLatin1(n)));
      // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a template
      // missing.
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Takes the place of the file dialog. It records the title and start path it was asked for and
    // answers with respuestaArchivo, where an empty string plays the user cancelling.
    frmNuevaEntradaEtiquetaN::EstablecerDialogoArchivo(
        [this](QWidget*, const QString& titulo, const QString& inicio, const QString&) {
          ++archivosPedidos;
          tituloArchivo = titulo;
          inicioArchivo = inicio;
          return respuestaArchivo;
        });
    // Takes the place of showing the entry dialog, so no modal loop waits for a user. alMostrar
    // acts as the user, usually ending with a click on Aceptar or Cancelar; the check is needed
    // because calling an empty std::function throws.
    frmPlantillasEtiquetas::EstablecerMostrarEntrada([this](frmNuevaEntradaEtiquetaN& e) {
      ++entradasMostradas;
      if (alMostrar) alMostrar(e);
    });
  }
  void TearDown() override {
    frmNuevaEntradaEtiquetaN::EstablecerDialogoArchivo({});
    frmPlantillasEtiquetas::EstablecerMostrarEntrada({});
  }

  // Lies below the same "datos" folder that SetUp hands to the engine. The two must agree, because
  // a template outside this folder is refused.
  QString carpetaPlantillas() const { return entorno.ruta(QStringLiteral("datos/PlantillasImpresion/Etiquetas")); }
  QString plantilla(const char* n) const { return QDir(carpetaPlantillas()).filePath(QString::fromLatin1(n)); }

  // Builds a definition whose values can be told apart: width 5 cm against height 3 cm reveals
  // swapped columns, and emulation 4 differs from the 2 a new entry starts with.
  static typeModoImpresionEtiquetasN definicion(const char* nombre, const QString& archivo, bool activo = true) {
    typeModoImpresionEtiquetasN d;
    d.Nombre = QString::fromUtf8(nombre);
    d.Lenguaje = QStringLiteral("ZPL");
    d.Descripcion = QStringLiteral("desc ") + d.Nombre;
    d.Ancho = QStringLiteral("5 cm");
    d.Alto = QStringLiteral("3 cm");
    d.UbicacionArchivo = archivo;
    d.Activo = activo;
    d.NombreImpresora = QStringLiteral("Zebra");
    d.Emulacion = 4;
    return d;
  }
  // Stores three definitions through the engine, as a user did before.
  void guardarTres() {
    // Definitions count from 1, so each list starts with an unused element at index 0. After the
    // three appends the size is 4 and "Uno" is l[1].
    QList<typeModoImpresionEtiquetasN> l(1);
    l << definicion("Uno", plantilla("a.txt")) << definicion("Dos", plantilla("b.txt"), false)
      << definicion("Tres", plantilla("c.txt"));
    ASSERT_TRUE(motor->GuardarConfiguracionEtiquetasN(l, clsEtiquetas::eItem));
  }
  // Reads the stored list back through the engine and not through a window, so it shows what
  // reached the disk and not a window's unsaved copy.
  QList<typeModoImpresionEtiquetasN> guardadas(clsEtiquetas::eNaturalezaEtiqueta n = clsEtiquetas::eItem) {
    QList<typeModoImpresionEtiquetasN> l(1);
    motor->CargarConfiguracionEtiquetaN(l, n, false);
    return l;
  }
  static QStringList nombres(const QList<typeModoImpresionEtiquetasN>& l) {
    QStringList r;
    // Starts at 1 to leave out the unused element; a list holding just that element gives no
    // names.
    for (int i = 1; i < l.size(); ++i) r << l[i].Nombre;
    return r;
  }
  // Current row counted from 1, to match the indexes of Definiciones(), or 0 when there is no
  // current row. The cast only satisfies the parameter type of indexOfTopLevelItem; the item is
  // not changed.
  static int filaActual(const frmPlantillasEtiquetas& f) {
    const QTreeWidgetItem* i = f.lvPlantillas()->currentItem();
    return i ? f.lvPlantillas()->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(i)) + 1 : 0;
  }

  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  AplicacionReportesDePrueba app{nullptr};
  // Declared after app because the engine is built with app's address: members are destroyed in
  // reverse order, so the engine goes first, while app still exists.
  std::unique_ptr<clsEtiquetas> motor;
  QString respuestaArchivo;
  QString tituloArchivo, inicioArchivo;
  int archivosPedidos = 0;
  // Grows through the whole test; a test with several cases has to set it back to 0 before each
  // one.
  int entradasMostradas = 0;
  // Often holds a lambda with references to a test's locals, so it may run only while those locals
  // are alive.
  std::function<void(frmNuevaEntradaEtiquetaN&)> alMostrar;
};

TEST_F(PlantillasNativas, CaptionsAndButtonOrder) {
  frmPlantillasEtiquetas f;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Configuración Plantillas de Etiquetas Modo Nativo"));
  // The label is looked up by its object name, so renaming "Label1" in the window makes findChild
  // return null and this line crash.
  EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
            QStringLiteral("Plantillas de Etiquetas de Modo Nativo Instaladas en el Sistema:"));
  QStringList cabeceras;
  for (int c = 0; c < f.lvPlantillas()->columnCount(); ++c) cabeceras << f.lvPlantillas()->headerItem()->text(c);
  EXPECT_EQ(cabeceras, (QStringList{"Nombre:", "Lenguaje:", QString::fromUtf8("Descripción:"), "Alto:", "Ancho:", "Activo:",
                                    QString::fromUtf8("Ubicación Archivo:")}));
  f.show();
  // The layout assigns positions only once the window is shown and its events are handled; before
  // that the x() comparisons below would mean nothing.
  QApplication::processEvents();
  // Left-to-right order on screen. Each button must start further right than the one before it,
  // whatever numbers the constants have.
  const int orden[] = {frmPlantillasEtiquetas::kAgregar, frmPlantillasEtiquetas::kQuitar,
                       frmPlantillasEtiquetas::kSubir,   frmPlantillasEtiquetas::kBajar,
                       frmPlantillasEtiquetas::kActivar, frmPlantillasEtiquetas::kModificar};
  const char* textos[] = {"&Agregar", "&Quitar", "&Subir", "&Bajar", "(Des)A&ctivar", "&Modificar"};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(f.bAccion(orden[k])->text(), QString::fromLatin1(textos[k]));
    if (k > 0) {
      EXPECT_LT(f.bAccion(orden[k - 1])->x(), f.bAccion(orden[k])->x());
    }
  }
  EXPECT_EQ(f.bAceptar()->text(), QStringLiteral("&Aceptar"));
  EXPECT_EQ(f.bCancelar()->text(), QStringLiteral("&Cancelar"));
  f.hide();
}

TEST_F(PlantillasNativas, TheListShowsEachDefinitionAndItsFile) {
  guardarTres();
  frmPlantillasEtiquetas f;
  f.SetClase(*motor);
  ASSERT_TRUE(f.CargarDefiniciones());
  ASSERT_EQ(f.lvPlantillas()->topLevelItemCount(), 3);
  // Row 1 counts from 0 and is the second definition, the inactive one, so the "NO" cell is
  // covered too. Height comes before width in the cells: "3 cm", then "5 cm".
  const QTreeWidgetItem* dos = f.lvPlantillas()->topLevelItem(1);
  QStringList celdas;
  for (int c = 0; c < 7; ++c) celdas << dos->text(c);
  // The last column is the template file, not the printer.
  EXPECT_EQ(celdas, (QStringList{"Dos", "ZPL", "desc Dos", "3 cm", "5 cm", "NO", plantilla("b.txt")}));
  EXPECT_EQ(f.lvPlantillas()->topLevelItem(0)->text(5), QStringLiteral("SI"));
  // Loading selects the first row. Tests that click Quitar straight after loading rely on this.
  EXPECT_EQ(filaActual(f), 1);
}

TEST_F(PlantillasNativas, NoFileOpensAnEmptyListAndAceptarCreatesIt) {
  frmPlantillasEtiquetas f;
  f.SetClase(*motor);
  // False here means that no stored file was found. The window stays usable with an empty list,
  // and Aceptar then writes the file.
  EXPECT_FALSE(f.CargarDefiniciones());
  EXPECT_EQ(f.lvPlantillas()->topLevelItemCount(), 0);
  QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  EXPECT_TRUE(f.Aceptado());
  EXPECT_TRUE(QFile::exists(clsEtiquetas::RutaEtiquetasN()));
  // Only the file for the engine's current nature is written; the service labels' file must not
  // appear as a side effect.
  EXPECT_FALSE(QFile::exists(clsEtiquetas::RutaEtiquetasNServ()));
}

// Moving, removing and switching definitions, with the row that ends up
// selected.
TEST_F(PlantillasNativas, MovesRemovalsAndSwitches) {
  // seleccion and filaDespues count from 1. A moved definition keeps the selection: "Dos" in row 2
  // moved up ends in row 1. After a removal the expected row is 2 in both cases, which is "Tres"
  // each time, even when row 1 was the one removed.
  const struct Caso {
    const char* nombre;
    int seleccion;
    int accion;
    QStringList esperados;
    int filaDespues;
  } casos[] = {
      {"up from the first beeps", 1, frmPlantillasEtiquetas::kSubir, {"Uno", "Dos", "Tres"}, 1},
      {"down from the last beeps", 3, frmPlantillasEtiquetas::kBajar, {"Uno", "Dos", "Tres"}, 3},
      {"up", 2, frmPlantillasEtiquetas::kSubir, {"Dos", "Uno", "Tres"}, 1},
      {"down", 2, frmPlantillasEtiquetas::kBajar, {"Uno", "Tres", "Dos"}, 3},
      {"remove the middle one", 2, frmPlantillasEtiquetas::kQuitar, {"Uno", "Tres"}, 2},
      {"remove the first", 1, frmPlantillasEtiquetas::kQuitar, {"Dos", "Tres"}, 2},
  };
  guardarTres();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A fresh window per case loads the stored three again, so one case's changes do not reach the
    // next.
    frmPlantillasEtiquetas f;
    f.SetClase(*motor);
    ASSERT_TRUE(f.CargarDefiniciones());
    f.lvPlantillas()->setCurrentItem(f.lvPlantillas()->topLevelItem(c.seleccion - 1));
    QTest::mouseClick(f.bAccion(c.accion), Qt::LeftButton);
    EXPECT_EQ(nombres(f.Definiciones()), c.esperados);
    EXPECT_EQ(filaActual(f), c.filaDespues);
    // A move past either end leaves list and row as they were and asks nothing; removal does not
    // ask for confirmation either.
    EXPECT_TRUE(mensajes.preguntas().empty());
  }
  // Nothing was stored: every window was left without Aceptar.
  EXPECT_EQ(nombres(guardadas()), (QStringList{"Uno", "Dos", "Tres"}));
}

TEST_F(PlantillasNativas, RemovingTheOnlyOneStoresAnEmptyList) {
  QList<typeModoImpresionEtiquetasN> l(1);
  l << definicion("Sola", plantilla("a.txt"));
  ASSERT_TRUE(motor->GuardarConfiguracionEtiquetasN(l, clsEtiquetas::eItem));
  frmPlantillasEtiquetas f;
  f.SetClase(*motor);
  ASSERT_TRUE(f.CargarDefiniciones());
  // No row is picked first: loading has already selected the only one.
  QTest::mouseClick(f.bAccion(frmPlantillasEtiquetas::kQuitar), Qt::LeftButton);
  EXPECT_EQ(f.lvPlantillas()->topLevelItemCount(), 0);
  QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  ASSERT_TRUE(f.Aceptado());
  // Reads the raw file instead of going through the engine, to see the count itself. The unused
  // element at index 0 must be neither counted nor written, so an emptied list gives cantidad 0
  // and no definition element.
  QFile archivo(clsEtiquetas::RutaEtiquetasN());
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  const QByteArray x = archivo.readAll();
  EXPECT_TRUE(x.contains("cantidad=\"0\"")) << x.constData();
  EXPECT_FALSE(x.contains("definicion_etiqueta")) << x.constData();
}

TEST_F(PlantillasNativas, ActionsWithoutSelectionSaySo) {
  guardarTres();
  // Agregar is left out because it needs no selected row.
  for (int accion : {frmPlantillasEtiquetas::kQuitar, frmPlantillasEtiquetas::kSubir, frmPlantillasEtiquetas::kBajar,
                     frmPlantillasEtiquetas::kActivar, frmPlantillasEtiquetas::kModificar}) {
    SCOPED_TRACE(accion);
    frmPlantillasEtiquetas f;
    f.SetClase(*motor);
    ASSERT_TRUE(f.CargarDefiniciones());
    // clearSelection drops the selection but leaves the current item in place. The buttons must
    // therefore go by the selection; going by currentItem() they would act on the first row.
    f.lvPlantillas()->clearSelection();
    // Clears the messages recorded for the previous button, so that the size check below counts
    // one message per click.
    mensajes.limpiar();
    QTest::mouseClick(f.bAccion(accion), Qt::LeftButton);
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Seleccione primero un elemento de la lista"));
    EXPECT_EQ(mensajes.ultima().titulo, f.windowTitle());
    EXPECT_EQ(nombres(f.Definiciones()), (QStringList{"Uno", "Dos", "Tres"}));
    EXPECT_EQ(entradasMostradas, 0);
  }
}

TEST_F(PlantillasNativas, SwitchingAndModifyingReactivates) {
  guardarTres();
  frmPlantillasEtiquetas f;
  f.SetClase(*motor);
  ASSERT_TRUE(f.CargarDefiniciones());
  f.lvPlantillas()->setCurrentItem(f.lvPlantillas()->topLevelItem(0));
  QTest::mouseClick(f.bAccion(frmPlantillasEtiquetas::kActivar), Qt::LeftButton);
  // Row 0 of the tree is Definiciones()[1], because of the unused element at index 0.
  EXPECT_FALSE(f.Definiciones()[1].Activo);
  EXPECT_EQ(f.lvPlantillas()->topLevelItem(0)->text(5), QStringLiteral("NO"));
  // Modificar on the inactive "Dos": the dialog shows it; typed values come back.
  f.lvPlantillas()->setCurrentItem(f.lvPlantillas()->topLevelItem(1));
  // First checks that the dialog received the stored values, then types new ones with stray
  // spaces. The name must come back exactly as typed, trailing spaces included, while description,
  // language, width and height come back trimmed.
  alMostrar = [&](frmNuevaEntradaEtiquetaN& e) {
    EXPECT_EQ(e.txtNombre()->text(), QStringLiteral("Dos"));
    EXPECT_EQ(e.txtAlto()->text(), QStringLiteral("3 cm"));
    EXPECT_EQ(e.Archivo(), plantilla("b.txt"));
    EXPECT_EQ(e.Impresora(), QStringLiteral("Zebra"));
    EXPECT_EQ(e.Emulacion(), 4);
    e.txtNombre()->setText(QStringLiteral("Dos nueva  "));
    e.txtDescripcion()->setText(QStringLiteral("  otra descripción "));
    e.txtLenguaje()->setText(QStringLiteral(" EPL2 "));
    e.txtAncho()->setText(QStringLiteral(" 4 cm"));
    e.txtAlto()->setText(QStringLiteral("2 cm "));
    e.Emulacion(6);
    QTest::mouseClick(e.bAceptar(), Qt::LeftButton);
  };
  QTest::mouseClick(f.bAccion(frmPlantillasEtiquetas::kModificar), Qt::LeftButton);
  ASSERT_EQ(entradasMostradas, 1);
  const typeModoImpresionEtiquetasN& d = f.Definiciones()[2];
  // "Dos" was stored inactive and nobody pressed the switch for it: accepting the entry dialog is
  // what turned it on.
  EXPECT_TRUE(d.Activo);
  EXPECT_EQ(d.Nombre, QStringLiteral("Dos nueva  "));
  EXPECT_EQ(d.Descripcion, QString::fromUtf8("otra descripción"));
  EXPECT_EQ(d.Lenguaje, QStringLiteral("EPL2"));
  EXPECT_EQ(d.Ancho, QStringLiteral("4 cm"));
  EXPECT_EQ(d.Alto, QStringLiteral("2 cm"));
  EXPECT_EQ(d.Emulacion, 6);
  EXPECT_EQ(d.UbicacionArchivo, plantilla("b.txt"));
  EXPECT_EQ(filaActual(f), 2);
  // Cancelar stores none of it.
  QTest::mouseClick(f.bCancelar(), Qt::LeftButton);
  EXPECT_FALSE(f.Aceptado());
  // Read from disk after Cancelar. "Uno" is still active there although the window had switched it
  // off, so the changes lived only in the window's own copy.
  const auto l = guardadas();
  EXPECT_EQ(nombres(l), (QStringList{"Uno", "Dos", "Tres"}));
  EXPECT_TRUE(l[1].Activo);
}

TEST_F(PlantillasNativas, AddingATemplate) {
  guardarTres();
  // Each row stops the addition at a different point. Cancelling either dialog is silent, a file
  // outside the folder gives one message before the entry dialog is reached, and only the last row
  // raises the count from 3 to 4.
  const struct Caso {
    const char* nombre;
    QString archivo;    // the file dialog's answer
    bool aceptar;       // in the entry dialog
    int entradas;       // entry dialogs shown
    int mensajesVistos;
    int definiciones;
  } casos[] = {
      {"file dialog cancelled", QString(), true, 0, 0, 3},
      {"entry dialog cancelled", plantilla("a.txt"), false, 1, 0, 3},
      {"a file outside the templates folder", entorno.ruta(QStringLiteral("fuera.txt")), true, 0, 1, 3},
      {"accepted", plantilla("c.txt"), true, 1, 0, 4},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    frmPlantillasEtiquetas f;
    f.SetClase(*motor);
    ASSERT_TRUE(f.CargarDefiniciones());
    respuestaArchivo = c.archivo;
    entradasMostradas = 0;
    mensajes.limpiar();
    // Stays -1 when the entry dialog is not shown, so it cannot be mistaken for an emulation read
    // from it.
    int emulacionInicial = -1;
    // Captures this turn's c and emulacionInicial by reference, so it is assigned anew on each
    // pass before the click that runs it.
    alMostrar = [&](frmNuevaEntradaEtiquetaN& e) {
      emulacionInicial = e.Emulacion();
      EXPECT_EQ(e.Archivo(), c.archivo);
      EXPECT_TRUE(e.Impresora().isEmpty());
      e.txtNombre()->setText(QStringLiteral("Nueva"));
      e.Emulacion(7);
      QTest::mouseClick(c.aceptar ? e.bAceptar() : e.bCancelar(), Qt::LeftButton);
    };
    QTest::mouseClick(f.bAccion(frmPlantillasEtiquetas::kAgregar), Qt::LeftButton);
    // Holds in all four cases, since the file dialog comes first and opens in the templates
    // folder.
    EXPECT_EQ(tituloArchivo, QStringLiteral("Seleccionar plantilla de Etiqueta:"));
    EXPECT_EQ(inicioArchivo, carpetaPlantillas());
    EXPECT_EQ(entradasMostradas, c.entradas);
    EXPECT_EQ(static_cast<int>(mensajes.preguntas().size()), c.mensajesVistos);
    // The size includes the unused element, hence the -1: four definitions make a list of 5.
    ASSERT_EQ(f.Definiciones().size() - 1, c.definiciones);
    if (c.entradas == 1) {
      EXPECT_EQ(emulacionInicial, 2);
    }
    if (c.definiciones == 4) {
      // The new definition is appended at the end, index 4 after the stored three, and becomes the
      // selected row.
      const typeModoImpresionEtiquetasN& d = f.Definiciones()[4];
      EXPECT_EQ(d.Nombre, QStringLiteral("Nueva"));
      EXPECT_EQ(d.Emulacion, 7);
      EXPECT_TRUE(d.Activo);
      EXPECT_EQ(d.UbicacionArchivo, plantilla("c.txt"));
      EXPECT_EQ(filaActual(f), 4);
    }
  }
}

// A store that fails keeps the window open with the user's changes.
TEST_F(PlantillasNativas, AFailedStoreKeepsTheWindowOpen) {
  guardarTres();
  frmPlantillasEtiquetas f;
  f.SetClase(*motor);
  ASSERT_TRUE(f.CargarDefiniciones());
  f.show();
  // Removes "Uno", the row selected by loading, so there is an unsaved change to lose.
  QTest::mouseClick(f.bAccion(frmPlantillasEtiquetas::kQuitar), Qt::LeftButton);
  // The file's place taken by a folder: it cannot be written.
  QFile::remove(clsEtiquetas::RutaEtiquetasN());
  ASSERT_TRUE(QDir().mkpath(clsEtiquetas::RutaEtiquetasN()));
  mensajes.responder(vb::OK);
  QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  EXPECT_FALSE(f.Aceptado());
  EXPECT_TRUE(f.isVisible());
  // Two definitions plus the unused element: the removal survives the failed store, and the user
  // can try again.
  EXPECT_EQ(f.Definiciones().size(), 3);
  f.hide();
}

// The service labels' list is the one of the engine's nature; with none
// stored it starts from the default service label.
TEST_F(PlantillasNativas, TheNatureChoosesTheList) {
  guardarTres();
  // Set before loading, since the window takes the nature from its engine. guardarTres has stored
  // item labels only, so the service list has no file yet.
  motor->NaturalezaEtiqueta(clsEtiquetas::eNumeroSimple);
  frmPlantillasEtiquetas f;
  f.SetClase(*motor);
  // Unlike the item list, which gives false with nothing stored, the service list loads as true
  // with its one default label.
  EXPECT_TRUE(f.CargarDefiniciones());
  ASSERT_EQ(f.lvPlantillas()->topLevelItemCount(), 1);
  EXPECT_EQ(f.lvPlantillas()->topLevelItem(0)->text(0), QStringLiteral("Orden de Servicio"));
  EXPECT_EQ(f.lvPlantillas()->topLevelItem(0)->text(1), QStringLiteral("EPL2"));
  respuestaArchivo = plantilla("a.txt");
  // Accepts the entry untouched, which is why the new definition is stored under the dialog's
  // starting name, "Etiqueta".
  alMostrar = [](frmNuevaEntradaEtiquetaN& e) { QTest::mouseClick(e.bAceptar(), Qt::LeftButton); };
  QTest::mouseClick(f.bAccion(frmPlantillasEtiquetas::kAgregar), Qt::LeftButton);
  QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  ASSERT_TRUE(f.Aceptado());
  EXPECT_EQ(nombres(guardadas(clsEtiquetas::eNumeroSimple)), (QStringList{"Orden de Servicio", "Etiqueta"}));
  // The two natures are stored apart: saving the service list leaves the three item definitions as
  // they were.
  EXPECT_EQ(nombres(guardadas(clsEtiquetas::eItem)), (QStringList{"Uno", "Dos", "Tres"}));
}

// --- The entry dialog.

TEST_F(PlantillasNativas, EntryDialogStartsWithItsTexts) {
  frmNuevaEntradaEtiquetaN e(motor.get());
  EXPECT_EQ(e.windowTitle(), QStringLiteral("Detalles de la Plantilla"));
  EXPECT_EQ(e.txtNombre()->text(), QStringLiteral("Etiqueta"));
  EXPECT_EQ(e.txtDescripcion()->text(), QStringLiteral("Nueva Etiqueta"));
  EXPECT_EQ(e.txtLenguaje()->text(), QStringLiteral("EPL2"));
  EXPECT_EQ(e.txtAncho()->text(), QStringLiteral("2,25 cm"));
  EXPECT_EQ(e.txtAlto()->text(), QStringLiteral("0,75 cm"));
  EXPECT_TRUE(e.Archivo().isEmpty());
  EXPECT_TRUE(e.Impresora().isEmpty());
  // Index 1 exists only with at least two emulations, so this is settled before the starting
  // position is checked.
  ASSERT_GT(e.cmbEmulacion()->count(), 1);
  // This is the position in the combo box, counted from 0. Emulacion() speaks in identifiers
  // instead, and the two must not be mixed.
  EXPECT_EQ(e.cmbEmulacion()->currentIndex(), 1);
  // Selection by identifier; an unknown one selects the first.
  e.Emulacion(5);
  EXPECT_EQ(e.Emulacion(), 5);
  e.Emulacion(999);
  EXPECT_EQ(e.cmbEmulacion()->currentIndex(), 0);
  QStringList etiquetas;
  // Labels are found by their text, so neither their object names nor their order matter here.
  for (const QLabel* l : e.findChildren<QLabel*>()) etiquetas << l->text();
  for (const char* t : {"Descripción:", "Lenguaje:", "Ancho:", "Alto:", "Imprimir en:", "Ubicación Archivo:",
                        "Emulación:"})
    EXPECT_TRUE(etiquetas.contains(QString::fromUtf8(t))) << t;
}

// Enter moves on like Tab; a box entered selects its whole text.
TEST_F(PlantillasNativas, EntryDialogEnterMovesOn) {
  frmNuevaEntradaEtiquetaN e(motor.get());
  e.show();
  QApplication::setActiveWindow(&e);
  // focusWidget() is null unless one of the application's windows is active, so the focus checks
  // cannot be made before this wait succeeds.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
  e.txtNombre()->setFocus();
  QTest::keyClick(e.txtNombre(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), e.txtDescripcion());
  EXPECT_EQ(e.txtDescripcion()->selectedText(), QStringLiteral("Nueva Etiqueta"));
  // In a QDialog, Enter normally presses the default button. The dialog must stay open and
  // unaccepted when Enter is used to move between boxes.
  EXPECT_FALSE(e.Aceptado());
  EXPECT_TRUE(e.isVisible());
  e.hide();
}

TEST_F(PlantillasNativas, EntryDialogNeedsAName) {
  frmNuevaEntradaEtiquetaN e(motor.get());
  e.show();
  e.txtNombre()->clear();
  QTest::mouseClick(e.bAceptar(), Qt::LeftButton);
  EXPECT_FALSE(e.Aceptado());
  EXPECT_TRUE(e.isVisible());
  // One space is enough: the name is not trimmed, so only a truly empty one keeps the dialog open.
  e.txtNombre()->setText(QStringLiteral(" "));
  QTest::mouseClick(e.bAceptar(), Qt::LeftButton);
  EXPECT_TRUE(e.Aceptado());
  EXPECT_FALSE(e.isVisible());
}

TEST_F(PlantillasNativas, EntryDialogCloseBoxCancels) {
  frmNuevaEntradaEtiquetaN e(motor.get());
  e.show();
  // Closing a visible QDialog goes through reject(), so the close box ends the same way as
  // Cancelar.
  e.close();
  EXPECT_FALSE(e.Aceptado());
  EXPECT_FALSE(e.isVisible());
  EXPECT_EQ(e.result(), QDialog::Rejected);
}

TEST_F(PlantillasNativas, EntryDialogDefaultPrinterAndFile) {
  frmNuevaEntradaEtiquetaN e(motor.get());
  e.Impresora(QStringLiteral("Zebra"));
  EXPECT_EQ(e.txtImpresora()->text(), QStringLiteral("Zebra"));
  // The answer has to be queued before the click, because the question is asked and answered
  // inside it. No keeps "Zebra"; Yes empties the name, and an empty name stands for the default
  // printer.
  mensajes.responder(vb::No);
  QTest::mouseClick(e.bImpresoraDefecto(), Qt::LeftButton);
  EXPECT_EQ(e.Impresora(), QStringLiteral("Zebra"));
  mensajes.responder(vb::Yes);
  QTest::mouseClick(e.bImpresoraDefecto(), Qt::LeftButton);
  EXPECT_TRUE(e.Impresora().isEmpty());
  EXPECT_TRUE(e.txtImpresora()->text().isEmpty());
  EXPECT_EQ(mensajes.ultima().texto,
            QString::fromUtf8("¿Desea establecer la impresora predeterminada de windows para esta etiqueta?"));
  // The file button starts at the current file; a file outside the
  // templates folder is refused, cancelling keeps the file.
  e.Archivo(plantilla("a.txt"));
  respuestaArchivo = plantilla("b.txt");
  QTest::mouseClick(e.bAbrirArchivo(), Qt::LeftButton);
  EXPECT_EQ(tituloArchivo, QStringLiteral("Seleccionar Plantilla"));
  EXPECT_EQ(inicioArchivo, plantilla("a.txt"));
  EXPECT_EQ(e.Archivo(), plantilla("b.txt"));
  // An empty answer plays a cancelled file dialog.
  respuestaArchivo.clear();
  QTest::mouseClick(e.bAbrirArchivo(), Qt::LeftButton);
  EXPECT_EQ(e.Archivo(), plantilla("b.txt"));
  respuestaArchivo = entorno.ruta(QStringLiteral("fuera.txt"));
  // The two printer questions above are still recorded; without this the count below would be 3
  // and not just the one refusal.
  mensajes.limpiar();
  QTest::mouseClick(e.bAbrirArchivo(), Qt::LeftButton);
  EXPECT_EQ(e.Archivo(), plantilla("b.txt"));
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
}

// The escape-sequence editor is the printers' own setting: refused without
// the label configuration right.
TEST_F(PlantillasNativas, EscapeEditorNeedsTheRight) {
  app.Conceder(kDerecho, false);
  frmNuevaEntradaEtiquetaN e(motor.get());
  e.Emulacion(3);
  // Taken after the dialog is built, so that the difference of 1 belongs to the click alone.
  const int antes = app.VecesPreguntado(kDerecho);
  QTest::mouseClick(e.bAbrirEmulacion(), Qt::LeftButton);
  EXPECT_EQ(app.VecesPreguntado(kDerecho), antes + 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(e.Emulacion(), 3);
}

// The engine's entry opens the installed window only with the right.
TEST_F(PlantillasNativas, TheEngineEntryNeedsTheRight) {
  InstalarVentanaConfiguracionEtiquetasNativo(*motor);
  int vistas = 0;
  // Must be called before the engine's entry, which does not return while its modal window is
  // open. The timer fires inside that window's event loop, checks the list, and cancels the window
  // so the call can return.
  auto cerrarAlAbrir = [&] {
    QTimer::singleShot(0, [&] {
      auto* f = qobject_cast<frmPlantillasEtiquetas*>(QApplication::activeModalWidget());
      // The cast also gives null when no modal window is open, which is the expected result while
      // the right is withdrawn.
      if (!f) return;
      ++vistas;
      EXPECT_EQ(f->lvPlantillas()->topLevelItemCount(), 3);
      QTest::mouseClick(f->bCancelar(), Qt::LeftButton);
    });
  };
  guardarTres();
  app.Conceder(kDerecho, false);
  cerrarAlAbrir();
  motor->VentanaConfiguracionEtiquetasNativo();
  // With no window opened, the timer is still waiting. It is run here, finds nothing and is used
  // up, so it cannot fire during the second round.
  QApplication::processEvents();
  EXPECT_EQ(vistas, 0);
  app.Conceder(kDerecho, true);
  cerrarAlAbrir();
  motor->VentanaConfiguracionEtiquetasNativo();
  // Counts the second round only: the first left vistas at 0, so the window opened once, after the
  // right was given back.
  EXPECT_EQ(vistas, 1);
}

}  // namespace
