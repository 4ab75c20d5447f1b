/*
 * Runs four tests in a fixed order, and the tests share what they learn through datos_. The name
 * test splits the connection string into datos_ and adds the resolved addresses, so it must run
 * before the port test and the database test, which read it. Each test fills one Prueba and passes
 * it to Registrar before returning it. EjecutarDiagnostico chains them and skips the last two when
 * the name test fails.
 */
#include "DiagnosticoConexion.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QVariant>

#include "AperturaConexion.h"
#include "CadenaConexion.h"
#include "CadenasDBCnxManager.h"
#include "ConstructorCadenaConexion.h"
#include "EstadoDBCnxManager.h"
#include "PruebaTCP.h"
#include "RegistroDBCnxManager.h"
#include "ValidacionConexion.h"
#include "clsZelVuzazir.h"
#include "registro/enumTipoDatos.h"

namespace {

const QString kSitioPredeterminado = QStringLiteral("deb.debian.org:80");

// Text that is not an IP address gives a null QHostAddress and counts as not loopback.
bool esLoopback(const QString& ip) {
  const QHostAddress a(ip);
  return !a.isNull() && a.isLoopback();
}

// A socket outranks the host name. Port 0 is left out of the line, which is the case of an
// embedded database, where Servidor holds a file path.
QString lineaServidor(const DiagnosticoConexion::DatosServidor& d) {
  if (!d.Socket.isEmpty()) return QStringLiteral("Servidor: este equipo, Socket: ") + d.Socket;
  QString t = QStringLiteral("Servidor: ") + d.Servidor;
  if (d.Puerto) t += QStringLiteral(", Puerto: ") + QString::number(d.Puerto);
  return t;
}

}  // namespace

DiagnosticoConexion::DiagnosticoConexion(const QString& cadenaConexion) : cadena_(cadenaConexion) {}

QString DiagnosticoConexion::Titulo(int numero) {
  if (numero < kInternet || numero > kBaseDeDatos) return QString();
  // The titles are consecutive texts, so number 2 reads 63632. The four numbers use up 63630 to
  // 63633, and PruebaResolucionNombre uses 63634 for an empty connection string, so a fifth title
  // cannot simply follow on.
  return CadenasDBCnxManager::texto(63630 + numero);
}

QString DiagnosticoConexion::SitioInternet() {
  // A site of the installation's own network can stand in (tests, closed
  // networks).
  const QString entorno = qEnvironmentVariable("VELMORA_SITIO_INTERNET").trimmed();
  // A variable holding only blanks counts as unset, because the value is trimmed first.
  if (!entorno.isEmpty()) return entorno;
  QVariant v;
  EstadoDBCnxManager::actual().Vuzazir().Registro_GetValor(QStringLiteral("Diagnostico"),
                                                           QStringLiteral("Sitio Internet"), v, eCadena,
                                                           kSitioPredeterminado);
  const QString s = v.toString().trimmed();
  // A setting stored blank also falls back to the default site, which the default passed to
  // Registro_GetValor does not ensure by itself.
  return s.isEmpty() ? kSitioPredeterminado : s;
}

DiagnosticoConexion::DatosServidor DiagnosticoConexion::ExtraerServidor(const QString& cadena) {
  DatosServidor d;
  // Line breaks are removed wherever they stand, so a string wrapped over several lines is read as
  // one.
  const QString limpia = QString(cadena).remove(u'\r').remove(u'\n').trimmed();
  if (limpia.isEmpty()) return d;
  if (ConstructorCadenaConexion::EsEmbebida(limpia)) {
    // The file path goes into Servidor and Puerto stays 0. Returning here keeps the path away from
    // the host and port parsing below.
    d.Servidor = CadenaConexion::leer(limpia).valor(QStringLiteral("Data Source"));
    return d;
  }
  const DatosServidorSQL s = ConstructorCadenaConexion::LeerServidor(limpia);
  d.Socket = s.Socket;
  // With a socket the name is only for display and Puerto stays 0, as the block below is skipped.
  d.Servidor = s.Socket.isEmpty() ? s.Servidor : QStringLiteral("localhost");
  // A value typed as "host:port" in the server key also counts.
  if (s.Socket.isEmpty() && !d.Servidor.isEmpty()) {
    QString host;
    quint16 puerto = s.Puerto;
    if (ConstructorCadenaConexion::LeerDireccion(d.Servidor, host, puerto)) {
      d.Servidor = host;
      d.Puerto = puerto;
    }
    const CadenaConexion c = CadenaConexion::leer(limpia);
    // The key must be looked for by name: s.Puerto starts at 3306 even when no port was written,
    // so its value cannot tell the two cases apart. With "db1:3307" as server and Port=3310, the
    // port key wins and 3310 is used.
    if (c.contiene(QStringLiteral("Port")) || c.contiene(QStringLiteral("Puerto"))) d.Puerto = s.Puerto;
    // Reached with 0 when the server value could not be read as an address and there is no port
    // key.
    if (!d.Puerto) d.Puerto = ConstructorCadenaConexion::kPuertoPredeterminado;
  }
  return d;
}

QString DiagnosticoConexion::ObtenerMAC(const QString& ip) {
  // The table read below lists IPv4 neighbours only, so a name or an IPv6 address ends here.
  if (QHostAddress(ip).protocol() != QAbstractSocket::IPv4Protocol) return QString();
  QFile f(QStringLiteral("/proc/net/arp"));
  if (!f.open(QIODevice::ReadOnly)) return QString();
  f.readLine();  // the header
  while (!f.atEnd()) {
    // Collapsing the column padding puts the IP address at index 0 and the hardware address at
    // index 3. A row with aa:bb:cc:dd:ee:ff there returns AA-BB-CC-DD-EE-FF.
    const QStringList campos = QString::fromLatin1(f.readLine()).simplified().split(u' ');
    if (campos.size() < 4 || campos[0] != ip) continue;
    const QString mac = campos[3].toUpper();
    // The system lists a neighbour that did not answer with zeros, so this is reported as unknown.
    if (mac == QLatin1String("00:00:00:00:00:00")) return QString();
    return QString(mac).replace(u':', u'-');
  }
  return QString();
}

DiagnosticoConexion::Prueba DiagnosticoConexion::PruebaInternet() {
  // A test starts as run and not passed, so a branch that sets only the detail reports a failure.
  Prueba p{kInternet, Titulo(kInternet), true, false, {}};
  const QString sitio = SitioInternet();
  QString host;
  quint16 puerto = 80;
  if (!ConstructorCadenaConexion::LeerDireccion(sitio, host, puerto)) {
    p.detalle = QStringLiteral("Sitio de prueba no válido: ") + sitio;
  } else {
    // A site written without a port is tested on 80, whatever LeerDireccion left in puerto.
    if (!sitio.contains(u':')) puerto = 80;
    const PruebaTCP::Resultado r = PruebaTCP::Probar(host, puerto, tiempoMs_);
    p.exito = r == PruebaTCP::Resultado::Conectado;
    p.detalle = QStringLiteral("Servidor ") + sitio + QStringLiteral(": ") + PruebaTCP::Texto(r);
  }
  Registrar(p);
  return p;
}

DiagnosticoConexion::Prueba DiagnosticoConexion::PruebaResolucionNombre() {
  Prueba p{kResolucionNombre, Titulo(kResolucionNombre), true, false, {}};
  // Replacing the whole structure also drops the addresses found by an earlier run.
  datos_ = ExtraerServidor(cadena_);
  if (cadena_.trimmed().isEmpty()) {
    p.detalle = CadenasDBCnxManager::texto(63634);
  } else if (ConstructorCadenaConexion::EsEmbebida(cadena_)) {
    const QFileInfo archivo(datos_.Servidor);
    // An embedded database has no name to resolve, so a readable file takes the place of that
    // check. A directory with that name fails.
    p.exito = archivo.isFile() && archivo.isReadable();
    p.detalle = QStringLiteral("Base de datos en este equipo: ") + datos_.Servidor +
                (p.exito ? QString() : QStringLiteral("\r\nEl archivo no existe o no se puede leer."));
  } else if (!datos_.Socket.isEmpty()) {
    // This shows only that the socket's path exists. Whether the server answers on it is left to
    // the database test.
    p.exito = QFileInfo::exists(datos_.Socket);
    p.detalle = lineaServidor(datos_) +
                (p.exito ? QString() : QStringLiteral("\r\nEl socket del servidor no existe: ¿está detenido?"));
  } else {
    p.detalle = QStringLiteral("Nombre de servidor: ") + datos_.Servidor + QStringLiteral(", Puerto: ") +
                QString::number(datos_.Puerto) + u'.';
    const QStringList ips = PruebaTCP::Resolver(datos_.Servidor);
    if (ips.isEmpty()) {
      p.detalle += QStringLiteral("\r\nError al intentar obtener la dirección IP del servidor, verifique que el mismo "
                                  "esté accesible y que no se le haya cambiado el nombre de red.");
    } else {
      // The detail lists every address found, but only the first is kept and looked up in the
      // neighbour table. The port test connects by name, not with this address.
      datos_.DireccionIP = ips.first();
      p.exito = true;
      p.detalle += QStringLiteral("\r\nDirección IP del Servidor: ") + ips.join(QStringLiteral(", "));
      if (!esLoopback(datos_.DireccionIP)) {
        datos_.DireccionMAC = ObtenerMAC(datos_.DireccionIP);
        // A server behind a router has no entry here: that is no fault.
        if (!datos_.DireccionMAC.isEmpty())
          p.detalle += QStringLiteral("\r\nDirección MAC del Servidor: ") + datos_.DireccionMAC +
                       QStringLiteral("\r\nFavor verifique si estos parámetros coinciden con el servidor para "
                                      "descartar \"IP spoofing\" o \"ARP poisoning\".");
      }
    }
  }
  Registrar(p);
  return p;
}

DiagnosticoConexion::Prueba DiagnosticoConexion::PruebaConexionIP() {
  Prueba p{kConexionIP, Titulo(kConexionIP), true, false, {}};
  if (ConstructorCadenaConexion::EsEmbebida(cadena_) || !datos_.Socket.isEmpty()) {
    // Nothing is contacted here. It passes because a local file or socket needs no port to answer.
    p.exito = true;
    p.detalle = QStringLiteral("Conectividad: no se necesita la red para llegar a la base de datos.");
  } else {
    QString direccion;
    const PruebaTCP::Resultado r = PruebaTCP::Probar(datos_.Servidor, datos_.Puerto, tiempoMs_, &direccion);
    p.exito = r == PruebaTCP::Resultado::Conectado;
    p.detalle = QStringLiteral("Conectividad con ") + (direccion.isEmpty() ? datos_.Servidor : direccion) +
                QStringLiteral(", puerto ") + QString::number(datos_.Puerto) + QStringLiteral(": ") +
                PruebaTCP::Texto(r) + u'.';
  }
  Registrar(p);
  return p;
}

QString DiagnosticoConexion::ExplicarFallo(const QString& cadenaConexion, int numeroError, const QString& textoServidor) {
  // The server's text goes through SinSecretos before it can be quoted in the explanation.
  return AperturaConexion::explicarFallo(cadenaConexion, numeroError,
                                         RegistroDBCnxManager::SinSecretos(textoServidor));
}

DiagnosticoConexion::Prueba DiagnosticoConexion::PruebaConexionBaseDeDatos() {
  Prueba p{kBaseDeDatos, Titulo(kBaseDeDatos), true, false, {}};
  if (cadena_.trimmed().isEmpty()) {
    p.detalle = QStringLiteral("No se ha definido una cadena de conexión. Se recomienda reinstalar el programa.");
  } else {
    // The real connection uses the complete cadena_; datos_ only supplies the heading line of the
    // detail.
    const ValidacionConexion::Resultado r = ValidacionConexion::ValidarConexion(cadena_);
    p.exito = r.valida;
    p.detalle = lineaServidor(datos_) + QStringLiteral("\r\nIntentando conexión: ") +
                (r.valida ? QStringLiteral("OK.") : QStringLiteral("Fallido.")) + QStringLiteral("\r\n") + r.texto();
    p.registro = r.textoServidor;
  }
  Registrar(p);
  return p;
}

QList<DiagnosticoConexion::Prueba> DiagnosticoConexion::EjecutarDiagnostico() {
  QList<Prueba> r;
  r << PruebaInternet() << PruebaResolucionNombre();
  // r.back() is the name test. A failed Internet test does not stop the others, so a server on the
  // local network is still diagnosed.
  if (r.back().exito) {
    r << PruebaConexionIP() << PruebaConexionBaseDeDatos();
  } else {
    // The skipped tests still take their places, so the list has four entries and each index
    // equals its Numero. They are not logged, since only the tests themselves call Registrar.
    r << Prueba{kConexionIP, Titulo(kConexionIP), false, false, {}}
      << Prueba{kBaseDeDatos, Titulo(kBaseDeDatos), false, false, {}};
  }
  return r;
}

void DiagnosticoConexion::Registrar(const Prueba& p) const {
  const QString texto = QStringLiteral("Resultado de Prueba Diagnóstico Conexión: ") +
                        (p.exito ? QStringLiteral("OK") : QStringLiteral("Fallido")) + QStringLiteral("\r\n\r\n") +
                        p.titulo + QStringLiteral("\r\n\r\n") + p.detalle +
                        (p.registro.isEmpty() ? QString() : QStringLiteral("\r\n\r\nDetalle del servidor: ") + p.registro);
  auto& estado = EstadoDBCnxManager::actual();
  // SinSecretos is applied to the finished text, so the title, the detail and the driver's words
  // all pass through it. Anything added to the entry must be joined before this call.
  estado.Vuzazir().Eventos_RegistrarMensaje(p.exito ? 4 : 1, RegistroDBCnxManager::SinSecretos(texto),
                                            estado.NombreProducto);
}
