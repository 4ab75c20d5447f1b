/*
 * Runs a send in three stages that share one error text: checking the transport, composing the
 * message, delivering it. The first stage to fail ends the call through fallar, which stores
 * heading and detail and shows them only if AvisarError is set. Account settings and attachments
 * are read from the object on each call.
 */
#include "clsEnvioEmail.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <thread>

#include "EnvioSMTP.h"
#include "mensajes/ServicioMensajes.h"

QString clsEnvioEmail::TextoFallaPreparacion() {
  return QStringLiteral("Error creando objeto CDOSYS para envio de mensaje. Envio cancelado.");
}

QString clsEnvioEmail::TextoFallaEnvio() { return QStringLiteral("Error enviando mensaje. Envio cancelado."); }

void clsEnvioEmail::AgregarAdjunto(const QString& ruta) { adjuntos_.append(ruta); }

void clsEnvioEmail::LimpiarListadoAdjuntos() { adjuntos_.clear(); }

bool clsEnvioEmail::fallar(const QString& encabezado, const QString& descripcion) {
  UltimoMensajeError = encabezado + QStringLiteral("\r\n\r\n") + descripcion;
  if (AvisarError) ServicioMensajes::MsgBox(UltimoMensajeError, vb::Exclamation, QCoreApplication::applicationName());
  return false;
}

bool clsEnvioEmail::SendMessage(const QString& MailTo, const QString& Subject, const QString& MessageHTML,
                                const QString& MessageText) {
  // Setting up: the transport is there.
  QString error;
  if (!EnvioSMTP::Disponible(error)) return fallar(TextoFallaPreparacion(), error);
  EnvioSMTP::Cuenta cuenta;
  cuenta.servidor = smtpRutaServidor;
  cuenta.puerto = smtpPuerto;
  cuenta.usarSSL = smtpUsarSSL;
  cuenta.segundos = smtpTimeOut;
  cuenta.usuario = smtpUsuario;
  cuenta.contrasena = smtpContrasena;

  // Composing and sending: the whole message is built before connecting.
  EnvioSMTP::Mensaje m;
  m.de = smtpFrom;
  m.para = MailTo;
  m.asunto = Subject;
  m.html = MessageHTML;
  m.texto = MessageText;
  m.adjuntos = adjuntos_;
  const auto mime = EnvioSMTP::Componer(m, error);
  if (!mime) return fallar(TextoFallaEnvio(), error);

  bool ok = false;
  auto enviar = [&] { ok = EnvioSMTP::Enviar(cuenta, m, *mime, error); };
  QCoreApplication* app = QCoreApplication::instance();
  // Only the application's own thread needs the event loop to keep painting; on another thread, or
  // with no application object, the send simply blocks.
  if (app && QThread::currentThread() == app->thread()) {
    QEventLoop bucle;
    std::thread hilo([&] {
      enviar();
      // Queued, so quit runs inside bucle: a transfer that ends before exec starts still stops it,
      // where a direct quit would be lost.
      QMetaObject::invokeMethod(&bucle, [&bucle] { bucle.quit(); }, Qt::QueuedConnection);
    });
    bucle.exec(QEventLoop::ExcludeUserInputEvents);
    // The worker writes ok and error by reference, so it must end before they are read.
    hilo.join();
  } else {
    enviar();
  }
  if (!ok) return fallar(TextoFallaEnvio(), error);
  return true;
}
