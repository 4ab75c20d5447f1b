#include "aplicativo/InstaladorAplicativoCambioTasa.h"

#include <signal.h>

#include <cerrno>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>

#include "actualizacion/ClavePublicador.h"
#include "actualizacion/VerificadorFirma.h"
#include "archivos/FileTool.h"
#include "clsZelInternet.h"
#include "clsZelVuzazir.h"
#include "dialogos/DialogosInstalados.h"
#include "impresora/TiposImpresoraFiscal.h"
#include "mantenimiento/ServiciosMantenimiento.h"
#include "mensajes/ServicioMensajes.h"
#include "registro/ZelC_FuncionesRegistro.h"
#include "texto/TablaCadenas.h"

const QString InstaladorAplicativoCambioTasa::kAyudantePredeterminado =
    QStringLiteral("/usr/libexec/velmora/velmora-aplicativo-tasa");
const QByteArray InstaladorAplicativoCambioTasa::kSenalIniciado = QByteArrayLiteral("VELMORA-APLICATIVO-INICIADO");

namespace {

constexpr int kCadenaAyudante = 62510;

QString Cadena(int id, const char* respaldo) { return TablaCadenas::zelVuzazir().texto(id, respaldo); }

QString Producto() { return FileTool::kProductoPredeterminado; }
QString Titulo() { return ServiciosMantenimiento::TituloMensajes(); }

QString Ajuste(const QString& nombre, const QString& porDefecto) {
  QVariant v;
  ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            TablaAplicativosCambioTasa::kSeccion, nombre, v, eCadena, porDefecto);
  return v.toString().trimmed();
}

void Borrar(const QString& ruta) {
  if (!ruta.isEmpty()) QFile::remove(ruta);
}

}  // namespace

InstaladorAplicativoCambioTasa::InstaladorAplicativoCambioTasa(qint32 tipoImpresora)
    : Tabla(TablaAplicativosCambioTasa::Leer()),
      ClavePublica(ClavePublicador::Actual(clsZelVuzazir())),
      CarpetaDocumentos(FileTool().Ruta_MisDocumentos()),
      RutaPkexec(Ajuste(QStringLiteral("Pkexec"), QString())),
      RutaAyudante(Ajuste(QStringLiteral("Ayudante"), QString())),
      tipo_(tipoImpresora) {
  ElegirMarca = [] {
    return DialogosInstalados::PromptOpciones(false, 2, 1, QStringLiteral("Seleccione la marca de su impresora"),
                                              QStringLiteral("BIXOLON, CUSTOM, ACLAS, OKIDATA"), QStringLiteral("BMC"));
  };
  AyudanteConfiable = &InstaladorAplicativoCambioTasa::ArchivoDeRoot;
  if (RutaAyudante.isEmpty()) RutaAyudante = AyudanteInstalado();
}

QString InstaladorAplicativoCambioTasa::AyudanteInstalado() {
  // Installed beside the program (prefix/bin and prefix/libexec/velmora),
  // else where the system's packages put it.
  const QString nombre = QFileInfo(kAyudantePredeterminado).fileName();
  const QStringList candidatos{
      QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../libexec/velmora/") + nombre),
      kAyudantePredeterminado, QStringLiteral("/usr/local/libexec/velmora/") + nombre};
  for (const QString& c : candidatos)
    if (QFileInfo(c).isFile()) return c;
  return kAyudantePredeterminado;
}

QString InstaladorAplicativoCambioTasa::RutaCopiaLocal() const {
  return QDir(CarpetaDocumentos).filePath(Producto() + QStringLiteral("_AplicativoCambioTasaFiscal"));
}

QStringList InstaladorAplicativoCambioTasa::ArgumentosPkexec(const QByteArray& firma) const {
  return {RutaAyudante, QStringLiteral("--firma"), VerificadorFirma::FirmaComoTexto(firma), RutaCopiaLocal()};
}

bool InstaladorAplicativoCambioTasa::ArchivoDeRoot(const QString& ruta) {
  const QFileInfo f(ruta);
  if (!f.exists() || !f.isFile() || !f.isExecutable() || f.ownerId() != 0) return false;
  if (f.permission(QFileDevice::WriteGroup) || f.permission(QFileDevice::WriteOther)) return false;
  // Its folder must be as closed, or the file could be swapped under it.
  const QFileInfo carpeta(f.absolutePath());
  return carpeta.ownerId() == 0 && !carpeta.permission(QFileDevice::WriteGroup) &&
         !carpeta.permission(QFileDevice::WriteOther);
}

InstaladorAplicativoCambioTasa::Resultado InstaladorAplicativoCambioTasa::Instalar() {
  if (ServicioMensajes::MsgBox(Producto() + QStringLiteral(" intentará descargar e instalar para Ud. el aplicativo "
                                                           "para cambio de tasas IVA proporcionado por el fabricante "
                                                           "de su impresora fiscal\n\n¿Seguro desea continuar?"),
                               vb::YesNo | vb::Question | vb::DefaultButton2, Titulo()) != vb::Yes)
    return Resultado::Cancelado;

  qint32 marca = 0;
  if (tipo_ == TipoImpresoraFiscal::kBMC) marca = ElegirMarca ? ElegirMarca() : 0;
  const std::optional<TablaAplicativosCambioTasa::Aplicativo> aplicativo = Tabla.Buscar(tipo_, marca);
  if (!aplicativo) {
    ServicioMensajes::MsgBox(QStringLiteral("No se tiene información para descargar automáticamente el aplicativo "
                                            "para este tipo de impresora, favor consulte con el vendedor de la "
                                            "misma."),
                             vb::Exclamation, QStringLiteral("Opciones Impresora Fiscal"));
    return Resultado::SinInformacion;
  }

  for (const QString& sitio : Tabla.Sitios) {
    const auto u = TablaAplicativosCambioTasa::UbicacionEn(sitio, aplicativo->Archivo);
    if (!u) continue;
    QByteArray firma;
    switch (Descargar(*u, *aplicativo, firma)) {
      case Paso::Siguiente:
        continue;
      case Paso::Terminar:
        return Resultado::ErrorCopia;
      case Paso::Valido:
        // A valid tool that cannot be started is not fetched again.
        if (Ejecutar(firma)) return Resultado::Iniciado;
        ServicioMensajes::MsgBox(QStringLiteral("No se pudo ejecutar el archivo descargado. Favor verifique que está "
                                                "ejecutando ") +
                                     Producto() +
                                     QStringLiteral(" desde una cuenta de usuario con privilegios administrativos"),
                                 vb::Exclamation, Titulo());
        return Resultado::NoIniciado;
    }
  }
  ServicioMensajes::MsgBox(QStringLiteral("No se puede descargar el aplicativo desde ninguna de las ubicaciones "
                                          "disponibles.\n\n Favor chequee la conexión a Internet e intente más tarde, "
                                          "si el problema persiste consulte con el vendedor de la impresora"),
                           vb::Exclamation, Titulo());
  return Resultado::SinUbicacion;
}

InstaladorAplicativoCambioTasa::Paso InstaladorAplicativoCambioTasa::Descargar(
    const TablaAplicativosCambioTasa::Ubicacion& u, const TablaAplicativosCambioTasa::Aplicativo& a,
    QByteArray& firma) {
  clsZelInternet http;
  http.setSilencioso(true);
  // Only a whole "200" answer is the tool; an error page is not.
  const bool obtenido = http.Obtener_HTTP(u.Servidor, u.Archivo, u.Puerto, true, u.UsarSSL, true);
  const QString descargado = http.rutaArchivoDescargado();
  if (!obtenido || descargado.isEmpty() || http.RespuestaHTTP() != QLatin1String("200")) {
    Borrar(descargado);
    return Paso::Siguiente;
  }

  const QString local = RutaCopiaLocal();
  QDir().mkpath(CarpetaDocumentos);
  QFile::remove(local);
  const bool copiado = QFile::copy(descargado, local);
  Borrar(descargado);
  if (!copiado) {
    ServicioMensajes::MsgBox(QStringLiteral("Error al intentar mover archivo descargado a la ruta ") + local,
                             vb::Critical, QStringLiteral("Mover archivo descargado"));
    return Paso::Terminar;
  }

  // The detached signature beside the tool on the same site.
  firma.clear();
  if (http.Obtener_HTTP(u.Servidor, u.Archivo + QStringLiteral(".sig"), u.Puerto, true, u.UsarSSL, true) &&
      http.RespuestaHTTP() == QLatin1String("200"))
    firma = VerificadorFirma::LeerArchivoFirma(http.rutaArchivoDescargado());
  Borrar(http.rutaArchivoDescargado());

  const bool md5 = !a.MD5.isEmpty() && FileTool().MD5VerificarHash(local, a.MD5);
  const bool firmado =
      VerificadorFirma::VerificarArchivo(local, firma, ClavePublica) == VerificadorFirma::Resultado::Valida;
  if (!md5 || !firmado) {
    // Nothing unchecked stays where the user could start it by hand.
    QFile::remove(local);
    ServicioMensajes::MsgBox(QStringLiteral("El archivo descargado no es válido"), vb::Exclamation, Titulo());
    return Paso::Siguiente;
  }
  return Paso::Valido;
}

bool InstaladorAplicativoCambioTasa::Ejecutar(const QByteArray& firma) {
  if (!AyudanteConfiable || !AyudanteConfiable(RutaAyudante)) {
    ServicioMensajes::MsgBox(Cadena(kCadenaAyudante,
                                    "El programa auxiliar %1 no está instalado como corresponde (debe pertenecer a "
                                    "root y nadie más debe poder modificarlo).")
                                 .arg(RutaAyudante),
                             vb::Exclamation, Titulo());
    return false;
  }
  const QString pkexec = RutaPkexec.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("pkexec")) : RutaPkexec;
  if (pkexec.isEmpty()) return false;

  // pkexec asks the person at the screen for an administrator's password;
  // the helper writes its line once the tool passed its own check. The
  // tool then runs on by itself (it may outlive the program), so pkexec is
  // started apart with its output in a private file, and this thread keeps
  // serving its events while it waits for the line.
  QTemporaryDir carpeta;
  if (!carpeta.isValid()) return false;
  const QString salida = carpeta.filePath(QStringLiteral("salida"));
  QProcess p;
  p.setProgram(pkexec);
  p.setArguments(ArgumentosPkexec(firma));
  p.setStandardInputFile(QProcess::nullDevice());
  p.setStandardOutputFile(salida);
  p.setStandardErrorFile(QProcess::nullDevice());
  qint64 pid = 0;
  if (!p.startDetached(&pid) || pid <= 0) return false;

  bool iniciado = false;
  QEventLoop bucle;
  QTimer reloj;
  QElapsedTimer transcurrido;
  transcurrido.start();
  const auto leer = [&] {
    QFile f(salida);
    if (!f.open(QIODevice::ReadOnly)) return;
    for (const QByteArray& linea : f.readAll().split('\n'))
      if (linea.trimmed() == kSenalIniciado) iniciado = true;
  };
  QObject::connect(&reloj, &QTimer::timeout, &bucle, [&] {
    leer();
    // Ended (refused, cancelled, or a tool that failed its check) without
    // the line; a process of root's answers EPERM while it lives.
    const bool termino = ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
    if (iniciado || termino || transcurrido.elapsed() > EsperaAutorizacionMs) bucle.quit();
  });
  reloj.start(50);
  bucle.exec();
  // It may have written the line just before it ended.
  if (!iniciado) leer();
  return iniciado;
}
