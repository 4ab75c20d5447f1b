#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// What the technical library lets in and out as a file. A stored name is a
// base name only (no folder, no "/", "\", ".."), its extension is one of
// the attach list's documents, pictures and videos, and its bytes are of
// the type that extension promises (told by the bytes themselves, not by
// the name); programs, scripts and desktop launchers never pass, whatever
// they are called. The same check runs when a file is stored and again when
// a stored file is about to be handed to the desktop, so a row written by
// anyone else is no way around it.
class RevisionArchivoMaterial {
 public:
  enum class Veredicto {
    Aceptado,
    NombreInvalido,        // empty, a folder in it, "..", control characters, too long
    ExtensionNoPermitida,  // not in the attach list
    Ejecutable,            // a program, a script or a launcher
    ContenidoNoCoincide,   // the bytes are not of the extension's type (or empty)
    DemasiadoGrande,
  };
  struct Resultado {
    Veredicto veredicto = Veredicto::NombreInvalido;
    QString nombre;     // the name checked
    QString extension;  // lower case, without the dot
    QString tipo;       // the type the bytes were taken for
    bool Aceptado() const { return veredicto == Veredicto::Aceptado; }
    // The user's explanation of a refusal (empty when accepted).
    QString Mensaje() const;
  };

  // Longest name a row keeps.
  static constexpr int kLargoMaximoNombre = 255;
  // Largest file the library takes in.
  static constexpr qint64 kTamanoMaximo = qint64(256) * 1024 * 1024;

  // jpg, png, gif, tif, jpeg, doc, docx, pdf, rtf, avi, xvid, mkv, mov, 3gp, mp4.
  static const QStringList& ExtensionesPermitidas();
  // The open-file dialog's filter over those extensions.
  static QString FiltroDialogo();

  // The file-name part of a path chosen on disk (after the last "/" or "\").
  static QString NombreDesdeRuta(const QString& ruta);
  // The extension of a name (from its last dot), lower case, without the dot.
  static QString ExtensionDe(const QString& nombre);

  // The name alone: a base name with an allowed extension.
  static Resultado RevisarNombre(const QString& nombre);
  // The name and the bytes.
  static Resultado Revisar(const QString& nombre, const QByteArray& contenido);

  // The user's explanation of a refusal of nombre, for any list of allowed
  // extensions and size limit; donde names the place that refuses a program
  // (" en la biblioteca"), empty for none. Empty when accepted.
  static QString MensajeRechazo(Veredicto v, const QString& nombre, const QString& extension,
                                const QStringList& permitidas, qint64 tamanoMaximo, const QString& donde);
};
