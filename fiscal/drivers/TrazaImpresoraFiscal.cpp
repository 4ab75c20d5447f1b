#include "drivers/TrazaImpresoraFiscal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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

void TrazaImpresoraFiscal::Escribir(const QByteArray& bytes) {
  if (ruta_.isEmpty()) return;
  QByteArray todo;
  if (!abierta_) {
    abierta_ = true;
    QFileInfo info(ruta_);
    QDir().mkpath(info.absolutePath());
    if (info.exists() && info.size() > kTamanoReinicio) QFile::remove(ruta_);
    todo = "\r\n*** Fecha y Hora: " +
           QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")).toLatin1();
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
  // One character a byte, as the frames travel; accents of our own texts
  // keep their single-byte form.
  Escribir(linea.toLatin1());
}
