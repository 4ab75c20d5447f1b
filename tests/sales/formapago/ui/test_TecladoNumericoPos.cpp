// The numeric keypad on its own (offscreen): which control it types into,
// the first key replacing the text, the amount box it leaves reformatted,
// and the keys going through the box's own filter.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "cobros/ReglasFormaDePago.h"
#include "numeros/Monto.h"
#include "ui/CamposFormulario.h"
#include "comunes/ui/TecladoNumericoPos.h"

namespace {

// A box whose own filter refuses the key "2".
class SinDos : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    return e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->text() == QStringLiteral("2");
  }
};

TEST(TecladoNumericoPos, TypesIntoTheRegisteredBoxOnly) {
  QWidget ventana;
  auto* monto = new QLineEdit(QStringLiteral("100"), &ventana);
  auto* numero = new QLineEdit(&ventana);
  CamposFormulario::FormatoCampoMoneda(monto, 2);
  monto->setText(QStringLiteral("100"));
  auto* teclado = new TecladoNumericoPos(&ventana);
  teclado->Preparar();
  ventana.show();

  EXPECT_TRUE(teclado->RegistrarFoco(monto, TecladoNumericoPos::kTipoMonto, true));
  // The same box getting the focus back is no new registration.
  EXPECT_FALSE(teclado->RegistrarFoco(monto, TecladoNumericoPos::kTipoMonto, true));
  teclado->Tecla(QStringLiteral("2"))->click();
  teclado->Tecla(QStringLiteral("5"))->click();
  EXPECT_EQ(monto->text(), "25");
  EXPECT_EQ(teclado->Tecla(QStringLiteral("2"))->focusPolicy(), Qt::NoFocus);

  // Another box registering leaves the amount in its mask.
  EXPECT_TRUE(teclado->RegistrarFoco(numero, TecladoNumericoPos::kTipoTexto, true));
  EXPECT_EQ(monto->text(), ReglasFormaDePago::FormatoMonto(Monto(25)));
  teclado->EventoPulsacion(teclado->Indice(QStringLiteral("7")));
  EXPECT_EQ(numero->text(), "7");
  teclado->EventoPulsacion(teclado->Indice(TecladoNumericoPos::kRetroceso));
  EXPECT_TRUE(numero->text().isEmpty());

  // Switched off, the keys type nowhere.
  EXPECT_TRUE(teclado->RegistrarFoco(numero, TecladoNumericoPos::kTipoTexto, false));
  teclado->Tecla(QStringLiteral("9"))->click();
  EXPECT_TRUE(numero->text().isEmpty());
  EXPECT_EQ(teclado->Destino(), nullptr);
}

TEST(TecladoNumericoPos, ThePressIsUnderWayUntilReleased) {
  QWidget ventana;
  auto* caja = new QLineEdit(&ventana);
  auto* teclado = new TecladoNumericoPos(&ventana);
  teclado->Preparar();
  teclado->RegistrarFoco(caja, TecladoNumericoPos::kTipoTexto, true);
  EXPECT_TRUE(teclado->LostFocusOK());
  emit teclado->Tecla(QStringLiteral("1"))->pressed();
  EXPECT_FALSE(teclado->LostFocusOK());
  emit teclado->Tecla(QStringLiteral("1"))->released();
  EXPECT_TRUE(teclado->LostFocusOK());
}

TEST(TecladoNumericoPos, KeysGoThroughTheBoxsFilterAndEraseEmpties) {
  QWidget ventana;
  auto* caja = new QLineEdit(QStringLiteral("5"), &ventana);
  SinDos filtro;
  caja->installEventFilter(&filtro);
  auto* teclado = new TecladoNumericoPos(&ventana);
  teclado->Preparar();
  teclado->RegistrarFoco(caja, TecladoNumericoPos::kTipoTexto, true);
  teclado->EventoPulsacion(teclado->Indice(TecladoNumericoPos::kBorrar));
  EXPECT_TRUE(caja->text().isEmpty());
  for (const char* k : {"1", "2", "3"}) teclado->EventoPulsacion(teclado->Indice(QString::fromLatin1(k)));
  EXPECT_EQ(caja->text(), "13");
  // A key outside the keypad does nothing.
  teclado->EventoPulsacion(99);
  EXPECT_EQ(caja->text(), "13");
}

}  // namespace
