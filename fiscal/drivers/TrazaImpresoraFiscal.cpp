#include "drivers/TrazaImpresoraFiscal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "archivos/FileTool.h"
#include "seguridad/Seguridad.h"

TrazaImpresoraFiscal::TrazaImpresoraFiscal(QString ruta) : ruta_(std::move(ruta)) {}

QString TrazaImpresoraFiscal::RutaEnDocumentos(const QString& sufijo) {
  FileTool f;
  return f.Ruta_CalificarRuta(f.Ruta_MisDocumentos()) + Seguridad::NombreProducto() + sufijo;
}

void TrazaImpresoraFiscal::Ocultar(const QString& secreto) {
  if (!secreto.isEmpty() && !secretos_.contains(secreto)) secretos_ << secreto;
}

namespace {
// A trace left by an earlier version of the program was written one byte a
// character (Latin-1): it is read again as such and kept, in UTF-8, so the
// whole file reads in one encoding.
void pasarAUtf8(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return;
  const QByteArray antes = f.readAll();
  f.close();
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString comoUtf8 = utf8.decode(antes);
  if (!utf8.hasError()) return;
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(QString::fromLatin1(antes).toUtf8());
}
}  // namespace

void TrazaImpresoraFiscal::Escribir(const QByteArray& bytes) {
  if (ruta_.isEmpty()) return;
  QByteArray todo;
  if (!abierta_) {
    abierta_ = true;
    QFileInfo info(ruta_);
    QDir().mkpath(info.absolutePath());
    if (info.exists() && info.size() > kTamanoReinicio) QFile::remove(ruta_);
    else if (info.exists()) pasarAUtf8(ruta_);
    todo = "\r\n*** Fecha y Hora: " +
           QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")).toUtf8();
  }
  todo += bytes;
  QFile f(ruta_);
  // A trace that cannot be written never stops a document.
  if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write(todo);
}

void TrazaImpresoraFiscal::Agregar(const QString& texto) {
  QString t = texto;
  for (const QString& s : secretos_) t.replace(s, QString(s.size(), QLatin1Char('*')));
  textos_ << t;
  const qint64 ahora = QDateTime::currentSecsSinceEpoch();
  if (ahora != segundo_) {
    segundo_ = ahora;
    fechaHora_ = QDateTime::fromSecsSinceEpoch(ahora).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  }
  const QString linea = QStringLiteral("\r\n") + fechaHora_ + QStringLiteral(" -- ") + t;
  // In UTF-8, as every text file of the desktop: our own texts keep their
  // accents, and a frame's bytes arrive already named or shown as text.
  Escribir(linea.toUtf8());
}
