#pragma once
// A window with the boxes a helper watches (an amount, an editable code box,
// a date), and the ways it goes with the focus in one of them: the whole
// window at once, or first the focused box alone while the window stays on
// screen (a line of the window let go), then the window. A helper made after
// the boxes, as a window makes its helpers once they are laid out, hears
// their last events as they go.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct VentanaQueSeVa {
  QDialog* ventana = new QDialog;
  QLabel* etiqueta = nullptr;
  QLineEdit* monto = nullptr;
  QComboBox* codigo = nullptr;
  QDateEdit* fecha = nullptr;
  QLineEdit* otra = nullptr;
  QPushButton* boton = nullptr;

  VentanaQueSeVa() {
    auto* l = new QVBoxLayout(ventana);
    etiqueta = new QLabel(QStringLiteral("Monto:"), ventana);
    l->addWidget(etiqueta);
    // An amount a money box lets go of: the window's first box, the focus
    // comes to it as the window opens and must be able to leave.
    monto = new QLineEdit(QStringLiteral("0"), ventana);
    l->addWidget(monto);
    codigo = new QComboBox(ventana);
    codigo->setEditable(true);
    codigo->addItems({QStringLiteral("DEF"), QStringLiteral("0001")});
    l->addWidget(codigo);
    fecha = new QDateEdit(ventana);
    l->addWidget(fecha);
    otra = new QLineEdit(ventana);
    l->addWidget(otra);
    boton = new QPushButton(QStringLiteral("Aceptar"), ventana);
    l->addWidget(boton);
  }

  enum class Foco { Monto, Codigo, Fecha };
  enum class Ida { Ventana, CajaPrimero };

  QWidget* caja(Foco f) const {
    switch (f) {
      case Foco::Monto: return monto;
      case Foco::Codigo: return codigo;
      case Foco::Fecha: return fecha;
    }
    return nullptr;
  }

  // When a case is asked what its helper did: just before anything goes,
  // and once all of it went.
  enum class Momento { AntesDeIrse, Ida };

  // Whether a box is still whole: still the line edit, the combo or the
  // date box it was made as.
  static bool Entera(const QWidget* caja) {
    return qobject_cast<const QLineEdit*>(caja) || qobject_cast<const QComboBox*>(caja) ||
           qobject_cast<const QDateEdit*>(caja);
  }

  // What a window's rule or handler was handed: boxes whole, and boxes
  // already going. A box left while whole is handed on; a box that goes
  // with the focus in it was not left, and nothing of it is handed on.
  struct Entregas {
    int enteras = 0;
    int tarde = 0;
    int antes = 0;
    void Recibir(const QWidget* caja) { ++(Entera(caja) ? enteras : tarde); }
    static std::function<void(Momento)> Comprobar(const std::shared_ptr<Entregas>& r) {
      return [r](Momento m) {
        if (m == Momento::AntesDeIrse) {
          EXPECT_GT(r->enteras, 0);
          r->antes = r->enteras;
          return;
        }
        EXPECT_EQ(r->enteras, r->antes);
        EXPECT_EQ(r->tarde, 0);
      };
    }
  };

  struct Caso {
    const char* nombre;
    // Installs the helper on the window; what it returns (if anything) is
    // asked at each moment.
    std::function<std::function<void(Momento)>(VentanaQueSeVa&)> instalar;
  };

  // Each case through every box with the focus and every way of going.
  static void Recorrer(const std::vector<Caso>& casos) {
    for (const Caso& c : casos) {
      for (const Foco foco : {Foco::Monto, Foco::Codigo, Foco::Fecha}) {
        for (const Ida ida : {Ida::Ventana, Ida::CajaPrimero}) {
          SCOPED_TRACE(std::string(c.nombre) + (foco == Foco::Monto    ? ", el foco en el monto"
                                                : foco == Foco::Codigo ? ", el foco en el código"
                                                                       : ", el foco en la fecha") +
                       (ida == Ida::CajaPrimero ? ", la caja se va antes que la ventana" : ""));
          VentanaQueSeVa v;
          const std::function<void(Momento)> comprobar = c.instalar(v);
          v.ventana->show();
          v.ventana->activateWindow();
          ASSERT_TRUE(QTest::qWaitForWindowActive(v.ventana));
          QWidget* destino = v.caja(foco);
          // Typed into, left and entered again while whole.
          destino->setFocus();
          QTest::keyClicks(destino, QStringLiteral("12"));
          v.otra->setFocus();
          destino->setFocus();
          QTest::keyClicks(destino, QStringLiteral("3"));
          if (comprobar) comprobar(Momento::AntesDeIrse);
          if (ida == Ida::CajaPrimero) {
            delete destino;
            QCoreApplication::processEvents();
            // The focus is not taken back into the box that went.
            EXPECT_NE(QApplication::focusWidget(), destino);
          }
          delete v.ventana;
          QCoreApplication::processEvents();
          if (comprobar) comprobar(Momento::Ida);
        }
      }
    }
  }
};
