/*
 * Checks how an export from the viewer is settled: the format an extension stands for, the final
 * path or the refusal, the suggested name and the dialog's filter. The calls are static and take
 * strings, flags and a given time. The tests judge only what is returned and look for no file on
 * disk.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "engine/ExportacionVisor.h"
#include "ImpresionQt.h"

namespace {

// The whole extension must match, in lower case: "PDF" and "html" give Ninguno just as an empty
// one does. Both "xls" and "xlsx" mean Excel.
TEST(ExportacionVisor, TipoPorExtensionExactoEnMinusculas) {
  struct Caso {
    const char* extension;
    TipoExportacionVisor tipo;
  } casos[] = {
      {"htm", TipoExportacionVisor::HTML},   {"xls", TipoExportacionVisor::Excel},
      {"xlsx", TipoExportacionVisor::Excel},
      {"pdf", TipoExportacionVisor::PDF},    {"tif", TipoExportacionVisor::TIFF},
      {"txt", TipoExportacionVisor::Texto},  {"rtf", TipoExportacionVisor::RTF},
      {"PDF", TipoExportacionVisor::Ninguno}, {"html", TipoExportacionVisor::Ninguno},
      {"doc", TipoExportacionVisor::Ninguno}, {"", TipoExportacionVisor::Ninguno},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ExportacionVisor::TipoPorExtension(QString::fromLatin1(c.extension)), c.tipo) << c.extension;
}

// A refusal gives Ninguno with an empty path, and a reason in rechazo except when the path has no
// folder. The path returned may differ from the one given, so a caller must write to d.ruta:
// "Ventas.doc" from the dialog comes back as "Ventas.rtf".
TEST(ExportacionVisor, ResolverPorDialogoYPermisos) {
  struct Caso {
    const char* ruta;
    bool conDialogo, todos;
    TipoExportacionVisor tipo;
    const char* rutaFinal;  // empty: nothing written
    bool mensaje;           // the user is told why nothing is written
  } casos[] = {
      {"/tmp/a/Ventas.pdf", true, false, TipoExportacionVisor::PDF, "/tmp/a/Ventas.pdf", false},
      // Without every format only PDF goes, and the user hears why.
      {"/tmp/a/Ventas.rtf", true, false, TipoExportacionVisor::Ninguno, "", true},
      {"/tmp/a/Ventas.xls", false, false, TipoExportacionVisor::Ninguno, "", true},
      {"/tmp/a/Ventas.rtf", true, true, TipoExportacionVisor::RTF, "/tmp/a/Ventas.rtf", false},
      // An unknown extension becomes RTF with the dialog, and is refused aloud without it.
      {"/tmp/a/Ventas.doc", true, true, TipoExportacionVisor::RTF, "/tmp/a/Ventas.rtf", false},
      {"/tmp/a/Ventas.doc", false, true, TipoExportacionVisor::Ninguno, "", true},
      {"/tmp/a/Ventas", false, true, TipoExportacionVisor::Ninguno, "", true},
      // A workbook is an .xlsx file, also when the old extension was typed.
      {"/tmp/a/Ventas.xls", true, true, TipoExportacionVisor::Excel, "/tmp/a/Ventas.xlsx", false},
      {"/tmp/a/Ventas.xlsx", false, true, TipoExportacionVisor::Excel, "/tmp/a/Ventas.xlsx", false},
      // Dots of the name become "_".
      {"/tmp/a/Ventas 31.12.26.htm", true, true, TipoExportacionVisor::HTML, "/tmp/a/Ventas 31_12_26.htm", false},
      // No folder: nothing, nothing to say.
      {"Ventas.pdf", false, true, TipoExportacionVisor::Ninguno, "", false},
  };
  for (const auto& c : casos) {
    const auto d = ExportacionVisor::Resolver(QString::fromUtf8(c.ruta), c.conDialogo, c.todos);
    EXPECT_EQ(d.tipo, c.tipo) << c.ruta;
    EXPECT_EQ(d.ruta, QString::fromUtf8(c.rutaFinal)) << c.ruta;
    // Only the presence of a reason is compared, so its wording can change without touching the
    // table.
    EXPECT_EQ(!d.rechazo.isEmpty(), c.mensaje) << c.ruta << " " << d.rechazo.toStdString();
  }
}

// An empty or blank title gives plain "Reporte", with no date. Any other keeps its text and gains
// the date, less the characters that Windows does not allow in a file name.
TEST(ExportacionVisor, NombrePredeterminadoLlevaFechaYSirveDeArchivo) {
  // The time is passed in, not read from the clock, which keeps the expected name fixed.
  const QDateTime ahora(QDate(2026, 12, 31), QTime(14, 5));
  EXPECT_EQ(ExportacionVisor::NombrePredeterminado(QString(), ahora), QStringLiteral("Reporte"));
  EXPECT_EQ(ExportacionVisor::NombrePredeterminado(QStringLiteral("  "), ahora), QStringLiteral("Reporte"));
  const QString n = ExportacionVisor::NombrePredeterminado(QStringLiteral("Ventas / Caja"), ahora);
  EXPECT_TRUE(n.startsWith(QStringLiteral("Ventas "))) << n.toStdString();
  // The month is expected in Spanish, "dic" and not "Dec", so the name must not follow an English
  // locale.
  EXPECT_TRUE(n.contains(QStringLiteral("31-dic-26"))) << n.toStdString();
  // The slash is in the title itself, and a colon could come in with an hour written as 14:05.
  for (const QChar c : {QLatin1Char('/'), QLatin1Char(':'), QLatin1Char('\\')})
    EXPECT_FALSE(n.contains(c)) << n.toStdString();
}

// Without the right to every format the filter is the PDF entry alone, in step with what Resolver
// accepts. With it, only the patterns are checked, not their order or labels.
TEST(ExportacionVisor, FiltroSegunPermiso) {
  EXPECT_EQ(ExportacionVisor::FiltroDialogo(false), QStringLiteral("Adobe PDF (*.pdf)"));
  const QString todos = ExportacionVisor::FiltroDialogo(true);
  for (const char* e : {"*.rtf", "*.htm", "*.xlsx", "*.pdf", "*.tif", "*.txt"})
    EXPECT_TRUE(todos.contains(QString::fromLatin1(e))) << e;
}

}  // namespace
