#pragma once
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

#include "intercambio/ContextoConexionVWEB.h"
#include "intercambio/EstadoProgreso.h"

class clsConexionVWEBXML;
class clsDB;
class DocumentoSolicitud;
class clsFileLog;
class clsRenglonESInventario;
class clsVWEBCapacidadesCliente;
class ProcesadorRespuestaVWEB;
class ReservaTransmisionVWEB;

// The exchange client of one run: the object through which this
// installation (a point) talks to the web and cloud exchange service. It
// holds the server, the company, branch and inventory it works for, the
// session token, the exchange log and the flags that decide whether it may
// ask or show anything; every exchange builds a request, posts it and lets
// its answer be applied before the next one.
//
// The client works on the connection it is given, on the thread it is used
// on; the program runs it on a thread of its own with a connection of its
// own (HiloConexionVWEB), so its signals reach the windows queued. Message
// boxes and questions go through the prompt service, which a batch run
// answers with the safe default.
class clsConexionVWEB : public QObject {
  Q_OBJECT

 public:
  clsConexionVWEB(clsDB& db, const ContextoConexionVWEB& contexto, QObject* parent = nullptr);
  ~clsConexionVWEB() override;
  clsConexionVWEB(const clsConexionVWEB&) = delete;
  clsConexionVWEB& operator=(const clsConexionVWEB&) = delete;

  // --- Flags and small properties.
  bool MostrarVentanas = false;
  bool MostrarMensajesErrorVentanas = false;
  clsFileLog& FileLog() { return *log_; }
  bool GuardarLocal() const { return guardarLocal_; }
  void setGuardarLocal(bool v) { guardarLocal_ = v; }
  // The client may yield to a user interface (long loops let its events
  // run).
  void EstablecerFormPadre(bool hayVentana) { formPadre_ = hayVentana; }

  QString servidor() const { return servidor_; }
  qint32 Puerto() const { return puerto_; }
  // Trimmed, kept and saved as the exchange server setting.
  void setServidor(const QString& valor);
  void setPuerto(qint32 valor);
  // A server other than "localhost" (whatever its case) and not empty.
  bool ConexionConfigurada() const;
  qint32 DBVersion() const { return dbVersion_; }

  void EstablecerCompaniaVWEB(const QString& idCompania, const QString& idSede, const QString& idInventario);
  const QString& CompaniaVWEB() const { return compania_; }
  const QString& CompaniaSedeVWEB() const { return sede_; }
  const QString& InventarioVWEB() const { return inventario_; }
  const QString& CompaniaVWEBDescripcion() const { return descripcion_; }
  const QString& TokenSesion() const { return token_; }
  void setTokenSesion(const QString& t) { token_ = t; }
  bool DatosMaestrosEnviados() const { return maestrosEnviados_; }
  void setDatosMaestrosEnviados(bool v) { maestrosEnviados_ = v; }
  // The last HTTP failure's text (empty after a good post) and status.
  const QString& UltimoError() const { return ultimoError_; }
  const QString& UltimoEstadoHTTP() const { return ultimoEstado_; }
  // What the last successful login read for this point; none before.
  const clsVWEBCapacidadesCliente* Capacidades() const { return capacidades_.get(); }
  bool ModoPaso() const { return modoPaso_; }
  void setModoPaso(bool v) { modoPaso_ = v; }
  const ContextoConexionVWEB& Contexto() const { return contexto_; }
  clsDB& DB() const { return db_; }

  // Asks the running exchange to stop at its next wait or loop step (any
  // thread).
  void Cancelar() { cancelado_ = true; }
  bool Cancelado() const { return cancelado_; }

  // --- Session protocol.
  bool ComprobarRequerimientos();
  // Takes the transmission reservation of this computer for the run; false
  // when another transmission holds it.
  bool ComprobarOtrasTransmisiones();
  // Takes the reservation without a word when it is free: an operation
  // that does not refuse to run beside another transmission still keeps a
  // new one from starting while it works. True when this client holds it.
  bool ReservarTransmision();
  // Lets the reservation go (the end of a transmission; also on release).
  void LiberarTransmision();
  // This client holds the reservation now.
  bool TransmisionReservada() const;
  bool EsperarConexion();
  bool EnviarConsulta(clsConexionVWEBXML& solicitud, const QString& etiqueta, bool& HayMas, QDate& HayMasFecha,
                      bool& HuboConexionInternet, QString& HayMasCodigo, qint32& ElementosRestantes);
  bool ConsultarFuncion(const QString& funcion, bool VaciarTrasPagina, bool& ActualizacionOrdenada,
                        const QString& mensaje = QString());
  void InterpretarEstadoHTTP(const QString& estado);
  bool ChequearVersionOK(bool& ActualizacionOrdenada);
  bool IniciarSesionOK(bool MostrarMensajeError, QString& Mensaje, QString& Sumario, bool ParaHomologar);
  bool CerrarSesionOK();
  bool ReportarHomologacionRealizadaOK(bool MostrarMensajeError, QString& Mensaje, QString& Sumario);
  bool PrepararSesion(bool MostrarMensajeError);
  bool ProbarInicioSesion(bool Mostrar, bool DumpearXML, bool ParaHomologar);

  // --- Transmission sequence.
  bool ComunicarTodo(bool MostrarVentana, bool DumpearXML);
  bool TransmitirCompania(bool MostrarVentana, bool DumpearXML);

  // --- Daily reports, real-time stock and pending responses.
  bool ReportarVentas();
  bool ReportarInventario();
  bool ReportarPredataVWEB();
  bool TRProcesar_EnviarExistencia();
  bool VaciarRespuesta();
  bool EnviarAlertas();

  // --- Upload lots.
  // The closed lots of the client's company and branch, oldest first; false
  // when their list could not be read or a lot was left undelivered.
  bool SubirLotes();
  // What the current transmission of a company did so far: lots delivered
  // and the documents they carried, answers of the service applied; and
  // whether the lot upload stopped because the service did not answer.
  struct ResumenTransmision {
    int lotes = 0;
    int documentos = 0;
    int respuestas = 0;
    bool sinConexion = false;
  };
  const ResumenTransmision& Resumen() const { return resumen_; }
  void ReiniciarResumen() { resumen_ = {}; }
  // The last post got no answer at all.
  bool SinRespuesta() const { return sinRespuesta_; }
  // Waits before the lot upload tries again, serving the window's events
  // and stopping early when cancelled; a test may give its own wait.
  void Esperar(int ms);
  void EstablecerEspera(std::function<void(int)> espera) { espera_ = std::move(espera); }
  // What adds the master tables to a lot request; none: the on-demand
  // exchanges' AgregarDatosMaestros.
  void EstablecerFuenteDatosMaestros(std::function<bool(DocumentoSolicitud&)> fuente) {
    fuenteMaestros_ = std::move(fuente);
  }

  // --- On-demand exchanges.
  bool ActualizarMB(bool& Actualizar);
  void CargarCorteInventario(bool mMostrar);
  bool Consultar_EntradaPedido(const QString& idPedido, clsRenglonESInventario* renglones,
                               bool& HuboConexionInternet);
  bool Consultar_EntradaVenta(qint32 TipoDoc, qint32 NumeroDocumento, clsRenglonESInventario* renglones,
                              bool& HuboConexionInternet);
  bool Procesar_EnviarEntradaInventario(qint32 idEntrada, bool MostrarMensajeError);
  bool Consultar_RenombrarCodigos();
  void LimpiarMarcasDepartamentos();
  // The real-time batch modes' entry: no exchange at all.
  void ComunicarTiempoReal(bool Mostrar) { (void)Mostrar; }
  // The XML component check: always there on this platform.
  bool XML4OK(bool ModoSilencio) const {
    (void)ModoSilencio;
    return true;
  }

  // --- Shared by the exchanges.
  // Shown (NuevoEventoString) and logged after "Evento: ".
  void NotificarEvento(const QString& texto);
  // A line of the exchange log, written out at once, secrets masked.
  void AgregarUC(const QString& texto);
  void NotificarFecha(const QDate& dia);
  // Outside step mode true at once; in step mode asks "¿<paso>?".
  bool ConfirmarPaso(const QString& paso);
  // Lets the events of this thread run (and a window's, when there is one).
  void CederControl();
  // The current request replaced by a new one (the old one's activity text
  // logged first), prepared with the client's point, session, server and
  // flags. It stays the client's until the next one.
  clsConexionVWEBXML& NuevaSolicitud(clsRenglonESInventario* renglones = nullptr);
  clsConexionVWEBXML* SolicitudActual() const { return actual_.get(); }
  QDateTime FechaHoraServidor() const;
  // The answer processing every request of this client hands its answer
  // to; the client's own unless a test gives another (not owned; none: the
  // client's own again). The current request takes it too.
  void EstablecerProcesador(ProcesadorRespuestaVWEB* p);
  ProcesadorRespuestaVWEB* Procesador() const { return procesador_; }
  ProcesadorRespuestaVWEB* ProcesadorPropio() const { return procesadorPropio_.get(); }

 signals:
  void CompaniaCambiada(const QString& NuevaCompania, const QString& NuevaSede);
  void FechaCambiada(const QDate& NuevaFecha);
  void FechaQuitada();
  void NuevoEventoString(const QString& TextoEvento);
  void NuevaConexionIniciada(const QString& Compania);
  void EstadoDescargaCambiado(const QString& NuevoEstado);
  void PorcentajeDescargadoCambiado(qint32 NuevoPorcentaje);
  void LoteCambiado(qint32 NuevoLote);
  // Forwarded from the answer being applied by the client's own processing
  // (what an answer window shows).
  void LineaProcesoAgregada(const QString& texto, bool nuevaLinea);
  void ProgresoCambiado(const EstadoProgreso& estado);
  void RespuestaFinalizada(bool mantenerVisible);

 private:
  clsDB& db_;
  ContextoConexionVWEB contexto_;
  std::unique_ptr<clsFileLog> log_;
  std::unique_ptr<clsConexionVWEBXML> actual_;
  std::unique_ptr<clsVWEBCapacidadesCliente> capacidades_;
  std::unique_ptr<ReservaTransmisionVWEB> reserva_;
  std::unique_ptr<ProcesadorRespuestaVWEB> procesadorPropio_;
  ProcesadorRespuestaVWEB* procesador_ = nullptr;
  std::function<bool(DocumentoSolicitud&)> fuenteMaestros_;
  std::function<void(int)> espera_;
  ResumenTransmision resumen_;
  bool sinRespuesta_ = false;
  bool formPadre_ = false;
  bool guardarLocal_ = false;
  bool modoPaso_ = false;
  bool maestrosEnviados_ = false;
  QString servidor_ = QStringLiteral("localhost");
  qint32 puerto_ = 80;
  qint32 dbVersion_ = -1;
  QString compania_, sede_, inventario_, descripcion_;
  QString token_;
  QString ultimoError_, ultimoEstado_;
  std::atomic<bool> cancelado_{false};
};
