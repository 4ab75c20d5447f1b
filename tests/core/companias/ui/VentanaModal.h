#pragma once
// Acts on the next modal window that opens, from inside its event loop, so
// a test can drive a window the code under test shows with exec(). Should
// the action leave it open, it is closed, so a test never hangs.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

struct VentanaModal {
  int abiertas = 0;

  void alAbrirse(std::function<void(QWidget*)> accion) {
    auto* reloj = new QTimer;
    reloj->setInterval(5);
    auto vueltas = std::make_shared<int>(0);
    QObject::connect(reloj, &QTimer::timeout, reloj, [this, reloj, accion, vueltas] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w) {
        if (++*vueltas > 2000) reloj->deleteLater();
        return;
      }
      reloj->deleteLater();
      ++abiertas;
      QPointer<QWidget> p(w);
      accion(w);
      if (p && p->isVisible()) {
        if (auto* d = qobject_cast<QDialog*>(p.data())) d->done(QDialog::Rejected);
        else p->hide();
      }
    });
    reloj->start();
  }
};
