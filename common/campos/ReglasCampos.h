#pragma once
#include "ZelVuzazirExport.h"
#include "numeros/Monto.h"

#include <QString>
#include <QVariant>

#include <optional>

// The rules of amount, number, e-mail and code boxes, apart from any widget:
// what a key becomes, what a text converts to, what a validation decides.
// The widget members apply them to a box; batch code and tests call them
// directly. Amounts and numbers are read in the program's locale.
class ZEL_VUZAZIR_EXPORT ReglasCampos {
 public:
  static constexpr int kRetroceso = 8;
  static constexpr int kEnter = 13;

  // What a validation decided: whether leaving is refused, the message to
  // show on the box, the text the box gets instead, and whether to beep.
  struct Resultado {
    bool cancelar = false;
    QString mensaje;
    std::optional<QString> texto;
    bool pitido = false;
  };

  // "#,##0." followed by one zero per decimal ("#,##0.00" for 2).
  static QString mascaraMoneda(int decimales);

  // The amount a box holds: locale text with or without grouping.
  static std::optional<Monto> leerMonto(const QString& texto);
  // The whole number a box holds, rounded half to even; none outside 32 bits.
  static std::optional<qint32> leerNumero(const QString& texto);

  // Entering an amount box: the amount without grouping and without trailing
  // zeros, or nothing when the text is not an amount.
  static std::optional<QString> textoAlEntrar(const QString& texto, const QString& sepMillar);
  // Leaving it: the amount with the box's mask, or nothing when the text is
  // not an amount.
  static std::optional<QString> textoAlSalir(const QString& texto, const QString& mascara);

  // Key filters: the key the box gets (0 refuses it; the caller beeps), and
  // modificado set when the key edits the box. seleccion is the selected text.
  static int teclaMoneda(int tecla, const QString& texto, const QString& seleccion,
                         const QString& sepDecimal, bool& modificado);
  static int teclaNumero(int tecla, const QString& texto, const QString& seleccion,
                         bool permitirNegativo, bool& modificado);

  // Lower limit exclusive, upper inclusive; limits shown with mascaraMoneda.
  static Resultado validarMonto(const QString& texto, bool usarLI, const Monto& li, bool usarLS,
                                const Monto& ls, const QString& mascaraMoneda);
  // Out-of-range numbers become the limit with a beep; they do not cancel.
  // An absent (invalid) limit is not checked.
  static Resultado validarNumero(const QString& texto, const QVariant& li, const QVariant& ls);
  // An empty text passes as it is; otherwise lower case without "mailto:".
  static Resultado validarEmail(const QString& texto);

  // Trimmed, inner blanks as "_", cut to longitud, upper case (a negative
  // length cuts nothing).
  static QString acomodarCodigo(const QString& codigo, qint32 longitud = 12);
  static void AcomodarCodigo_STD_String(QString& Codigo, qint32 Longitud = 12);
};
