#include "ApoyoFuzz.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include "VigiaDelProceso.h"
#include "eventos/IRegistroEventos.h"
#include "eventos/RegistroEventos.h"
#include "mensajes/ServicioMensajes.h"

namespace {
void callar(QtMsgType, const QMessageLogContext&, const QString&) {}

// What a reader logs goes nowhere: not to the machine's system log, thousands
// of times a second.
class RegistroCallado : public IRegistroEventos {
 public:
  bool registrar(const EntradaEvento&) override { return true; }
};

QTemporaryDir& carpeta() {
  // Left alive to the end of the process: the targets read from it. In
  // memory where the machine has a folder for it: a target writes its input
  // to a file on every run, and on a disk each rewrite of a file is flushed.
  static auto* d = [] {
    const QString memoria = QStringLiteral("/dev/shm");
    const QFileInfo m(memoria);
    const QString base = m.isDir() && m.isWritable() ? memoria : QDir::tempPath();
    auto* nueva = new QTemporaryDir(base + QStringLiteral("/velmora-fuzz-XXXXXX"));
    // The fuzzer ends its process with exit() or, on a finding, at once:
    // either way the folder goes with it.
    if (nueva->isValid()) VigiaDelProceso::VigilarCarpeta(nueva->path());
    return nueva;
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
    static RegistroCallado registroCallado;
    RegistroEventos::establecer(&registroCallado);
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
