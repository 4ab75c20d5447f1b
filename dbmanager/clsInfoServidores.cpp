#include "clsInfoServidores.h"

#include <QSysInfo>

#include "CadenaConexion.h"
#include "DireccionServidor.h"
#include "ListaConexiones.h"

QString clsInfoServidores::ComputerName() { return QSysInfo::machineHostName(); }

QStringList clsInfoServidores::ServidoresUsados(const ListaConexiones& lista) {
  QStringList servidores;
  for (const typeConexion& c : lista.Lista) {
    const CadenaConexion cadena = CadenaConexion::leer(c.CadenaConexion);
    if (cadena.proveedor().compare(QStringLiteral("QMYSQL"), Qt::CaseInsensitive) != 0) continue;
    QString host = cadena.valor(QStringLiteral("Server"));
    if (host.isEmpty()) host = cadena.valor(QStringLiteral("Host"));
    const QString puerto = cadena.valor(QStringLiteral("Port"));
    const auto d = DireccionServidor::leer(puerto.isEmpty() ? host : host + u':' + puerto);
    if (!d || !cadena.valor(QStringLiteral("Socket")).isEmpty()) continue;
    const QString texto = d->texto();
    if (!servidores.contains(texto, Qt::CaseInsensitive)) servidores << texto;
  }
  return servidores;
}

QStringList clsInfoServidores::ActualizarListadoSQLServer(const ListaConexiones& lista) {
  QStringList servidores = ServidoresUsados(lista);
  if (!servidores.isEmpty() && NombreServidorEjemplo.isEmpty())
    NombreServidorEjemplo = DireccionServidor::leer(servidores.first())->host();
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
