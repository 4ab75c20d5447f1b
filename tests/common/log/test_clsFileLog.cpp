/*
 * Exercises the log writer through the bytes it leaves on disk. Lines gather in memory with
 * AgregarLog and reach the file when Escribir runs or the object is destroyed; a failed write
 * keeps them pending for the next try. The file ends in one NUL, which the next append overwrites.
 * The fixture makes the documents folder before each test, and its helpers match the file against
 * a pattern, as each entry carries the current date and time.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "entorno/EntornoVelmora.h"
#include "log/clsFileLog.h"

namespace {
class clsFileLogPrueba : public PruebaConEntorno {
 protected:
  // The writer does not create a missing folder, so without this step writes to the default path
  // would fail. A fatal failure here skips the test body.
  void SetUp() override { ASSERT_TRUE(EntornoVelmora::asegurarCarpeta(EntornoVelmora::carpetaDocumentos())); }
  static QString rutaLog() { return EntornoVelmora::carpetaDocumentos() + QStringLiteral("/VelmoraSystems_Log.txt"); }
  static QByteArray leer(const QString& r) {
    QFile f(r);
    // An unreadable file and an empty one both give an empty array, so tests that need absence ask
    // QFileInfo::exists instead.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static void poner(const QString& r, const QByteArray& contenido) {
    QFile f(r);
    // ASSERT_TRUE returns from this helper only, not from the calling test, and needs the function
    // to return void.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
  }
  // An entry as the file holds it: line break, date and time, " -- ", text.
  static QString entrada(const QString& texto) {
    // The time is optional because a moment at exactly midnight is written as a date alone. The
    // text is escaped so that its own characters are not read as pattern signs.
    return QStringLiteral("\r\n\\d\\d/\\d\\d/\\d{4}( \\d\\d:\\d\\d:\\d\\d)? -- ") + QRegularExpression::escape(texto);
  }
  static bool coincide(const QByteArray& contenido, const QString& patron) {
    // Anchoring at both ends makes the pattern account for each byte, so a leftover NUL or a stray
    // line fails the match.
    return QRegularExpression(QStringLiteral("\\A") + patron + QStringLiteral("\\z"))
        .match(QString::fromLatin1(contenido))
        .hasMatch();
  }
};
}  // namespace

TEST_F(clsFileLogPrueba, NewLogPointsAtTheDocumentsFolder) {
  clsFileLog log;
  EXPECT_EQ(log.ArchivoDestino(), rutaLog());
  EXPECT_TRUE(log.ModoAppend());
  // The limit is in bytes: 400 * 1024.
  EXPECT_EQ(log.TamanoMaxArchivoAppend(), 409600);
  EXPECT_FALSE(log.AvisarError());
  log.EstablecerNombreArchivoDestinoEnMisDocumentos(QStringLiteral("otro.log"));
  EXPECT_EQ(log.ArchivoDestino(), EntornoVelmora::carpetaDocumentos() + QStringLiteral("/otro.log"));
}

TEST_F(clsFileLogPrueba, WritingWithNoLinesCreatesNothing) {
  clsFileLog log;
  // With nothing pending there is nothing to fail, so the answer is true. A pending but empty text
  // answers false instead, as EmptyPendingTextIsNotWritten shows.
  EXPECT_TRUE(log.Escribir());
  EXPECT_FALSE(QFileInfo::exists(rutaLog()));
}

TEST_F(clsFileLogPrueba, EntriesStartWithALineBreakAndTheFileEndsInOneNul) {
  {
    clsFileLog log;
    log.AgregarLog(QStringLiteral("uno"));
    EXPECT_TRUE(log.Escribir());
    EXPECT_TRUE(coincide(leer(rutaLog()), entrada(QStringLiteral("uno")) + QStringLiteral("\\x00")));
    // If the first write had not cleared its lines, uno would appear twice in the final content.
    log.AgregarLog(QStringLiteral("dos"));
    // With false the text joins the previous entry, giving one line that reads "dos y más".
    log.AgregarLog(QStringLiteral(" y más"), false);
    EXPECT_TRUE(log.Escribir());
  }
  // A later object appends over the NUL too.
  {
    clsFileLog log;
    // No call to Escribir here: the destructor writes the pending line, which is why the block
    // must close before the file is read.
    log.AgregarLog(QStringLiteral("tres"));
  }
  const QByteArray c = leer(rutaLog());
  // Read as Latin-1, which agrees with Windows-1252 on these bytes.
  EXPECT_TRUE(coincide(c, entrada(QStringLiteral("uno")) + entrada(QStringLiteral("dos y más")) +
                              entrada(QStringLiteral("tres")) + QStringLiteral("\\x00")))
      << c.toStdString();
  EXPECT_EQ(c.count('\0'), 1);
  EXPECT_TRUE(c.contains("y m\xE1s")) << "Windows-1252 bytes";
}

TEST_F(clsFileLogPrueba, ALogLargerThanTheLimitIsReplacedAtExactlyTheLimitAppended) {
  struct Caso {
    int tamano;
    bool reemplaza;
  };
  // Only a size above the limit replaces the file; 409600 itself still appends, and the file may
  // then grow past the limit until the next write.
  for (const Caso c : {Caso{409601, true}, Caso{409600, false}, Caso{409599, false}}) {
    QByteArray viejo(c.tamano, 'v');
    // Ends the old content in a NUL, as a file left by the writer would.
    viejo[viejo.size() - 1] = '\0';
    poner(rutaLog(), viejo);
    clsFileLog log;
    log.AgregarLog(QStringLiteral("nuevo"));
    EXPECT_TRUE(log.Escribir());
    const QByteArray ahora = leer(rutaLog());
    if (c.reemplaza) {
      EXPECT_TRUE(coincide(ahora, entrada(QStringLiteral("nuevo")) + QStringLiteral("\\x00"))) << c.tamano;
    } else {
      EXPECT_TRUE(ahora.startsWith(viejo.left(viejo.size() - 1) + "\r\n")) << c.tamano;
      // For 409600 bytes the kept part is 409599 long, so the new entry must begin at index
      // 409599, right where the NUL stood.
      EXPECT_TRUE(coincide(ahora.mid(viejo.size() - 1), entrada(QStringLiteral("nuevo")) + QStringLiteral("\\x00")));
    }
  }
}

TEST_F(clsFileLogPrueba, WithoutAppendEachWriteReplacesTheFile) {
  clsFileLog log;
  log.setModoAppend(false);
  log.AgregarLog(QStringLiteral("primero"));
  EXPECT_TRUE(log.Escribir());
  log.AgregarLog(QStringLiteral("segundo"));
  EXPECT_TRUE(log.Escribir());
  EXPECT_TRUE(coincide(leer(rutaLog()), entrada(QStringLiteral("segundo")) + QStringLiteral("\\x00")));
}

TEST_F(clsFileLogPrueba, TextWithoutNewLineHasNoBreakNorDate) {
  clsFileLog log;
  log.AgregarLog(QStringLiteral("suelto"), false);
  EXPECT_TRUE(log.Escribir());
  // The explicit length 7 counts the six letters and the NUL; without it the array would end
  // before the NUL.
  EXPECT_EQ(leer(rutaLog()), QByteArray("suelto\0", 7));
}

TEST_F(clsFileLogPrueba, MissingFolderKeepsTheLinesForTheNextTry) {
  MensajesGuionados guion;
  clsFileLog log;
  log.setAvisarError(true);
  log.setArchivoDestino(entorno.ruta(QStringLiteral("luego/log.txt")));
  log.AgregarLog(QStringLiteral("pendiente"));
  EXPECT_FALSE(log.Escribir());
  // A missing folder is not announced even with warnings turned on, unlike the failed write tested
  // further down.
  EXPECT_TRUE(guion.preguntas().empty());
  ASSERT_TRUE(QDir().mkpath(entorno.ruta(QStringLiteral("luego"))));
  // Nothing is added again: the line kept from the failed try is the one written.
  EXPECT_TRUE(log.Escribir());
  EXPECT_TRUE(coincide(leer(entorno.ruta(QStringLiteral("luego/log.txt"))),
                       entrada(QStringLiteral("pendiente")) + QStringLiteral("\\x00")));
}

TEST_F(clsFileLogPrueba, EmptyPendingTextIsNotWritten) {
  clsFileLog log;
  log.AgregarLog(QString(), false);
  EXPECT_FALSE(log.Escribir());
  EXPECT_FALSE(QFileInfo::exists(rutaLog()));
}

TEST_F(clsFileLogPrueba, AFailedWriteWarnsWhenAskedAndKeepsTheLines) {
  MensajesGuionados guion;
  const QString carpeta = entorno.ruta(QStringLiteral("soy-carpeta"));
  // A folder cannot be opened as a file, so the write must fail. The inner folder keeps it
  // non-empty, so it cannot be removed as an empty one either.
  ASSERT_TRUE(QDir().mkpath(carpeta + QStringLiteral("/dentro")));
  clsFileLog log;
  log.setArchivoDestino(carpeta);
  log.setModoAppend(false);
  log.AgregarLog(QStringLiteral("a"));
  EXPECT_FALSE(log.Escribir());
  EXPECT_TRUE(guion.preguntas().empty());
  log.setAvisarError(true);
  EXPECT_FALSE(log.Escribir());
  // Two failures but one message: the first happened while warnings were off. ASSERT protects the
  // calls to ultima() below.
  ASSERT_EQ(guion.preguntas().size(), 1u);
  EXPECT_TRUE(guion.ultima().texto.startsWith(QStringLiteral("No se pudo escribir archivo de log: \n\n") + carpeta +
                                              QStringLiteral("\n\n")));
  EXPECT_EQ(guion.ultima().titulo, QStringLiteral("Error"));
  EXPECT_EQ(guion.ultima().estilo, vb::OKOnly | vb::Exclamation);
  // The line has now survived two failures, and a change of destination does not drop it.
  log.setArchivoDestino(rutaLog());
  EXPECT_TRUE(log.Escribir());
  EXPECT_TRUE(coincide(leer(rutaLog()), entrada(QStringLiteral("a")) + QStringLiteral("\\x00")));
}

TEST(clsFileLog, DateAndTimeText) {
  struct Caso {
    QDateTime momento;
    const char* texto;
  };
  // The time is left out only at midnight exactly; one second later it is written in full.
  const Caso casos[] = {
      {QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), "05/03/2024 14:07:09"},
      {QDateTime(QDate(1999, 12, 31), QTime(0, 0, 1)), "31/12/1999 00:00:01"},
      {QDateTime(QDate(2024, 3, 5), QTime(0, 0)), "05/03/2024"},
  };
  for (const auto& c : casos) EXPECT_EQ(clsFileLog::textoFechaHora(c.momento), QLatin1String(c.texto));
}
