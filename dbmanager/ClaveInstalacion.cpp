/*
 * Manages the station's installation key, a file of 32 raw bytes at the path SecretosInstalacion
 * gives. Importar does the main work: it brings the input to raw form with clave, compares it with
 * the key in place and writes it if allowed, while ImportarArchivo feeds it from a file. Writing
 * goes through escribir, which replaces a file whole or leaves it alone, and Mensaje words each
 * outcome for the user.
 */
#include "ClaveInstalacion.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "cifrado/SecretosInstalacion.h"
#include "entorno/EntornoVelmora.h"

namespace {

// The key file holds the raw key and nothing else.
constexpr qsizetype kLongitudClave = 32;

// Asks for one byte more than a key has, so a longer file comes back as 33 bytes and fails the
// length tests. An unreadable file gives an empty result.
QByteArray leer(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.read(kLongitudClave + 1);
}

// The raw key in either form, or empty.
QByteArray clave(const QByteArray& contenido) {
  // Raw bytes are tested first and left untouched, as a key may contain bytes that look like
  // blanks. Otherwise the input must be Base64, 44 characters with padding; blanks and line breaks
  // are removed, and any other foreign character makes it invalid.
  if (contenido.size() == kLongitudClave) return contenido;
  QByteArray texto = contenido.simplified();
  texto.replace(' ', QByteArray());
  const auto r = QByteArray::fromBase64Encoding(texto, QByteArray::AbortOnBase64DecodingErrors);
  if (!r || r.decoded.size() != kLongitudClave) return {};
  return r.decoded;
}

bool escribir(const QString& ruta, const QByteArray& datos, QFileDevice::Permissions permisos) {
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.setPermissions(permisos);
  if (f.write(datos) != datos.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

}  // namespace

bool ClaveInstalacion::Existe() { return leer(SecretosInstalacion::rutaClave()).size() == kLongitudClave; }

// The outcome is read back from disk, so false means that no key of the right length is there
// after the attempt.
bool ClaveInstalacion::Crear() {
  // Sealing anything makes the key when the station has none.
  if (!Existe()) (void)SecretosInstalacion::sellar(QString());
  return Existe();
}

// Writes the raw form, which Importar recognises on another station by its length. Without a local
// key nothing is written.
bool ClaveInstalacion::Exportar(const QString& ruta, QString* error) {
  const QByteArray k = leer(SecretosInstalacion::rutaClave());
  if (k.size() != kLongitudClave) {
    if (error) *error = MensajeSinClave();
    return false;
  }
  if (!escribir(ruta, k, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
    if (error) *error = QStringLiteral("No se pudo escribir el archivo de la clave: ") + ruta;
    return false;
  }
  return true;
}

ClaveInstalacion::Importacion ClaveInstalacion::Importar(const QByteArray& contenido, bool reemplazar) {
  const QByteArray nueva = clave(contenido);
  if (nueva.isEmpty()) return Importacion::NoValida;
  const QString ruta = SecretosInstalacion::rutaClave();
  const QByteArray actual = leer(ruta);
  // A file of any other length counts as no key and is replaced without reemplazar.
  if (actual.size() == kLongitudClave) {
    // The same key is not written again, even with reemplazar.
    if (actual == nueva) return Importacion::YaEstaba;
    if (!reemplazar) return Importacion::Distinta;
  }
  if (!EntornoVelmora::asegurarCarpeta(QFileInfo(ruta).absolutePath())) return Importacion::NoEscrita;
  // Readable by the program's users, as the station's own key is.
  if (!escribir(ruta, nueva, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup))
    return Importacion::NoEscrita;
  // Reading the file back confirms that the key in place is the one given.
  return leer(ruta) == nueva ? Importacion::Importada : Importacion::NoEscrita;
}

ClaveInstalacion::Importacion ClaveInstalacion::ImportarArchivo(const QString& ruta, bool reemplazar) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return Importacion::NoValida;
  // A key file, or its text with some line breaks: never anything large.
  const QByteArray contenido = f.read(4096);
  return Importar(contenido, reemplazar);
}

QString ClaveInstalacion::Mensaje(Importacion r) {
  switch (r) {
    case Importacion::Importada:
      return QStringLiteral("La clave de instalación fue importada en este equipo.");
    case Importacion::YaEstaba:
      return QStringLiteral("Este equipo ya tiene esa clave de instalación.");
    case Importacion::Distinta:
      return QStringLiteral("Este equipo ya tiene otra clave de instalación. Si la reemplaza, las contraseñas "
                            "guardadas con la clave anterior dejarán de poder leerse.");
    case Importacion::NoValida:
      return QStringLiteral("El archivo o el texto indicado no es una clave de instalación.");
    case Importacion::NoEscrita:
      return QStringLiteral("No se pudo guardar la clave de instalación en este equipo.");
  }
  // Reached just with a value outside the enumeration.
  return {};
}

QString ClaveInstalacion::MensajeSinClave() {
  return QStringLiteral("Este equipo no tiene la clave de instalación, con la que se guardan las contraseñas de "
                        "las conexiones.\nImpórtela desde el asistente de conexión (equipo adicional) con el "
                        "archivo de clave del equipo principal.");
}
