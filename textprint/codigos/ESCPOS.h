#pragma once
#include <QByteArray>
#include <QByteArrayView>

namespace ImpTexto {

// The ESC/POS commands with which a receipt printer draws a bar code or a
// QR code itself. Data are byte strings (already in the printer's
// character set); refused data give the text "???", which then prints as
// such.
class ESCPOS {
 public:
  static constexpr int kModeloQR2 = 50;

  // GS k 73 with a length byte. The data may carry the printer's code-set
  // marks ("{A", "{B", "{C", "{S", "{1".."{4", "{{"); data that does not
  // start with a code set gets "{B" first, since the printer draws nothing
  // without one. 2 to 255 characters of codes 0 to 127 that the code sets
  // can hold and a Code 128 encoder accepts.
  static QByteArray CodigoBarras128(QByteArrayView datos);
  // GS k 4, the data, NUL: 2 to 255 of the 43 Code 39 data characters.
  static QByteArray CodigoBarras39(QByteArrayView datos);
  // Model, module size 3, error correction M, store, print. Data longer
  // than 65532 bytes does not fit the length and gives "???"; the model
  // travels in one byte.
  static QByteArray CodigoQR(QByteArrayView datos, int modelo = kModeloQR2);
};

}  // namespace ImpTexto
