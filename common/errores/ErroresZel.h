#pragma once
#include "ZelVuzazirExport.h"

#include <QString>
#include <QVariant>

class QObject;

// The shared error box, system error texts and the small error helpers the
// library's classes use. Message boxes go through the prompt service.
class ZEL_VUZAZIR_EXPORT ErroresZel {
 public:
  // The box every error trap shows: the standard description of `Numero`,
  // preceded by the explanation and an empty line when there is one; OK
  // button, exclamation icon, titled `Fuente`.
  static void MostrarERRExt(int Numero, const QString& Fuente = QStringLiteral("Error"),
                            const QString& ExplicacionError = QString());
  // The text MostrarERRExt shows.
  static QString textoMostrarERRExt(int Numero, const QString& ExplicacionError);

  // The system's text for error number e, looked up first in the messages of
  // `Modulo` when one is named; empty (and nothing shown) when unknown. With
  // MostrarMSG the text is also shown, titled with the company name.
  static QString ApiError(const QString& compania, int e, const QString& Modulo = QString(),
                          bool MostrarMSG = true);

  // The text before its first NUL character.
  static QString CortarEnNulo(const QString& Valor);
  static QString API_TrimNull(const QString& Valor) { return CortarEnNulo(Valor); }

  // Raises ErrorVB(numero, module name + "." + procedure, description) when
  // the condition does not hold.
  static void ErrorSiFalso(bool condicion, const QVariant& modulo, const QString& procedimiento,
                           const QString& descripcion, int numero);
  static void ErrorSiFalso(bool condicion, const QObject* modulo, const QString& procedimiento,
                           const QString& descripcion, int numero);

  // A text stays as it is, an object gives its class name, anything else
  // "<UndefinedModule>".
  static QString NombreModulo(const QVariant& modulo);
  static QString NombreModulo(const QObject* modulo);
};
