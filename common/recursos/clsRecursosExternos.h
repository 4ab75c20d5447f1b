#pragma once
#include "ZelVuzazirExport.h"

#include <QByteArray>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// Reads numbered resources (texts, icons, cursors, bitmaps, raw data) out of
// another module, one it loads itself or one whose handle the caller holds
// (see ModulosRecursos for handles and the layout of a module's resources),
// and out of its own module; it also saves data to files.
//
// Pictures come back as Qt picture objects; where a caller asks for the
// "handle" instead, it gets the raw image, which it owns. Resource numbers
// are 1 to 32767.
class ZEL_VUZAZIR_EXPORT clsRecursosExternos {
 public:
  // hPropio: the module the RES_ members read; 0 is this library.
  explicit clsRecursosExternos(qint32 hPropio = 0);
  // Releasing the reader does not close its module.
  ~clsRecursosExternos() = default;
  clsRecursosExternos(const clsRecursosExternos&) = delete;
  clsRecursosExternos& operator=(const clsRecursosExternos&) = delete;

  QString LibraryFilePath() const { return rutaBiblioteca_; }
  // Loads the module at that path (closing the one bound before). A missing
  // file loads nothing and is no error; a file that does not load raises
  // ErrorVB.
  void setLibraryFilePath(const QString& ruta);

  qint32 hLibrary() const { return hLibrary_; }
  // Binds a module the caller already holds; the path stays as it was.
  void setHLibrary(const qint32& h) { hLibrary_ = h; }

  // Frees the bound module, whoever loaded it.
  void CloseLibrary();

  bool DLL_LoadString(qint16 intResourceID, QString& Return_String, qint32 lngMaxLen = 256);
  bool DLL_LoadIcon(qint16 intResourceID, QIcon* Return_Icon = nullptr, QPixmap* Return_hICON = nullptr,
                    bool blnReturnHandleOnly = false);
  bool DLL_LoadCursor(qint16 intResourceID, QCursor* Return_Cursor = nullptr, QPixmap* Return_hCURSOR = nullptr,
                      bool blnReturnHandleOnly = false);
  bool DLL_LoadBitmap(qint16 intResourceID, QPixmap* Return_Bitmap = nullptr, QImage* Return_hBITMAP = nullptr,
                      bool blnReturnHandleOnly = false);
  // The address stays valid while the module stays loaded; nothing is copied
  // when the module keeps the data uncompressed.
  bool DLL_LoadData(qint16 intResourceID, const uchar*& Return_DataPointer, qint32* Return_DataSize = nullptr,
                    const QString& strResourceType = QStringLiteral("CUSTOM"));

  bool RES_LoadString(qint16 intResourceID, QString& Return_String);
  bool RES_LoadIcon(qint16 intResourceID, QIcon& Return_Icon);
  bool RES_LoadCursor(qint16 intResourceID, QCursor& Return_Cursor);
  bool RES_LoadBitmap(qint16 intResourceID, QPixmap& Return_Bitmap);
  // Return_DataPointer points at the array's first byte while the array is
  // left unchanged.
  bool RES_LoadData(qint16 intResourceID, QByteArray& Return_DataByteArray,
                    const uchar** Return_DataPointer = nullptr, qint32* Return_DataSize = nullptr,
                    const QString& strResourceType = QStringLiteral("CUSTOM"));

  // Both raise ErrorVB when the file cannot be written; an
  // existing file is kept untouched (and the result is true) unless
  // blnOverwriteIfExists.
  bool SaveData_Pointer(QString strSavePath, const void* DataPointer, qint32 DataSize,
                        bool blnOverwriteIfExists = true);
  bool SaveData_Array(QString strSavePath, const QByteArray& DataArray, bool blnOverwriteIfExists = true);

 private:
  qint32 propio() const;

  qint32 hLibrary_ = 0;
  qint32 hPropio_ = 0;
  QString rutaBiblioteca_;
};
