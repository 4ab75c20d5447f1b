/*
 * Posts a SOAP envelope to a provider and blocks until the exchange ends, then sorts the outcome
 * into answered, unreachable or cut off. The caller gets a status and body in the first case and
 * an error text in the others.
 */
#include "cfdi/ClienteSOAPTimbrado.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

ClienteSOAPTimbrado::ClienteSOAPTimbrado(qint32 tiempoEsperaMs)
    : tiempoEsperaMs_(tiempoEsperaMs), red_(std::make_unique<QNetworkAccessManager>()) {}

ClienteSOAPTimbrado::~ClienteSOAPTimbrado() = default;

ClienteSOAPTimbrado::Respuesta ClienteSOAPTimbrado::Enviar(const QUrl& url, const QByteArray& accion,
                                                           const QByteArray& sobre) {
  Respuesta r;
  // Nothing is sent in this case, and resultado keeps its initial Inalcanzable.
  if (url.scheme() != u"https") {
    r.error = QStringLiteral("La dirección del proveedor no es HTTPS");
    return r;
  }
  QNetworkRequest peticion(url);
  peticion.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml; charset=utf-8"));
  peticion.setRawHeader("SOAPAction", '"' + accion + '"');
  peticion.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  peticion.setTransferTimeout(tiempoEsperaMs_);

  QNetworkReply* respuesta = red_->post(peticion, sobre);
  QEventLoop espera;
  QObject::connect(respuesta, &QNetworkReply::finished, &espera, &QEventLoop::quit);
  // The local loop lets the network run while this call waits. User input is held back, but timers
  // and other events are still handled, so other code can run meanwhile.
  if (!respuesta->isFinished()) espera.exec(QEventLoop::ExcludeUserInputEvents);

  const QVariant estado = respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  switch (respuesta->error()) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProtocolUnknownError:
      r.resultado = Resultado::Inalcanzable;
      break;
    default:
      // Qt reports an HTTP 500 as an error too, but it carries a status code, so it counts as
      // answered and its body is read.
      r.resultado = estado.isValid() ? Resultado::Respondio : Resultado::Cortado;
      break;
  }
  if (r.resultado == Resultado::Respondio) {
    r.estadoHTTP = estado.toInt();
    r.cuerpo = respuesta->readAll();
  } else {
    r.error = respuesta->errorString();
  }
  delete respuesta;
  return r;
}
