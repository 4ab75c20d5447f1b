#pragma once
#include <QString>
#include <QStringList>

// Where a register's fixed-width print-out (the shift report, the current
// state, the money count's remittance) is shown when neither the fiscal
// printer nor the report service can take it: on screen, as it would print.
// The windows install the preview; until then nothing is shown and the
// caller tells the user that there is nowhere to print.
class IVistaTextoCaja {
 public:
  virtual ~IVistaTextoCaja() = default;
  // True when the text was shown.
  virtual bool Mostrar(const QString& titulo, const QString& subtitulo, const QStringList& lineas) {
    Q_UNUSED(titulo);
    Q_UNUSED(subtitulo);
    Q_UNUSED(lineas);
    return false;
  }
};
