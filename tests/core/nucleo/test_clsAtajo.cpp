/*
 * Creates desktop launchers with clsAtajo inside a temporary environment and reads the resulting
 * files back. The environment supplies the desktop, applications and free-choice folders, so the
 * tests compare real file contents and permissions. LineaExec is also called directly, where the
 * quoting can be checked without a file.
 */
#include "nucleo/clsAtajo.h"

#include "EntornoTemporal.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Gives an empty string when the file can't be opened, so a missing launcher shows up as a failed
// comparison.
QString leer(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

class Atajo : public PruebaConEntorno {};

TEST_F(Atajo, RutaConBlancosYComillasQuedaUnSoloArgumento) {
  const clsAtajo a;
  ASSERT_TRUE(a.CrearAtajoDesktop(QStringLiteral("/opt/Mi Programa/cola \"fiscal\".sh"),
                                  QStringLiteral("--modo \"dos palabras\" 100% $(rm -rf ~) `id`"),
                                  QStringLiteral("Cola Fiscal")));
  const QString ruta = entorno.ruta(QStringLiteral("desktop/Cola Fiscal.desktop"));
  // Quotes in the arguments group words, so "dos palabras" stays one argument. A literal quote,
  // dollar or backtick carries two backslashes in the file, and 100% is written as 100%%.
  EXPECT_EQ(leer(ruta),
            QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\nName=Cola Fiscal\n"
                           "Exec=\"/opt/Mi Programa/cola \\\\\"fiscal\\\\\".sh\" \"--modo\" \"dos palabras\" "
                           "\"100%%\" \"\\\\$(rm\" \"-rf\" \"~)\" \"\\\\`id\\\\`\"\n"
                           "Terminal=false\n"));
  EXPECT_TRUE(QFileInfo(ruta).permission(QFile::ExeOwner));
}

TEST_F(Atajo, BarraInvertidaSeEscapaDosVeces) {
  // One backslash in the path becomes four in the Exec line.
  EXPECT_EQ(clsAtajo::LineaExec(QStringLiteral("/opt/a\\b"), {}), QStringLiteral("\"/opt/a\\\\\\\\b\""));
  // An empty argument must survive as a pair of quotes, or the program would receive one argument
  // fewer.
  EXPECT_EQ(clsAtajo::LineaExec(QStringLiteral("/bin/x"), {QString()}), QStringLiteral("\"/bin/x\" \"\""));
}

TEST_F(Atajo, AplicacionesYReemplazo) {
  const clsAtajo a;
  ASSERT_TRUE(a.CrearAtajoAplicaciones(QStringLiteral("/bin/uno"), {}, QStringLiteral("Velmora")));
  // The same name gives the same file, so the second call has to replace the whole content.
  ASSERT_TRUE(a.CrearAtajoAplicaciones(QStringLiteral("/bin/dos"), {}, QStringLiteral("Velmora")));
  const QString t = leer(entorno.ruta(QStringLiteral("applications/Velmora.desktop")));
  EXPECT_TRUE(t.contains(QStringLiteral("\nExec=\"/bin/dos\"\n")));
  EXPECT_FALSE(t.contains(QStringLiteral("uno")));
}

TEST_F(Atajo, EntradasQueNoDanUnLanzadorSeguro) {
  const clsAtajo a;
  const QString carpeta = entorno.ruta(QStringLiteral("atajos"));
  const struct {
    const char* destino;
    const char* argumentos;
    const char* nombre;
  } casos[] = {
      {"/bin/x", "", "../fuera"},       {"/bin/x", "", "a/b"},         {"/bin/x", "", ""},
      {"/bin/x", "", "   "},            {"/bin/x", "", "Linea\nExec=/bin/sh"},
      {"", "", "Vacio"},                {"/bin/x\n", "", "Salto"},     {"/bin/x", "a\nExec=/bin/sh", "Args"},
  };
  for (const auto& c : casos)
    EXPECT_FALSE(a.CrearAtajoRuta(carpeta, QString::fromUtf8(c.destino), QString::fromUtf8(c.argumentos),
                                  QString::fromUtf8(c.nombre)))
        << c.nombre;
  // Hidden files are listed too, because an empty name would give a file called just ".desktop".
  EXPECT_TRUE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden).isEmpty());
  // From the atajos folder, "../fuera" would land here, one level up.
  EXPECT_FALSE(QFile::exists(entorno.ruta(QStringLiteral("fuera.desktop"))));
}

}  // namespace
