#pragma once
#include "ZelVuzazirExport.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QVector>
#include <optional>

// The first worksheet of a workbook as its cells are stored: an .xlsx
// workbook (a zip of XML parts) or an older .xls one. Nothing is
// interpreted beyond the cell's type: callers decide what a cell means.
//
// .xls workbooks are decoded by a small reader program in a process of its
// own (`kProgramaLectorXls`): the library that decodes the format is not
// safe with every damaged file, so a file that crashes or hangs the reader
// is only a file that cannot be read.
class ZEL_VUZAZIR_EXPORT HojaCalculo {
 public:
  // "El archivo tiene el formato incorrecto o bien está dañado"
  static const QString kTextoFormatoIncorrecto;

  // The largest sheet a workbook can have.
  static constexpr int kUltimaFila = 1048576;
  static constexpr int kUltimaColumna = 16384;
  // The most cells the grid of one reading may span (each row up to its
  // last stored cell): a sheet larger than that is refused as unreadable
  // rather than exhausting memory.
  static constexpr qint64 kMaximoCeldas = 4000000;

  struct Celda {
    enum class Tipo { Vacia, Numero, Texto, Logico, Error };
    Tipo tipo = Tipo::Vacia;
    // A number as plain text in the C locale without an exponent, up to 15
    // significant digits ("1500", "0.25"); a text as stored, leading zeros
    // kept; a truth value "1" or "0".
    QString valor;
  };

  struct Resultado {
    bool ok = false;
    // Why the file could not be read, ready for the user.
    QString error;
    // filas[0] is the sheet's row 1, filas[r][0] its column A. Rows and
    // columns past the last stored cell are absent: read them with Valor().
    QVector<QVector<Celda>> filas;
    // The cell at a 1-based sheet row and column, empty when not stored.
    Celda Valor(int fila, int columna) const {
      if (fila < 1 || fila > filas.size()) return {};
      const auto& f = filas[fila - 1];
      if (columna < 1 || columna > f.size()) return {};
      return f[columna - 1];
    }
  };

  // The file by its contents (.xlsx or .xls, whatever its name says).
  static Resultado LeerPrimeraHoja(const QString& ruta);
  // The same keeping only columns 1 to `hastaColumna` (the others are not
  // stored, so a wide sheet costs nothing for a reader of a few columns).
  static Resultado LeerPrimeraHoja(const QString& ruta, int hastaColumna);
  // A workbook's bytes, told apart by their signature.
  static Resultado LeerBytes(const QByteArray& contenido, int hastaColumna = kUltimaColumna);
  static Resultado LeerXlsxBytes(const QByteArray& contenido, int hastaColumna = kUltimaColumna);
  // An .xls workbook, through the reader program on a private copy of the
  // bytes.
  static Resultado LeerXlsBytes(const QByteArray& contenido, int hastaColumna = kUltimaColumna);
  // The same inside this process: only for the reader program itself.
  static Resultado LeerXlsEnEsteProceso(const QString& ruta, int hastaColumna = kUltimaColumna);

  // The reader program's name, and where it is looked for: beside the
  // running program, then in libexec/velmora.
  static const QString kProgramaLectorXls;
  static QString ProgramaLectorXls();
  // Another reader program (an empty path goes back to the installed one)
  // and how long it may take (0 goes back to a minute).
  static void UsarProgramaLectorXls(const QString& ruta);
  static void EsperaLectorXlsMs(int ms);
  // What the reader program writes on its output for a result, and that
  // output read back. Anything but a whole, well formed answer is a file
  // that cannot be read.
  static QByteArray SalidaLector(const Resultado& resultado);
  static Resultado LeerSalidaLector(const QByteArray& salida);

  // A number written in the C locale (optional sign, digits, a point, an
  // optional exponent; "1.5E+3", "-0,25" is none) in the plain form of a
  // number cell: no exponent, rounded half away from zero to 15 significant
  // digits, no trailing zeros ("1500", "-0.25"). No value for anything else
  // or for a magnitude no workbook can store.
  static std::optional<QString> NumeroPlano(QStringView texto);
};
