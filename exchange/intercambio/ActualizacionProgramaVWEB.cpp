/*
 * Downloads a program update that the server's answer orders and publishes it in the database.
 * Registrar hooks the work into the preparation step of the answer processor, which runs
 * DescargarActualizacionPrograma. That method builds the address, fetches the installer and then
 * its signature into a temporary folder, and passes them to PublicarActualizacionDescargada. There
 * the installer is verified, handed to the database updater and the stored version compared with
 * the offered one. Results return through x_: process lines, the step result and
 * ActualizacionOrdenada.
 */
#include "intercambio/ActualizacionProgramaVWEB.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "actualizacion/IActualizadorBaseDeDatos.h"
#include "actualizacion/UpdateEngine.h"
#include "actualizacion/VerificadorFirma.h"
#include "aplicacion/ActualizadorConexiones.h"
#include "archivos/FileTool.h"
#include "cifrado/clsEncriptor.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsZelInternet.h"
#include "clsZelVuzazir.h"
#include "errores/ErrorVB.h"
#include "intercambio/DireccionIntercambio.h"
#include "intercambio/EntornoSincronizacionXML.h"
#include "intercambio/EsperaConexionInternet.h"
#include "intercambio/ProcesadorRespuestaCliente.h"
#include "intercambio/SincronizacionXML.h"
#include "intercambio/VigiaDescargaVWEB.h"

namespace {
constexpr qint32 kEventoDescargado = 13;
constexpr qint32 kEventoErrorDescarga = 14;

const QString kSoloEnLinea = QStringLiteral(
    "La actualización del programa solo se recibe en línea, por una conexión segura con el servidor VelmoraCloud; no "
    "se descargó.");
const QString kErrorDescarga =
    QStringLiteral("Error al descargar actualización, se reintentará en la próxima conexión");

// A file moved into place; across file systems as a copy.
bool mover(const QString& desde, const QString& hacia) {
  // QFile::rename and QFile::copy do not overwrite an existing target, so it is removed first.
  QFile::remove(hacia);
  if (QFile::rename(desde, hacia)) return true;
  const bool copiado = QFile::copy(desde, hacia);
  // The source is deleted even when the copy failed, so after a false result the caller must not
  // expect to find it.
  QFile::remove(desde);
  return copiado;
}

// The path and query of an address, as the transfer component takes them.
QString archivoDe(const QUrl& u) {
  // Leading slashes are dropped and the query is kept: "/a/b.exe?v=2" gives "a/b.exe?v=2". The
  // text stays percent-encoded.
  QString a = u.path(QUrl::FullyEncoded);
  while (a.startsWith(QLatin1Char('/'))) a.remove(0, 1);
  if (u.hasQuery()) a += QLatin1Char('?') + u.query(QUrl::FullyEncoded);
  return a;
}
}  // namespace

// Piezas holds optional replacements for the connection test, the pause and the database updater;
// a piece left unset falls back to the normal one where it is used.
ActualizacionProgramaVWEB::ActualizacionProgramaVWEB(SincronizacionXML& procesador, Piezas piezas)
    : x_(procesador), piezas_(std::move(piezas)) {}

ActualizacionProgramaVWEB::ActualizacionProgramaVWEB(SincronizacionXML& procesador)
    : ActualizacionProgramaVWEB(procesador, Piezas()) {}

ActualizacionProgramaVWEB::~ActualizacionProgramaVWEB() = default;

// Read on first use and then kept in producto_.
const QString& ActualizacionProgramaVWEB::producto() const {
  if (producto_.isEmpty()) producto_ = clsZelVuzazir().NombreProducto();
  return producto_;
}

void ActualizacionProgramaVWEB::Registrar(SincronizacionXML& procesador) { Registrar(procesador, Piezas()); }

void ActualizacionProgramaVWEB::Registrar(SincronizacionXML& procesador, Piezas piezas) {
  // The lambda keeps its own copy of piezas, because it runs after Registrar has returned. It
  // returns true whatever the download gave; the outcome is reported through the processor
  // instead.
  procesador.RegistrarPreparacion(SincronizacionXML::AccionActualizacionPrograma(),
                                  [piezas](SincronizacionXML& x) {
                                    ActualizacionProgramaVWEB(x, piezas).DescargarActualizacionPrograma();
                                    return true;
                                  });
  // Everything happened in the preparation; the answer carries no data.
  procesador.RegistrarManejador(SincronizacionXML::AccionActualizacionPrograma(),
                                [](SincronizacionXML&) { return true; });
}

// Builds the installer's address, from the private server when one is given and otherwise from the
// update server with port 80. An empty QUrl means there is no usable address.
QUrl ActualizacionProgramaVWEB::DireccionInstalador() const {
  QUrl base;
  QString ruta;
  if (x_.ServidorPrivado().trimmed().isEmpty()) {
    base = DireccionIntercambio::Publicacion(x_.ServidorActualizacion(), 80);
    ruta = x_.RutaActualizacion().trimmed();
  } else {
    bool numero = false;
    const int puerto = x_.PuertoPrivado().trimmed().toInt(&numero);
    // A private port that is not a number is passed on as 0.
    base = DireccionIntercambio::Publicacion(x_.ServidorPrivado(), numero ? puerto : 0);
    ruta = RutaServidorPrivado();
  }
  while (ruta.startsWith(QLatin1Char('/'))) ruta.remove(0, 1);
  // Port 0 names no server one could connect to.
  if (!base.isValid() || base.port() == 0 || ruta.isEmpty()) return {};
  QUrl u = base;
  // Path and query are set separately, since setPath would encode the question mark as part of the
  // path. "act.php?p=1" becomes path "/act.php" and query "p=1".
  const qsizetype q = ruta.indexOf(QLatin1Char('?'));
  u.setPath(QLatin1Char('/') + (q >= 0 ? ruta.left(q) : ruta), QUrl::TolerantMode);
  if (q >= 0) u.setQuery(ruta.mid(q + 1), QUrl::TolerantMode);
  return u.isValid() ? u : QUrl();
}

// Waits until the server can be reached, up to the fixed number of retries, and can be ended by
// cancelling the processor. Port 443 or 80 is used when the address names none.
bool ActualizacionProgramaVWEB::esperarConexion(const QUrl& direccion) {
  EsperaConexionInternet espera;
  if (piezas_.probarConexion) espera.probar = piezas_.probarConexion;
  if (piezas_.pausar) espera.pausar = piezas_.pausar;
  espera.cancelada = [this] { return x_.Cancelado(); };
  const bool tls = !DireccionIntercambio::EsInsegura(direccion);
  return espera.Esperar(direccion.scheme() + QStringLiteral("://") + direccion.host(), direccion.port(tls ? 443 : 80),
                        kPausaEsperaMs, kReintentosEspera);
}

// Fetches one address into a local file. On success ruta names the file and the caller must move
// or delete it; on failure ruta is empty and what was received is deleted.
bool ActualizacionProgramaVWEB::descargar(const QUrl& direccion, bool enBandeja, QString& ruta) {
  ruta.clear();
  if (x_.Cancelado()) return false;
  clsZelInternet red;
  red.setSilencioso(true);
  if (enBandeja) {
    red.setEnBandeja(true);
    red.setBandejaMostrarTip(true);
    red.setTituloBandeja(QStringLiteral("Descargando actualización de ") + producto());
  }
  VigiaDescargaVWEB vigia(red, x_);
  // Points to a local object, so it is set only for the duration of the transfer and cleared right
  // after; otherwise it would dangle once this method returns.
  vIEvent_ = &red;
  const bool tls = !DireccionIntercambio::EsInsegura(direccion);
  const bool ok = red.Obtener_HTTP(direccion.host(), archivoDe(direccion), direccion.port(tls ? 443 : 80), true, tls,
                                   true);
  vIEvent_ = nullptr;
  vigia.Detener();
  const QString descargado = red.rutaArchivoDescargado();
  // An error page is no installer, whatever its body holds.
  if (!ok || !red.RespuestaHTTP().startsWith(QLatin1Char('2')) || descargado.isEmpty()) {
    if (!descargado.isEmpty()) QFile::remove(descargado);
    return false;
  }
  ruta = descargado;
  return true;
}

// Runs the update from the address to publication. It goes on only while an online answer is being
// applied; otherwise it logs the reason and leaves.
void ActualizacionProgramaVWEB::DescargarActualizacionPrograma() {
  if (!ProcesadorRespuestaCliente::AplicandoRespuestaEnLinea()) {
    x_.AgregarLineaProceso(kSoloEnLinea, true);
    return;
  }
  const QUrl direccion = DireccionInstalador();
  if (!direccion.isValid()) {
    x_.AgregarLineaProceso(QStringLiteral("La respuesta no indica un servidor de actualización válido."), true);
    return;
  }
  // A background run waits for the server; without it the update is given
  // up until an answer orders it again.
  if (!x_.MostrarVentanas && !esperarConexion(direccion)) {
    x_.AgregarLineaProceso(QStringLiteral("No hay conexión con el servidor de actualización; se reintentará en la "
                                          "próxima conexión."),
                           true);
    return;
  }
  x_.AgregarLineaProceso(QStringLiteral("Descargando actualización de ") + producto(), true);
  QString paquete;
  if (!descargar(direccion, !x_.MostrarVentanas, paquete)) {
    x_.RegistrarResultadoPaso(false);
    return;
  }
  // Reports the transfer of the installer only. Whether it was verified and published is told
  // later by ActualizacionOrdenada.
  x_.RegistrarResultadoPaso(true);
  // The installer and its signature side by side under the names the
  // publication takes (an installer, and the same name + ".sig").
  QTemporaryDir carpeta;
  const QString archivo = carpeta.isValid() ? QDir(carpeta.path()).filePath(producto() + QStringLiteral("_Act.exe"))
                                            : QString();
  if (archivo.isEmpty() || !mover(paquete, archivo)) {
    QFile::remove(paquete);
    x_.AgregarLineaProceso(kErrorDescarga, true);
    Servicio<ServiciosSeguridad>()->RegistrarEvento(kEventoErrorDescarga, QStringLiteral("RBDE"), kErrorDescarga, 0,
                                                    QString(), 0, &x_.DB());
    return;
  }
  QString firma;
  // The signature is fetched from the installer's address with ".sig" added. A failed fetch does
  // not end the method; the verification in PublicarActualizacionDescargada decides.
  const QUrl direccionFirma(direccion.toString(QUrl::FullyEncoded) + QStringLiteral(".sig"), QUrl::StrictMode);
  if (direccionFirma.isValid() && descargar(direccionFirma, !x_.MostrarVentanas, firma) &&
      !mover(firma, UpdateEngine::RutaFirma(archivo)))
    QFile::remove(firma);
  bool exito = false;
  PublicarActualizacionDescargada(archivo, exito);
  // True only when the database holds the offered version after the run.
  x_.ActualizacionOrdenada = exito;
}

// Compares the file with the digest of the answer. A missing digest, one that decrypts to blank
// text, or an ErrorVB raised while checking gives false.
bool ActualizacionProgramaVWEB::MD5OK(const QString& EXEActualizar) const {
  QString cifrado = x_.MD5Hash();
  bool descifrado = false;
  const QString digest = cifrado.isEmpty() ? QString() : clsEncriptor().Decrypt(cifrado, descifrado).trimmed();
  if (digest.isEmpty()) return false;
  try {
    return FileTool().MD5VerificarHash(EXEActualizar, digest);
  } catch (const ErrorVB&) {
    return false;
  }
}

// The three version parts stored for this product must equal the offered ones: 3.2.0 does not
// count when 3.2.1 was offered. A failed query or a missing row gives false.
bool ActualizacionProgramaVWEB::publicado() const {
  clsRecordset rs;
  if (!x_.DB().AbrirRsParam(rs,
                            QStringLiteral("SELECT Major, Minor, Revision FROM BinariosAct WHERE Producto = ?"),
                            {producto()}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return false;
  return rs.Entero(QStringLiteral("Major")) == x_.VersionOfrecidaMajor() &&
         rs.Entero(QStringLiteral("Minor")) == x_.VersionOfrecidaMinor() &&
         rs.Entero(QStringLiteral("Revision")) == x_.VersionOfrecidaRevision();
}

// Verifies the installer, publishes it and logs the outcome both as a process line and as an
// event. Exito stays false when verification fails, and the updater is then not called.
void ActualizacionProgramaVWEB::PublicarActualizacionDescargada(const QString& Archivo, bool& Exito) {
  Exito = false;
  const QString rutaFirma = UpdateEngine::RutaFirma(Archivo);
  // The publisher's signature first, then the answer's digest: the update
  // engine's own check, without its messages.
  clsZelVuzazir zel;
  UpdateEngine motor(zel, x_.DB(), x_.Entorno().VersionEnEjecucion());
  const QString firma = VerificadorFirma::FirmaComoTexto(VerificadorFirma::LeerArchivoFirma(rutaFirma));
  const bool valido = QFileInfo(Archivo).isFile() && motor.VerificarInstalador(Archivo, x_.MD5Hash(), firma, true);
  if (valido) {
    ActualizadorConexiones conexiones;
    // The local updater is declared in this block so that it outlives the reference taken here.
    IActualizadorBaseDeDatos& actualizador = piezas_.actualizador ? *piezas_.actualizador : conexiones;
    actualizador.ActualizarDB(Archivo, VersionPrograma{x_.VersionOfrecidaMajor(), x_.VersionOfrecidaMinor(),
                                                       x_.VersionOfrecidaRevision()});
    // Published is what the database now holds, whatever the run answered
    // about its upgrade.
    Exito = publicado();
  }
  if (Exito) {
    const QString texto = QStringLiteral("Archivo de actualización descargado, se actualizará al reiniciar ") + producto();
    x_.AgregarLineaProceso(texto, true);
    Servicio<ServiciosSeguridad>()->RegistrarEvento(kEventoDescargado, QStringLiteral("RBDO"), texto, 0, QString(), 0,
                                                    &x_.DB());
  } else {
    x_.AgregarLineaProceso(kErrorDescarga, true);
    Servicio<ServiciosSeguridad>()->RegistrarEvento(kEventoErrorDescarga, QStringLiteral("RBDE"), kErrorDescarga, 0,
                                                    QString(), 0, &x_.DB());
  }
  // Installer and signature are deleted after success and failure alike, so the caller must not
  // use Archivo afterwards.
  QFile::remove(Archivo);
  QFile::remove(rutaFirma);
}
