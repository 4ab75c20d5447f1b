#pragma once
#include <QString>

#include <functional>
#include <memory>

#include "typeDatosCompania.h"

class clsDB;

// What the companies module needs of the company selection window: fill it,
// read what it offers, fix or show a choice and read the highlighted entry.
// The window lives in the user interface; a run without one (batch, tests of
// the module) uses SeleccionCompaniaSinVentana.
class IVentanaSeleccionarCompania {
 public:
  using Fabrica = std::function<std::unique_ptr<IVentanaSeleccionarCompania>()>;

  virtual ~IVentanaSeleccionarCompania();

  // Fills the list for the logged-in user; false when it could not be filled.
  virtual bool Local_LlenarForm(clsDB& db, const QString& filtroCompania, const QString& filtroInventario) = 0;
  virtual qint32 NumeroCompanias() const = 0;
  virtual bool RestriccionCompaniaActivada() const = 0;
  virtual bool FijarCompania(const QString& codigo, const QString& sede) = 0;
  // The Enabled state of the cancel button.
  virtual void HabilitarCancelar(bool habilitar) = 0;
  // Shows the window modally with the highlighted entry; true when the user
  // accepted (Acepto).
  virtual bool MostrarModal() = 0;
  virtual typeDatosCompania CompaniaSeleccionada() const = 0;
};
