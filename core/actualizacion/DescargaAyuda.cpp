/*
 * Fetches an installer and its signature, checks the installer against the publisher key and
 * starts it with administrator rights. Both public methods go through obtenerVerificado and stop
 * when it returns an empty path, so neither runs a package that was not verified. The help
 * download asks the user first; the program download asks nothing itself, but waits for the
 * programs to close before it starts the installer.
 */
#include "actualizacion/DescargaAyuda.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include "actualizacion/IDescargador.h"
#include "actualizacion/SitioDescargas.h"
#include "actualizacion/UpdateEngine.h"
#include "actualizacion/VerificadorFirma.h"
#include "archivos/FileTool.h"
#include "mensajes/ServicioMensajes.h"

namespace {
Q_LOGGING_CATEGORY(lcDescargaAyuda, "velmora.actualizacion")

// Moves a file, across file systems too; the destination is replaced.
bool mover(const QString& origen, const QString& destino) {
  // QFile::rename and QFile::copy both refuse an existing destination, so a file left from an
  // earlier download has to go first.
  QFile::remove(destino);
  if (QFile::rename(origen, destino)) return true;
  if (!QFile::copy(origen, destino)) return false;
  // The copy is complete at this point, so a source that cannot be deleted does not turn the move
  // into a failure.
  QFile::remove(origen);
  return true;
}
}  // namespace

const QString DescargaAyuda::kRutaAyuda = QStringLiteral("descargas/IAyudaVelmora.exe");
const QString DescargaAyuda::kRutaPrograma = QStringLiteral("descargas/actvelmorahalvex.exe");
const QString DescargaAyuda::kArchivoAyuda = QStringLiteral("ActualizarAyudaVelmora.exe");
const QString DescargaAyuda::kArchivoPrograma = QStringLiteral("ActualizarVelmora.exe");

DescargaAyuda::DescargaAyuda(UpdateEngine& motor, IDescargador& descargador, const QString& sitio,
                             const QString& carpetaDestino)
    : motor_(motor), descargador_(descargador), sitio_(sitio), carpeta_(carpetaDestino) {}

QString DescargaAyuda::obtenerVerificado(const QString& ruta, const QString& nombre, const QString& titulo) {
  const QUrl url = SitioDescargas::Url(sitio_, ruta);
  const QUrl urlFirma = SitioDescargas::Url(sitio_, ruta + QStringLiteral(".sig"));
  QString descargado;
  if (!descargador_.Descargar(url, titulo, descargado)) return {};
  QString firmaDescargada;
  QByteArray firma;
  // A failed signature download does not end the method: firma stays empty and the check further
  // down decides. The temporary signature file belongs to this caller, which deletes it once its
  // content is read.
  if (descargador_.Descargar(urlFirma, titulo, firmaDescargada)) {
    firma = VerificadorFirma::LeerArchivoFirma(firmaDescargada);
    QFile::remove(firmaDescargada);
  }

  const QString carpeta = carpeta_.isEmpty() ? FileTool().Ruta_MisDocumentos() : carpeta_;
  QDir().mkpath(carpeta);
  const QString destino = QDir(carpeta).absoluteFilePath(nombre);
  // The move comes before the check, so the file that is verified is the one at the returned path.
  // The package is deleted on either failure: the temporary file here, the moved one after a
  // refused signature.
  if (!mover(descargado, destino)) {
    QFile::remove(descargado);
    return {};
  }

  const VerificadorFirma::Resultado r =
      VerificadorFirma::VerificarArchivo(destino, firma, motor_.ClavePublicaPublicador());
  // Every result but Valida deletes the package; SinFirma only selects a more specific message.
  if (r != VerificadorFirma::Resultado::Valida) {
    QFile::remove(destino);
    qCWarning(lcDescargaAyuda) << "Descarga rechazada por su firma:" << url.toDisplayString() << static_cast<int>(r);
    ServicioMensajes::MsgBox(
        (r == VerificadorFirma::Resultado::SinFirma
             ? QStringLiteral("El archivo descargado no trae la firma del fabricante.")
             : QStringLiteral("No se pudo verificar la firma del fabricante en el archivo descargado.")) +
            QStringLiteral("\n\n") + QStringLiteral("Por razones de seguridad no se ejecutará el archivo."),
        vb::Critical, titulo);
    return {};
  }
  // Downloads arrive without the execute permission; only a verified
  // package gets it.
  QFile::setPermissions(destino, QFile::permissions(destino) | QFileDevice::ExeOwner | QFileDevice::ReadOwner);
  return destino;
}

bool DescargaAyuda::DescargarInstalarAyuda() {
  const QString p = motor_.NombreProducto();
  // No is the preselected button, and any answer but Yes returns before anything is downloaded.
  if (ServicioMensajes::MsgBox(QStringLiteral("El archivo de ayuda de ") + p +
                                   QStringLiteral(" parece no estar instalado.") + QLatin1Char('\n') +
                                   QStringLiteral("¿Desea instalar la ayuda desde Internet?"),
                               vb::Question | vb::YesNo | vb::DefaultButton2,
                               QStringLiteral("Subsistema de ayuda de ") + p) != vb::Yes)
    return false;
  ServicioMensajes::MsgBox(
      QStringLiteral("A continuación se descargará e instalará el archivo de ayuda de ") + p + QStringLiteral(".") +
          QStringLiteral("\n\n") +
          QStringLiteral("Favor manténgase atento al progreso de la descarga y a las instrucciones del asistente de "
                         "instalación.") +
          QStringLiteral("\n\n") + QStringLiteral("Una vez terminado, reinicie ") + p +
          QStringLiteral(" y compruebe que efectivamente aparece la ventana de ayuda pulsando la tecla F1."),
      vb::Information, QStringLiteral("Instalación Sistema de Ayuda de ") + p);
  const QString archivo =
      obtenerVerificado(kRutaAyuda, kArchivoAyuda, QStringLiteral("Instalación Sistema de Ayuda de ") + p);
  if (archivo.isEmpty()) return false;
  // An empty result from the engine counts as not started, the same as false.
  return motor_.EjecutarComoAdministrador(archivo, 0, QString()).value_or(false);
}

bool DescargaAyuda::DescargarActualizacionPrograma() {
  const QString archivo = obtenerVerificado(kRutaPrograma, kArchivoPrograma,
                                            QStringLiteral("Descargando actualización de ") + motor_.NombreProducto());
  if (archivo.isEmpty()) return false;
  // Waiting comes after the download and the check, so a package that failed either one never gets
  // this far. When the wait reports false, the verified file stays in the destination folder but
  // is not started.
  if (!motor_.EsperarCierreProgramas()) return false;
  return motor_.EjecutarComoAdministrador(archivo, 0, QString()).value_or(false);
}
