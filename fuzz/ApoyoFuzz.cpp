#include "ApoyoFuzz.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include "mensajes/ServicioMensajes.h"

namespace {
void callar(QtMsgType, const QMessageLogContext&, const QString&) {}

QTemporaryDir& carpeta() {
  // Left alive to the end of the process: the targets read from it. In
  // memory where the machine has a folder for it: a target writes its input
  // to a file on every run, and on a disk each rewrite of a file is flushed.
  static auto* d = [] {
    const QString memoria = QStringLiteral("/dev/shm");
    const QFileInfo m(memoria);
    const QString base = m.isDir() && m.isWritable() ? memoria : QDir::tempPath();
    return new QTemporaryDir(base + QStringLiteral("/velmora-fuzz-XXXXXX"));
  }();
  return *d;
}
}  // namespace

void ApoyoFuzz::Preparar() {
  static const bool hecho = [] {
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("VELMORA_HOME", carpeta().path().toLocal8Bit());
    static int argc = 1;
    static char nombre[] = "velmora-fuzz";
    static char* argv[] = {nombre, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora Systems"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    qInstallMessageHandler(callar);
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    ServicioMensajes::establecerDesatendido(true);
    return true;
  }();
  (void)hecho;
}

QByteArray ApoyoFuzz::Bytes(const uint8_t* datos, size_t tamano) {
  return QByteArray(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano));
}

QString ApoyoFuzz::Carpeta() { return carpeta().path(); }

QString ApoyoFuzz::Archivo(const uint8_t* datos, size_t tamano, const QString& nombre) {
  const QString ruta = carpeta().filePath(nombre);
  QFile f(ruta);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(Bytes(datos, tamano));
  return ruta;
}
