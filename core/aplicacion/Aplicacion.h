#pragma once
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "aplicacion/DependenciasAplicacion.h"
#include "arranque/ModoLote.h"
#include "arranque/ResultadoModoLote.h"
#include "IAplicacion.h"

class ServiciosBaseDatos;
class clsZelVuzazir;
class clsEstacionDeTrabajo;
class clsFTS;
class IActualizacionArranque;
class IModoShellArranque;
class IVentanasArranque;
class EjecutorModosLote;

// The one application object of the main program. Iniciar is the start-up:
// it creates every global service in a fixed order, reads the command line,
// opens the database, loads the extensions, checks for a program update and
// then runs a batch job, or logs a user in and has the company chosen. The
// destructor is the termination: it releases the services in their fixed
// order, ends a dedicated session when asked, and releases the
// common-functions object last.
//
// Its members are the services every window, library and extension module
// reaches through it; almost all forward to the part that owns the service.
class Aplicacion : public IAplicacion {
 public:
  // "AyudaVelmora.chm::archivos_hh/Velmora.txt"
  static const QString kArchivoAyuda;
  // Exit status of a batch run whose database could not be opened
  // (EX_TEMPFAIL: the link may come back for the next scheduled run).
  static constexpr int kSalidaSinBaseDeDatos = 75;
  // Exit status of any other start-up that did not reach its goal.
  static constexpr int kSalidaArranqueFallido = 1;
  // What a batch job that failed tells: its message and its exit status.
  static QString TextoFalloLote(const QString& mensaje, int codigoSalida);
  // What a person who declined to configure the data access is told.
  static QString TextoVolverAConfigurar(const QString& producto);

  explicit Aplicacion(DependenciasAplicacion dependencias = {});
  ~Aplicacion() override;
  Aplicacion(const Aplicacion&) = delete;
  Aplicacion& operator=(const Aplicacion&) = delete;

  // The start-up. Runs once; AplicacionOK tells how it ended.
  void Iniciar();

  // --- Start-up members.
  bool AplicacionOK() const override { return aplicacionOK_; }
  bool IniciadoPorCOM() const { return iniciadoPorCOM_; }
  // The exit status for the process when the start-up did not hand over to
  // a window: 0 after a batch job that succeeded.
  int CodigoSalida() const;
  // The services created and released, in order: "+name" when created,
  // "-name" when released (the names of the services' classes). Each entry
  // also goes to DependenciasAplicacion::observador.
  const QStringList& Bitacora() const { return bitacora_; }

  bool AbrirBaseDeDatosInteractiva();
  // The connection wizard (the host's, else the connection manager's); true
  // when it saved a connection.
  bool MostrarAsistenteConexion();
  bool ProcesarTareasDBPendientes(bool porCOM);
  qint32 TareaDBPendiente();
  void EstablecerArchivoAyuda();
  QString ArchivoAyuda() const { return archivoAyuda_; }
  void RefrescarFondoModoShell();
  // Runs the job of a batch mode; modes 4 and 5 only mark the start-up as
  // successful, the process entry runs them once the calendar is ready.
  void EjecutarModoLote(ModoLote modo);
  QString SQLMonedasExtranjeras() const { return sqlMonedasExtranjeras_; }
  QString SQLMonedas() const { return sqlMonedas_; }
  // The two currency lists of the session in a dialect: the foreign
  // currencies (the foreign one first) and every currency (the local one
  // last).
  static void PrepararSQLMonedas(const ::clsSQLSyntaxEngine& sintaxis, QString& extranjeras, QString& todas);

  // Services the main program reaches directly.
  clsZelVuzazir* Zel() const { return zel_.get(); }
  ::clsEstacionDeTrabajo* clsEstacionDeTrabajo() const;
  ::clsFTS* clsFTS() const;
  // The calendar table, filled when needed; false when it is not ready.
  bool PrepararCalendario();
  // Runs the batch job of this run's command line and keeps its exit status.
  ResultadoModoLote EjecutarTrabajoLote();
  IAyudaHTML* HTMLHelp() const { return ayuda_.get(); }
  IVWEB* clsVWEB() const { return vweb_.get(); }
  IExtensionesArranque* clsExtensiones() const { return extensiones_.get(); }
  const DependenciasAplicacion& Dependencias() const { return dep_; }

  // --- Published members.
  bool ArchivarMI(const QVariantList& parametros) override;
  ::clsSQLSyntaxEngine* clsSQLSyntaxEngine() const override { return sintaxis_.get(); }
  ::clsDB* clsDB() const override;
  IDatosMonedas* clsDatosMonedas() const override { return monedas_.get(); }
  IImpuesto* clsImpuesto() const override { return impuesto_.get(); }
  ::clsOpcionManager* clsOpcionManager() const override;
  bool TMFHabilitado() const override { return false; }
  bool TMFActivo() const override { return false; }
  bool tienePermiso(qint32 permiso, const QString& usuario, const QString& modulo, bool pedirCredenciales,
                    bool mostrarNegado, QString* autorizadoPor) override;
  QString SepDecimal() const override;
  QString SepMillar() const override;
  QVariant DefaultMascaraMoneda() const override;
  QVariant DefaultMascaraMonedaExt() const override;

  QString Compania_Nombre() const override;
  QString Compania_Inventario() const override;
  QString Compania_NombreFiscal() const override;
  QString Compania_Pais() const override;
  QString Compania_Moneda() const override;
  QString Compania_Direccion() const override;
  QString Compania_PieDocumento() const override;
  QString Compania_EncabezadoDocumentoL1() const override { return {}; }
  QString Compania_EncabezadoDocumentoL2() const override { return {}; }
  QString Compania_EncabezadoDocumentoL3() const override { return {}; }
  QString Compania_RIF() const override;
  QString Compania_Telefonos() const override;
  QString Compania_SedeTelefonos() const override { return Compania_Telefonos(); }
  typeDatosCompania Compania() const override;
  QString Compania_Codigo() const override;
  QString Compania_Sede() const override;
  std::unique_ptr<IInfoFiscalCliente> Compania_InfoFiscal() override;
  QString Compania_SedeDireccion() const override { return Compania_Direccion(); }
  QString Compania_NombreComercial() const override;
  QString Compania_Seleccionar(QString& codigoSede, bool& acepto, bool botonCancelar,
                               bool soloDevolverCodigo) override;
  typeDatosCompania Compania_Seleccionar2(bool& acepto, bool botonCancelar, bool soloDevolverCodigo) override;

  bool ttControl() const override;
  QVariant AgregarMenuItem(const QString& modulo, qint64 hModulo, const QString& padre, const QString& id,
                           const QString& caption, const QVariant& imagen, const QString& atajo, bool marcado,
                           bool habilitado, bool visible, bool usarPermiso, const QString& prefijo,
                           const QString& categoria) override;
  bool Ficha_VentanaBusqueda(const QString& sql, QString& resultado, const QString& anchosColumnas,
                             QObject* origen, qint32* numeroRegistros, const QString& ordenClave,
                             const QString& titulo) override;
  bool MostrarFicha(qint32 ficha, QString& clave, bool registroUnico, bool permitirEditar, bool permitirEliminar,
                    bool permitirAgregar, bool devolverClave, const QVariant& extra1, const QVariant& extra2,
                    const QVariant& extra3, bool fondoTransparente, QObject* padre, bool modoLigero) override;
  QString Ficha_CadenaDeBusquedaEstandar(qint32 ficha, const QString& clave, bool soloActivos,
                                         const QVariant& extra1, const QVariant& extra2, const QVariant& extra3,
                                         const QVariant& extra4) override;
  bool Ficha_FormPedirElemento(QString& codigo, const QString& campoClave, const QString& sqlLlenar,
                               const QString& titulo, bool permitirBuscar, const QString& sqlBusqueda,
                               bool permitirTodos, bool obligarEleccion) override;
  QString vLoadResString(qint32 numero) const override;
  void ToolBar_AgregarBoton(const QString&, const QString&, const QString&, qint32) override {}
  void ToolBar_Crear(const QString&, const QString&, qint32) override {}
  void ToolBar_Finalizar(const QString&) override {}
  bool ObtenerFactorCambio(QString& codigo, Monto& factor, bool buscarLocal, QString& simbolo, bool& esLocal,
                           bool buscarExtranjera, bool& esExtranjera) override;
  bool UbicarPrecio(PeticionPrecio& peticion) override;
  bool ImpuestoActual(QString& idImpuesto, QString& siglas, TasaImpuesto& alicuota, bool& predeterminado,
                      bool avisarError, qint32& clase, TasaImpuesto& desgloseAdicional,
                      QString& denominacionDesglose) override;
  void AbrirFichaCombo_String(QObject* formulario, QObject* combo, qint32 ficha, const QString& sqlLlenar,
                              const QString& claveLlenar, bool registroUnico, bool permitirEditar,
                              bool permitirEliminar, bool permitirAgregar, bool soloValidos, bool modoLigero,
                              bool noPreguntar, const QString& sugerirCodigo, bool comboPuedeVacio,
                              bool cerrarAlGuardar) override;
  void DatosUsuario(QString& usuario, QString& grupo, QString& vendedor) const override;
  bool Conector_VentanaVentasOficina(const QString& cliente) override;
  bool FuncionApp(const QString& nombre, const QVariantList& parametros) override;
  QString SolicitarCapa(const QString& item, const QString& inventario, const QString& unidad) override;
  QString UnidadPrincipalItem(const QString& item) override;
  bool ActualizarCostoItemUnidadCapa(const QString& item, const QString& unidad, const QString& inventario,
                                     const QString& capa, const Monto& costoFinal,
                                     const typeCostoImportacion& costoImportacion, bool actualizarUnidad) override;
  typeCostoImportacion CostoImportacionVacio(const QString& moneda) override;
  QString CodigoMainItem() const override { return QStringLiteral("DEF"); }
  QDateTime FechaActual(bool sincronizar) override;
  QString idWS() const override;
  QString NombreEquipo() const override;
  bool InsertarAjusteSistema(const QString& item, const QString& deposito, const Monto& cantidad,
                             const QString& unidad, const QString& inventario, const QString& capa,
                             Monto& diferencia, const QString& motivo, qint32& idAjuste, const Monto& costo,
                             qint32 tipoAjuste) override;
  bool CompletarInfoItemInvCapa(const QString& item, const QString& inventario, const QString& unidad,
                                const QString& capa, bool forzarCodigoBarra) override;
  bool RegistroExistenciaOK(const QString& item, const QString& deposito, qint32& tipoItem, QString& unidad,
                            const QString& inventario, const QString& capa, Monto& cantidad) override;

 private:
  // The start-up proper; false where it stopped.
  bool iniciar();
  bool ProcesarLineaDeComandos();
  void ActivarModoShell();
  // A batch run never asks: a database it cannot open is logged and the
  // process ends with a failure status.
  bool AbrirBaseDeDatosDesatendida();
  void ReiniciarOpcionesSiCorresponde();
  void DecidirSesion();
  bool OtraCopiaEnEjecucion() const;
  void registrarEvento(int tipo, const QString& texto) const;
  // A batch job that did not succeed says so on the standard error and in
  // the event log (the system log), with the status the program ends with.
  void avisarFalloLote(const QString& mensaje, int codigoSalida) const;
  void anotar(const char* signo, const char* nombre);
  template <class T>
  void crear(std::unique_ptr<T>& destino, const FabricasServiciosArranque::Fabrica<T>& fabrica,
             const char* nombre);
  template <class T>
  void liberar(std::unique_ptr<T>& servicio, const char* nombre);
  void Terminar();
  IVentanasArranque& ventanas() const;
  IActualizacionArranque& actualizacion() const;
  IModoShellArranque& modoShell() const;
  const EjecutorModosLote& modosLote() const;

  DependenciasAplicacion dep_;
  bool iniciado_ = false;
  bool aplicacionOK_ = false;
  bool iniciadoPorCOM_ = false;
  bool desatendido_ = false;
  std::optional<int> codigoSalida_;
  QString archivoAyuda_;
  QString sqlMonedasExtranjeras_;
  QString sqlMonedas_;
  QStringList bitacora_;

  std::unique_ptr<clsZelVuzazir> zel_;
  std::unique_ptr<IAyudaHTML> ayuda_;
  std::unique_ptr<ServicioArranque> galeria_;
  std::unique_ptr<ServicioArranque> opos_;
  std::unique_ptr<ServicioArranque> gaveta_;
  std::unique_ptr<ServiciosBaseDatos> bd_;
  std::unique_ptr<IVWEB> vweb_;
  std::unique_ptr<::clsSQLSyntaxEngine> sintaxis_;
  std::unique_ptr<IImpuesto> impuesto_;
  // Shared with the service registry, where it is the session's
  // IDatosMonedas for as long as this object keeps it.
  std::shared_ptr<IDatosMonedas> monedas_;
  std::unique_ptr<ServicioArranque> visor_;
  std::unique_ptr<IExtensionesArranque> extensiones_;
  std::unique_ptr<ServicioArranque> sesion_;
};
