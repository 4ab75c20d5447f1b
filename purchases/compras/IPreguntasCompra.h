#pragma once
#include <QString>

// Everything the checks and the posting of a purchase ask or tell the user.
// Questions come before the posting's transaction begins, messages after it
// ended; none of them writes to the database.
class IPreguntasCompra {
 public:
  // The fields a check points the user to.
  enum class Campo { Descripcion, Documento, FacturaAfectada };

  virtual ~IPreguntasCompra() = default;

  // A missing or wrong value, shown on its field (exclamation icon; an empty
  // title: the window's caption). When the
  // field is the affected invoice, the window enables it and gives it the
  // focus first.
  virtual void Globo(Campo campo, const QString& texto, const QString& titulo) = 0;
  // A refusal shown in a message box (exclamation icon).
  virtual void Avisar(const QString& texto, const QString& titulo) = 0;
  // OK/Cancel with the question icon: true on OK.
  virtual bool Confirmar(const QString& texto) = 0;
  // The import-costs step of a new import purchase: true when the user
  // accepted it and the window took its amounts.
  virtual bool VerificarDatosImportacion() = 0;
};
