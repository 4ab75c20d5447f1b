#pragma once
#include <QString>
#include <QVariant>

#include <vector>

#include "registro/enumTipoDatos.h"

// Where each numbered setting of the main program lives in the registry, its
// type, its default, and whether it holds a secret. The option store
// registers these at creation; the first-run import consults them so that a
// secret never lands in the registry in a readable form.
class OpcionesSistema {
 public:
  struct Definicion {
    int numero;
    QString seccion;  // empty: the program key itself
    QString nombre;
    enumTipoDatos tipo;
    QVariant defecto;
    bool enc;
  };

  // In number order; only the registered numbers.
  static const std::vector<Definicion>& definiciones();

  // The enciphered setting stored under that section and value name of the
  // program key (compared without regard to case, a leading "\" ignored),
  // or nullptr.
  static const Definicion* secretoEn(const QString& seccion, const QString& nombre);
};
