// The escape-sequence editor: what typing, leaving a box, Enter and a click
// do to the emulations it edits, its look-up, saving, closing, and what it
// refuses without the opener's right to edit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <memory>

#include "CadenasImpTexto.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "emulaciones/FuncionImpresion.h"
#include "emulaciones/clsJqdDefinicionImpresora.h"
#include "eventos/RegistroEventosEnMemoria.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroSecuencias.h"
#include "ui/RegistroEditorSecuencias.h"
#include "ui/frmSecuenciasEscape.h"

namespace {

// Works the sequence editor with simulated keys and clicks and compares its boxes, its warnings
// and the emulation table behind it. The window edits the fixture's definition directly: leaving a
// box checks its text, normalises it and stores the bytes in that table, and saving writes the
// table to disk, where a newly made definition reads it back. Tests therefore look at three
// places: the box, the definition in memory and the file. Because focus changes trigger the
// storing, the window must be active before keys are sent. The key filter and the search for the
// pair under the cursor are tested without a window.
const QString kTitulo = QStringLiteral("Ver/Editar secuencias de emulación");
// Compared as a whole text and also used to count warnings, so a change of wording in the message
// must be repeated here.
const QString kAviso519 = QStringLiteral(
    "El valor debe ser una secuencia de 0 o más valores en hexadecimal desde el 00 hasta FF separados sólo por "
    "espacios.");

// One function of one emulation as the definition holds it. With swiche true it is a pair with
// bytes for on and off. The default comparison covers the three fields, and an empty array equals
// a null one.
struct Entrada {
  bool swiche = false;
  QByteArray activar;
  QByteArray desactivar;
  bool operator==(const Entrada&) const = default;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of Entrada. A
// failed comparison then reads like "par 1b 45 / 1b 46" instead of raw memory.
void PrintTo(const Entrada& e, std::ostream* os) {
  *os << (e.swiche ? "par " : "simple ") << e.activar.toHex(' ').toStdString() << " / "
      << e.desactivar.toHex(' ').toStdString();
}

// QByteArray::fromHex skips characters that are not hexadecimal, so a typing slip in a literal
// gives other bytes, not an error.
QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

class Editor : public PruebaConEntorno {
 protected:
  void SetUp() override {
    // Replaces the beep with a counter. The function holds a pointer to this fixture, so TearDown
    // has to take it out before the fixture is destroyed.
    CamposFormulario::establecerPitido([this] { ++pitidos; });
  }
  void TearDown() override {
    // The window goes first, while the definition it was given and the beep counter still exist.
    ventana.reset();
    CamposFormulario::establecerPitido({});
    // The registered opener is shared by the whole program, so it is cleared here lest one test's
    // registration reach the next.
    clsJqdDefinicionImpresora::RegistrarEditor({});
  }

  // The window on an emulation, shown and active as the user has it.
  frmSecuenciasEscape& abrir(int emulacion, bool puedeEditar = true) {
    // The new window is built before the old one is released. References obtained from an earlier
    // call are invalid after this line.
    ventana = std::make_unique<frmSecuenciasEscape>(puedeEditar);
    ventana->SetClase(&definicion);
    EXPECT_TRUE(ventana->local_PrepararForm());
    ventana->MostrarEmulacion(emulacion);
    ventana->show();
    ventana->activateWindow();
    // Keyboard focus belongs to the active window. Without this wait the keys and focus changes
    // that follow could come too early and store nothing.
    EXPECT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    return *ventana;
  }

  // Reads the definition and not the boxes, so it tells whether an edit was really stored.
  Entrada entrada(int emulacion, int funcion) const {
    Entrada e;
    definicion.DevolverFuncionImpresion(emulacion, funcion, e.swiche, e.activar, e.desactivar);
    return e;
  }

  // Gives focus as the Tab key would, then lets pending events run so that handlers of the focus
  // change have finished before the test goes on.
  static void enfocar(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
  // Types into the box, replacing what it held.
  static void escribir(QLineEdit* caja, const QString& texto) {
    // The text goes in as key presses, so it passes the key filter, which setText would bypass.
    enfocar(caja);
    caja->selectAll();
    // With no text there is no key to replace the selection, so Backspace removes it.
    if (texto.isEmpty()) QTest::keyClick(caja, Qt::Key_Backspace);
    else QTest::keyClicks(caja, texto);
  }
  // Leaving by Tab is what starts the check and the storing of a box. The events are processed so
  // that focus has settled, whether it moved on or was sent back.
  static void tab(QWidget* desde) {
    QTest::keyClick(desde, Qt::Key_Tab);
    QApplication::processEvents();
  }
  // Counts since the last limpiar, not since the last action, so the expected numbers in a test
  // add up.
  int avisos519() const {
    int n = 0;
    for (const auto& p : mensajes.preguntas()) n += p.texto == kAviso519;
    return n;
  }
  // The editor's window the opener is showing, or null.
  static frmSecuenciasEscape* modal() { return qobject_cast<frmSecuenciasEscape*>(QApplication::activeModalWidget()); }

  MensajesGuionados mensajes;
  RegistroEventosEnMemoria eventos;
  clsJqdDefinicionImpresora definicion;
  // Declared after the definition, so it is destroyed before it even if TearDown did not run.
  std::unique_ptr<frmSecuenciasEscape> ventana;
  int pitidos = 0;
};

TEST(TeclasSecuencia, CadaTeclaSePasaAMayusculaYSoloPasanLasDeUnaSecuencia) {
  struct Caso {
    int tecla;
    bool pasa;
    // The key is changed in place: an accepted letter comes back as a capital ('b' becomes 'B')
    // and a refused one comes back as 0.
    int queda;
  };
  const Caso casos[] = {
      {'b', true, 'B'}, {'f', true, 'F'}, {'1', true, '1'}, {'0', true, '0'}, {'9', true, '9'},
      {'A', true, 'A'}, {' ', true, ' '}, {8, true, 8},     {13, true, 13},   {'g', false, 0},
      {'G', false, 0},  {',', false, 0},  {'x', false, 0},  {'-', false, 0},  {0xF1, false, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecla);
    // A copy, because the filter overwrites its argument.
    int k = c.tecla;
    EXPECT_EQ(FiltroSecuencias::TeclaSecuencia(k), c.pasa);
    EXPECT_EQ(k, c.queda);
  }
}

TEST_F(Editor, LoTecleadoSaleEnMayusculaYLoAjenoPitaSinEntrar) {
  auto& w = abrir(1);
  QLineEdit* caja = w.CajaActivar(fiInicializar);
  escribir(caja, QString());
  QTest::keyClicks(caja, QStringLiteral("b1"));
  EXPECT_EQ(caja->text(), QStringLiteral("B1"));
  EXPECT_EQ(pitidos, 0);
  QTest::keyClicks(caja, QStringLiteral("G,"));
  EXPECT_EQ(caja->text(), QStringLiteral("B1"));
  // One beep for each refused character: "G" and the comma make two.
  EXPECT_EQ(pitidos, 2);
  QTest::keyClicks(caja, QStringLiteral(" 0a"));
  EXPECT_EQ(caja->text(), QStringLiteral("B1 0A"));
  QTest::keyClick(caja, Qt::Key_Backspace);
  EXPECT_EQ(caja->text(), QStringLiteral("B1 0"));
  // Backspace is an accepted key, so it erases without adding to the two beeps.
  EXPECT_EQ(pitidos, 2);
}

TEST_F(Editor, MuestraElNombreYLasSecuenciasDeLaEmulacion) {
  auto& w = abrir(3);
  EXPECT_EQ(w.windowTitle(), kTitulo);
  EXPECT_EQ(w.EmulacionMostrada(), 3);
  EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("txtNombre"))->text(), QStringLiteral("Epson ESC/POS"));
  EXPECT_EQ(w.CajaActivar(fiAperturaGaveta)->text(), QStringLiteral("1B 70 00 3C 78"));
  EXPECT_EQ(w.CajaActivar(fiNegrilla)->text(), QStringLiteral("1B 45 01"));
  EXPECT_EQ(w.CajaDesactivar(fiNegrilla)->text(), QStringLiteral("1B 45 00"));
  // A function that is no pair in this emulation shows no switch-off bytes.
  EXPECT_EQ(w.CajaDesactivar(fiItalicas)->text(), QString());
  // A row without a switch-off box returns null, so callers must test the pointer before using it.
  EXPECT_EQ(w.CajaDesactivar(fiInicializar), nullptr);

  // Another entry of the list shows its own emulation in every box.
  auto* lista = w.findChild<QListWidget*>(QStringLiteral("liSecuencias"));
  // Checked first, because the lines below address entries by position.
  ASSERT_EQ(lista->count(), 12);
  EXPECT_EQ(lista->item(0)->text(), QStringLiteral("01 Epson ESC/P"));
  // Rows count from 0 and emulations from 1, so row 4 shows emulation 5.
  lista->setCurrentRow(4);
  EXPECT_EQ(w.EmulacionMostrada(), 5);
  EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("txtNombre"))->text(), QStringLiteral("(Libre)"));
  for (int f = 0; f < frmSecuenciasEscape::kFunciones; ++f) {
    EXPECT_TRUE(w.CajaActivar(f)->text().isEmpty()) << f;
    if (w.CajaDesactivar(f)) {
      EXPECT_TRUE(w.CajaDesactivar(f)->text().isEmpty()) << f;
    }
  }
}

TEST_F(Editor, LosRotulosYLasCajasSonLosDeCadaFuncion) {
  auto& w = abrir(1);
  struct Fila {
    int funcion;
    const char* rotulo;
    bool desactivar;
  };
  // Listed in screen order, which is not the numeric order: function 19 stands between 12 and 13.
  // The index i gives the place on screen, while funcion gives the number used in widget names and
  // look-ups.
  const Fila filas[] = {
      {0, "Inicializar Impresión:", false},     {1, "Negrillas:", true},
      {2, "Subrayado:", true},                   {3, "Itálicas:", true},
      {4, "Modo Comprimido:", true},             {5, "Modo Expandido:", true},
      {6, "Salto de Página:", false},            {7, "Longitud página:", false},
      {8, "Letra 10CPI", false},                 {9, "Letra 12CPI", false},
      {10, "Nueva línea (LF):", false},          {11, "Abrir gaveta:", false},
      {12, "Código de Barras CODE39:", true},    {19, "Código de Barras CODE128:", true},
      {13, "Alinear a la Izquierda:", false},    {14, "Centrar línea:", false},
      {15, "Alinear a la derecha:", false},      {16, "Letra a Doble Altura:", true},
      {17, "Letra Invertida:", true},            {18, "Cortar papel:", false},
  };
  // The first row only sets this value; it is compared from the second row on.
  int anterior = -1;
  for (size_t i = 0; i < std::size(filas); ++i) {
    const Fila& f = filas[i];
    SCOPED_TRACE(f.funcion);
    auto* l = w.findChild<QLabel*>(QStringLiteral("lblEscape%1").arg(f.funcion));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->text(), QString::fromUtf8(f.rotulo));
    EXPECT_EQ(w.CajaDesactivar(f.funcion) != nullptr, f.desactivar);
    EXPECT_EQ(frmSecuenciasEscape::TieneDesactivar(f.funcion), f.desactivar);
    // Ten rows a column, each below the one before; the right column
    // starts again at the top.
    const int y = w.CajaActivar(f.funcion)->y();
    if (i == 10) {
      EXPECT_EQ(y, w.CajaActivar(0)->y());
    } else if (i > 0) {
      // Rows stand 24 pixels apart, so a new row must keep this step or the tenth would not close
      // the left column evenly.
      EXPECT_EQ(y - anterior, 24);
    }
    anterior = y;
    // A row without a switch-off box has a wider switch-on box.
    EXPECT_EQ(w.CajaActivar(f.funcion)->width(), f.desactivar ? 109 : 193);
  }
  EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("bGuardar"))->text(), QStringLiteral("&Guardar"));
  EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("bCancelar"))->text(), QStringLiteral("&Cerrar"));
  int activar = 0;
  int desactivar = 0;
  // The headings are found by their text and counted. Two of each are expected, as there are two
  // columns.
  for (auto* l : w.findChildren<QLabel*>()) {
    activar += l->text() == QStringLiteral("ACTIVAR");
    desactivar += l->text() == QStringLiteral("DESACTIVAR");
  }
  EXPECT_EQ(activar, 2);
  EXPECT_EQ(desactivar, 2);
  // 1/1440 inch at 15 to the pixel.
  EXPECT_EQ(w.CajaActivar(0)->geometry(), QRect(184, 116, 193, 19));
  // One row below the box above: 116 + 24 = 140.
  EXPECT_EQ(w.CajaDesactivar(1)->geometry(), QRect(300, 140, 109, 19));
}

// The rows share one definition and run in order, so later ones build on earlier ones. "negrillas
// sin desactivar" expects 1b4501 because the row before it stored those bytes.
TEST_F(Editor, AlSalirDeUnaCajaSeGuardaEnLaEmulacionMostrada) {
  struct Caso {
    const char* nombre;
    int emulacion;
    int funcion;
    bool desactivar;  // the box typed in
    const char* texto;
    // What the box shows after it is left: capitals, with single blanks and none at the ends. "
    // 0c   0d " becomes "0C 0D".
    const char* muestra;
    // Typing in the switch-off box turns a plain function into a pair, even with nothing to switch
    // it on. Typing in the switch-on box leaves the kind as it was.
    Entrada queda;
  };
  const Caso casos[] = {
      {"inicializar, tres bytes", 1, fiInicializar, false, "1B 40 40", "1B 40 40", {false, hex("1b4040"), {}}},
      {"normalizada", 1, fiSaltoPagina, false, "  0c   0d ", "0C 0D", {false, hex("0c0d"), {}}},
      {"par: activar con el desactivar de la caja", 1, fiNegrilla, false, "1B 45 01", "1B 45 01",
       {true, hex("1b4501"), hex("1b46")}},
      {"negrillas sin desactivar", 1, fiNegrilla, true, "", "", {true, hex("1b4501"), {}}},
      {"desactivar de una función que no era par", 3, fiItalicas, true, "1B 35", "1B 35",
       {true, {}, hex("1b35")}},
      {"activar de una función que no es par", 3, fiComprimido, false, "0f", "0F", {false, hex("0f"), {}}},
      {"vacía", 4, fiCortarPapel, false, "", "", {false, {}, {}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto& w = abrir(c.emulacion);
    QLineEdit* caja = c.desactivar ? w.CajaDesactivar(c.funcion) : w.CajaActivar(c.funcion);
    escribir(caja, QString::fromLatin1(c.texto));
    tab(caja);
    EXPECT_EQ(caja->text(), QString::fromLatin1(c.muestra));
    // Focus has moved on, which shows that the text was accepted and not sent back for correction.
    EXPECT_NE(QApplication::focusWidget(), caja);
    EXPECT_EQ(entrada(c.emulacion, c.funcion), c.queda);
    // The emulation that was not shown is untouched.
    const int otra = c.emulacion == 1 ? 3 : 1;
    // A copy of the entry: the built-in table is made anew on each call.
    const EntradaFuncion incorporada =
        clsJqdDefinicionImpresora::TablaIncorporada().Emulaciones[static_cast<size_t>(otra - 1)].Funciones[
            static_cast<size_t>(c.funcion)];
    // Compares the same function in another emulation with its built-in bytes. This works while no
    // row edits one function in both emulation 1 and emulation 3; a new row that did so would fail
    // here.
    EXPECT_EQ(entrada(otra, c.funcion), (Entrada{incorporada.Swiche, incorporada.Activar, incorporada.Desactivar}));
  }
  EXPECT_EQ(avisos519(), 0);
  // Printing with the emulation sends the edit: nothing ends bold.
  definicion.setEmulacionEnUso(1);
  // An earlier row emptied the switch-off bytes of this function in emulation 1, so printing gets
  // an empty sequence.
  EXPECT_EQ(definicion.Funcion(fiNegrilla, false), QByteArray());
}

TEST_F(Editor, UnParSinCajaDeDesactivarConservaSusBytes) {
  // A saved file may make a pair of a function whose row has no
  // switch-off box: editing its switch-on box loses nothing else.
  definicion.InicializarFuncionImpresion(6, fiInicializar, true, hex("1b40"), hex("1b3f"));
  auto& w = abrir(6);
  escribir(w.CajaActivar(fiInicializar), QStringLiteral("1B 40 1B 74 02"));
  tab(w.CajaActivar(fiInicializar));
  EXPECT_EQ(entrada(6, fiInicializar), (Entrada{true, hex("1b401b7402"), hex("1b3f")}));
}

TEST_F(Editor, UnaSecuenciaInvalidaAvisaYRetieneElFoco) {
  auto& w = abrir(1);
  const Entrada antes = entrada(1, fiNegrilla);
  QLineEdit* caja = w.CajaActivar(fiNegrilla);
  // Three digits without a blank do not form a byte, so the text passes the key filter but fails
  // the check on leaving.
  escribir(caja, QStringLiteral("1B4"));
  tab(caja);
  EXPECT_EQ(avisos519(), 1);
  // The box keeps both focus and the wrong text, so the user can correct it, and the stored entry
  // stays as it was.
  EXPECT_EQ(QApplication::focusWidget(), caja);
  EXPECT_EQ(caja->text(), QStringLiteral("1B4"));
  EXPECT_EQ(entrada(1, fiNegrilla), antes);

  // A click elsewhere neither leaves it; correcting it does.
  QTest::mouseClick(w.CajaActivar(fiSubrayado), Qt::LeftButton);
  EXPECT_EQ(avisos519(), 2);
  EXPECT_EQ(QApplication::focusWidget(), caja);
  // The box already has focus, so replacing its text does not leave it and adds no third warning.
  escribir(caja, QStringLiteral("1b 47"));
  tab(caja);
  EXPECT_EQ(avisos519(), 2);
  // Correcting the switch-on box keeps the switch-off bytes 1b46 shown beside it.
  EXPECT_EQ(entrada(1, fiNegrilla), (Entrada{true, hex("1b47"), hex("1b46")}));
}

TEST_F(Editor, EnterConfirmaYPasaAlSiguienteSoloSiEsValida) {
  auto& w = abrir(1);
  QLineEdit* caja = w.CajaActivar(fiNegrilla);
  escribir(caja, QStringLiteral("1B 4"));
  QTest::keyClick(caja, Qt::Key_Return);
  EXPECT_EQ(avisos519(), 1);
  EXPECT_EQ(QApplication::focusWidget(), caja);
  EXPECT_EQ(entrada(1, fiNegrilla).activar, hex("1b45"));

  // Adds to the text that was refused, so "1B 4" becomes "1B 45".
  QTest::keyClick(caja, Qt::Key_5);
  QTest::keyClick(caja, Qt::Key_Return);
  EXPECT_EQ(avisos519(), 1);
  EXPECT_EQ(entrada(1, fiNegrilla).activar, hex("1b45"));
  // The stored bytes equal the original ones, so the move to the next box is what proves that
  // Enter accepted them.
  EXPECT_EQ(QApplication::focusWidget(), w.CajaDesactivar(fiNegrilla));
  EXPECT_TRUE(w.isVisible()) << "Enter must not press a button of the window";
}

TEST(ParBajoCursor, SeEligeElParDondeEstaElCursor) {
  struct Caso {
    const char* texto;
    // Counted from 1, while Qt counts cursor places from 0: position 5 here is cursor place 4.
    int posicion;  // from 1
    const char* elegido;
    int valor;
  };
  // The chosen part may include the blank after it, as in "1B " for position 1. Directly before a
  // blank the part is empty and has no value.
  const Caso casos[] = {
      {"1B 40", 5, "40", 0x40},    // between 4 and 0
      {"1B 40", 1, "1B ", 0x1B},   // before the first character
      {"1B 40", 2, "1B ", 0x1B},   // inside the first pair
      {"1B 40", 3, "", -1},        // just before the blank
      {"1B 40", 4, "40", 0x40},    // just after the blank
      {"1B 40", 6, "40", 0x40},    // at the end
      {"1B 40 0A", 5, "40 ", 0x40},
      {"1B 40 0A", 8, "0A", 0x0A},
      {"FF", 2, "FF", 255},
      {"1B4", 2, "1B4", -1},       // no byte
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.texto << " @" << c.posicion);
    int inicio = -1;
    int largo = -1;
    const QString t = QString::fromLatin1(c.texto);
    ASSERT_TRUE(FiltroSecuencias::ParBajoCursor(t, c.posicion, inicio, largo));
    EXPECT_EQ(t.mid(inicio, largo), QString::fromLatin1(c.elegido));
    // A blank after the digits does no harm: "1B " gives 27. An empty part and the three digits
    // "1B4" both give -1.
    EXPECT_EQ(FiltroSecuencias::ValorPar(t.mid(inicio, largo)), c.valor);
  }
  int inicio = 0;
  int largo = 0;
  // With no text there is no part to choose, and the call says so by returning false.
  EXPECT_FALSE(FiltroSecuencias::ParBajoCursor(QString(), 1, inicio, largo));
}

TEST_F(Editor, UnClicEnUnParLoSeleccionaYLoMuestraEnLaConsulta) {
  auto& w = abrir(1);
  QLineEdit* caja = w.CajaActivar(fiInicializar);
  ASSERT_EQ(caja->text(), QStringLiteral("1B 40"));
  auto* consulta = w.findChild<QComboBox*>(QStringLiteral("cmbConsultar"));
  ASSERT_EQ(consulta->currentIndex(), 0);
  // The point between 4 and 0.
  QPoint entre;
  // Character widths depend on the font, so the point is found by asking the box which cursor
  // place each pixel belongs to.
  for (int x = 0; x < caja->width(); ++x) {
    if (caja->cursorPositionAt(QPoint(x, caja->height() / 2)) == 4) {
      entre = QPoint(x, caja->height() / 2);
      break;
    }
  }
  // A point counts as null when both coordinates are 0. Half the height is above 0, so a point
  // that was found passes even at x = 0.
  ASSERT_FALSE(entre.isNull());
  QTest::mouseClick(caja, Qt::LeftButton, {}, entre);
  EXPECT_EQ(caja->selectedText(), QStringLiteral("40"));
  // Entries stand at the index of their value, so hexadecimal 40 is entry 64.
  EXPECT_EQ(consulta->currentIndex(), 64);
  EXPECT_TRUE(consulta->currentText().startsWith(QStringLiteral("064 40 @")));
  // Nothing was changed by looking.
  EXPECT_EQ(entrada(1, fiInicializar).activar, hex("1b40"));

  // Just before the blank nothing is a number: the look-up stays.
  QPoint antesDelBlanco;
  for (int x = 0; x < caja->width(); ++x) {
    // Place 2 is position 3 of the table above, where the chosen part is empty.
    if (caja->cursorPositionAt(QPoint(x, caja->height() / 2)) == 2) {
      antesDelBlanco = QPoint(x, caja->height() / 2);
      break;
    }
  }
  QTest::mouseClick(caja, Qt::LeftButton, {}, antesDelBlanco);
  EXPECT_EQ(consulta->currentIndex(), 64);
  EXPECT_TRUE(caja->selectedText().isEmpty());

  // Choosing in the look-up changes nothing either.
  consulta->setCurrentIndex(200);
  // The look-up follows the box but does not write back to it: choosing entry 200 leaves the text
  // alone.
  EXPECT_EQ(caja->text(), QStringLiteral("1B 40"));
}

TEST_F(Editor, LaConsultaTieneUnaEntradaPorValor) {
  struct Caso {
    int valor;
    QString texto;
  };
  // Each text holds the value in three decimal digits, two hexadecimal digits, the character and a
  // name if it has one. For 0 a blank stands in place of the character, which makes three blanks
  // in a row. Value 128 shows the euro sign, as Windows-1252 has it.
  const Caso casos[] = {
      {0, QStringLiteral("000 00   NUL")},
      {10, QStringLiteral("010 0A \n LINE FEED (LF)")},
      {27, QStringLiteral("027 1B ") + QChar(27) + QStringLiteral(" ESC")},
      {32, QStringLiteral("032 20   ESPACIO")},
      {64, QStringLiteral("064 40 @ ")},
      {65, QStringLiteral("065 41 A ")},
      {25, QStringLiteral("025 19 ") + QChar(25) + QStringLiteral(" ")},
      {128, QStringLiteral("128 80 € ")},
      {241, QStringLiteral("241 F1 ñ ")},
      {255, QStringLiteral("255 FF ÿ ")},
  };
  auto& w = abrir(1);
  auto* consulta = w.findChild<QComboBox*>(QStringLiteral("cmbConsultar"));
  ASSERT_EQ(consulta->count(), 256);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    // The text is checked as the function makes it and again as the list holds it, so a shifted
    // list would be noticed.
    EXPECT_EQ(frmSecuenciasEscape::TextoConsulta(c.valor), c.texto);
    EXPECT_EQ(consulta->itemText(c.valor), c.texto);
  }
  // Fixed pitch: the columns of the entries line up.
  const QFontMetrics medida(consulta->font());
  // Four narrow letters and four wide ones measure the same only in a fixed-pitch font.
  EXPECT_EQ(medida.horizontalAdvance(QStringLiteral("iiii")), medida.horizontalAdvance(QStringLiteral("WWWW")));
}

TEST_F(Editor, EscapeYCerrarNoValidanLaCajaQueSeEdita) {
  for (bool conEscape : {true, false}) {
    SCOPED_TRACE(conEscape ? "Escape" : "Cerrar");
    // The record spans both rounds, so it is emptied for the check that closing showed no box.
    mensajes.limpiar();
    auto& w = abrir(1);
    const Entrada antes = entrada(1, fiNegrilla);
    QLineEdit* caja = w.CajaActivar(fiNegrilla);
    // A text that would be refused on leaving. Both ways of closing must skip that check, or the
    // user could not get out without correcting it.
    escribir(caja, QStringLiteral("1B4"));
    if (conEscape) QTest::keyClick(caja, Qt::Key_Escape);
    else QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("bCancelar")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(mensajes.preguntas().empty());
    // The half-typed text is dropped and the stored entry stays.
    EXPECT_EQ(entrada(1, fiNegrilla), antes);
  }
}

TEST_F(Editor, LoConfirmadoQuedaAlCerrarSinGuardarse) {
  auto& w = abrir(1);
  escribir(w.CajaActivar(fiCortarPapel), QStringLiteral("1D 56 00"));
  // Tab stores the bytes in the definition, and closing afterwards does not take them back.
  tab(w.CajaActivar(fiCortarPapel));
  w.findChild<QPushButton*>(QStringLiteral("bCancelar"))->click();
  EXPECT_EQ(entrada(1, fiCortarPapel).activar, hex("1d5600"));
  // Storing an edit touches memory alone; without a save no file appears.
  EXPECT_FALSE(QFile::exists(definicion.RutaConfiguracion()));
}

TEST_F(Editor, RenombrarYGuardarLoLeeUnaDefinicionNueva) {
  auto& w = abrir(5);
  auto* nombre = w.findChild<QLineEdit*>(QStringLiteral("txtNombre"));
  enfocar(nombre);
  nombre->selectAll();
  QTest::keyClicks(nombre, QStringLiteral("Bixolon SRP-350"));
  // This box is not left with Tab: the click on the save button takes the focus away, and the
  // bytes must be stored before the file is written.
  escribir(w.CajaActivar(fiAperturaGaveta), QStringLiteral("1b 70 00 19 fa"));
  QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("bGuardar")), Qt::LeftButton);

  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Cambios guardados con éxito en disco"));
  EXPECT_EQ(mensajes.ultima().titulo, kTitulo);
  EXPECT_TRUE(w.isVisible());
  // The list keeps the old name while the window is open.
  EXPECT_EQ(w.findChild<QListWidget*>(QStringLiteral("liSecuencias"))->item(4)->text(),
            QStringLiteral("05 (Libre)"));

  // A separate definition that shares nothing with the window's, so what it holds was read from
  // the file.
  const clsJqdDefinicionImpresora nueva;
  EXPECT_EQ(nueva.NombreEmulacion(5), QStringLiteral("Bixolon SRP-350"));
  // Starts as true, so the false expected below must come from the call.
  bool swiche = true;
  QByteArray on;
  QByteArray off;
  nueva.DevolverFuncionImpresion(5, fiAperturaGaveta, swiche, on, off);
  EXPECT_EQ(on, hex("1b700019fa"));
  EXPECT_FALSE(swiche);
  // Index 4 is emulation 5, and its entry is the two-digit number followed by the new name.
  EXPECT_EQ(nueva.ListaEmulaciones()[4].first, QStringLiteral("05 Bixolon SRP-350"));
}

TEST_F(Editor, LaTeclaDeAccesoDeGuardarLlevaLaCajaQueSeEdita) {
  auto& w = abrir(2);
  escribir(w.CajaActivar(fiCortarPapel), QStringLiteral("1D 56 41"));
  // The access key comes while the box is still being edited, with no Tab or click to leave it, so
  // the save has to take in the pending text.
  QTest::keyClick(w.CajaActivar(fiCortarPapel), Qt::Key_G, Qt::AltModifier);
  // Qt presses the button at once and releases it a moment later. The click comes with the
  // release, so the test must wait for it.
  QTest::qWait(300);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, CadenasImpTexto::texto(521));
  // Index 1 is emulation 2. A temporary definition reads the file, so this proves that the bytes
  // reached the disk.
  EXPECT_EQ(clsJqdDefinicionImpresora().Tabla().Emulaciones[1].Funciones[fiCortarPapel].Activar, hex("1d5641"));

  // An invalid box stops the save with its warning.
  mensajes.limpiar();
  escribir(w.CajaActivar(fiCortarPapel), QStringLiteral("1D5"));
  QTest::keyClick(w.CajaActivar(fiCortarPapel), Qt::Key_G, Qt::AltModifier);
  QTest::qWait(300);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, kAviso519);
  // The refused save left the file as it was, with the bytes of the first save.
  EXPECT_EQ(clsJqdDefinicionImpresora().Tabla().Emulaciones[1].Funciones[fiCortarPapel].Activar, hex("1d5641"));
}

TEST_F(Editor, UnGuardadoFallidoAvisaYLaVentanaSigueAbierta) {
  // A plain file takes the name that the path below uses as a folder, which makes the save fail on
  // disk and not in the check of the boxes.
  QFile estorbo(entorno.ruta(QStringLiteral("archivo")));
  ASSERT_TRUE(estorbo.open(QIODevice::WriteOnly));
  estorbo.close();
  // A folder where a file stands cannot be made.
  definicion.setRutaConfiguracion(entorno.ruta(QStringLiteral("archivo/Zel_ImpTexto3.dat")));
  auto& w = abrir(1);
  escribir(w.CajaActivar(fiNegrilla), QStringLiteral("1B 45 01"));
  QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("bGuardar")), Qt::LeftButton);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  // The message opens with the fixed text and also names the path, so the user can see which file
  // could not be written.
  EXPECT_TRUE(mensajes.ultima().texto.startsWith(CadenasImpTexto::texto(45193)));
  EXPECT_TRUE(mensajes.ultima().texto.contains(definicion.RutaConfiguracion()));
  EXPECT_TRUE(w.isVisible());
  // The edit stays in memory after the failed save, so another attempt can still write it.
  EXPECT_EQ(entrada(1, fiNegrilla).activar, hex("1b4501"));
}

TEST_F(Editor, SinElDerechoDelQueAbreSoloSeMuestra) {
  auto& w = abrir(1, false);
  EXPECT_FALSE(w.PuedeEditar());
  // A copy of the whole table, so a change in a function that this test does not name would show
  // up as well.
  const TablaEmulaciones antes = definicion.Tabla();
  auto* guardar = w.findChild<QPushButton*>(QStringLiteral("bGuardar"));
  EXPECT_FALSE(guardar->isEnabled());
  auto* nombre = w.findChild<QLineEdit*>(QStringLiteral("txtNombre"));
  EXPECT_TRUE(nombre->isReadOnly());
  EXPECT_EQ(nombre->text(), QStringLiteral("Epson ESC/P"));

  // Typing changes no box.
  QLineEdit* caja = w.CajaActivar(fiNegrilla);
  enfocar(caja);
  QTest::keyClicks(caja, QStringLiteral("0A"));
  EXPECT_EQ(caja->text(), QStringLiteral("1B 45"));
  // Text put in a box some other way is never written back, and the save
  // does nothing, even called straight.
  caja->setText(QStringLiteral("1B 47"));
  // Setting the text from code gets past the read-only state, so leaving the box is the moment at
  // which it could be stored.
  tab(caja);
  nombre->setText(QStringLiteral("Otra"));
  enfocar(nombre);
  tab(nombre);
  QTest::keyClick(caja, Qt::Key_G, Qt::AltModifier);
  // A disabled button ignores the access key, but a direct call does not pass through the button,
  // so the method must check the right itself.
  w.bGuardar_Click();
  EXPECT_TRUE(definicion.Tabla() == antes);
  EXPECT_FALSE(QFile::exists(definicion.RutaConfiguracion()));
  EXPECT_TRUE(mensajes.preguntas().empty());

  // Looking still works.
  caja->setCursorPosition(0);
  // Two pixels from the left edge lies in the first pair, so the look-up moves to 1B, entry 27.
  QTest::mouseClick(caja, Qt::LeftButton, {}, QPoint(2, caja->height() / 2));
  EXPECT_EQ(w.findChild<QComboBox*>(QStringLiteral("cmbConsultar"))->currentIndex(), 0x1B);
}

TEST_F(Editor, ElAbridorDeLaDefinicionMuestraLaEmulacionPedida) {
  // Ties the definition's request to the window. The registration lasts beyond this test, and
  // TearDown clears it.
  RegistrarEditorSecuencias();
  struct Caso {
    int pedida;
    int mostrada;
  };
  // An id outside 1 to 12 shows emulation 1.
  const Caso casos[] = {{3, 3}, {12, 12}, {0, 1}, {13, 1}, {-5, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pedida);
    // These starting values match no expected result, so the test fails if the timer finds no
    // window.
    int vista = -1;
    bool edita = true;
    // The opener does not return while its modal window is up. The timer fires inside that
    // window's event loop, reads it and closes it; without the reject the test would hang.
    QTimer::singleShot(0, [&] {
      if (auto* w = modal()) {
        vista = w->EmulacionMostrada();
        edita = w->PuedeEditar();
        w->reject();
      }
    });
    definicion.VentanaEditarEmulacion(c.pedida, true, false);
    EXPECT_EQ(vista, c.mostrada);
    // Opened with these arguments the window only shows the emulation.
    EXPECT_FALSE(edita);
  }

  // The window's own opener keeps to the same rule.
  for (int pedida : {0, 99, 7}) {
    SCOPED_TRACE(pedida);
    int vista = -1;
    QString nombre;
    QTimer::singleShot(0, [&] {
      if (auto* w = modal()) {
        vista = w->EmulacionMostrada();
        nombre = w->findChild<QLineEdit*>(QStringLiteral("txtNombre"))->text();
        w->reject();
      }
    });
    // Called without the definition in between: 0 and 99 fall back to emulation 1, while 7 is
    // shown as asked.
    frmSecuenciasEscape::Abrir(definicion, pedida, true);
    EXPECT_EQ(vista, pedida == 7 ? 7 : 1);
    EXPECT_EQ(nombre, definicion.NombreEmulacion(vista));
  }
}

TEST_F(Editor, LaPrimeraVezSeAbreCentrada) {
  // Made directly and not shown, because the place is already set by the constructor.
  frmSecuenciasEscape w(true);
  const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect r(w.pos(), w.frameSize());
  // One pixel of tolerance covers the rounding when an odd width or height is halved.
  EXPECT_LE(std::abs(r.center().x() - pantalla.center().x()), 1);
  EXPECT_LE(std::abs(r.center().y() - pantalla.center().y()), 1);
}

TEST_F(Editor, CerrarGuardaElLugarDeLaVentana) {
  auto& w = abrir(1);
  w.move(40, 30);
  // Read back instead of assuming 40, 30, since the window system may adjust where a window goes.
  const QPoint lugar = w.pos();
  // Closing by reject is what records the place, so it must come before the second window is made.
  w.reject();
  frmSecuenciasEscape otra(true);
  // The new window takes the recorded place in its constructor, without being shown.
  EXPECT_EQ(otra.pos(), lugar);
}

}  // namespace
