// The message box as the user sees it: the old carriage-return line ends of
// the program's texts break lines on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "mensajes/ServicioMensajes.h"
#include "ui/MensajesQt.h"

TEST(MensajesQt, CarriageReturnsBreakLinesOnScreen) {
  struct Caso { const char* nombre; QString texto; };
  const Caso casos[] = {
      {"cr", QStringLiteral("Artículo: C\rDescripción: ITEM C")},
      {"crlf", QStringLiteral("Artículo: C\r\nDescripción: ITEM C")},
      {"lf", QStringLiteral("Artículo: C\nDescripción: ITEM C")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    QString mostrado;
    int alto = 0, altoUnaLinea = 0;
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible()) continue;
        mostrado = box->text();
        for (QLabel* l : box->findChildren<QLabel*>())
          if (l->text() == mostrado) {
            alto = l->sizeHint().height();
            altoUnaLinea = l->fontMetrics().height();
          }
        box->accept();
      }
    });
    MensajesQt().MsgBox(c.texto, vb::OKOnly, QStringLiteral("Prueba"));
    EXPECT_EQ(mostrado, QStringLiteral("Artículo: C\nDescripción: ITEM C"));
    EXPECT_GE(alto, 2 * altoUnaLinea);
  }
}

// "¿Seguro que desea validar este pago?" under the payment window's caption:
// the title bar must not cut the caption to "Velmora - Ingre…formas de pago".
TEST(MensajesQt, AShortMessageUnderALongCaptionShowsTheCaptionWhole) {
  const QString largo = QStringLiteral("Velmora - Ingresar formas de pago");
  struct Caso { const char* nombre; QString titulo; bool masAncho; };
  const Caso casos[] = {{"long caption", largo, true}, {"short caption", QStringLiteral("Sí"), false}};
  int anchoCorto = 0, anchoLargo = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    int ancho = 0;
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible()) continue;
        ancho = box->width();
        box->accept();
      }
    });
    MensajesQt().MsgBox(QStringLiteral("¿Seguro?"), vb::YesNo, c.titulo);
    (c.masAncho ? anchoLargo : anchoCorto) = ancho;
  }
  QFont negrita = QApplication::font();
  negrita.setBold(true);
  // The title bar's icon and its three buttons take 16 pixels each at least.
  EXPECT_GE(anchoLargo, QFontMetrics(negrita).horizontalAdvance(largo) + 4 * 16);
  EXPECT_GT(anchoLargo, anchoCorto);
}

// The question about a lost server closes by itself once the server
// answers, as if "Reintentar" were pressed; until then the person's answer
// counts, and a plain message never closes by itself.
TEST(MensajesQt, ABoxThatWaitsForAConditionClosesByItselfWhenItHolds) {
  struct Caso {
    const char* nombre;
    int cumpleEnLaVez;  // 0: never
    int respuesta;
  };
  for (const Caso& c : {Caso{"the server answers at the third look", 3, vb::Retry},
                        Caso{"the person cancels first", 0, vb::Cancel}}) {
    SCOPED_TRACE(c.nombre);
    int veces = 0;
    bool seguiaVisible = false;
    if (c.cumpleEnLaVez == 0) {
      QTimer::singleShot(150, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
            seguiaVisible = true;
            box->button(QMessageBox::Cancel)->click();
          }
      });
    }
    const int r = MensajesQt().MsgBoxHasta(QStringLiteral("Se perdió la conexión"), vb::Exclamation | vb::RetryCancel,
                                           QStringLiteral("Prueba"),
                                           [&] { return ++veces == c.cumpleEnLaVez; }, 20, vb::Retry);
    EXPECT_EQ(r, c.respuesta);
    if (c.cumpleEnLaVez > 0) {
      EXPECT_EQ(veces, c.cumpleEnLaVez);
    } else {
      EXPECT_TRUE(seguiaVisible);
      EXPECT_GE(veces, 3) << "it kept looking while it waited";
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      EXPECT_FALSE(box && box->isVisible()) << "the box is gone";
    }
  }
}
