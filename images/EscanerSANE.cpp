#include "EscanerSANE.h"

#include <sane/sane.h>

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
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
// How long a reader told to stop may take to stop its device and end.
constexpr int kEsperaLectorMs = 5000;

// What the reader process sends: one tag, then its fields (native ints).
enum Aviso : char {
  kParametros = 'P',  // a frame starts: six ints of its layout
  kDatos = 'D',       // an int n, then n bytes of the frame
  kFinCuadro = 'F',   // the frame is over
  kEstado = 'S',      // a step failed: an int step, an int SANE status
  kCancelado = 'C',   // the reader stopped as told
  kFin = 'Z',         // the picture is over
};
enum Paso : int { kAbrir = 0, kComenzar = 1, kFormato = 2, kLeer = 3 };

bool enviar(int fd, const void* datos, size_t n) {
  const char* p = static_cast<const char*>(datos);
  while (n > 0) {
    const ssize_t e = ::send(fd, p, n, MSG_NOSIGNAL);
    if (e < 0 && errno == EINTR) continue;
    if (e <= 0) return false;
    p += e;
    n -= size_t(e);
  }
  return true;
}

bool enviarAviso(int fd, char tag, std::initializer_list<int> enteros, const void* datos = nullptr, size_t n = 0) {
  std::vector<char> m(1 + enteros.size() * sizeof(int) + n);
  m[0] = tag;
  size_t i = 1;
  for (int e : enteros) {
    std::memcpy(m.data() + i, &e, sizeof e);
    i += sizeof e;
  }
  if (n) std::memcpy(m.data() + i, datos, n);
  return enviar(fd, m.data(), m.size());
}

// The program said stop (a byte), or went away.
bool seMandoParar(int fd) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0;
}

// The reader process: opens the device, reads the picture frame by frame
// and sends it; stops when told. Never returns.
[[noreturn]] void Lector(const QByteArray& nombre, int fd) {
  SANE_Handle handle = nullptr;
  SANE_Status s = sane_open(nombre.constData(), &handle);
  if (s != SANE_STATUS_GOOD || !handle) {
    enviarAviso(fd, kEstado, {kAbrir, int(s)});
    ::_exit(0);
  }
  std::vector<SANE_Byte> bloque(kBloque);
  bool completo = false;
  for (size_t cuadros = 0;;) {
    if (seMandoParar(fd)) {
      enviarAviso(fd, kCancelado, {});
      break;
    }
    s = sane_start(handle);
    if (s != SANE_STATUS_GOOD) {
      enviarAviso(fd, kEstado, {kComenzar, int(s)});
      break;
    }
    // The parameters right after the start are the frame's: some devices
    // already tell the next frame's once the data is over.
    SANE_Parameters p{};
    s = sane_get_parameters(handle, &p);
    if (s != SANE_STATUS_GOOD) {
      enviarAviso(fd, kEstado, {kFormato, int(s)});
      break;
    }
    CuadroEscaner c;
    c.formato = p.format;
    c.ultimo = p.last_frame == SANE_TRUE;
    c.bytesPorLinea = p.bytes_per_line;
    c.pixelesPorLinea = p.pixels_per_line;
    c.lineas = p.lines;
    c.profundidad = p.depth;
    if (!enviarAviso(fd, kParametros,
                     {c.formato, c.ultimo ? 1 : 0, c.bytesPorLinea, c.pixelesPorLinea, c.lineas, c.profundidad}))
      break;
    // Once told to stop, the rest of the frame is read and left out: the
    // device is stopped only when its reader has finished (up to as much
    // as the frame may hold).
    const qint64 maximo = ConversionCuadrosEscaner::ParametrosValidos(c, nullptr)
                              ? ConversionCuadrosEscaner::BytesMaximos(c)
                              : 0;
    bool parar = false, fallo = false;
    qint64 descartados = 0;
    for (;;) {
      SANE_Int n = 0;
      s = sane_read(handle, bloque.data(), kBloque, &n);
      if (s == SANE_STATUS_EOF) break;
      if (s != SANE_STATUS_GOOD) {
        if (!parar) enviarAviso(fd, kEstado, {kLeer, int(s)});
        fallo = true;
        break;
      }
      if (parar) {
        descartados += std::max<SANE_Int>(n, 0);
        if (descartados > maximo) break;
        continue;
      }
      if (!enviarAviso(fd, kDatos, {int(n)}, bloque.data(), n >= 0 && n <= kBloque ? size_t(n) : 0)) {
        fallo = true;
        break;
      }
      parar = seMandoParar(fd);
    }
    if (parar) {
      enviarAviso(fd, kCancelado, {});
      break;
    }
    if (fallo || !enviarAviso(fd, kFinCuadro, {})) break;
    ++cuadros;
    const bool tresColores = c.formato != CuadroEscaner::Gris && c.formato != CuadroEscaner::RGB;
    if (!tresColores || c.ultimo || cuadros >= kMaximoCuadros) {
      completo = enviarAviso(fd, kFin, {});
      break;
    }
  }
  // A scan that stopped before its end may still have the backend's reader
  // thread producing data, and backends cancel that thread asynchronously:
  // a moment's pause lets it reach its blocking write to the full pipe,
  // where a cancellation is harmless. Should it hang all the same, only
  // this process hangs, and the program kills it.
  if (!completo) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  sane_cancel(handle);
  sane_close(handle);
  ::_exit(0);
}

// Waits for the reader to end, reading and dropping what it still sends,
// at most kEsperaLectorMs; then kills it.
void TerminarLector(pid_t pid, int fd) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEsperaLectorMs);
  std::vector<char> basura(kBloque);
  bool abierto = true;
  int estado = 0;
  for (;;) {
    const pid_t w = ::waitpid(pid, &estado, WNOHANG);
    if (w == pid || (w < 0 && errno != EINTR)) return;
    if (std::chrono::steady_clock::now() >= limite) break;
    if (!abierto) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    pollfd p{fd, POLLIN, 0};
    const int r = ::poll(&p, 1, 10);
    if (r > 0) {
      const ssize_t n = ::read(fd, basura.data(), basura.size());
      if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) abierto = false;
    }
  }
  ::kill(pid, SIGKILL);
  while (::waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
  }
}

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
  int par[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, par) != 0) {
    error_ = QStringLiteral("No se pudo preparar la lectura del escáner: %1").arg(QString::fromLocal8Bit(strerror(errno)));
    return Resultado::Fallo;
  }
  const QByteArray nombre = dispositivo.toUtf8();
  const pid_t pid = ::fork();
  if (pid < 0) {
    error_ = QStringLiteral("No se pudo preparar la lectura del escáner: %1").arg(QString::fromLocal8Bit(strerror(errno)));
    ::close(par[0]);
    ::close(par[1]);
    return Resultado::Fallo;
  }
  if (pid == 0) {
    ::close(par[0]);
    Lector(nombre, par[1]);
  }
  ::close(par[1]);
  abierto_ = true;
  const Resultado r = recibirCuadros(par[0], dispositivo, imagen, progreso);
  // A reader that has not finished is told to stop; it is waited for a
  // moment and killed if it does not end.
  if (r != Resultado::Correcto) {
    const char parar = 1;
    enviar(par[0], &parar, 1);
  }
  TerminarLector(pid, par[0]);
  ::close(par[0]);
  abierto_ = false;
  return r;
}

EscanerSANE::Resultado EscanerSANE::recibirCuadros(int fd, const QString& dispositivo, QImage& imagen,
                                                  const Progreso& progreso) {
  bool avisado = false;
  auto avisarSiCancelado = [&] {
    if (!cancelado_ || avisado) return;
    const char parar = 1;
    enviar(fd, &parar, 1);
    avisado = true;
  };
  // Exactly n bytes from the reader; false when it ended first. While it
  // waits, a cancel from another thread is passed on.
  auto leer = [&](void* destino, size_t n) {
    char* p = static_cast<char*>(destino);
    while (n > 0) {
      // Once cancelled nothing more is waited for: the reader is told to
      // stop, and killed if it does not (its device may never answer).
      avisarSiCancelado();
      if (cancelado_) return false;
      pollfd e{fd, POLLIN, 0};
      const int r = ::poll(&e, 1, 100);
      if (r < 0 && errno != EINTR) return false;
      if (r <= 0) continue;
      const ssize_t leidos = ::read(fd, p, n);
      if (leidos < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (leidos <= 0) return false;
      p += leidos;
      n -= size_t(leidos);
    }
    return true;
  };
  auto entero = [&](int& v) { return leer(&v, sizeof v); };

  std::vector<CuadroEscaner> cuadros;
  std::vector<char> bloque(kBloque);
  CuadroEscaner c;
  bool enCuadro = false;
  qint64 leidosAntes = 0, maximo = 0, esperados = 0, sobrantes = 0;
  for (;;) {
    char tag = 0;
    if (!leer(&tag, 1)) {
      if (cancelado_) return Resultado::Cancelado;
      error_ = QStringLiteral("La lectura del escáner terminó antes de la imagen");
      return Resultado::Fallo;
    }
    switch (tag) {
      case kEstado: {
        int paso = 0, estado = 0;
        if (!entero(paso) || !entero(estado)) continue;  // the reader ended: told above
        const auto st = SANE_Status(estado);
        if (st == SANE_STATUS_CANCELLED || (cancelado_ && paso == kLeer)) return Resultado::Cancelado;
        switch (paso) {
          case kAbrir:
            error_ = QStringLiteral("No se pudo abrir el dispositivo %1: %2").arg(dispositivo, motivo(st));
            break;
          case kComenzar:
            error_ = QStringLiteral("El escáner no pudo comenzar: %1").arg(motivo(st));
            break;
          case kFormato:
            error_ = QStringLiteral("El escáner no indicó el formato de la imagen: %1").arg(motivo(st));
            break;
          default:
            error_ = QStringLiteral("Error al leer del escáner: %1").arg(motivo(st));
        }
        return Resultado::Fallo;
      }
      case kCancelado:
        return Resultado::Cancelado;
      case kParametros: {
        int v[6];
        bool completos = true;
        for (int& x : v) completos = completos && entero(x);
        if (!completos) continue;
        c = CuadroEscaner();
        c.formato = v[0];
        c.ultimo = v[1] != 0;
        c.bytesPorLinea = v[2];
        c.pixelesPorLinea = v[3];
        c.lineas = v[4];
        c.profundidad = v[5];
        if (!ConversionCuadrosEscaner::ParametrosValidos(c, &error_)) return Resultado::Fallo;
        maximo = ConversionCuadrosEscaner::BytesMaximos(c);
        const bool tresColores = c.formato != CuadroEscaner::Gris && c.formato != CuadroEscaner::RGB;
        esperados = c.lineas > 0 ? qint64(c.lineas) * c.bytesPorLinea * (tresColores ? 3 : 1) : 0;
        sobrantes = 0;
        enCuadro = true;
        break;
      }
      case kDatos: {
        int n = 0;
        if (!entero(n)) continue;
        if (!enCuadro || n < 0 || n > kBloque) {
          error_ = QStringLiteral("El escáner indicó un bloque de %1 bytes").arg(n);
          return Resultado::Fallo;
        }
        if (!leer(bloque.data(), size_t(n))) continue;
        if (cancelado_) break;  // left out: the reader is stopping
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
          n = int(std::max<qint64>(cabe, 0));
        }
        c.datos.append(bloque.data(), n);
        if (progreso && !progreso(leidosAntes + c.datos.size(), esperados)) Cancelar();
        avisarSiCancelado();
        break;
      }
      case kFinCuadro:
        if (!enCuadro) {
          error_ = QStringLiteral("La lectura del escáner terminó antes de la imagen");
          return Resultado::Fallo;
        }
        enCuadro = false;
        if (cancelado_) break;  // the reader says so at its next frame or end
        leidosAntes += c.datos.size();
        cuadros.push_back(std::move(c));
        c = CuadroEscaner();
        break;
      case kFin: {
        if (cancelado_) return Resultado::Cancelado;
        QImage resultado = ConversionCuadrosEscaner::Imagen(cuadros, &error_);
        if (resultado.isNull()) return Resultado::Fallo;
        imagen = resultado;
        return Resultado::Correcto;
      }
      default:
        error_ = QStringLiteral("La lectura del escáner envió datos que no se entienden");
        return Resultado::Fallo;
    }
  }
}
