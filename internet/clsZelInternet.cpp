#include "clsZelInternet.h"

#include <QByteArray>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>
#include <utility>

#include "ConfianzaCertificados.h"
#include "ServiciosCaptcha.h"
#include "ServiciosCertificado.h"
#include "SobreBinario.h"
#include "archivos/FileTool.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/Win1252.h"
#include "registro/ZelC_FuncionesRegistro.h"

namespace {

// A response larger than this is written to a file as it arrives, so a big
// download never sits whole in memory.
constexpr qint64 kLimiteMemoria = 64 * 1024;
const QString kSeccionAjustes = QStringLiteral("Internet");
const QString kValorTiempoEspera = QStringLiteral("TiempoEsperaSegundos");
constexpr qint32 kTiempoEsperaPredeterminado = 60;

qint32 TiempoEsperaConfigurado() {
  QVariant v;
  ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            kSeccionAjustes, kValorTiempoEspera, v, eNumerico,
                                            kTiempoEsperaPredeterminado);
  const qint32 s = v.toInt();
  return s > 0 ? s : kTiempoEsperaPredeterminado;
}

// The address of Archivo on Servidor. Archivo holds the path and the query;
// a leading "/" is tolerated.
QUrl Direccion(const QString& servidor, const QString& archivo, qint32 puerto, bool usarSSL) {
  QString ruta = archivo;
  while (ruta.startsWith(u'/')) ruta.remove(0, 1);
  QString consulta;
  const qsizetype q = ruta.indexOf(u'?');
  if (q >= 0) {
    consulta = ruta.mid(q + 1);
    ruta.truncate(q);
  }
  QUrl url;
  url.setScheme(usarSSL ? QStringLiteral("https") : QStringLiteral("http"));
  url.setHost(servidor.trimmed());
  // 80 is the argument's default: with TLS it means the TLS port.
  const qint32 p = (usarSSL && puerto == 80) ? 443 : puerto;
  // The scheme's own port is left implied, as browsers send it.
  if (p > 0 && p != (usarSSL ? 443 : 80)) url.setPort(p);
  url.setPath(QLatin1Char('/') + ruta, QUrl::TolerantMode);
  if (q >= 0) url.setQuery(consulta, QUrl::TolerantMode);
  return url;
}

// The body as text in the character set the server declared; UTF-8 when
// it declared none, Latin-1 when the bytes are not UTF-8 either.
QString ComoTexto(const QByteArray& cuerpo, const QString& tipoContenido) {
  const qsizetype i = tipoContenido.indexOf(QLatin1String("charset="), 0, Qt::CaseInsensitive);
  if (i >= 0) {
    QString juego = tipoContenido.mid(i + 8).section(u';', 0, 0).trimmed();
    juego.remove(u'"');
    QStringDecoder dec(juego.toLatin1().constData());
    if (dec.isValid()) return dec.decode(cuerpo);
  }
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString texto = utf8.decode(cuerpo);
  if (!utf8.hasError()) return texto;
  return QString::fromLatin1(cuerpo);
}

// An answer arrived whole: no error, or only the one Qt derives from an
// HTTP status (the body of a "404" or "500" page is an answer all the same).
bool RespuestaCompleta(QNetworkReply::NetworkError e) {
  return e == QNetworkReply::NoError || (e >= QNetworkReply::ContentAccessDenied && e <= 299) ||
         (e >= QNetworkReply::InternalServerError && e <= 499);
}

template <typename Fuente>
bool documentoCompleto(const Fuente& fuente) {
  QXmlStreamReader lector(fuente);
  bool raiz = false;
  while (!lector.atEnd()) {
    if (lector.readNext() == QXmlStreamReader::StartElement) raiz = true;
  }
  return raiz && !lector.hasError();
}

// A whole XML document, well formed to its end. Bytes that are not UTF-8
// are read as Windows-1252, as every download is: a service that sends its
// old code page without naming it is still understood.
bool XMLBienFormado(const QByteArray& datos) {
  if (documentoCompleto(datos)) return true;
  QStringDecoder utf8(QStringDecoder::Utf8);
  // The decoding runs when its result becomes text.
  const QString comoUtf8 = utf8.decode(datos);
  if (!utf8.hasError()) return false;
  return documentoCompleto(Win1252::aTexto(datos));
}

// The server's certificate fails only for want of an authority this
// computer trusts (what a person may decide to accept).
bool ErrorDeLaEmisora(QSslError::SslError e) {
  switch (e) {
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::SelfSignedCertificate:
    case QSslError::SelfSignedCertificateInChain:
    case QSslError::CertificateUntrusted:
      return true;
    default:
      return false;
  }
}

// The certificate is made out to the name (or the address) the request
// goes to: an address among its addresses, a name among its names, "*."
// standing for one label at the left; its common name only when it lists
// no names.
bool ParaElNombre(const QSslCertificate& cert, const QString& destino) {
  const QString host = destino.trimmed().toLower();
  const auto alternativos = cert.subjectAlternativeNames();
  const QHostAddress direccion(host);
  if (!direccion.isNull()) {
    for (const QString& ip : alternativos.values(QSsl::IpAddressEntry))
      if (QHostAddress(ip) == direccion) return true;
    return false;
  }
  QStringList nombres = alternativos.values(QSsl::DnsEntry);
  if (nombres.isEmpty()) nombres = cert.subjectInfo(QSslCertificate::CommonName);
  for (QString n : std::as_const(nombres)) {
    n = n.trimmed().toLower();
    if (n == host) return true;
    if (n.startsWith(QLatin1String("*.")) && n.count(u'.') >= 2) {
      const qsizetype punto = host.indexOf(u'.');
      if (punto > 0 && host.mid(punto) == n.mid(1)) return true;
    }
  }
  return false;
}

bool Vigente(const QSslCertificate& cert) {
  const QDateTime ahora = QDateTime::currentDateTimeUtc();
  return cert.effectiveDate() <= ahora && ahora <= cert.expiryDate();
}

}  // namespace

clsZelInternet::clsZelInternet(QObject* parent)
    : QObject(parent), tiempoEsperaSegundos_(TiempoEsperaConfigurado()), red_(new QNetworkAccessManager(this)) {}

clsZelInternet::~clsZelInternet() = default;

void clsZelInternet::setTiempoEspera(qint32 segundos) {
  tiempoEsperaSegundos_ = segundos > 0 ? segundos : TiempoEsperaConfigurado();
}

bool clsZelInternet::Obtener_HTTP(const QString& Servidor, const QString& Archivo, qint32 Puerto, bool,
                                  bool UsarSSL, bool ForzarGrabarArchivo) {
  if (enCurso_) return false;
  // Sent again, should the person accept the certificate: the same body.
  Cuerpo cuerpo;
  if (obtener(Servidor, Archivo, Puerto, UsarSSL, ForzarGrabarArchivo, cuerpo)) return true;
  if (!certificadoNoConfiable_ || ServicioMensajes::desatendido()) return false;
  // What the person is shown is the certificate the server presented; what
  // is kept, its fingerprint for that server alone.
  const QUrl url = Direccion(Servidor, Archivo, Puerto, UsarSSL);
  const QString servidor = ConfianzaCertificados::Servidor(url.host(), url.port(443));
  const ConfianzaCertificados::Datos datos{datosCertificado_[0], datosCertificado_[1], vigenciaCertificado_[0],
                                           vigenciaCertificado_[1], ConfianzaCertificados::Huella(certificadoRechazado_)};
  if (datos.huella.isEmpty()) return false;
  if (!RegistroServicios::obtener<ServiciosCertificado>()->AceptarCertificado(servidor, datos, certificadoCambiado_) ||
      !ConfianzaCertificados::Aceptar(servidor, datos.huella))
    return false;
  return obtener(Servidor, Archivo, Puerto, UsarSSL, ForzarGrabarArchivo, cuerpo);
}

bool clsZelInternet::obtener(const QString& Servidor, const QString& Archivo, qint32 Puerto, bool UsarSSL,
                             bool ForzarGrabarArchivo, Cuerpo& cuerpo) {
  // The exchange waits in a local event loop, so a handler could call again
  // on the same object meanwhile: one exchange at a time, the second is
  // refused untouched.
  if (enCurso_) return false;
  enCurso_ = true;
  cancelado_ = false;
  const std::unique_ptr<bool, void (*)(bool*)> fin(&enCurso_, [](bool* b) { *b = false; });
  rutaArchivoDescargado_.clear();
  datos_.clear();
  respuestaHTTP_.clear();
  hostNoEncontrado_ = false;
  certificadoNoConfiable_ = certificadoCambiado_ = false;
  certificadoRechazado_.clear();
  motivoFallo_.clear();
  // Whatever happens below, the next call is a GET unless it is given data.
  const QString postData = std::exchange(postData_, QString());

  if (!cuerpo.preparado) {
    cuerpo.esPost = !postData.isEmpty();
    if (cuerpo.esPost && postDataEsArchivoXML_) {
      // A file above the threshold travels zipped in its envelope.
      QString estado;
      if (usarXMLHTTPconPOST_) SobreBinario::Comprimir(postData, comprimirXML_, &estado);
      if (!estado.isEmpty()) emit EstadoDescargaCambiado(estado);
      QFile f(postData);
      if (!f.open(QIODevice::ReadOnly)) {
        emit EstadoDescargaCambiado(QStringLiteral("No se pudo leer el archivo a enviar: ") + postData);
        return false;
      }
      cuerpo.bytes = f.readAll();
    } else if (cuerpo.esPost) {
      cuerpo.bytes = postData.toUtf8();
    }
    cuerpo.preparado = true;
  }
  const QByteArray& cuerpoEnviado = cuerpo.bytes;
  const bool esPost = cuerpo.esPost;
  // The XML path only takes a "200" with a body as success.
  const bool caminoXML = esPost && usarXMLHTTPconPOST_;
  if (caminoXML && !XMLBienFormado(cuerpoEnviado)) {
    emit EstadoDescargaCambiado(QStringLiteral("Datos mal formados"));
    return false;
  }

  QNetworkRequest peticion(Direccion(Servidor, Archivo, Puerto, UsarSSL));
  peticion.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  peticion.setMaximumRedirectsAllowed(10);
  peticion.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Velmora"));
  for (const auto& [nombre, valor] : encabezados_) peticion.setRawHeader(nombre, valor);
  if (esPost) {
    peticion.setHeader(QNetworkRequest::ContentTypeHeader,
                       postDataMIME_.isEmpty() ? QStringLiteral("application/x-www-form-urlencoded") : postDataMIME_);
  }
  // The certificate is checked by Qt's default (peer verification); no
  // error of it is ever ignored here.

  emit EstadoDescargaCambiado(infoBandejaProgreso_);
  emit PorcentajeDescargadoCambiado(0);

  QNetworkReply* reply = esPost ? red_->post(peticion, cuerpoEnviado) : red_->get(peticion);
  std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> guarda(reply, [](QNetworkReply* r) { r->deleteLater(); });

  QByteArray enMemoria;
  std::unique_ptr<QTemporaryFile> archivo;
  bool fallaArchivo = false;
  bool vencido = false;
  // Past the cap the answer is given up, whatever it announced.
  bool excedido = false;
  qint64 recibidos = 0;
  auto excede = [this](qint64 bytes) { return maximoBytes_ > 0 && bytes > maximoBytes_; };
  auto abandonarPorTamano = [&]() {
    if (excedido) return;
    excedido = true;
    reply->abort();
  };

  auto abrirArchivo = [&]() {
    archivo = std::make_unique<QTemporaryFile>();
    // The caller takes the file (reads it, then deletes it).
    archivo->setAutoRemove(false);
    if (!archivo->open() || archivo->write(enMemoria) != enMemoria.size()) fallaArchivo = true;
    enMemoria.clear();
  };
  auto leer = [&]() {
    if (!reply->isOpen()) return;
    const QByteArray trozo = reply->readAll();
    if (trozo.isEmpty() || excedido) return;
    recibidos += trozo.size();
    if (excede(recibidos)) {
      abandonarPorTamano();
      return;
    }
    if (archivo) {
      if (archivo->write(trozo) != trozo.size()) fallaArchivo = true;
      return;
    }
    enMemoria += trozo;
    if (ForzarGrabarArchivo || enMemoria.size() > kLimiteMemoria) abrirArchivo();
  };

  QEventLoop bucle;
  QTimer reloj;
  reloj.setSingleShot(true);
  connect(&reloj, &QTimer::timeout, &bucle, [&]() {
    vencido = true;
    reply->abort();
  });
  connect(this, &clsZelInternet::CancelacionPedida, &bucle, [&]() { reply->abort(); });
  // The time-out counts silence, not the whole exchange: a long download
  // that keeps moving is never cut.
  connect(reply, &QNetworkReply::readyRead, &bucle, [&]() {
    reloj.start();
    leer();
  });
  connect(reply, &QNetworkReply::uploadProgress, &bucle, [&](qint64, qint64) { reloj.start(); });
  // An answer that announces more than the cap is not even started.
  connect(reply, &QNetworkReply::metaDataChanged, &bucle, [&]() {
    bool ok = false;
    const qint64 largo = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
    if (ok && excede(largo)) abandonarPorTamano();
  });
  connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 recibido, qint64 total) {
    if (total > 0) {
      emit PorcentajeDescargadoCambiado(static_cast<qint32>(std::clamp<qint64>(recibido * 100 / total, 0, 100)));
    }
  });
  connect(reply, &QNetworkReply::finished, &bucle, &QEventLoop::quit);
  // A certificate this computer does not trust is taken only when it is
  // the one accepted for this server, and only for the authority's sake:
  // any other check that fails refuses it all the same.
  const QString servidorCertificado = ConfianzaCertificados::Servidor(peticion.url().host(), peticion.url().port(443));
  connect(reply, &QNetworkReply::sslErrors, &bucle, [&](const QList<QSslError>& errores) {
    QSslCertificate cert = reply->sslConfiguration().peerCertificate();
    for (const QSslError& e : errores)
      if (cert.isNull()) cert = e.certificate();
    // Qt stops at the authority: the name and the dates are checked here,
    // so that only a certificate whose one fault is its authority is ever
    // taken or offered.
    bool deLaEmisora = !errores.isEmpty() && !cert.isNull() && !cert.isBlacklisted() &&
                       ParaElNombre(cert, peticion.url().host()) && Vigente(cert);
    for (const QSslError& e : errores) deLaEmisora = deLaEmisora && ErrorDeLaEmisora(e.error());
    if (!deLaEmisora) return;
    const QString huella = ConfianzaCertificados::Huella(cert.toDer());
    const QString aceptada = ConfianzaCertificados::HuellaAceptada(servidorCertificado);
    if (!aceptada.isEmpty() && aceptada == huella) {
      reply->ignoreSslErrors(errores);
      return;
    }
    certificadoNoConfiable_ = true;
    certificadoCambiado_ = !aceptada.isEmpty();
    certificadoRechazado_ = cert.toDer();
    auto nombre = [](const QStringList& cn, const QStringList& o) {
      return QStringList(cn + o).join(QStringLiteral(", "));
    };
    datosCertificado_[0] = nombre(cert.subjectInfo(QSslCertificate::CommonName),
                                  cert.subjectInfo(QSslCertificate::Organization));
    datosCertificado_[1] =
        nombre(cert.issuerInfo(QSslCertificate::CommonName), cert.issuerInfo(QSslCertificate::Organization));
    vigenciaCertificado_[0] = cert.effectiveDate();
    vigenciaCertificado_[1] = cert.expiryDate();
  });
  reloj.setInterval(tiempoEsperaSegundos_ * 1000);
  reloj.start();
  if (!reply->isFinished()) bucle.exec();
  reloj.stop();
  leer();

  const QVariant estado = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const QNetworkReply::NetworkError error = reply->error();
  hostNoEncontrado_ = error == QNetworkReply::HostNotFoundError && !cancelado_ && !vencido;
  if (estado.isValid() && !vencido && !cancelado_ && !excedido) respuestaHTTP_ = QString::number(estado.toInt());

  bool exito = !vencido && !cancelado_ && !excedido && estado.isValid() && RespuestaCompleta(error) && !fallaArchivo;
  if (exito && ForzarGrabarArchivo && !archivo) abrirArchivo();  // an empty body still gives its file
  if (exito && archivo && !archivo->flush()) fallaArchivo = true;
  exito = exito && !fallaArchivo;
  QString motivoXML;
  if (exito && caminoXML) {
    const bool hayCuerpo = archivo ? archivo->size() > 0 : !enMemoria.isEmpty();
    exito = respuestaHTTP_ == QLatin1String("200") && hayCuerpo;
    // An XML answer is checked and always handed over as a file; any other
    // answer is handed over as it came.
    const QString tipo = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    if (exito && tipo.contains(QLatin1String("xml"), Qt::CaseSensitive)) {
      QByteArray cuerpo = enMemoria;
      if (archivo && archivo->seek(0)) {
        cuerpo = archivo->readAll();
        archivo->seek(archivo->size());
      }
      if (!XMLBienFormado(cuerpo)) {
        exito = false;
        motivoXML = QStringLiteral("No se pudo validar contenido");
      } else if (!archivo) {
        abrirArchivo();
        exito = !fallaArchivo && archivo->flush();
      }
    }
  }

  if (exito) {
    if (archivo) {
      rutaArchivoDescargado_ = archivo->fileName();
      archivo->close();
    } else {
      datos_ = ComoTexto(enMemoria, reply->header(QNetworkRequest::ContentTypeHeader).toString());
    }
    emit PorcentajeDescargadoCambiado(100);
    emit EstadoDescargaCambiado(QStringLiteral("Descarga finalizada"));
  } else {
    if (archivo) {
      archivo->close();
      QFile::remove(archivo->fileName());
    }
    QString motivo = vencido ? QStringLiteral("Tiempo de espera agotado") : reply->errorString();
    // Not the network's fault: the certificate's, in the error's own words.
    if (certificadoNoConfiable_)
      motivo = certificadoCambiado_ ? ConfianzaCertificados::TextoCambiado(servidorCertificado)
                                    : ConfianzaCertificados::TextoNoConfiable();
    if (cancelado_) motivo = QStringLiteral("Cancelado");
    if (excedido) motivo = QStringLiteral("La respuesta supera el tamaño máximo permitido");
    if (fallaArchivo) motivo = QStringLiteral("No se pudo grabar la respuesta en un archivo temporal");
    if (!motivoXML.isEmpty()) motivo = motivoXML;
    motivoFallo_ = motivo;
    emit EstadoDescargaCambiado(infoBandejaError_ + QStringLiteral(": ") + motivo);
  }
  return exito;
}

void clsZelInternet::setEncabezado(const QByteArray& nombre, const QByteArray& valor) {
  encabezados_.removeIf([&](const auto& e) { return e.first.compare(nombre, Qt::CaseInsensitive) == 0; });
  if (!valor.isEmpty()) encabezados_.append({nombre, valor});
}

QByteArray clsZelInternet::TomarPagina() {
  if (rutaArchivoDescargado_.isEmpty()) return datos_.toUtf8();
  QFile f(rutaArchivoDescargado_);
  QByteArray datos;
  if (f.open(QIODevice::ReadOnly)) datos = f.readAll();
  f.close();
  QFile::remove(rutaArchivoDescargado_);
  rutaArchivoDescargado_.clear();
  return datos;
}

QString clsZelInternet::TomarTexto() {
  if (rutaArchivoDescargado_.isEmpty()) return datos_;
  QString texto;
  try {
    texto = FileTool().Archivo_LeerAString(rutaArchivoDescargado_);
  } catch (...) {
    texto.clear();
  }
  QFile::remove(rutaArchivoDescargado_);
  rutaArchivoDescargado_.clear();
  return texto;
}

void clsZelInternet::Cancelar() {
  if (!enCurso_) return;
  cancelado_ = true;
  emit CancelacionPedida();
}

bool clsZelInternet::LeerCaptcha(const QString& Servidor, const QString& Archivo, QString& CaptchaResultado,
                                 qint32 Puerto, bool, bool UsarSSL) {
  CaptchaResultado.clear();
  bool resultado = false;
  // The picture always goes to a file: the dialog shows it from there.
  if (Obtener_HTTP(Servidor, Archivo, Puerto, true, UsarSSL, true) && !rutaArchivoDescargado_.isEmpty()) {
    QString texto;
    if (RegistroServicios::obtener<ServiciosCaptcha>()->LeerCaptcha(rutaArchivoDescargado_, texto)) {
      CaptchaResultado = texto;
      resultado = true;
    }
  }
  if (!rutaArchivoDescargado_.isEmpty()) QFile::remove(rutaArchivoDescargado_);
  rutaArchivoDescargado_.clear();
  return resultado;
}
