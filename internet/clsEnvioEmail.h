#pragma once
#include <QString>
#include <QStringList>

// Sends one e-mail message through the company's SMTP account: an HTML body
// with an optional plain-text alternative and any number of attachments.
// The caller sets the fields, adds the attachments and calls SendMessage;
// nothing stays connected between sends. The transfer runs on a worker
// thread while the calling thread keeps its windows painted (user input is
// held back until it ends).
class clsEnvioEmail {
 public:
  QString smtpRutaServidor;
  qint32 smtpPuerto = 25;
  bool smtpUsarSSL = false;
  qint32 smtpTimeOut = 60;
  QString smtpFrom;
  QString smtpUsuario;
  // Held in memory only; never written into UltimoMensajeError.
  QString smtpContrasena;
  bool AvisarError = false;
  // The most recent failure; a successful send leaves it as it was.
  QString UltimoMensajeError;

  // Appends a file; it is read when the message is sent.
  void AgregarAdjunto(const QString& ruta);
  void LimpiarListadoAdjuntos();
  const QStringList& Adjuntos() const { return adjuntos_; }

  // Sends to MailTo (one address or several separated by "; ") with every
  // attachment of the list, which a send does not empty. True only when the
  // server took the message.
  bool SendMessage(const QString& MailTo, const QString& Subject, const QString& MessageHTML,
                   const QString& MessageText);

  static QString TextoFallaPreparacion();
  static QString TextoFallaEnvio();

 private:
  bool fallar(const QString& encabezado, const QString& descripcion);

  QStringList adjuntos_;
};
