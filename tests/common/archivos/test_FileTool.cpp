// Files, paths, special and data folders, temporary files and file digests.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <string>

#include <sys/stat.h>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "archivos/FileTool.h"
#include "archivos/TablaArchivos.h"
#include "entorno/EntornoVelmora.h"
#include "entorno/RegionalVelmora.h"
#include "errores/ErrorVB.h"
#include "texto/Win1252.h"

namespace {

// Exercises FileTool from plain path strings up to real files, mostly with tables of inputs and
// expected results. The pure text tests need only a FileTool, while the others take a temporary
// environment from PruebaConEntorno and check the disk with their own read and write helpers,
// apart from the code under test. Several calls also hand results back through their arguments, so
// the tests look at those variables as well as at the return value. Message boxes are caught by a
// MensajesGuionados that must exist before the call that shows one.
std::string s(const QString& q) { return q.toStdString(); }

class PruebaArchivos : public PruebaConEntorno {
 protected:
  // Replaces the whole file. A failed ASSERT ends only this helper, though the test is marked as
  // failed.
  void escribir(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    // The marker text keeps a file that cannot be opened apart from an empty one, which gives no
    // bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
  }
  // Creates missing parents too, and an existing folder is no error, so nested names such as
  // "m/sub" work.
  QString carpeta(const QString& nombre) {
    const QString r = entorno.ruta(nombre);
    QDir().mkpath(r);
    return r;
  }
  // Hidden entries are listed as well, so that comparing two listings shows any leftover temporary
  // file.
  QStringList temporales() {
    return QDir(EntornoVelmora::carpetaTemporal()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  FileTool ft;
};

// ---------------------------------------------------------------- file names

TEST(FileToolNombres, LimpiarNombreArchivoReplacesInOrderAndTrims) {
  struct Caso { const char* entrada; bool espacios; bool punto; const char* esperado; };
  // The colon is dropped while the other forbidden characters become underscores, so "C:\doc
  // 1.txt" gives "C_doc 1.txt". Blanks and dots depend on the two flags: "a b:c.d" turns into
  // "a_bc_d" with blanks replaced and dots not kept. The signs < > | are left alone.
  const Caso casos[] = {
      {"a b:c.d", true, false, "a_bc_d"},
      {"a b:c.d", true, true, "a_bc.d"},
      {"a b:c.d", false, false, "a bc_d"},
      {"", true, false, ""},
      {"  x y  ", false, false, "x y"},
      {"/;=,[]\\?*\"", true, false, "__________"},
      {"<a>|b", true, false, "<a>|b"},
      {"C:\\doc 1.txt", false, true, "C_doc 1.txt"},
  };
  FileTool ft;
  for (const auto& c : casos)
    EXPECT_EQ(s(ft.LimpiarNombreArchivo(QString::fromUtf8(c.entrada), c.espacios, c.punto)), c.esperado) << c.entrada;
}

// ---------------------------------------------------------------- path parts

TEST(FileToolRutas, ExtraerRutaKeepsTheFolderWithItsSeparator) {
  struct Caso { const char* ruta; const char* esperado; };
  // The cut is made after the last separator of either kind, and that separator is kept as it was
  // written; a bare name has no folder and gives an empty text.
  const Caso casos[] = {
      {"C:\\Datos\\a.txt", "C:\\Datos\\"}, {"a.txt", ""},          {"/home/u/a.txt", "/home/u/"},
      {"  /x/y/  ", "/x/y/"},              {"C:/Datos\\a.txt", "C:/Datos\\"}, {"", ""},
      {"/a.txt", "/"},
  };
  FileTool ft;
  for (const auto& c : casos) EXPECT_EQ(s(ft.Ruta_ExtraerRuta(QString::fromUtf8(c.ruta))), c.esperado) << c.ruta;
}

TEST(FileToolRutas, NombreArchivoWithAndWithoutExtension) {
  struct Caso { const char* ruta; bool conExt; const char* esperado; };
  // A drive colon also ends the folder part, so "C:a.txt" gives "a". A final separator stays with
  // the last element, as in "carpeta/". What follows a dot is no extension if it holds a blank,
  // which leaves "x.tar gz" whole.
  const Caso casos[] = {
      {"C:\\Datos\\a.txt", false, "a"}, {"C:\\Datos\\a.txt", true, "a.txt"}, {"/home/u/a.b.txt", false, "a.b"},
      {"/home/u\\a.txt", false, "a"},   {"C:a.txt", false, "a"},               {"/datos/carpeta/", true, "carpeta/"},
      {"x.tar gz", false, "x.tar gz"},  {"a.txt", false, "a"},                 {"/d.x/sin", false, "sin"},
  };
  FileTool ft;
  for (const auto& c : casos)
    EXPECT_EQ(s(ft.Ruta_ObtenerNombreArchivo(QString::fromUtf8(c.ruta), c.conExt)), c.esperado) << c.ruta;
}

TEST(FileToolRutas, ExtensionOfTheLastElementOnly) {
  struct Caso { const char* ruta; bool sinPunto; const char* esperado; };
  // A dot in a folder name does not count, so "/a.d/b" has no extension. For "a." the extension is
  // empty, but asking for the dot still returns ".".
  const Caso casos[] = {
      {"C:\\Datos\\a.txt", true, "txt"}, {"C:\\Datos\\a.txt", false, ".txt"}, {"C:\\Datos\\a", true, ""},
      {"/a.d/b", true, ""},              {"C:\\a.d\\b", false, ""},            {"a.", true, ""},
      {"a.", false, "."},                {"a.b c", true, ""},                  {"/x/a.tar.gz", true, "gz"},
  };
  FileTool ft;
  for (const auto& c : casos)
    EXPECT_EQ(s(ft.Ruta_ObtenerExtension(QString::fromUtf8(c.ruta), c.sinPunto)), c.esperado) << c.ruta;
}

TEST(FileToolRutas, CalificarRutaAddsOneSeparator) {
  struct Caso { const char* ruta; const char* esperado; };
  // A final backslash is accepted as a separator, but an added one is always "/", even after
  // "C:\x". The empty path becomes "/".
  const Caso casos[] = {{"", "/"}, {"/x", "/x/"}, {"/x/", "/x/"}, {"C:\\x\\", "C:\\x\\"}, {"C:\\x", "C:\\x/"}};
  FileTool ft;
  for (const auto& c : casos) EXPECT_EQ(s(ft.Ruta_CalificarRuta(QString::fromUtf8(c.ruta))), c.esperado) << c.ruta;
}

TEST(FileToolRutas, RootAndPathWithoutRoot) {
  struct Caso { const char* ruta; const char* raiz; const char* resto; };
  // Root and remainder leave out the separator between them, except that "C:\" alone keeps it in
  // the root. For a network path the root is server and share together, and a relative path has no
  // root, which leaves both results empty here.
  const Caso casos[] = {
      {"C:\\Datos\\a.txt", "C:", "Datos\\a.txt"},
      {"C:/Datos/a.txt", "C:", "Datos/a.txt"},
      {"C:\\", "C:\\", ""},
      {"/home/a.txt", "/", "home/a.txt"},
      {"\\\\srv\\share\\x\\y", "\\\\srv\\share", "x\\y"},
      {"//srv/share/x", "//srv/share", "x"},
      {"rel/a.txt", "", ""},
      {"", "", ""},
  };
  FileTool ft;
  for (const auto& c : casos) {
    EXPECT_EQ(s(ft.Ruta_ObtenerRaiz(QString::fromUtf8(c.ruta))), c.raiz) << c.ruta;
    EXPECT_EQ(s(ft.Ruta_QuitarRaiz(QString::fromUtf8(c.ruta))), c.resto) << c.ruta;
  }
  // The path ends at an embedded null character, so the "c" after it is lost.
  EXPECT_EQ(s(ft.Ruta_QuitarRaiz(QStringLiteral("/a/b") + QChar(0) + QStringLiteral("c"))), "a/b");
}

TEST(FileToolRutas, UncTestTakesBothSeparators) {
  struct Caso { const char* ruta; bool unc; };
  const Caso casos[] = {{"\\\\srv\\share", true}, {"//srv/share/a", true}, {"\\\\srv", true},
                        {"C:\\x", false},         {"\\\\", false},         {"\\srv\\x", false},
                        {"/home/a", false},       {"\\\\?\\UNC\\srv\\s", true}, {"\\\\?\\C:\\x", false}};
  FileTool ft;
  for (const auto& c : casos) EXPECT_EQ(ft.UNC_EsRutaUNCValida(QString::fromUtf8(c.ruta)), c.unc) << c.ruta;
}

// The using-declaration opens uncDesdeMontajes to the tests, which can then pass a mount table as
// text instead of depending on the shares of the machine.
class FileToolConMontajes : public FileTool {
 public:
  using FileTool::uncDesdeMontajes;
};

TEST(FileToolRutas, UncFormOfPathsOnMountedShares) {
  // Laid out like /proc/mounts: source, mount point, type and options. A blank inside a name is
  // written there as \040, its octal code, and has to be decoded before paths are compared.
  const QByteArray tabla =
      "/dev/sda1 / ext4 rw 0 0\n"
      "//srv/datos /mnt/datos cifs rw,relatime 0 0\n"
      "//srv/mis\\040cosas /mnt/mis\\040cosas smb3 rw 0 0\n"
      "srv:/export /mnt/nfs nfs4 rw 0 0\n";
  struct Caso { const char* ruta; const char* unc; };
  // A mount point matches by whole elements, so "/mnt/datosx/a" is not under "/mnt/datos". The
  // mount point itself gives the share with a final separator. The NFS mount has no network form
  // of this kind and gives an empty text.
  const Caso casos[] = {
      {"/mnt/datos/x/a.txt", "//srv/datos/x/a.txt"}, {"/mnt/datos", "//srv/datos/"},
      {"/mnt/mis cosas/a", "//srv/mis cosas/a"},     {"/mnt/datosx/a", ""},
      {"/home/u/a.txt", ""},                         {"/mnt/nfs/a", ""},
      {"C:\\x\\a.txt", ""},                          {"relativa/a", ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(s(FileToolConMontajes::uncDesdeMontajes(QString::fromUtf8(c.ruta), tabla)), c.unc) << c.ruta;
}

TEST_F(PruebaArchivos, UncOfALocalFolderIsEmpty) {
  EXPECT_TRUE(ft.UNC_ObtenerDesdeRuta(entorno.ruta()).isEmpty());
  EXPECT_TRUE(ft.UNC_ObtenerDesdeRuta(QStringLiteral("C:\\Datos\\a.txt")).isEmpty());
}

// ---------------------------------------------------------------- existence

TEST_F(PruebaArchivos, FolderExistTrimsAndDropsOneSeparatorInTheCallersVariable) {
  const QString d = carpeta(QStringLiteral("Datos"));
  escribir(entorno.ruta(QStringLiteral("Datos/a.txt")), "x");

  // The blanks go first and then one separator, so the variable ends up equal to d. The next case
  // shows that this happens even when the folder does not exist.
  QString v = QStringLiteral(" ") + d + QStringLiteral("/ ");
  EXPECT_TRUE(ft.FolderExist(v));
  EXPECT_EQ(s(v), s(d));

  QString w = QStringLiteral(" C:\\Datos\\ ");
  EXPECT_FALSE(ft.FolderExist(w));
  EXPECT_EQ(s(w), "C:\\Datos");

  // Backslashes are ordinary name characters on Linux, so the folder is found only if they are
  // turned into separators.
  QString conBarras = d;
  conBarras.replace(QLatin1Char('/'), QLatin1Char('\\'));
  EXPECT_TRUE(ft.FolderExist(QString(conBarras)));
  EXPECT_FALSE(ft.FolderExist(d + QStringLiteral("/a.txt")));
  EXPECT_FALSE(ft.FolderExist(d + QStringLiteral("/falta")));
  EXPECT_FALSE(ft.FolderExist(QString()));
  // Dropping the separator from "/" would leave the empty path, which is no folder, so the root
  // needs its own treatment.
  EXPECT_TRUE(ft.FolderExist(QStringLiteral("/")));
  // A pattern is accepted, and "Dat*" matches the folder Datos.
  EXPECT_TRUE(ft.FolderExist(entorno.ruta(QStringLiteral("Dat*"))));
}

TEST_F(PruebaArchivos, FileExistFindsFilesFoldersAndWildcards) {
  const QString d = carpeta(QStringLiteral("e"));
  escribir(d + QStringLiteral("/a.txt"), "x");
  EXPECT_TRUE(ft.FileExist(d + QStringLiteral("/a.txt")));
  // A folder counts as existing here, whereas FolderExist refuses a file.
  EXPECT_TRUE(ft.FileExist(d));
  // Patterns ignore case: "*.TXT" finds a.txt.
  EXPECT_TRUE(ft.FileExist(d + QStringLiteral("/*.TXT")));
  EXPECT_TRUE(ft.FileExist(d + QStringLiteral("/?.txt")));
  EXPECT_FALSE(ft.FileExist(d + QStringLiteral("/*.doc")));
  EXPECT_FALSE(ft.FileExist(d + QStringLiteral("/b.txt")));
  EXPECT_FALSE(ft.FileExist(QString()));
}

// ---------------------------------------------------------------- writing a text

class PruebaEscritura : public PruebaArchivos {
 protected:
  // Only the folder is made, not log.txt, so that a test can also start from a missing file.
  void SetUp() override {
    dir = carpeta(QStringLiteral("w"));
    archivo = dir + QStringLiteral("/log.txt");
  }
  QString dir, archivo;
};

TEST_F(PruebaEscritura, AppendRestartsOnlyAboveTheLimit) {
  struct Caso { qint64 tamano; qint32 limite; bool anexa; };
  // The limit itself still allows appending and one byte more starts the file afresh: with a limit
  // of 10, a file of 10 bytes is kept and one of 11 is replaced.
  const Caso casos[] = {
      {409599, FileTool::kTamanoAppendReiniciar, true},
      {409600, FileTool::kTamanoAppendReiniciar, true},
      {409601, FileTool::kTamanoAppendReiniciar, false},
      {11, 10, false},
      {10, 10, true},
      {500000, 0, true},   // no limit
      {500000, -1, true},  // no limit
  };
  for (const auto& c : casos) {
    const QByteArray previo(c.tamano, 'p');
    escribir(archivo, previo);
    // The flag works both ways: it asks for appending and comes back telling whether that took
    // place.
    bool append = true;
    ASSERT_TRUE(ft.Archivo_EscribirString(QStringLiteral("nuevo"), archivo, true, false, append, c.limite, false));
    EXPECT_EQ(append, c.anexa) << c.tamano << " / " << c.limite;
    // Appended text is closed with a line end, while a restarted file holds the bare text.
    EXPECT_EQ(leer(archivo), c.anexa ? previo + "nuevo\r\n" : QByteArray("nuevo")) << c.tamano << " / " << c.limite;
  }
}

TEST_F(PruebaEscritura, AppendWithTimestampWritesTheHeaderBlock) {
  // The old text has no line end of its own, so the line break before the header comes from the
  // call.
  const QRegularExpression forma(QStringLiteral("^antes\r\n\\*\\*\\* Fecha y Hora: (.+) \\*\\*\\*\r\n\r\nhola\r\n$"));
  // Short date and long time, never a time zone.
  const QRegularExpression fechaHora(QStringLiteral("^\\S+ \\d{1,2}:\\d{2}:\\d{2}( [^()]+)?$"));
  for (const char* region : {"es_VE", "es_ES", "en_US"}) {
    // The regional setting must change before the write, since the header is formatted during it.
    RegionalVelmora::establecer(QLocale(QString::fromLatin1(region)));
    escribir(archivo, "antes");
    bool append = true;
    ASSERT_TRUE(ft.Archivo_EscribirString(QStringLiteral("hola"), archivo, true, false, append, 409600, true));
    EXPECT_TRUE(append);
    const QByteArray c = leer(archivo);
    const auto m = forma.match(QString::fromLatin1(c));
    ASSERT_TRUE(m.hasMatch()) << c.toStdString();
    EXPECT_TRUE(fechaHora.match(m.captured(1)).hasMatch()) << region << ": " << s(m.captured(1));
    // The last digits of the year are found whether the short date writes it with two digits or
    // four: 2031 gives 31, present in both forms.
    EXPECT_TRUE(m.captured(1).contains(QString::number(QDate::currentDate().year() % 100))) << s(m.captured(1));
  }
  // The setting is shared by the process, so later tests would otherwise inherit en_US.
  RegionalVelmora::restablecer();
}

TEST_F(PruebaEscritura, AppendToAMissingFileWritesTheBareTextAndClearsAppend) {
  bool append = true;
  ASSERT_TRUE(ft.Archivo_EscribirString(QStringLiteral("solo"), archivo, true, false, append, 409600, true));
  // With no file to append to, the flag is cleared and the requested header is left out along with
  // the line end.
  EXPECT_FALSE(append);
  EXPECT_EQ(leer(archivo), QByteArray("solo"));
}

TEST_F(PruebaEscritura, OverwriteLeavesExactlyTheTextInWindows1252) {
  // The old content is longer than the new, so any tail left behind would show.
  escribir(archivo, QByteArray(1000, 'z'));
  ASSERT_TRUE(ft.Archivo_EscribirString(QString::fromUtf8("año €\r\n"), archivo));
  // Each character takes one byte, F1 for ñ and 80 for €, and the line end in the text is not
  // doubled.
  EXPECT_EQ(leer(archivo), QByteArray("a\xF1o \x80\r\n"));
}

TEST_F(PruebaEscritura, WithoutLeaveToOverwriteAnExistingFileIsKept) {
  escribir(archivo, "viejo");
  EXPECT_FALSE(ft.Archivo_EscribirString(QStringLiteral("nuevo"), archivo, false));
  EXPECT_EQ(leer(archivo), QByteArray("viejo"));
  const QString otro = dir + QStringLiteral("/otro.txt");
  // The missing permission protects existing files only; a new one is still created.
  EXPECT_TRUE(ft.Archivo_EscribirString(QStringLiteral("nuevo"), otro, false));
  EXPECT_EQ(leer(otro), QByteArray("nuevo"));
}

TEST_F(PruebaEscritura, RefusesABareNameAndAMissingFolder) {
  const QString previa = QDir::currentPath();
  // From inside the folder a bare name could be written, so the refusal is due to the name having
  // no folder part.
  QDir::setCurrent(dir);
  EXPECT_FALSE(ft.Archivo_EscribirString(QStringLiteral("x"), QStringLiteral("a.txt")));
  EXPECT_FALSE(QFileInfo::exists(dir + QStringLiteral("/a.txt")));
  // The current folder belongs to the whole process and has to be put back for the tests that
  // follow.
  QDir::setCurrent(previa);
  EXPECT_FALSE(ft.Archivo_EscribirString(QStringLiteral("x"), dir + QStringLiteral("/falta/a.txt")));
  EXPECT_FALSE(QFileInfo::exists(dir + QStringLiteral("/falta")));
}

TEST_F(PruebaEscritura, BackslashesInThePathAreSeparators) {
  // Taken literally on Linux this would create a file named "w\b.txt" beside the folder.
  QString conBarras = dir + QStringLiteral("\\b.txt");
  ASSERT_TRUE(ft.Archivo_EscribirString(QStringLiteral("b"), conBarras));
  EXPECT_EQ(leer(dir + QStringLiteral("/b.txt")), QByteArray("b"));
}

TEST_F(PruebaEscritura, ThroughATemporaryFileReplacesTheTargetAndKeepsItsPermissions) {
  escribir(archivo, QByteArray(5000, 'v'));
  // Reading is opened to group and others because temporary files are private; the replaced file
  // has to take over these permissions, not those of the temporary one.
  QFile::setPermissions(archivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                     QFileDevice::ReadOther);
  const QStringList antes = temporales();
  bool append = true;  // plays no part in this mode
  // Neither the limit of 10 nor the timestamp has an effect here: the 5000 old bytes are replaced
  // by the text alone.
  ASSERT_TRUE(ft.Archivo_EscribirString(QStringLiteral("entero"), archivo, true, true, append, 10, true));
  EXPECT_EQ(leer(archivo), QByteArray("entero"));
  EXPECT_TRUE(QFile::permissions(archivo).testFlag(QFileDevice::ReadOther));
  EXPECT_EQ(temporales(), antes);

  EXPECT_FALSE(ft.Archivo_EscribirString(QStringLiteral("x"), dir + QStringLiteral("/falta/a.txt"), true, true));
  // A failed write must leave no temporary file behind either.
  EXPECT_EQ(temporales(), antes);
}

// ---------------------------------------------------------------- reading

TEST_F(PruebaArchivos, LeerAStringGivesOneCharacterPerByte) {
  QByteArray todos;
  for (int i = 0; i < 256; ++i) todos.append(static_cast<char>(i));
  const QString r = entorno.ruta(QStringLiteral("bytes.bin"));
  escribir(r, todos);
  const QString texto = ft.Archivo_LeerAString(r);
  EXPECT_EQ(texto.size(), 256);
  // All 256 values have to survive the round trip, including zero and the codes to which
  // Windows-1252 assigns no character.
  EXPECT_EQ(Win1252::aBytes(texto), todos);

  QByteArray b("previo");
  EXPECT_TRUE(ft.ReadFileToBytes(r, b));
  // The earlier content of the buffer is replaced, not extended.
  EXPECT_EQ(b, todos);
}

TEST_F(PruebaArchivos, LeerAStringOfAMissingFileRaisesItsError) {
  const QString r = entorno.ruta(QStringLiteral("no.txt"));
  try {
    ft.Archivo_LeerAString(r);
    FAIL() << "no error";
  } catch (const ErrorVB& e) {
    EXPECT_EQ(e.numero(), -999999999);
    EXPECT_EQ(s(e.fuente()), "FileTool.Archivo_LeerAString");
    EXPECT_EQ(e.descripcion(), QStringLiteral("File '") + r + QStringLiteral("' doesn't exist."));
  }
  QByteArray b("previo");
  EXPECT_FALSE(ft.ReadFileToBytes(r, b));
  // On failure the caller's buffer keeps what it had.
  EXPECT_EQ(b, QByteArray("previo"));
  // A path that exists but is a folder raises the error as well.
  EXPECT_THROW(ft.Archivo_LeerAString(carpeta(QStringLiteral("d"))), ErrorVB);
}

// ---------------------------------------------------------------- folders

TEST_F(PruebaArchivos, DataFolderCommonAndPerUserWithTheLibrarysNames) {
  struct Caso { bool comun; QString base; };
  const Caso casos[] = {{true, EntornoVelmora::carpetaDatosComun()}, {false, EntornoVelmora::carpetaDatosUsuario()}};
  for (const auto& c : casos) {
    // Empty names are filled in by the call with the library's own, as checked below.
    QString compania, producto;
    const QString r = ft.Ruta_ArchivoDeDatos(0, c.comun, compania, producto);
    EXPECT_EQ(s(r), s(c.base + QStringLiteral("/")));
    EXPECT_TRUE(r.startsWith(entorno.ruta()));
    EXPECT_EQ(s(compania), "Velmora Systems");
    EXPECT_EQ(s(producto), "Velmora");
    EXPECT_FALSE(QFileInfo::exists(r)) << "not created here";
  }
  EXPECT_NE(ft.Ruta_ArchivoDeDatos(0, true), ft.Ruta_ArchivoDeDatos(0, false));
  // Left out, the second argument selects the common folder.
  EXPECT_EQ(ft.Ruta_ArchivoDeDatos(0), EntornoVelmora::carpetaDatosComun() + QStringLiteral("/"));
}

TEST_F(PruebaArchivos, DataFolderOfAnotherProductHasItsOwnLevels) {
  struct Caso { const char* compania; const char* producto; bool comun; const char* sufijo; };
  // Another company or product adds two levels below the base, and a final separator in a name is
  // not doubled. An empty company is replaced by the library's. The library's own pair, compared
  // without regard to case, adds no level at all.
  const Caso casos[] = {
      {"Acme", "Caja", true, "/Acme/Caja/"},
      {"Acme/", "Caja/", false, "/Acme/Caja/"},
      {"", "Caja", true, "/Velmora Systems/Caja/"},
      {"velmora systems", "VELMORA", true, "/"},
  };
  for (const auto& c : casos) {
    QString compania = QString::fromUtf8(c.compania), producto = QString::fromUtf8(c.producto);
    const QString base = c.comun ? EntornoVelmora::carpetaDatosComun() : EntornoVelmora::carpetaDatosUsuario();
    EXPECT_EQ(s(ft.Ruta_ArchivoDeDatos(0, c.comun, compania, producto)), s(base) + c.sufijo) << c.compania;
  }
}

TEST_F(PruebaArchivos, SpecialFoldersMapOntoTheInstallationsFolders) {
  struct Caso { qint32 tipo; QString esperado; };
  // The recycle bin has no counterpart and gives an empty path. In the last case the extra flag
  // bit is set aside before the folder is looked up.
  const Caso casos[] = {
      {CSIDL_PERSONAL, EntornoVelmora::carpetaDocumentos()},
      {CSIDL_APPDATA, EntornoVelmora::carpetaDatosUsuario()},
      {CSIDL_COMMON_APPDATA, EntornoVelmora::carpetaDatosComun()},
      {CSIDL_DESKTOPDIRECTORY, entorno.ruta(QStringLiteral("desktop"))},
      {CSIDL_PROGRAM_FILES, EntornoVelmora::carpetaPrograma()},
      {CSIDL_BITBUCKET, QString()},
      {CSIDL_PERSONAL | CSIDL_FLAG_DONT_VERIFY, EntornoVelmora::carpetaDocumentos()},
  };
  for (const auto& c : casos) EXPECT_EQ(s(ft.Ruta_RutaEspecial(0, c.tipo)), s(c.esperado)) << c.tipo;
  EXPECT_EQ(ft.Ruta_MisDocumentos(), EntornoVelmora::carpetaDocumentos());
  EXPECT_EQ(ft.Ruta_RutaEspecial(0), EntornoVelmora::carpetaDocumentos());
  EXPECT_FALSE(ft.Ruta_System().isEmpty());
  // This has to come before the call with CSIDL_FLAG_CREATE, which makes the folder.
  EXPECT_FALSE(QFileInfo::exists(ft.Ruta_MisDocumentos())) << "not created without the flag";
  EXPECT_EQ(ft.Ruta_RutaEspecial(0, CSIDL_PERSONAL | CSIDL_FLAG_CREATE), EntornoVelmora::carpetaDocumentos());
  EXPECT_TRUE(QFileInfo(EntornoVelmora::carpetaDocumentos()).isDir());
}

TEST_F(PruebaArchivos, EliminarRutaAndBorrarTouchNothing) {
  const QString d = carpeta(QStringLiteral("queda"));
  escribir(d + QStringLiteral("/a"), "a");
  // Folder and file are both answered with false, and the file inside is then looked for, since
  // its loss would show even a partial deletion.
  EXPECT_FALSE(ft.Ruta_EliminarRuta(d));
  EXPECT_FALSE(ft.Ruta_Borrar(d));
  EXPECT_FALSE(ft.Ruta_Borrar(d + QStringLiteral("/a")));
  EXPECT_TRUE(QFileInfo::exists(d + QStringLiteral("/a")));
}

// ---------------------------------------------------------------- temporary files

TEST_F(PruebaArchivos, TemporaryFilesAreNewUniquePrivateAndInsideTheTemporaryFolder) {
  const QString tmp = ft.RutaTemporal();
  EXPECT_EQ(s(tmp), s(EntornoVelmora::carpetaTemporal() + QStringLiteral("/")));
  const QRegularExpression forma(QStringLiteral("^Vel[0-9A-F]+\\.TMP$"));
  QSet<QString> vistos;
  // The files are left in place, so each round has to find a name not yet taken; 200 entries in
  // the set mean that none came back twice.
  for (int i = 0; i < 200; ++i) {
    QString r;
    ASSERT_TRUE(ft.NombreNuevoArchivoTemporal(r));
    const QFileInfo fi(r);
    EXPECT_EQ(s(fi.absolutePath() + QStringLiteral("/")), s(tmp));
    EXPECT_TRUE(forma.match(fi.fileName()).hasMatch()) << s(r);
    EXPECT_TRUE(fi.isFile());
    EXPECT_EQ(fi.size(), 0);
    // The mask picks the read bits of group and others, and neither may be set.
    EXPECT_EQ(fi.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    vistos.insert(r);
  }
  EXPECT_EQ(vistos.size(), 200);
}

TEST_F(PruebaArchivos, TemporaryNamesUseTheProductPrefixAndStayInTheFolder) {
  struct Caso { const char* producto; const char* prefijo; };
  // The prefix is the first three characters of the product with separators replaced: "../../x" is
  // cut to "../" and becomes ".._", so a product name cannot lead out of the folder. Shorter names
  // are used whole.
  const Caso casos[] = {{"ab", "ab"}, {"", ""}, {"../../x", ".._"}, {"Ca/ja", "Ca_"}};
  for (const auto& c : casos) {
    ft.EstablecerDatosCompania(QStringLiteral("X"), QString::fromUtf8(c.producto));
    QString r;
    ASSERT_TRUE(ft.NombreNuevoArchivoTemporal(r));
    EXPECT_EQ(s(QFileInfo(r).absolutePath()), s(EntornoVelmora::carpetaTemporal()));
    EXPECT_TRUE(QFileInfo(r).fileName().startsWith(QString::fromUtf8(c.prefijo))) << s(r);
  }
}

TEST_F(PruebaArchivos, TemporaryFolderIsNewEmptyAndEndsInASeparator) {
  QString a, b;
  // The first folder is still there when the second is asked for, so the names have to differ.
  ASSERT_TRUE(ft.NombreNuevaRutaTemporal(a));
  ASSERT_TRUE(ft.NombreNuevaRutaTemporal(b));
  EXPECT_NE(a, b);
  EXPECT_TRUE(a.endsWith(QLatin1Char('/')));
  EXPECT_TRUE(QFileInfo(a).isDir());
  EXPECT_TRUE(QDir(a).isEmpty());
  EXPECT_TRUE(a.startsWith(ft.RutaTemporal()));
}

TEST_F(PruebaArchivos, WithoutATemporaryFolderNothingIsMadeAndTheFolderCaseSaysSo) {
  // A plain file takes the place of the temporary folder, so the folder cannot be created and
  // every call below has to fail.
  escribir(entorno.ruta(QStringLiteral("tmp")), "un archivo donde iría la carpeta");
  MensajesGuionados guion;
  QString r = QStringLiteral("sin cambio");
  EXPECT_FALSE(ft.NombreNuevoArchivoTemporal(r));
  EXPECT_EQ(s(r), "sin cambio");
  EXPECT_TRUE(ft.RutaTemporal().isEmpty());
  // The file case fails silently; only asking for a folder, next, shows a message.
  EXPECT_TRUE(guion.preguntas().empty());

  EXPECT_FALSE(ft.NombreNuevaRutaTemporal(r));
  EXPECT_EQ(s(r), "sin cambio");
  ASSERT_EQ(guion.preguntas().size(), 1u);
  EXPECT_EQ(guion.ultima().estilo, vb::OKOnly);
  EXPECT_FALSE(guion.ultima().texto.isEmpty());

  QByteArray bytes("x");
  QString ruta;
  EXPECT_FALSE(ft.WriteFileTemporal(bytes, ruta));
  qint32 nf = -1;
  EXPECT_FALSE(ft.ArchivoTemporal_Abrir(ruta, nf));
  EXPECT_GE(nf, 1);
  // A number is handed out although the opening failed, but it is not taken up: the table still
  // reports it as free.
  EXPECT_EQ(nf, TablaArchivos::libre());
}

TEST_F(PruebaArchivos, WriteFileTemporalWritesEveryByte) {
  // The length is given because the zero byte would otherwise end the text after "a".
  QByteArray bytes("a\0b\xFF", 4);
  QString ruta;
  ASSERT_TRUE(ft.WriteFileTemporal(bytes, ruta));
  EXPECT_TRUE(ruta.startsWith(ft.RutaTemporal()));
  EXPECT_EQ(leer(ruta), bytes);
}

TEST_F(PruebaArchivos, TemporaryFileWrittenInPiecesByNumber) {
  MensajesGuionados guion;
  QString r1, r2, r3;
  qint32 n1 = 0, n2 = 0, n3 = 0;
  ASSERT_TRUE(ft.ArchivoTemporal_Abrir(r1, n1));
  ASSERT_TRUE(ft.ArchivoTemporal_Abrir(r2, n2));
  EXPECT_GE(n1, 1);
  // Numbers are given from the lowest free one up, so the second file, opened while the first is
  // held, gets a higher one.
  EXPECT_LT(n1, n2);
  EXPECT_NE(r1, r2);
  EXPECT_EQ(ft.ArchivoTemporal_Escribir("uno ", n1), QVariant(true));
  EXPECT_EQ(ft.ArchivoTemporal_Escribir("dos", n1), QVariant(true));
  EXPECT_EQ(ft.ArchivoTemporal_Cerrar(n1), QVariant(true));
  // The pieces are joined with nothing between them, and the file is read only after closing, when
  // all of it has been written out.
  EXPECT_EQ(leer(r1), QByteArray("uno dos"));

  ASSERT_TRUE(ft.ArchivoTemporal_Abrir(r3, n3));
  EXPECT_EQ(n3, n1) << "the lowest free number is reused";
  EXPECT_EQ(ft.ArchivoTemporal_Cerrar(n3), QVariant(true));
  EXPECT_EQ(ft.ArchivoTemporal_Cerrar(n2), QVariant(true));
  EXPECT_TRUE(guion.preguntas().empty());
}

TEST_F(PruebaArchivos, TemporaryFileErrorsAreShownAndGiveAnEmptyValue) {
  MensajesGuionados guion;
  QString r;
  qint32 nf = 0;
  ASSERT_TRUE(ft.ArchivoTemporal_Abrir(r, nf));
  // Closing at once leaves nf as a number that was valid but no longer is.
  ASSERT_EQ(ft.ArchivoTemporal_Cerrar(nf), QVariant(true));

  const QVariant escrito = ft.ArchivoTemporal_Escribir("x", nf);
  const QVariant cerrado = ft.ArchivoTemporal_Cerrar(nf);
  const QVariant fuera = ft.ArchivoTemporal_Escribir("x", 999);
  EXPECT_FALSE(escrito.isValid());
  EXPECT_FALSE(cerrado.isValid());
  EXPECT_FALSE(fuera.isValid());
  // One message for each failure: writing to the closed number, closing it again, and writing to
  // 999, which was not opened here.
  ASSERT_EQ(guion.preguntas().size(), 3u);
  for (const auto& p : guion.preguntas()) {
    EXPECT_EQ(s(p.titulo), "Error");
    EXPECT_EQ(p.estilo, vb::OKOnly | vb::Exclamation);
    EXPECT_EQ(s(p.texto), "Nombre o número de archivo incorrecto");
  }
  // An empty result, not the marker of leer, means that the file is still there and nothing
  // reached it.
  EXPECT_EQ(leer(r), QByteArray());
}

// ---------------------------------------------------------------- moving and open files

TEST_F(PruebaArchivos, MoverArchivoReplacesTargetsAndMovesIntoFolders) {
  const QString d = carpeta(QStringLiteral("m"));
  const QString a = d + QStringLiteral("/a.txt"), b = d + QStringLiteral("/b.txt");
  escribir(a, "A");
  escribir(b, "B viejo");
  EXPECT_TRUE(ft.SH_MoverArchivo(a, b));
  EXPECT_FALSE(QFileInfo::exists(a));
  EXPECT_EQ(leer(b), QByteArray("A"));

  const QString sub = carpeta(QStringLiteral("m/sub"));
  // When the target is an existing folder the file goes inside it under its own name.
  EXPECT_TRUE(ft.SH_MoverArchivo(b, sub));
  EXPECT_EQ(leer(sub + QStringLiteral("/b.txt")), QByteArray("A"));

  EXPECT_FALSE(ft.SH_MoverArchivo(d + QStringLiteral("/no.txt"), b));
  EXPECT_FALSE(ft.SH_MoverArchivo(sub + QStringLiteral("/b.txt"), d + QStringLiteral("/falta/b.txt")));
  // A move that fails for want of the target folder must leave the source where it was.
  EXPECT_TRUE(QFileInfo::exists(sub + QStringLiteral("/b.txt")));
}

TEST_F(PruebaArchivos, MoverArchivoAcrossFileSystemsCopiesThenRemovesTheSource) {
  // /dev/shm is normally a file system held in memory, so it usually differs from the one with the
  // test folder.
  QTemporaryDir otroSistema(QStringLiteral("/dev/shm/velmora-prueba-XXXXXX"));
  struct stat a {}, b {};
  // Equal device numbers mean a single file system, where a simple rename would do and the copying
  // path would not be reached.
  if (!otroSistema.isValid() || ::stat(QFile::encodeName(otroSistema.path()).constData(), &a) != 0 ||
      ::stat(QFile::encodeName(entorno.ruta()).constData(), &b) != 0 || a.st_dev == b.st_dev)
    GTEST_SKIP() << "no second file system at hand";
  const QString origen = otroSistema.filePath(QStringLiteral("o.txt"));
  const QString destino = entorno.ruta(QStringLiteral("d.txt"));
  escribir(origen, "contenido");
  escribir(destino, "viejo");
  QFile::setPermissions(origen, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
  EXPECT_TRUE(ft.SH_MoverArchivo(origen, destino));
  EXPECT_FALSE(QFileInfo::exists(origen));
  EXPECT_EQ(leer(destino), QByteArray("contenido"));
  EXPECT_TRUE(QFile::permissions(destino).testFlag(QFileDevice::ReadOther));
  // With the target as the only file, no intermediate copy was left beside it.
  EXPECT_EQ(QDir(entorno.ruta()).entryList(QDir::Files), QStringList{QStringLiteral("d.txt")}) << "no stray copy";
}

TEST_F(PruebaArchivos, OpenFileIsSeenWhileAnyProcessHoldsIt) {
  const QString r = entorno.ruta(QStringLiteral("abierto.txt"));
  escribir(r, "x");
  EXPECT_FALSE(ft.Archivo_ArchivoYaEstaAbierto(r));
  EXPECT_FALSE(ft.Archivo_ArchivoYaEstaAbierto(entorno.ruta(QStringLiteral("no.txt"))));
  // A missing file and a folder both count as not open and raise no error.
  EXPECT_FALSE(ft.Archivo_ArchivoYaEstaAbierto(entorno.ruta()));
  {
    // The file is closed when f leaves this block, which is what the check after it relies on.
    QFile f(r);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ft.Archivo_ArchivoYaEstaAbierto(r));
  }
  EXPECT_FALSE(ft.Archivo_ArchivoYaEstaAbierto(r));

  QProcess otro;
  // The path reaches the script as $0 and is held open on descriptor 3. The echo tells the test
  // that the file is already open, and exec puts sleep in the place of the shell, so that kill()
  // ends the very process holding it.
  otro.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec 3<\"$0\"; echo listo; exec sleep 30"), r});
  ASSERT_TRUE(otro.waitForReadyRead(10000));
  EXPECT_TRUE(ft.Archivo_ArchivoYaEstaAbierto(r));
  otro.kill();
  // The system closes the descriptor when the process ends, so the end is awaited before checking
  // again.
  otro.waitForFinished();
  EXPECT_FALSE(ft.Archivo_ArchivoYaEstaAbierto(r));
}

// ---------------------------------------------------------------- compacted path

TEST(FileToolCompactada, FitsTheControlsWidthAndKeepsTheFileName) {
  FileTool ft;
  QObject control;
  const QFont fuente;
  // "Width" is read in twips, 15 to the pixel: 1500 / 15 = 100. Further down, "width" in lower
  // case is taken as pixels.
  control.setProperty("Width", 1500);  // twips: 100 pixels
  control.setProperty("font", fuente);
  const QFontMetrics fm(fuente);

  const QString corta = QStringLiteral("/a/b.txt");
  EXPECT_EQ(ft.Ruta_RutaCompactada(0, &control, corta), corta);

  const QString larga = QStringLiteral("/home/usuario/Documentos/Velmora Systems/Reportes/archivo.txt");
  const QString r = ft.Ruta_RutaCompactada(0, &control, larga);
  EXPECT_EQ(r, FileTool::CompactarRuta(larga, 100, fuente));
  EXPECT_LE(fm.horizontalAdvance(r), 100) << s(r);
  EXPECT_TRUE(r.contains(QStringLiteral("..."))) << s(r);
  // Depending on the font of the machine the file name alone may exceed 100 pixels, and then it
  // cannot be kept whole.
  if (fm.horizontalAdvance(QStringLiteral(".../archivo.txt")) <= 100) {
    EXPECT_TRUE(r.endsWith(QStringLiteral("/archivo.txt"))) << s(r);
  }

  QObject enPixeles;
  enPixeles.setProperty("width", 100);
  enPixeles.setProperty("font", fuente);
  EXPECT_EQ(ft.Ruta_RutaCompactada(0, &enPixeles, larga), r);
  // With no room even for the dots, the result may still be as wide as "..." but no wider.
  EXPECT_LE(fm.horizontalAdvance(FileTool::CompactarRuta(larga, 5, fuente)), fm.horizontalAdvance(QStringLiteral("...")));
}

// ---------------------------------------------------------------- digests

TEST_F(PruebaArchivos, FileDigestsFollowTheStoredDigestRules) {
  // The standard digest in upper-case hexadecimal, used as the reference for the sizes at which
  // both rules agree.
  const auto md5 = [](const QByteArray& b) {
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex().toUpper());
  };
  QByteArray base;
  for (int i = 0; i < 200; ++i) base.append(static_cast<char>('a' + i % 26));
  const QString r = entorno.ruta(QStringLiteral("d.bin"));
  struct Caso { int largo; QString esperado; };
  // A length that is a multiple of 64 loses its last block: 64 bytes give the digest of empty
  // input and 128 that of the first 64. The lengths 60, 65 and 130 agree with the standard digest.
  const Caso casos[] = {
      {3, QStringLiteral("900150983CD24FB0D6963F7D28E17F72")},  // "abc"
      {0, QStringLiteral("D41D8CD98F00B204E9800998ECF8427E")},
      {64, QStringLiteral("D41D8CD98F00B204E9800998ECF8427E")},  // last block left out
      {60, md5(base.left(60))},
      {65, md5(base.left(65))},
      {128, md5(base.left(64))},
      {130, md5(base.left(130))},
  };
  for (const auto& c : casos) {
    escribir(r, base.left(c.largo));
    EXPECT_EQ(s(ft.MD5ObtenerHash(r)), s(c.esperado)) << c.largo;
  }
  // 56 bytes in the last block: no 0x80 byte, unlike RFC 1321.
  escribir(r, base.left(56));
  EXPECT_NE(ft.MD5ObtenerHash(r), md5(base.left(56)));
  EXPECT_EQ(ft.MD5ObtenerHash(r).size(), 32);
  // Above 120 bytes with more than 56 in the last block, its tail is overwritten.
  escribir(r, base.left(121));
  const QString d121 = ft.MD5ObtenerHash(r);
  QByteArray otro = base.left(121);
  // Byte 120 is at position 56 of the second block, just past the first 56, so changing it leaves
  // the digest as it was.
  otro[120] = 'Z';
  escribir(r, otro);
  EXPECT_EQ(ft.MD5ObtenerHash(r), d121);
}

TEST_F(PruebaArchivos, VerificarHashIgnoresCaseAndBlanksAndRefusesABlankHash) {
  const QString r = entorno.ruta(QStringLiteral("abc.txt"));
  escribir(r, "abc");
  EXPECT_TRUE(ft.MD5VerificarHash(r, QStringLiteral("  900150983cd24fb0d6963f7d28e17f72 ")));
  EXPECT_FALSE(ft.MD5VerificarHash(r, QStringLiteral("900150983cd24fb0d6963f7d28e17f73")));
  EXPECT_FALSE(ft.MD5VerificarHash(r, QStringLiteral("   ")));
  // The blank hash is refused before the file is looked at, so a missing file raises no error
  // here; with a real hash, as below, it does.
  EXPECT_FALSE(ft.MD5VerificarHash(entorno.ruta(QStringLiteral("no.txt")), QStringLiteral("  ")));
  try {
    ft.MD5VerificarHash(entorno.ruta(QStringLiteral("no.txt")), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    FAIL() << "no error";
  } catch (const ErrorVB& e) {
    EXPECT_EQ(e.numero(), 53);
  }
}

TEST(FileToolDatos, StartsWithTheLibrarysOwnNames) {
  FileTool ft;
  EXPECT_EQ(s(ft.compania()), "Velmora Systems");
  EXPECT_EQ(s(ft.producto()), "Velmora");
  // The names belong to the FileTool object and replace the initial pair from here on.
  ft.EstablecerDatosCompania(QStringLiteral("Acme"), QStringLiteral("Caja"));
  EXPECT_EQ(s(ft.compania()), "Acme");
  EXPECT_EQ(s(ft.producto()), "Caja");
}

}  // namespace
