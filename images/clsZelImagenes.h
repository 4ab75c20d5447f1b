#pragma once
#include <QDate>
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

#include "clsGDIPlus.h"
#include "eModoImagen.h"
#include "eOrigenImagen.h"

class clsDB;
class clsRecordset;
class ICuadroImagen;
class IVentanaConImagen;
class QMimeData;
class IConectorModulos;
class QTemporaryDir;

// The pictures of one record window, kept in the table Imagenes: one row a
// picture, the picture re-encoded as JPEG within the limits of its mode and
// a JPEG thumbnail of at most 90 x 90. The window binds its picture box, a
// module tag, an origin and a mode; then it loads the record's picture,
// stores it when the record is saved and deletes it with the record. The
// statements run on the program's database object, so a caller that saves
// the record in a transaction stores the picture in it.
//
// Item photographs (origin 1) and the report logo (origin 400) are one row
// per record and module, which a unique key holds: a second store of the
// same record, from this station or another, rewrites that row.
class clsZelImagenes {
 public:
  explicit clsZelImagenes(clsDB& db);
  virtual ~clsZelImagenes();
  clsZelImagenes(const clsZelImagenes&) = delete;
  clsZelImagenes& operator=(const clsZelImagenes&) = delete;

  // The store of the program the connector leads to; null while nobody is
  // logged in.
  static std::unique_ptr<clsZelImagenes> Crear(const IConectorModulos& conector);

  // The origins whose records own one picture each.
  static bool OrigenDeImagenUnica(int origen) { return origen == kOrigenImagenItem || origen == eOrigenImagenLogoReportes; }
  // The extension a cached file takes from a row's Formato: a short plain
  // one as it stands, anything else "jpg".
  static QString ExtensionSegura(const QString& formato);

  // --- Settings.
  void CuadrarLaImagen(bool v) { cuadrarImagen_ = v; }
  bool CuadrarLaImagen() const { return cuadrarImagen_; }
  void CuadrarLaTHN(bool v) { cuadrarTHN_ = v; }
  bool CuadrarLaTHN() const { return cuadrarTHN_; }
  void ModoImagen(int modo);
  void CalidadComprimir(int v) { calidad_ = v; }
  int CalidadComprimir() const { return calidad_; }
  void MaxFotoX(int v) { maxX_ = v; }
  int MaxFotoX() const { return maxX_; }
  void MaxFotoY(int v) { maxY_ = v; }
  int MaxFotoY() const { return maxY_; }
  void EsGrafico(bool v) { esGrafico_ = v; }
  bool EsGrafico() const { return esGrafico_; }
  // The store writes in the dialect of the program's connection, which a
  // library never changes: the value is ignored.
  void SintaxisSQL(qint16) {}
  void OrigenImagen(int v) { origen_ = v; }
  int OrigenImagen() const { return origen_; }
  void Modulo(const QString& v) { modulo_ = v; }
  QString Modulo() const { return modulo_; }
  void IgnorarFormularioAgregar(bool v) { ignorarAgregar_ = v; }
  bool IgnorarFormularioAgregar() const { return ignorarAgregar_; }
  // The day stored rows are dated with; null (the default): today on this
  // workstation. A caller that keeps the database server's day sets it.
  void FechaImagen(const QDate& fecha) { fechaImagen_ = fecha; }
  QDate FechaImagen() const { return fechaImagen_; }
  // Whether a failed store is told to the user (the default). A caller that
  // stores inside its own transaction, where nobody may be asked anything,
  // turns it off and logs the false result itself.
  void AvisarFallos(bool v) { avisarFallos_ = v; }
  bool AvisarFallos() const { return avisarFallos_; }

  // --- Binding. The record window and its picture box are not owned and
  // must outlive the binding; a null window allows nothing.
  void SetFormOrigen(IVentanaConImagen* ventana) { ventana_ = ventana; }
  IVentanaConImagen* FormOrigen() const { return ventana_; }
  void SetpbpbFoto(ICuadroImagen* cuadro) { cuadro_ = cuadro; }
  ICuadroImagen* pbpbFoto() const { return cuadro_; }
  void Preparar(IVentanaConImagen* ventana, ICuadroImagen* cuadro, const QString& vModulo, int vOrigenImagen,
                int vModoImagen = eModoImagenFotografia);
  clsDB& BaseDatos() const { return db_; }

  // --- The record window's sources of a picture.
  // The picture box's click: the acquisition window, when the record may
  // be edited.
  void EventoPBFicha_Click();
  // Whether a drag over the picture box may drop. Effect holds the drop
  // actions as Qt::DropAction bits: it keeps only its copy bit for files,
  // stays as it is for anything else, and becomes 0 when the window shows
  // no record or may not edit it (a window without the interface, or one
  // whose acquisition window is open, refuses too).
  void EventoPBFicha_DragOverImagen(const QMimeData* Data, int& Effect);
  // The first dropped local file becomes the picture, under the same
  // conditions; a file that is no picture is told and changes nothing
  // (Effect 0 then). Anything but files does nothing.
  void EventoPBFicha_DragDropImagen(const QMimeData* Data, int& Effect);
  // The acquisition window over pbFoto, which receives the result when the
  // user changed it. Always false.
  bool FormularioImagen(QImage& pbFoto);
  // The browser of every picture of the record; ImagenResultado receives
  // the id chosen (0 when none). Always false.
  bool FormExaminarImagen(const QString& vidOrigen, int vidOrigenN, int& ImagenResultado);
  // Downloads the picture at URL (http or https, a download above
  // maximoBytes dropped; 0 or less takes the default cap) and makes it the
  // current one, when the bound window may edit its record. False when
  // nothing was loaded; a body that is no picture is told.
  bool CargarDesdeURL(const QString& URL, qint64 maximoBytes = kMaximoBytesDescarga);
  static constexpr qint64 kMaximoBytesDescarga = 5 * 1024 * 1024;

  // Where a download goes: an address with or without its scheme ("http"
  // when none is written), only http and https with a server; the port
  // written in it, else the scheme's; the path and query as encoded.
  struct DestinoDescarga {
    QString servidor;
    QString archivo;  // path and query, without the leading "/"
    qint32 puerto = 80;
    bool tls = false;
  };
  static std::optional<DestinoDescarga> DireccionDescarga(const QString& URL);
  // The local files of dragged data, in their order (empty for anything
  // else).
  static QStringList ArchivosArrastrados(const QMimeData* Data);

  // --- The current picture.
  const QImage& ResultadoImagenDisp() const { return imagen_; }
  // A new picture from a source (acquisition window, drop, download): it
  // is shown and stored with the record's next save.
  void EstablecerImagen(const QImage& imagen);
  bool Modificada() const { return modificada_; }
  // Draws the current picture into the bound box (nothing without one).
  void DibujarTHN();

  // --- Stored pictures.
  // Stores the current picture under the keys (the first given: the
  // picture id, the numeric key, the text key), or deletes the record's
  // picture when the current one was removed. vidImagen receives the id
  // stored; -1 stores a new row (except for the one-picture origins). True
  // when nothing needed writing; false, after the message, when the store
  // failed.
  QVariant ActualizarImagen(const QString& vidOrigen, int vidOrigenN, int& vidImagen, bool Comprimir = true);
  QVariant ActualizarImagen(const QString& vidOrigen, int vidOrigenN = 0) {
    int id = 0;
    return ActualizarImagen(vidOrigen, vidOrigenN, id);
  }
  // Deletes by the first key given; false when the statement failed or no
  // key was given (then nothing is deleted).
  bool EliminarImagen(const QString& vidOrigen = {}, int vidOrigenLong = 0, int vidImagen = 0);
  // Loads the picture of idImagen, or the first of the record in this
  // origin and module, and draws it; true when one was loaded.
  bool CargarImagenEnFicha(const QString& idOrigen, int idImagen = 0);
  // Writes the picture to a new temporary file the caller owns.
  bool GuardarImagenArchivoTemporal(QString& NombreArchivo, const QString& idOrigen, int idImagen = 0);
  // Stores a copy of a stored picture under other keys; Resultante gets
  // its id, -1 when the source was not found.
  void MigrarImagenDesdeRegistro(int idImagenFuente, int& Resultante, const QString& vidOrigen = {},
                                 int vidOrigenN = 0);

  // --- Local cache of one record's pictures.
  bool PrepararImagenCache(int Origen, int idOrigenN, const QString& idOrigenS = {});
  QString NombreArchivoCache(int idImagen) const;
  // The cache folder with a trailing "/", empty without a cache.
  QString RutaCache() const;
  void BorrarImagenCache();

 protected:
  // The first row stored under the key in this origin and module (0 when
  // none); ok false when the look-up failed.
  virtual int filaDeLaClave(const QString& idOrigen, int idOrigenN, bool& ok);

 private:
  // The first row of the selection of a load, in id order.
  bool abrirSeleccionCarga(clsRecordset& rs, const QString& columnas, const QString& idOrigen, int idImagen);
  QVariant almacenar(const QString& vidOrigen, int vidOrigenN, int& vidImagen);
  bool escribirFila(int idExistente, const QString& idOrigen, int idOrigenN, const QByteArray& imagen,
                    const QByteArray& thn, int& vidImagen, bool insertarSinAviso);
  void avisarFallo() const;
  // The window shows a record it may edit: what a drag or a drop asks.
  bool admiteArrastre() const;

  clsDB& db_;
  IVentanaConImagen* ventana_ = nullptr;
  ICuadroImagen* cuadro_ = nullptr;
  QImage imagen_;
  bool modificada_ = false;
  int origen_ = eOrigenImagenFichaItem;
  QString modulo_;
  int calidad_ = 95;
  int maxX_ = 300, maxY_ = 300;
  bool cuadrarImagen_ = false, cuadrarTHN_ = false, esGrafico_ = false, ignorarAgregar_ = false;
  QDate fechaImagen_;
  bool avisarFallos_ = true;
  // The acquisition window is open: the record window takes no drops.
  bool adquiriendo_ = false;
  std::unique_ptr<QTemporaryDir> cache_;
  std::unique_ptr<QMap<QString, QString>> indiceCache_;
  clsGDIPlus gdi_;
};
