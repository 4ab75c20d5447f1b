#pragma once
#include <QByteArray>
#include <QString>

// Small services of the text-printing library: the hexadecimal text of a
// byte string and the warning box of an unexpected error.
class FuncionesVuzazir {
 public:
  // Each byte as two upper-case hexadecimal digits, the separator between
  // them and none after the last ("1B 40 0A" with one blank); empty bytes
  // give an empty text.
  static QString TextoAHexadecimal(const QByteArray& Bytes, const QString& Separador = QStringLiteral(" "));
  // A warning box with the run time's description of the error number,
  // titled Titulo (through the prompt service).
  static void MostrarError(int Numero, const QString& Titulo);
  // The library's name, the source of its own errors.
  static QString NombreLibreria() { return QStringLiteral("Zel_ImpTexto"); }
};
