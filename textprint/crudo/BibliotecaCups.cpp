/*
 * Prints through CUPS by resolving its functions at run time into one table shared by the whole
 * process. Calls fetch that table first and give up with a Spanish message when a needed function
 * is absent. A print goes through job creation, then opening, writing and finishing its single
 * document; a failure after creation saves the reason and then asks for the job to be cancelled.
 * Failure reasons come from the library's last status, which the next library call may replace, so
 * the order of those steps matters.
 */
#include "crudo/BibliotecaCups.h"

#include <QLibrary>

#include <mutex>
#include <vector>

namespace {

// The few calls of the library's public interface a raw job needs. The
// connection argument is null: the library's default server and the
// calling thread's default connection.
struct DestinoCups {
  // Must keep the field order and types of the library's cups_dest_t. The library allocates the
  // array and this struct is used to index it, so a changed size would misplace every destination
  // after the first.
  char* name;
  char* instance;
  int is_default;
  int num_options;
  void* options;
};
using ObtenerDestinos = int (*)(void* http, DestinoCups** destinos);
using LiberarDestinos = void (*)(int cantidad, DestinoCups* destinos);
using CrearTrabajo = int (*)(void* http, const char* nombre, const char* titulo, int numOpciones, void* opciones);
using IniciarDocumento = int (*)(void* http, const char* nombre, int trabajo, const char* documento,
                                 const char* formato, int ultimo);
using EscribirDatos = int (*)(void* http, const char* buffer, size_t largo);
using TerminarDocumento = int (*)(void* http, const char* nombre);
using CancelarTrabajo = int (*)(void* http, const char* nombre, int trabajo, int purgar);
using UltimoError = const char* (*)();
using UltimoEstado = int (*)();

constexpr int kHttpContinuar = 100;   // HTTP_STATUS_CONTINUE
constexpr int kIppOkMaximo = 0x00FF;  // IPP_STATUS_OK .. successful-ok-*
constexpr int kIppErrorServidor = 0x0500;  // server-error-*: unreachable, busy, failed
// Always raw: the queue's default format could send the bytes through a filter.
const char* const kFormatoCrudo = "application/vnd.cups-raw";

// The resolved functions, or null where a name was not found, and the reason when the set cannot
// be used.
struct Cups {
  ObtenerDestinos destinos = nullptr;
  LiberarDestinos liberar = nullptr;
  CrearTrabajo crear = nullptr;
  IniciarDocumento iniciar = nullptr;
  EscribirDatos escribir = nullptr;
  TerminarDocumento terminar = nullptr;
  CancelarTrabajo cancelar = nullptr;
  UltimoError ultimoError = nullptr;
  UltimoEstado ultimoEstado = nullptr;
  QString error;
  // cancelar and ultimoEstado are not required: the code that calls them tests for null, so
  // printing works without them, with no cancelling or only a general failure text.
  bool listo() const { return destinos && liberar && crear && iniciar && escribir && terminar; }
};

// The first call loads the library and later ones reuse the result, from whichever thread they
// come, since call_once makes the others wait. A failed load is remembered too: it is not tried
// again until the program restarts.
const Cups& cups() {
  static Cups c;
  static std::once_flag una;
  std::call_once(una, [] {
    // With version 2 given, QLibrary looks on Linux for libcups.so.2, the name present without
    // development packages.
    static QLibrary lib(QStringLiteral("cups"), 2);
    if (!lib.load()) {
      c.error = lib.errorString();
      // All pointers stay null here, so listo() is false and error holds the loader's reason.
      return;
    }
    c.destinos = reinterpret_cast<ObtenerDestinos>(lib.resolve("cupsGetDests2"));
    c.liberar = reinterpret_cast<LiberarDestinos>(lib.resolve("cupsFreeDests"));
    c.crear = reinterpret_cast<CrearTrabajo>(lib.resolve("cupsCreateJob"));
    c.iniciar = reinterpret_cast<IniciarDocumento>(lib.resolve("cupsStartDocument"));
    c.escribir = reinterpret_cast<EscribirDatos>(lib.resolve("cupsWriteRequestData"));
    c.terminar = reinterpret_cast<TerminarDocumento>(lib.resolve("cupsFinishDocument"));
    c.cancelar = reinterpret_cast<CancelarTrabajo>(lib.resolve("cupsCancelJob2"));
    c.ultimoError = reinterpret_cast<UltimoError>(lib.resolve("cupsLastErrorString"));
    c.ultimoEstado = reinterpret_cast<UltimoEstado>(lib.resolve("cupsLastError"));
    if (!c.listo()) c.error = QStringLiteral("La biblioteca de impresión no ofrece los trabajos directos.");
  });
  return c;
}

QString sinBiblioteca() {
  return QStringLiteral("No se pudo usar la biblioteca de impresión: ") + cups().error;
}

}  // namespace

bool BibliotecaCups::Disponible() { return cups().listo(); }

QString BibliotecaCups::ErrorCarga() { return cups().listo() ? QString() : cups().error; }

// Several statuses share one text where the user would do the same about them. An unlisted one
// shows its number as four hexadecimal digits: 0x0409 ends in "(código 0x0409)".
QString BibliotecaCups::TextoEstado(int estado) {
  switch (estado) {
    case 0x0400: return QStringLiteral("el servidor de impresión no entendió el pedido");
    case 0x0401:
    case 0x0403: return QStringLiteral("el servidor de impresión no permite a este usuario imprimir allí");
    case 0x0402:
    case 0x1000: return QStringLiteral("el servidor de impresión pide un usuario y una contraseña");
    case 0x0404: return QStringLiteral("la impresora no puede hacer ese trabajo");
    case 0x0405: return QStringLiteral("el servidor de impresión tardó demasiado en responder");
    case 0x0406:
    case 0x0407: return QStringLiteral("la impresora no existe en el servidor de impresión");
    case 0x0408: return QStringLiteral("el trabajo es demasiado grande para la impresora");
    case 0x040A: return QStringLiteral("la impresora no acepta documentos de este tipo");
    case 0x0500: return QStringLiteral("el servidor de impresión tuvo un error interno");
    case 0x0501:
    case 0x0503: return QStringLiteral("el servidor de impresión no ofrece esa operación");
    case 0x0502: return QStringLiteral("el servidor de impresión de este equipo no responde (no está instalado o no está en marcha)");
    case 0x0504: return QStringLiteral("la impresora tiene un error (papel, tapa o conexión)");
    case 0x0505: return QStringLiteral("la impresora tuvo un error pasajero; intente de nuevo");
    case 0x0506: return QStringLiteral("la impresora no está aceptando trabajos");
    case 0x0507: return QStringLiteral("la impresora está ocupada; intente de nuevo");
    case 0x0508: return QStringLiteral("el trabajo fue cancelado");
    case 0x1001: return QStringLiteral("no se pudo establecer la conexión segura con el servidor de impresión");
    case 0x1002: return QStringLiteral("el servidor de impresión pide una conexión cifrada");
    default: break;
  }
  // Negative stands for an unknown status: UltimoError passes -1 when the library offers no status
  // function.
  if (estado < 0) return QStringLiteral("el servidor de impresión rechazó el trabajo");
  return QStringLiteral("el servidor de impresión rechazó el trabajo (código 0x%1)")
      .arg(estado, 4, 16, QLatin1Char('0'));
}

// Call it right after the failing call and on the same thread, because CUPS keeps the last status
// per thread and later calls overwrite it.
QString BibliotecaCups::UltimoError() {
  // The library's own text is English and speaks of its sockets and
  // files: the user is told what its status means for the printer.
  const Cups& c = cups();
  return TextoEstado(c.ultimoEstado ? c.ultimoEstado() : -1);
}

// Both lists are emptied before anything can fail, so a false result never leaves old names
// behind. error is written only on failure.
bool BibliotecaCups::Destinos(QStringList& nombres, QString& predeterminada, QString& error) {
  const Cups& c = cups();
  nombres.clear();
  predeterminada.clear();
  if (!c.listo()) {
    error = sinBiblioteca();
    return false;
  }
  DestinoCups* d = nullptr;
  const int n = c.destinos(nullptr, &d);
  // No queue at all is an answer; a server that could not be asked is not.
  if (n <= 0 && c.ultimoEstado && c.ultimoEstado() >= kIppErrorServidor) {
    if (d) c.liberar(n, d);
    error = UltimoError();
    return false;
  }
  for (int i = 0; i < n; ++i) {
    // An instance is a set of options on a queue, not a queue of its own.
    if (!d[i].name || (d[i].instance && *d[i].instance)) continue;
    const QString nombre = QString::fromUtf8(d[i].name);
    nombres.append(nombre);
    // predeterminada stays empty when none of the listed queues carries the default flag.
    if (d[i].is_default) predeterminada = nombre;
  }
  // The names were copied into QString above, so the library's array can be released here.
  if (d) c.liberar(n, d);
  return true;
}

const char* BibliotecaCups::FormatoCrudo() { return kFormatoCrudo; }

int BibliotecaCups::CrearTrabajo(const QByteArray& cola, const QByteArray& titulo,
                                 const QList<QPair<QByteArray, QByteArray>>& opciones, QString& error) {
  const Cups& c = cups();
  if (!c.listo()) {
    error = sinBiblioteca();
    return 0;
  }
  // cups_option_t: a name and a value, both texts the call only reads.
  struct OpcionCups {
    char* name;
    char* value;
  };
  // The struct wants writable pointers, and data() on this copy detaches it from the caller's byte
  // arrays.
  QList<QPair<QByteArray, QByteArray>> copia = opciones;  // kept alive for the call
  std::vector<OpcionCups> o;
  // o holds only pointers into copia, so copia must not change until crear has returned.
  for (auto& [nombre, valor] : copia) o.push_back({nombre.data(), valor.data()});
  const int trabajo =
      c.crear(nullptr, cola.constData(), titulo.constData(), static_cast<int>(o.size()), o.empty() ? nullptr : o.data());
  // Job numbers are positive; zero or less means that no job exists and there is nothing to
  // cancel.
  if (trabajo <= 0) {
    error = UltimoError();
    return 0;
  }
  return trabajo;
}

// Expects a job from CrearTrabajo that has no document yet. On failure the job is already
// cancelled, so the caller need not do it. Empty data skips the write, but the document is still
// opened and finished.
bool BibliotecaCups::EnviarDocumento(const QByteArray& cola, int trabajo, const QByteArray& documento,
                                     const QByteArray& formato, const QByteArray& datos, QString& error) {
  const Cups& c = cups();
  if (!c.listo()) {
    error = sinBiblioteca();
    return false;
  }
  // The final 1 marks this as the job's last document, so the server need not wait for more.
  if (c.iniciar(nullptr, cola.constData(), trabajo, documento.constData(), formato.constData(), 1) != kHttpContinuar) {
    error = UltimoError();
    CancelarTrabajo(cola, trabajo);
    return false;
  }
  // The document's request is open from here until it is finished: a
  // failure finishes it (the connection is then free again) and the job,
  // its document short, is cancelled.
  if (!datos.isEmpty() &&
      c.escribir(nullptr, datos.constData(), static_cast<size_t>(datos.size())) != kHttpContinuar) {
    // The reason is taken before terminar and the cancel, either of which could replace the last
    // status.
    error = UltimoError();
    c.terminar(nullptr, cola.constData());
    CancelarTrabajo(cola, trabajo);
    return false;
  }
  // The whole range 0x0000 to 0x00FF is success: 0x0001, which reports ignored or substituted
  // attributes, still counts as accepted.
  if (c.terminar(nullptr, cola.constData()) > kIppOkMaximo) {
    error = UltimoError();
    CancelarTrabajo(cola, trabajo);
    return false;
  }
  return true;
}

void BibliotecaCups::CancelarTrabajo(const QByteArray& cola, int trabajo) {
  const Cups& c = cups();
  // The test on the number matters: CUPS reads 0 as the current job and -1 as all jobs of the
  // queue. The final 1 purges the job instead of only cancelling it. The result is not looked at,
  // so a failed cancel goes unreported.
  if (c.cancelar && trabajo > 0) c.cancelar(nullptr, cola.constData(), trabajo, 1);
}

// titulo names both the job and its document. Nothing is cancelled here, because EnviarDocumento
// does so itself when it fails.
int BibliotecaCups::ImprimirDocumento(const QByteArray& cola, const QByteArray& titulo, const QByteArray& formato,
                                      const QByteArray& datos, const QList<QPair<QByteArray, QByteArray>>& opciones,
                                      QString& error) {
  const int trabajo = CrearTrabajo(cola, titulo, opciones, error);
  if (trabajo <= 0) return 0;
  return EnviarDocumento(cola, trabajo, titulo, formato, datos, error) ? trabajo : 0;
}
