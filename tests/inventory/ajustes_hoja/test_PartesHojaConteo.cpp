// Sheets as other spreadsheet programs store them: texts inline or shared
// in runs, namespace prefixes, rows and cells without references, the first
// worksheet under any name.
#include <gtest/gtest.h>
#include <zip.h>

#include <QByteArray>
#include <QMap>

#include "ajustes/LectorHojaConteo.h"

namespace {

// A workbook in memory from its parts.
QByteArray libro(const QMap<QString, QByteArray>& partes) {
  zip_error_t e;
  zip_error_init(&e);
  zip_source_t* fuente = zip_source_buffer_create(nullptr, 0, 0, &e);
  // An archive opened from a source takes over one reference to it and drops that on close. This
  // extra one keeps the buffer alive past zip_close, so the finished bytes can still be read;
  // zip_source_free below gives it back.
  zip_source_keep(fuente);
  zip_t* z = zip_open_from_source(fuente, ZIP_TRUNCATE, &e);
  // libzip does not copy the buffers it is given and reads them only when the archive is closed,
  // so each part is held here until after zip_close. When the vector grows it moves the QByteArray
  // objects, not the bytes they point to, so the pointers already handed over stay good.
  QVector<QByteArray> guardadas;
  for (auto it = partes.cbegin(); it != partes.cend(); ++it) {
    guardadas << it.value();
    zip_source_t* s = zip_source_buffer(z, guardadas.back().constData(), static_cast<zip_uint64_t>(guardadas.back().size()), 0);
    zip_file_add(z, it.key().toUtf8().constData(), s, ZIP_FL_OVERWRITE);
  }
  // The parts are read and written out here, so the source holds the workbook only from this call
  // on and is opened for reading after it.
  zip_close(z);
  QByteArray r;
  zip_source_open(fuente);
  char bloque[4096];
  // zip_source_read gives 0 at the end and a negative number on an error; either one ends the
  // loop.
  zip_int64_t n;
  while ((n = zip_source_read(fuente, bloque, sizeof bloque)) > 0) r.append(bloque, static_cast<qsizetype>(n));
  zip_source_close(fuente);
  zip_source_free(fuente);
  zip_error_fini(&e);
  return r;
}

// The Id rId9 has to match the r:id in kLibro, which is how the workbook names its sheet. destino
// goes in as written, so a test can give a target from the package root ("/xl/...") or one
// relative to xl/.
QByteArray relaciones(const char* destino) {
  return QByteArray(
             "<?xml version=\"1.0\"?><Relationships "
             "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
             "<Relationship Id=\"rId9\" Type=\"worksheet\" Target=\"") +
         destino + "\"/></Relationships>";
}

const QByteArray kLibro =
    "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
    "<sheet name=\"Conteo\" sheetId=\"3\" r:id=\"rId9\"/></sheets></workbook>";

std::optional<Monto> m(const char* t) { return Monto::leerInvariante(QString::fromLatin1(t)); }

TEST(PartesHojaConteo, TextosEnLineaPrefijosYSinReferencias) {
  // Cells without a reference take the next column, so in row 5 the 2.5 falls in B. The second row
  // has no number and follows as 6; its empty cell still takes up B, which puts -2 in C. In the
  // third row the cells name A7 and C7 themselves.
  const QByteArray hoja =
      "<?xml version=\"1.0\"?><x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
      "<x:sheetData>"
      "<x:row r=\"5\"><x:c t=\"inlineStr\"><x:is><x:t>00123</x:t></x:is></x:c><x:c><x:v>2.5</x:v></x:c></x:row>"
      "<x:row><x:c t=\"str\"><x:v>B-2</x:v></x:c><x:c/><x:c><x:v>-2</x:v></x:c></x:row>"
      "<x:row><x:c r=\"A7\" t=\"s\"><x:v>1</x:v></x:c><x:c r=\"C7\" t=\"s\"><x:v>0</x:v></x:c></x:row>"
      "</x:sheetData></x:worksheet>";
  // A cell with t="s" holds an index into this list, counted from 0: 1 is the text in runs, 0 is
  // the 4. That 4 is stored as text and must still come out as a number in the package column.
  const QByteArray compartidas =
      "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
      "<si><t>4</t></si><si><r><t>AB</t></r><r><t xml:space=\"preserve\">C</t></r><rPh><t>ふ</t></rPh></si></sst>";
  const auto r = LectorHojaConteo::LeerXlsxBytes(libro({{QStringLiteral("xl/workbook.xml"), kLibro},
                                                        {QStringLiteral("xl/_rels/workbook.xml.rels"),
                                                         relaciones("/xl/worksheets/conteo.xml")},
                                                        {QStringLiteral("xl/worksheets/conteo.xml"), hoja},
                                                        {QStringLiteral("xl/sharedStrings.xml"), compartidas}}));
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  ASSERT_EQ(r.renglones.size(), 3);
  EXPECT_EQ(r.renglones[0].codigo, QStringLiteral("00123"));
  EXPECT_EQ(r.renglones[0].cantidad, m("2.5"));
  EXPECT_EQ(r.renglones[0].empaques, std::nullopt);
  EXPECT_EQ(r.renglones[1].fila, 6);
  EXPECT_EQ(r.renglones[1].codigo, QStringLiteral("B-2"));
  EXPECT_EQ(r.renglones[1].cantidad, std::nullopt);
  EXPECT_EQ(r.renglones[1].empaques, m("-2"));
  // A shared text in runs, without its phonetic hint; column B skipped.
  EXPECT_EQ(r.renglones[2].codigo, QStringLiteral("ABC"));
  EXPECT_EQ(r.renglones[2].cantidad, std::nullopt);
  EXPECT_EQ(r.renglones[2].empaques, m("4"));
}

TEST(PartesHojaConteo, ParteDanadaOFaltante) {
  // Good by itself, as the last read in this test shows, so a case that uses it fails for what was
  // cut off or for the relationship, not for the sheet.
  const QByteArray buena =
      "<worksheet><sheetData><row r=\"5\"><c r=\"A5\" t=\"inlineStr\"><is><t>A</t></is></c></row></sheetData></worksheet>";
  struct Caso {
    const char* nombre;
    QMap<QString, QByteArray> partes;
  };
  // The cut at 40 bytes ends inside the reference of cell A5. Row 2000000 is past the 1048576 rows
  // an .xlsx sheet can have. In the last case sheet1.xml is there and readable, but the workbook
  // points to another part: falling back on it would load a sheet the workbook does not name.
  const QVector<Caso> casos{
      {"hoja cortada", {{QStringLiteral("xl/worksheets/sheet1.xml"), buena.left(40)}}},
      {"sin hoja", {{QStringLiteral("xl/workbook.xml"), kLibro}}},
      {"otra raíz", {{QStringLiteral("xl/worksheets/sheet1.xml"), QByteArray("<sst><si><t>A</t></si></sst>")}}},
      {"fila fuera de la hoja",
       {{QStringLiteral("xl/worksheets/sheet1.xml"),
         QByteArray("<worksheet><sheetData><row r=\"2000000\"/></sheetData></worksheet>")}}},
      {"relación a una parte que no está",
       {{QStringLiteral("xl/workbook.xml"), kLibro},
        {QStringLiteral("xl/_rels/workbook.xml.rels"), relaciones("worksheets/nada.xml")},
        {QStringLiteral("xl/worksheets/sheet1.xml"), buena}}},
  };
  for (const Caso& c : casos) {
    const auto r = LectorHojaConteo::LeerXlsxBytes(libro(c.partes));
    EXPECT_FALSE(r.ok) << c.nombre;
    EXPECT_EQ(r.error, LectorHojaConteo::kTextoFormatoIncorrecto) << c.nombre;
  }
  // Without a workbook part the first sheet is the usual one.
  const auto r = LectorHojaConteo::LeerXlsxBytes(libro({{QStringLiteral("xl/worksheets/sheet1.xml"), buena}}));
  ASSERT_TRUE(r.ok);
  // The row has a code and no counts, and the reader still returns it.
  ASSERT_EQ(r.renglones.size(), 1);
  EXPECT_EQ(r.renglones[0].codigo, QStringLiteral("A"));
}

}  // namespace
