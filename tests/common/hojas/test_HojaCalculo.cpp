// The first worksheet of a workbook as typed cells: workbooks written here
// with libxlsxwriter, the .xls a spreadsheet program saved (the count-sheet
// fixtures), damaged files, and what the .xls reader program writes back.
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "hojas/HojaCalculo.h"

namespace {

using Celda = HojaCalculo::Celda;
using Tipo = HojaCalculo::Celda::Tipo;

QString fijo(const char* nombre) { return QStringLiteral(HOJA_FIJOS "/") + QString::fromLatin1(nombre); }

class LibroEscrito : public ::testing::Test {
 protected:
  // A workbook whose first sheet `llenar` writes; a second sheet with cells
  // of its own that no reading may show.
  QString libro(const std::function<void(lxw_workbook*, lxw_worksheet*)>& llenar) {
    const QString r = dir_.filePath(QStringLiteral("libro%1.xlsx").arg(++n_));
    lxw_workbook* libro = workbook_new(r.toLocal8Bit().constData());
    // The sheet added first is the first in the file, so the order of these two calls decides
    // which one the reader should return.
    lxw_worksheet* h = workbook_add_worksheet(libro, "Precios");
    lxw_worksheet* otra = workbook_add_worksheet(libro, "Otra");
    llenar(libro, h);
    // Column U and 40 rows go beyond what CeldasConSuTipo writes in the first sheet, so a reading
    // that mixed the sheets would show there in cell (3,21) and in the row count.
    for (lxw_row_t f = 0; f < 40; ++f) worksheet_write_string(otra, f, 20, "NO", nullptr);
    // Closing is what writes the file. EXPECT is used because ASSERT returns without a value and
    // would not compile in a function that returns a QString.
    EXPECT_EQ(workbook_close(libro), LXW_NO_ERROR);
    return r;
  }
  QTemporaryDir dir_;
  int n_ = 0;
};

// libxlsxwriter counts rows and columns from 0 and Valor from 1, so the cell written at (2,0) is
// read at (3,1). The row comments in the lambda use Valor's numbering.
TEST_F(LibroEscrito, CeldasConSuTipo) {
  const QString ruta = libro([](lxw_workbook* l, lxw_worksheet* h) {
    lxw_format* texto = workbook_add_format(l);
    format_set_num_format(texto, "@");
    worksheet_write_string(h, 0, 0, "Lista", nullptr);
    // Row 3: code, description, cost, price, flag, quantity.
    worksheet_write_string(h, 2, 0, "00123", texto);
    worksheet_write_string(h, 2, 1, "Tornillo ½\" ñandú", nullptr);
    worksheet_write_number(h, 2, 2, 1500, nullptr);
    // The sum is stored as 0.30000000000000004 and expected as 0.3, since numbers are rounded to
    // 15 significant digits. The same rule turns 123456789.123456789 into 123456789.123457.
    worksheet_write_number(h, 2, 3, 0.1 + 0.2, nullptr);
    worksheet_write_boolean(h, 2, 4, 1, nullptr);
    worksheet_write_number(h, 2, 5, -0.25, nullptr);
    // Row 4: empty cells between stored ones.
    worksheet_write_number(h, 3, 0, 1e15, nullptr);
    worksheet_write_number(h, 3, 3, 123456789.123456789, nullptr);
    worksheet_write_boolean(h, 3, 4, 0, nullptr);
    // Row 5 stays empty; row 6 holds texts that look like numbers.
    worksheet_write_string(h, 5, 0, "1,5", nullptr);
    worksheet_write_string(h, 5, 1, "1.5E3", nullptr);
    worksheet_write_string(h, 5, 2, " ", nullptr);
    worksheet_write_number(h, 5, 3, 1.5e-7, nullptr);
    worksheet_write_number(h, 5, 4, 2.5e20, nullptr);
  });
  const auto r = HojaCalculo::LeerPrimeraHoja(ruta);
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  const struct {
    int fila, col;
    Tipo tipo;
    const char* valor;
  } casos[] = {
      {1, 1, Tipo::Texto, "Lista"},
      {1, 2, Tipo::Vacia, ""},
      {2, 1, Tipo::Vacia, ""},
      {3, 1, Tipo::Texto, "00123"},
      {3, 2, Tipo::Texto, "Tornillo ½\" ñandú"},
      {3, 3, Tipo::Numero, "1500"},
      {3, 4, Tipo::Numero, "0.3"},
      {3, 5, Tipo::Logico, "1"},
      {3, 6, Tipo::Numero, "-0.25"},
      {4, 1, Tipo::Numero, "1000000000000000"},
      {4, 2, Tipo::Vacia, ""},
      {4, 3, Tipo::Vacia, ""},
      {4, 4, Tipo::Numero, "123456789.123457"},
      {4, 5, Tipo::Logico, "0"},
      {5, 1, Tipo::Vacia, ""},
      {6, 1, Tipo::Texto, "1,5"},
      {6, 2, Tipo::Texto, "1.5E3"},
      {6, 3, Tipo::Texto, " "},
      {6, 4, Tipo::Numero, "0.00000015"},
      {6, 5, Tipo::Numero, "250000000000000000000"},
      {7, 1, Tipo::Vacia, ""},
      {3, 21, Tipo::Vacia, ""},  // the second sheet's column U
  };
  // A gap between stored cells and a position past the end both give Vacia with an empty value,
  // while a text of one blank stays Texto. Numbers come out as plain digits with no exponent, so
  // 1.5e-7 reads 0.00000015.
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "fila " << c.fila << " columna " << c.col);
    const Celda celda = r.Valor(c.fila, c.col);
    EXPECT_EQ(celda.tipo, c.tipo);
    EXPECT_EQ(celda.valor, QString::fromUtf8(c.valor));
  }
  // Nothing past the last stored row and cell.
  EXPECT_EQ(r.filas.size(), 6);
  // filas is indexed from 0, so filas[3] is row 4, whose last stored cell is in column 5. Row 5
  // has nothing stored but still holds its place, or row 6 would move up.
  EXPECT_EQ(r.filas[3].size(), 5);
  EXPECT_EQ(r.filas[4].size(), 0);
  EXPECT_EQ(r.Valor(0, 1).tipo, Tipo::Vacia);
  EXPECT_EQ(r.Valor(3, 0).tipo, Tipo::Vacia);
}

TEST_F(LibroEscrito, SoloLasColumnasPedidas) {
  const QString ruta = libro([](lxw_workbook*, lxw_worksheet* h) {
    worksheet_write_string(h, 0, 0, "A", nullptr);
    worksheet_write_number(h, 0, 2, 3, nullptr);
    worksheet_write_number(h, 1, 16383, 9, nullptr);  // column XFD only
  });
  const auto todas = HojaCalculo::LeerPrimeraHoja(ruta);
  ASSERT_TRUE(todas.ok);
  EXPECT_EQ(todas.Valor(2, 16384).valor, QStringLiteral("9"));
  // With a limit of 2 columns, C1 and XFD2 are left out. Row 2 then has no cells and is dropped
  // from the end, and row 1 shrinks to its single A.
  const auto dos = HojaCalculo::LeerPrimeraHoja(ruta, 2);
  ASSERT_TRUE(dos.ok);
  EXPECT_EQ(dos.filas.size(), 1);
  EXPECT_EQ(dos.filas[0].size(), 1);
  EXPECT_EQ(dos.Valor(1, 1).valor, QStringLiteral("A"));
  EXPECT_EQ(dos.Valor(1, 3).tipo, Tipo::Vacia);
}

TEST_F(LibroEscrito, UnaHojaDemasiadoGrandeNoSeLee) {
  // A cell in the last row and column spans more than the grid's budget.
  const QString ruta = libro([](lxw_workbook*, lxw_worksheet* h) {
    worksheet_write_number(h, 0, 0, 1, nullptr);
    // Just 401 cells are stored, but each row reaches column 16384, so a full grid would need 400
    // x 16384 = 6,553,600. The refusal has to return no rows at all, not a partial sheet.
    for (lxw_row_t f = 0; f < 400; ++f) worksheet_write_number(h, f, 16383, 1, nullptr);
  });
  const auto r = HojaCalculo::LeerPrimeraHoja(ruta);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, HojaCalculo::kTextoFormatoIncorrecto);
  EXPECT_TRUE(r.filas.isEmpty());
  // Read for its first columns it is a small sheet.
  EXPECT_TRUE(HojaCalculo::LeerPrimeraHoja(ruta, 13).ok);
}

TEST_F(LibroEscrito, ArchivosQueNoSonUnLibro) {
  const QString bueno = libro([](lxw_workbook*, lxw_worksheet* h) { worksheet_write_string(h, 0, 0, "A", nullptr); });
  QFile f(bueno);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  // Each content is saved under an .xlsx name, even the one that starts like an .xls. A zip keeps
  // its directory at the end, so the first half of a good workbook has lost it.
  const struct {
    const char* caso;
    QByteArray contenido;
  } casos[] = {
      {"empty", QByteArray()},
      {"text", QByteArray("codigo;precio\n1;2\n")},
      {"cut in half", bytes.left(bytes.size() / 2)},
      {"zip signature only", QByteArray("PK\x03\x04", 4) + QByteArray(200, 'x')},
      {"xls signature only", QByteArray("\xD0\xCF\x11\xE0", 4) + QByteArray(600, '\0')},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString ruta = dir_.filePath(QStringLiteral("malo.xlsx"));
    QFile m(ruta);
    ASSERT_TRUE(m.open(QIODevice::WriteOnly | QIODevice::Truncate));
    m.write(c.contenido);
    // The file is closed before the reading, or the bytes could still be in the buffer when it is
    // opened again.
    m.close();
    const auto r = HojaCalculo::LeerPrimeraHoja(ruta);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, HojaCalculo::kTextoFormatoIncorrecto);
    EXPECT_TRUE(r.filas.isEmpty());
  }
  const auto falta = HojaCalculo::LeerPrimeraHoja(dir_.filePath(QStringLiteral("no-existe.xlsx")));
  EXPECT_FALSE(falta.ok);
  EXPECT_EQ(falta.error, HojaCalculo::kTextoFormatoIncorrecto);
}

TEST(HojaCalculoXls, LaHojaQueGuardoOtroPrograma) {
  // The count fixture: heading rows, then codes in column A (a text with
  // leading zeros, a number), amounts in B and C.
  const auto r = HojaCalculo::LeerPrimeraHoja(fijo("conteo_gnumeric.xls"));
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_EQ(r.Valor(5, 1).tipo, Tipo::Texto);
  EXPECT_EQ(r.Valor(5, 1).valor, QStringLiteral("00123"));
  // The code stored as a number reads 123 while the text above keeps its zeros; the type tells the
  // two apart.
  EXPECT_EQ(r.Valor(6, 1).tipo, Tipo::Numero);
  EXPECT_EQ(r.Valor(6, 1).valor, QStringLiteral("123"));
  EXPECT_EQ(r.Valor(7, 2).valor, QStringLiteral("2.5"));
  EXPECT_EQ(r.Valor(9, 1).valor, QStringLiteral("Ñandú-1"));
  EXPECT_EQ(r.Valor(10, 1).tipo, Tipo::Vacia);
  // The same cells as the .xlsx the same program saved.
  const auto x = HojaCalculo::LeerPrimeraHoja(fijo("conteo_gnumeric.xlsx"));
  ASSERT_TRUE(x.ok);
  for (int fila = 5; fila <= 9; ++fila)
    for (int col = 1; col <= 3; ++col) {
      SCOPED_TRACE(testing::Message() << fila << "," << col);
      EXPECT_EQ(r.Valor(fila, col).tipo, x.Valor(fila, col).tipo);
      EXPECT_EQ(r.Valor(fila, col).valor, x.Valor(fila, col).valor);
    }
  // In this process, the same grid.
  const auto aqui = HojaCalculo::LeerXlsEnEsteProceso(fijo("conteo_gnumeric.xls"));
  ASSERT_TRUE(aqui.ok);
  // SalidaLector turns the whole grid into text, so one comparison goes beyond the rows 5 to 9
  // checked above.
  EXPECT_EQ(HojaCalculo::SalidaLector(aqui), HojaCalculo::SalidaLector(r));
}

TEST(HojaCalculoXls, UnArchivoQueTumbaAlLectorSoloNoSePuedeLeer) {
  // An .xls is read through a separate program, so a file that crashes it ends as an ordinary
  // error here and not as the end of the test process. The second reading checks that the failure
  // does not stop the next one.
  const auto r = HojaCalculo::LeerPrimeraHoja(fijo("xls_que_tumba_al_lector.xls"));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, HojaCalculo::kTextoFormatoIncorrecto);
  EXPECT_TRUE(HojaCalculo::LeerPrimeraHoja(fijo("conteo_gnumeric.xls")).ok);
}

TEST(HojaCalculoXls, SinLectorInstaladoSeDiceQueFalta) {
  QTemporaryDir dir;
  // The path of the reader is a setting that outlives this test. It is put back right after the
  // reading, before the checks, so that a later .xls test finds the program again.
  HojaCalculo::UsarProgramaLectorXls(dir.filePath(QStringLiteral("no-existe")));
  const auto r = HojaCalculo::LeerPrimeraHoja(fijo("conteo_gnumeric.xls"));
  HojaCalculo::UsarProgramaLectorXls(QString());
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.error.contains(HojaCalculo::kProgramaLectorXls));
}

TEST(NumeroPlano, FormaDeUnaCeldaNumerica) {
  // Digits are rounded to 15 significant ones, counted from the first that is not zero:
  // 123456789012345678 becomes 123456789012346000, and 9.99999999999999999 carries up to 10.
  // Exponents are written out, and plus signs, spare zeros and the minus of -0 go. A magnitude
  // outside the range of a double, such as 1E+400, is no number, but 0E+999999 is still 0.
  const struct {
    const char* texto;
    const char* plano;  // nullptr: not a number
  } casos[] = {
      {"1500", "1500"},
      {"1.5E+3", "1500"},
      {"1.5e3", "1500"},
      {"-0.250", "-0.25"},
      {"+7", "7"},
      {"0.30000000000000004", "0.3"},
      {"123456789012345678", "123456789012346000"},
      {"9.99999999999999999", "10"},
      {"0.000000000000000123456789012345678", "0.000000000000000123456789012346"},
      {"-0", "0"},
      {"0E+999999", "0"},
      {"1E-5", "0.00001"},
      {"00123", "123"},
      {".5", "0.5"},
      {"5.", "5"},
      {"1,5", nullptr},
      {"1 500", nullptr},
      {"", nullptr},
      {"-", nullptr},
      {"1e", nullptr},
      {"abc", nullptr},
      {"0x10", nullptr},
      {"1E+400", nullptr},
      {"1E-400", nullptr},
      {"١٢", nullptr},  // digits of another script
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const auto v = HojaCalculo::NumeroPlano(QString::fromUtf8(c.texto));
    if (c.plano) {
      ASSERT_TRUE(v.has_value());
      EXPECT_EQ(*v, QString::fromLatin1(c.plano));
    } else {
      EXPECT_FALSE(v.has_value());
    }
  }
}

TEST(SalidaLectorHoja, SoloUnaRespuestaEnteraYBienFormadaSeCree) {
  // An answer is a header with its version, one C line per cell (row, column, type and value,
  // split by tabs) and FIN with the number of C lines. filas reaches to the last row used, so
  // cells in rows 1 and 3 give 3 rows with FIN 2. Without the FIN check, output cut off halfway
  // would pass for a whole sheet. An E line makes the answer a refusal, even with a correct FIN.
  const struct {
    const char* caso;
    const char* salida;
    bool ok;
    int filas;
  } casos[] = {
      {"empty sheet", "VELMORA-HOJA-XLS 1\nFIN\t0\n", true, 0},
      {"two rows", "VELMORA-HOJA-XLS 1\nC\t1\t1\tT\t%C3%91\nC\t3\t2\tN\t-2.5\nFIN\t2\n", true, 3},
      {"a truth value", "VELMORA-HOJA-XLS 1\nC\t1\t1\tL\t1\nFIN\t1\n", true, 1},
      {"no header", "C\t1\t1\tT\tA\nFIN\t1\n", false, 0},
      {"another version", "VELMORA-HOJA-XLS 2\nFIN\t0\n", false, 0},
      {"no end", "VELMORA-HOJA-XLS 1\nC\t1\t1\tT\tA\n", false, 0},
      {"end miscounted", "VELMORA-HOJA-XLS 1\nC\t1\t1\tT\tA\nFIN\t2\n", false, 0},
      {"no final newline", "VELMORA-HOJA-XLS 1\nFIN\t0", false, 0},
      {"row 0", "VELMORA-HOJA-XLS 1\nC\t0\t1\tT\tA\nFIN\t1\n", false, 0},
      {"column past the sheet", "VELMORA-HOJA-XLS 1\nC\t1\t16385\tT\tA\nFIN\t1\n", false, 0},
      {"cells out of order", "VELMORA-HOJA-XLS 1\nC\t2\t1\tT\tA\nC\t1\t1\tT\tB\nFIN\t2\n", false, 0},
      {"a cell twice", "VELMORA-HOJA-XLS 1\nC\t1\t1\tT\tA\nC\t1\t1\tT\tB\nFIN\t2\n", false, 0},
      {"number with exponent", "VELMORA-HOJA-XLS 1\nC\t1\t1\tN\t1E3\nFIN\t1\n", false, 0},
      {"number with comma", "VELMORA-HOJA-XLS 1\nC\t1\t1\tN\t1,5\nFIN\t1\n", false, 0},
      {"truth value 2", "VELMORA-HOJA-XLS 1\nC\t1\t1\tL\t2\nFIN\t1\n", false, 0},
      {"unknown type", "VELMORA-HOJA-XLS 1\nC\t1\t1\tQ\tA\nFIN\t1\n", false, 0},
      {"a field missing", "VELMORA-HOJA-XLS 1\nC\t1\t1\tT\nFIN\t1\n", false, 0},
      {"refused, named", "VELMORA-HOJA-XLS 1\nE\tNo%20cabe\nFIN\t0\n", false, 0},
      {"cells after a refusal", "VELMORA-HOJA-XLS 1\nE\tNo\nC\t1\t1\tT\tA\nFIN\t1\n", false, 0},
      {"the last cell of a sheet", "VELMORA-HOJA-XLS 1\nC\t1048576\t16384\tT\tA\nFIN\t1\n", true, 1048576},
      {"trailing rubbish", "VELMORA-HOJA-XLS 1\nFIN\t0\nx\n", false, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const auto r = HojaCalculo::LeerSalidaLector(QByteArray(c.salida));
    EXPECT_EQ(r.ok, c.ok) << r.error.toStdString();
    EXPECT_EQ(r.filas.size(), c.filas);
    if (!r.ok) EXPECT_FALSE(r.error.isEmpty());
  }
  // The text after E is percent-decoded and becomes the error.
  const auto e = HojaCalculo::LeerSalidaLector("VELMORA-HOJA-XLS 1\nE\tNo%20cabe\nFIN\t0\n");
  EXPECT_EQ(e.error, QStringLiteral("No cabe"));
  // A grid past the cell budget is refused however it comes.
  QByteArray grande("VELMORA-HOJA-XLS 1\n");
  // Integer division rounds down, so one row more takes the total over kMaximoCeldas. Each row
  // stores a single cell but counts up to its column, 16384. The single cell in row 1048576 was
  // accepted above, so the empty rows before it do not count at full width.
  const int filas = static_cast<int>(HojaCalculo::kMaximoCeldas / HojaCalculo::kUltimaColumna) + 1;
  for (int f = 1; f <= filas; ++f) grande += "C\t" + QByteArray::number(f) + "\t16384\tN\t1\n";
  grande += "FIN\t" + QByteArray::number(filas) + "\n";
  const auto g = HojaCalculo::LeerSalidaLector(grande);
  EXPECT_FALSE(g.ok);
  EXPECT_EQ(g.error, HojaCalculo::kTextoFormatoIncorrecto);
}

TEST(SalidaLectorHoja, LoEscritoSeLeeIgual) {
  HojaCalculo::Resultado r;
  r.ok = true;
  // The tab and the newline would break the line format if written raw, and the percent sign would
  // be taken for an escape. The empty cell, the empty row and the final empty text must also
  // survive, the last as Texto and not Vacia.
  r.filas = {{Celda{Tipo::Texto, QStringLiteral("00123")}, Celda{}, Celda{Tipo::Numero, QStringLiteral("-2.5")}},
             {},
             {Celda{Tipo::Texto, QStringLiteral("a\tb\nc%d")}, Celda{Tipo::Logico, QStringLiteral("0")},
              Celda{Tipo::Error, QStringLiteral("#N/A")}, Celda{Tipo::Texto, QString()}}};
  const auto v = HojaCalculo::LeerSalidaLector(HojaCalculo::SalidaLector(r));
  ASSERT_TRUE(v.ok) << v.error.toStdString();
  ASSERT_EQ(v.filas.size(), 3);
  // Column 4 lies past the end of the first two rows, where both sides have to read as Vacia.
  for (int fila = 1; fila <= 3; ++fila)
    for (int col = 1; col <= 4; ++col) {
      SCOPED_TRACE(testing::Message() << fila << "," << col);
      EXPECT_EQ(v.Valor(fila, col).tipo, r.Valor(fila, col).tipo);
      EXPECT_EQ(v.Valor(fila, col).valor, r.Valor(fila, col).valor);
    }
}

}  // namespace
