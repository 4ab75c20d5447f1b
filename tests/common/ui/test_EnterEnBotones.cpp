// Enter on a focused push button presses it, once, in any window; the
// buttons Qt presses itself are left to Qt, and a window may keep Enter for
// its default button alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "ui/EnterEnBotones.h"

namespace {

TEST(EnterEnBotones, PulsaUnaVezElBotonEnfocado) {
  EnterEnBotones::Instalar();
  // If the second call added another handler, the plain button would count two presses for one
  // key.
  EnterEnBotones::Instalar();  // a second call adds nothing
  enum Tipo { Normal, Predeterminado, AutoPredeterminado, Deshabilitado, SinDialogo, SoloPredeterminado };
  const struct Caso {
    const char* nombre;
    Tipo tipo;
    Qt::Key tecla;
    Qt::KeyboardModifiers mod;
    // Clicks expected from a single key press: 1 also rules out Qt and the handler both pressing
    // the button, 0 means the key is left without effect.
    int pulsaciones;
  } casos[] = {
      {"Enter", Normal, Qt::Key_Return, Qt::NoModifier, 1},
      {"Enter del teclado numérico", Normal, Qt::Key_Enter, Qt::KeypadModifier, 1},
      {"con Mayúsculas", Normal, Qt::Key_Return, Qt::ShiftModifier, 1},
      {"con Control", Normal, Qt::Key_Return, Qt::ControlModifier, 0},
      {"con Alt", Normal, Qt::Key_Return, Qt::AltModifier, 0},
      {"el predeterminado, por Qt", Predeterminado, Qt::Key_Return, Qt::NoModifier, 1},
      {"el que Qt pulsa al tener el foco", AutoPredeterminado, Qt::Key_Return, Qt::NoModifier, 1},
      {"deshabilitado", Deshabilitado, Qt::Key_Return, Qt::NoModifier, 0},
      {"fuera de un diálogo", SinDialogo, Qt::Key_Return, Qt::NoModifier, 1},
      {"ventana de sólo el predeterminado", SoloPredeterminado, Qt::Key_Return, Qt::NoModifier, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Owns the layout, the box and the button, so each case starts with a fresh window.
    std::unique_ptr<QWidget> ventana(c.tipo == SinDialogo ? new QWidget : new QDialog);
    auto* l = new QVBoxLayout(ventana.get());
    auto* caja = new QLineEdit;
    auto* boton = new QPushButton(QStringLiteral("&Guardar"));
    l->addWidget(caja);
    l->addWidget(boton);
    // A push button inside a QDialog is auto-default unless told otherwise, and Qt would then
    // press it on Enter. Switching it off leaves the plain cases to the installed handler alone.
    boton->setAutoDefault(c.tipo == AutoPredeterminado);
    boton->setDefault(c.tipo == Predeterminado);
    if (c.tipo == SoloPredeterminado) ventana->setProperty(EnterEnBotones::kSoloPredeterminado, true);
    int pulsaciones = 0;
    QObject::connect(boton, &QPushButton::clicked, [&pulsaciones] { ++pulsaciones; });
    ventana->show();
    ventana->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    boton->setFocus();
    ASSERT_TRUE(boton->hasFocus());
    // Disabled after the focus check, because a disabled widget cannot hold the focus and the
    // assertion above would fail.
    if (c.tipo == Deshabilitado) boton->setEnabled(false);
    QTest::keyClick(boton, c.tecla, c.mod);
    EXPECT_EQ(pulsaciones, c.pulsaciones);
  }
}

TEST(EnterEnBotones, SoloElBotonQueTieneElFoco) {
  EnterEnBotones::Instalar();
  QDialog d;
  auto* l = new QVBoxLayout(&d);
  auto* caja = new QLineEdit;
  auto* boton = new QPushButton(QStringLiteral("OK"));
  // With no default or auto-default button, QDialog itself has nothing to press when the box
  // passes Enter up to it, so a click could come from the handler alone.
  boton->setAutoDefault(false);
  l->addWidget(caja);
  l->addWidget(boton);
  int pulsaciones = 0;
  QObject::connect(boton, &QPushButton::clicked, [&pulsaciones] { ++pulsaciones; });
  d.show();
  d.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  caja->setFocus();
  // Enter in a box presses nothing; a key sent to a button without the
  // focus neither.
  QTest::keyClick(caja, Qt::Key_Return);
  // The key goes straight to the button while caja keeps the focus, which separates receiving the
  // key from being the focused button.
  QTest::keyClick(boton, Qt::Key_Return);
  EXPECT_EQ(pulsaciones, 0);
  // Neither Enter may have closed the dialog.
  EXPECT_TRUE(d.isVisible());
}

}  // namespace
