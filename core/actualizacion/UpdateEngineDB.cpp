/*
 * Brings a newer installer to this installation and writes the notice about the last backup.
 * DescargarActualizacionLAN reads the published version and digest into publicada_ and digest_,
 * and goes on only for a higher version with a digest. DescargarInstalador then fetches installer
 * and signature, and PublicarInstalador verifies both before handing the installer to
 * actualizador_. The digest must therefore be read before anything is verified, since
 * VerificarDescarga refuses while digest_ is empty. AvisoRespaldo stands apart: it queries the
 * backup history and leaves the wording to TextoAvisoRespaldo.
 */
#include "actualizacion/UpdateEngineDB.h"

#include <QFile>

#include "actualizacion/ClavePublicador.h"
#include "actualizacion/ComparadorVersiones.h"
#include "actualizacion/IActualizadorBaseDeDatos.h"
#include "actualizacion/IServiciosActualizacionLAN.h"
#include "actualizacion/VerificadorFirma.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "mensajes/ServicioMensajes.h"

const QString UpdateEngineDB::kRutaInstalador = QStringLiteral("/descargas/actvelmorahalvex.exe");
const QString UpdateEngineDB::kRutaFirmaInstalador = QStringLiteral("/descargas/actvelmorahalvex.exe.sig");

#include "cifrado/clsMD5File.h"
#include "errores/ErrorVB.h"

namespace {
constexpr int kEventoDescargado = 13;
constexpr int kEventoErrorDescarga = 14;
// More days than this since the last full backup earn the warning.
constexpr int kDiasSinAviso = 15;

// The published digests are the system's own MD5 (it differs from the
// standard one for some lengths), so only that digest can confirm a download.
QString md5DeArchivo(const QString& ruta) {
  try {
    return clsMD5File().DigestFileToHexStr(ruta);
  } catch (const ErrorVB&) {
    // An unreadable file gives an empty digest, which VerificarDescarga counts as a mismatch.
    return {};
  }
}
}  // namespace

// db, servicios and actualizador are held by reference and must outlive this object; the version
// and the texts are copied.
UpdateEngineDB::UpdateEngineDB(clsDB& db, IServiciosActualizacionLAN& servicios,
                               IActualizadorBaseDeDatos& actualizador, const VersionPrograma& versionPrograma,
                               const QString& nombreProducto, const QString& hostDescargas)
    : db_(db),
      servicios_(servicios),
      actualizador_(actualizador),
      version_(versionPrograma),
      producto_(nombreProducto),
      host_(hostDescargas),
      clavePublica_(ClavePublicador::Decodificar(ClavePublicador::PredeterminadaBase64())) {}

void UpdateEngineDB::DescargarActualizacionLAN(bool silencioso) {
  silencioso_ = silencioso;
  // Both values are cleared before the read, so a failed read leaves no version or digest from an
  // earlier run to verify against.
  publicada_ = {};
  digest_.clear();
  // The read fills locals, and the members change only once it has succeeded.
  VersionPrograma publicada;
  QString digest;
  if (!servicios_.LeerVersionPublicada(version_, publicada, digest)) return;
  publicada_ = publicada;
  digest_ = digest.trimmed();
  // An equal or older published version ends here without any download.
  if (!ComparadorVersiones::EsVersionMayor(publicada_, version_)) return;
  if (digest_.isEmpty()) return;
  DescargarInstalador();
}

bool UpdateEngineDB::DescargarInstalador() {
  if (host_.trimmed().isEmpty()) return false;
  const QString titulo = QStringLiteral("Descargando actualización de ") + producto_;
  QString descargado;
  if (!servicios_.Descargar(host_, kRutaInstalador, titulo, descargado)) return false;
  // The signature goes beside the installer under the name the publication
  // looks for; without it the installer is refused there.
  const QString firmaLocal = descargado + QStringLiteral(".sig");
  // QFile::rename does not overwrite, so a signature left by an earlier download would block the
  // new one and be checked against the wrong installer.
  QFile::remove(firmaLocal);
  QString firmaDescargada;
  if (servicios_.Descargar(host_, kRutaFirmaInstalador, titulo, firmaDescargada) && firmaDescargada != descargado) {
    // A rename can fail, for example across file systems; the copy then takes its place and the
    // source is removed.
    if (!QFile::rename(firmaDescargada, firmaLocal)) {
      QFile::copy(firmaDescargada, firmaLocal);
      QFile::remove(firmaDescargada);
    }
  }
  // This runs even when the signature did not arrive: the verification then refuses the installer,
  // and the failure event and the clean-up happen in one place.
  const bool publicado = PublicarInstalador(descargado);
  if (publicado && !silencioso_)
    ServicioMensajes::MsgBox(QStringLiteral("Se ha descargado una actualización de ") + producto_ +
                                 QStringLiteral(". Favor reinicie ") + producto_ +
                                 QStringLiteral(" para instalarla."),
                             vb::Information, producto_);
  return publicado;
}

bool UpdateEngineDB::PublicarInstalador(const QString& rutaArchivoDescargado) {
  bool resultado = false;
  // The order matters: ActualizarDB is reached only when VerificarDescarga has accepted the file.
  // A refusal by either one is recorded as the same download error.
  if (VerificarDescarga(rutaArchivoDescargado) && actualizador_.ActualizarDB(rutaArchivoDescargado, publicada_)) {
    servicios_.RegistrarEvento(kEventoDescargado, QStringLiteral("RBDO"),
                               QStringLiteral("Archivo de actualización descargado, se actualizará al reiniciar ") +
                                   producto_);
    resultado = true;
  } else {
    servicios_.RegistrarEvento(
        kEventoErrorDescarga, QStringLiteral("RBDE"),
        QStringLiteral("Error al descargar actualización, se reintentará en la próxima conexión"));
  }
  // The downloaded copy is never kept: either it is published now or it is
  // fetched again at the next connection.
  QFile::remove(rutaArchivoDescargado);
  QFile::remove(rutaArchivoDescargado + QStringLiteral(".sig"));
  return resultado;
}

bool UpdateEngineDB::VerificarDescarga(const QString& rutaArchivo) const {
  if (digest_.isEmpty()) return false;
  // A missing signature file reads as empty, and the check then answers SinFirma rather than
  // Valida.
  const QByteArray firma = VerificadorFirma::LeerArchivoFirma(rutaArchivo + QStringLiteral(".sig"));
  if (VerificadorFirma::VerificarArchivo(rutaArchivo, firma, clavePublica_) != VerificadorFirma::Resultado::Valida)
    return false;
  const QString md5 = md5DeArchivo(rutaArchivo);
  // Hexadecimal digests are compared without regard to case, so "AB12" matches "ab12". The empty
  // test keeps an unreadable file from ever matching.
  return !md5.isEmpty() && md5.compare(digest_, Qt::CaseInsensitive) == 0;
}

QString UpdateEngineDB::AvisoRespaldo(bool ParaXML) {
  if (EnEntornoDesarrollo || servicios_.EsSQLAzure()) return {};
  // The backup history lives in SQL Server's own catalogues; the embedded
  // database and MariaDB have none, and asking them would only log an error.
  if (db_.SintaxisSQL() != esSQL_MS) return {};
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The outer join keeps the database's row even when it has no full backup. MAX is then NULL, and
  // ISNULL turns the two columns into "N/A" and "(Nunca)", which TextoAvisoRespaldo recognises by
  // the first not being a number.
  const QString sql =
      QStringLiteral("SELECT B.NAME AS BaseDeDatos, ISNULL(STR(ABS(DATEDIFF(DAY, GETDATE(),MAX(BACKUP_FINISH_DATE)))),") +
      s.Strg(QStringLiteral("N/A")) +
      QStringLiteral(") AS DiasRespaldo, ISNULL(CONVERT(VARCHAR (30), MAX(BACKUP_FINISH_DATE), 103), ") +
      s.Strg(QStringLiteral("(Nunca)")) +
      QStringLiteral(") AS UltimaFecha FROM MASTER.DBO.SYSDATABASES B LEFT OUTER JOIN MSDB.DBO.BACKUPSET A ON "
                     "A.DATABASE_NAME = B.NAME AND A.TYPE = ") +
      s.Strg(QStringLiteral("D")) + QStringLiteral(" WHERE B.NAME = ") + s.Strg(db_.RutaMDB()) +
      QStringLiteral(" GROUP BY B.NAME ORDER BY B.NAME");
  clsRecordset rs;
  // The notice is optional, so a query that fails, for instance for lack of rights on the
  // catalogues, shows no error and gives an empty text.
  if (!db_.AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false}) || rs.Eof()) return {};
  return TextoAvisoRespaldo(rs.Texto(QStringLiteral("DiasRespaldo")), rs.Texto(QStringLiteral("UltimaFecha")),
                            ParaXML);
}

QString UpdateEngineDB::TextoAvisoRespaldo(const QString& DiasRespaldo, const QString& UltimaFecha, bool ParaXML) {
  // Inside XML the line break must be written as character references, because a parser normalises
  // literal ones in attribute values.
  const QString br = ParaXML ? QStringLiteral("&#13;&#10;") : QStringLiteral("\r\n");
  bool numerico = false;
  // STR pads its result with blanks on the left, so 3 days arrive as blanks followed by "3";
  // trimming lets it convert. "N/A" does not convert and leads to the advice for a database never
  // backed up.
  const int dias = DiasRespaldo.trimmed().toInt(&numerico);
  if (!numerico)
    return QStringLiteral("Advertencia: El cliente es el único responsable de la integridad y salvaguarda de su "
                          "base de datos.") +
           br + QStringLiteral("Se aconseja planificar y dar comienzo cuanto antes a una rutina de respaldo de datos.") +
           br + QStringLiteral("Para iniciar un respaldo haga clic en el menú Sistema\\Respaldo de Datos.");
  QString texto = QStringLiteral("Fecha de su último respaldo de datos: ") + UltimaFecha + QStringLiteral(".") + br +
                  QStringLiteral("Días transcurridos desde su último respaldo de datos: ") + DiasRespaldo +
                  QStringLiteral(".");
  // Exactly 15 days still gives the plain notice; 16 is the first value that adds the warning.
  if (dias > kDiasSinAviso)
    texto += br + br + QStringLiteral("Advertencia: Ya ha transcurrido muchos días desde su último respaldo de datos.") +
             br + QStringLiteral("El cliente es el único responsable de la integridad y salvaguarda de su base de datos.") +
             br + QStringLiteral("Para iniciar un respaldo haga clic en el menú Sistema\\Respaldo de Datos.");
  return texto;
}
