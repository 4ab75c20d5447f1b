/*
 * Turns a backup command file into an order ready to be run. Leer opens the whole text with Abrir,
 * splits it at blanks, opens the enciphered fields with Abrir again and finds the connection in
 * the caller's list. A step that fails ends the reading with no order, so a half-filled one is not
 * returned.
 */
#include "ArchivoComandosRespaldo.h"

#include <QFile>
#include <QStringList>

#include "cifrado/SecretosInstalacion.h"
#include "cifrado/clsEncriptor.h"

std::optional<QString> ArchivoComandosRespaldo::Abrir(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return std::nullopt;
  if (SecretosInstalacion::esSellado(t)) return SecretosInstalacion::abrir(t);
  QString datos = t;
  bool exito = false;
  const QString claro = clsEncriptor().Decrypt(datos, exito);
  if (!exito) return std::nullopt;
  return claro;
}

std::optional<IRespaldoAutomatico::Orden> ArchivoComandosRespaldo::Leer(const QString& ruta,
                                                                        const QList<typeConexion>& conexiones) {
  QFile f(ruta);
  // A command file is a few hundred bytes; anything large is not one.
  if (!f.open(QIODevice::ReadOnly) || f.size() > 65536) return std::nullopt;
  const auto contenido = Abrir(QString::fromUtf8(f.readAll()));
  if (!contenido) return std::nullopt;
  const QStringList campos = contenido->split(u' ');
  if (campos.size() != 7 && campos.size() != 9) return std::nullopt;
  const auto operacion = Abrir(campos[0]);
  const auto archivo = Abrir(campos[1]);
  // Abrir can succeed with an empty text, so presence and content are tested apart.
  if (!operacion || !archivo || operacion->isEmpty() || archivo->isEmpty()) return std::nullopt;
  bool numero = false;
  const int tipo = operacion->toInt(&numero);
  if (!numero || (tipo != 0 && tipo != 1)) return std::nullopt;

  // Points into the caller's list and stays null until a match is found; the first match in list
  // order wins.
  const typeConexion* conexion = nullptr;
  if (campos.size() == 9) {
    const auto nombre = Abrir(campos[7]);
    // The embedded database's empty catalogue is enciphered like any other.
    const auto catalogo = Abrir(campos[8]);
    if (!nombre || !catalogo) return std::nullopt;
    for (const typeConexion& c : conexiones)
      if (c.Nombre.compare(*nombre, Qt::CaseInsensitive) == 0 && c.Catalogo.compare(*catalogo, Qt::CaseInsensitive) == 0) {
        conexion = &c;
        break;
      }
  } else {
    const int posicion = campos[2].toInt(&numero);
    // With two connections, position 2 selects index 1, while 0 or 3 leaves the pointer null and
    // so gives no order.
    if (numero && posicion >= 1 && posicion <= conexiones.size()) conexion = &conexiones[posicion - 1];
  }
  if (!conexion) return std::nullopt;

  IRespaldoAutomatico::Orden o;
  o.Tipo = tipo;
  o.Archivo = *archivo;
  o.CadenaConexion = conexion->CadenaConexion;
  o.Catalogo = conexion->Catalogo;
  // "Ana" and "X1" give "anax1".
  o.Password = (campos[3] + campos[4]).toLower();
  o.AvisarRespaldoOK = campos[5] == QLatin1String("1");
  o.AvisarRespaldoError = campos[6] == QLatin1String("1");
  return o;
}
