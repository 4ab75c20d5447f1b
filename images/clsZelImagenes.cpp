#include "clsZelImagenes.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>

#include "CadenasImagenes.h"
#include "IAplicacion.h"
#include "ICuadroImagen.h"
#include "IConectorModulos.h"
#include "IVentanaConImagen.h"
#include "IVentanasImagenes.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "errores/ErroresZel.h"
#include "clsSQLSyntaxEngine.h"
#include "clsZelInternet.h"
#include "mensajes/ServicioMensajes.h"

namespace {
constexpr int kTextoFalloAlmacenar = 35399;
constexpr int kLadoTHN = 90;
constexpr int kEfectoCopiar = 1;  // Qt::CopyAction
constexpr int kErrorImagenNoValida = 481;
const QString kFormatoJPEG = QStringLiteral("jpg");

// An empty key or module is bound as NULL, so it matches no row.
QVariant textoONulo(const QString& s) { return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }

QString nombreProducto() {
  const QString n = QCoreApplication::applicationName();
  return n.isEmpty() ? QStringLiteral("Velmora") : n;
}

bool escribirArchivo(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(bytes) == bytes.size() && f.flush();
}
}  // namespace

clsZelImagenes::clsZelImagenes(clsDB& db) : db_(db) {}

clsZelImagenes::~clsZelImagenes() { BorrarImagenCache(); }

std::unique_ptr<clsZelImagenes> clsZelImagenes::Crear(const IConectorModulos& conector) {
  IAplicacion* app = conector.Aplicacion();
  if (!app || !app->clsDB()) return nullptr;
  return std::make_unique<clsZelImagenes>(*app->clsDB());
}

QString clsZelImagenes::ExtensionSegura(const QString& formato) {
  // The name of a cached file is made from a column other programs write
  // too: nothing in it may reach outside the cache folder or name a kind
  // of file the desktop would run.
  static const QRegularExpression valida(QStringLiteral("^[a-z0-9]{1,5}$"));
  return valida.match(formato).hasMatch() ? formato : kFormatoJPEG;
}

void clsZelImagenes::ModoImagen(int modo) {
  int x = 300, y = 300;
  switch (modo) {
    case eModoImagenFotografia: break;
    case eModoImagenDocumento: x = y = 2000; break;
    case eModoImagenBotonera32: x = y = 32; break;
    case eModoImagenBotonera48: x = y = 48; break;
    case eModoImagenBotonera64: x = y = 64; break;
    case eModoImagenBotonera96: x = y = 96; break;
    case eModoImagenBotonera128: x = y = 128; break;
    case eModoImagenBotonera160: x = y = 160; break;
    case eModoImagenBotonera256: x = y = 256; break;
    case eModoImagenBotoneraPosP: x = 78; y = 48; break;
    case eModoImagenBotoneraPosG: x = 104; y = 64; break;
    case eModoImagenLogoReportes: x = y = 450; break;
    case eModoImagenFotoCarnet: x = y = 500; break;
    default: break;
  }
  maxX_ = x;
  maxY_ = y;
}

void clsZelImagenes::Preparar(IVentanaConImagen* ventana, ICuadroImagen* cuadro, const QString& vModulo,
                              int vOrigenImagen, int vModoImagen) {
  ModoImagen(vModoImagen);
  SetFormOrigen(ventana);
  SetpbpbFoto(cuadro);
  Modulo(vModulo);
  OrigenImagen(vOrigenImagen);
}

void clsZelImagenes::EstablecerImagen(const QImage& imagen) {
  imagen_ = imagen;
  modificada_ = true;
  DibujarTHN();
}

void clsZelImagenes::DibujarTHN() {
  if (!cuadro_) return;
  cuadro_->MostrarImagen(gdi_.DrawTHNPB(imagen_, cuadro_->TamanoPixeles(), InterpolationModeBilinear, 1.0f,
                                        qRgba(0, 0, 0, 255)));
}

void clsZelImagenes::avisarFallo() const {
  ServicioMensajes::actual().MsgBox(CadenasImagenes::texto(kTextoFalloAlmacenar), vb::Exclamation, nombreProducto());
}

QVariant clsZelImagenes::ActualizarImagen(const QString& vidOrigen, int vidOrigenN, int& vidImagen, bool) {
  if (!modificada_) return true;
  QVariant r;
  if (imagen_.isNull())
    r = EliminarImagen(vidOrigen, vidOrigenN, vidImagen);
  else
    r = almacenar(vidOrigen, vidOrigenN, vidImagen);
  if (!(r.typeId() == QMetaType::Bool && r.toBool()) && avisarFallos_) avisarFallo();
  return r;
}

int clsZelImagenes::filaDeLaClave(const QString& idOrigen, int idOrigenN, bool& ok) {
  clsRecordset rs;
  QString sql;
  QVariantList p;
  if (idOrigenN != 0) {
    sql = QStringLiteral("SELECT idImagen FROM Imagenes WHERE idOrigenN = ? AND Origen = ? AND Modulo = ? ORDER BY idImagen");
    p << idOrigenN;
  } else {
    sql = QStringLiteral("SELECT idImagen FROM Imagenes WHERE idOrigen = ? AND Origen = ? AND Modulo = ? ORDER BY idImagen");
    p << textoONulo(idOrigen);
  }
  p << origen_ << textoONulo(modulo_);
  ok = db_.AbrirRsParam(rs, db_.Sintaxis().LimitarRegistrosSQL(1, sql), p, {.avisarError = avisarFallos_});
  if (!ok || rs.Eof()) return 0;
  return rs.Entero(QStringLiteral("idImagen"));
}

QVariant clsZelImagenes::almacenar(const QString& vidOrigen, int vidOrigenN, int& vidImagen) {
  const bool unica = OrigenDeImagenUnica(origen_);
  // The key of a new row: a numeric key is also kept as its text.
  const QString claveTexto = vidOrigenN != 0 ? QString::number(vidOrigenN) : vidOrigen;
  // One picture a record: it needs the record and the module to be told.
  if (unica && (claveTexto.isEmpty() || modulo_.isEmpty())) return false;

  bool ok = true;
  int existente = 0;
  if (vidImagen != 0) {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idImagen FROM Imagenes WHERE idImagen = ?"), {vidImagen},
                          {.avisarError = avisarFallos_}))
      return {};
    if (!rs.Eof()) existente = rs.Entero(QStringLiteral("idImagen"));
  }
  if (existente == 0 && (vidImagen == 0 || unica)) {
    // A one-picture record is found by its text key, the one its unique
    // key holds, whichever key the caller gave.
    existente = unica ? filaDeLaClave(claveTexto, 0, ok) : filaDeLaClave(vidOrigen, vidOrigenN, ok);
    if (!ok) return {};
  }

  // The stored picture within the mode's limits, and its thumbnail; both
  // sizes come from the picture's own, and the thumbnail is resampled
  // from the stored picture when that one is large enough and kept its
  // proportions.
  const QSize original = imagen_.size();
  const auto ajusteFoto = clsGDIPlus::Ajustar(original.width(), original.height(), maxX_, maxY_);
  const QImage escalada = ajusteFoto.tamano == original
                              ? imagen_
                              : imagen_.scaled(ajusteFoto.tamano, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage foto =
      (cuadrarImagen_ && ajusteFoto.tamano != original) ? clsGDIPlus::EnLienzoCuadrado(escalada) : escalada;
  const auto ajusteTHN = clsGDIPlus::Ajustar(original.width(), original.height(), kLadoTHN, kLadoTHN);
  QImage thn = imagen_;
  if (ajusteTHN.tamano != original) {
    const bool desdeFoto = ajusteFoto.proporcional && escalada.width() >= ajusteTHN.tamano.width() &&
                           escalada.height() >= ajusteTHN.tamano.height();
    thn = (desdeFoto ? escalada : imagen_).scaled(ajusteTHN.tamano, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (cuadrarTHN_) thn = clsGDIPlus::EnLienzoCuadrado(thn);
  }
  const auto bytesFoto = clsGDIPlus::JPEG(foto, calidad_);
  const auto bytesTHN = clsGDIPlus::JPEG(thn, calidad_);
  if (!bytesFoto || !bytesTHN) return {};

  if (!escribirFila(existente, claveTexto, vidOrigenN, *bytesFoto, *bytesTHN, vidImagen, unica)) {
    // Another station stored this record's one picture since it was looked
    // for: rewrite that row. Inside a transaction the failed insert has
    // already doomed the caller's save, which is then told.
    if (!unica || existente != 0 || db_.NivelTransaccion() > 0) return false;
    existente = filaDeLaClave(claveTexto, 0, ok);
    if (!ok || existente == 0 ||
        !escribirFila(existente, claveTexto, vidOrigenN, *bytesFoto, *bytesTHN, vidImagen, false))
      return false;
  }
  // Inside the caller's transaction the picture counts as stored only once
  // that commits; until then the next save writes it again (to the same
  // row), so a save that was rolled back and is tried again loses nothing.
  if (db_.NivelTransaccion() == 0) modificada_ = false;
  return true;
}

bool clsZelImagenes::escribirFila(int idExistente, const QString& idOrigen, int idOrigenN, const QByteArray& imagen,
                                  const QByteArray& thn, int& vidImagen, bool insertarSinAviso) {
  const QDateTime hoy(fechaImagen_.isValid() ? fechaImagen_ : QDate::currentDate(), QTime(0, 0));
  if (idExistente != 0) {
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Imagenes SET Imagen = ?, Comprimida = ?, THN = ?, Formato = ?, "
                                             "FormatoTHN = ?, TieneTHN = ?, Fecha = ? WHERE idImagen = ?"),
                              nullptr, {imagen, true, thn, kFormatoJPEG, kFormatoJPEG, true, hoy, idExistente},
                              {.avisarError = avisarFallos_}))
      return false;
    vidImagen = idExistente;
    return true;
  }
  if (!db_.EjecutarSQLParam(
          QStringLiteral("INSERT INTO Imagenes (Modulo, Origen, idOrigen, idOrigenN, Imagen, Comprimida, THN, Formato, "
                         "FormatoTHN, TieneTHN, Fecha) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          nullptr,
          {textoONulo(modulo_), origen_, textoONulo(idOrigen), idOrigenN, imagen, true, thn, kFormatoJPEG,
           kFormatoJPEG, true, hoy},
          {.avisarError = avisarFallos_ && !insertarSinAviso}))
    return false;
  vidImagen = static_cast<int>(db_.UltimoIdInsertado());
  return true;
}

bool clsZelImagenes::EliminarImagen(const QString& vidOrigen, int vidOrigenLong, int vidImagen) {
  if (vidImagen != 0)
    return db_.EjecutarSQLParam(QStringLiteral("DELETE FROM Imagenes WHERE idImagen = ?"), nullptr, {vidImagen});
  if (!vidOrigen.isEmpty())
    return db_.EjecutarSQLParam(QStringLiteral("DELETE FROM Imagenes WHERE Origen = ? AND idOrigen = ? AND Modulo = ?"),
                                nullptr, {origen_, vidOrigen, textoONulo(modulo_)});
  if (vidOrigenLong != 0)
    return db_.EjecutarSQLParam(QStringLiteral("DELETE FROM Imagenes WHERE Origen = ? AND idOrigenN = ? AND Modulo = ?"),
                                nullptr, {origen_, vidOrigenLong, textoONulo(modulo_)});
  // Without a key there is no record whose pictures could be meant.
  return false;
}

bool clsZelImagenes::abrirSeleccionCarga(clsRecordset& rs, const QString& columnas, const QString& idOrigen,
                                         int idImagen) {
  QString sql = QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM Imagenes WHERE ");
  QVariantList p;
  if (idImagen != 0) {
    sql += QStringLiteral("idImagen = ?");
    p << idImagen;
  } else {
    // The module is part of the key the store writes under, so a load finds
    // what this module stored and nothing of another one.
    sql += QStringLiteral("Origen = ? AND idOrigen = ? AND Modulo = ? ORDER BY idImagen");
    p << origen_ << textoONulo(idOrigen) << textoONulo(modulo_);
  }
  return db_.AbrirRsParam(rs, db_.Sintaxis().LimitarRegistrosSQL(1, sql), p);
}

bool clsZelImagenes::CargarImagenEnFicha(const QString& idOrigen, int idImagen) {
  imagen_ = QImage();
  // A window without a picture box (the touch panels) still loads.
  if (cuadro_) cuadro_->MostrarImagen(QImage());
  clsRecordset rs;
  if (!abrirSeleccionCarga(rs, QStringLiteral("idImagen, Imagen"), idOrigen, idImagen) || rs.Eof()) return false;
  if (!ignorarAgregar_ && ventana_ && ventana_->Agregar()) return false;
  imagen_ = clsGDIPlus::LeerImagenExterna(rs.Bytes(QStringLiteral("Imagen")));
  DibujarTHN();
  return !imagen_.isNull();
}

bool clsZelImagenes::GuardarImagenArchivoTemporal(QString& NombreArchivo, const QString& idOrigen, int idImagen) {
  clsRecordset rs;
  if (!abrirSeleccionCarga(rs, QStringLiteral("idImagen, Imagen"), idOrigen, idImagen) || rs.Eof()) return false;
  QTemporaryFile f(QDir::tempPath() + QStringLiteral("/VelmoraImagen-XXXXXX.jpg"));
  f.setAutoRemove(false);
  if (!f.open()) return false;
  const QByteArray bytes = rs.Bytes(QStringLiteral("Imagen"));
  if (f.write(bytes) != bytes.size() || !f.flush()) {
    f.remove();
    return false;
  }
  NombreArchivo = f.fileName();
  return true;
}

void clsZelImagenes::MigrarImagenDesdeRegistro(int idImagenFuente, int& Resultante, const QString& vidOrigen,
                                               int vidOrigenN) {
  CargarImagenEnFicha(QString(), idImagenFuente);
  Resultante = -1;
  modificada_ = true;
  // Without a source there is nothing to copy, and no row of another
  // record may go: nothing is stored or deleted.
  if (imagen_.isNull()) return;
  ActualizarImagen(vidOrigen, vidOrigenN, Resultante, true);
}

bool clsZelImagenes::PrepararImagenCache(int Origen, int idOrigenN, const QString& idOrigenS) {
  BorrarImagenCache();
  auto carpeta = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/velmora-imagenes-XXXXXX"));
  if (!carpeta->isValid()) return false;
  cache_ = std::move(carpeta);
  QString sql = QStringLiteral("SELECT idImagen, Imagen, Formato FROM Imagenes WHERE Origen = ? AND ");
  QVariantList p{Origen};
  if (idOrigenS.isEmpty()) {
    sql += QStringLiteral("idOrigenN = ?");
    p << idOrigenN;
  } else {
    sql += QStringLiteral("idOrigen = ?");
    p << idOrigenS;
  }
  sql += QStringLiteral(" ORDER BY idImagen");
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, p)) return false;
  auto indice = std::make_unique<QMap<QString, QString>>();
  bool ok = true;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString id = QString::number(rs.Entero(QStringLiteral("idImagen")));
    const QString nombre = id + u'.' + ExtensionSegura(rs.Texto(QStringLiteral("Formato")));
    if (!escribirArchivo(RutaCache() + nombre, rs.Bytes(QStringLiteral("Imagen")))) {
      ok = false;
      continue;
    }
    indice->insert(id, nombre);
  }
  indiceCache_ = std::move(indice);
  return ok;
}

QString clsZelImagenes::NombreArchivoCache(int idImagen) const {
  if (!indiceCache_) return {};
  const auto i = indiceCache_->constFind(QString::number(idImagen));
  if (i == indiceCache_->constEnd()) return {};
  return RutaCache() + *i;
}

QString clsZelImagenes::RutaCache() const { return cache_ ? cache_->path() + u'/' : QString(); }

void clsZelImagenes::BorrarImagenCache() {
  if (!cache_) return;
  if (indiceCache_) {
    for (const QString& nombre : std::as_const(*indiceCache_)) QFile::remove(RutaCache() + nombre);
    indiceCache_.reset();
  }
  cache_.reset();  // removes the folder
}

// The record window's photo button and its picture box's click.
void clsZelImagenes::EventoPBFicha_Click() {
  if (!ventana_ || !ventana_->PermitirEdicion()) return;
  ventana_->FocoSafe(true);
  FormularioImagen(imagen_);
}

QStringList clsZelImagenes::ArchivosArrastrados(const QMimeData* Data) {
  QStringList archivos;
  if (!Data || !Data->hasUrls()) return archivos;
  for (const QUrl& u : Data->urls())
    if (u.isLocalFile()) archivos << u.toLocalFile();
  return archivos;
}

bool clsZelImagenes::admiteArrastre() const {
  // The picture is replaced by a drop as by the click: only on a record
  // shown that the user may edit, and not while the acquisition window is
  // open over it.
  return ventana_ && !adquiriendo_ && ventana_->PermisoOK() && ventana_->CampoMostrar() &&
         ventana_->PermitirEdicion();
}

void clsZelImagenes::EventoPBFicha_DragOverImagen(const QMimeData* Data, int& Effect) {
  if (!admiteArrastre()) {
    Effect = 0;
    return;
  }
  if (!ArchivosArrastrados(Data).isEmpty()) Effect &= kEfectoCopiar;
}

void clsZelImagenes::EventoPBFicha_DragDropImagen(const QMimeData* Data, int& Effect) {
  if (!admiteArrastre()) {
    Effect = 0;
    return;
  }
  const QStringList archivos = ArchivosArrastrados(Data);
  if (archivos.isEmpty()) return;
  // Only a plain file is read (never a device or a pipe), under the
  // allocation limit of pictures from outside.
  const QFileInfo archivo(archivos.first());
  const QImage imagen = archivo.isFile() ? clsGDIPlus::LeerArchivoExterno(archivo.absoluteFilePath()) : QImage();
  if (imagen.isNull()) {
    // As the common error display tells a picture that cannot be loaded.
    Effect = 0;
    ErroresZel::MostrarERRExt(kErrorImagenNoValida);
    return;
  }
  Effect &= kEfectoCopiar;
  EstablecerImagen(imagen);
}

bool clsZelImagenes::FormularioImagen(QImage& pbFoto) {
  QImage resultado = pbFoto;
  // A change sets the flag; an unchanged close keeps the flag it had.
  adquiriendo_ = true;
  const bool cambiada = Servicio<IVentanasImagenes>()->FormularioImagen(ventana_, resultado);
  adquiriendo_ = false;
  if (cambiada) {
    modificada_ = true;
    pbFoto = resultado;
  }
  DibujarTHN();
  return false;
}

// The browser binds the store to itself while it is open; the record
// window and its box come back afterwards, the picture and the flag as the
// browser left them.
bool clsZelImagenes::FormExaminarImagen(const QString& vidOrigen, int vidOrigenN, int& ImagenResultado) {
  IVentanaConImagen* const ventana = ventana_;
  ICuadroImagen* const cuadro = cuadro_;
  const bool permitirEdicion = ventana && ventana->PermitirEdicion();
  ImagenResultado = Servicio<IVentanasImagenes>()->FormExaminarImagen(*this, vidOrigen, vidOrigenN, permitirEdicion);
  ventana_ = ventana;
  cuadro_ = cuadro;
  return false;
}

std::optional<clsZelImagenes::DestinoDescarga> clsZelImagenes::DireccionDescarga(const QString& URL) {
  QString texto = URL.trimmed();
  // Back-slashes were always taken as slashes in these addresses.
  texto.replace(u'\\', u'/');
  if (texto.isEmpty()) return std::nullopt;
  // "server:8080/x" names no scheme: only a scheme followed by "//" is one.
  static const QRegularExpression conEsquema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
  if (!conEsquema.match(texto).hasMatch()) texto.prepend(QStringLiteral("http://"));
  // Tolerant: a blank typed in the address is sent encoded, and what was
  // encoded already stays as it was.
  const QUrl url(texto, QUrl::TolerantMode);
  if (!url.isValid()) return std::nullopt;
  const QString esquema = url.scheme().toLower();
  if (esquema != QLatin1String("http") && esquema != QLatin1String("https")) return std::nullopt;
  if (url.host().isEmpty()) return std::nullopt;
  DestinoDescarga d;
  d.tls = esquema == QLatin1String("https");
  d.servidor = url.host(QUrl::FullyEncoded);
  d.puerto = url.port(d.tls ? 443 : 80);
  // Port 0 is no server's ("srv:0/x.jpg"): nothing to connect to.
  if (d.puerto <= 0) return std::nullopt;
  QString archivo = url.path(QUrl::FullyEncoded);
  while (archivo.startsWith(u'/')) archivo.remove(0, 1);
  if (url.hasQuery()) archivo += u'?' + url.query(QUrl::FullyEncoded);
  d.archivo = archivo;
  return d;
}

// The picture at a web address. The address keeps its scheme and port
// (TLS is verified by the transfer), and nothing larger than maximoBytes is
// taken. The downloaded file is removed whatever it held.
bool clsZelImagenes::CargarDesdeURL(const QString& URL, qint64 maximoBytes) {
  // As the click and the drop: only a record that may be edited changes.
  if (!ventana_ || !ventana_->PermitirEdicion()) return false;
  const auto destino = DireccionDescarga(URL);
  if (!destino) return false;
  clsZelInternet red;
  red.setSilencioso(true);
  red.setMaximoBytes(maximoBytes > 0 ? maximoBytes : kMaximoBytesDescarga);
  if (!red.Obtener_HTTP(destino->servidor, destino->archivo, destino->puerto, true, destino->tls, true)) return false;
  const QString ruta = red.rutaArchivoDescargado();
  // An error page is no picture of the record, whatever its body holds.
  if (!red.RespuestaHTTP().startsWith(u'2')) {
    if (!ruta.isEmpty()) QFile::remove(ruta);
    return false;
  }
  const QImage imagen = ruta.isEmpty() ? QImage() : clsGDIPlus::LeerArchivoExterno(ruta);
  if (!ruta.isEmpty()) QFile::remove(ruta);
  if (imagen.isNull()) {
    ServicioMensajes::actual().MsgBox(QStringLiteral("La imagen descargada está dañada o tiene formato incorrecto"),
                                      vb::Exclamation, QStringLiteral("Cargar Imagen"));
    return false;
  }
  EstablecerImagen(imagen);
  return true;
}
