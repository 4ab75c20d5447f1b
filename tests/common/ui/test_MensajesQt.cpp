// The message box as the user sees it: the old carriage-return line ends of
// the program's texts break lines on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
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
