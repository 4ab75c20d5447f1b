/*
 * Builds, writes, parses and runs the text of a backup command file. Componer and Escribir turn
 * the object's fields into one enciphered line on disk; Leer and Interpretar go the other way and
 * yield an object or nothing. Ejecutar reads the file, finds its connection with PosicionEn in the
 * list shared through EstadoDBCnxManager, checks the permission, asks before a restore and hands
 * the job to clsManejadorRespaldo. Failures come back as false or an empty result, with the reason
 * in an optional string.
 */
#include "ArchivoComandoRespaldo.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QRegularExpression>
#include <QStringList>

#include "CadenasDBCnxManager.h"
#include "EstadoDBCnxManager.h"
#include "ListaConexiones.h"
#include "RegistroDBCnxManager.h"
#include "cifrado/clsEncriptor.h"
#include "clsManejadorRespaldo.h"
#include "mensajes/ServicioMensajes.h"

namespace {
// Returns false in every case, so a failing path can set the reason and leave in one return
// statement. Where the result is an optional, the comma operator drops that false and std::nullopt
// is returned.
bool poner(QString* error, const QString& texto) {
  if (error) *error = texto;
  return false;
}

// Blanks separate the fields, so one inside a value would shift those after it. Inner blanks go as
// well as outer ones: " Ab C" becomes "abc".
QString sinBlancos(QString t) {
  t.remove(QRegularExpression(QStringLiteral("\\s")));
  return t.toLower();
}

QString descifrar(const QString& t, bool& ok) {
  QString copia = t;
  ok = false;
  const QString r = clsEncriptor().Decrypt(copia, ok);
  return r;
}
}  // namespace

QString ArchivoComandoRespaldo::Componer() const {
  const clsEncriptor e;
  // The order here is the one Interpretar reads by index, c[0] to c[8]. Any tipo other than 1 is
  // written as a backup.
  const QStringList campos{e.Encrypt(QString::number(tipo == 1 ? 1 : 0)),
                           e.Encrypt(archivo),
                           QString::number(posicion),
                           sinBlancos(usuario),
                           sinBlancos(password),
                           avisarOK ? QStringLiteral("1") : QStringLiteral("0"),
                           avisarError ? QStringLiteral("1") : QStringLiteral("0"),
                           e.Encrypt(nombreConexion),
                           e.Encrypt(catalogo)};
  return e.Encrypt(campos.join(u' '));
}

std::optional<ArchivoComandoRespaldo> ArchivoComandoRespaldo::Interpretar(const QString& contenido, QString* error) {
  bool ok = false;
  const QString claro = descifrar(contenido.trimmed(), ok);
  if (!ok) return poner(error, CadenasDBCnxManager::texto(63840)), std::nullopt;
  const QStringList c = claro.split(u' ');
  // split keeps empty parts, so an empty user name still holds its place and the count stays
  // right.
  if (c.size() != 7 && c.size() != 9) return poner(error, CadenasDBCnxManager::texto(63840)), std::nullopt;
  ArchivoComandoRespaldo a;
  bool okTipo = false, okArchivo = false;
  const QString tipo = descifrar(c[0], okTipo);
  a.archivo = descifrar(c[1], okArchivo);
  // The operation is compared as text, so a form such as "01" is refused although toInt would take
  // it.
  if (!okTipo || !okArchivo || (tipo != QLatin1String("0") && tipo != QLatin1String("1")) || a.archivo.isEmpty())
    return poner(error, CadenasDBCnxManager::texto(63840)), std::nullopt;
  a.tipo = tipo.toInt();
  bool okPos = false;
  // A bad number leaves 0 here and matters just for seven fields, where the position is all that
  // names the connection.
  a.posicion = c[2].toInt(&okPos);
  a.usuario = c[3].toLower();
  a.password = c[4].toLower();
  a.avisarOK = c[5] == QLatin1String("1");
  a.avisarError = c[6] == QLatin1String("1");
  a.formatoAntiguo = c.size() == 7;
  if (a.formatoAntiguo) {
    if (!okPos) return poner(error, CadenasDBCnxManager::texto(63840)), std::nullopt;
  } else {
    bool okNombre = false, okCatalogo = false;
    a.nombreConexion = descifrar(c[7], okNombre);
    a.catalogo = c[8].isEmpty() ? QString() : descifrar(c[8], okCatalogo);
    if (!okNombre || a.nombreConexion.isEmpty()) return poner(error, CadenasDBCnxManager::texto(63840)), std::nullopt;
  }
  return a;
}

bool ArchivoComandoRespaldo::Escribir(const QString& ruta, QString* error) const {
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) return poner(error, f.errorString());
  // Owner only, before the first byte is written.
  if (!f.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
    f.cancelWriting();
    return poner(error, f.errorString());
  }
  f.write(Componer().toLatin1());
  // The bytes go to a temporary file until commit renames it, so a failure up to here leaves the
  // previous file as it was.
  if (!f.commit()) return poner(error, f.errorString());
  // The new content is already in place by now: false from this line means that the mode could not
  // be set on the final file.
  return QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner) || poner(error, ruta);
}

std::optional<ArchivoComandoRespaldo> ArchivoComandoRespaldo::Leer(const QString& ruta, QString* error) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return poner(error, f.errorString()), std::nullopt;
  // Latin-1 mirrors the toLatin1 in Escribir. At most 65536 bytes are read.
  return Interpretar(QString::fromLatin1(f.read(1 << 16)), error);
}

int ArchivoComandoRespaldo::PosicionEn(const ListaConexiones& lista) const {
  // With three connections, position 3 gives 3, while 0 or 4 gives 0, the sign for no match.
  if (formatoAntiguo) return posicion >= 1 && posicion <= lista.CantidadConexiones() ? posicion : 0;
  for (int i = 0; i < lista.CantidadConexiones(); ++i) {
    const typeConexion& c = lista.Lista.at(i);
    // The name must match exactly, the catalogue in any case. The first match wins, and index 0 is
    // returned as 1.
    if (c.Nombre == nombreConexion && c.Catalogo.compare(catalogo, Qt::CaseInsensitive) == 0) return i + 1;
  }
  return 0;
}

bool ArchivoComandoRespaldo::Ejecutar(const QString& ruta, bool puedeRespaldar, bool puedeRestaurar, QString* error) {
  // For failures before the job starts: logs the text with the file's path, then reports it to the
  // caller.
  auto fallo = [&](const QString& t) {
    RegistroDBCnxManager::RegistrarError(t, ruta, false);
    return poner(error, t);
  };
  QString motivo;
  const auto a = Leer(ruta, &motivo);
  if (!a) return fallo(CadenasDBCnxManager::texto(63840) + u' ' + motivo);
  const auto& lista = EstadoDBCnxManager::actual().Conexiones;
  const int pos = a->PosicionEn(lista);
  if (pos == 0) return fallo(CadenasDBCnxManager::texto(63841) + u' ' + a->nombreConexion);
  const typeConexion& c = lista.Lista.at(pos - 1);
  const bool restauracion = a->tipo == 1;
  if (restauracion && !puedeRestaurar) return fallo(CadenasDBCnxManager::TextoRecurso(63816));
  if (!restauracion && !puedeRespaldar) return fallo(CadenasDBCnxManager::TextoRecurso(63811));
  // The second button, No, is the default, and any answer but Yes ends as a failure. TextoRecurso
  // has already filled "%1"; "%2" takes the archive's name without its folder.
  if (restauracion &&
      ServicioMensajes::MsgBox(
          CadenasDBCnxManager::TextoRecurso(63834).replace(QLatin1String("%2"), QFileInfo(a->archivo).fileName()),
          vb::YesNo | vb::Exclamation | vb::DefaultButton2, EstadoDBCnxManager::actual().NombreProducto) != vb::Yes)
    return fallo(CadenasDBCnxManager::texto(63842));

  clsManejadorRespaldo m;
  // The manager is granted just the permission this operation needs, not all that the caller
  // holds.
  m.SetPermisos(!restauracion, restauracion);
  if (!m.SetCadenaConexion(c.CadenaConexion, c.Catalogo)) return fallo(m.UltimoError());
  m.ArchivoRespaldoAutomatico(a->archivo);
  m.TipoRespaldoAutomatico(a->tipo);
  m.AvisarRespaldoOK(a->avisarOK);
  m.AvisarRespaldoError(a->avisarError);
  const bool bien = m.VentanaRespaldoDB(a->PasswordArchivo());
  const QString producto = EstadoDBCnxManager::actual().NombreProducto;
  if (bien && a->avisarOK)
    ServicioMensajes::MsgBox(CadenasDBCnxManager::texto(restauracion ? 35105 : 35082), vb::Information, producto);
  if (!bien && a->avisarError)
    ServicioMensajes::MsgBox(CadenasDBCnxManager::texto(restauracion ? 35106 : 35083) + QStringLiteral("\n\n") +
                                 m.UltimoError(),
                             vb::Exclamation, producto);
  // Goes straight to poner, so fallo's log entry is not made for a job that ran and failed.
  if (!bien) return poner(error, m.UltimoError());
  return true;
}
