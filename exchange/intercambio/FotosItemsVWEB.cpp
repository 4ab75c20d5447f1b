/*
 * Brings item pictures in two phases that share the list pendientes_. PrepararFotosItems walks the
 * answer's list, skips what is unknown or already current, and downloads the rest into numbered
 * files of a temporary folder, queueing each with its code and date. RecibirFotosItems later loads
 * those files, writes them to the picture store and empties the queue. It depends on the
 * preparation having run first, since it downloads nothing itself.
 */
#include "intercambio/FotosItemsVWEB.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariant>

#include <pugixml.hpp>

#include "clsDB.h"
#include "clsGDIPlus.h"
#include "clsRecordset.h"
#include "clsZelImagenes.h"
#include "clsZelInternet.h"
#include "eModoImagen.h"
#include "intercambio/AccionesRespuesta.h"
#include "intercambio/DireccionIntercambio.h"
#include "intercambio/SincronizacionXML.h"
#include "intercambio/VigiaDescargaVWEB.h"
#include "mantenimiento/ServiciosMantenimiento.h"

namespace {

QString textoLogico(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

// Both registrations must use this same name, or the downloads and the storing would not belong to
// one action.
QString accionFotos() { return AccionesRespuesta::NombreAccion(1, QStringLiteral("4"), false); }
}  // namespace

FotosItemsVWEB::FotosItemsVWEB(SincronizacionXML& procesador) : x_(procesador) {}

// Files are still queued here when the handler did not run after the downloads.
FotosItemsVWEB::~FotosItemsVWEB() {
  for (const Pendiente& p : pendientes_) QFile::remove(p.archivo);
}

void FotosItemsVWEB::Registrar(SincronizacionXML& procesador) {
  auto fotos = std::make_shared<FotosItemsVWEB>(procesador);
  procesador.RegistrarPreparacion(accionFotos(), [fotos](SincronizacionXML&) { return fotos->PrepararFotosItems(); });
  procesador.RegistrarManejador(accionFotos(), [fotos](SincronizacionXML&) { return fotos->RecibirFotosItems(); });
}

// The loop goes on after a bad character, so "Ab/1" reports "/" and not "b". LetraError is left
// untouched when the code is valid.
bool FotosItemsVWEB::ValidarLetrasCodigo(const QString& idItem, QString& LetraError) {
  static const QString permitidas = LetrasPermitidas();
  bool valido = true;
  for (const QChar c : idItem) {
    if (permitidas.contains(c, Qt::CaseSensitive)) continue;
    LetraError = QString(c);
    valido = false;
  }
  return valido;
}

// A failed query counts as no such item, so the picture is skipped.
bool FotosItemsVWEB::existeItem(const QString& codigo) const {
  clsRecordset rs;
  return x_.DB().AbrirRsParam(rs, QStringLiteral("SELECT COUNT(*) AS N FROM Items WHERE idItem = ?"), {codigo},
                              {.soloAvance = true, .avisarError = false}) &&
         !rs.Eof() && rs.Largo(QStringLiteral("N")) > 0;
}

// One row dated late enough is sufficient, and the time of day is ignored: stored on 5 March at
// 08:00, a service date of 5 March is current and 6 March is not. A failed query gives false,
// which leads to a download.
bool FotosItemsVWEB::almacenadaDesde(const QString& codigo, const QDate& fecha) const {
  clsRecordset rs;
  if (!x_.DB().AbrirRsParam(rs,
                            QStringLiteral("SELECT Fecha FROM Imagenes WHERE Modulo = ? AND Origen = ? AND idOrigen = ?"),
                            {Modulo(), kOrigen, codigo}, {.soloAvance = true, .avisarError = false}))
    return false;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QDateTime f = rs.FechaHora(QStringLiteral("Fecha"));
    if (f.isValid() && f.date() >= fecha) return true;
  }
  return false;
}

void FotosItemsVWEB::registrarResultado(const QString& codigo, bool exito) {
  x_.AgregarLineaProceso(QStringLiteral("Imagen de ") + codigo + QStringLiteral(" actualizada: ") + textoLogico(exito),
                         true);
}

bool FotosItemsVWEB::PrepararFotosItems() {
  // Drops what an earlier preparation left unstored, so that it is not written with this answer.
  for (const Pendiente& p : pendientes_) QFile::remove(p.archivo);
  pendientes_.clear();
  // The rows carry the server's day, not the workstation's.
  const QDate hoy = ServiciosMantenimiento::FechaHoraServidor(x_.DB()).date();
  const pugi::xml_node lista = x_.Raiz().child("Imagenes");
  if (!lista) return false;
  qint32 cantidad = 0;
  x_.IniciarProgresoNodo(lista, cantidad, QStringLiteral("Cargar Imágenes"), true, 100);
  for (pugi::xml_node hijo = lista.first_child(); hijo; hijo = hijo.next_sibling()) {
    // Advanced before the checks below, so that skipped entries count in the progress too.
    x_.AvanzarProgreso(1, true);
    // A list cut short is not the answer applied: the service sends it again.
    if (x_.Cancelado()) {
      x_.AgregarLineaProceso(QStringLiteral("Descarga de imágenes cancelada."), true);
      return false;
    }
    QString codigo;
    QDate fecha;
    if (!x_.LeerValorTexto("idOrigen", codigo, false, hijo) || !x_.LeerValorFecha("Fecha", fecha, false, hijo))
      continue;
    if (!existeItem(codigo)) continue;
    if (almacenadaDesde(codigo, fecha)) continue;
    // The value is not looked at afterwards: a failure has been logged by then and does not stop
    // the list.
    bool exito = false;
    DescargarImagenItem(codigo, hoy, exito);
  }
  return true;
}

// Only a failed download logs its result here. A successful one is logged by RecibirFotosItems,
// once it is known whether it was stored.
void FotosItemsVWEB::DescargarImagenItem(const QString& Codigo, const QDate& FechaLocal, bool& Exito) {
  QString letra;
  if (!ValidarLetrasCodigo(Codigo, letra)) {
    x_.AgregarLineaProceso(QStringLiteral("Actualizar Imagen: Caracter no permitido ") + QLatin1Char('"') + letra +
                               QLatin1Char('"') + QStringLiteral(" en código ") + Codigo +
                               QStringLiteral(". no se descargará imagen."),
                           true);
    Exito = true;
    return;
  }
  QString archivo;
  Exito = descargar(Codigo, archivo);
  if (Exito)
    pendientes_.append({Codigo, FechaLocal, archivo});
  else
    registrarResultado(Codigo, false);
}

bool FotosItemsVWEB::descargar(const QString& codigo, QString& archivo) {
  archivo.clear();
  const QUrl servidor = DireccionIntercambio::Publicacion(x_.servidor, x_.Puerto);
  if (!servidor.isValid()) return false;
  // Made at the first download and reused by the following ones.
  if (!carpeta_) carpeta_ = std::make_unique<QTemporaryDir>();
  if (!carpeta_->isValid()) return false;
  const bool tls = !DireccionIntercambio::EsInsegura(servidor);
  clsZelInternet red;
  red.setSilencioso(true);
  red.setBandejaMostrarTip(false);
  red.setEnBandeja(true);
  red.setMaximoBytes(clsZelImagenes::kMaximoBytesDescarga);
  VigiaDescargaVWEB vigia(red, x_);
  // The code is checked before it gets here; encoded all the same, it can
  // only ever be the value of its own query item.
  const QString ruta = QStringLiteral("reportar/imgdb.ashx?i=") + QString::fromLatin1(QUrl::toPercentEncoding(codigo)) +
                       QStringLiteral("&t=0");
  // A port in the address wins; without one it is 443 with TLS and 80 otherwise.
  const bool ok = red.Obtener_HTTP(servidor.host(), ruta, servidor.port(tls ? 443 : 80), true, tls, true);
  vigia.Detener();
  const QString descargado = red.rutaArchivoDescargado();
  // Any status starting with 2 is accepted, but only with a file to show for it. The body of a
  // refused response is deleted.
  if (!ok || !red.RespuestaHTTP().startsWith(QLatin1Char('2')) || descargado.isEmpty()) {
    if (!descargado.isEmpty()) QFile::remove(descargado);
    return false;
  }
  // Only what the picture reader reads is a picture: an error page served
  // as a success, or anything else, is refused.
  if (clsGDIPlus::LeerArchivoExterno(descargado).isNull()) {
    QFile::remove(descargado);
    x_.AgregarLineaProceso(QStringLiteral("Actualizar Imagen: lo descargado para ") + codigo +
                               QStringLiteral(" no es una imagen; no se guardará."),
                           true);
    return false;
  }
  // The queue's length names the file: 0.img for the first, 2.img for the third. A failed download
  // does not lengthen the queue, so its number is used again; the old file is removed first
  // because QFile::rename does not overwrite.
  const QString destino = QDir(carpeta_->path()).filePath(QString::number(pendientes_.size()) + QStringLiteral(".img"));
  QFile::remove(destino);
  if (!QFile::rename(descargado, destino)) {
    const bool copiado = QFile::copy(descargado, destino);
    QFile::remove(descargado);
    if (!copiado) return false;
  }
  archivo = destino;
  return true;
}

bool FotosItemsVWEB::RecibirFotosItems() {
  if (!x_.Raiz().child("Imagenes")) return false;
  clsZelImagenes almacen(x_.DB());
  almacen.ModoImagen(eModoImagenFotografia);
  almacen.OrigenImagen(kOrigen);
  almacen.Modulo(Modulo());
  // Inside the answer's transaction nobody is asked anything: a failure is
  // logged here and the transaction decides.
  almacen.AvisarFallos(false);
  for (const Pendiente& p : pendientes_) {
    // The picture is in memory after this, so its file can go whether or not the storing succeeds.
    const QImage imagen = clsGDIPlus::LeerArchivoExterno(p.archivo);
    QFile::remove(p.archivo);
    bool exito = false;
    if (!imagen.isNull()) {
      // This is the server's day taken in the preparation, not the service's date. A picture dated
      // 5 March and stored on 7 March is kept as 7 March, and later lists dated up to that day
      // skip it.
      almacen.FechaImagen(p.fecha);
      almacen.EstablecerImagen(imagen);
      int id = 0;
      const QVariant r = almacen.ActualizarImagen(p.codigo, 0, id);
      // The type is checked as well because toBool alone would also take a nonzero number or most
      // texts as success.
      exito = r.typeId() == QMetaType::Bool && r.toBool();
    }
    registrarResultado(p.codigo, exito);
  }
  pendientes_.clear();
  return true;
}
