#pragma once
#include <QObject>
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <utility>

class QNetworkAccessManager;

// One HTTP exchange per call of Obtener_HTTP: the page or file at
// Servidor/Archivo, its status code and its body, kept in memory or in a
// temporary file. Settings other than PostData stay from one call to the
// next; PostData is emptied after every call, so a call without a new one is
// a GET. Plain HTTP unless UsarSSL; with TLS the certificate is verified and
// a bad one fails the exchange.
class clsZelInternet : public QObject {
  Q_OBJECT

 public:
  explicit clsZelInternet(QObject* parent = nullptr);
  ~clsZelInternet() override;

  void setUsarXMLHTTPconPOST(bool v) { usarXMLHTTPconPOST_ = v; }
  bool UsarXMLHTTPconPOST() const { return usarXMLHTTPconPOST_; }
  // Stores 1 whatever it is given (0 until set).
  void setComprimirXML(qint32) { comprimirXML_ = 1; }
  qint32 ComprimirXML() const { return comprimirXML_; }
  void setPostDataEsArchivoXML(bool v) { postDataEsArchivoXML_ = v; }
  bool PostDataEsArchivoXML() const { return postDataEsArchivoXML_; }
  void setBandejaMostrarTip(bool v) { bandejaMostrarTip_ = v; }
  // Stores true whatever it is given: from then on no window is shown.
  void setEnBandeja(bool) { enBandeja_ = true; }
  void setInfoBandejaProgreso(const QString& v) { infoBandejaProgreso_ = v; }
  void setInfoBandejaerror(const QString& v) { infoBandejaError_ = v; }
  void setTituloBandeja(const QString& v) { tituloBandeja_ = v; }
  qint32 Puerto() const { return puerto_; }
  void setPuerto(qint32 v) { puerto_ = v; }
  QString HostRemoto() const { return hostRemoto_; }
  void setHostRemoto(const QString& v) { hostRemoto_ = v; }
  void setPostDataMIME(const QString& v) { postDataMIME_ = v; }
  void setPostData(const QString& v) { postData_ = v; }
  // A header sent with every following request (a page's Referer, a form's
  // Origin); an empty value takes it off.
  void setEncabezado(const QByteArray& nombre, const QByteArray& valor);

  // Requests Archivo (path and query, no leading "/") from Servidor. True
  // when the response arrived whole, whatever its status. A POST of
  // PostData through the XML path (UsarXMLHTTPconPOST) sends only a
  // well-formed XML document and succeeds only on "200" with a body; an
  // answer whose content type says "xml" must be well formed too and is
  // handed over in a file.
  //
  // A server whose certificate this computer does not trust is refused with
  // the error's own words ("La entidad emisora del certificado no es válida
  // o no es correcta."), and the person is shown the certificate and asked
  // whether to accept it for that server (ServiciosCertificado,
  // ConfianzaCertificados); once accepted the request is sent again. Nobody
  // is asked when unattended.
  bool Obtener_HTTP(const QString& Servidor, const QString& Archivo, qint32 Puerto = 80, bool CerrarAlTerminar = true,
                    bool UsarSSL = false, bool ForzarGrabarArchivo = false);

  // The body of the last response when it was kept in memory.
  QString Datos() const { return datos_; }
  QString Encabezado() const { return {}; }
  // The file holding the last response, empty when it was kept in memory.
  QString rutaArchivoDescargado() const { return rutaArchivoDescargado_; }
  // The body of the last response as bytes, wherever it was kept; a
  // downloaded file is removed once read (rutaArchivoDescargado goes empty).
  QByteArray TomarPagina();
  // The same as text: the file read as the program reads its text files
  // (empty when it cannot be read), then removed.
  QString TomarTexto();
  // The status code of the last response ("200"), empty when none arrived.
  QString RespuestaHTTP() const { return respuestaHTTP_; }
  // The last exchange failed because the server's host name could not be
  // resolved (no answer came at all then).
  bool HostNoEncontrado() const { return hostNoEncontrado_; }
  // The last exchange failed because this computer does not trust the
  // server's certificate (nor was it the one accepted for that server).
  bool CertificadoNoConfiable() const { return certificadoNoConfiable_; }
  // Why the last exchange failed, in the user's words; empty when it
  // succeeded.
  QString MotivoFallo() const { return motivoFallo_; }
  void setSilencioso(bool v) { silencioso_ = v; }
  bool Silencioso() const { return silencioso_; }

  // How long an exchange may go without any data moving, in seconds,
  // before it is given up (RespuestaHTTP stays empty then). Taken from the "Internet" settings
  // ("TiempoEsperaSegundos", 60 when unset); 0 or less keeps the setting.
  void setTiempoEspera(qint32 segundos);
  qint32 TiempoEspera() const { return tiempoEsperaSegundos_; }

  // The largest answer body taken, in bytes; 0 or less takes any size (the
  // default). An answer that announces more, or keeps sending past it, is
  // given up: the call returns false and keeps nothing of it.
  void setMaximoBytes(qint64 bytes) { maximoBytes_ = bytes > 0 ? bytes : 0; }
  qint64 MaximoBytes() const { return maximoBytes_; }

  // Downloads the picture Archivo from Servidor (always to a file), asks the
  // user for its characters through the captcha dialog, and deletes the
  // file. True with the typed text when the user accepts.
  bool LeerCaptcha(const QString& Servidor, const QString& Archivo, QString& CaptchaResultado, qint32 Puerto = 80,
                   bool CerrarAlTerminar = true, bool UsarSSL = false);

  // Gives up the exchange under way: its call returns false with
  // RespuestaHTTP empty. Does nothing when no exchange runs.
  void Cancelar();
  bool Cancelado() const { return cancelado_; }

 signals:
  void EstadoDescargaCambiado(const QString& NuevoEstado);
  // Asks the exchange under way to stop (see Cancelar).
  void CancelacionPedida();
  void PorcentajeDescargadoCambiado(qint32 NuevoPorcentaje);

 private:
  // What one call posts, built by its first exchange: the request sent
  // again after the person accepts a certificate carries the same bytes (a
  // file is zipped into its envelope once, whatever the times it is sent).
  struct Cuerpo {
    bool preparado = false;
    bool esPost = false;
    QByteArray bytes;
  };
  bool obtener(const QString& Servidor, const QString& Archivo, qint32 Puerto, bool UsarSSL, bool ForzarGrabarArchivo,
               Cuerpo& cuerpo);

  bool usarXMLHTTPconPOST_ = true;
  qint32 comprimirXML_ = 0;
  bool postDataEsArchivoXML_ = false;
  bool bandejaMostrarTip_ = false;
  bool enBandeja_ = false;
  QString infoBandejaProgreso_ = QStringLiteral("Conectando a servidor remoto");
  QString infoBandejaError_ = QStringLiteral("Error al conectar al servidor");
  QString tituloBandeja_ = QStringLiteral("Conexión a Servicio Remoto");
  qint32 puerto_ = 80;
  QString hostRemoto_;
  QString postDataMIME_;
  QString postData_;
  QString datos_;
  QString rutaArchivoDescargado_;
  QString respuestaHTTP_;
  bool silencioso_ = false;
  bool hostNoEncontrado_ = false;
  bool certificadoNoConfiable_ = false;
  // The certificate refused, and whether another one had been accepted for
  // the server.
  QByteArray certificadoRechazado_;
  bool certificadoCambiado_ = false;
  QString datosCertificado_[2];  // made out to, made out by
  QDateTime vigenciaCertificado_[2];
  QString motivoFallo_;
  qint32 tiempoEsperaSegundos_ = 60;
  qint64 maximoBytes_ = 0;
  bool enCurso_ = false;
  bool cancelado_ = false;
  QList<std::pair<QByteArray, QByteArray>> encabezados_;
  // One per object: its cookie jar carries a site's session (the captcha
  // and the search that uses it) from one call to the next.
  QNetworkAccessManager* red_ = nullptr;
};
