/*
 * Builds the list of servers to offer from the stored connections and this computer's name, and
 * the help text showing how to write one. ActualizarListadoSQLServer should run before
 * ExplicacionTextoSQL: both fill NombreServidorEjemplo only while it is empty, so the first to run
 * decides the name in the examples.
 */
#include "clsInfoServidores.h"

#include <QSysInfo>

#include "CadenaConexion.h"
#include "ConstructorCadenaConexion.h"
#include "ListaConexiones.h"

QString clsInfoServidores::ComputerName() { return QSysInfo::machineHostName(); }

QStringList clsInfoServidores::ServidoresUsados(const ListaConexiones& lista) {
  QStringList servidores;
  for (const typeConexion& c : lista.Lista) {
    const CadenaConexion cadena = CadenaConexion::leer(c.CadenaConexion);
    if (cadena.proveedor().compare(QStringLiteral("QMYSQL"), Qt::CaseInsensitive) != 0) continue;
    QString host = cadena.valor(QStringLiteral("Server"));
    // The server may be stored under either key; "Server" wins when both are filled.
    if (host.isEmpty()) host = cadena.valor(QStringLiteral("Host"));
    const QString puerto = cadena.valor(QStringLiteral("Port"));
    QString h;
    quint16 p = 0;
    // Host and port are joined to be read as one address: "srv" and "3307" become "srv:3307".
    // Unreadable addresses and socket connections are skipped.
    if (!ConstructorCadenaConexion::LeerDireccion(puerto.isEmpty() ? host : host + u':' + puerto, h, p) ||
        !cadena.valor(QStringLiteral("Socket")).isEmpty())
      continue;
    const QString texto = ConstructorCadenaConexion::TextoDireccion(h, p);
    // Names differing only in case count as one server, and the first spelling found stays.
    if (!servidores.contains(texto, Qt::CaseInsensitive)) servidores << texto;
  }
  return servidores;
}

QStringList clsInfoServidores::ActualizarListadoSQLServer(const ListaConexiones& lista) {
  QStringList servidores = ServidoresUsados(lista);
  if (!servidores.isEmpty() && NombreServidorEjemplo.isEmpty()) {
    quint16 puerto = 0;
    // Only the host goes into the example name; the port read here is dropped, as the examples add
    // their own.
    ConstructorCadenaConexion::LeerDireccion(servidores.first(), NombreServidorEjemplo, puerto);
  }
  const QString propio = ComputerName();
  if (!propio.isEmpty() && !servidores.contains(propio, Qt::CaseInsensitive)) servidores << propio;
  return servidores;
}

QString clsInfoServidores::ExplicacionTextoSQL() {
  if (NombreServidorEjemplo.isEmpty()) NombreServidorEjemplo = QStringLiteral("SVRPRINCIPAL");
  const QString s = NombreServidorEjemplo;
  const QString sangria = QStringLiteral("     ");
  return QStringList{QStringLiteral("Ejemplos de Nombres de Servidores:"),
                     QString(),
                     sangria + QStringLiteral("NOMBRESERVIDOR (Predeterminado, puerto 3306)"),
                     sangria + QStringLiteral("Ejemplo: ") + s,
                     QString(),
                     sangria + QStringLiteral("NOMBRESERVIDOR:NUMEROPUERTO  (Avanzado, TCP/IP)"),
                     sangria + QStringLiteral("Ejemplo: ") + s + QStringLiteral(":3307"),
                     QString(),
                     sangria + QStringLiteral("DIRECCIONIP:NUMEROPUERTO  (Avanzado, TCP/IP)"),
                     sangria + QStringLiteral("Ejemplo: 192.168.1.100:3307")}
      .join(QStringLiteral("\r\n"));
}
