#pragma once
#include <QString>

// A text box a window hands to the tax-id routines: they read what was
// typed and write the id back in the country's form.
class ICajaTexto {
 public:
  virtual ~ICajaTexto() = default;

  virtual QString Texto() const = 0;
  virtual void PonerTexto(const QString& texto) = 0;
};
