#include "drivers/epson/TrazaEpson.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "archivos/FileTool.h"
#include "seguridad/Seguridad.h"

TrazaEpson::TrazaEpson(QString ruta) : ruta_(std::move(ruta)) {}

QString TrazaEpson::RutaPredeterminada() {
  FileTool f;
  return f.Ruta_CalificarRuta(f.Ruta_MisDocumentos()) + Seguridad::NombreProducto() + QStringLiteral("_EPSONTRACE.txt");
}

void TrazaEpson::Escribir(const QByteArray& bytes) {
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

void TrazaEpson::Agregar(const QString& texto) {
  textos_ << texto;
  const QString linea = QStringLiteral("\r\n") +
                        QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
                        QStringLiteral(" -- ") + texto;
  // One character a byte, as the frames travel; accents of our own texts
  // keep their single-byte form.
  Escribir(linea.toLatin1());
}
