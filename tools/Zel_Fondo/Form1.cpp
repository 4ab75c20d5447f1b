/*
 * Fits the inherited background window to the primary screen, follows that screen's geometry and
 * lowers the window again each time it is activated.
 */
#include "Form1.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

const QColor Form1::kColorFondo = QColor(0, 64, 64);

Form1::Form1(QWidget* parent) : frmFondoPantalla(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString());
  EstablecerColorFondo(kColorFondo);
}

void Form1::Mostrar() {
  if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
    setGeometry(pantalla->geometry());
    // Calling Mostrar twice must not connect the slot twice; the unique connection sees to that.
    connect(pantalla, &QScreen::geometryChanged, this, &Form1::SeguirPantalla, Qt::UniqueConnection);
  }
  showMaximized();
  lower();
}

void Form1::SeguirPantalla(const QRect& geometria) { setGeometry(geometria); }

bool Form1::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) lower();
  return frmFondoPantalla::event(e);
}

void Form1::mouseDoubleClickEvent(QMouseEvent* e) {
  e->accept();
  close();
}
