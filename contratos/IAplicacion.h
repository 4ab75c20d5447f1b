#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <QVariant>

#include <memory>

#include "typeDatosCompania.h"
#include "numeros/Monto.h"
#include "IInfoFiscalCliente.h"
#include "PeticionPrecio.h"
#include "typeCostoImportacion.h"

class QObject;
class clsDB;
class clsOpcionManager;
class clsSQLSyntaxEngine;
class IDatosMonedas;
class IImpuesto;

// The services of the main program as the libraries and extension modules
// see them: the database, the SQL dialect, the options, money and taxes, the
// current company and branch, the permission check and the record cards.
// The main program's application object implements it; a library gets it
// from the module connector and never links against the program. Every
// member traps its own errors: a failure comes back as False, an empty text
// or nothing.
class IAplicacion {
 public:
  virtual ~IAplicacion() = default;

  // Always True; does nothing.
  virtual bool ArchivarMI(const QVariantList& parametros) = 0;
  virtual bool AplicacionOK() const = 0;

  // The shared services; nothing while the start-up has not created them.
  virtual ::clsSQLSyntaxEngine* clsSQLSyntaxEngine() const = 0;
  virtual ::clsDB* clsDB() const = 0;
  virtual IDatosMonedas* clsDatosMonedas() const = 0;
  virtual IImpuesto* clsImpuesto() const = 0;
  virtual ::clsOpcionManager* clsOpcionManager() const = 0;

  // Always False.
  virtual bool TMFHabilitado() const = 0;
  virtual bool TMFActivo() const = 0;

  // The permission check; usuario empty means the session user, modulo
  // empty the main program. The user who authorised goes to *autorizadoPor.
  virtual bool tienePermiso(qint32 permiso, const QString& usuario, const QString& modulo,
                            bool pedirCredenciales, bool mostrarNegado, QString* autorizadoPor) = 0;

  virtual QString SepDecimal() const = 0;
  virtual QString SepMillar() const = 0;
  virtual QVariant DefaultMascaraMoneda() const = 0;
  virtual QVariant DefaultMascaraMonedaExt() const = 0;

  // The current company and branch.
  virtual QString Compania_Nombre() const = 0;
  virtual QString Compania_Inventario() const = 0;
  virtual QString Compania_NombreFiscal() const = 0;
  virtual QString Compania_Pais() const = 0;
  virtual QString Compania_Moneda() const = 0;
  virtual QString Compania_Direccion() const = 0;
  virtual QString Compania_PieDocumento() const = 0;
  virtual QString Compania_EncabezadoDocumentoL1() const = 0;
  virtual QString Compania_EncabezadoDocumentoL2() const = 0;
  virtual QString Compania_EncabezadoDocumentoL3() const = 0;
  virtual QString Compania_RIF() const = 0;
  virtual QString Compania_Telefonos() const = 0;
  virtual QString Compania_SedeTelefonos() const = 0;
  virtual typeDatosCompania Compania() const = 0;
  virtual QString Compania_Codigo() const = 0;
  virtual QString Compania_Sede() const = 0;
  virtual std::unique_ptr<IInfoFiscalCliente> Compania_InfoFiscal() = 0;
  virtual QString Compania_SedeDireccion() const = 0;
  virtual QString Compania_NombreComercial() const = 0;
  // Lets the user choose a company; the chosen code, empty when none.
  virtual QString Compania_Seleccionar(QString& codigoSede, bool& acepto, bool botonCancelar,
                                       bool soloDevolverCodigo) = 0;
  // Always an empty record.
  virtual typeDatosCompania Compania_Seleccionar2(bool& acepto, bool botonCancelar, bool soloDevolverCodigo) = 0;

  // The main window's Control-key latch.
  virtual bool ttControl() const = 0;

  // Does nothing; an empty variant.
  virtual QVariant AgregarMenuItem(const QString& modulo, qint64 hModulo, const QString& padre, const QString& id,
                                   const QString& caption, const QVariant& imagen, const QString& atajo,
                                   bool marcado, bool habilitado, bool visible, bool usarPermiso,
                                   const QString& prefijo, const QString& categoria) = 0;

  // The search window over a query; true and the chosen key.
  virtual bool Ficha_VentanaBusqueda(const QString& sql, QString& resultado, const QString& anchosColumnas,
                                     QObject* origen, qint32* numeroRegistros, const QString& ordenClave,
                                     const QString& titulo) = 0;
  // Opens a record card by number; with devolverClave the key chosen in it
  // comes back in clave.
  virtual bool MostrarFicha(qint32 ficha, QString& clave, bool registroUnico, bool permitirEditar,
                            bool permitirEliminar, bool permitirAgregar, bool devolverClave, const QVariant& extra1,
                            const QVariant& extra2, const QVariant& extra3, bool fondoTransparente,
                            QObject* padre, bool modoLigero) = 0;
  virtual QString Ficha_CadenaDeBusquedaEstandar(qint32 ficha, const QString& clave, bool soloActivos,
                                                 const QVariant& extra1, const QVariant& extra2,
                                                 const QVariant& extra3, const QVariant& extra4) = 0;
  virtual bool Ficha_FormPedirElemento(QString& codigo, const QString& campoClave, const QString& sqlLlenar,
                                       const QString& titulo, bool permitirBuscar, const QString& sqlBusqueda,
                                       bool permitirTodos, bool obligarEleccion) = 0;

  // The program's text of that number as stored ("%1" kept); empty when
  // there is none.
  virtual QString vLoadResString(qint32 numero) const = 0;

  // Do nothing.
  virtual void ToolBar_AgregarBoton(const QString& banda, const QString& boton, const QString& caption,
                                    qint32 posicion) = 0;
  virtual void ToolBar_Crear(const QString& banda, const QString& caption, qint32 posicion) = 0;
  virtual void ToolBar_Finalizar(const QString& banda) = 0;

  // Money and taxes.
  virtual bool ObtenerFactorCambio(QString& codigo, Monto& factor, bool buscarLocal, QString& simbolo,
                                   bool& esLocal, bool buscarExtranjera, bool& esExtranjera) = 0;
  virtual bool UbicarPrecio(PeticionPrecio& peticion) = 0;
  virtual bool ImpuestoActual(QString& idImpuesto, QString& siglas, TasaImpuesto& alicuota, bool& predeterminado,
                              bool avisarError, qint32& clase, TasaImpuesto& desgloseAdicional,
                              QString& denominacionDesglose) = 0;

  virtual void AbrirFichaCombo_String(QObject* formulario, QObject* combo, qint32 ficha, const QString& sqlLlenar,
                                      const QString& claveLlenar, bool registroUnico, bool permitirEditar,
                                      bool permitirEliminar, bool permitirAgregar, bool soloValidos,
                                      bool modoLigero, bool noPreguntar, const QString& sugerirCodigo,
                                      bool comboPuedeVacio, bool cerrarAlGuardar) = 0;

  // The session user, an empty group and the seller the user sells as.
  virtual void DatosUsuario(QString& usuario, QString& grupo, QString& vendedor) const = 0;
  // The office sales window with the customer preloaded.
  virtual bool Conector_VentanaVentasOficina(const QString& cliente) = 0;
  // A named routine of the program ("refrescarsaldosreportesclientes",
  // "recalcularminimos", any case); False for any other name.
  virtual bool FuncionApp(const QString& nombre, const QVariantList& parametros) = 0;

  // Stock.
  virtual QString SolicitarCapa(const QString& item, const QString& inventario, const QString& unidad) = 0;
  virtual QString UnidadPrincipalItem(const QString& item) = 0;
  virtual bool ActualizarCostoItemUnidadCapa(const QString& item, const QString& unidad, const QString& inventario,
                                             const QString& capa, const Monto& costoFinal,
                                             const typeCostoImportacion& costoImportacion,
                                             bool actualizarUnidad) = 0;
  virtual typeCostoImportacion CostoImportacionVacio(const QString& moneda) = 0;
  // Always "DEF".
  virtual QString CodigoMainItem() const = 0;
  // The server's date and time; invalid on error.
  virtual QDateTime FechaActual(bool sincronizar) = 0;
  virtual QString idWS() const = 0;
  virtual QString NombreEquipo() const = 0;
  virtual bool InsertarAjusteSistema(const QString& item, const QString& deposito, const Monto& cantidad,
                                     const QString& unidad, const QString& inventario, const QString& capa,
                                     Monto& diferencia, const QString& motivo, qint32& idAjuste, const Monto& costo,
                                     qint32 tipoAjuste) = 0;
  virtual bool CompletarInfoItemInvCapa(const QString& item, const QString& inventario, const QString& unidad,
                                        const QString& capa, bool forzarCodigoBarra) = 0;
  virtual bool RegistroExistenciaOK(const QString& item, const QString& deposito, qint32& tipoItem,
                                    QString& unidad, const QString& inventario, const QString& capa,
                                    Monto& cantidad) = 0;
};
