#include "EscanerSANE.h"

#include <sane/sane.h>

#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "ConversionCuadrosEscaner.h"

namespace {

// The layer is process-wide: started by the first object, stopped by the
// last one.
std::mutex mutexCapa;
int objetosVivos = 0;
SANE_Int versionCapa = 0;
bool capaIniciada = false;

QString texto(SANE_String_Const s) { return s ? QString::fromUtf8(s) : QString(); }

QString motivo(SANE_Status s) { return QString::fromUtf8(sane_strstatus(s)); }

// Backends read on threads of their own and cancel them asynchronously
// when a scan fails or is cancelled. The C library loads its unwinder the
// first time a thread is cancelled, from inside that thread, under the
// loader's lock: a thread cancelled asynchronously at that moment dies with
// the lock held and the next library unload waits for ever. Cancelling one
// thread of ours first, at a safe point, has the unwinder loaded before any
// backend thread exists.
void CargarDesenrolladorCancelacion() {
  static std::once_flag una;
  std::call_once(una, [] {
    pthread_t hilo;
    if (pthread_create(&hilo, nullptr, [](void*) -> void* {
          for (;;) pause();
        }, nullptr) != 0)
      return;
    pthread_cancel(hilo);
    pthread_join(hilo, nullptr);
  });
}

constexpr SANE_Int kBloque = 64 * 1024;
// A picture is one frame, or three of one colour each.
constexpr size_t kMaximoCuadros = 3;

}  // namespace

EscanerSANE::EscanerSANE() {
  {
    std::lock_guard<std::mutex> l(mutexCapa);
    if (objetosVivos == 0) CargarDesenrolladorCancelacion();
    if (objetosVivos++ == 0) capaIniciada = sane_init(&versionCapa, nullptr) == SANE_STATUS_GOOD;
    iniciado_ = capaIniciada;
    version_ = versionCapa;
  }
  if (!iniciado_) return;
  const SANE_Device** lista = nullptr;
  if (sane_get_devices(&lista, SANE_FALSE) != SANE_STATUS_GOOD || !lista) return;
  for (int i = 0; lista[i]; ++i) {
    if (!lista[i]->name || !*lista[i]->name) continue;
    dispositivos_.append(
        {texto(lista[i]->name), texto(lista[i]->vendor), texto(lista[i]->model), texto(lista[i]->type)});
  }
}

EscanerSANE::~EscanerSANE() {
  std::lock_guard<std::mutex> l(mutexCapa);
  if (--objetosVivos == 0 && capaIniciada) {
    sane_exit();
    capaIniciada = false;
  }
}

QString EscanerSANE::Version() const {
  return QStringLiteral("%1.%2.%3")
      .arg(SANE_VERSION_MAJOR(version_))
      .arg(SANE_VERSION_MINOR(version_))
      .arg(SANE_VERSION_BUILD(version_));
}

void EscanerSANE::Cancelar() { cancelado_ = true; }

EscanerSANE::Resultado EscanerSANE::Adquirir(const QString& dispositivo, QImage& imagen, const Progreso& progreso) {
  error_.clear();
  cancelado_ = false;
  if (!iniciado_) {
    error_ = QStringLiteral("El sistema de escáneres no está disponible");
    return Resultado::Fallo;
  }
  if (abierto_) {
    error_ = QStringLiteral("Ya hay una captura en curso");
    return Resultado::Fallo;
  }
  SANE_Handle handle = nullptr;
  const QByteArray nombre = dispositivo.toUtf8();
  const SANE_Status s = sane_open(nombre.constData(), &handle);
  if (s != SANE_STATUS_GOOD || !handle) {
    error_ = QStringLiteral("No se pudo abrir el dispositivo %1: %2").arg(dispositivo, motivo(s));
    return Resultado::Fallo;
  }
  abierto_ = handle;
  const Resultado r = leerCuadros(handle, imagen, progreso);
  // A scan that stopped before its end may still have the backend's reader
  // thread producing data, and backends cancel that thread asynchronously:
  // one cancelled inside the C library's allocator leaves the allocator's
  // lock held for ever. A moment's pause lets the thread reach its blocking
  // write to the full pipe, where a cancellation is harmless.
  if (r != Resultado::Correcto) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // Ends the scan in every case (a finished one as well), then lets the
  // device go.
  sane_cancel(handle);
  abierto_ = nullptr;
  sane_close(handle);
  return r;
}

EscanerSANE::Resultado EscanerSANE::leerCuadros(void* h, QImage& imagen, const Progreso& progreso) {
  const auto handle = static_cast<SANE_Handle>(h);
  std::vector<CuadroEscaner> cuadros;
  std::vector<SANE_Byte> bloque(kBloque);
  qint64 leidosAntes = 0;
  for (;;) {
    if (cancelado_) return Resultado::Cancelado;
    SANE_Status s = sane_start(handle);
    if (s == SANE_STATUS_CANCELLED) return Resultado::Cancelado;
    if (s != SANE_STATUS_GOOD) {
      error_ = QStringLiteral("El escáner no pudo comenzar: %1").arg(motivo(s));
      return Resultado::Fallo;
    }
    // The parameters right after the start are the frame's: some devices
    // already tell the next frame's once the data is over.
    SANE_Parameters p{};
    s = sane_get_parameters(handle, &p);
    if (s != SANE_STATUS_GOOD) {
      error_ = QStringLiteral("El escáner no indicó el formato de la imagen: %1").arg(motivo(s));
      return Resultado::Fallo;
    }
    CuadroEscaner c;
    c.formato = p.format;
    c.ultimo = p.last_frame == SANE_TRUE;
    c.bytesPorLinea = p.bytes_per_line;
    c.pixelesPorLinea = p.pixels_per_line;
    c.lineas = p.lines;
    c.profundidad = p.depth;
    if (!ConversionCuadrosEscaner::ParametrosValidos(c, &error_)) return Resultado::Fallo;
    const qint64 maximo = ConversionCuadrosEscaner::BytesMaximos(c);
    const bool tresColores = c.formato != CuadroEscaner::Gris && c.formato != CuadroEscaner::RGB;
    const qint64 esperados = c.lineas > 0 ? qint64(c.lineas) * c.bytesPorLinea * (tresColores ? 3 : 1) : 0;

    qint64 sobrantes = 0, descartados = 0;
    for (;;) {
      SANE_Int n = 0;
      s = sane_read(handle, bloque.data(), kBloque, &n);
      if (s == SANE_STATUS_EOF) break;
      if (s == SANE_STATUS_CANCELLED) return Resultado::Cancelado;
      if (cancelado_ && s != SANE_STATUS_GOOD) return Resultado::Cancelado;
      if (s != SANE_STATUS_GOOD) {
        error_ = QStringLiteral("Error al leer del escáner: %1").arg(motivo(s));
        return Resultado::Fallo;
      }
      if (n < 0 || n > kBloque) {
        error_ = QStringLiteral("El escáner indicó un bloque de %1 bytes").arg(n);
        return Resultado::Fallo;
      }
      const qint64 cabe = maximo - c.datos.size();
      if (n > cabe) {
        if (c.lineas < 0) {
          // A device that never ends its lines would fill the memory.
          error_ = QStringLiteral("La imagen del escáner excede el tamaño permitido");
          return Resultado::Fallo;
        }
        // Past the lines it announced: left out, up to as much again.
        sobrantes += n - std::max<qint64>(cabe, 0);
        if (sobrantes > maximo) {
          error_ = QStringLiteral("El escáner envió más datos de los anunciados");
          return Resultado::Fallo;
        }
        n = SANE_Int(std::max<qint64>(cabe, 0));
      }
      // Once cancelled, the rest of the frame is read and left out: the
      // device is told to stop only when its reader has finished. Many SANE
      // backends read in a thread that a cancel stops wherever it is, and a
      // thread stopped inside the C library can leave it locked, so that the
      // program hangs at its next scan or when the layer stops.
      if (cancelado_) {
        descartados += n;
        if (descartados > maximo) break;
      } else {
        c.datos.append(reinterpret_cast<const char*>(bloque.data()), n);
      }
      if (progreso && !progreso(leidosAntes + c.datos.size(), esperados)) Cancelar();
    }
    if (cancelado_) return Resultado::Cancelado;
    leidosAntes += c.datos.size();
    cuadros.push_back(std::move(c));
    const CuadroEscaner& ultimo = cuadros.back();
    // A gray or colour frame is the whole picture; single colours come
    // until the last one (or the third).
    if (!tresColores || ultimo.ultimo || cuadros.size() >= kMaximoCuadros) break;
  }
  QImage resultado = ConversionCuadrosEscaner::Imagen(cuadros, &error_);
  if (resultado.isNull()) return Resultado::Fallo;
  imagen = resultado;
  return Resultado::Correcto;
}
