#pragma once
#include <QByteArray>
#include <QString>
#include <QVector>
#include <optional>

#include "ajustes/RenglonHojaConteo.h"
#include "hojas/HojaCalculo.h"
#include "numeros/Monto.h"

// Reads a count sheet from a workbook (.xlsx, a zip of XML parts, or .xls): the first
// worksheet, rows 1 to 4 its heading, data from row 5 down to the first row
// whose column A is empty. Column A is taken as text whatever its cell type
// (a number cell gives its plain digits, so 123 reads "123"; a text cell
// "00123" reads "00123"); columns B and C count only when they hold a number.
// Nothing is written anywhere: the caller checks the codes and stores.
class LectorHojaConteo {
 public:
  static constexpr int kPrimeraFila = 5;
  static const QString kTextoFormatoIncorrecto;

  // The value of one cell as the sheet stores it (numbers in plain form,
  // see HojaCalculo).
  using Celda = HojaCalculo::Celda;

  struct Resultado {
    bool ok = false;
    // Why the file was refused, ready for the user.
    QString error;
    // The sheet row that stopped the reading (0 when the file itself failed).
    int filaError = 0;
    QVector<RenglonHojaConteo> renglones;
    // SHA-256 of the file's bytes in lowercase hex, so a sheet applied
    // before can be told apart from a new one.
    QString digesto;
  };

  // The file by its contents: an .xlsx workbook or an older .xls one.
  static Resultado Leer(const QString& ruta);
  static Resultado LeerXlsx(const QString& ruta);
  // An .xls workbook (the binary format of older spreadsheet programs),
  // read by the workbook reader's program in a process of its own (see
  // HojaCalculo): a file that crashes or hangs it is only a file that
  // cannot be read. The reader gets a private copy of the bytes whose digest
  // is kept, so the rows and the digest are of one file.
  static Resultado LeerXls(const QString& ruta);
  // The same inside this process.
  static Resultado LeerXlsEnEsteProceso(const QString& ruta);
  static Resultado LeerXlsxBytes(const QByteArray& contenido);

  // The reader program of .xls workbooks (HojaCalculo's), another one in
  // its place (an empty path goes back to the installed one) and how long
  // it may take.
  static const QString kProgramaLectorXls;
  static QString ProgramaLectorXls();
  static void UsarProgramaLectorXls(const QString& ruta);
  static void EsperaLectorXlsMs(int ms);

  // A count cell: a number, or a text that reads as one (a point or the
  // program's decimal separator, an exponent allowed), rounded half to even
  // to four decimals. No value for an empty or non-numeric cell; an amount
  // too large for a quantity is `fueraDeRango`.
  static std::optional<Monto> NumeroCelda(const Celda& celda, bool* fueraDeRango = nullptr);
  // Column A as text: trimmed; a number cell in plain digits without an
  // exponent or trailing zeros ("1.5E+3" -> "1500", "12.50" -> "12.5").
  static QString TextoCelda(const Celda& celda);
};
