#include "perifericos/EnvioCrudoCups.h"

#include <QLibrary>
#include <mutex>

namespace {

// The few calls of the library's public interface a raw job needs. The
// connection argument is null: the library's default server.
using CrearTrabajo = int (*)(void* http, const char* nombre, const char* titulo, int numOpciones, void* opciones);
using IniciarDocumento = int (*)(void* http, const char* nombre, int trabajo, const char* documento,
                                 const char* formato, int ultimo);
using EscribirDatos = int (*)(void* http, const char* buffer, size_t largo);
using TerminarDocumento = int (*)(void* http, const char* nombre);
using UltimoError = const char* (*)();

constexpr int kHttpContinuar = 100;   // HTTP_STATUS_CONTINUE
constexpr int kIppOkMaximo = 0x00FF;  // IPP_STATUS_OK .. successful-ok-*
const char* const kFormatoCrudo = "application/vnd.cups-raw";

struct Cups {
  CrearTrabajo crear = nullptr;
  IniciarDocumento iniciar = nullptr;
  EscribirDatos escribir = nullptr;
  TerminarDocumento terminar = nullptr;
  UltimoError ultimoError = nullptr;
  QString error;
  bool listo() const { return crear && iniciar && escribir && terminar; }
};

const Cups& cups() {
  static Cups c;
  static std::once_flag una;
  std::call_once(una, [] {
    static QLibrary lib(QStringLiteral("cups"), 2);
    if (!lib.load()) {
      c.error = lib.errorString();
      return;
    }
    c.crear = reinterpret_cast<CrearTrabajo>(lib.resolve("cupsCreateJob"));
    c.iniciar = reinterpret_cast<IniciarDocumento>(lib.resolve("cupsStartDocument"));
    c.escribir = reinterpret_cast<EscribirDatos>(lib.resolve("cupsWriteRequestData"));
    c.terminar = reinterpret_cast<TerminarDocumento>(lib.resolve("cupsFinishDocument"));
    c.ultimoError = reinterpret_cast<UltimoError>(lib.resolve("cupsLastErrorString"));
    if (!c.listo()) c.error = QStringLiteral("La biblioteca de impresión no ofrece los trabajos directos.");
  });
  return c;
}

QString errorCups(const Cups& c) {
  return c.ultimoError && c.ultimoError() ? QString::fromUtf8(c.ultimoError()) : QStringLiteral("error de CUPS");
}

}  // namespace

bool EnvioCrudoCups::EnviarCrudo(const QString& cola, const QString& titulo, const QByteArray& bytes,
                                 QString* error) {
  const Cups& c = cups();
  auto falla = [&](const QString& e) {
    if (error) *error = e;
    return false;
  };
  if (!c.listo()) return falla(QStringLiteral("No se pudo usar la biblioteca de impresión: ") + c.error);
  if (cola.trimmed().isEmpty()) return falla(QStringLiteral("No se indicó la impresora."));
  const QByteArray nombre = cola.trimmed().toUtf8();
  const QByteArray t = titulo.toUtf8();
  const int trabajo = c.crear(nullptr, nombre.constData(), t.constData(), 0, nullptr);
  if (trabajo <= 0) return falla(errorCups(c));
  if (c.iniciar(nullptr, nombre.constData(), trabajo, t.constData(), kFormatoCrudo, 1) != kHttpContinuar)
    return falla(errorCups(c));
  if (c.escribir(nullptr, bytes.constData(), static_cast<size_t>(bytes.size())) != kHttpContinuar) {
    c.terminar(nullptr, nombre.constData());
    return falla(errorCups(c));
  }
  if (c.terminar(nullptr, nombre.constData()) > kIppOkMaximo) return falla(errorCups(c));
  return true;
}
