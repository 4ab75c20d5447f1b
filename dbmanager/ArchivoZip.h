#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The zip archives of the connection manager (backups, transport packages),
// written and read in one place. New archives are encrypted with AES-256
// when they have a password; archives of older installations (the
// traditional zip encryption) are still read. Passwords are used in lower
// case, as every archive of the system has always been written.
//
// Entry names are checked before anything is extracted: an archive with an
// absolute name, a "..", a back-slash or a drive letter in any entry is
// refused as a whole, so no entry can land outside the target folder.
//
// Results are numbers: 0 for success, else one of Codigo (the range the
// program's messages have always used), with Descripcion for any of them.
class ZEL_DBCNXMANAGER_EXPORT ArchivoZip {
 public:
  enum Codigo : int {
    kExito = 0,
    kVacio = 500,
    kFinInesperado = 502,
    kNoSeAbre = 503,
    kErrorTemporal = 504,
    kErrorDatos = 505,
    kErrorEscrituraTemporal = 506,
    kNoSeMueve = 508,
    kSinArchivos = 509,
    kMemoria = 511,
    kCancelado = 518,
    kFormatoDesconocido = 519,
    kErrorEscritura = 527,
    // Codes of this program, beyond the old component's range.
    kContrasenaIncorrecta = 540,
    kEntradaInsegura = 541,
    kCifradoNoDisponible = 542,
  };

  // Reads the next bytes of an entry's content into buffer; 0 at its end,
  // -1 on failure (the archive is then not written).
  using Lector = std::function<qint64(char* buffer, qint64 maximo)>;
  // Takes the next bytes extracted; false stops the extraction (cancelled).
  using Escritor = std::function<bool(const char* datos, qint64 n)>;
  // Fraction done (0..1); false asks to stop.
  using Progreso = std::function<bool(double)>;

  struct Entrada {
    QString nombre;  // bare name inside the archive
    QString ruta;    // the file to pack, or
    Lector lector;   // its content read as it comes (a dump being written)
  };

  void Password(const QString& v) { password_ = v.toLower(); }
  QString Password() const { return password_; }
  void Comentario(const QString& v) { comentario_ = v; }
  void EstablecerProgreso(Progreso p) { progreso_ = std::move(p); }
  // Deflate level, 1 (fastest) to 9; 0 is libzip's default.
  void NivelCompresion(int v) { nivel_ = v; }

  // Writes the archive destino with these entries (an existing one is
  // replaced only when the new one is complete).
  int Comprimir(const QString& destino, const QList<Entrada>& entradas);

  // Opens the archive and checks every entry name. Fills the names and the
  // archive comment.
  int Examinar(const QString& archivo, QStringList* nombres = nullptr, QString* comentario = nullptr);
  // The entry's content handed to escritor as it is read.
  int ExtraerEn(const QString& archivo, const QString& entrada, const Escritor& escritor);
  // The entry written to the file destino (through a file beside it, moved
  // into place when complete).
  int Extraer(const QString& archivo, const QString& entrada, const QString& destino);
  // A small entry read whole (at most maximo bytes).
  int Leer(const QString& archivo, const QString& entrada, QByteArray& datos, qint64 maximo = 1 << 20);
  // Every entry into carpeta, each checked to stay under it.
  int ExtraerTodo(const QString& archivo, const QString& carpeta);

  // The name may be extracted: relative, no "..", no back-slash, no drive.
  static bool NombreSeguro(const QString& nombre);
  static QString Descripcion(int codigo);
  // The failure of the last call as libzip told it (for the log).
  QString DetalleError() const { return detalle_; }

 private:
  int desdeLibzip(int errorZip, int porDefecto);

  QString password_;
  QString comentario_;
  Progreso progreso_;
  int nivel_ = 1;
  QString detalle_;
};
