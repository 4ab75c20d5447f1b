#pragma once
#include <QString>

#include "companias/IVentanaNuevaEmpresa.h"
#include "companias/IVentanaSeleccionarCompania.h"
#include "typeDatosCompania.h"
#include "ServiciosCompania.h"

class clsDB;

// The company and branch this process works in: the current record, the
// choice that sets it (at start-up and whenever the user changes company),
// what the rest of the program asks about it (codes, names, tax id and its
// wording by country, footer, VAT withholding) and the named values kept
// per branch. One instance for the program, installed as ServiciosCompania.
//
// The windows are reached through factories the user interface installs;
// without them the choice runs as an unattended instance does (one entry or
// the first) and the first-company wizard cannot be run.
class Compania : public ServiciosCompania {
 public:
  // Per-branch values whose text is a secret: kept sealed with the
  // installation key, handed out in clear.
  static bool EsValorSecreto(const QString& idVariable);

  explicit Compania(clsDB& db);

  void EstablecerFabricaSeleccion(IVentanaSeleccionarCompania::Fabrica fabrica) { fabricaSeleccion_ = std::move(fabrica); }
  void EstablecerFabricaAsistente(IVentanaNuevaEmpresa::Fabrica fabrica) { fabricaAsistente_ = std::move(fabrica); }

  // --- The current record.
  QString Codigo() const { return actual_.idCompania; }
  QString Sede() const { return actual_.idCompaniaSede; }
  QString Inventario() const { return actual_.Inv; }
  QString NombreFiscal() const { return actual_.Descripcion; }
  QString NombreSucursal() const { return actual_.SedeDescripcion; }
  QString NombreComercial() const { return actual_.NombreComercial; }
  QString RIF() const { return actual_.RIF; }
  QString Direccion() const { return actual_.Direccion; }
  QString Telefonos() const { return actual_.Telefonos; }
  QString Pais() const { return actual_.idPais; }
  QString Moneda() const { return actual_.idMoneda; }
  // The registered name, and " (" branch name ")" when the branch has one.
  QString Nombre() const { return NombreDe(actual_); }
  QString PieDocumento() const { return PieDocumentoDe(actual_); }
  typeDatosCompania DatosCompania() const override { return actual_; }
  bool RetieneIVAAProveedores() const override { return retieneIVA_; }
  // Entries of the last list the selection filled, and whether it was
  // restricted to the user's branches.
  qint32 NumeroCompanias() const { return numeroCompanias_; }
  bool RestriccionCompaniaActivada() const { return restriccion_; }

  static QString NombreDe(const typeDatosCompania& d);
  // Footer line 1, a blank, line 2, a blank, line 3, trimmed at both ends.
  static QString PieDocumentoDe(const typeDatosCompania& d);

  // --- Questions about the country.
  bool EsVenezuela() const;
  bool EsMexico() const;
  QString EtiquetaIdentificacionFiscal() const;
  qint16 LongitudIdentificacionFiscal() const;

  // --- The choice.
  // The choice of a session, after the login: true when the session may go
  // on. permitirPrimeraCompania lets a user other than DEF set up the first
  // company.
  bool SeleccionarCompaniaSesion(bool permitirPrimeraCompania) override;
  // One run of the selection. seAcepto (in and out) becomes true when an
  // entry was chosen and false when the user cancelled or the list could
  // not be filled; an empty list or a fixed branch that is not offered
  // leave it as it came. db may be null (the program's); companiaFija with
  // codigoSede chooses that branch without showing anything; codigoSede
  // and inventario receive the chosen branch and its inventory. Returns the
  // chosen company code, or empty. Unless soloDevolverCodigo, the choice
  // becomes current.
  QString SeleccionarCompania(bool& seAcepto, bool botonCancelar, bool soloDevolverCodigo, clsDB* db,
                              const QString& companiaFija, QString& codigoSede, QString& inventario,
                              const QString& filtroInventario);
  QString SeleccionarCompania(bool& seAcepto, bool botonCancelar, bool soloDevolverCodigo,
                              const QString& companiaFija, QString& codigoSede) override;
  QString SeleccionarCompaniaInventario(bool& seAcepto, bool botonCancelar, bool soloDevolverCodigo,
                                        const QString& companiaFija, QString& codigoSede, QString& inventario,
                                        const QString& filtroInventario) override;

  // --- Other questions.
  void LeerRetieneIVAAProveedores() override;
  bool HayOtrasCompaniasActivas() override;
  bool IncluirTodasLasCompanias() override;

  // --- Per-branch values.
  bool EstablecerValorSede(const QString& idVariable, qint32 tipo, const QString& valorTexto, qint32 valorLargo,
                           const QString& rutaArchivo, QString& idCompania, QString& idSedeCompania) override;
  bool ValorSede(const QString& idVariable, qint32& tipo, QString& valorTexto, qint32& valorLargo,
                 QString& rutaArchivo, QString idCompania = {}, QString idSedeCompania = {}) override;

 private:
  std::unique_ptr<IVentanaSeleccionarCompania> crearVentanaSeleccion() const;
  bool ejecutarAsistente(bool soloClave, RespuestasPrimeraCompania* respuestas);
  void elegirParaSesion();

  clsDB& db_;
  IVentanaSeleccionarCompania::Fabrica fabricaSeleccion_;
  IVentanaNuevaEmpresa::Fabrica fabricaAsistente_;
  typeDatosCompania actual_;
  qint32 numeroCompanias_ = 0;
  bool restriccion_ = false;
  bool retieneIVA_ = false;
};
