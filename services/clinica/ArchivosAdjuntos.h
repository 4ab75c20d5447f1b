#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class CarpetaTemporalMaterial;
class clsDB;

// What the clinic lets in and out as a patient's attached file. A stored
// name is a base name only (no folder, no separators, no ".."), its
// extension one of the attach list's documents, pictures and videos, and
// its bytes of the type the extension promises; programs, scripts and
// desktop launchers never pass. The same check runs when a file is
// attached and again before a stored file is handed to the desktop, since
// the appointments program shares the table. The size limit is a setting
// of the database, checked on the file's size before a byte is read.
class ArchivosAdjuntos {
 public:
  enum class Veredicto {
    Aceptado,
    NombreInvalido,
    ExtensionNoPermitida,
    Ejecutable,
    ContenidoNoCoincide,
    DemasiadoGrande,
    NoLeido,  // the file could not be read
  };
  struct Revision {
    Veredicto veredicto = Veredicto::NombreInvalido;
    QString nombre;     // the base name checked
    QString extension;  // lower case, without the dot
    bool Aceptado() const { return veredicto == Veredicto::Aceptado; }
    // The user's explanation of a refusal; empty when accepted.
    QString Mensaje(qint64 tamanoMaximo = kTamanoMaximoPredeterminado) const;
  };
  // A file chosen on disk, read once it passed.
  struct ArchivoLeido {
    Revision revision;
    QByteArray contenido;
  };

  // The database variable holding the largest file taken, in megabytes.
  static constexpr const char* kVariableTamanoMaximo = "CLINICAADJMB";
  static constexpr qint64 kTamanoMaximoPredeterminado = qint64(20) * 1024 * 1024;

  // jpg, png, gif, tif, jpeg, doc, docx, pdf, rtf, avi, xvid, mp4, mkv, mov, 3gp.
  static const QStringList& ExtensionesPermitidas();
  // The open dialog's filter: "Documentos, imágenes y videos (*.jpg *.png …)".
  static QString FiltroDialogo();
  // The same as the shared open dialog takes it: "Documentos, imágenes y
  // videos|*.jpg;*.png;…|".
  static QString FiltroComun();
  // The extensions whose pictures the viewer previews.
  static const QStringList& ExtensionesPrevisualizables();

  // The file-name part of a path (after the last "/" or "\").
  static QString NombreDesdeRuta(const QString& ruta);
  // The extension of a name from its last dot, lower case, without the dot;
  // empty when the name has no dot.
  static QString ExtensionDe(const QString& nombre);
  // Whether the viewer previews a stored name ("x.JPG" yes, "x.png" no).
  static bool EsPrevisualizable(const QString& nombre);

  // The name alone.
  static Revision RevisarNombre(const QString& nombre);
  // The name and the bytes (their size against tamanoMaximo too).
  static Revision Revisar(const QString& nombre, const QByteArray& contenido,
                          qint64 tamanoMaximo = kTamanoMaximoPredeterminado);
  // A path chosen on disk: its base name checked, then its size on disk
  // against tamanoMaximo, and only then its bytes read and checked.
  static ArchivoLeido LeerArchivo(const QString& ruta, qint64 tamanoMaximo);

  // The database's limit in bytes; the default when the variable is
  // missing or not above 0.
  static qint64 TamanoMaximo(clsDB& db);

  // The private folder where copies handed to the desktop are written; it
  // stays, with its copies, until the program ends (the desktop's viewer
  // reads a copy after the opener has returned).
  static CarpetaTemporalMaterial& CarpetaCopias();
};
