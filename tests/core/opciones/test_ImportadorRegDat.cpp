// The first-run import of "Reg.dat": applied once, only below the program's
// own keys, never writing a secret readable, and telling what it left out.
#include <gtest/gtest.h>

#include <QFile>

#include <memory>

#include "AyudaOpciones.h"
#include "cifrado/SecretosInstalacion.h"
#include "cifrado/clsEncriptor.h"
#include "errores/ErrorVB.h"
#include "eventos/RegistroEventosEnMemoria.h"
#include "opciones/ImportadorRegDat.h"
#include "opciones/clsOpcionManager.h"
#include "texto/Win1252.h"

using namespace ayuda_opciones;
using Resultado = ImportadorRegDat::Resultado;

namespace {
// Writes a "Reg.dat" where the importer looks for it. A test then builds a clsOpcionManager, whose
// construction runs the import, and reads the result, the warnings and the stored values. The
// event log is kept in memory so that its entries can be counted.
class RegDat : public PruebaOpciones {
 protected:
  void escribirArchivo(const QByteArray& contenido) {
    // Built just to ask for the path, so the tests and the import agree on where the file lies.
    ImportadorRegDat imp(zel, kCia, kProd);
    // The common data folder may not exist yet in a fresh environment, and opening the file would
    // not create it.
    ASSERT_TRUE(EntornoVelmora::asegurarCarpeta(EntornoVelmora::carpetaDatosComun()));
    QFile f(imp.rutaArchivo());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
  }
  // Without a byte order mark the importer reads the file as Windows-1252, so plain text is
  // written in that encoding.
  void escribirTexto(const QString& texto) { escribirArchivo(Win1252::aBytes(texto)); }

  // Reads the mark that says the import is done; it is nullopt while the mark has not been
  // written.
  std::optional<QString> inicializado() { return leido(QString(), QStringLiteral("Inicializado")); }

  RegistroEventosEnMemoria eventos;
};

// The part of a warning the tests compare: its line, counted from 1, and its reason.
struct Aviso {
  int linea;
  AvisoRegDat::Motivo motivo;
};

std::vector<Aviso> avisosDe(const std::vector<AvisoRegDat>& avisos) {
  std::vector<Aviso> r;
  for (const auto& a : avisos) r.push_back({a.linea, a.motivo});
  return r;
}

// Needed to compare whole vectors of warnings, which checks their order and number as well as
// their content.
bool operator==(const Aviso& a, const Aviso& b) { return a.linea == b.linea && a.motivo == b.motivo; }
// GoogleTest finds this by its name and uses it to print a readable line and reason when a
// comparison fails.
void PrintTo(const Aviso& a, std::ostream* os) { *os << "{line " << a.linea << ", reason " << int(a.motivo) << "}"; }
}  // namespace

TEST_F(RegDat, AGoodFileIsAppliedOnceAndMarked) {
  // Mixes what a hand-edited file may hold: CRLF, LF and lone CR line ends, a comment, blanks
  // around a key and inside its brackets, and key names in another case.
  escribirTexto(QStringLiteral(
      "REGEDIT4\r\n"
      "\r\n"
      "; preset of the shop's tills\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velmora Systems\\Velmora\\Opciones Locales]\r\n"
      "\"Gaveta_BPS\"=\"4800\"\r\n"
      "\"Gaveta_StringApertura\"=\"C:\\\\cajon\\\\abrir\"\r\n"
      "  [ HKEY_CURRENT_USER\\Software\\velmora systems\\VELMORA\\Ventanas ]  \n"
      "\"Tema\"=\"Oscuro\"\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velmora Systems\\Velmora]\r"
      "\"Ultimo Usuario\"=\"CAJERO1\"\r"));

  {
    clsOpcionManager om(zel);
    EXPECT_EQ(om.ResultadoRegDat(), Resultado::eImportado);
    EXPECT_TRUE(om.AvisosRegDat().empty());
    EXPECT_EQ(om.NumeroOpcion(eGaveta_BPS), 4800);
    // Nothing is unescaped: both back-slashes stay.
    EXPECT_EQ(om.TextoOpcion(eGaveta_StringApertura), QStringLiteral("C:\\\\cajon\\\\abrir"));
    EXPECT_EQ(om.TextoOpcion(eUltimoUsuario), QStringLiteral("CAJERO1"));
  }
  // The second key names the current user's root, so its value must land there and not under the
  // local machine.
  EXPECT_EQ(leido(QStringLiteral("Ventanas"), QStringLiteral("Tema"), HKEY_CURRENT_USER), QStringLiteral("Oscuro"));
  EXPECT_EQ(inicializado(), QStringLiteral("1"));
  EXPECT_TRUE(eventos.entradas().empty());

  // Not again: what the user changed since stays.
  plantar(QStringLiteral("Opciones Locales"), QStringLiteral("Gaveta_BPS"), QStringLiteral("9600"));
  // A second manager stands for the next start of the program. The mark is found, so the file is
  // not applied and the planted 9600 survives the 4800 it still contains.
  clsOpcionManager om(zel);
  EXPECT_EQ(om.ResultadoRegDat(), Resultado::eYaImportado);
  EXPECT_EQ(om.NumeroOpcion(eGaveta_BPS), 9600);
}

TEST_F(RegDat, AMissingFileIsNoErrorAndALaterOneIsStillApplied) {
  {
    clsOpcionManager om(zel);
    EXPECT_EQ(om.ResultadoRegDat(), Resultado::eSinArchivo);
    // 2400 is the default for this option; later tests use it to show that a value was not
    // imported.
    EXPECT_EQ(om.NumeroOpcion(eGaveta_BPS), 2400);
  }
  // A missing file leaves no mark. If it did, the file that appears afterwards would be taken as
  // already imported.
  EXPECT_EQ(inicializado(), std::nullopt);

  escribirTexto(QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velmora Systems\\Velmora\\Opciones Locales]\n"
                               "\"Gaveta_BPS\"=\"4800\"\n"));
  clsOpcionManager om(zel);
  EXPECT_EQ(om.ResultadoRegDat(), Resultado::eImportado);
  EXPECT_EQ(om.NumeroOpcion(eGaveta_BPS), 4800);
}

TEST_F(RegDat, AnUnreadableFileStopsTheStart) {
  ImportadorRegDat imp(zel, kCia, kProd);
  // The path exists but can't be read as a file, which is a different case from a missing file: it
  // must raise an error and not pass as nothing to import.
  ASSERT_TRUE(QDir().mkpath(imp.rutaArchivo()));  // a folder where the file should be
  EXPECT_THROW({ clsOpcionManager om(zel); }, ErrorVB);
}

TEST_F(RegDat, KeysOutsideTheProgramsOwnAreRefusedWithTheirValues) {
  // The numbers at the right are the line numbers expected in the warnings. "VelmoraX" shows that
  // a shared prefix is not enough, and the path with ".." that climbing out of the program's key
  // is refused. The parent key and the bare root are refused too.
  escribirTexto(QStringLiteral(
      "Windows Registry Editor Version 5.00\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Otra Empresa\\Programa]\n"                              // 2
      "\"a\"=\"ajeno-1\"\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velmora Systems\\Base]\n"                                // 4
      "\"a\"=\"ajeno-2\"\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velmora Systems\\VelmoraX]\n"                            // 6
      "\"a\"=\"ajeno-3\"\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velmora Systems\\Velmora\\..\\..\\Microsoft\\Run]\n"     // 8
      "\"a\"=\"ajeno-4\"\n"
      "[HKEY_CLASSES_ROOT\\SOFTWARE\\Velmora Systems\\Velmora]\n"                              // 10
      "\"a\"=\"ajeno-5\"\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velmora Systems]\n"                                      // 12
      "\"a\"=\"ajeno-6\"\n"
      "[HKEY_LOCAL_MACHINE]\n"                                                                  // 14
      "\"a\"=\"ajeno-7\"\n"
      "[HKEY_USERS\\.DEFAULT\\SOFTWARE\\Velmora Systems\\Velmora]\n"                           // 16
      "\"a\"=\"ajeno-8\"\n"
      "[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Velmora Systems\\Velmora\\Opciones Locales]\n"          // 18
      "\"a\"=\"ajeno-9\"\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velmora Systems\\Velmora\\Opciones Locales]\n"           // 20
      "\"Visor_BPS\"=\"4800\"\n"));

  clsOpcionManager om(zel);
  EXPECT_EQ(om.ResultadoRegDat(), Resultado::eImportado);
  EXPECT_EQ(om.NumeroOpcion(eVisor_BPS), 4800);
  EXPECT_EQ(inicializado(), QStringLiteral("1"));
  const std::vector<Aviso> esperados = {
      {2, AvisoRegDat::eClaveAjena},  {4, AvisoRegDat::eClaveAjena},  {6, AvisoRegDat::eClaveAjena},
      {8, AvisoRegDat::eClaveAjena},  {10, AvisoRegDat::eClaveAjena}, {12, AvisoRegDat::eClaveAjena},
      {14, AvisoRegDat::eClaveAjena}, {16, AvisoRegDat::eClaveAjena}, {18, AvisoRegDat::eTipoNoAdmitido},
  };
  EXPECT_EQ(avisosDe(om.AvisosRegDat()), esperados);

  // Searches the raw registry files, so a value written under an unexpected key would be found as
  // well.
  const QByteArray archivos = archivosDelRegistro();
  EXPECT_FALSE(archivos.contains("ajeno-")) << archivos.constData();
  // Reported once, in the event log, naming the keys.
  ASSERT_EQ(eventos.entradas().size(), 1u);
}

TEST_F(RegDat, LinesItCannotApplyAreReportedAndTheRestIsApplied) {
  escribirTexto(QStringLiteral(
      "REGEDIT4\n"
      "\"Huerfano\"=\"sin clave\"\n"                                                     // 2
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velmora Systems\\Velmora\\Opciones Locales]\n"
      "\"Splash\" = \"0\"\n"                                                              // 4: spaces around "="
      "esto no es nada\n"                                                                 // 5
      "\"Gaveta_BPS\"=dword:000012c0\n"                                                   // 6
      "\"Binario\"=hex:01,02,03,\\\n"                                                     // 7
      "  04,05,06\n"
      "@=\"predeterminado\"\n"                                                            // 9
      "\"Visor_BPS\"=19200\n"                                                             // 10
      "\"\"=\"sin nombre\"\n"                                                             // 11
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velmora Systems\\Velmora\\Opciones Locales\n"       // 12: unclosed
      "\"Colector BPS\"=\"57600\"\n"));

  clsOpcionManager om(zel);
  EXPECT_EQ(om.ResultadoRegDat(), Resultado::eImportado);
  const std::vector<Aviso> esperados = {
      {2, AvisoRegDat::eLineaMalformada},  {4, AvisoRegDat::eLineaMalformada}, {5, AvisoRegDat::eLineaMalformada},
      {6, AvisoRegDat::eTipoNoAdmitido},   {7, AvisoRegDat::eTipoNoAdmitido},  {9, AvisoRegDat::eTipoNoAdmitido},
      {10, AvisoRegDat::eLineaMalformada}, {11, AvisoRegDat::eLineaMalformada}, {12, AvisoRegDat::eLineaMalformada},
  };
  EXPECT_EQ(avisosDe(om.AvisosRegDat()), esperados);
  // The option keeps its default of 1, although the rejected line asked for 0.
  EXPECT_EQ(om.NumeroOpcion(eSplash_Mostrar), 1);
  // dword 12c0 is 4800 in decimal, so reading 2400 shows that the value was rejected and not
  // converted.
  EXPECT_EQ(om.NumeroOpcion(eGaveta_BPS), 2400);
  EXPECT_EQ(om.NumeroOpcion(eColector_BPS), 57600);
  // A value that comes before any key must not be attached to the key that follows it.
  EXPECT_EQ(leido(QStringLiteral("Opciones Locales"), QStringLiteral("Huerfano")), std::nullopt);
  // Neither the "@" line nor the one with an empty name may create an unnamed value.
  EXPECT_EQ(leido(QStringLiteral("Opciones Locales"), QString()), std::nullopt);
}

TEST_F(RegDat, SecretsAreSealedAndNeverWrittenReadable) {
  const QString cadena = QStringLiteral("Server=central;Pwd=DelInstalador-9");
  escribirTexto(QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velmora Systems\\Velmora\\DB]\n"
                               "\"Cadena Conexion\"=\"%1\"\n"
                               "\"Catalogo\"=\"CatalogoEnClaro\"\n")
                    .arg(clsEncriptor().Encrypt(cadena)));
  clsOpcionManager om(zel);
  EXPECT_EQ(om.ResultadoRegDat(), Resultado::eImportado);
  EXPECT_EQ(om.CadenaConexionDatabase(), cadena);
  EXPECT_EQ(om.DatabaseDataSource(), QString());
  EXPECT_EQ(avisosDe(om.AvisosRegDat()), (std::vector<Aviso>{{3, AvisoRegDat::eSecretoEnClaro}}));
  // What is stored is the sealed form and not the text from the file, while the manager above
  // still gives back the original string.
  EXPECT_TRUE(SecretosInstalacion::esSellado(leido(QStringLiteral("DB"), QStringLiteral("Cadena Conexion")).value()));
  const QByteArray archivos = archivosDelRegistro();
  // Both the refused secret and the accepted one are looked for in the raw files, since either
  // could leak there in readable form.
  EXPECT_FALSE(archivos.contains("CatalogoEnClaro"));
  EXPECT_FALSE(archivos.contains("DelInstalador"));
  // The log names the value, never what it holds.
  ASSERT_EQ(eventos.entradas().size(), 1u);
  EXPECT_FALSE(eventos.entradas().front().textos.join(QString()).contains(QStringLiteral("CatalogoEnClaro")));
}

// The same text is imported in three encodings. FF FE at the start selects UTF-16 with the low
// byte first, EF BB BF selects UTF-8, and no mark means Windows-1252. The accented letters would
// come out wrong if the choice failed.
TEST_F(RegDat, FilesAreReadInTheEncodingTheirMarkNames) {
  const QString texto = QStringLiteral(
      "Windows Registry Editor Version 5.00\r\n\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velmora Systems\\Velmora]\r\n"
      "\"Ultimo Usuario\"=\"ÑANDÚ\"\r\n");
  struct Caso {
    const char* nombre;
    QByteArray bytes;
  };
  QByteArray utf16 = "\xFF\xFE";
  for (QChar c : texto) {
    // Low byte first, to match the mark: Ñ is U+00D1 and becomes D1 00.
    utf16.append(char(c.unicode() & 0xFF));
    utf16.append(char(c.unicode() >> 8));
  }
  const Caso casos[] = {{"utf-16", utf16}, {"utf-8", "\xEF\xBB\xBF" + texto.toUtf8()}, {"1252", Win1252::aBytes(texto)}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A fresh environment per case. Otherwise the mark left by the first import would make the
    // next ones skip their file, and the old value would still satisfy the check.
    EntornoTemporal otro;
    escribirArchivo(c.bytes);
    clsOpcionManager om(zel);
    EXPECT_EQ(om.TextoOpcion(eUltimoUsuario), QStringLiteral("ÑANDÚ"));
  }
}

TEST_F(RegDat, AFailedWriteStopsTheImportUntilTheNextStart) {
  escribirTexto(QStringLiteral("[HKEY_CURRENT_USER\\SOFTWARE\\Velmora Systems\\Velmora\\Ventanas]\n"
                               "\"Tema\"=\"Oscuro\"\n"
                               "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velmora Systems\\Velmora\\Opciones Locales]\n"
                               "\"Gaveta_BPS\"=\"4800\"\n"));
  // Broken before the manager exists, because the import runs while it is being built.
  romperRaiz(HKEY_CURRENT_USER);
  {
    clsOpcionManager om(zel);
    EXPECT_EQ(om.ResultadoRegDat(), Resultado::eInterrumpido);
    EXPECT_EQ(avisosDe(om.AvisosRegDat()), (std::vector<Aviso>{{2, AvisoRegDat::eEscrituraFallida}}));
    EXPECT_EQ(om.NumeroOpcion(eGaveta_BPS), 2400);
  }
  // Without the mark, the next start goes through the whole file again, including anything written
  // before the failure.
  EXPECT_EQ(inicializado(), std::nullopt);

  repararRaiz(HKEY_CURRENT_USER);
  clsOpcionManager om(zel);
  EXPECT_EQ(om.ResultadoRegDat(), Resultado::eImportado);
  EXPECT_EQ(om.NumeroOpcion(eGaveta_BPS), 4800);
  EXPECT_EQ(inicializado(), QStringLiteral("1"));
}

TEST_F(RegDat, ResettingInicializadoImportsAgain) {
  escribirTexto(QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Velmora Systems\\Velmora\\Opciones Locales]\n"
                               "\"Gaveta_BPS\"=\"4800\"\n"));
  { clsOpcionManager om(zel); }
  plantar(QStringLiteral("Opciones Locales"), QStringLiteral("Gaveta_BPS"), QStringLiteral("9600"));
  // A mark of 0 counts as not imported, the same as no mark at all.
  ASSERT_TRUE(zel.Registro_SetValor(QString(), QStringLiteral("Inicializado"), 0, eNumerico));
  clsOpcionManager om(zel);
  EXPECT_EQ(om.ResultadoRegDat(), Resultado::eImportado);
  // A repeated import overwrites: the 9600 set in between is replaced by the file's 4800.
  EXPECT_EQ(om.NumeroOpcion(eGaveta_BPS), 4800);
}
