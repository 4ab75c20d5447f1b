#pragma once
#include <QString>

#include "companias/typeDatosCompania.h"

// The company and branch of the session, as the companies module provides
// them. Until that module installs itself nothing can be chosen: a session
// never starts on a company nobody picked.
class ServiciosCompania {
 public:
  virtual ~ServiciosCompania() = default;

  // Compania.SeleccionarCompaniaSesion: true when the session may go on.
  virtual bool SeleccionarCompaniaSesion(bool permitirPrimeraCompania);
  // Compania.SeleccionarCompania with the application's own database: one run
  // of the selection window (or the fixed company/branch). Returns the chosen
  // company code, empty when none.
  virtual QString SeleccionarCompania(bool& seAcepto, bool botonCancelar, bool soloDevolverCodigo,
                                      const QString& companiaFija, QString& codigoSede);
  // Compania.NumeroCompanias: the entries of the last list the selection
  // window filled (0 until a choice was made).
  virtual qint32 NumeroCompanias() const { return 0; }
  // A copy of the current record (empty until a choice was made).
  virtual typeDatosCompania DatosCompania() const { return {}; }

  static ServiciosCompania& actual();
  // Not owned; nullptr goes back to the default.
  static void establecer(ServiciosCompania* servicio);
};
