// The tarball reader of the package installer, and its version texts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "LectorTar.h"
#include "TarDePrueba.h"
#include "VersionPaquete.h"

namespace {
// Views the byte array as the raw unsigned bytes and length the reader takes. Nothing is copied
// here, and the offsets left in `e` count from the start of `tar`, so a test that follows an
// offset must keep that same array alive.
LectorTar::Resultado Leer(const QByteArray& tar, std::vector<EntradaTar>& e) {
  return LectorTar::Leer(reinterpret_cast<const unsigned char*>(tar.constData()), static_cast<size_t>(tar.size()), e);
}
}  // namespace

TEST(LectorTar, AcceptsOnlyRelativeFilesAndFolders) {
  using R = LectorTar::Resultado;
  struct Caso {
    const char* nombre;
    std::vector<MiembroTar> miembros;
    R esperado;
  };
  // After name and type flag, a member takes content, mode, link target and ustar prefix. In the
  // two prefix rows the short name is a harmless "x" and only the prefix is bad, so a reader that
  // checked the name before joining the two would accept them. The "bin/.." row stays inside the
  // package once resolved and is still refused: the ".." part itself is the reason, not where it
  // leads.
  const Caso casos[] = {
      {"archivo y carpeta", {{"bin", '5'}, {"bin/Velmora", '0', "ELF", 0755}}, R::Valido},
      {"punto inicial", {{"./", '5'}, {"./bin/x", '0', "x"}}, R::Valido},
      {"subir al inicio", {{"../etc/passwd", '0', "x"}}, R::NombreConPuntos},
      {"subir en medio", {{"bin/../../x", '0', "x"}}, R::NombreConPuntos},
      {"subir al final", {{"bin/..", '5'}}, R::NombreConPuntos},
      {"subir desde el prefijo ustar", {{"x", '0', "x", 0644, "", "../.."}}, R::NombreConPuntos},
      {"absoluto", {{"/etc/cron.d/x", '0', "x"}}, R::NombreAbsoluto},
      {"absoluto por el prefijo ustar", {{"x", '0', "x", 0644, "", "/etc"}}, R::NombreAbsoluto},
      {"enlace simbolico", {{"bin/sh", '2', "", 0777, "/bin/sh"}}, R::Enlace},
      {"enlace duro", {{"bin/x", '1', "", 0644, "etc/shadow"}}, R::Enlace},
      {"dispositivo de caracteres", {{"dev/mem", '3'}}, R::Dispositivo},
      {"dispositivo de bloques", {{"dev/sda", '4'}}, R::Dispositivo},
      {"fifo", {{"tubo", '6'}}, R::Dispositivo},
      {"nombre largo GNU", {{"././@LongLink", 'L', "bin/x"}}, R::TipoDesconocido},
      {"cabecera pax", {{"PaxHeaders/x", 'x', "30 path=../../etc/passwd\n"}}, R::TipoDesconocido},
      {"nombre vacio", {{"", '0', "x"}}, R::NombreInvalido},
      {"caracter de control", {{"bin/a\nb", '0', "x"}}, R::NombreInvalido},
      {"archivo en la raiz del paquete", {{"./", '0', "x"}}, R::NombreInvalido},
      // The bad member after good ones still refuses the whole archive.
      {"enlace tras archivos", {{"a", '0', "x"}, {"b", '0', "y"}, {"c", '2', "", 0777, "a"}}, R::Enlace},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<EntradaTar> e;
    // Only the verdict is compared, so nothing is promised here about what `e` holds after a
    // refusal.
    EXPECT_EQ(Leer(TarDePrueba(c.miembros), e), c.esperado);
  }
}

TEST(LectorTar, NamesSizesAndModesOfTheMembers) {
  // 1300 bytes fill two 512-byte blocks and 276 bytes of a third. The member after it is found
  // only if the reader rounds up and skips 1536 bytes.
  const std::string grande(1300, 'g');
  // The names come in untidy on purpose: "./bin//" has to read as "bin", "bin/./Velmora" as
  // "bin/Velmora", and the prefix "share/velmora" has to be put before "Velmora" with one slash
  // between.
  const QByteArray tar = TarDePrueba({{"./bin//", '5'},
                                      {"bin/./Velmora", '0', "ELF", 0755},
                                      {"grande", '0', grande},
                                      {"Velmora", '0', "v", 0644, "", "share/velmora"}});
  std::vector<EntradaTar> e;
  ASSERT_EQ(Leer(tar, e), LectorTar::Resultado::Valido);
  // Stops the test here when the count is wrong, because the lines below index the vector
  // directly.
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].nombre, "bin");
  EXPECT_TRUE(e[0].carpeta);
  EXPECT_EQ(e[1].nombre, "bin/Velmora");
  EXPECT_TRUE(e[1].ejecutable);
  // The content is cut out by offset and size together, since in a tar it is followed by padding
  // or the next header and not by a terminator of its own.
  EXPECT_EQ(std::string(tar.constData() + e[1].desplazamiento, e[1].tamano), "ELF");
  EXPECT_EQ(e[2].tamano, grande.size());
  EXPECT_FALSE(e[2].ejecutable);
  EXPECT_EQ(std::string(tar.constData() + e[2].desplazamiento, e[2].tamano), grande);
  EXPECT_EQ(e[3].nombre, "share/velmora/Velmora");
}

TEST(LectorTar, DamagedArchivesAreRefused) {
  using R = LectorTar::Resultado;
  // Layout: header of "a" at 0, its 700 bytes padded to 1024 from 512, header of "b" at 1536, its
  // block at 2048, then the end blocks. The intact archive is read first, so the refusals below
  // can only come from the damage done to it.
  const QByteArray bueno = TarDePrueba({{"a", '0', std::string(700, 'a')}, {"b", '0', "b"}});
  std::vector<EntradaTar> e;
  ASSERT_EQ(Leer(bueno, e), R::Valido);
  // Without the end blocks it still reads; cut inside a member it does not.
  EXPECT_EQ(Leer(bueno.left(bueno.size() - 1024), e), R::Valido);
  // Byte 1112 falls inside the content of "a", which runs to 1212.
  EXPECT_EQ(Leer(bueno.left(512 + 600), e), R::Truncado);
  // Byte 1836 falls inside the header of "b". A partial header after a good member counts as
  // truncated, not as something other than a tar.
  EXPECT_EQ(Leer(bueno.left(1536 + 300), e), R::Truncado);
  QByteArray suma = bueno;
  suma[0] = 'z';  // the checksum no longer matches
  EXPECT_EQ(Leer(suma, e), R::NoEsTar);
  // A size far past the end, with a checksum that matches it.
  QByteArray tamano = bueno;
  // The size field starts at 124 and holds octal digits; eleven sevens are 8589934591 bytes. A
  // reader has to compare this with what is left in the buffer before it moves on by that amount.
  std::memcpy(tamano.data() + 124, "77777777777", 11);
  // The tar checksum is taken with its own eight bytes counted as spaces, so they are blanked
  // before the sum.
  std::memset(tamano.data() + 148, ' ', 8);
  unsigned total = 0;
  for (int i = 0; i < 512; ++i) total += static_cast<unsigned char>(tamano[i]);
  // Six digits and the terminating zero take seven bytes, and the eighth keeps its space, as ustar
  // writes it. The largest sum, 512 times 255, is 377000 in octal and still fits in six digits.
  std::snprintf(tamano.data() + 148, 8, "%06o", total);
  EXPECT_EQ(Leer(tamano, e), R::Truncado);
  // 24 bytes of another archive format, too few for even one header. With no good header before it
  // the answer is NoEsTar, unlike the cuts above; an empty buffer gets the same.
  EXPECT_EQ(Leer(QByteArray("!<arch>\ndebian-binary   "), e), R::NoEsTar);
  EXPECT_EQ(Leer(QByteArray(), e), R::NoEsTar);
}

TEST(LectorTar, ReadsWhatTheSystemTarWrites) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  QDir(tmp.path()).mkpath(QStringLiteral("raiz/share/velmora"));
  QFile v(tmp.filePath(QStringLiteral("raiz/share/velmora/version")));
  ASSERT_TRUE(v.open(QIODevice::WriteOnly));
  v.write("Velmora 1.2.3\n");
  v.close();
  const QString salida = tmp.filePath(QStringLiteral("p.tar"));
  // The ustar format matters: the long-name and pax members of other formats are types the reader
  // refuses. Packing "." makes tar write names with a leading "./", which the reader has to drop
  // for the name sought below to match.
  const int r = QProcess::execute(QStringLiteral("tar"), {QStringLiteral("--format=ustar"), QStringLiteral("-cf"),
                                                          salida, QStringLiteral("-C"),
                                                          tmp.filePath(QStringLiteral("raiz")), QStringLiteral(".")});
  // QProcess::execute gives a negative number when the program can't start or crashes, so any
  // failure of tar skips the test.
  if (r != 0) GTEST_SKIP() << "tar is not available";
  QFile f(salida);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  std::vector<EntradaTar> e;
  ASSERT_EQ(Leer(f.readAll(), e), LectorTar::Resultado::Valido);
  bool hallado = false;
  // Searched rather than indexed, because tar also stores the folders and decides the order. The
  // 14 bytes are the 13 of "Velmora 1.2.3" and its newline.
  for (const EntradaTar& x : e) hallado = hallado || (x.nombre == "share/velmora/version" && x.tamano == 14);
  EXPECT_TRUE(hallado);
}

TEST(VersionPaquete, LinesAndDebianVersions) {
  struct Caso {
    const char* texto;
    bool debian;
    bool valida;
    long major, minor, revision;
  };
  // A version line needs the exact product word and exactly three numbers, with one final newline
  // allowed; 99999999999 is beyond 32 bits and has to be refused, not wrapped. In the Debian form
  // the revision "-1" and the suffix "~rc1" are dropped, so 0.12.0~rc1 counts as 0.12.0, while an
  // epoch such as "1:" is refused.
  const Caso casos[] = {
      {"Velmora 0.11.1328", false, true, 0, 11, 1328},
      {"Velmora 1.2.3\n", false, true, 1, 2, 3},
      {"velmora 1.2.3", false, false, 0, 0, 0},
      {"Velmora 1.2", false, false, 0, 0, 0},
      {"Velmora 1.2.3.4", false, false, 0, 0, 0},
      {"Velmora 1.2.x", false, false, 0, 0, 0},
      {"Velmora 1.2.99999999999", false, false, 0, 0, 0},
      {"0.12.0-1", true, true, 0, 12, 0},
      {"0.12.0~rc1", true, true, 0, 12, 0},
      {"2.0.1\n", true, true, 2, 0, 1},
      {"1:0.12.0", true, false, 0, 0, 0},
      {"0.12", true, false, 0, 0, 0},
      {"", true, false, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const auto v = c.debian ? VersionPaquete::DeVersionDebian(c.texto) : VersionPaquete::DeLineaVersion(c.texto);
    ASSERT_EQ(v.has_value(), c.valida);
    // A refused text has no value to read, so the zeros in those rows are fillers that are never
    // compared.
    if (!v) continue;
    EXPECT_EQ(v->Major, c.major);
    EXPECT_EQ(v->Minor, c.minor);
    EXPECT_EQ(v->Revision, c.revision);
  }
  // Minor decides before Revision; equal is not newer.
  EXPECT_TRUE((VersionPaquete{0, 12, 0}).MasRecienteQue({0, 11, 1328}));
  EXPECT_FALSE((VersionPaquete{0, 11, 1328}).MasRecienteQue({0, 11, 1328}));
  EXPECT_FALSE((VersionPaquete{0, 11, 1327}).MasRecienteQue({0, 11, 1328}));
}
