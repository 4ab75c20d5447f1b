// Reading numbered resources out of modules, and saving data to files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "EntornoTemporal.h"
#include "entorno/EntornoVelmora.h"
#include "errores/ErrorVB.h"
#include "recursos/ModulosRecursos.h"
#include "recursos/clsRecursosExternos.h"

namespace {
const QByteArray kDiezBytes("0123456789");

// Creates the missing parent folders first, so callers can lay out a tree just by naming files. It
// returns void because ASSERT_TRUE needs that.
void escribir(const QString& ruta, const QByteArray& datos) {
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(datos);
}

// A magenta square with one pixel of another colour in the middle; for side 9 that pixel is (4,
// 4). The format has no alpha, so any transparency found later comes from the reader.
QImage cuadro(int lado, QRgb color) {
  QImage img(lado, lado, QImage::Format_RGB32);
  img.fill(0xFFFF00FFu);
  img.setPixel(lado / 2, lado / 2, color);
  return img;
}

// Full path of the library that the loading tests use, inside the program's folder, from which
// loading is allowed.
QString bibliotecaPropia() {
  return EntornoVelmora::carpetaPrograma() + QStringLiteral("/libZel_Vuzazir.so");
}
}  // namespace

// A module laid out in a folder, as a library lays out its Qt resources.
class RecursosDeModulo : public PruebaConEntorno {
 protected:
  void SetUp() override {
    const QString r = modulo_.path();
    // Each line of the table is a number, a tab and a text. The three texts serve the cutting
    // tests: ten characters, three hundred, and none.
    escribir(r + QStringLiteral("/cadenas.tsv"),
             "1\tHola mundo\n2\t" + QByteArray(300, 'x') + "\n3\t\n");
    // Data lies under datos, then its type, then its number, with no extension.
    escribir(r + QStringLiteral("/datos/CUSTOM/10"), kDiezBytes);
    escribir(r + QStringLiteral("/datos/WAVE/3"), "RIFF");
    // Describes picture 8 without a file of its own; its size, 12x10, is what the bitmap test
    // reads back.
    escribir(r + QStringLiteral("/imagenes.tsv"), "8\t\t12x10\t24\t#00ff00\t\n");
    // Each class gets a different number, so asking for 6 as a bitmap or 7 as an icon must fail
    // and proves that the classes do not mix.
    for (const auto& [carpeta, n] : {std::pair{"bitmaps", 5}, {"iconos", 6}, {"cursores", 7}}) {
      QDir().mkpath(r + QLatin1Char('/') + QLatin1String(carpeta));
      ASSERT_TRUE(cuadro(9, 0xFF0000FFu).save(r + QStringLiteral("/%1/%2.png").arg(QLatin1String(carpeta)).arg(n)));
    }
    h_ = ModulosRecursos::registrar(QStringLiteral("prueba"), r);
    // Handle 0 stands for no module, so the tests cannot go on with it.
    ASSERT_NE(h_, 0);
  }
  void TearDown() override {
    // Frees the module until no use is left, whatever the test opened; a handle already freed ends
    // the loop at once. h_ must not be the program's own module, since liberar keeps answering
    // true for that one and the loop would not end.
    while (ModulosRecursos::liberar(h_)) {
    }
  }

  // The folder is deleted with the fixture, after TearDown has released the module that reads from
  // it.
  QTemporaryDir modulo_;
  qint32 h_ = 0;
};

TEST(ModulosRecursos, ModuleNameComesFromTheLibraryFile) {
  struct Caso { const char* ruta; const char* nombre; };
  // The folder, with either slash, the lib prefix and everything from the extension on are
  // dropped, version digits included, and the rest is lowered. Library names from both systems
  // thus lead to the same module.
  const Caso casos[] = {{"/opt/velmora/libZel_Vuzazir.so", "zel_vuzazir"},
                        {"libZel_Informes.so.1.2", "zel_informes"},
                        {"C:\\Velmora\\Zel_Fondo.dll", "zel_fondo"},
                        {"Velmora", "velmora"}};
  for (const auto& c : casos)
    EXPECT_EQ(ModulosRecursos::nombreModulo(QString::fromUtf8(c.ruta)), QString::fromUtf8(c.nombre)) << c.ruta;
}

TEST(ModulosRecursos, OwnModuleIsNeverFreedAndUnknownHandlesAreRefused) {
  const qint32 propio = ModulosRecursos::propio();
  // Freeing the own module reports success but changes nothing, as the next line shows.
  EXPECT_TRUE(ModulosRecursos::liberar(propio));
  EXPECT_TRUE(ModulosRecursos::valido(propio));
  EXPECT_EQ(ModulosRecursos::raiz(propio), QStringLiteral(":/zel_vuzazir"));
  EXPECT_FALSE(ModulosRecursos::liberar(0));
  EXPECT_FALSE(ModulosRecursos::valido(123456789));
}

TEST(ModulosRecursos, AModuleWithoutResourcesAnswersEveryLookUpWithNothing) {
  // Registering succeeds even when no resources exist under that name; the lack shows only in the
  // look-ups.
  const qint32 h = ModulosRecursos::registrar(QStringLiteral("no_hay_tal_modulo"));
  QString t = QStringLiteral("x");
  EXPECT_FALSE(ModulosRecursos::cadena(h, 1, t));
  EXPECT_TRUE(t.isEmpty());
  EXPECT_TRUE(ModulosRecursos::imagen(h, ModulosRecursos::Clase::Bitmap, 1).isNull());
  // The outputs start with non-empty contents, so the checks prove that a failed look-up resets
  // them.
  const uchar* p = reinterpret_cast<const uchar*>("y");
  qint64 n = 5;
  EXPECT_FALSE(ModulosRecursos::datos(h, 1, QStringLiteral("CUSTOM"), p, n));
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(n, 0);
  clsRecursosExternos r;
  r.setHLibrary(h);
  QPixmap px;
  EXPECT_FALSE(r.DLL_LoadBitmap(1, &px));
  // Closing also ends a module the reader received by handle, so the handle is no longer valid
  // afterwards.
  r.CloseLibrary();
  EXPECT_FALSE(ModulosRecursos::valido(h));
}

TEST_F(PruebaConEntorno, MissingLibraryFileLoadsNothingAndEveryReadFails) {
  clsRecursosExternos r;
  // A file that does not exist raises nothing, unlike one that exists but is refused or broken.
  // Callers must look at hLibrary() to notice it.
  EXPECT_NO_THROW(r.setLibraryFilePath(entorno.ruta(QStringLiteral("no/existe/libNada.so"))));
  EXPECT_EQ(r.hLibrary(), 0);
  EXPECT_TRUE(r.LibraryFilePath().isEmpty());
  QString s;
  QPixmap px;
  QIcon ic;
  QCursor cur;
  const uchar* p = nullptr;
  EXPECT_FALSE(r.DLL_LoadString(101, s));
  EXPECT_FALSE(r.DLL_LoadBitmap(25001, &px));
  EXPECT_FALSE(r.DLL_LoadIcon(1, &ic));
  EXPECT_FALSE(r.DLL_LoadCursor(1, &cur));
  EXPECT_FALSE(r.DLL_LoadData(1, p));
}

TEST_F(PruebaConEntorno, OnlyTheProgramsOwnLibrariesAreLoaded) {
  const QString fuera = entorno.ruta(QStringLiteral("libAjena.so"));
  // The file must exist: a missing one would load nothing in silence and never reach the folder
  // rule.
  escribir(fuera, "not a library");
  clsRecursosExternos r;
  try {
    r.setLibraryFilePath(fuera);
    // Reached only if no exception came; without it the test would pass when the library was
    // accepted.
    FAIL() << "loaded a library outside the program's folder";
  } catch (const ErrorVB& e) {
    EXPECT_EQ(e.numero(), ErrorVB::kAccesoDenegado);
    // The source of the error carries the path as well, so both texts are compared whole.
    EXPECT_EQ(e.fuente(), QStringLiteral("cResource.LibraryFilePath_Let (") + fuera + QLatin1Char(')'));
    EXPECT_EQ(e.descripcion(), QStringLiteral("The LoadLibrary API failed with the error number 5 while trying "
                                              "to load the file '") + fuera + QLatin1Char('\''));
  }
  EXPECT_EQ(r.hLibrary(), 0);
}

TEST(clsRecursosExternos, AFileOfTheProgramThatIsNoLibraryRaisesTheLoadError) {
  // Placed inside the program's folder so that the folder rule lets it through and the failure
  // comes from loading itself. The directory removes itself at the end.
  QTemporaryDir dir(EntornoVelmora::carpetaPrograma() + QStringLiteral("/prueba-XXXXXX"));
  const QString ruta = dir.filePath(QStringLiteral("libRota.so"));
  escribir(ruta, "not a library");
  clsRecursosExternos r;
  try {
    r.setLibraryFilePath(ruta);
    FAIL() << "a broken library loaded";
  } catch (const ErrorVB& e) {
    EXPECT_EQ(e.numero(), ErrorVB::kFormatoNoValido);
    EXPECT_TRUE(e.descripcion().startsWith(QStringLiteral("The LoadLibrary API failed with the error number 193")));
  }
  // A failed load leaves the reader as if nothing had been opened, with neither handle nor path.
  EXPECT_EQ(r.hLibrary(), 0);
  EXPECT_TRUE(r.LibraryFilePath().isEmpty());
}

TEST(clsRecursosExternos, LoadsALibraryOfTheProgramAndReadsItsQtResources) {
  // Checked first because a missing library would load nothing without an error and hide the real
  // cause.
  ASSERT_TRUE(QFileInfo(bibliotecaPropia()).isFile());
  clsRecursosExternos r;
  r.setLibraryFilePath(bibliotecaPropia());
  ASSERT_NE(r.hLibrary(), 0);
  EXPECT_EQ(r.LibraryFilePath(), bibliotecaPropia());
  QString s;
  EXPECT_TRUE(r.DLL_LoadString(101, s));
  EXPECT_EQ(s, QStringLiteral("&Aceptar"));
  QPixmap px;
  EXPECT_TRUE(r.DLL_LoadBitmap(25001, &px));
  EXPECT_EQ(px.size(), QSize(48, 48));

  // The same library loaded twice is one module used twice.
  clsRecursosExternos otro;
  otro.setLibraryFilePath(bibliotecaPropia());
  EXPECT_EQ(otro.hLibrary(), r.hLibrary());
  const qint32 h = r.hLibrary();
  // Two loads count two uses. The first close drops one and the module stays for the other reader;
  // the second close ends it.
  otro.CloseLibrary();
  EXPECT_TRUE(ModulosRecursos::valido(h));
  r.CloseLibrary();
  EXPECT_FALSE(ModulosRecursos::valido(h));
  EXPECT_EQ(r.hLibrary(), 0);
  EXPECT_TRUE(r.LibraryFilePath().isEmpty());
  // A closed reader answers false instead of falling back on some other module.
  EXPECT_FALSE(r.DLL_LoadString(101, s));
}

TEST_F(RecursosDeModulo, StringsAreCutToTheBuffer) {
  clsRecursosExternos r;
  r.setHLibrary(h_);
  EXPECT_TRUE(r.LibraryFilePath().isEmpty());
  struct Caso { qint16 id; qint32 max; bool ok; int largo; };
  // The limit counts a place for the terminator, so at most max - 1 characters come back: 5 gives
  // "Hola" and 256 gives 255 of the 300. A limit of 1 leaves no room for text and fails. An empty
  // text counts as a failure here, though RES_LoadString accepts it.
  const Caso casos[] = {{1, 256, true, 10}, {1, 11, true, 10}, {1, 5, true, 4}, {2, 256, true, 255},
                        {1, 1, false, 0}, {1, 0, false, 0}, {0, 256, false, 0}, {-3, 256, false, 0},
                        {3, 256, false, 0}, {99, 256, false, 0}};
  for (const auto& c : casos) {
    // A previous value lets the size check show that a failure empties the caller's text.
    QString s = QStringLiteral("antes");
    EXPECT_EQ(r.DLL_LoadString(c.id, s, c.max), c.ok) << c.id << " " << c.max;
    EXPECT_EQ(s.size(), c.largo) << c.id << " " << c.max;
  }
  QString s;
  r.DLL_LoadString(1, s, 5);
  EXPECT_EQ(s, QStringLiteral("Hola"));
}

TEST_F(RecursosDeModulo, BitmapsComeAsPictureOrAsAHandleTheCallerOwns) {
  clsRecursosExternos r;
  r.setHLibrary(h_);
  QPixmap px;
  QImage handle;
  // The last argument asks for the handle alone, so the picture stays null.
  ASSERT_TRUE(r.DLL_LoadBitmap(5, &px, &handle, true));
  EXPECT_TRUE(px.isNull());
  ASSERT_EQ(handle.size(), QSize(9, 9));
  EXPECT_EQ(handle.pixel(4, 4), 0xFF0000FFu);
  // Bitmaps keep their magenta background; only icons are checked for transparency.
  EXPECT_EQ(handle.pixel(0, 0), 0xFFFF00FFu);

  ASSERT_TRUE(r.DLL_LoadBitmap(5, &px, &handle));
  EXPECT_EQ(px.size(), QSize(9, 9));
  EXPECT_FALSE(handle.isNull());

  // From the module's picture table when there is no file.
  ASSERT_TRUE(r.DLL_LoadBitmap(8, &px));
  EXPECT_EQ(px.size(), QSize(12, 10));

  // Both outputs still hold pictures from the calls above, so this also shows that a failure
  // clears them.
  EXPECT_FALSE(r.DLL_LoadBitmap(6, &px, &handle));
  EXPECT_TRUE(px.isNull());
  EXPECT_TRUE(handle.isNull());
  EXPECT_FALSE(r.DLL_LoadBitmap(0, &px));
}

TEST_F(RecursosDeModulo, IconsAndCursors) {
  clsRecursosExternos r;
  r.setHLibrary(h_);
  QIcon icono;
  QPixmap hIcono;
  ASSERT_TRUE(r.DLL_LoadIcon(6, &icono, &hIcono));
  EXPECT_FALSE(icono.isNull());
  EXPECT_EQ(hIcono.size(), QSize(9, 9));
  EXPECT_EQ(qAlpha(hIcono.toImage().pixel(0, 0)), 0);  // keyed colour shows through

  QCursor cursor;
  QPixmap hCursor;
  // Only the handle is filled; the cursor keeps its default shape, which has no pixmap.
  ASSERT_TRUE(r.DLL_LoadCursor(7, &cursor, &hCursor, true));
  EXPECT_EQ(hCursor.size(), QSize(9, 9));
  EXPECT_TRUE(cursor.pixmap().isNull());
  ASSERT_TRUE(r.DLL_LoadCursor(7, &cursor));
  EXPECT_EQ(cursor.pixmap().size(), QSize(9, 9));

  // 7 exists, but as a cursor. The icon and its handle from the earlier success are emptied.
  EXPECT_FALSE(r.DLL_LoadIcon(7, &icono, &hIcono));
  EXPECT_TRUE(icono.isNull());
  EXPECT_TRUE(hIcono.isNull());
  EXPECT_FALSE(r.DLL_LoadCursor(5, &cursor));
}

TEST_F(RecursosDeModulo, DataByNumberAndType) {
  clsRecursosExternos r;
  r.setHLibrary(h_);
  struct Caso { qint16 id; const char* tipo; bool ok; int n; };
  // The type matches in either case. An empty type, a type that holds another number, and one with
  // path parts such as ../CUSTOM all find nothing.
  const Caso casos[] = {{10, "CUSTOM", true, 10}, {10, "custom", true, 10}, {3, "WAVE", true, 4},
                        {10, "", false, 0},       {10, "WAVE", false, 0},   {11, "CUSTOM", false, 0},
                        {0, "CUSTOM", false, 0},  {10, "../CUSTOM", false, 0}, {10, "CUSTOM/..", false, 0}};
  for (const auto& c : casos) {
    // Both outputs start with values a failure must replace: a null address and a size of 0.
    const uchar* p = reinterpret_cast<const uchar*>("z");
    qint32 n = -1;
    EXPECT_EQ(r.DLL_LoadData(c.id, p, &n, QString::fromUtf8(c.tipo)), c.ok) << c.id << " " << c.tipo;
    EXPECT_EQ(n, c.n) << c.id << " " << c.tipo;
    if (c.ok) {
      ASSERT_NE(p, nullptr);
    } else {
      EXPECT_EQ(p, nullptr);
    }
  }
  const uchar* p = nullptr;
  qint32 n = 0;
  // With no type given, the reader looks under CUSTOM, the one type that has number 10 here.
  ASSERT_TRUE(r.DLL_LoadData(10, p, &n));
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(p), n), kDiezBytes);
  // The address stays put for as long as the module is loaded.
  const uchar* otra = nullptr;
  ASSERT_TRUE(r.DLL_LoadData(10, otra));
  EXPECT_EQ(otra, p);
}

TEST_F(RecursosDeModulo, OwnResourcesOfAReaderMadeForThisModule) {
  // Built with a handle, the reader takes that module as its own, so the RES_ methods read from it
  // rather than from the program's library.
  clsRecursosExternos r(h_);
  QByteArray datos("old");
  const uchar* p = nullptr;
  qint32 n = 0;
  ASSERT_TRUE(r.RES_LoadData(10, datos, &p, &n));
  EXPECT_EQ(n, 10);
  EXPECT_EQ(datos, kDiezBytes);
  // The address points into the caller's own array, so it holds only until that array is changed
  // or destroyed.
  EXPECT_EQ(p, reinterpret_cast<const uchar*>(datos.constData()));
  // An empty type fails, and the outputs filled by the call above are all reset.
  EXPECT_FALSE(r.RES_LoadData(10, datos, &p, &n, QString()));
  EXPECT_TRUE(datos.isEmpty());
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(n, 0);

  QString s;
  EXPECT_TRUE(r.RES_LoadString(2, s));
  EXPECT_EQ(s.size(), 300);  // no buffer limit here
  // An empty text is still a text of the table.
  EXPECT_TRUE(r.RES_LoadString(3, s));
  EXPECT_TRUE(s.isEmpty());
}

TEST(clsRecursosExternos, ThisLibrarysOwnResourcesNeverRaise) {
  // Built without a handle, the reader uses the program's own module, so its strings are available
  // with no library loaded.
  clsRecursosExternos r;
  QString s = QStringLiteral("x");
  EXPECT_TRUE(r.RES_LoadString(102, s));
  EXPECT_EQ(s, QStringLiteral("&Cancelar"));
  // The RES_ methods tell a missing number, zero or a negative one by answering false; the output
  // is emptied, not left with the previous text.
  EXPECT_FALSE(r.RES_LoadString(32000, s));
  EXPECT_TRUE(s.isEmpty());
  EXPECT_FALSE(r.RES_LoadString(0, s));

  QPixmap px;
  EXPECT_TRUE(r.RES_LoadBitmap(110, px));
  EXPECT_EQ(px.size(), QSize(42, 46));
  EXPECT_FALSE(r.RES_LoadBitmap(113, px));
  EXPECT_TRUE(px.isNull());

  QIcon icono;
  EXPECT_TRUE(r.RES_LoadIcon(501, icono));
  EXPECT_FALSE(r.RES_LoadIcon(1, icono));
  EXPECT_TRUE(icono.isNull());
  QCursor cursor;
  EXPECT_FALSE(r.RES_LoadCursor(-1, cursor));

  QByteArray datos("x");
  qint32 n = 7;
  // The address output is optional: null is passed here, and the size is still reset.
  EXPECT_FALSE(r.RES_LoadData(1, datos, nullptr, &n));
  EXPECT_TRUE(datos.isEmpty());
  EXPECT_EQ(n, 0);
}

TEST_F(RecursosDeModulo, CloseLibraryFreesAModuleBoundByHandle) {
  clsRecursosExternos r;
  r.setHLibrary(h_);
  r.CloseLibrary();
  EXPECT_FALSE(ModulosRecursos::valido(h_));
  EXPECT_EQ(r.hLibrary(), 0);
  // Releasing a reader leaves its module alone.
  const qint32 h = ModulosRecursos::registrar(QStringLiteral("prueba"), modulo_.path());
  {
    // Unlike CloseLibrary, the destructor does not free the module, so whoever registered it must
    // still release it.
    clsRecursosExternos lector;
    lector.setHLibrary(h);
  }
  EXPECT_TRUE(ModulosRecursos::valido(h));
  // Hands the new module to TearDown, which frees it; the old handle was already closed above.
  h_ = h;
}

TEST_F(PruebaConEntorno, SavingDataKeepsOrReplacesAnExistingFile) {
  clsRecursosExternos r;
  const QString ruta = entorno.ruta(QStringLiteral("salida.bin"));
  const QByteArray viejo("viejo contenido");
  auto contenido = [&ruta] {
    QFile f(ruta);
    // The marker separates a file that cannot be opened from one that is empty, which a later
    // check needs.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
  };

  // Blanks around the path are trimmed, so the file lands under the plain name that contenido
  // reads.
  EXPECT_TRUE(r.SaveData_Pointer(QStringLiteral("  ") + ruta + QStringLiteral(" "), viejo.constData(),
                                 static_cast<qint32>(viejo.size())));
  EXPECT_EQ(contenido(), viejo);
  // With false an existing file is kept, and the answer is still true: success does not prove that
  // the data was written.
  EXPECT_TRUE(r.SaveData_Pointer(ruta, kDiezBytes.constData(), 10, false));
  EXPECT_EQ(contenido(), viejo);
  // Replacing drops the old content whole; only the four bytes asked for remain of it and the new
  // data.
  EXPECT_TRUE(r.SaveData_Pointer(ruta, kDiezBytes.constData(), 4));
  EXPECT_EQ(contenido(), QByteArray("0123"));
  EXPECT_TRUE(r.SaveData_Array(ruta, viejo, false));
  EXPECT_EQ(contenido(), QByteArray("0123"));
  // An empty array is valid data and leaves an empty file, while a pointer with size 0 is refused
  // below.
  EXPECT_TRUE(r.SaveData_Array(ruta, QByteArray()));
  EXPECT_EQ(contenido(), QByteArray());

  // A blank path, a null pointer and a zero size are turned down with false and raise nothing.
  EXPECT_FALSE(r.SaveData_Pointer(QStringLiteral("   "), viejo.constData(), 3));
  EXPECT_FALSE(r.SaveData_Pointer(ruta, nullptr, 3));
  EXPECT_FALSE(r.SaveData_Pointer(ruta, viejo.constData(), 0));
  EXPECT_FALSE(r.SaveData_Array(QString(), viejo));

  const QString sinCarpeta = entorno.ruta(QStringLiteral("no/hay/carpeta.bin"));
  // Failing to open the file does raise, unlike the bad arguments above. The missing folders are
  // not created on the caller's behalf.
  EXPECT_THROW(r.SaveData_Array(sinCarpeta, viejo), ErrorVB);
  EXPECT_THROW(r.SaveData_Pointer(sinCarpeta, viejo.constData(), 2), ErrorVB);
}
