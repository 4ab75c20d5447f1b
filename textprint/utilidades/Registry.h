#pragma once
#include <QString>
#include <QVariant>

// The text-printing library's settings under the program's key of the
// current user ("SOFTWARE\Velmora Systems\Velmora\" and the section; a
// section that starts with a backslash gets no second one). Values are of
// two kinds: 0 text, 1 number (a signed 32-bit whole number). Every call
// opens the store, works and leaves it closed.
class Registry {
 public:
  static constexpr int kTipoTexto = 0;
  static constexpr int kTipoNumero = 1;
  // Raised by VerificarErrorRegistro for a failing result code.
  static constexpr int kErrorRegistro = -2147221248;  // 0x80040100

  // The key path of a section below the current user's root.
  static QString RutaClave(const QString& Seccion);
  // The source of registry errors: "Opciones de " and the product name.
  static QString FuenteErrores();

  // Writes the value (kind 1: rounded down to a whole number, which must
  // fit in 32 bits with its sign). On failure shows the error box and
  // answers false.
  static bool GuardarValorRegistro(const QString& Seccion, const QString& NombreValor, const QVariant& Valor,
                                   int Tipo);
  // Reads a value: true when found. Valor receives it (Tipo the kind it
  // was stored with); a missing value gives the default (empty text for
  // kind 0, 0 for kind 1 when none is given) and false; a value of size 0
  // the default and true.
  static bool LeerValorRegistro(const QString& Seccion, const QString& NombreValor, QVariant& Valor, int& Tipo,
                                const QVariant& PorDefecto = QVariant());

  // Raises ErrorVB kErrorRegistro with the description of a non-zero code;
  // nothing for 0.
  static void VerificarErrorRegistro(int Codigo);
  static bool ExitoRegistro(int Codigo) { return Codigo == 0; }
  // The description VerificarErrorRegistro gives a code.
  static QString DescripcionCodigo(int Codigo);
};
