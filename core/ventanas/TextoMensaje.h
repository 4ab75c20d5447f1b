#pragma once
#include <QString>

// Text rules of the long-message window.
class TextoMensaje {
 public:
  // Every line begins with one blank: one before the text and one after each
  // CR-LF pair. An empty text stays empty.
  static QString Sangrar(const QString& mensaje);
  // "<product> v<major>.<minor>.RC<revision>", plain decimal digits.
  static QString LineaVersion(const QString& producto, int mayor, int menor, int revision);
};
