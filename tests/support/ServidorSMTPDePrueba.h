/*
 * Each accepted connection becomes a QSslSocket with a Sesion of its own. readyRead adds the new
 * bytes to the session's buffer, and atender() takes whole lines or a whole message body out of it
 * and answers them; what is incomplete stays there for the next read. The account, the rejected
 * recipients and the records belong to the server and are shared by its connections.
 */
#pragma once
// A loopback stand-in for an SMTP server, event driven on the test's own
// thread (the sender under test works on a thread of its own and keeps this
// one's events running). It speaks plain SMTP, offers STARTTLS, or speaks
// TLS from the first byte (SMTPS), given the certificate of
// CertificadoDePrueba; it checks an AUTH PLAIN login when it has an account
// and records every message it took, with what it saw of the session.
// Header only; the test program links Qt6::Network.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QString>
#include <QTcpServer>

class ServidorSMTPDePrueba : public QTcpServer {
 public:
  enum class Modo { Plano, STARTTLS, SMTPS };

  struct Correo {
    QByteArray remitente;
    QList<QByteArray> destinatarios;
    QByteArray datos;
    bool cifrado = false;
    bool autenticado = false;
  };

  // Port 0 lets the system choose a free port, which puerto() then reports.
  explicit ServidorSMTPDePrueba(Modo modo) : modo_(modo) { listen(QHostAddress::LocalHost, 0); }
  ServidorSMTPDePrueba(Modo modo, const QSslCertificate& cert, const QSslKey& clave)
      : modo_(modo), cert_(cert), clave_(clave) {
    listen(QHostAddress::LocalHost, 0);
  }

  qint32 puerto() const { return serverPort(); }
  // Logins are required and checked against this account.
  void exigirCuenta(const QByteArray& usuario, const QByteArray& clave) {
    // While the user is empty there is no account: AUTH is not offered and MAIL is taken without a
    // login.
    usuario_ = usuario;
    claveCuenta_ = clave;
  }
  // Recipients answered 550.
  void rechazarDestinatario(const QByteArray& d) { rechazados_.append(d); }

  const QList<Correo>& correos() const { return correos_; }
  int conexiones() const { return conexiones_; }
  // Every login line as it arrived (a password in the clear would show).
  const QList<QByteArray>& lineas() const { return lineas_; }

 protected:
  void incomingConnection(qintptr descriptor) override {
    // Counted before any handshake, so a client that then refuses the certificate still counts.
    ++conexiones_;
    auto* s = new QSslSocket(this);
    s->setSocketDescriptor(descriptor);
    s->setLocalCertificate(cert_);
    s->setPrivateKey(clave_);
    s->setPeerVerifyMode(QSslSocket::VerifyNone);
    auto* sesion = new Sesion;
    connect(s, &QSslSocket::readyRead, s, [this, s, sesion]() {
      sesion->buffer += s->readAll();
      atender(s, *sesion);
    });
    // The session lives as long as its connection: the readyRead lambda holds the bare pointer,
    // and it is freed here.
    connect(s, &QSslSocket::disconnected, s, [s, sesion]() {
      delete sesion;
      s->deleteLater();
    });
    // With SMTPS the greeting must wait for the handshake, or it would not travel encrypted. After
    // a STARTTLS handshake no second greeting is sent.
    if (modo_ == Modo::SMTPS) {
      connect(s, &QSslSocket::encrypted, s, [s]() { s->write("220 prueba ESMTP\r\n"); });
      s->startServerEncryption();
    } else {
      s->write("220 prueba ESMTP\r\n");
    }
  }

 private:
  struct Sesion {
    QByteArray buffer;
    bool enDatos = false;
    bool esperandoPlain = false;
    bool autenticado = false;
    Correo actual;
  };

  // One read may bring several commands or half of one, so this loops until the buffer holds no
  // complete line or body.
  void atender(QSslSocket* s, Sesion& ses) {
    for (;;) {
      if (ses.enDatos) {
        // A body ends at a line with a lone dot. For "Hola\r\n.\r\n" fin is 4: "Hola" is stored
        // without its last line break and 9 bytes leave the buffer. A body that is only ".\r\n" is
        // an empty message.
        qsizetype fin = ses.buffer.startsWith(".\r\n") ? 0 : ses.buffer.indexOf("\r\n.\r\n");
        if (fin < 0) return;
        QByteArray datos = ses.buffer.left(fin);
        ses.buffer.remove(0, fin == 0 ? 3 : fin + 5);
        // A sender doubles the dot that starts a line; "a\r\n..b" is stored as "a\r\n.b".
        datos.replace("\r\n..", "\r\n.");
        ses.actual.datos = datos;
        ses.actual.cifrado = s->isEncrypted();
        ses.actual.autenticado = ses.autenticado;
        correos_.append(ses.actual);
        ses.actual = Correo();
        ses.enDatos = false;
        s->write("250 2.0.0 aceptado\r\n");
        continue;
      }
      const qsizetype fin = ses.buffer.indexOf("\r\n");
      if (fin < 0) return;
      const QByteArray linea = ses.buffer.left(fin);
      ses.buffer.remove(0, fin + 2);
      // Recorded before it is interpreted, so every command and the base64 answer to a 334 are
      // kept here; message bodies are not.
      lineas_.append(linea);
      const QByteArray orden = linea.left(linea.indexOf(' ') < 0 ? linea.size() : linea.indexOf(' ')).toUpper();
      // Tested before the commands, because this line is base64 and not an order. The flag is
      // cleared first: after a failed login the next line is read as a command again.
      if (ses.esperandoPlain) {
        ses.esperandoPlain = false;
        login(s, ses, linea);
      } else if (orden == "EHLO" || orden == "HELO") {
        QByteArray r = "250-prueba\r\n";
        if (modo_ == Modo::STARTTLS && !s->isEncrypted()) r += "250-STARTTLS\r\n";
        if (!usuario_.isEmpty()) r += "250-AUTH PLAIN\r\n";
        r += "250 8BITMIME\r\n";
        s->write(r);
      } else if (orden == "STARTTLS" && modo_ == Modo::STARTTLS && !s->isEncrypted()) {
        s->write("220 2.0.0 listo\r\n");
        // The 220 has to leave in the clear before the handshake starts.
        s->flush();
        // Clear text that came along with STARTTLS is dropped, so it cannot run as commands of the
        // encrypted session.
        ses.buffer.clear();
        s->startServerEncryption();
      } else if (orden == "AUTH") {
        const QList<QByteArray> p = linea.split(' ');
        if (p.value(1).toUpper() != "PLAIN") {
          s->write("504 mecanismo no disponible\r\n");
        } else if (p.size() > 2) {
          login(s, ses, p.value(2));
        } else {
          ses.esperandoPlain = true;
          s->write("334 \r\n");
        }
      } else if (orden == "MAIL") {
        if (!usuario_.isEmpty() && !ses.autenticado) {
          s->write("530 5.7.0 autenticacion requerida\r\n");
        } else {
          ses.actual.remitente = direccion(linea);
          s->write("250 OK\r\n");
        }
      } else if (orden == "RCPT") {
        const QByteArray d = direccion(linea);
        // A rejected recipient is left out of the message, but the transaction goes on with the
        // others.
        if (rechazados_.contains(d)) {
          s->write("550 5.1.1 buzon inexistente\r\n");
        } else {
          ses.actual.destinatarios.append(d);
          s->write("250 OK\r\n");
        }
      } else if (orden == "DATA") {
        // The next turn of the loop reads the rest of the buffer as body, even if it came in the
        // same read.
        ses.enDatos = true;
        s->write("354 adelante\r\n");
      } else if (orden == "QUIT") {
        s->write("221 adios\r\n");
        s->flush();
        s->disconnectFromHost();
        // disconnectFromHost() can emit disconnected at once, which deletes the session, so ses
        // must not be used after it.
        return;
      } else if (orden == "RSET" || orden == "NOOP") {
        s->write("250 OK\r\n");
      } else {
        s->write("502 orden desconocida\r\n");
      }
    }
  }

  // A PLAIN answer decodes to identity, user and password separated by zero bytes: "\0ana\0x1"
  // gives three parts, "", "ana" and "x1". The first is ignored.
  void login(QSslSocket* s, Sesion& ses, const QByteArray& b64) {
    const QList<QByteArray> p = QByteArray::fromBase64(b64).split('\0');
    if (p.size() == 3 && p[1] == usuario_ && p[2] == claveCuenta_) {
      ses.autenticado = true;
      s->write("235 2.7.0 aceptado\r\n");
    } else {
      s->write("535 5.7.8 credenciales invalidas\r\n");
    }
  }

  // Takes what stands between the angle brackets: "MAIL FROM:<ana> SIZE=10" gives "ana". The empty
  // sender "<>" and a line without brackets both give an empty text.
  static QByteArray direccion(const QByteArray& linea) {
    const qsizetype a = linea.indexOf('<');
    const qsizetype b = linea.indexOf('>', a);
    return a >= 0 && b > a ? linea.mid(a + 1, b - a - 1) : QByteArray();
  }

  Modo modo_;
  QSslCertificate cert_;
  QSslKey clave_;
  QByteArray usuario_;
  QByteArray claveCuenta_;
  QList<QByteArray> rechazados_;
  QList<Correo> correos_;
  QList<QByteArray> lineas_;
  int conexiones_ = 0;
};
