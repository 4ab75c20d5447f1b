/*
 * Compares the program's version with the one published in the database and, when that one is
 * newer, extracts the package, checks it and passes it to the updater.
 * VerificarActualizacionInicio drives the sequence: VerificarVersion decides,
 * InstalarActualizacion prepares the files, verificar accepts or deletes them, and
 * entregarAlActualizador launches. A numeric registry value links one start to the next: it is set
 * just before the launch and cleared once a later start finds the program up to date.
 * LineaComandos must be set before the checks, because it turns off messages and installation.
 */
#include "actualizacion/UpdateEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QVariant>

#include "actualizacion/ClavePublicador.h"
#include "actualizacion/ComparadorVersiones.h"
#include "actualizacion/LanzadorVelmoraUpdater.h"
#include "actualizacion/PruebaConexionQt.h"
#include "actualizacion/UpdateEngineConnectionManager.h"
#include "actualizacion/VerificadorFirma.h"
#include "archivos/FileTool.h"
#include "cifrado/clsEncriptor.h"
#include "clsZelVuzazir.h"
#include "LecturaAsincrona.h"
#include "TransferenciaBLOB.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "errores/ErrorVB.h"
#include "mensajes/ServicioMensajes.h"

namespace {
Q_LOGGING_CATEGORY(lcActualizacion, "velmora.actualizacion")

QString textoVersion(const VersionPrograma& v) {
  return QString::number(v.Major) + QLatin1Char('.') + QString::number(v.Minor) + QLatin1Char('.') +
         QString::number(v.Revision);
}

// An empty result is what verificar takes as "no digest", so a stored text that deciphers to
// blanks counts as missing.
QString digestDescifrado(const QString& guardado) {
  QString dato = guardado;
  bool exito = false;
  return clsEncriptor().Decrypt(dato, exito).trimmed();
}

// An ErrorVB raised while hashing counts as a mismatch. The caller then deletes the package
// instead of letting the exception leave it on disk.
bool md5Coincide(const QString& ruta, const QString& digest) {
  try {
    return FileTool().MD5VerificarHash(ruta, digest);
  } catch (const ErrorVB&) {
    return false;
  }
}

// Works at any stage: removing a file that does not exist merely returns false, so it may be
// called before the signature file has been written.
void borrarPaquete(const QString& ruta) {
  QFile::remove(ruta);
  QFile::remove(UpdateEngine::RutaFirma(ruta));
}
}  // namespace

// Holds 1 from the hand-over to the updater until the update is confirmed or given up, and 0
// otherwise. A value that cannot be read counts as 0.
const QString UpdateEngine::kValorPendiente = QStringLiteral("ActualizacionPendiente");

// zel and db are kept as references and must outlive the engine. The product name is read once
// here and then serves as the key of the BinariosAct row, in the package file name and in the
// messages.
UpdateEngine::UpdateEngine(clsZelVuzazir& zel, clsDB& db, const VersionPrograma& versionPrograma)
    : zel_(zel), db_(db), version_(versionPrograma), producto_(zel.NombreProducto()) {}

QString UpdateEngine::tituloActualizacion() const { return QStringLiteral("Actualización de ") + producto_; }

VersionPrograma UpdateEngine::comparada(const std::optional<VersionPrograma>& versionDada) const {
  return versionDada ? *versionDada : version_;
}

// With a newer program published, continuar first becomes false and the outcome of the
// installation then decides it again. A run with a command line gets NoIntentada from
// InstalarActualizacion, so it ends with continuar false although nothing was installed.
ResultadoActualizacionInicio UpdateEngine::VerificarActualizacionInicio(const QString& lineaComandos,
                                                                        const QString& archivoActualizacionDB) {
  // Both members are stored first because VerificarVersion and InstalarActualizacion read them.
  LineaComandos = lineaComandos;
  ArchivoActualizacionDB = archivoActualizacionDB;
  QString usuario, clave;
  ObtenerCredencialesAdministrador(usuario, clave);

  ResultadoActualizacionInicio r;
  bool instalar = false;
  r.continuar = VerificarVersion(instalar);
  r.actualizacionEncontrada = instalar;
  // Also taken when the program is newer than its database: continuar may then be false with
  // actualizacionEncontrada false and instalacion still NoIntentada.
  if (!instalar) return r;
  r.instalacion = InstalarActualizacion(false);
  // A package that failed its checks, or an updater that is not installed,
  // leaves the installed program as it is and usable; every other outcome
  // of an attempt ends the start.
  r.continuar = r.instalacion == ResultadoInstalacion::Rechazada ||
                r.instalacion == ResultadoInstalacion::ActualizadorNoDisponible;
  return r;
}

// The return value and instalar are separate answers. An unreadable, absent or equal version gives
// true and false; a newer published one gives false and true; an older published one leaves
// instalar false and returns whether a database script is pending.
bool UpdateEngine::VerificarVersion(bool& instalar, bool forzarSilencio,
                                    const std::optional<VersionPrograma>& versionDada) {
  sinMensajes_ = forzarSilencio || !LineaComandos.trimmed().isEmpty();
  instalar = false;
  const LecturaVersionPublicada l = LeerVersionPublicada(nullptr, sinMensajes_, versionDada);
  if (!l.leida) {
    // Not knowing what the database publishes is no reason to install
    // anything, nor to keep the user out of the installed program.
    qCWarning(lcActualizacion) << "No se pudo leer la versión publicada del programa; se continúa sin actualizar.";
    return true;
  }
  // Being level with the database shows that an earlier installation took effect, so its mark is
  // cleared. Otherwise the next real update would be met with a request to restart.
  if (l.sinRegistro || l.alDia) {
    BorrarActualizacionPendiente();
    return true;
  }
  // The pending script is expected to bring the database up to the program, so start-up may
  // continue just to run it.
  if (l.programaMasReciente) return !ArchivoActualizacionDB.trimmed().isEmpty();
  instalar = true;
  return false;
}

LecturaVersionPublicada UpdateEngine::LeerVersionPublicada(clsDB* db, bool silencioso,
                                                           const std::optional<VersionPrograma>& versionDada) {
  LecturaVersionPublicada l;
  clsDB& d = db ? *db : db_;
  const QString sql = QStringLiteral("SELECT Major, Minor, Revision, MD5Hash FROM BinariosAct WHERE Producto = ") +
                      d.Sintaxis().Strg(producto_);
  clsRecordset rs;
  // On failure the default result goes back with leida false, which callers must test before the
  // other fields. The error is not shown here; VerificarVersion logs it.
  if (!d.AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false})) return l;
  l.leida = true;
  if (rs.Eof()) {
    l.sinRegistro = true;
    // With nothing published there is nothing to install, so callers can treat this like an equal
    // version.
    l.alDia = true;
    return l;
  }
  l.publicada = {rs.Entero(QStringLiteral("Major")), rs.Entero(QStringLiteral("Minor")),
                 rs.Entero(QStringLiteral("Revision"))};
  l.MD5Hash = rs.Texto(QStringLiteral("MD5Hash"));
  // Closed before the message below, which can stay on screen for as long as the user likes.
  rs.Close();
  const VersionPrograma propia = comparada(versionDada);
  // The comparison runs in both directions. Program 5.1.0 against published 5.0.9 stops here as
  // newer; 5.0.9 against 5.1.0 passes on and ends with alDia false; equal versions are newer in
  // neither direction and end with alDia true.
  if (ComparadorVersiones::EsVersionMayor(propia, l.publicada)) {
    if (!silencioso)
      ServicioMensajes::MsgBox(QStringLiteral("Esta versión de ") + producto_ + QStringLiteral(" (v") +
                                   textoVersion(propia) +
                                   QStringLiteral(") es mas reciente que la base de datos (v") +
                                   textoVersion(l.publicada) + QStringLiteral(").") + QLatin1Char('\n') +
                                   QStringLiteral("Debe obtener y ejecutar un paquete de actualización para poder "
                                                  "usar este programa."),
                               vb::Exclamation, QStringLiteral("Actualizaciones de ") + producto_);
    l.programaMasReciente = true;
    return l;
  }
  l.alDia = !ComparadorVersiones::EsVersionMayor(l.publicada, propia);
  return l;
}

bool UpdateEngine::ProgramaEsMasReciente(const VersionPrograma& v,
                                         const std::optional<VersionPrograma>& versionDada) const {
  return ComparadorVersiones::EsVersionMayor(comparada(versionDada), v);
}

// Mirror of ProgramaEsMasReciente with the arguments swapped. For equal versions both return
// false, so one is not the negation of the other.
bool UpdateEngine::CompararVersionPrograma(const VersionPrograma& v,
                                           const std::optional<VersionPrograma>& versionDada) const {
  return ComparadorVersiones::EsVersionMayor(v, comparada(versionDada));
}

// The name depends on the product alone, not on the version, so a new extraction has to replace
// whatever an earlier one left at the same path.
QString UpdateEngine::RutaInstalador() {
  return FileTool().Ruta_CalificarRuta(zel_.RutaArchivoDatos(true)) + QStringLiteral("DB/") + producto_ +
         QStringLiteral("_Act.exe");
}

QString UpdateEngine::RutaFirma(const QString& rutaPaquete) { return rutaPaquete + QStringLiteral(".sig"); }

// The order matters: old files are removed, the package is written, the programs are closed, the
// package is checked, and its signature file is written last. A signature file beside the package
// therefore means that the package passed its checks in this run.
ResultadoInstalacion UpdateEngine::InstalarActualizacion(bool silencioso, QString* rutaInstalador,
                                                         QString* rutaFirma) {
  // Cleared at once so that the caller finds empty paths on every outcome except
  // EntregadaAlLlamador.
  if (rutaInstalador) rutaInstalador->clear();
  if (rutaFirma) rutaFirma->clear();
  if (!silencioso) {
    if (!LineaComandos.trimmed().isEmpty()) return ResultadoInstalacion::NoIntentada;
    // Asked before the user's consent, since after an unfinished installation the answer is a
    // restart, not another attempt.
    if (!ChequearActualizacionPendiente()) return ResultadoInstalacion::ReinicioRequerido;
    const QString pregunta =
        QStringLiteral("Esta versión de ") + producto_ +
        QStringLiteral(" necesita actualizarse. Si va a actualizar ahora haga lo siguiente:") +
        QStringLiteral("\n\n") +
        QStringLiteral("1. Cierre todos los demás programas abiertos, dejando sólamente esta ventana.") +
        QLatin1Char('\n') +
        QStringLiteral("2. Haga clic en ACEPTAR y favor espere unos minutos a que finalice la actualización.") +
        QLatin1Char('\n') + QStringLiteral("3. Una vez que termine la actualización puede abrir ") + producto_ +
        QStringLiteral(" de nuevo.");
    if (ServicioMensajes::MsgBox(pregunta, vb::Exclamation | vb::OKCancel, tituloActualizacion()) != vb::OK)
      return ResultadoInstalacion::Cancelada;
  }

  const QString ruta = RutaInstalador();
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  // A signature left from an earlier package must never be taken for this one's.
  QFile::remove(RutaFirma(ruta));
  // An old package that cannot be deleted, for example because it is in use, stops the attempt
  // here, before the large read from the database.
  if (QFileInfo::exists(ruta) && !QFile::remove(ruta)) {
    if (!silencioso)
      ServicioMensajes::MsgBox(QStringLiteral("No se puede preparar el archivo de instalación, favor elimine "
                                              "manualmente este archivo e intente de nuevo: ") +
                                   QStringLiteral("\n\n") + ruta,
                               vb::Exclamation, producto_);
    return ResultadoInstalacion::Fallida;
  }

  // The whole row: a database made before packages were signed has no
  // Firma column, and its package is then simply unsigned. Read behind the
  // waiting window where one is installed: the package is large, and the
  // windows keep painting meanwhile.
  ILecturaAsincrona::Resultado paquete;
  if (!LecturaAsincrona::Leer(db_, QStringLiteral("SELECT * FROM BinariosAct WHERE Producto = ") +
                                       db_.Sintaxis().Strg(producto_),
                              paquete))
    return ResultadoInstalacion::Fallida;
  if (paquete.filas.isEmpty()) {
    if (!silencioso)
      ServicioMensajes::MsgBox(QStringLiteral("No se encuentra el paquete de actualización, favor consulte con el "
                                              "administrador del sistema."),
                               vb::OKOnly, producto_);
    return ResultadoInstalacion::SinPaquete;
  }
  // The digest and signature are copied out now because the row is released below, before they are
  // checked.
  const QString md5 = clsRecordset::TextoDe(paquete.Valor(0, QStringLiteral("MD5Hash")));
  const QString firma = clsRecordset::TextoDe(paquete.Valor(0, QStringLiteral("Firma")));
  // Written as the database object writes a field: a large package behind
  // its progress window.
  const bool escrito = TransferenciaBLOB::Descargar(paquete.Valor(0, QStringLiteral("Binario")).toByteArray(), ruta);
  // Frees the package bytes, which are now on disk, so that they do not stay in memory during the
  // wait and the checks.
  paquete = {};
  if (!escrito) {
    // Removes what a broken write may have left. No signature file exists yet, so the package is
    // the only one to delete.
    QFile::remove(ruta);
    return ResultadoInstalacion::Fallida;
  }

  // The wait comes before the checks, so the file is verified as it stands after the user has
  // closed the other programs, however long that took.
  if (!silencioso && !EsperarCierreProgramas()) {
    borrarPaquete(ruta);
    return ResultadoInstalacion::Cancelada;
  }
  // A missing digest ends as Rechazada as well. verificar has already deleted the files, so no
  // clean-up is needed here.
  if (!VerificarInstalador(ruta, md5, firma, silencioso)) return ResultadoInstalacion::Rechazada;
  // The updater hands this signature file with the package to the
  // installation helper, which checks it again over its own copy.
  if (!VerificadorFirma::EscribirArchivoFirma(RutaFirma(ruta), VerificadorFirma::LeerFirma(firma.toLatin1()))) {
    borrarPaquete(ruta);
    return ResultadoInstalacion::Fallida;
  }
  // From here the caller owns both files; BorrarPaqueteEntregado deletes them.
  if (silencioso) {
    if (rutaInstalador) *rutaInstalador = ruta;
    if (rutaFirma) *rutaFirma = RutaFirma(ruta);
    return ResultadoInstalacion::EntregadaAlLlamador;
  }
  return entregarAlActualizador(ruta);
}

// Expects a verified package with its signature file already beside it. Both files are left in
// place when the updater starts and in the development environment, and deleted on the other
// outcomes.
ResultadoInstalacion UpdateEngine::entregarAlActualizador(const QString& paquete) {
  // Lives until this method returns, which is long enough because the launcher does not wait for
  // the updater.
  LanzadorVelmoraUpdater predeterminado;
  ILanzadorActualizador& lanzador = lanzador_ ? *lanzador_ : predeterminado;
  // Tested before the mark is set; otherwise the next start in development would report an
  // installation that never ran.
  if (EnEntornoDesarrollo) {
    mostrarEnDesarrollo(lanzador.RutaActualizador(),
                        LanzadorVelmoraUpdater::Argumentos(paquete, RutaFirma(paquete)).join(u' '));
    return ResultadoInstalacion::NoEjecutadaEnDesarrollo;
  }
  // Set before the launch, so the mark is in place by the time the updater runs. If the update
  // fails, the published version is still newer at the next start and
  // ChequearActualizacionPendiente finds the 1.
  MarcarActualizacionPendiente();
  const ILanzadorActualizador::Resultado lanzado = lanzador.Lanzar(paquete, RutaFirma(paquete));
  // The updater takes the package over; without it nobody installs it.
  if (lanzado != ILanzadorActualizador::Resultado::Iniciado) borrarPaquete(paquete);
  switch (lanzado) {
    case ILanzadorActualizador::Resultado::Iniciado:
      return ResultadoInstalacion::Iniciada;
    case ILanzadorActualizador::Resultado::NoEncontrado:
      // Nothing was started, so there is no installation to confirm later.
      BorrarActualizacionPendiente();
      ServicioMensajes::MsgBox(QStringLiteral("No se encontró el programa de actualización ") +
                                   lanzador.RutaActualizador() + QStringLiteral(".") + QStringLiteral("\n\n") +
                                   QStringLiteral("La actualización no se instaló; ") + producto_ +
                                   QStringLiteral(" seguirá funcionando con la versión instalada. Favor consulte "
                                                  "con el administrador del sistema."),
                               vb::Exclamation, tituloActualizacion());
      return ResultadoInstalacion::ActualizadorNoDisponible;
    case ILanzadorActualizador::Resultado::NoIniciado:
      break;
  }
  // Reached when the updater exists but did not start. No installation is under way, so the mark
  // must not survive to ask for a restart.
  BorrarActualizacionPendiente();
  return ResultadoInstalacion::Fallida;
}

bool UpdateEngine::EsperarCierreProgramas() const {
  return esperaCierre_ ? esperaCierre_() : zel_.EsperarACerrar();
}

QByteArray UpdateEngine::ClavePublicaPublicador() const { return ClavePublicador::Actual(zel_); }

// Runs three checks from cheapest to last: a digest is present, the signature is valid, the digest
// matches. The first failure deletes the package and decides the result, so a file that fails its
// signature is not hashed against the MD5 digest.
UpdateEngine::Verificacion UpdateEngine::verificar(const QString& ruta, const QString& MD5Hash, const QString& firma,
                                                   bool silencioso) {
  const QString digest = digestDescifrado(MD5Hash);
  if (digest.isEmpty()) {
    borrarPaquete(ruta);
    return Verificacion::SinDigest;
  }

  const QString seguir = QStringLiteral("Por razones de seguridad no se ejecutará el archivo.");
  const QString versionInstalada = producto_ + QStringLiteral(" seguirá funcionando con la versión instalada. Si el "
                                                              "problema persiste favor consulte con el administrador "
                                                              "del sistema.");
  const VerificadorFirma::Resultado rf = VerificadorFirma::VerificarArchivo(
      ruta, VerificadorFirma::LeerFirma(firma.toLatin1()), ClavePublicaPublicador());
  // Anything but Valida is refused, including a package without a signature and a configured key
  // that cannot be used. There is no path that accepts an unsigned package.
  if (rf != VerificadorFirma::Resultado::Valida) {
    borrarPaquete(ruta);
    // Logged even when silent, since a silent caller of VerificarInstalador receives just false
    // and cannot tell the reason.
    qCWarning(lcActualizacion) << "Paquete de actualización rechazado por su firma:" << static_cast<int>(rf);
    if (!silencioso) {
      QString motivo;
      switch (rf) {
        case VerificadorFirma::Resultado::SinFirma:
          motivo = QStringLiteral("El paquete de actualización no trae la firma del fabricante.");
          break;
        case VerificadorFirma::Resultado::ClaveInvalida:
          motivo = QStringLiteral("La clave pública del fabricante configurada en este equipo no es válida, así que "
                                  "no se puede comprobar el paquete de actualización.");
          break;
        // Covers the remaining results, so a value added to the enumeration later is still
        // refused, with the general wording.
        default:
          motivo = QStringLiteral("La firma del fabricante del paquete de actualización no es válida.");
          break;
      }
      ServicioMensajes::MsgBox(motivo + QStringLiteral("\n\n") + seguir + QStringLiteral("\n\n") + versionInstalada,
                               vb::Critical, tituloActualizacion());
    }
    return Verificacion::FirmaRechazada;
  }

  if (md5Coincide(ruta, digest)) return Verificacion::Valido;
  borrarPaquete(ruta);
  if (!silencioso)
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo verificar la autenticidad del archivo de actualización.") +
                                 QStringLiteral("\n\n") + seguir + QStringLiteral("\n\n") +
                                 QStringLiteral("Intente actualizar de nuevo, si el problema persiste favor consulte "
                                                "con el administrador del sistema."),
                             vb::Critical, tituloActualizacion());
  return Verificacion::DigestDistinto;
}

bool UpdateEngine::VerificarInstalador(const QString& ruta, const QString& MD5Hash, const QString& firma,
                                       bool silencioso) {
  return verificar(ruta, MD5Hash, firma, silencioso) == Verificacion::Valido;
}

void UpdateEngine::BorrarPaqueteEntregado(const QString& rutaPaquete) { borrarPaquete(rutaPaquete); }

void UpdateEngine::mostrarEnDesarrollo(const QString& archivo, const QString& argumentos) {
  ServicioMensajes::MsgBox(archivo + QLatin1Char('\n') + argumentos + QLatin1Char('\n') +
                               QStringLiteral("(el sistema pide la contraseña de un administrador al ejecutarlo)"),
                           vb::OKOnly, producto_);
}

// The result has three states: nullopt means that the command was shown and not run, while true or
// false is the answer of EjecutarComoAdmin. Callers must test for a value before reading it.
std::optional<bool> UpdateEngine::EjecutarComoAdministrador(const QString& archivo, qint32 vHWND,
                                                            const QString& argumentos) {
  QString usuario, clave;
  ObtenerCredencialesAdministrador(usuario, clave);
  if (EnEntornoDesarrollo) {
    mostrarEnDesarrollo(archivo, argumentos);
    return std::nullopt;
  }
  return zel_.EjecutarComoAdmin(vHWND, archivo, argumentos);
}

void UpdateEngine::ObtenerCredencialesAdministrador(QString& usuario, QString& clave) {
  usuario.clear();
  clave.clear();
}

int UpdateEngine::ValorActualizacionPendiente() const {
  QVariant valor;
  // A failed read gives 0, so trouble with the registry does not block an update with a restart
  // request.
  if (!zel_.Registro_GetValor(QString(), kValorPendiente, valor, eNumerico, 0)) return 0;
  return valor.toInt();
}

// True lets the installation go on. Just the value 1 counts as pending.
bool UpdateEngine::ChequearActualizacionPendiente() {
  if (ValorActualizacionPendiente() != 1) return true;
  ServicioMensajes::MsgBox(QStringLiteral("Parece que la última actualización no pudo completarse con éxito.") +
                               QStringLiteral("\n\n") +
                               QStringLiteral("Favor reinicie el equipo, luego asegúrese que no esté abierto ningun "
                                              "programa, incluyendo ") +
                               producto_ + QStringLiteral(", e intente de nuevo."),
                           vb::Exclamation, QStringLiteral("Se requiere reiniciar el sistema"));
  // The mark is cleared once the message has been shown, so the request appears a single time: the
  // next attempt goes through whether or not the computer was restarted.
  BorrarActualizacionPendiente();
  return false;
}

void UpdateEngine::BorrarActualizacionPendiente() {
  // Writes 0 instead of removing the value; ValorActualizacionPendiente gives 0 for either state.
  zel_.Registro_SetValor(QString(), kValorPendiente, 0, eNumerico);
}

void UpdateEngine::MarcarActualizacionPendiente() {
  zel_.Registro_SetValor(QString(), kValorPendiente, 1, eNumerico);
}

// The %1 marks are still in the returned text. AvisarSinAccesoServidor passes it on as it is and
// gives the product name to the manager separately.
QString UpdateEngine::TextoSinAccesoServidor() {
  return QStringLiteral("No se pudo iniciar %1 porque no hay acceso al servidor de base de datos, favor verifique "
                        "lo siguiente: ") +
         QStringLiteral("\n\n") +
         QStringLiteral("1. Que el servidor de red esté encendido, operativo y que no se le haya cambiado el nombre.") +
         QLatin1Char('\n') + QStringLiteral("2. Que %1 pueda abrirse desde el servidor normalmente.") +
         QLatin1Char('\n') +
         QStringLiteral("3. Que no se hayan establecido parámetros de firewall o productos antivirus que impidan el "
                        "acceso al servidor.") +
         QLatin1Char('\n') +
         QStringLiteral("4. Que hardware de la red esté en buen estado (concentrador, cables de red, acceso a "
                        "Internet, etc.)") +
         QStringLiteral("\n\n") + QStringLiteral("Haga clic en ACEPTAR para realizar una prueba de conexión");
}

bool UpdateEngine::AvisarSinAccesoServidor() {
  // Declared before gestor, which may refer to it, so that it is destroyed after it.
  PruebaConexionQt predeterminada;
  UpdateEngineConnectionManager gestor(producto_, prueba_ ? *prueba_ : predeterminada);
  return gestor.ProblemaAccesoServidor(TextoSinAccesoServidor(), db_.CadenaDeConexion());
}
