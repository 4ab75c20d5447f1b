#pragma once
#include <QString>

#include <functional>
#include <memory>

#include "numeros/Monto.h"

// The window in which the user types the two amounts the previous month's
// VAT return carries ("Datos del periodo anterior"), as the VAT return
// reaches it. The report windows' library installs the factory; without it
// (a batch run) the amounts cannot be typed.
class DialogoDeclaracionManual {
 public:
  virtual ~DialogoDeclaracionManual() = default;
  // Modal. True when the user accepted, with the excess fiscal credit and
  // the withholdings not applied as typed; both are read before the window
  // goes, so they never depend on it.
  virtual bool Mostrar(Monto& excedente, Monto& retencion) = 0;

  // The country of the company whose return it is (empty: the current
  // company's): the window speaks of its tax by the country's word.
  void EstablecerPais(const QString& pais) { pais_ = pais; }
  const QString& Pais() const { return pais_; }

  using Fabrica = std::function<std::unique_ptr<DialogoDeclaracionManual>()>;
  static void InstalarFabrica(Fabrica fabrica);
  // None when no factory is installed.
  static std::unique_ptr<DialogoDeclaracionManual> Crear();

 private:
  QString pais_;
};
