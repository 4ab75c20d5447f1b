/*
 * Builds connection strings from checked values and reads them back into their parts. The three
 * name checks are the gate: Servidor and ConCatalogo write a string only after its values pass,
 * and LeerDireccion uses the same host check on typed text. Output parameters are written only on
 * success, so a caller's earlier values survive a refusal.
 */
#include "ConstructorCadenaConexion.h"

#include <QHostAddress>
#include <QRegularExpression>

#include "CadenaConexion.h"

namespace {

const QString kProveedorEmbebido = QStringLiteral("QSQLITE");
const QString kProveedorServidor = QStringLiteral("QMYSQL");

bool fallar(QString* error, const QString& motivo) {
  if (error) *error = motivo;
  return false;
}

// Refuses 0, 65536, signs below zero and empty text, and then leaves puerto as it was;
// LeerServidor relies on that to keep the default of its structure.
bool leerPuerto(const QString& texto, quint16& puerto) {
  bool ok = false;
  const uint n = texto.toUInt(&ok);
  if (!ok || n < 1 || n > 65535) return false;
  puerto = static_cast<quint16>(n);
  return true;
}

}  // namespace

QString ConstructorCadenaConexion::Embebida(const QString& archivo) {
  CadenaConexion c;
  c.establecer(QStringLiteral("Provider"), kProveedorEmbebido);
  c.establecer(QStringLiteral("Data Source"), archivo);
  return c.texto();
}

bool ConstructorCadenaConexion::EsHostValido(const QString& host) {
  // 253 is the longest host name DNS allows; in the pattern below one label has at most 1 + 61 + 1
  // = 63 characters and neither starts nor ends with "-".
  if (host.isEmpty() || host.size() > 253) return false;
  if (!QHostAddress(host).isNull()) return true;
  // A host name: labels of letters, digits and "-", joined by ".".
  static const QRegularExpression re(
      QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
  return re.match(host).hasMatch();
}

bool ConstructorCadenaConexion::EsLoginValido(const QString& login) {
  // One first character plus up to 79 more gives the limit of 80. The first may not be "." or "-".
  // No quote or backslash passes, which CuentaDiaria relies on when it puts quotes around a login
  // itself.
  static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]{0,79}$"));
  return re.match(login).hasMatch();
}

bool ConstructorCadenaConexion::EsNombreBaseValido(const QString& nombre) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_$]{1,64}$"));
  return re.match(nombre).hasMatch();
}

// The number of ":" decides the form. "caja1:3307" has one and splits into caja1 and 3307;
// "[::1]:3307" takes "::1" from inside the brackets and 3307 after them; "::1" alone has two and
// is taken whole, with the default port. "caja1:" is refused, since a colon promises a port.
bool ConstructorCadenaConexion::LeerDireccion(const QString& texto, QString& host, quint16& puerto,
                                             QString* error) {
  const QString t = texto.trimmed();
  QString h = t;
  quint16 p = kPuertoPredeterminado;
  const QString malPuerto = QStringLiteral("El puerto debe ser un número entre 1 y 65535: ") + t;
  if (t.startsWith(QLatin1Char('['))) {
    const qsizetype cierre = t.indexOf(QLatin1Char(']'));
    if (cierre < 0) return fallar(error, QStringLiteral("Dirección de servidor no válida: ") + t);
    h = t.mid(1, cierre - 1);
    const QString resto = t.mid(cierre + 1);
    if (!resto.isEmpty()) {
      if (!resto.startsWith(QLatin1Char(':')) || !leerPuerto(resto.mid(1), p)) return fallar(error, malPuerto);
    }
  } else if (t.count(QLatin1Char(':')) == 1) {
    const qsizetype dp = t.indexOf(QLatin1Char(':'));
    h = t.left(dp);
    if (!leerPuerto(t.mid(dp + 1), p)) return fallar(error, malPuerto);
  }
  // More than one ":" without brackets is a bare IPv6 address.
  if (!EsHostValido(h)) return fallar(error, QStringLiteral("Nombre o dirección de servidor no válido: ") + t);
  host = h;
  puerto = p;
  return true;
}

// Gives text that LeerDireccion reads back to the same values: "::1" with 3307 becomes
// "[::1]:3307", because without brackets the port would pass for part of the address. Port 0
// counts as not given and the host stands alone.
QString ConstructorCadenaConexion::TextoDireccion(const QString& host, quint16 puerto) {
  const bool v6 = host.contains(QLatin1Char(':'));
  if (puerto == kPuertoPredeterminado || puerto == 0) return host;
  return (v6 ? QLatin1Char('[') + host + QLatin1Char(']') : host) + QLatin1Char(':') + QString::number(puerto);
}

bool ConstructorCadenaConexion::Servidor(const DatosServidorSQL& d, QString& cadena, QString* error) {
  // A socket takes the place of host and port: the host is then not checked and neither is
  // written. The port must still not be 0.
  if (d.Socket.isEmpty() && !EsHostValido(d.Servidor))
    return fallar(error, QStringLiteral("Nombre o dirección de servidor no válido: ") + d.Servidor);
  if (d.Puerto == 0) return fallar(error, QStringLiteral("El puerto debe ser un número entre 1 y 65535"));
  if (!EsLoginValido(d.Login))
    return fallar(error, QStringLiteral("El usuario de la base de datos no es válido: solo puede tener letras, "
                                        "números, \"_\", \".\" y \"-\"."));
  if (d.Clave.isEmpty()) return fallar(error, QStringLiteral("El usuario de la base de datos necesita su contraseña."));
  // The name may be empty, which leaves Database out of the string; a name that is given must be
  // valid.
  if (!d.BaseDatos.isEmpty() && !EsNombreBaseValido(d.BaseDatos))
    return fallar(error, QStringLiteral("El nombre de la base de datos no es válido: solo puede tener letras, "
                                        "números, \"_\" y \"$\"."));
  CadenaConexion c;
  c.establecer(QStringLiteral("Provider"), kProveedorServidor);
  if (d.Socket.isEmpty()) {
    c.establecer(QStringLiteral("Server"), d.Servidor);
    c.establecer(QStringLiteral("Port"), QString::number(d.Puerto));
  } else {
    c.establecer(QStringLiteral("Socket"), d.Socket);
  }
  if (!d.BaseDatos.isEmpty()) c.establecer(QStringLiteral("Database"), d.BaseDatos);
  c.establecer(QStringLiteral("User ID"), d.Login);
  c.establecer(QStringLiteral("Password"), d.Clave);
  cadena = c.texto();
  return true;
}

bool ConstructorCadenaConexion::ConCatalogo(const QString& cadena, const QString& baseDatos, QString& resultado,
                                           QString* error) {
  if (!EsNombreBaseValido(baseDatos))
    return fallar(error, QStringLiteral("El nombre de la base de datos no es válido: solo puede tener letras, "
                                        "números, \"_\" y \"$\"."));
  CadenaConexion c = CadenaConexion::leer(cadena);
  // One key names the database: an older spelling must not win over it.
  c.quitar(QStringLiteral("Initial Catalog"));
  c.establecer(QStringLiteral("Database"), baseDatos);
  resultado = c.texto();
  return true;
}

DatosServidorSQL ConstructorCadenaConexion::LeerServidor(const QString& cadena) {
  const CadenaConexion c = CadenaConexion::leer(cadena);
  // The first spelling with a value wins, in the order listed: with both Server and Host present,
  // Server is taken.
  auto primero = [&c](std::initializer_list<const char*> claves) {
    for (const char* k : claves) {
      const QString v = c.valor(QString::fromLatin1(k));
      if (!v.isEmpty()) return v;
    }
    return QString();
  };
  DatosServidorSQL d;
  // In an embedded string "Data Source" is the path of the file, which would end up here as the
  // host; ask EsEmbebida first when the kind is not known.
  d.Servidor = primero({"Server", "Host", "Data Source"});
  const QString p = primero({"Port", "Puerto"});
  // A port that is not a number from 1 to 65535 is passed over without an error.
  if (!p.isEmpty()) leerPuerto(p, d.Puerto);
  d.Socket = primero({"Socket", "Unix Socket"});
  d.Login = primero({"User ID", "Uid", "User"});
  d.Clave = primero({"Password", "Pwd"});
  d.BaseDatos = primero({"Database", "Initial Catalog"});
  return d;
}

bool ConstructorCadenaConexion::EsEmbebida(const QString& cadena) {
  return CadenaConexion::leer(cadena).proveedor().trimmed().compare(kProveedorEmbebido, Qt::CaseInsensitive) == 0;
}
