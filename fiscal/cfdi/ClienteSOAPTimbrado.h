#pragma once
#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

// One SOAP exchange over HTTPS with a stamping provider, waited for on the
// calling thread. The server's certificate is verified against the trusted
// authorities of the process; redirects are not followed (the body carries
// credentials).
class ClienteSOAPTimbrado {
 public:
  enum class Resultado {
    Respondio,     // an HTTP answer arrived (whatever its status)
    Inalcanzable,  // no connection: refused, unknown host, untrusted certificate
    Cortado,       // the exchange broke or timed out after the request went out
  };
  struct Respuesta {
    Resultado resultado = Resultado::Inalcanzable;
    qint32 estadoHTTP = 0;
    QByteArray cuerpo;
    QString error;  // for the log; never holds the request
  };

  explicit ClienteSOAPTimbrado(qint32 tiempoEsperaMs = 60000);
  ~ClienteSOAPTimbrado();
  ClienteSOAPTimbrado(const ClienteSOAPTimbrado&) = delete;
  ClienteSOAPTimbrado& operator=(const ClienteSOAPTimbrado&) = delete;

  Respuesta Enviar(const QUrl& url, const QByteArray& accion, const QByteArray& sobre);

 private:
  qint32 tiempoEsperaMs_;
  std::unique_ptr<QNetworkAccessManager> red_;
};
