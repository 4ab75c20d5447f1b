#pragma once
#include "ZelVuzazirExport.h"
#include "archivos/CSIDL_VALUES.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

class QFont;
class QObject;

// Files and paths for every program and library of the system: existence
// tests, the parts of a path, the special folders and the program's data
// folder, temporary files and folders, whole-file reads and writes, file
// names made from free text and the MD5 digest of a file.
//
// Paths are written with "/"; the members that take a path apart accept "\"
// as well, and a "\" in a path handed to the file system is read as "/".
// File contents are single-byte Windows-1252 text, one character a byte.
// Members that compose or test paths never throw; the ones that read or
// write say what they raise (ErrorVB).
class ZEL_VUZAZIR_EXPORT FileTool {
 public:
  // The names of the library's own version information.
  static const QString kCompaniaPredeterminada;  // "Velmora Systems"
  static const QString kProductoPredeterminado;  // "Velmora"
  // Size above which an append starts the file afresh.
  static constexpr qint32 kTamanoAppendReiniciar = 409600;

  FileTool();

  // True when some process (this one included) holds the file open; a
  // missing or unreadable file gives false.
  bool Archivo_ArchivoYaEstaAbierto(const QString& FileName) const;

  // Moves a file or folder, replacing an existing target file; a target
  // that is an existing folder receives the source inside it.
  bool SH_MoverArchivo(const QString& NombreOrigen, const QString& NombreDestino) const;

  // "//server/share/rest" for a path on a mounted SMB/CIFS share, else empty.
  QString UNC_ObtenerDesdeRuta(const QString& sLocalName) const;

  QString Ruta_ObtenerNombreArchivo(QString sPath, bool ConExtension = false) const;

  // Trims blanks, drops one trailing separator and writes that back into
  // sFolder, then tells whether it names an existing folder.
  bool FolderExist(QString& sFolder) const;
  bool FolderExist(const QString& sFolder) const;

  // True when anything exists under that name; "*" and "?" match.
  bool FileExist(const QString& sSource) const;

  // The folder part with its trailing separator; empty without a separator.
  QString Ruta_ExtraerRuta(QString FullPath) const;

  // The whole file, a character a byte. Raises ErrorVB -999999999
  // (source "FileTool.Archivo_LeerAString") for a missing file, and the file
  // error when it cannot be opened or read.
  QString Archivo_LeerAString(QString FilePathName) const;

  // Writes a text to a file; false on any failure. With Append the caller's
  // variable ends false when the file was missing or had grown beyond
  // TamanoAppendReiniciar bytes (and was then started afresh with the bare
  // text). Pass Append as a variable to see that; a value picks the
  // overload below.
  bool Archivo_EscribirString(const QString& TodoArchivo_String, QString RutaArchivo, bool SobreEscribir,
                              bool UsarShellTemporal, bool& Append,
                              qint32 TamanoAppendReiniciar = kTamanoAppendReiniciar,
                              bool InsertarTimeStampAppend = false) const;
  bool Archivo_EscribirString(const QString& TodoArchivo_String, QString RutaArchivo, bool SobreEscribir = true,
                              bool UsarShellTemporal = false, const bool& Append = false,
                              qint32 TamanoAppendReiniciar = kTamanoAppendReiniciar,
                              bool InsertarTimeStampAppend = false) const;

  // The user's documents folder, without a trailing separator.
  QString Ruta_MisDocumentos() const;
  QString Ruta_System() const;
  // A special folder by number (CSIDL_VALUES), without a trailing separator;
  // empty for folders this system has no counterpart for. Not created unless
  // CSIDL_FLAG_CREATE is part of Tipo.
  QString Ruta_RutaEspecial(qint32 hWnd, qint32 Tipo = CSIDL_PERSONAL) const;

  // The program's data folder with a trailing separator, not created here.
  // Empty names are filled in (in the caller's variables too) with the
  // library's own names, whose data folder is the installation's one
  // (EntornoVelmora::carpetaDatosComun / carpetaDatosUsuario); any other
  // company and product get their own two folder levels below it.
  QString Ruta_ArchivoDeDatos(qint32 hWnd, bool Comun, QString& NombreCompania, QString& NombreProducto) const;
  QString Ruta_ArchivoDeDatos(qint32 hWnd, bool Comun = true, const QString& NombreCompania = QString(),
                              const QString& NombreProducto = QString()) const;

  // A new, empty file with a unique name in the temporary folder (the first
  // three characters of the product name, hex digits, ".TMP"), readable
  // only by this user; its full name goes into Resultado.
  bool NombreNuevoArchivoTemporal(QString& Resultado) const;
  // A new, empty folder of the same name form, with a trailing separator.
  bool NombreNuevaRutaTemporal(QString& Resultado) const;

  // The whole file into vBytes; false (vBytes untouched) for a missing file.
  // Raises ErrorVB when the file cannot be opened or read.
  bool ReadFileToBytes(QString FilePathName, QByteArray& vBytes) const;
  // Writes the bytes to a new temporary file whose name goes into RutaArchivo.
  bool WriteFileTemporal(const QByteArray& ByteArchivo, QString& RutaArchivo, bool SobreEscribir = true) const;

  // Never deletes anything; always false.
  bool Ruta_EliminarRuta(const QString& Ruta) const;

  // The temporary folder with a trailing separator (created when missing).
  QString RutaTemporal() const;

  QString LimpiarNombreArchivo(QString NombreArchivo, bool ReemplazarEspacios = true, bool OmitirPunto = false) const;

  // "C:" for "C:\Datos\a.txt", "/" for an absolute POSIX path, "\\srv\share"
  // for a UNC path; empty when the path has no root.
  QString Ruta_ObtenerRaiz(QString sPath) const;
  // The path after its root; empty when it has none.
  QString Ruta_QuitarRaiz(QString sPath) const;
  // sPath ending in a separator ("/" added unless it ends in "/" or "\").
  QString Ruta_CalificarRuta(const QString& sPath) const;
  // "\\server\share..." or "//server/share...".
  bool UNC_EsRutaUNCValida(QString sPath) const;
  QString Ruta_ObtenerExtension(QString sPath, bool SinElPunto = true) const;

  // A new temporary file kept open for writing under a number of the
  // library's file table (TablaArchivos); NF receives the number, even when
  // no name could be made (false). Raises ErrorVB when the table is
  // full or the file cannot be opened.
  bool ArchivoTemporal_Abrir(QString& RutaArchivo, qint32& NF, bool SobreEscribir = true) const;
  // True, or an empty value after an error (shown as an "Error" box).
  QVariant ArchivoTemporal_Escribir(const QByteArray& BytesArchivo, qint32 NF) const;
  QVariant ArchivoTemporal_Cerrar(qint32 NF) const;

  // The path shortened with "..." to fit the control's width, in the
  // control's font. The width is the control's "Width" property in twips
  // when it has one, else its "width" in pixels; vhDC is not needed.
  QString Ruta_RutaCompactada(qint32 vhDC, const QObject* C, QString Ruta) const;
  static QString CompactarRuta(const QString& Ruta, int anchoPixeles, const QFont& fuente);

  void EstablecerDatosCompania(const QString& mCompania, const QString& mProducto);
  const QString& compania() const { return compania_; }
  const QString& producto() const { return producto_; }

  // Never deletes anything; always false.
  bool Ruta_Borrar(const QString& Ruta) const;

  // 32 capital hex digits. Raises ErrorVB when the file cannot be read.
  QString MD5ObtenerHash(const QString& RutaArchivo) const;
  // Compares ignoring case and surrounding blanks; a blank Hash is false
  // without reading the file.
  bool MD5VerificarHash(const QString& RutaArchivo, QString Hash) const;

 protected:
  // The UNC form of a path against a mount table in the form of
  // /proc/self/mounts.
  static QString uncDesdeMontajes(const QString& ruta, const QByteArray& tablaMontajes);

 private:
  QString compania_;
  QString producto_;
};
