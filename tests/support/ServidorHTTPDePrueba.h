#pragma once
// A loopback stand-in for an outside web site: it answers each request with
// the canned answer of its path (the part before "?"), records what it was
// asked, and serves plain HTTP or, given a certificate and key, HTTPS.
// Header only; the test program links Qt6::Network.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

class ServidorHTTPDePrueba : public QTcpServer {
 public:
  struct Respuesta {
    int estado = 200;
    QByteArray cuerpo;
    QByteArray tipo = "text/html; charset=utf-8";
    QList<QByteArray> encabezados;  // extra lines, "Name: value"
    bool mudo = false;              // accept the request and never answer
    int trozos = 1;                 // the body sent in this many pieces...
    int pausaMs = 0;                // ...this far apart
    bool troceado = false;          // chunked, without Content-Length
  };
  struct Peticion {
    QByteArray metodo;
    QByteArray ruta;   // path without the leading "/"
    QByteArray consulta;  // after "?", as sent
    QMap<QByteArray, QByteArray> encabezados;  // names in lower case
    QByteArray cuerpo;
  };

  ServidorHTTPDePrueba() { listen(QHostAddress::LocalHost, 0); }
  // With TLS, on a port of its own or the one given (another certificate on
  // a server a test used before).
  ServidorHTTPDePrueba(const QSslCertificate& cert, const QSslKey& clave, quint16 puerto = 0)
      : cert_(cert), clave_(clave), tls_(true) {
    listen(QHostAddress::LocalHost, puerto);
  }

  qint32 puerto() const { return serverPort(); }
  // Connections made from now on are served with this certificate (a
  // server that renewed its own); those already open keep theirs.
  void cambiarCertificado(const QSslCertificate& cert, const QSslKey& clave) {
    cert_ = cert;
    clave_ = clave;
  }
  void responder(const QByteArray& ruta, const Respuesta& r) { respuestas_[ruta] = r; }
  void responder(const QByteArray& ruta, int estado, const QByteArray& cuerpo) {
    Respuesta r;
    r.estado = estado;
    r.cuerpo = cuerpo;
    respuestas_[ruta] = r;
  }
  const QList<Peticion>& peticiones() const { return peticiones_; }
  // Answers every request through `m` instead of the canned answers (a
  // stand-in that reads what it is sent).
  void atenderCon(std::function<Respuesta(const Peticion&)> m) { manejador_ = std::move(m); }

 protected:
  void incomingConnection(qintptr descriptor) override {
    QTcpSocket* s = nullptr;
    if (tls_) {
      auto* ssl = new QSslSocket(this);
      ssl->setSocketDescriptor(descriptor);
      ssl->setLocalCertificate(cert_);
      ssl->setPrivateKey(clave_);
      ssl->setPeerVerifyMode(QSslSocket::VerifyNone);
      ssl->startServerEncryption();
      s = ssl;
    } else {
      s = new QTcpSocket(this);
      s->setSocketDescriptor(descriptor);
    }
    auto* buffer = new QByteArray;
    connect(s, &QTcpSocket::readyRead, s, [this, s, buffer]() {
      *buffer += s->readAll();
      atender(s, *buffer);
    });
    connect(s, &QTcpSocket::disconnected, s, [s, buffer]() {
      delete buffer;
      s->deleteLater();
    });
  }

 private:
  void atender(QTcpSocket* s, QByteArray& buffer) {
    const qsizetype fin = buffer.indexOf("\r\n\r\n");
    if (fin < 0) return;
    Peticion p;
    const QList<QByteArray> lineas = buffer.left(fin).split('\n');
    const QList<QByteArray> primera = lineas.value(0).trimmed().split(' ');
    p.metodo = primera.value(0);
    QByteArray destino = primera.value(1);
    if (destino.startsWith('/')) destino.remove(0, 1);
    const qsizetype q = destino.indexOf('?');
    p.ruta = q >= 0 ? destino.left(q) : destino;
    p.consulta = q >= 0 ? destino.mid(q + 1) : QByteArray();
    for (qsizetype i = 1; i < lineas.size(); ++i) {
      const qsizetype dp = lineas[i].indexOf(':');
      if (dp > 0) p.encabezados[lineas[i].left(dp).trimmed().toLower()] = lineas[i].mid(dp + 1).trimmed();
    }
    const qsizetype largo = p.encabezados.value("content-length").toLongLong();
    if (buffer.size() < fin + 4 + largo) return;
    p.cuerpo = buffer.mid(fin + 4, largo);
    buffer.clear();
    peticiones_.append(p);

    Respuesta r;
    if (manejador_) {
      r = manejador_(p);
    } else if (auto it = respuestas_.constFind(p.ruta); it != respuestas_.constEnd()) {
      r = *it;
    } else {
      r.estado = 404;
      r.cuerpo = "no hay";
    }
    if (r.mudo) return;
    QByteArray salida = "HTTP/1.1 " + QByteArray::number(r.estado) + " Estado\r\n";
    salida += "Content-Type: " + r.tipo + "\r\n";
    if (r.troceado)
      salida += "Transfer-Encoding: chunked\r\n";
    else
      salida += "Content-Length: " + QByteArray::number(r.cuerpo.size()) + "\r\n";
    for (const QByteArray& e : r.encabezados) salida += e + "\r\n";
    salida += "Connection: close\r\n\r\n";
    // A chunked body goes in chunks of its pieces and ends with an empty one.
    auto pieza = [troceado = r.troceado](const QByteArray& b, bool ultima) {
      if (!troceado) return b;
      QByteArray t;
      if (!b.isEmpty()) t = QByteArray::number(b.size(), 16) + "\r\n" + b + "\r\n";
      if (ultima) t += "0\r\n\r\n";
      return t;
    };
    if (r.trozos <= 1 || r.pausaMs <= 0) {
      s->write(salida + pieza(r.cuerpo, true));
      s->flush();
      s->disconnectFromHost();
      return;
    }
    s->write(salida);
    s->flush();
    const qsizetype tamano = (r.cuerpo.size() + r.trozos - 1) / r.trozos;
    for (int i = 0; i < r.trozos; ++i) {
      QTimer::singleShot((i + 1) * r.pausaMs, s, [s, r, i, tamano, pieza]() {
        s->write(pieza(r.cuerpo.mid(i * tamano, tamano), i == r.trozos - 1));
        s->flush();
        if (i == r.trozos - 1) s->disconnectFromHost();
      });
    }
  }

  QMap<QByteArray, Respuesta> respuestas_;
  std::function<Respuesta(const Peticion&)> manejador_;
  QList<Peticion> peticiones_;
  QSslCertificate cert_;
  QSslKey clave_;
  bool tls_ = false;
};
