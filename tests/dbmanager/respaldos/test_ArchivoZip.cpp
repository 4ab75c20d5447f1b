// The zip archives of the backups: what may be extracted, which passwords
// open them, and archives of earlier installations.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include "ArchivoZip.h"
#include "EntornoTemporal.h"

namespace {

// Checks ArchivoZip from both sides: archives it writes are inspected with libzip, and archives
// written straight through libzip are given to it to read. The second way allows entry names and
// encryption that its own writer would not produce. Results are compared as codes, and the tests
// also look at the disk, since a refused or failed extraction must leave nothing behind.
struct EntradaCruda {
  const char* nombre;
  QByteArray datos;
};

// An archive written directly with libzip, as another program (or an
// attacker) could write it.
void escribirCrudo(const QString& ruta, const QList<EntradaCruda>& entradas, zip_uint16_t cifrado = ZIP_EM_NONE,
                   const char* clave = nullptr) {
  int err = 0;
  zip_t* z = zip_open(QFile::encodeName(ruta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  for (const EntradaCruda& e : entradas) {
    // libzip reads the data only at zip_close, so each entry needs a copy that lasts until then.
    // The final 1 of zip_source_buffer hands the copy to libzip, which frees it. The extra byte
    // avoids a zero-size allocation for empty data.
    char* copia = static_cast<char*>(malloc(size_t(e.datos.size()) + 1));
    memcpy(copia, e.datos.constData(), size_t(e.datos.size()));
    const zip_int64_t i = zip_file_add(z, e.nombre, zip_source_buffer(z, copia, zip_uint64_t(e.datos.size()), 1), 0);
    ASSERT_GE(i, 0) << e.nombre;
    if (cifrado != ZIP_EM_NONE) ASSERT_EQ(zip_file_set_encryption(z, zip_uint64_t(i), cifrado, clave), 0);
  }
  // The archive is written here, so an error while storing any entry also shows up at this point.
  ASSERT_EQ(zip_close(z), 0);
}

// A file that cannot be opened gives an empty array.
QByteArray leerArchivo(const QString& ruta) {
  QFile f(ruta);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

}  // namespace

TEST(NombreDeEntrada, OnlyNamesThatStayInTheirFolder) {
  struct Caso {
    const char* nombre;
    bool seguro;
  };
  // Two dots are refused only as a whole path component, so a..b.txt passes. The name
  // dentro/../../fuera goes down one level and up two, which ends outside. Drive letters and
  // backslashes are refused on every platform.
  for (const Caso& c : {Caso{"RespaldoDB.sql", true}, Caso{"carpeta/archivo.xml", true}, Caso{"a..b.txt", true},
                        Caso{"../fuera", false}, Caso{"dentro/../../fuera", false}, Caso{"/etc/passwd", false},
                        Caso{"C:/Windows/x", false}, Caso{"..\\fuera", false}, Caso{"", false}}) {
    EXPECT_EQ(ArchivoZip::NombreSeguro(QString::fromUtf8(c.nombre)), c.seguro) << c.nombre;
  }
}

class ArchivoZipPrueba : public PruebaConEntorno {};

TEST_F(ArchivoZipPrueba, ArchiveWithAClimbingEntryIsRefusedAsAWhole) {
  const QString zip = entorno.ruta(QStringLiteral("malo.zip"));
  // The harmless entry comes first, so code that checked names while extracting would already have
  // written it before reaching the bad one.
  escribirCrudo(zip, {{"bueno.txt", "dentro"}, {"sub/../../fuera.txt", "fuera"}});
  const QString destino = entorno.ruta(QStringLiteral("destino"));
  QDir().mkpath(destino);
  ArchivoZip a;
  EXPECT_EQ(a.Examinar(zip), ArchivoZip::kEntradaInsegura);
  EXPECT_EQ(a.ExtraerTodo(zip, destino), ArchivoZip::kEntradaInsegura);
  // Asking for the harmless entry alone is refused too, because one bad name condemns the whole
  // archive.
  EXPECT_EQ(a.Extraer(zip, QStringLiteral("bueno.txt"), entorno.ruta(QStringLiteral("bueno.txt"))),
            ArchivoZip::kEntradaInsegura);
  // Extracted into destino, sub/../../fuera.txt would land here, one folder above it.
  EXPECT_FALSE(QFileInfo::exists(entorno.ruta(QStringLiteral("fuera.txt"))));
  EXPECT_TRUE(QDir(destino).isEmpty());
  // Nor can a safe name write through a link that leads out of the folder.
  const QString otro = entorno.ruta(QStringLiteral("otro.zip"));
  escribirCrudo(otro, {{"enlace/x.txt", "fuera"}});
  // The link inside destino points to its parent, so enlace/x.txt would be written beside destino
  // although the name has no climbing part.
  ASSERT_TRUE(QFile::link(entorno.ruta(), destino + QStringLiteral("/enlace")));
  EXPECT_EQ(a.ExtraerTodo(otro, destino), ArchivoZip::kEntradaInsegura);
  EXPECT_FALSE(QFileInfo::exists(entorno.ruta(QStringLiteral("x.txt"))));
}

TEST_F(ArchivoZipPrueba, NewArchivesUseAES256AndLowerCasePasswords) {
  const QString origen = entorno.ruta(QStringLiteral("datos.bin"));
  {
    QFile f(origen);
    f.open(QIODevice::WriteOnly);
    // Long enough to be processed in several pieces, with a different ending so that a lost tail
    // would show.
    f.write(QByteArray(100000, 'v') + "fin");
  }
  const QString zip = entorno.ruta(QStringLiteral("nuevo.zip"));
  ArchivoZip a;
  a.Password(QStringLiteral("Clave Mayúscula"));
  a.Comentario(QStringLiteral("Velmora\r\nFecha: hoy"));
  ASSERT_EQ(a.Comprimir(zip, {{QStringLiteral("datos.bin"), origen, {}}}), ArchivoZip::kExito) << a.DetalleError().toStdString();
  int err = 0;
  zip_t* z = zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY, &err);
  ASSERT_NE(z, nullptr);
  zip_stat_t st;
  zip_stat_index(z, 0, 0, &st);
  EXPECT_EQ(st.encryption_method, ZIP_EM_AES_256);
  // The entry is its owner's alone, as the archive is.
  zip_uint8_t sistema = 0;
  zip_uint32_t atributos = 0;
  ASSERT_EQ(zip_file_get_external_attributes(z, 0, 0, &sistema, &atributos), 0);
  EXPECT_EQ(sistema, ZIP_OPSYS_UNIX);
  // The upper 16 bits hold the Unix mode, and the mask drops the file type: 0100600 becomes 0600.
  EXPECT_EQ((atributos >> 16) & 07777, 0600u);
  // Closes the handle without writing, as the archive was opened only to be inspected.
  zip_discard(z);

  struct Caso {
    const char* clave;
    int resultado;
  };
  // The archive was made with Clave Mayúscula. Both spellings open it, so the accented letter is
  // folded as well, and an empty password is reported as a wrong one.
  for (const Caso& c : {Caso{"clave mayúscula", ArchivoZip::kExito}, Caso{"CLAVE MAYÚSCULA", ArchivoZip::kExito},
                        Caso{"otra", ArchivoZip::kContrasenaIncorrecta}, Caso{"", ArchivoZip::kContrasenaIncorrecta}}) {
    SCOPED_TRACE(c.clave);
    ArchivoZip l;
    l.Password(QString::fromUtf8(c.clave));
    const QString salida = entorno.ruta(QStringLiteral("salida.bin"));
    // Removes the output of the previous case, so that the existence check speaks for this case
    // alone.
    QFile::remove(salida);
    EXPECT_EQ(l.Extraer(zip, QStringLiteral("datos.bin"), salida), c.resultado);
    EXPECT_EQ(QFileInfo::exists(salida), c.resultado == ArchivoZip::kExito);
    if (c.resultado == ArchivoZip::kExito) {
      EXPECT_EQ(leerArchivo(salida), leerArchivo(origen));
      const QFileDevice::Permissions p = QFileInfo(salida).permissions();
      EXPECT_TRUE(p & QFileDevice::ReadOwner);
      EXPECT_FALSE(p & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                        QFileDevice::WriteOther));
    }
  }
  QString comentario;
  EXPECT_EQ(a.Examinar(zip, nullptr, &comentario), ArchivoZip::kExito);
  EXPECT_EQ(comentario, QStringLiteral("Velmora\r\nFecha: hoy"));
}

TEST_F(ArchivoZipPrueba, ArchivesOfEarlierInstallationsAreStillRead) {
  // The traditional zip encryption, with the password in lower case as
  // the earlier program always used it.
  const QString zip = entorno.ruta(QStringLiteral("viejo.zip"));
  // libzip uses the key exactly as given, so it is lower case here. Reading with SUPERVISORclave
  // works only because ArchivoZip lowers it to supervisorclave first.
  escribirCrudo(zip, {{"RespaldoDB.dat", "contenido de antes"}}, ZIP_EM_TRAD_PKWARE, "supervisorclave");
  ArchivoZip a;
  a.Password(QStringLiteral("SUPERVISORclave"));
  QByteArray datos;
  EXPECT_EQ(a.Leer(zip, QStringLiteral("RespaldoDB.dat"), datos), ArchivoZip::kExito);
  EXPECT_EQ(datos, QByteArray("contenido de antes"));
}

TEST_F(ArchivoZipPrueba, DamageAndMissingEntriesAreReported) {
  const QString origen = entorno.ruta(QStringLiteral("d.txt"));
  {
    QFile f(origen);
    f.open(QIODevice::WriteOnly);
    // Changing numbers compress less well than one repeated byte, which leaves a long stretch of
    // data in the archive to damage.
    for (int i = 0; i < 20000; ++i) f.write(QByteArray::number(i * 7919) + '\n');
  }
  const QString zip = entorno.ruta(QStringLiteral("d.zip"));
  ArchivoZip a;
  ASSERT_EQ(a.Comprimir(zip, {{QStringLiteral("d.txt"), origen, {}}}), ArchivoZip::kExito);
  QByteArray bytes = leerArchivo(zip);
  // Inverting guarantees that all 16 bytes change. A third of the way in lies within the
  // compressed data, away from the header at the start and the directory at the end, so the
  // archive still opens and the damage appears only on reading.
  for (qsizetype i = bytes.size() / 3; i < bytes.size() / 3 + 16; ++i) bytes[i] = char(~bytes[i]);
  const QString danado = entorno.ruta(QStringLiteral("danado.zip"));
  {
    QFile f(danado);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
  }
  QByteArray datos;
  EXPECT_EQ(a.Leer(danado, QStringLiteral("d.txt"), datos, 1 << 24), ArchivoZip::kErrorDatos);
  // A missing entry and a missing archive have codes of their own, so a caller can tell them apart
  // from damaged data.
  EXPECT_EQ(a.Leer(zip, QStringLiteral("otro.txt"), datos), ArchivoZip::kSinArchivos);
  EXPECT_EQ(a.Examinar(entorno.ruta(QStringLiteral("no-hay.zip"))), ArchivoZip::kNoSeAbre);
  EXPECT_FALSE(ArchivoZip::Descripcion(ArchivoZip::kErrorDatos).isEmpty());
  EXPECT_FALSE(ArchivoZip::Descripcion(507).isEmpty());
}
