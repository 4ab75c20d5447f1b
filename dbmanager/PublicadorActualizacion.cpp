/*
 * Checks an installer and its detached signature on disk, then replaces the product's row in
 * BinariosAct inside one transaction. Publicar does the file work first (type, signature, bytes,
 * digest), so a file that fails there is refused before a connection is opened. Once the
 * transaction has begun, failures leave through a rollback, and every result other than success
 * goes back with a reason.
 */
#include "PublicadorActualizacion.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <tuple>

#include "CadenasDBCnxManager.h"
#include "ConexionTemporal.h"
#include "IVerificadorPublicacion.h"
#include "RegistroDBCnxManager.h"
#include "archivos/FileTool.h"
#include "cifrado/clsEncriptor.h"
#include "clsSQLSyntaxEngine.h"

namespace {
constexpr int kBytesFirma = 64;

// Accepts both forms of signature file. Exactly 64 bytes are taken as the raw signature; anything
// else must decode as base64 to 64 bytes. The base64 text of 64 bytes is 88 characters long, so
// the size test does not confuse the two. An empty array means missing, malformed or of the wrong
// length.
QByteArray leerFirma(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray datos = f.readAll();
  if (datos.size() == kBytesFirma) return datos;
  // The strict decoder gives up on a character outside the alphabet, so a line break at the end of
  // the text has to be trimmed first.
  const auto r = QByteArray::fromBase64Encoding(datos.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
  return r && r.decoded.size() == kBytesFirma ? r.decoded : QByteArray();
}

// Only the part after the last dot counts, in any case: "Setup.1.2.EXE" gives "exe". A folder with
// such a name is refused.
bool esInstalador(const QString& ruta) {
  const QString ext = QFileInfo(ruta).suffix().toLower();
  return QFileInfo(ruta).isFile() && (ext == QLatin1String("exe") || ext == QLatin1String("tmp"));
}
}  // namespace

// An exception while hashing becomes an empty string, which Publicar reports as an invalid file.
QString PublicadorActualizacion::HashArchivo(const QString& ruta, bool cifrar) {
  QString digest;
  try {
    digest = FileTool().MD5ObtenerHash(ruta);
  } catch (...) {
    return {};
  }
  return cifrar ? clsEncriptor().Encrypt(digest) : digest;
}

bool PublicadorActualizacion::VersionPorPublicarEsNueva(QSqlDatabase& db, const clsSQLSyntaxEngine& sql,
                                                        const QString& producto, int Major, int Minor, int Revision,
                                                        bool bloquear) {
  QSqlQuery q(db);
  QString texto = QStringLiteral("SELECT Major, Minor, Revision, Producto FROM BinariosAct WHERE Producto = ") +
                  sql.Strg(producto);
  // On a server the row stays locked until the publication ends, so the
  // check and the replacement cannot interleave with another workstation's.
  if (bloquear && sql.SintaxisSQL() == esSQL_MySQL) texto += QStringLiteral(" FOR UPDATE");
  if (!q.exec(texto) || !q.next()) return true;
  // Tuples compare from left to right, so 2.0.0 is newer than 1.9.9, while publishing 1.9.9 over
  // 1.9.9 gives false.
  return std::make_tuple(Major, Minor, Revision) >
         std::make_tuple(q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt());
}

PublicadorActualizacion::Resultado PublicadorActualizacion::Publicar(const QString& cadena, const QString& catalogo,
                                                                     const QString& producto,
                                                                     const QString& rutaInstalador, int Major,
                                                                     int Minor, int Revision, QString* error) {
  // A version that is not newer is told to the caller but not logged; other failures are also
  // logged, with the installer's path as details.
  auto fallar = [&](Resultado r, const QString& motivo) {
    if (error) *error = motivo;
    if (r != Resultado::NoEsNueva) RegistroDBCnxManager::RegistrarError(motivo, rutaInstalador, false);
    return r;
  };
  if (!esInstalador(rutaInstalador)) return fallar(Resultado::ArchivoInvalido, CadenasDBCnxManager::TextoRecurso(63906));
  const QByteArray firma = leerFirma(RutaFirma(rutaInstalador));
  if (firma.isEmpty()) return fallar(Resultado::SinFirma, CadenasDBCnxManager::TextoRecurso(63907));
  QString motivo;
  if (!RegistroServicios::obtener<IVerificadorPublicacion>()->Verificar(rutaInstalador, firma, motivo))
    return fallar(Resultado::FirmaRechazada, CadenasDBCnxManager::TextoRecurso(63908) + QStringLiteral("\r\n") + motivo);
  QFile archivo(rutaInstalador);
  if (!archivo.open(QIODevice::ReadOnly)) return fallar(Resultado::ArchivoInvalido, CadenasDBCnxManager::TextoRecurso(63906));
  const QByteArray binario = archivo.readAll();
  const QString md5 = HashArchivo(rutaInstalador, true);
  if (md5.isEmpty()) return fallar(Resultado::ArchivoInvalido, CadenasDBCnxManager::TextoRecurso(63906));

  ConexionTemporal cnx(QStringLiteral("publicar"));
  if (!cnx.Abrir(cadena, catalogo, &motivo)) return fallar(Resultado::SinConexion, motivo);
  QSqlDatabase& db = cnx.db();
  const clsSQLSyntaxEngine sql(cnx.Sintaxis());
  // SQLite takes the write lock at the start, so a second publisher waits
  // here instead of failing after its check.
  const bool iniciada = cnx.EsServidor() ? db.transaction() : QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"));
  if (!iniciada) return fallar(Resultado::Fallo, db.lastError().text());
  // Ends the transaction the way it was begun: through the driver on a server, with a plain
  // statement on SQLite. The reason arrives as a finished string, so the rollback cannot disturb
  // the database error it quotes.
  auto deshacer = [&](Resultado r, const QString& m) {
    if (cnx.EsServidor())
      db.rollback();
    else
      QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return fallar(r, m);
  };
  // Must run inside the transaction, since a lock taken by FOR UPDATE lasts only until that ends.
  if (!VersionPorPublicarEsNueva(db, sql, producto, Major, Minor, Revision, true))
    return deshacer(Resultado::NoEsNueva, CadenasDBCnxManager::TextoRecurso(63909));

  QSqlQuery borrar(db);
  // On a product's first publication this removes no rows and still succeeds.
  borrar.prepare(QStringLiteral("DELETE FROM BinariosAct WHERE Producto = ?"));
  borrar.addBindValue(producto);
  if (!borrar.exec()) return deshacer(Resultado::Fallo, borrar.lastError().text());
  QSqlQuery insertar(db);
  insertar.prepare(QStringLiteral(
      "INSERT INTO BinariosAct (Producto, Major, Minor, Revision, MD5Hash, Firma, Binario) VALUES (?, ?, ?, ?, ?, ?, ?)"));
  // Values bind by position, so this order must follow the column list above.
  insertar.addBindValue(producto);
  insertar.addBindValue(Major);
  insertar.addBindValue(Minor);
  insertar.addBindValue(Revision);
  insertar.addBindValue(md5);
  // Stored as base64 whichever form the file had.
  insertar.addBindValue(QString::fromLatin1(firma.toBase64()));
  insertar.addBindValue(binario);
  if (!insertar.exec())
    return deshacer(Resultado::Fallo, CadenasDBCnxManager::TextoRecurso(63910) + QStringLiteral("\r\n") +
                                         insertar.lastError().text());
  const bool confirmada =
      cnx.EsServidor() ? db.commit() : QSqlQuery(db).exec(QStringLiteral("COMMIT"));
  if (!confirmada) return deshacer(Resultado::Fallo, CadenasDBCnxManager::TextoRecurso(63910));
  // Logged only after the commit, so an entry ending in " 2.5.1" means that row is in place.
  RegistroDBCnxManager::RegistrarInformacion(CadenasDBCnxManager::TextoRecurso(63911) + QStringLiteral(" %1.%2.%3")
                                                 .arg(Major)
                                                 .arg(Minor)
                                                 .arg(Revision));
  return Resultado::Publicado;
}
