#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// One e-mail message over SMTP through libcurl. The message is built whole
// (MIME, attachments read) before any connection is opened, so a file that
// cannot be read sends nothing. The account's password travels only inside
// TLS: port 465 with SSL is SMTPS from the first byte, any other port with
// SSL requires STARTTLS, and a user name without SSL is refused before
// connecting. Server certificates are always verified. Header values with a
// line break are refused, so no caller text can add a header or a recipient.
class EnvioSMTP {
 public:
  struct Cuenta {
    QString servidor;
    qint32 puerto = 25;
    bool usarSSL = false;
    qint32 segundos = 60;
    QString usuario;
    QString contrasena;
    // The port on which TLS starts with the connection (SMTPS); SSL on any
    // other port upgrades a plain connection with STARTTLS, or fails.
    qint32 puertoSMTPS = 465;
  };

  struct Mensaje {
    QString de;
    // One address or several, separated by ";" (or ",").
    QString para;
    QString asunto;
    QString html;
    // Empty: the message carries only the HTML body.
    QString texto;
    QStringList adjuntos;
  };

  // libcurl is there and speaks SMTP; false with the reason otherwise.
  static bool Disponible(QString& error);

  // The complete message as it goes after DATA; nothing and the reason in
  // `error` when a header would break or an attachment cannot be read.
  static std::optional<QByteArray> Componer(const Mensaje& m, QString& error);

  // The envelope's recipients of a "; " list: each trimmed, the address
  // between "<" and ">" when it carries a name; empty entries dropped.
  static QStringList Destinatarios(const QString& para);

  // Sends a message built by Componer. Blocks until the server took it or
  // failed; false with the reason in `error`, which never holds the
  // password. Safe to call from any thread.
  static bool Enviar(const Cuenta& c, const Mensaje& m, const QByteArray& mime, QString& error);

  // The certificate authorities the server's certificate is checked
  // against: a PEM file, or empty for the system's store (the default).
  static void EstablecerAutoridades(const QString& archivoPEM);
  static QString Autoridades();

  // Our own refusal texts.
  static QString TextoClaveSinTLS();
  static QString TextoSaltoDeLinea();
};
