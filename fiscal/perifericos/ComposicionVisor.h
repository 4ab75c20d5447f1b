#pragma once
#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>

#include "numeros/Monto.h"

// How the customer display's two lines are made, without a device: the
// texts of each sale event, the amounts, and the frame that carries the
// two lines to a serial display in each command set.
class ComposicionVisor {
 public:
  // The serial display's command sets, as the "ModoDisplay" number of the
  // registry's "DISPLAY" section names them: 0 (and any unknown number)
  // CD5220 (Epson, Dynapos, etc.), 1 EPSON ESC/POS.
  static constexpr int kModoCD5220 = 0;
  static constexpr int kModoEscPos = 1;
  static int ModoValido(int modo) { return modo == kModoEscPos ? kModoEscPos : kModoCD5220; }

  int columnas = 20;
  QString simbolo;
  QString sepDecimal = QStringLiteral(".");
  QString mascaraMoneda = QStringLiteral("#,##0.00");

  // The left text and the right text on one line, the right one ending at
  // the last column; when both do not fit, the right text alone.
  QString JustificarLinea(const QString& izquierda, const QString& derecha) const;
  // An amount for the display: a whole amount without decimals, otherwise
  // in the money mask.
  QString FormatoMoneda(const Monto& valor) const;
  // The two lines of a point-of-sale event (1 item, 2 operation total, 3
  // change, 4 payment line); nothing for any other type.
  std::optional<std::pair<QString, QString>> LineasPOS(int tipo, const QString& articulo, const Monto& monto,
                                                       const Monto& total, const Monto& cantidad) const;
  QString LineaEnBlanco() const { return QString(columnas, QLatin1Char(' ')); }

  // The bytes that show the two lines on a serial display.
  static QByteArray Trama(int modo, const QString& linea1, const QString& linea2);

 private:
  QString cortar(const QString& t) const { return t.left(columnas); }
  QString alDerecha(const QString& t) const;
};
