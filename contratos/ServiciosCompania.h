#pragma once
#include "RegistroServicios.h"

#include <QString>

#include "typeDatosCompania.h"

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
  // The same, limited to the branches of one inventory when filtroInventario
  // is not empty; the chosen branch's inventory goes to inventario.
  virtual QString SeleccionarCompaniaInventario(bool& seAcepto, bool botonCancelar, bool soloDevolverCodigo,
                                                const QString& companiaFija, QString& codigoSede,
                                                QString& inventario, const QString& filtroInventario);
  // A copy of the current record (empty until a choice was made).
  virtual typeDatosCompania DatosCompania() const { return {}; }

  // Compania.RetieneIVAAProveedores / LeerRetieneIVAAProveedores.
  virtual bool RetieneIVAAProveedores() const { return false; }
  virtual void LeerRetieneIVAAProveedores() {}
  // Compania.HayOtrasCompaniasActivas / IncluirTodasLasCompanias.
  virtual bool HayOtrasCompaniasActivas() { return false; }
  virtual bool IncluirTodasLasCompanias() { return false; }

  // Per-branch values (Compania.EstablecerValorSede, Compania.ValorSede). An
  // empty company or branch means the current ones. A binary value travels
  // as a file: the store reads rutaArchivo, the read writes a new temporary
  // file whose path it returns (the caller owns it).
  virtual bool EstablecerValorSede(const QString& idVariable, qint32 tipo, const QString& valorTexto,
                                   qint32 valorLargo, const QString& rutaArchivo, QString& idCompania,
                                   QString& idSedeCompania);
  virtual bool ValorSede(const QString& idVariable, qint32& tipo, QString& valorTexto, qint32& valorLargo,
                         QString& rutaArchivo, QString idCompania = {}, QString idSedeCompania = {});
};
