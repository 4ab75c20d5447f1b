#pragma once
#include <QByteArrayView>

// Tag and element names are found without regard to letter case; they are
// all plain ASCII, so the bytes of the template are compared as they are.
class TextoSinCaso {
 public:
  static char Minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
  // First position at or after `desde` where `aguja` stands; -1 when none.
  static qsizetype Buscar(QByteArrayView texto, QByteArrayView aguja, qsizetype desde);
  static bool Iguales(QByteArrayView a, QByteArrayView b);
  // `texto` holds `aguja` at `pos`.
  static bool EmpiezaEn(QByteArrayView texto, qsizetype pos, QByteArrayView aguja);
};
