#pragma once
#include <QDate>
#include <QObject>
#include <QString>

#include <memory>

#include <pugixml.hpp>

#include "intercambio/CopiasXMLVWEB.h"
#include "intercambio/DocumentoSolicitud.h"
#include "intercambio/MascaraSecretos.h"
#include "numeros/Monto.h"

class DocumentoRespuesta;
class clsConexionVWEBXMLPreData;
class clsRecordset;
class clsRenglonESInventario;
class ProcesadorRespuestaVWEB;

// One request of the exchange from start to end: builds the request
// document (header, predata, content), posts it to the exchange server
// through the HTTP transfer (zipped in its envelope when large, https unless
// the server's address says http), loads the answer, hands it to the answer
// processing and keeps its results. Keeps the request's activity log (UC),
// guards the records against duplicates through its duplicate memory (its
// own or one shared by several requests) and, when asked, leaves masked
// diagnostic copies of the request and its answer.
class clsConexionVWEBXML : public QObject {
  Q_OBJECT

 public:
  explicit clsConexionVWEBXML(QObject* parent = nullptr);
  ~clsConexionVWEBXML() override;

  // The point and the session (header cliente, descripcioncliente, sede,
  // inventario, sesion).
  QString CompaniaVWEB;
  QString CompaniaVWEBDescripcion;
  QString SedeVWEB;
  QString InventarioVWEB;
  QString TokenSesion;
  // The answer may be shown in a window; the progress is cleared after the post.
  bool MostrarVentanas = false;
  // The transfer's notification tip for the next post (only the first one).
  bool MostrarTip = true;
  QString servidor;
  qint32 Puerto = 0;
  QString DireccionConsulta;
  qint32 DBVersion = 0;
  // What the program tells the header: the database's identifier, the
  // company selected (it enters the check value), the running version and
  // the default tax rate.
  QString InstanciaDB;
  QString CompaniaActual;
  qint16 Major = 0;
  qint16 Minor = 0;
  qint16 Revision = 0;
  Monto IVA;
  // The program's name in progress captions and the event log.
  QString Producto = QStringLiteral("Velmora");

  QString MensajesError() const { return mensajesError_; }
  // The client clears the service's error text once it has used it.
  void LimpiarMensajesError() { mensajesError_.clear(); }
  bool ActualizacionOrdenada() const { return actualizacionOrdenada_; }
  // The request's activity log, its secrets masked.
  QString UC() const { return uc_; }
  // The last warning written to the event log by ProcesarConsulta.
  QString UltimoAviso() const { return ultimoAviso_; }

  DocumentoSolicitud& Documento() { return doc_; }
  pugi::xml_node NodoEncabezado() const { return doc_.Encabezado(); }
  pugi::xml_node NodoPreData() const { return doc_.Predata(); }
  pugi::xml_node NodoContenido() const { return doc_.Contenido(); }
  // The answer of the last post (empty when none loaded).
  const DocumentoRespuesta& XMSalida() const;

  CopiasXMLVWEB& Copias() { return copias_; }

  void IniciarDocumento(const QString& Funcion, const QDate& Fecha, qint32 Lote,
                        const QString& CodigoElementoActual = QString());
  pugi::xml_node XMLAgregarNodo(pugi::xml_node padre, const QString& nombre, const QString& valor);
  pugi::xml_node XMLAgregarNodo(pugi::xml_node padre, const QString& nombre, qint64 valor);
  pugi::xml_node XMLAgregarNodo(pugi::xml_node padre, const QString& nombre, const Monto& valor);
  pugi::xml_node XMLAgregarNodoVacio(pugi::xml_node padre, const QString& nombre);
  void XMLAgregarAtributo(pugi::xml_node elemento, const QString& nombre, const QString& valor);
  // The record set's current row as an `Elemento` of `tabla`, appended only
  // when the duplicate memory admits it (records with an identity key or
  // forced to the database instance always are). True when appended.
  bool XMLAgregarRegistro(pugi::xml_node padre, const QString& tabla, clsRecordset& rs, bool ForzarCampoInstanciaDB,
                          bool IgnorarError, bool SkipPunto, const QString& BorrarTablaHijos = QString(),
                          QString* error = nullptr);
  // The same with the record's options, telling a row the duplicate memory
  // left out from one that could not be written.
  enum class AltaRegistro { Agregado, Repetido, Fallido };
  AltaRegistro AgregarRegistro(pugi::xml_node padre, const QString& tabla, clsRecordset& rs,
                               const OpcionesRegistro& opciones, QString* error = nullptr);
  bool VerificarElementoDuplicadoOK(const QString& tabla, const QString& ValorClave) const;
  // Shares a duplicate memory with other requests (it must outlive this one).
  void EstablecerPredata(std::shared_ptr<clsConexionVWEBXMLPreData> predata);
  std::shared_ptr<clsConexionVWEBXMLPreData> Predata() const { return predata_; }
  void EstablecerRenglonES(clsRenglonESInventario* renglones) { renglones_ = renglones; }
  // The answer processing every loaded answer goes to (not owned).
  void EstablecerProcesador(ProcesadorRespuestaVWEB* p) { procesador_ = p; }

  // Posts the request and applies its answer: True when the answer
  // processing reported the transaction as performed. RespuestaHTTP gets the
  // status of the post: empty when no answer came, "12007" when the
  // server's name could not be resolved. The paging arguments change only
  // when an answer was processed.
  bool ProcesarConsulta(bool& HayMas, QDate& HayMasFecha, QString& RespuestaHTTP, QString& HayMasCodigo,
                        qint32& ElementosRestantes);
  // The same for a request whose caller only reads the day paging, or no
  // paging at all.
  bool ProcesarConsulta(bool& HayMas, QDate& HayMasFecha);
  bool ProcesarConsulta();
  // Hands a loaded answer to the answer processing.
  bool ProcesarRespuesta(const DocumentoRespuesta& vXM, bool& HayMas, QDate& HayMasFecha, QString& HayMasCodigo,
                         qint32& ElementosRestantes);

  // Appends a line to UC: a line break, the date and time, " -- ", the text.
  void AgregarDetalle(const QString& texto);

  // The status a host-name failure is told by.
  static QString EstadoHostNoResuelto() { return QStringLiteral("12007"); }
  // The status a certificate this computer does not trust is told by.
  static QString EstadoCertificadoNoConfiable() { return QStringLiteral("12045"); }

 signals:
  void EstadoDescargaCambiado(const QString& NuevoEstado);
  void PorcentajeDescargadoCambiado(qint32 NuevoPorcentaje);

 private:
  // Posts the document; the reply's bytes, `leida` false when no reply came.
  QByteArray EnviarDocumento(const QString& titulo, QString& RespuestaHTTP, bool& leida);
  void Avisar(const QString& texto);
  QByteArray CopiaSolicitud() const;

  DocumentoSolicitud doc_;
  std::unique_ptr<DocumentoRespuesta> salida_;
  std::shared_ptr<clsConexionVWEBXMLPreData> predata_;
  clsRenglonESInventario* renglones_ = nullptr;
  ProcesadorRespuestaVWEB* procesador_ = nullptr;
  CopiasXMLVWEB copias_;
  MascaraSecretos mascara_;
  QString mensajesError_;
  bool actualizacionOrdenada_ = false;
  QString uc_;
  QString ultimoAviso_;
};
