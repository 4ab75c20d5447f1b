// The on-screen touch keyboard typing into a dialog's number, money and text
// fields: the first key replaces the text, "Borrar" and "+/-", Enter on the
// default button, the field's own key filter, a disabled or hidden field,
// money formatted only when another control takes the focus, the focus
// protocol and the room the dialog makes for the keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "ImpresionQt.h"
#include "entorno/RegionalVelmora.h"
#include "touch/ui/clsTecladoTouch.h"
#include "ui/FiltroCampos.h"

namespace {

class TecladoTouch : public ::testing::Test {
 protected:
  void SetUp() override { RegionalVelmora::establecer(QLocale(QLocale::Spanish, QLocale::Venezuela)); }
  void TearDown() override { RegionalVelmora::restablecer(); }

  // A dialog with a number, a money and a text box, an editable combo and
  // its default button, and its keyboard.
  void abrir(bool numerico) {
    d = std::make_unique<QDialog>();
    filtro = new FiltroCampos(d.get());
    auto* l = new QVBoxLayout(d.get());
    for (QLineEdit** e : {&numero, &monto, &texto}) {
      *e = new QLineEdit(d.get());
      l->addWidget(*e);
    }
    combo = new QComboBox(d.get());
    combo->setEditable(true);
    l->addWidget(combo);
    aceptar = new QPushButton(QStringLiteral("Aceptar"), d.get());
    aceptar->setDefault(true);
    l->addWidget(aceptar);
    QObject::connect(aceptar, &QPushButton::clicked, [this] { ++aceptados; });
    filtro->numero(numero);
    filtro->moneda(monto);
    // A blank number box refuses to be left; it starts with a number.
    numero->setText(QStringLiteral("0"));
    teclado = new clsTecladoTouch(d.get());
    teclado->Preparar(d.get(), numerico);
    teclado->Servir(numero, clsTecladoTouch::kNumero, true);
    teclado->Servir(monto, clsTecladoTouch::kMoneda, true);
    teclado->Servir(texto, clsTecladoTouch::kOtro, true);
    teclado->Servir(combo, clsTecladoTouch::kOtro, true);
    d->show();
    QApplication::setActiveWindow(d.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
  }

  void enfocar(QWidget* w) {
    w->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(w->hasFocus());
  }

  QPushButton* tecla(const QString& caption) {
    for (int i = 0; i <= teclado->UltimaTecla(); ++i)
      if (teclado->bTeclado(i)->text() == caption) return teclado->bTeclado(i);
    return nullptr;
  }
  void pulsar(const QStringList& captions) {
    for (const QString& c : captions) {
      QPushButton* b = tecla(c);
      ASSERT_NE(b, nullptr) << c.toStdString();
      QTest::mouseClick(b, Qt::LeftButton);
    }
  }

  std::unique_ptr<QDialog> d;
  FiltroCampos* filtro = nullptr;
  QLineEdit* numero = nullptr;
  QLineEdit* monto = nullptr;
  QLineEdit* texto = nullptr;
  QComboBox* combo = nullptr;
  QPushButton* aceptar = nullptr;
  clsTecladoTouch* teclado = nullptr;
  int aceptados = 0;
};

TEST_F(TecladoTouch, TeclasEnLosCampos) {
  enum Campo { kNumero, kMonto, kTexto };
  const struct {
    const char* caso;
    bool numerico;
    Campo campo;
    const char* antes;
    QStringList teclas;
    const char* despues;
    int signos;
    int aceptados;
  } casos[] = {
      {"la primera tecla reemplaza, las siguientes se agregan", true, kNumero, "123", {"4", "5"}, "45", 0, 0},
      {"Borrar del teclado numerico vacia el campo", true, kNumero, "123", {"Borrar"}, "", 0, 0},
      {"despues de Borrar se escribe en el campo vacio", true, kNumero, "123", {"Borrar", "7", "8"}, "78", 0, 0},
      {"+/- no cambia el campo", true, kNumero, "123", {"+/-"}, "123", 1, 0},
      {"la tecla decimal de la configuracion regional", true, kMonto, "", {"1", ",", "5"}, "1,5", 0, 0},
      {"el filtro del campo numerico rechaza letras", false, kNumero, "5", {"8", "A", "9"}, "89", 0, 0},
      // A first Borrar (backspace) or ENTER keeps the text and ends the
      // replacement.
      {"Borrar del alfanumerico borra un caracter", false, kTexto, "abc", {"Borrar", "X"}, "abX", 0, 0},
      {"ENTER pulsa el boton predeterminado", false, kTexto, "abc", {"ENTER", "Q"}, "abcQ", 0, 1},
      {"ENTER en un campo numerico", false, kNumero, "42", {"ENTER"}, "42", 0, 1},
      {"espacio y enie", false, kTexto, "", {"Ñ", "Espacio", "A"}, "Ñ A", 0, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    aceptados = 0;
    ASSERT_NO_FATAL_FAILURE(abrir(c.numerico));
    QLineEdit* campo = c.campo == kNumero ? numero : c.campo == kMonto ? monto : texto;
    campo->setText(QString::fromUtf8(c.antes));
    ASSERT_NO_FATAL_FAILURE(enfocar(campo));
    QSignalSpy signo(teclado, &clsTecladoTouch::TeclaSignoPulsada);
    ASSERT_NO_FATAL_FAILURE(pulsar(c.teclas));
    EXPECT_EQ(campo->text(), QString::fromUtf8(c.despues));
    EXPECT_EQ(signo.count(), c.signos);
    EXPECT_EQ(aceptados, c.aceptados);
    EXPECT_TRUE(campo->hasFocus()) << "a key took the focus";
  }
}

TEST_F(TecladoTouch, UnCampoDeshabilitadoUOcultoNoRecibeTeclas) {
  // The field alone in its dialog, so that disabling it sends the focus to
  // no other served control: it stays the registered one.
  QDialog dlg;
  auto* l = new QVBoxLayout(&dlg);
  auto* caja = new QLineEdit(QStringLiteral("12"), &dlg);
  l->addWidget(caja);
  clsTecladoTouch t;
  t.Preparar(&dlg, true);
  t.Servir(caja, clsTecladoTouch::kNumero, true);
  dlg.show();
  QApplication::setActiveWindow(&dlg);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  ASSERT_NO_FATAL_FAILURE(enfocar(caja));
  ASSERT_EQ(t.CampoActual(), caja);
  QSignalSpy signo(&t, &clsTecladoTouch::TeclaSignoPulsada);
  for (const bool oculto : {false, true}) {
    SCOPED_TRACE(oculto ? "oculto" : "deshabilitado");
    caja->setEnabled(oculto);
    caja->setVisible(!oculto);
    ASSERT_EQ(t.CampoActual(), caja);
    for (const int i : {4, 12, 11}) QTest::mouseClick(t.bTeclado(i), Qt::LeftButton);  // "5", "Borrar", "+/-"
    EXPECT_EQ(caja->text(), QStringLiteral("12"));
    EXPECT_EQ(signo.count(), 0);
  }
}

TEST_F(TecladoTouch, ElMontoSeFormateaAlPasarAOtroControlNoAlPulsar) {
  ASSERT_NO_FATAL_FAILURE(abrir(true));
  monto->setText(QStringLiteral("1.234,50"));
  ASSERT_NO_FATAL_FAILURE(enfocar(monto));
  EXPECT_EQ(monto->text(), QStringLiteral("1234,5")) << "entering shows the plain amount";
  pulsar({"5"});
  EXPECT_EQ(monto->text(), QStringLiteral("5"));
  EXPECT_FALSE(teclado->LostFocusOK()) << "keys are being typed into it";
  pulsar({"0"});
  EXPECT_EQ(monto->text(), QStringLiteral("50"));
  ASSERT_NO_FATAL_FAILURE(enfocar(numero));
  EXPECT_EQ(monto->text(), QStringLiteral("50,00"));
  EXPECT_EQ(teclado->CampoActual(), numero);
  EXPECT_TRUE(teclado->LostFocusOK());
}

TEST_F(TecladoTouch, RegistroDelFoco) {
  // Before Preparar: the text is selected and the dialog does its own work.
  QDialog sinPreparar;
  auto* caja = new QLineEdit(QStringLiteral("hola"), &sinPreparar);
  clsTecladoTouch t;
  EXPECT_TRUE(t.RegistrarFoco(caja, clsTecladoTouch::kOtro, true));
  EXPECT_EQ(caja->selectedText(), QStringLiteral("hola"));
  EXPECT_TRUE(t.LostFocusOK());
  EXPECT_FALSE(t.Habilitado());

  // Prepared: the keys wait, disabled, for a control.
  t.Preparar(&sinPreparar, false);
  EXPECT_TRUE(t.Habilitado());
  EXPECT_EQ(t.UltimaTecla(), 42);
  for (int i = 0; i <= t.UltimaTecla(); ++i) {
    EXPECT_EQ(t.bTeclado(i)->focusPolicy(), Qt::NoFocus) << i;
    EXPECT_FALSE(t.bTeclado(i)->isEnabled()) << i;
  }

  ASSERT_NO_FATAL_FAILURE(abrir(false));
  EXPECT_TRUE(teclado->RegistrarFoco(texto, clsTecladoTouch::kOtro, true));
  EXPECT_TRUE(teclado->bTeclado(0)->isEnabled());
  EXPECT_FALSE(teclado->RegistrarFoco(texto, clsTecladoTouch::kOtro, true)) << "back from a key";
  // A control where typing makes no sense disables the keys.
  QPushButton otro;
  EXPECT_TRUE(teclado->RegistrarFoco(&otro, clsTecladoTouch::kOtro, false));
  EXPECT_FALSE(teclado->bTeclado(0)->isEnabled());
  EXPECT_FALSE(teclado->bTeclado(teclado->UltimaTecla())->isEnabled());

  // Back in an editable combo the caret goes to the end of its text.
  combo->setEditText(QStringLiteral("abcdef"));
  ASSERT_NO_FATAL_FAILURE(enfocar(combo));
  combo->lineEdit()->setSelection(1, 2);
  EXPECT_FALSE(teclado->RegistrarFoco(combo, clsTecladoTouch::kOtro, true));
  EXPECT_EQ(combo->lineEdit()->cursorPosition(), 6);
  EXPECT_FALSE(combo->lineEdit()->hasSelectedText());
}

TEST_F(TecladoTouch, ElSignoInvierteSoloSiSeActiva) {
  ASSERT_NO_FATAL_FAILURE(abrir(true));
  numero->setText(QStringLiteral("12"));
  ASSERT_NO_FATAL_FAILURE(enfocar(numero));
  teclado->InvertirSignoConTecla(true);
  pulsar({"+/-"});
  EXPECT_EQ(numero->text(), QStringLiteral("-12"));
  pulsar({"+/-"});
  EXPECT_EQ(numero->text(), QStringLiteral("12"));
}

TEST_F(TecladoTouch, ElDialogoHaceLugarAlTeclado) {
  const struct {
    bool numerico;
    QSize antes;
    QSize despues;
    QRect teclado;
  } casos[] = {
      {true, {300, 200}, {535, 401}, {300, 12, 223, 377}},
      {true, {300, 500}, {535, 500}, {300, 12, 223, 377}},
      {false, {400, 100}, {752, 352}, {12, 100, 728, 240}},
      {false, {900, 100}, {900, 352}, {86, 100, 728, 240}},
  };
  for (const auto& c : casos) {
    QDialog dlg;  // placed by hand, without a layout
    dlg.resize(c.antes);
    clsTecladoTouch t;
    t.Preparar(&dlg, c.numerico);
    EXPECT_EQ(dlg.size(), c.despues) << c.numerico << " " << c.antes.width();
    ASSERT_NE(t.pbTeclado(), nullptr);
    EXPECT_EQ(t.pbTeclado()->geometry(), c.teclado) << c.numerico << " " << c.antes.width();
  }
  // A dialog laid out by Qt keeps its content off the keys, however sized.
  ASSERT_NO_FATAL_FAILURE(abrir(true));
  d->resize(700, 450);
  QApplication::processEvents();
  EXPECT_LE(numero->geometry().right(), teclado->pbTeclado()->x());
  EXPECT_EQ(teclado->pbTeclado()->x(), d->width() - 235);
}

}  // namespace
