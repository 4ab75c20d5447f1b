#pragma once
#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

#include <pugixml.hpp>

#include "intercambio/AliasCodigos.h"
#include "intercambio/CondicionClavesSQL.h"
#include "intercambio/DocumentoRespuesta.h"
#include "intercambio/EstadoProgreso.h"
#include "numeros/Monto.h"

class clsDB;
class clsRenglonESInventario;
class EntornoSincronizacionXML;

// The processor of one answer of the exchange service, online or from an
// offline package: it takes the answer in, checks its header, turns it into
// an action, runs the one handler of that action and finishes. Handlers read
// the answer through its typed readers, translate codes by the answer's
// aliases and find local rows by the key condition; every value they take
// from the answer reaches SQL bound.
//
// A handler runs in one transaction on the processor's connection, and an
// offline package is recorded as applied in that same transaction, before
// the handler runs: the record is the claim (a unique key), so of two
// stations that open one package at once one applies it, and a handler that
// fails, throws or leaves a transaction open leaves nothing behind, the
// package not recorded and the answer not processed. Offline packages never
// change users, groups, rights, passwords or the program.
//
// No widgets here: the answer window shows the activity text, the progress
// and the end through the signals.
class SincronizacionXML : public QObject {
  Q_OBJECT

 public:
  // A handler of an action: true when it applied the answer.
  using Manejador = std::function<bool(SincronizacionXML&)>;
  enum class ListaAlias { Items, ListasPrecio };

  // The action names that the dispatcher decides on its own.
  static QString AccionActualizacionPrograma();
  static QString AccionAfirmativa();
  static QString AccionPerfilesSeguridad();
  // The class under which offline answer packages are recorded.
  static QString ClaseArchivoRespuesta() { return QStringLiteral("RespuestaVelmoraCloud"); }

  // Works on `db` (the caller's connection, which must stay open).
  SincronizacionXML(clsDB& db, EntornoSincronizacionXML& entorno, QObject* padre = nullptr);
  ~SincronizacionXML() override;

  // --- Set by the opener before the processing.
  QString CompaniaPunto, SedePunto, InventarioPunto, servidor;
  qint32 Puerto = 0;
  // Stored; nothing in the processing depends on it.
  bool ModoExpreso = false;
  // Asked during long waits (a download, the wait for a connection): true
  // gives the wait up. Empty: never. It may be asked from this thread only,
  // so what it reads must be safe to read there (an atomic flag).
  std::function<bool()> Cancelacion;
  bool Cancelado() const { return Cancelacion && Cancelacion(); }
  // The goods-entry lines the request handed over to be filled (a document
  // downloaded from the service); null when it gave none.
  clsRenglonESInventario* Renglones = nullptr;
  // The request may show windows (an interactive run: a question to the
  // user); false for an unattended run, where questions are answered by
  // cancelling and a download first waits for the connection to its server.
  bool MostrarVentanas = false;

  // --- Opening.
  // Takes the answer; true (XMLOK) when it is a well-formed document.
  bool XML(const QByteArray& respuesta);
  bool XMLOK() const { return documento_.Cargado(); }
  // The offline opening: the package the user chooses, unpacked by the
  // program's package reader. False when nothing usable came out of it.
  bool AbrirArchivoFueraDeLineaOK();
  bool ModoFueraDeLinea() const { return fueraDeLinea_; }
  const DocumentoRespuesta& Documento() const { return documento_; }
  pugi::xml_node Raiz() const { return documento_.Raiz(); }

  // --- Header analysis.
  // The action the answer asks for (empty when none, or when the header is
  // incomplete or an offline package does not belong here).
  void AnalizarEncabezado(QString& accion);
  void LeerMensajesServidor();
  bool HayActualizacionPrograma() const;
  bool Analizado() const { return analizado_; }
  qint32 CodigoRespuesta() const { return codigoRespuesta_; }
  QString TipoRespuesta() const { return tipo_; }
  QString MD5Hash() const { return md5Hash_; }
  QString ServidorActualizacion() const { return servidorActualizacion_; }
  QString RutaActualizacion() const { return rutaActualizacion_; }
  QString ServidorPrivado() const { return servidorPrivado_; }
  QString PuertoPrivado() const { return puertoPrivado_; }
  qint32 VersionOfrecidaMajor() const { return major_; }
  qint32 VersionOfrecidaMinor() const { return minor_; }
  qint32 VersionOfrecidaRevision() const { return revision_; }
  // The package's own id (meta/guid), read in offline mode.
  QString InstanciaPaquete() const { return instanciaPaquete_; }

  // --- Readers. An XPath from the context node (none: the root element);
  // true when the node was found. A number that is not one leaves the
  // target as it was; deciphering happens only on a text that is not empty.
  bool LeerValorLargo(const char* ruta, qint32& destino, bool descifrar = false, pugi::xml_node contexto = {}) const;
  // True in `destino` exactly when the value is 1.
  bool LeerValorLogico(const char* ruta, bool& destino, bool descifrar = false, pugi::xml_node contexto = {}) const;
  // A decimal written with "." read as fixed point, whatever the desktop's
  // separator.
  bool LeerValorMoneda(const char* ruta, Monto& destino, bool descifrar = false, pugi::xml_node contexto = {}) const;
  // With `traducir`, translated by the node's name (TraducirCodigo).
  bool LeerValorTexto(const char* ruta, QString& destino, bool descifrar = false, pugi::xml_node contexto = {},
                      bool traducir = false) const;
  // Only "YYYY-MM-DDThh:mm:ss" is a date (its day is kept); any other text
  // counts as not found and leaves the target as it was.
  bool LeerValorFecha(const char* ruta, QDate& destino, bool descifrar = false, pugi::xml_node contexto = {}) const;

  // --- Aliases.
  void AgregarAlias(ListaAlias lista, const QString& codigo, const QString& reemplazo);
  bool BuscarAlias(ListaAlias lista, QString& codigo) const;
  // idItem, idItemCompuesto and idItemAnterior by the item aliases, idLista
  // by the price-list aliases; any other field is left alone.
  void TraducirCodigo(const QString& campo, QString& valor) const;

  // --- The key condition of a received record, from the key columns and
  // kinds of the table catalogue (0 text, else number).
  CondicionClavesSQL CondicionClaves(pugi::xml_node registro, const QStringList& columnas,
                                     const QList<qint32>& tipos) const;

  // --- Activity text and progress.
  void AgregarLineaProceso(const QString& texto, bool nuevaLinea = true);
  QString TextoProceso() const { return proceso_; }
  void IniciarProgreso(int minimo, int& maximo, bool sinBarra);
  void AvanzarProgreso(int valor, bool incremento);
  EstadoProgreso Progreso() const { return progreso_; }

  // The point's capabilities, read once for CompaniaPunto and SedePunto.
  void RefrescarCapacidades();
  bool CapacidadesLeidas() const { return capacidadesLeidas_; }

  // --- Dispatch and completion.
  // The handler of an action name; a later registration replaces an
  // earlier one. The handlers of the acknowledgements, validations and
  // session answers are registered at creation.
  void RegistrarManejador(const QString& accion, Manejador manejador);
  bool TieneManejador(const QString& accion) const { return manejadores_.contains(accion); }
  // Work an action needs before its data is applied, run outside any
  // transaction of the processor: a question to the user, a download. False
  // ends the answer unprocessed before anything is written. What it gathers
  // for the handler goes into Preparado().
  void RegistrarPreparacion(const QString& accion, Manejador preparacion);
  QVariantHash& Preparado() { return preparado_; }
  // The first activation runs the dispatcher; later ones do nothing.
  void Activar();
  bool Activado() const { return activado_; }
  void EjecutarAccionRespuesta();
  void FinalizarRespuesta(bool mantenerVisible);
  void RegistrarResultadoPaso(bool pasoOK);
  void IniciarProgresoNodo(pugi::xml_node nodo, qint32& cantidad, const QString& titulo, bool lineaNueva,
                           qint32 umbral);
  // True when the offline package has not been applied here before; with
  // `avisar` the refusal is shown.
  bool ArchivoFLDuplicadoOK(bool avisar);
  // Records the offline package as applied (true also when it already was);
  // false outside offline mode or when the record cannot be written.
  bool RegistrarArchivoEnDB();

  // --- Results, read by the opener afterwards.
  bool ResultadoTransaccion = false;
  bool HayMas = false;
  QDate DiaHayMas;
  QString HayMasCodigo;
  qint32 ElementosRestantes = 0;
  bool ActualizacionOrdenada = false;
  QString MensajesError() const { return mensajesError_; }
  QString Sesion() const { return sesion_; }
  void EstablecerSesion(const QString& sesion) { sesion_ = sesion; }

  clsDB& DB() const { return db_; }
  EntornoSincronizacionXML& Entorno() const { return entorno_; }

 signals:
  // A text added to the activity box (after a line break when asked).
  void LineaProcesoAgregada(const QString& texto, bool nuevaLinea);
  void ProgresoCambiado(const EstadoProgreso& estado);
  // The processing has finished: the window enables its close button and,
  // unless asked to stay, hides.
  void RespuestaFinalizada(bool mantenerVisible);
  void EstadoDescargaCambiado(const QString& estado);
  void PorcentajeDescargadoCambiado(qint32 porcentaje);

 private:
  pugi::xml_node nodo(const char* ruta, pugi::xml_node contexto) const;
  // The node's text, deciphered when asked.
  QString textoNodo(pugi::xml_node n, bool descifrar) const;
  bool analizarEncabezado(QString& accion);
  bool validarPaquete();
  // An offline package that would change security or the program.
  bool cambiaSeguridadOPrograma(const QString& accion) const;
  void rechazarFueraDeLinea();
  // Runs the handler (none: only the package's record) in one transaction.
  bool aplicar(const Manejador* manejador);
  // The action's preparation, when it has one; false: the answer ends.
  bool preparar(const QString& accion);
  bool reclamarArchivo();
  void registrarManejadoresPropios();

  clsDB& db_;
  EntornoSincronizacionXML& entorno_;
  DocumentoRespuesta documento_;
  bool fueraDeLinea_ = false;
  bool activado_ = false;
  bool analizado_ = false;
  qint32 codigoRespuesta_ = -1;
  QString tipo_;
  qint32 major_ = 0, minor_ = 0, revision_ = 0;
  QString servidorActualizacion_, rutaActualizacion_, md5Hash_, servidorPrivado_, puertoPrivado_;
  QString companiaPaquete_, sedePaquete_, inventarioPaquete_, instanciaDBPaquete_, instanciaPaquete_;
  QString sesion_;
  QString mensajesError_;
  AliasCodigos aliasItems_, aliasListas_;
  QString proceso_;
  EstadoProgreso progreso_;
  bool capacidadesLeidas_ = false;
  QHash<QString, Manejador> manejadores_;
  QHash<QString, Manejador> preparaciones_;
  QVariantHash preparado_;
};
