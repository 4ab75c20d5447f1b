// A count sheet read back: ours as written, one written cell by cell with
// every kind of cell a counter leaves, and files that are no workbook.
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <QFile>
#include <QTemporaryDir>

#include "LectorXlsx.h"
#include "ajustes/EscritorHojaConteo.h"
#include "ajustes/LectorHojaConteo.h"

namespace {

using Renglones = QVector<RenglonHojaConteo>;

// Expected amounts are parsed from text rather than built from a double, and the optional result
// compares directly with a row's cantidad or empaques.
std::optional<Monto> m(const char* t) { return Monto::leerInvariante(QString::fromLatin1(t)); }

// One cell of a hand-made sheet: nothing, a number, a text or a blank with a
// format.
struct Valor {
  // Nada leaves the cell out of the file altogether, while Blanco writes a cell that has a format
  // and no value; the reader has to treat both as no count.
  enum Clase { Nada, Numero, Texto, Blanco } clase = Nada;
  double numero = 0;
  const char* texto = "";
};
Valor nada() { return {}; }
Valor num(double v) { return {Valor::Numero, v, ""}; }
Valor txt(const char* t) { return {Valor::Texto, 0, t}; }
Valor blanco() { return {Valor::Blanco, 0, ""}; }

struct FilaHecha {
  Valor a, b, c;
};

class LectorHojaConteoTest : public ::testing::Test {
 protected:
  // Only builds a path inside the temporary directory; nothing is created, which is how a missing
  // file can be named too.
  QString ruta(const char* nombre) const { return dir_.filePath(QString::fromLatin1(nombre)); }

  // A workbook written cell by cell from row 5, with a heading above that
  // looks like data.
  QString hoja(const QVector<FilaHecha>& filas) const {
    // The name is fixed, so a second call within one test overwrites the first sheet.
    const QString r = ruta("hecha.xlsx");
    lxw_workbook* libro = workbook_new(r.toLocal8Bit().constData());
    lxw_worksheet* h = workbook_add_worksheet(libro, nullptr);
    lxw_format* f = workbook_add_format(libro);
    format_set_bold(f);
    worksheet_write_string(h, 0, 0, "Conteo", nullptr);
    worksheet_write_string(h, 3, 0, "CODIGO", nullptr);
    // Bait in row 4: a reader starting one row too early would return CODIGO with a count of 99.
    worksheet_write_number(h, 3, 1, 99, nullptr);
    // Zero-based, so the first entry of filas lands in row 5 and entry i in row 5 + i.
    lxw_row_t fila = 4;
    for (const FilaHecha& x : filas) {
      lxw_col_t col = 0;
      for (const Valor& v : {x.a, x.b, x.c}) {
        if (v.clase == Valor::Numero) worksheet_write_number(h, fila, col, v.numero, nullptr);
        if (v.clase == Valor::Texto) worksheet_write_string(h, fila, col, v.texto, nullptr);
        // The format is needed here: without one libxlsxwriter writes no cell, and Blanco would be
        // the same as Nada.
        if (v.clase == Valor::Blanco) worksheet_write_blank(h, fila, col, f);
        ++col;
      }
      ++fila;
    }
    // Closing is what writes the file and frees the workbook with its sheet and format. EXPECT is
    // used because a fatal assertion cannot appear in a function that returns a value.
    EXPECT_EQ(workbook_close(libro), LXW_NO_ERROR);
    return r;
  }

  // Removed with the fixture, and gtest builds a fixture per test, so no test sees another's
  // files.
  QTemporaryDir dir_;
};

TEST_F(LectorHojaConteoTest, NuestraHojaSeLeeComoSeEscribio) {
  // Codes that would suffer if taken as numbers: "00123" would merge with "123", and "1E5" would
  // turn into 100000.
  const QVector<EscritorHojaConteo::Articulo> articulos{{QStringLiteral("00123"), QStringLiteral("Tornillo ½\"")},
                                                         {QStringLiteral("123"), QStringLiteral("Tuerca")},
                                                         {QStringLiteral("ÁRBOL-1"), QString()},
                                                         {QStringLiteral("1E5"), QStringLiteral("Código raro")}};
  QString error;
  ASSERT_TRUE(EscritorHojaConteo::Escribir(ruta("nuestra.xlsx"),
                                           {QStringLiteral("Velmora C.A."), QStringLiteral("INV1"), QStringLiteral("PASILLO 3")},
                                           articulos, &error))
      << error.toStdString();

  // The codes are text cells, the descriptions in column E, our heading above.
  const LectorXlsx x(ruta("nuestra.xlsx"));
  // The layout is checked cell by cell with LectorXlsx first, so an error made alike by the writer
  // and the count reader cannot cancel out.
  ASSERT_TRUE(x.ok());
  EXPECT_TRUE(x.celda(QStringLiteral("A5")).esTexto());
  EXPECT_EQ(x.celda(QStringLiteral("A5")).valor, QStringLiteral("00123"));
  EXPECT_TRUE(x.celda(QStringLiteral("A6")).esTexto());
  EXPECT_EQ(x.celda(QStringLiteral("E5")).valor, QStringLiteral("Tornillo ½\""));
  // The count cell is absent, not zero, in a fresh sheet; a 0 there would read back as a count.
  EXPECT_FALSE(x.celda(QStringLiteral("B5")).existe);
  EXPECT_EQ(x.celda(QStringLiteral("A4")).valor, QStringLiteral("Código"));
  EXPECT_TRUE(x.celda(QStringLiteral("A1")).valor.startsWith(EscritorHojaConteo::kTitulo));
  EXPECT_TRUE(x.celda(QStringLiteral("A3")).valor.contains(QStringLiteral("PASILLO 3")));

  const auto r = LectorHojaConteo::LeerXlsx(ruta("nuestra.xlsx"));
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  // Fatal, since the loop indexes both lists by the same i.
  ASSERT_EQ(r.renglones.size(), articulos.size());
  for (int i = 0; i < articulos.size(); ++i) {
    EXPECT_EQ(r.renglones[i].codigo, articulos[i].codigo);
    EXPECT_EQ(r.renglones[i].fila, 5 + i);
    // An uncounted article still yields its row, with both amounts empty.
    EXPECT_FALSE(r.renglones[i].cantidad.has_value());
    EXPECT_FALSE(r.renglones[i].empaques.has_value());
  }
}

// A sheet with headings and no articles is a valid read with zero rows, not a format error.
TEST_F(LectorHojaConteoTest, SinArticulosNoHayRenglones) {
  ASSERT_TRUE(EscritorHojaConteo::Escribir(ruta("vacia.xlsx"), {}, {}));
  const auto r = LectorHojaConteo::LeerXlsx(ruta("vacia.xlsx"));
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(r.renglones.isEmpty());
}

TEST_F(LectorHojaConteoTest, CadaClaseDeCelda) {
  // The entries fill rows 5 to 11. Row 10 has counts but no code, so reading ends there and
  // DESPUES in row 11 must not appear.
  const QString r = hoja({
      {txt("00123"), num(5), nada()},          // row 5
      {num(123), txt("7"), num(-2)},           // numeric text counts
      {txt("X"), num(2.5), txt("abc")},        // a word counts nothing
      {txt("Y"), blanco(), num(0)},            // a formatted blank counts nothing; 0 counts
      {txt(" Z "), txt(""), txt("0.5")},       // row 9
      {nada(), num(1), num(1)},                // column A empty: the end
      {txt("DESPUES"), num(3), nada()},
  });
  const auto l = LectorHojaConteo::LeerXlsx(r);
  ASSERT_TRUE(l.ok) << l.error.toStdString();
  struct Esperado {
    const char* codigo;
    std::optional<Monto> cantidad, empaques;
  };
  const QVector<Esperado> esperado{{"00123", m("5"), std::nullopt},
                                   {"123", m("7"), m("-2")},
                                   {"X", m("2.5"), std::nullopt},
                                   {"Y", std::nullopt, m("0")},
                                   {"Z", std::nullopt, m("0.5")}};
  // Five of the seven rows written: the one without a code and the one after it are left out.
  ASSERT_EQ(l.renglones.size(), esperado.size());
  for (int i = 0; i < esperado.size(); ++i) {
    SCOPED_TRACE(i);
    // Each row reports its number in the sheet as the user sees it, starting at 5, not its index
    // in the list.
    EXPECT_EQ(l.renglones[i].fila, 5 + i);
    EXPECT_EQ(l.renglones[i].codigo, QString::fromLatin1(esperado[i].codigo));
    EXPECT_EQ(l.renglones[i].cantidad, esperado[i].cantidad);
    EXPECT_EQ(l.renglones[i].empaques, esperado[i].empaques);
  }
}

TEST_F(LectorHojaConteoTest, FilaCincoVaciaNoLeeNada) {
  // The end rule holds for the very first row as well: A1 in row 6 is never reached, and the
  // result is empty but still ok.
  const auto l = LectorHojaConteo::LeerXlsx(hoja({{nada(), num(4), nada()}, {txt("A1"), num(1), nada()}}));
  EXPECT_TRUE(l.ok);
  EXPECT_TRUE(l.renglones.isEmpty());
}

TEST_F(LectorHojaConteoTest, UnaCantidadQueNoCabeNombraSuFila) {
  // 1e30 in the third row, 5 + 2 = 7, is beyond what an amount can hold. Unlike a word, which
  // counts nothing, it fails the whole read, and the two good rows before it are not returned.
  const auto l = LectorHojaConteo::LeerXlsx(
      hoja({{txt("A"), num(1), nada()}, {txt("B"), num(1), nada()}, {txt("C"), nada(), num(1e30)}}));
  EXPECT_FALSE(l.ok);
  EXPECT_EQ(l.filaError, 7);
  EXPECT_TRUE(l.error.contains(QStringLiteral("siguiente fila: 7 en el archivo suministrado.")));
  EXPECT_TRUE(l.renglones.isEmpty());
}

TEST_F(LectorHojaConteoTest, LoQueNoEsUnLibroSeRechaza) {
  QFile f(ruta("texto.xlsx"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("Codigo;Cantidad\n00123;5\n");
  f.close();
  // A file that is no workbook and one that does not exist give the same message.
  for (const QString& archivo : {ruta("texto.xlsx"), ruta("no-existe.xlsx")}) {
    const auto l = LectorHojaConteo::LeerXlsx(archivo);
    EXPECT_FALSE(l.ok);
    EXPECT_EQ(l.error, LectorHojaConteo::kTextoFormatoIncorrecto);
    // Zero means that no particular row is to blame; real rows start at 5.
    EXPECT_EQ(l.filaError, 0);
  }
  EXPECT_FALSE(LectorHojaConteo::LeerXlsxBytes({}).ok);
  // A zip that holds no worksheet.
  const QByteArray zipVacio("PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22);
  // The explicit length of 22 keeps the zero bytes, which would otherwise end the string after
  // four. Those bytes are a zip's closing record with no entries, so the archive itself is well
  // formed and the refusal has to come from the absent worksheet.
  EXPECT_FALSE(LectorHojaConteo::LeerXlsxBytes(zipVacio).ok);
}

}  // namespace
