/*
 * Downloads one URL into a uniquely named temporary file, with a local event loop that makes the
 * call wait for the end of the transfer. Data goes from the reply to a QSaveFile as it arrives;
 * afterwards the write result, the HTTP status and the network error are checked in that order
 * before the file is committed. Failures leave the output path empty and go through fallar.
 */
#include "actualizacion/DescargadorHTTP.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTemporaryFile>

#include "mensajes/ServicioMensajes.h"

namespace {
Q_LOGGING_CATEGORY(lcDescargas, "velmora.descargas")
}  // namespace

DescargadorHTTP::DescargadorHTTP(bool silencioso, int esperaMs) : silencioso_(silencioso), esperaMs_(esperaMs) {}

// Returns false in every case, so a caller can report a failure and return it in one statement.
bool DescargadorHTTP::fallar(const QString& titulo, const QString& motivo) {
  error_ = motivo;
  qCWarning(lcDescargas).noquote() << titulo << motivo;
  if (!silencioso_) ServicioMensajes::MsgBox(motivo, vb::Exclamation, titulo);
  return false;
}

bool DescargadorHTTP::Descargar(const QUrl& url, const QString& titulo, QString& rutaArchivoDescargado) {
  rutaArchivoDescargado.clear();
  error_.clear();
  const QString esquema = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() ||
      (esquema != QLatin1String("https") && esquema != QLatin1String("http")))
    return fallar(titulo, QStringLiteral("No se ha configurado un sitio de descargas válido."));

  // A unique name the downloaded data goes into; QSaveFile makes it appear
  // only once the whole response was written.
  QString destino;
  {
    QTemporaryFile plantilla(QDir::tempPath() + QStringLiteral("/velmora_descarga_XXXXXX"));
    // The empty file stays on disk to keep its name taken until QSaveFile replaces it, which is
    // why the later failure paths delete it.
    plantilla.setAutoRemove(false);
    if (!plantilla.open()) return fallar(titulo, QStringLiteral("No se pudo crear el archivo de la descarga."));
    destino = plantilla.fileName();
  }
  QSaveFile archivo(destino);
  if (!archivo.open(QIODevice::WriteOnly)) {
    QFile::remove(destino);
    return fallar(titulo, QStringLiteral("No se pudo crear el archivo de la descarga."));
  }

  QNetworkAccessManager red;
  QNetworkRequest pedido(url);
  pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  pedido.setTransferTimeout(esperaMs_);
  QNetworkReply* respuesta = red.get(pedido);
  bool escrituraOk = true;
  QObject::connect(respuesta, &QNetworkReply::readyRead, respuesta, [&] {
    const QByteArray datos = respuesta->readAll();
    // A short write, as on a full disk, ends the transfer at once. The flag also keeps later data
    // out of the file and is tested before the network error that abort() itself causes.
    if (escrituraOk && archivo.write(datos) != datos.size()) {
      escrituraOk = false;
      respuesta->abort();
    }
  });
  QEventLoop espera;
  QObject::connect(respuesta, &QNetworkReply::finished, &espera, &QEventLoop::quit);
  // A reply that has already finished will not emit finished again, and the loop would then wait
  // forever.
  if (!respuesta->isFinished()) espera.exec();

  // Picks up bytes still buffered in the reply when the loop ended.
  const QByteArray resto = respuesta->readAll();
  if (escrituraOk && !resto.isEmpty() && archivo.write(resto) != resto.size()) escrituraOk = false;
  const int estado = respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QNetworkReply::NetworkError errorRed = respuesta->error();
  const QString textoError = respuesta->errorString();
  respuesta->deleteLater();

  // After cancelWriting, commit() discards what QSaveFile wrote and leaves the destination alone,
  // so the empty placeholder has to be removed separately.
  auto abandonar = [&](const QString& motivo) {
    archivo.cancelWriting();
    archivo.commit();
    QFile::remove(destino);
    return fallar(titulo, motivo);
  };
  if (!escrituraOk) return abandonar(QStringLiteral("No se pudo guardar el archivo descargado."));
  // The server's answer says more than the error Qt derives from it.
  if (estado != 0 && (estado < 200 || estado > 299))
    return abandonar(QStringLiteral("El servidor no entregó ") + url.toDisplayString() +
                     QStringLiteral(" (respuesta ") + QString::number(estado) + QStringLiteral(")."));
  // A transfer cut off midway can carry status 200 and still end in a network error, so the status
  // alone does not prove a complete file.
  if (errorRed != QNetworkReply::NoError || estado == 0)
    return abandonar(QStringLiteral("No se pudo descargar ") + url.toDisplayString() + QStringLiteral(": ") +
                     textoError);
  if (!archivo.commit()) {
    QFile::remove(destino);
    return fallar(titulo, QStringLiteral("No se pudo guardar el archivo descargado."));
  }
  rutaArchivoDescargado = destino;
  return true;
}
