/*
 * Tests whether a TCP port of a host answers and tells the ways of failing apart. Probar resolves
 * the host into a list of addresses, tries them in order with probarUna and keeps the most
 * informative outcome, while Resolver stops after the lookup and Texto puts an outcome into words.
 * No data is sent; each socket is closed as soon as its attempt is decided.
 */
#include "PruebaTCP.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QList>
#include <cstring>

namespace {

struct Direccion {
  // sockaddr_storage has room for an address of either family, and largo tells connect how much of
  // it is used.
  sockaddr_storage sa{};
  socklen_t largo = 0;
  QString texto;
};

QList<Direccion> direcciones(const QString& host, quint16 puerto) {
  QList<Direccion> r;
  addrinfo pista{};
  pista.ai_family = AF_UNSPEC;
  // Asking for stream sockets alone keeps the resolver from listing an address once per socket
  // type.
  pista.ai_socktype = SOCK_STREAM;
  addrinfo* lista = nullptr;
  const QByteArray h = host.toUtf8();
  const QByteArray p = QByteArray::number(puerto);
  if (getaddrinfo(h.constData(), p.constData(), &pista, &lista) != 0) return r;
  for (addrinfo* a = lista; a; a = a->ai_next) {
    Direccion d;
    std::memcpy(&d.sa, a->ai_addr, a->ai_addrlen);
    d.largo = a->ai_addrlen;
    char buf[INET6_ADDRSTRLEN] = {};
    const void* origen = a->ai_family == AF_INET6
                             ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(a->ai_addr)->sin6_addr)
                             : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr);
    inet_ntop(a->ai_family, origen, buf, sizeof buf);
    d.texto = QString::fromLatin1(buf);
    bool repetida = false;
    // An address already in the list is dropped, as trying it twice would only double the wait.
    // The resolver's order is kept.
    for (const Direccion& x : std::as_const(r)) repetida = repetida || x.texto == d.texto;
    if (!repetida) r << d;
  }
  freeaddrinfo(lista);
  return r;
}

PruebaTCP::Resultado probarUna(const Direccion& d, int tiempoMs) {
  // Non-blocking, so that connect returns at once and poll can limit the wait; a blocking connect
  // would follow the system's own, much longer timeout.
  const int fd = socket(d.sa.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return PruebaTCP::Resultado::Inalcanzable;
  PruebaTCP::Resultado r = PruebaTCP::Resultado::Inalcanzable;
  int e = 0;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&d.sa), d.largo) == 0) {
    r = PruebaTCP::Resultado::Conectado;
  } else if (errno != EINPROGRESS) {
    e = errno;
  } else {
    pollfd p{fd, POLLOUT, 0};
    int n;
    // A signal can interrupt the wait; it then starts again with the full tiempoMs.
    do n = ::poll(&p, 1, tiempoMs);
    while (n < 0 && errno == EINTR);
    if (n == 0) {
      r = PruebaTCP::Resultado::TiempoAgotado;
    } else {
      // Being ready for writing means that the attempt has ended, not that it succeeded. SO_ERROR
      // holds the outcome, with 0 for a connection.
      socklen_t l = sizeof e;
      getsockopt(fd, SOL_SOCKET, SO_ERROR, &e, &l);
      if (e == 0) r = PruebaTCP::Resultado::Conectado;
    }
  }
  // Other errors, such as a missing route, keep the initial Inalcanzable.
  if (e == ECONNREFUSED) r = PruebaTCP::Resultado::Rechazado;
  else if (e == ETIMEDOUT) r = PruebaTCP::Resultado::TiempoAgotado;
  ::close(fd);
  return r;
}

}  // namespace

QStringList PruebaTCP::Resolver(const QString& host) {
  QStringList r;
  if (host.trimmed().isEmpty()) return r;
  // Port 0 is a filler here: only the addresses are used.
  for (const Direccion& d : direcciones(host, 0)) r << d.texto;
  return r;
}

PruebaTCP::Resultado PruebaTCP::Probar(const QString& host, quint16 puerto, int tiempoMs, QString* direccion) {
  if (direccion) direccion->clear();
  if (host.trimmed().isEmpty()) return Resultado::NombreNoResuelto;
  const QList<Direccion> lista = direcciones(host, puerto);
  if (lista.isEmpty()) return Resultado::NombreNoResuelto;
  // The most telling answer wins: a connection, then a refusal (something
  // answered), then silence.
  Resultado mejor = Resultado::Inalcanzable;
  // Ranks the outcomes for comparison. A refusal (2) followed by a timeout (1) stays Rechazado,
  // and direccion keeps the address that refused.
  auto rango = [](Resultado r) {
    switch (r) {
      case Resultado::Conectado: return 3;
      case Resultado::Rechazado: return 2;
      case Resultado::TiempoAgotado: return 1;
      default: return 0;
    }
  };
  bool primera = true;
  // The limit applies to each address, so three silent ones at 2000 ms take about 6 seconds.
  for (const Direccion& d : lista) {
    const Resultado r = probarUna(d, tiempoMs);
    // The first result is taken whatever its rank; otherwise an Inalcanzable, which ranks no
    // higher than the starting value, would leave direccion empty. On a tie the earlier address
    // stays.
    if (primera || rango(r) > rango(mejor)) {
      mejor = r;
      if (direccion) *direccion = d.texto;
    }
    primera = false;
    if (r == Resultado::Conectado) break;
  }
  return mejor;
}

QString PruebaTCP::Texto(Resultado r) {
  switch (r) {
    case Resultado::Conectado: return QStringLiteral("el servidor responde en el puerto");
    case Resultado::Rechazado:
      return QStringLiteral("conexión rechazada: el equipo responde pero nada escucha en ese puerto (¿el servidor "
                            "de base de datos está detenido o escucha solo en su propia dirección?)");
    case Resultado::TiempoAgotado:
      return QStringLiteral("tiempo agotado: nadie respondió (¿un cortafuegos bloquea el puerto, o el equipo está "
                            "apagado?)");
    case Resultado::Inalcanzable: return QStringLiteral("no hay ruta hacia el servidor desde este equipo");
    case Resultado::NombreNoResuelto: return QStringLiteral("no se pudo resolver el nombre del servidor");
  }
  // Reached only by a value outside the enumeration, since each named one returns above.
  return QString();
}
