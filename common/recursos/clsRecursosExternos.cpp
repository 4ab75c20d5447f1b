/*
 * Serves numbered resources from two sources: the DLL_ members read the module bound in hLibrary_,
 * the RES_ members the one propio() names. Lookups go through ModulosRecursos, and each loader
 * first empties its outputs, then checks the number and, for DLL_, that a module is bound, so a
 * false result leaves nothing old behind. Missing resources are reported by false, while a library
 * that does not load and a file that cannot be written raise ErrorVB. Saving is independent of
 * either module.
 */
#include "recursos/clsRecursosExternos.h"

#include <QFileInfo>
#include <QSaveFile>

#include "errores/ErrorVB.h"
#include "recursos/ModulosRecursos.h"

namespace {
using Clase = ModulosRecursos::Clase;
using Forma = TablaImagenes::Forma;

// Returns true or throws, so callers can pass its result straight on.
bool escribir(const QString& ruta, const char* datos, qint64 n) {
  // Written aside and renamed, so a failed write never leaves half a file
  // in place of the old one.
  QSaveFile f(ruta);
  // The order matters: commit is reached only after a full write. On a short write the QSaveFile
  // is destroyed uncommitted and its temporary file is discarded.
  if (!f.open(QIODevice::WriteOnly) || f.write(datos, n) != n || !f.commit())
    throw ErrorVB(ErrorVB::kErrorAccesoArchivo, QStringLiteral("cResource.SaveData"),
                                QStringLiteral("Error de acceso a la ruta o el archivo: ") + ruta);
  return true;
}

QIcon iconoDe(qint32 h, int numero) {
  // Scalable icons stay scalable; the others come through the image path,
  // which turns a keyed background into transparency.
  const QString archivo = ModulosRecursos::archivoImagen(h, Clase::Icono, numero);
  // The test is case-sensitive, so a name ending in ".SVG" takes the image path below. An empty
  // name, meaning no picture file, goes there too and can still be answered by the module's
  // picture table.
  if (archivo.endsWith(QLatin1String(".svg"))) return QIcon(archivo);
  const QImage img = ModulosRecursos::imagen(h, Clase::Icono, numero, Forma::Alfa);
  return img.isNull() ? QIcon() : QIcon(QPixmap::fromImage(img));
}
}  // namespace

clsRecursosExternos::clsRecursosExternos(qint32 hPropio) : hPropio_(hPropio) {}

// Zero is resolved on each call and not stored, so constructing a reader does not by itself ask
// for the library's own module.
qint32 clsRecursosExternos::propio() const { return hPropio_ ? hPropio_ : ModulosRecursos::propio(); }

void clsRecursosExternos::setLibraryFilePath(const QString& ruta) {
  // The old module is let go before the new path is looked at. After a missing file, a folder or a
  // failed load, the reader is therefore bound to nothing and its path is empty.
  CloseLibrary();
  if (!QFileInfo(ruta).isFile()) return;
  int error = 0;
  QString detalle;
  const qint32 h = ModulosRecursos::cargarBiblioteca(ruta, error, detalle);
  if (!h) {
    throw ErrorVB(error, QStringLiteral("cResource.LibraryFilePath_Let (") + ruta + QLatin1Char(')'),
                                QStringLiteral("The LoadLibrary API failed with the error number ") +
                                    QString::number(error) + QStringLiteral(" while trying to load the file '") +
                                    ruta + QLatin1Char('\''));
  }
  // Handle and path are set together only after success; the throw above leaves both as
  // CloseLibrary cleared them.
  hLibrary_ = h;
  rutaBiblioteca_ = ruta;
}

void clsRecursosExternos::CloseLibrary() {
  // This takes one user off the handle, including one given through setHLibrary, so a caller who
  // still needs that module must hold a use of its own. Clearing the handle afterwards makes a
  // second call harmless to the count.
  if (hLibrary_) ModulosRecursos::liberar(hLibrary_);
  rutaBiblioteca_.clear();
  hLibrary_ = 0;
}

bool clsRecursosExternos::DLL_LoadString(qint16 intResourceID, QString& Return_String, qint32 lngMaxLen) {
  Return_String.clear();
  // A limit of 1 passes this check but leaves room for the terminator alone, so the text is cut to
  // nothing and the result is false. With the default 256, up to 255 characters come back.
  if (!hLibrary_ || intResourceID < 1 || lngMaxLen < 1) return false;
  QString texto;
  if (!ModulosRecursos::cadena(hLibrary_, intResourceID, texto)) return false;
  // The buffer holds lngMaxLen characters with the terminator.
  texto.truncate(lngMaxLen - 1);
  if (texto.isEmpty()) return false;
  Return_String = texto;
  return true;
}

bool clsRecursosExternos::DLL_LoadIcon(qint16 intResourceID, QIcon* Return_Icon, QPixmap* Return_hICON,
                                       bool blnReturnHandleOnly) {
  // Both outputs are optional and are emptied first, so a caller that ignores the result does not
  // go on using an earlier picture.
  if (Return_hICON) *Return_hICON = QPixmap();
  if (Return_Icon) *Return_Icon = QIcon();
  if (!hLibrary_ || intResourceID < 1) return false;
  const QIcon icono = iconoDe(hLibrary_, intResourceID);
  if (icono.isNull()) return false;
  if (Return_hICON) {
    // The pixmap takes the first size the icon lists, or 32 by 32 when it lists none. The ratio
    // 1.0 keeps these as real pixels whatever the screen's scaling.
    const QList<QSize> tamanos = icono.availableSizes();
    *Return_hICON = icono.pixmap(tamanos.isEmpty() ? QSize(32, 32) : tamanos.first(), 1.0);
  }
  if (blnReturnHandleOnly) return true;
  if (Return_Icon) *Return_Icon = icono;
  return true;
}

bool clsRecursosExternos::DLL_LoadCursor(qint16 intResourceID, QCursor* Return_Cursor, QPixmap* Return_hCURSOR,
                                         bool blnReturnHandleOnly) {
  if (Return_hCURSOR) *Return_hCURSOR = QPixmap();
  if (Return_Cursor) *Return_Cursor = QCursor();
  if (!hLibrary_ || intResourceID < 1) return false;
  const QImage img = ModulosRecursos::imagen(hLibrary_, Clase::Cursor, intResourceID, Forma::Alfa);
  if (img.isNull()) return false;
  const QPixmap px = QPixmap::fromImage(img);
  if (Return_hCURSOR) *Return_hCURSOR = px;
  if (blnReturnHandleOnly) return true;
  // With no hot spot given, Qt puts it at the centre of the pixmap.
  if (Return_Cursor) *Return_Cursor = QCursor(px);
  return true;
}

bool clsRecursosExternos::DLL_LoadBitmap(qint16 intResourceID, QPixmap* Return_Bitmap, QImage* Return_hBITMAP,
                                         bool blnReturnHandleOnly) {
  if (Return_hBITMAP) *Return_hBITMAP = QImage();
  if (Return_Bitmap) *Return_Bitmap = QPixmap();
  if (!hLibrary_ || intResourceID < 1) return false;
  // The Bitmap form is asked for here, where icons and cursors ask for Alfa: the result is opaque
  // and carries the transparent colour in place of an alpha channel.
  const QImage img = ModulosRecursos::imagen(hLibrary_, Clase::Bitmap, intResourceID, Forma::Bitmap);
  if (img.isNull()) return false;
  if (Return_hBITMAP) *Return_hBITMAP = img;
  if (blnReturnHandleOnly) return true;
  if (Return_Bitmap) *Return_Bitmap = QPixmap::fromImage(img);
  return true;
}

bool clsRecursosExternos::DLL_LoadData(qint16 intResourceID, const uchar*& Return_DataPointer,
                                       qint32* Return_DataSize, const QString& strResourceType) {
  Return_DataPointer = nullptr;
  if (Return_DataSize) *Return_DataSize = 0;
  if (!hLibrary_ || intResourceID < 1 || strResourceType.isEmpty()) return false;
  const uchar* p = nullptr;
  qint64 n = 0;
  // The size is handed out in 32 bits, so larger data counts as not found; narrowing it would give
  // a wrong length. The outputs are set only after this check.
  if (!ModulosRecursos::datos(hLibrary_, intResourceID, strResourceType, p, n) || n > INT32_MAX) return false;
  Return_DataPointer = p;
  if (Return_DataSize) *Return_DataSize = static_cast<qint32>(n);
  return true;
}

bool clsRecursosExternos::RES_LoadString(qint16 intResourceID, QString& Return_String) {
  Return_String.clear();
  // Unlike DLL_LoadString, this has no length limit, and whether an empty text counts as found is
  // left to cadena.
  return intResourceID >= 1 && ModulosRecursos::cadena(propio(), intResourceID, Return_String);
}

bool clsRecursosExternos::RES_LoadIcon(qint16 intResourceID, QIcon& Return_Icon) {
  // An out-of-range number assigns an empty icon, so the result can be read from the icon alone.
  Return_Icon = intResourceID >= 1 ? iconoDe(propio(), intResourceID) : QIcon();
  return !Return_Icon.isNull();
}

bool clsRecursosExternos::RES_LoadCursor(qint16 intResourceID, QCursor& Return_Cursor) {
  Return_Cursor = QCursor();
  if (intResourceID < 1) return false;
  const QImage img = ModulosRecursos::imagen(propio(), Clase::Cursor, intResourceID, Forma::Alfa);
  if (img.isNull()) return false;
  Return_Cursor = QCursor(QPixmap::fromImage(img));
  return true;
}

bool clsRecursosExternos::RES_LoadBitmap(qint16 intResourceID, QPixmap& Return_Bitmap) {
  Return_Bitmap = QPixmap();
  if (intResourceID < 1) return false;
  const QImage img = ModulosRecursos::imagen(propio(), Clase::Bitmap, intResourceID, Forma::Bitmap);
  if (img.isNull()) return false;
  Return_Bitmap = QPixmap::fromImage(img);
  return true;
}

bool clsRecursosExternos::RES_LoadData(qint16 intResourceID, QByteArray& Return_DataByteArray,
                                       const uchar** Return_DataPointer, qint32* Return_DataSize,
                                       const QString& strResourceType) {
  Return_DataByteArray.clear();
  if (Return_DataPointer) *Return_DataPointer = nullptr;
  if (Return_DataSize) *Return_DataSize = 0;
  const uchar* p = nullptr;
  qint64 n = 0;
  if (intResourceID < 1 || !ModulosRecursos::datos(propio(), intResourceID, strResourceType, p, n) || n > INT32_MAX)
    return false;
  // The bytes are copied, so the array does not depend on the module staying loaded. The pointer
  // and size below describe this copy and not the module's own data.
  Return_DataByteArray = QByteArray(reinterpret_cast<const char*>(p), n);
  if (Return_DataPointer) *Return_DataPointer = reinterpret_cast<const uchar*>(Return_DataByteArray.constData());
  if (Return_DataSize) *Return_DataSize = static_cast<qint32>(Return_DataByteArray.size());
  return true;
}

bool clsRecursosExternos::SaveData_Pointer(QString strSavePath, const void* DataPointer, qint32 DataSize,
                                           bool blnOverwriteIfExists) {
  strSavePath = strSavePath.trimmed();
  // Empty data is refused here, while SaveData_Array accepts an empty array and writes an empty
  // file.
  if (strSavePath.isEmpty() || !DataPointer || DataSize < 1) return false;
  if (QFileInfo::exists(strSavePath) && !blnOverwriteIfExists) return true;
  return escribir(strSavePath, static_cast<const char*>(DataPointer), DataSize);
}

bool clsRecursosExternos::SaveData_Array(QString strSavePath, const QByteArray& DataArray,
                                         bool blnOverwriteIfExists) {
  strSavePath = strSavePath.trimmed();
  if (strSavePath.isEmpty()) return false;
  // This true means only that something exists at the path; it does not tell the caller whether
  // the new data was written.
  if (QFileInfo::exists(strSavePath) && !blnOverwriteIfExists) return true;
  return escribir(strSavePath, DataArray.constData(), DataArray.size());
}
