// The cheque layout editor: the bank's layout shown in millimetres, the
// arrows, typed millimetres, the fields no printer can place, the fonts,
// a save that keeps the sizes as stored, and the defaults that change
// nothing until saved.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <deque>
#include <memory>

#include "PruebaVentanasBancos.h"
#include "bancos/ui/frmFormatoCheques.h"

namespace {

using Eje = frmFormatoCheques::Eje;

// The result is dereferenced unchecked, so texto must be a number that leerInvariante accepts,
// written with a dot as in "40.5", whatever the default locale is.
Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

class EditorFormato : public PruebaVentanasBancos {
 protected:
  void SetUp() override {
    PruebaVentanasBancos::SetUp();
    // QLocale() copies the current default, which setDefault then replaces for the whole process;
    // it must be read first or TearDown would have nothing to restore.
    localeAnterior_ = QLocale();
    // A desktop that writes 2.5: the editor still shows and reads the
    // program's own 2,5.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }
  void TearDown() override {
    // The default locale is shared by every test in the process, so it goes back here even though
    // each window is already gone.
    QLocale::setDefault(localeAnterior_);
    PruebaVentanasBancos::TearDown();
  }
  // Opens the editor on a bank with its amount prompt replaced, so no dialog blocks the test. The
  // replacement captures the fixture, so the window must not outlive it; the tests hold it in a
  // local.
  std::unique_ptr<frmFormatoCheques> abrir(const QString& banco = QStringLiteral("BANSUR")) {
    auto f = std::make_unique<frmFormatoCheques>();
    f->setWindowTitle(f->windowTitle() + QStringLiteral(": BANCO DEL SUR"));
    f->PedirMonto = [this](const QString& texto, const Monto& predeterminado, Monto& monto) {
      preguntas_.push_back({texto, predeterminado});
      // An empty queue stands for a cancelled prompt: monto is left alone and false is returned.
      // Otherwise the answers are used in the order they were queued.
      if (respuestas_.empty()) return false;
      monto = respuestas_.front();
      respuestas_.pop_front();
      return true;
    };
    f->Banco(banco);
    f->show();
    return f;
  }
  // What each prompt was opened with, kept so a test can check the text and the starting value
  // afterwards.
  struct Pregunta {
    QString texto;
    Monto predeterminado;
  };
  std::vector<Pregunta> preguntas_;
  std::deque<Monto> respuestas_;
  QLocale localeAnterior_;
};

TEST_P(EditorFormato, UnBancoSinFilasMuestraElFormatoPredeterminadoEnMilimetros) {
  auto f = abrir();
  ASSERT_EQ(f->lCampos()->count(), 6);
  EXPECT_EQ(f->lCampos()->item(0)->text(), QStringLiteral("Cifra Numero"));
  EXPECT_EQ(f->lCampos()->currentRow(), 0);
  // The millimetres come from twips at 1440 to the inch of 25.4 mm: 7370 gives 129.9986, shown as
  // 130,00, and a width of 2550 gives 44.979, shown as 44,98.
  EXPECT_EQ(f->txt(0)->text(), QStringLiteral("X:130,00 Y:6,00 A:44,98 (mm) Cifra Numero"));
  EXPECT_EQ(f->txt(3)->text(), QStringLiteral("X:7,99 Y:33,99 A:74,97 (mm) Monto Letras 2"));
  EXPECT_EQ(f->txt(5)->text(), QStringLiteral("X:140,00 Y:66,99 A:33,51 (mm) No endosable"));
  // The preview is the cheque at 15 twips a pixel; each box where its
  // field goes, the current one in yellow.
  EXPECT_EQ(f->pCheque()->size(), QSize(680, 300));
  // Integer division, as the window places whole pixels: 1417 / 15 is 94 and 1247 / 15 is 83, with
  // a width of 8220 / 15 = 548.
  EXPECT_EQ(f->txt(1)->geometry().topLeft(), QPoint(1417 / 15, 1247 / 15));
  EXPECT_EQ(f->txt(1)->width(), 8220 / 15);
  EXPECT_EQ(f->txt(0)->palette().color(QPalette::Base), QColor(255, 255, 0));
  EXPECT_NE(f->txt(1)->palette().color(QPalette::Base), QColor(255, 255, 0));
  EXPECT_EQ(f->cmbFuente()->currentText(), QStringLiteral("Arial"));
  // Showing the defaults writes no row; the bank still has no layout of its own.
  EXPECT_EQ(cuantos(QStringLiteral("FormatosCheques")), 0);
}

TEST_P(EditorFormato, LasFlechasMuevenSeisTwipsYNoSacanElCampoDelCheque) {
  auto f = abrir();
  f->SeleccionarCampo(2);
  // The flag does not mean "increase" on each axis: true moves the field up, lowering Y, while for
  // the horizontal axis and the width true adds.
  QTest::mouseClick(f->flecha(Eje::Vertical, true), Qt::LeftButton);
  EXPECT_EQ(f->Campo(2).Y, 1587 - 6);
  QTest::mouseClick(f->flecha(Eje::Vertical, false), Qt::LeftButton);
  QTest::mouseClick(f->flecha(Eje::Vertical, false), Qt::LeftButton);
  EXPECT_EQ(f->Campo(2).Y, 1587 + 6);
  QTest::mouseClick(f->flecha(Eje::Horizontal, true), Qt::LeftButton);
  EXPECT_EQ(f->Campo(2).X, 1417 + 6);
  QTest::mouseClick(f->flecha(Eje::Ancho, true), Qt::LeftButton);
  EXPECT_EQ(f->Campo(2).Ancho, 8220 + 6);
  QTest::mouseClick(f->flecha(Eje::Ancho, false), Qt::LeftButton);
  EXPECT_EQ(f->Campo(2).Ancho, 8220);
  // The other fields stay where they were.
  EXPECT_EQ(f->Campo(1), FormatoCheques::Predeterminado(1));

  // A field at the edge, and one at the narrowest: the arrows stop there.
  fila(QStringLiteral("BANSUR"), 4, 3, 0, 8, "Arial", 10);
  // Naming the same bank again reads its rows anew, so field 4 now has X 3, Y 0 and width 8.
  f->Banco(QStringLiteral("BANSUR"));
  f->SeleccionarCampo(4);
  // A step that would leave the cheque is refused whole, not cut short: 3 - 6 is negative, so X
  // stays at 3 and does not become 0.
  f->Mover(Eje::Horizontal, false);
  EXPECT_EQ(f->Campo(4).X, 3);
  f->Mover(Eje::Vertical, true);
  EXPECT_EQ(f->Campo(4).Y, 0);
  // 8 - 6 would leave 2 twips, below the least width, so the width stays as it was.
  f->Mover(Eje::Ancho, false);
  EXPECT_EQ(f->Campo(4).Ancho, 8);
  // Only the direction that leads out is blocked; from Y 0 the field still moves down by a full
  // step.
  f->Mover(Eje::Vertical, false);
  EXPECT_EQ(f->Campo(4).Y, 6);
}

TEST_P(EditorFormato, LosMilimetrosTecleadosSeGuardanEnTwips) {
  auto f = abrir();
  f->SeleccionarCampo(3);
  respuestas_ = {M("25"), M("40.5"), M("145")};
  f->EstablecerValor(Eje::Horizontal);
  f->EstablecerValor(Eje::Vertical);
  f->EstablecerValor(Eje::Ancho);
  ASSERT_EQ(preguntas_.size(), 3u);
  EXPECT_EQ(preguntas_[0].texto, QStringLiteral("Favor introduzca un valor en milimetros"));
  // Each prompt starts from the field's value in millimetres.
  EXPECT_EQ(preguntas_[0].predeterminado, M("7.9904"));
  // The starting value carries four decimals where the box shows two: 1927 twips are 33.9901 mm,
  // shown as 33,99.
  EXPECT_EQ(preguntas_[1].predeterminado, M("33.9901"));
  EXPECT_EQ(preguntas_[2].predeterminado, M("74.9653"));
  // Typed values are rounded to whole twips: 25 mm is 1417.3, 40.5 mm is 2296.1 and 145 mm is
  // 8220.5 (8220.47), giving 1417, 2296 and 8220.
  EXPECT_EQ(f->Campo(3).X, 1417);
  EXPECT_EQ(f->Campo(3).Y, 2296);
  EXPECT_EQ(f->Campo(3).Ancho, 8220);
  // The text is worked out from the stored twips, not from what was typed, so 25 comes back as
  // 24,99 (1417 twips are 24.994 mm).
  EXPECT_EQ(f->txt(3)->text(), QStringLiteral("X:24,99 Y:40,50 A:144,99 (mm) Monto Letras 2"));

  // A cancelled prompt and a value no printer can place change nothing.
  f->EstablecerValor(Eje::Horizontal);
  // The three earlier answers are used up, so the call above met an empty queue and was the
  // cancelled one. These two are refused for their value: 0.05 mm is about 3 twips, under the 0.11
  // mm the message names.
  respuestas_ = {M("-1"), M("0.05")};
  mensajes_.limpiar();
  f->EstablecerValor(Eje::Vertical);
  f->EstablecerValor(Eje::Ancho);
  EXPECT_TRUE(hubo(QStringLiteral("La posición vertical del campo \"Monto Letras 2\" no puede ser negativa.")));
  EXPECT_TRUE(hubo(QStringLiteral("El ancho del campo \"Monto Letras 2\" debe ser de al menos 0.11 milímetros.")));
  EXPECT_EQ(f->Campo(3).Y, 2296);
  EXPECT_EQ(f->Campo(3).Ancho, 8220);
  EXPECT_EQ(cuantos(QStringLiteral("FormatosCheques")), 0);

  mensajes_.limpiar();
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("Cambios guardados con éxito")));
  // Saving writes all six fields, the five untouched ones with their default values, so the bank
  // no longer depends on the defaults.
  EXPECT_EQ(filas(QStringLiteral("BANSUR")),
            QStringList({"0:7370,340,2550,Arial,10", "1:1417,1247,8220,Arial,10", "2:1417,1587,8220,Arial,10",
                         "3:1417,2296,8220,Arial,10", "4:453,2324,4535,Arial,10", "5:7937,3798,1900,Arial,10"}));
}

TEST_P(EditorFormato, UnDobleClicAbreElMenuDelCampoYUnClicLoElige) {
  auto f = abrir();
  QTest::mouseClick(f->txt(4), Qt::LeftButton);
  EXPECT_EQ(f->CampoActual(), 4);
  EXPECT_EQ(f->lCampos()->currentRow(), 4);
  EXPECT_EQ(f->txt(4)->palette().color(QPalette::Base), QColor(255, 255, 0));
  // The double click has to select its field before the menu opens, because the menu's entries act
  // on the current field.
  QTest::mouseDClick(f->txt(1), Qt::LeftButton);
  EXPECT_EQ(f->CampoActual(), 1);
  EXPECT_TRUE(f->mnuFormatoF()->isVisible());
  QStringList entradas;
  for (QAction* a : f->mnuFormatoF()->actions()) entradas << a->text();
  EXPECT_EQ(entradas, QStringList({"Establecer Posición Horizontal", "Establecer Posición Vertical", "Establecer Ancho"}));
  respuestas_ = {M("30")};
  f->mnuFormatoF()->actions()[2]->trigger();
  f->mnuFormatoF()->hide();
  // 30 mm is 1700.8 twips; 1701 shows that the conversion rounds to the nearest twip and does not
  // truncate.
  EXPECT_EQ(f->Campo(1).Ancho, 1701);
}

TEST_P(EditorFormato, LaFuenteElegidaSeGuardaYSeDibujaConSuSustituta) {
  fila(QStringLiteral("BANSUR"), 2, 1417, 1587, 8220, "Courier New", 12);
  auto f = abrir();
  f->SeleccionarCampo(2);
  EXPECT_EQ(f->cmbFuente()->currentText(), QStringLiteral("Courier New"));
  // QFontInfo tells the font really used to draw, not the one asked for. The stored name stays
  // Courier New while the screen uses its substitute, so these checks need the Liberation fonts
  // installed.
  EXPECT_EQ(QFontInfo(f->txt(2)->font()).family(), QStringLiteral("Liberation Mono"));
  EXPECT_EQ(QFontInfo(f->txt(0)->font()).family(), QStringLiteral("Liberation Sans"));
  f->SeleccionarCampo(0);
  // The signal is raised directly, as a user's choice would raise it; selecting an entry from code
  // does not emit textActivated.
  f->cmbFuente()->textActivated(QStringLiteral("Courier New"));
  EXPECT_EQ(f->Campo(0).NombreFuente, QStringLiteral("Courier New"));
  EXPECT_EQ(QFontInfo(f->txt(0)->font()).family(), QStringLiteral("Liberation Mono"));
  // Changing the field selects its font in the list, which is no choice of
  // a font for it.
  f->SeleccionarCampo(1);
  EXPECT_EQ(f->cmbFuente()->currentText(), QStringLiteral("Arial"));
  EXPECT_EQ(f->Campo(1).NombreFuente, QStringLiteral("Arial"));
  EXPECT_EQ(f->Campo(2).NombreFuente, QStringLiteral("Courier New"));
  // A font the list lacks joins it when its field is chosen.
  fila(QStringLiteral("BANSUR"), 5, 7937, 3798, 1900, "DejaVu Serif", 9);
  f->Banco(QStringLiteral("BANSUR"));
  f->SeleccionarCampo(5);
  EXPECT_EQ(f->cmbFuente()->currentText(), QStringLiteral("DejaVu Serif"));
  // The reload dropped the unsaved Courier New of field 0. The bank has rows only for fields 2 and
  // 5, and a field without a row takes its default.
  EXPECT_EQ(f->Campo(0).NombreFuente, QStringLiteral("Arial"));
}

TEST_P(EditorFormato, VerElFormatoNoCambiaLosTamanosGuardados) {
  // Sizes a screen font may not take as they are.
  const double tamanos[6] = {7.3, 10.5, 13.7, 8.25, 11.1, 6.6};
  for (int i = 0; i < 6; ++i) {
    // Place and width are the defaults, so only the font size sets these rows apart.
    const CampoCheque d = FormatoCheques::Predeterminado(i);
    fila(QStringLiteral("BANSUR"), i, d.X, d.Y, d.Ancho, "Arial", tamanos[i]);
  }
  const QStringList antes = filas(QStringLiteral("BANSUR"));
  auto f = abrir();
  for (int i = 0; i < 6; ++i) f->SeleccionarCampo(i);
  // Compared as float, because 7.3 held as a double is not equal to 7.3 held as a float.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(f->Campo(i).TamanoFuente, static_cast<float>(tamanos[i])) << i;
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_EQ(filas(QStringLiteral("BANSUR")), antes);
}

TEST_P(EditorFormato, LosPredeterminadosNoSeGuardanHastaGuardar) {
  fila(QStringLiteral("BANSUR"), 0, 100, 200, 300, "Courier New", 14);
  const QStringList antes = filas(QStringLiteral("BANSUR"));
  auto f = abrir();
  EXPECT_EQ(f->Campo(0).X, 100);
  // Asked first; No keeps the bank's layout.
  mensajes_.responder(vb::No);
  QTest::mouseClick(f->bPredeterminados(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("¿Seguro desea cargar los valores predeterminados?")));
  // The second button is the default, so pressing Enter without reading answers No.
  EXPECT_EQ(mensajes_.ultima().estilo & vb::DefaultButton2, vb::DefaultButton2);
  EXPECT_EQ(f->Campo(0).X, 100);
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f->bPredeterminados(), Qt::LeftButton);
  EXPECT_EQ(f->Campo(0), FormatoCheques::Predeterminado(0));
  EXPECT_EQ(f->Banco(), QStringLiteral("BANSUR"));
  QTest::mouseClick(f->bCerrar(), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  // Closing drops the loaded defaults without writing them: the bank keeps its single row as it
  // was.
  EXPECT_EQ(filas(QStringLiteral("BANSUR")), antes);
  // Saved, the defaults are the bank's six rows.
  f->show();
  // The window was only hidden, so it still holds the defaults and can save them when shown again.
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_EQ(cuantos(QStringLiteral("FormatosCheques WHERE idBanco = 'BANSUR'")), 6);
  EXPECT_EQ(FormatoCheques::Leer(db_, QStringLiteral("BANSUR")), FormatoCheques::Predeterminados());
}

TEST_P(EditorFormato, UnFormatoGuardadoConUnCampoFueraDelChequeSeRechaza) {
  fila(QStringLiteral("BANSUR"), 1, -30, 1247, 8220, "Arial", 10);
  const QStringList antes = filas(QStringLiteral("BANSUR"));
  // Loading accepts the negative position; the check comes at saving.
  auto f = abrir();
  mensajes_.limpiar();
  QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("La posición horizontal del campo \"Beneficiario\" no puede ser negativa.")));
  EXPECT_FALSE(hubo(QStringLiteral("Cambios guardados")));
  // One bad field stops the whole save, so the five valid ones are not written either.
  EXPECT_EQ(filas(QStringLiteral("BANSUR")), antes);
}

// TEST_P bodies run only once their suite is instantiated; without this line none of the tests
// above would run.
VELMORA_EN_CADA_MOTOR(EditorFormato);

}  // namespace
