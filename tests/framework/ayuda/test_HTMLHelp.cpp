// The help object: help-file setting, finding the help, topics by context
// number, popups and their look, the last help window, registration and
// version checks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "CarpetaAyudaDePrueba.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "VisorGrabado.h"
#include "ayuda/HTMLHelp.h"
#include "ayuda/LibroAyuda.h"

namespace {
const QString kTitulo = QStringLiteral("Subsistema de Ayuda de Velmora");

class Ayuda : public PruebaConEntorno {
 protected:
  QString pagina(std::size_t i = 0) const { return QFileInfo(visor.paginas.at(i).url.toLocalFile()).fileName(); }

  CarpetaAyudaDePrueba carpeta;
  VisorGrabado visor;
  MensajesGuionados mensajes;
};
}  // namespace

TEST_F(Ayuda, HelpFileSettingSplitsAtTheDoubleColon) {
  HTMLHelp h;
  struct Caso {
    int parte;
    QString ajuste;
    QString esperado;
  };
  const Caso casos[] = {
      {1, QStringLiteral("AyudaVelmora.chm::archivos_hh/Velmora.txt"), QStringLiteral("AyudaVelmora.chm")},
      {2, QStringLiteral("AyudaVelmora.chm::archivos_hh/Velmora.txt"), QStringLiteral("archivos_hh/Velmora.txt")},
      {1, QStringLiteral("Otra.chm"), QStringLiteral("Otra.chm")},
      {2, QStringLiteral("Otra.chm"), QString()},
      {1, QString(), carpeta.ruta() + QStringLiteral("/Library.chm")},
      {2, QString(), QStringLiteral("Library.txt")},
      {3, QStringLiteral("AyudaVelmora.chm::x.txt"), QString()},
  };
  for (const auto& c : casos) EXPECT_EQ(h.HHSetHelpFile(c.parte, c.ajuste), c.esperado) << c.parte << c.ajuste.toStdString();
}

TEST_F(Ayuda, TopicsByContextNumber) {
  struct Caso {
    const char* nombre;
    qint32 contexto;
    QString pagina;
  };
  const Caso casos[] = {
      {"known number", 10, QStringLiteral("tema.html")},
      {"unknown number opens the first page", 4242, QStringLiteral("index.html")},
      {"mapped to a page the help lacks", 11, QStringLiteral("index.html")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    visor.paginas.clear();
    HTMLHelp h;
    h.setCHMFile(QStringLiteral("AyudaVelmora.chm"));
    h.setHHTopicID(c.contexto);
    h.HHDisplayTopicID(nullptr);
    ASSERT_EQ(visor.paginas.size(), 1u);
    EXPECT_EQ(pagina(), c.pagina);
    EXPECT_EQ(visor.paginas[0].vista, IVisorAyuda::Vista::Contexto);
    EXPECT_EQ(visor.paginas[0].contexto, c.contexto);
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(Ayuda, ABareHelpFileIsFoundInTheHelpFolderAndKeepsItsFullPath) {
  HTMLHelp h;
  h.setCHMFile(QStringLiteral("AyudaVelmora.chm"));
  ASSERT_TRUE(h.ArchivoExisteOK());
  EXPECT_EQ(h.CHMFile(), carpeta.ruta() + QStringLiteral("/AyudaVelmora.chm"));
}

TEST_F(Ayuda, AMissingHelpIsReportedAndNothingIsShownOrFetched) {
  HTMLHelp h;
  h.setCHMFile(QStringLiteral("NoInstalada.chm"));
  h.setHHTopicID(10);
  h.HHDisplayTopicID(nullptr);
  EXPECT_TRUE(visor.paginas.empty());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().titulo, kTitulo);
  EXPECT_TRUE(mensajes.ultima().texto.contains(carpeta.ruta() + QStringLiteral("/NoInstalada")));
  EXPECT_EQ(mensajes.ultima().estilo & (vb::YesNo | vb::OKCancel), 0) << "the user is asked nothing";
}

TEST_F(Ayuda, AFileThatIsNotCompiledHelpIsRefused) {
  HTMLHelp h;
  h.setCHMFile(QStringLiteral("AyudaVelmora.hlp"));
  h.HHDisplayContents(nullptr);
  EXPECT_TRUE(visor.paginas.empty());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("AyudaVelmora.hlp is not a valid HTML Help file."));
  EXPECT_EQ(mensajes.ultima().titulo, kTitulo);
}

TEST_F(Ayuda, OwnerAndWindowTypeOfTheDisplays) {
  QObject llamador;
  HTMLHelp h;
  h.setCHMFile(QStringLiteral("AyudaVelmora.chm"));
  h.setHHWindow(QStringLiteral("   "));
  h.HHDisplayTopicURL(&llamador);
  h.setHHShowOnTop(true);
  h.setHHWindow(QStringLiteral("principal"));
  h.setHHTopicURL(QStringLiteral("tema.html"));
  h.HHDisplayTopicURL(&llamador);
  ASSERT_EQ(visor.paginas.size(), 2u);
  EXPECT_FALSE(visor.paginas[0].archivo.contains(QLatin1Char('>')));
  EXPECT_EQ(visor.paginas[0].dueno, nullptr);
  EXPECT_EQ(pagina(0), QStringLiteral("index.html"));
  EXPECT_TRUE(visor.paginas[1].archivo.endsWith(QStringLiteral("AyudaVelmora.chm>principal")));
  EXPECT_EQ(visor.paginas[1].tipoVentana, QStringLiteral("principal"));
  EXPECT_EQ(visor.paginas[1].dueno, &llamador);
  EXPECT_EQ(pagina(1), QStringLiteral("tema.html"));
}

TEST_F(Ayuda, TopicNamesCannotLeaveTheHelpFolder) {
  carpeta.escribir(QStringLiteral("fuera.html"), "<html></html>");
  const LibroAyuda libro(carpeta.ruta(QStringLiteral("AyudaVelmora.chm")));
  EXPECT_TRUE(libro.Pagina(QStringLiteral("../fuera.html")).isEmpty());
  EXPECT_TRUE(libro.Pagina(carpeta.ruta(QStringLiteral("fuera.html"))).isEmpty());
  EXPECT_TRUE(libro.Pagina(QStringLiteral("archivos_hh/../../fuera.html")).isEmpty());
  EXPECT_FALSE(libro.Pagina(QStringLiteral("archivos_hh/../tema.html")).isEmpty());
  EXPECT_EQ(libro.Pagina(QStringLiteral("tema.html#alta")).fragment(), QStringLiteral("alta"));
}

TEST_F(Ayuda, KeywordLookup) {
  HTMLHelp h;
  h.setCHMFile(QStringLiteral("AyudaVelmora.chm"));
  h.setHHKeyword(QStringLiteral("proveedores;clientes"));
  h.HHDisplayKeyword(nullptr);
  ASSERT_EQ(visor.paginas.size(), 2u);  // the first page, then the topic found
  EXPECT_EQ(pagina(0), QStringLiteral("index.html"));
  EXPECT_EQ(pagina(1), QStringLiteral("tema.html"));
  EXPECT_EQ(visor.paginas[1].url.fragment(), QStringLiteral("alta"));

  visor.paginas.clear();
  h.setHHALink(QStringLiteral("bancos"));
  h.setHHMsgTitle(QStringLiteral("Ayuda"));
  h.setHHMsgText(QStringLiteral("No hay un tema para esta palabra."));
  h.HHDisplayALink(nullptr);
  EXPECT_TRUE(visor.paginas.empty());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("No hay un tema para esta palabra."));
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Ayuda"));

  h.setHHDefaultURL(QStringLiteral("tema.html"));
  h.HHDisplayALink(nullptr);
  ASSERT_EQ(visor.paginas.size(), 1u);
  EXPECT_EQ(pagina(0), QStringLiteral("tema.html"));
}

TEST_F(Ayuda, PopupsAndTheirLook) {
  HTMLHelp h;
  h.setCHMFile(QStringLiteral("AyudaVelmora.chm"));
  h.setHHPopupFile(QStringLiteral("archivos_hh/Velmora.txt"));

  // Type 4 with no text shows nothing and keeps the look.
  h.setHHPopupType(4);
  h.setHHPopupTextBold(true);
  h.HHDisplayPopup(nullptr);
  EXPECT_TRUE(visor.emergentes.empty());
  EXPECT_TRUE(h.AspectoPopup().negrita);

  // A shown popup resets the look: the next one is not bold.
  h.setHHPopupText(QStringLiteral("Texto directo"));
  h.HHDisplayPopup(nullptr);
  ASSERT_EQ(visor.emergentes.size(), 1u);
  EXPECT_EQ(visor.emergentes[0].texto, QStringLiteral("Texto directo"));
  EXPECT_TRUE(visor.emergentes[0].aspecto.negrita);
  EXPECT_EQ(visor.emergentes[0].posicion, visor.cursor);
  h.HHDisplayPopup(nullptr);
  EXPECT_FALSE(visor.emergentes[1].aspecto.negrita);

  // Size 8 and nothing else.
  h.setHHPopupTextSize(QStringLiteral("8"));
  h.setHHPopupType(1);
  h.setHHPopupID(6);
  h.HHDisplayPopup(nullptr);
  ASSERT_EQ(visor.emergentes.size(), 3u);
  EXPECT_EQ(visor.emergentes[2].aspecto.TextoFuente(), QStringLiteral("Arial, 8, ascii, "));
  EXPECT_EQ(visor.emergentes[2].texto, QStringLiteral("Primera línea\nsegunda línea"));

  // A number the popup file lacks.
  h.setHHPopupID(77);
  h.HHDisplayPopup(nullptr);
  EXPECT_EQ(visor.emergentes.back().texto, HTMLHelp::kTextoSinAyuda);

  // Types that show nothing.
  const std::size_t antes = visor.emergentes.size();
  for (int tipo : {0, 3, 5}) {
    h.setHHPopupType(tipo);
    h.HHDisplayPopup(nullptr);
  }
  EXPECT_EQ(visor.emergentes.size(), antes);

  // A popup source that is not a text file.
  h.setHHPopupType(1);
  h.setHHPopupFile(QStringLiteral("archivos_hh/Velmora.doc"));
  h.HHDisplayPopup(nullptr);
  EXPECT_EQ(visor.emergentes.size(), antes);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("The file specified as the text popup source, 'archivos_hh/Velmora.doc', is not a valid "
                           "popup file."));
}

TEST_F(Ayuda, CustomColoursWinWhenTheyAreOn) {
  HTMLHelp h;
  h.setHHPopupTextColor(0x0000FF);
  h.setHHPopupBackColor(0xFFFFFF);
  h.setHHPopupCustomTextColor(-1);
  h.setHHPopupCustomBackColor(-1);
  EXPECT_EQ(h.AspectoPopup().colorTexto, 0x0000FF);
  h.setHHPopupCustomColors(true);
  EXPECT_EQ(h.AspectoPopup().colorTexto, -1);
  EXPECT_EQ(h.AspectoPopup().colorFondo, -1);
}

TEST_F(Ayuda, TheLastHelpWindow) {
  HTMLHelp h;
  EXPECT_EQ(h.HHWndHandle(), 0);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("No HTML Help window handle to retrieve."));

  h.setCHMFile(QStringLiteral("AyudaVelmora.chm"));
  h.HHDisplayIndex(nullptr);
  const qintptr abierta = visor.abiertas.back();
  EXPECT_EQ(h.HHWndHandle(), abierta);

  visor.CerrarTodo();
  mensajes.limpiar();
  EXPECT_EQ(h.HHWndHandle(), 0);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("The last HTML Help window opened has been closed."));
  EXPECT_EQ(h.HHWndHandle(), 0);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("No HTML Help window handle to retrieve."));
  EXPECT_EQ(mensajes.preguntas().size(), 2u);
}

TEST_F(Ayuda, RegistrationPointsABareNameAtAnotherFolder) {
  QTemporaryDir otra;
  QDir(otra.path()).mkpath(QStringLiteral("Manual"));
  QFile f(otra.filePath(QStringLiteral("Manual/index.html")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<html></html>");
  f.close();

  HTMLHelp h;
  h.HHRegister(otra.filePath(QStringLiteral("Manual.chm")));
  EXPECT_TRUE(mensajes.preguntas().empty());
  h.HHCheckRegistry(QStringLiteral("manual.chm"));
  EXPECT_EQ(h.HHRegFileName(), QStringLiteral("Manual.chm"));
  EXPECT_EQ(h.HHRegFilePath(), otra.path() + QLatin1Char('/'));
  EXPECT_TRUE(h.HHRegFileExists());

  QString buscado = QStringLiteral("Manual.chm");
  EXPECT_TRUE(h.EnsureFileExists(buscado, true));
  EXPECT_EQ(buscado, otra.filePath(QStringLiteral("Manual.chm")));

  // An earlier check never answers for another name.
  QString otroNombre = QStringLiteral("Otra.txt");
  EXPECT_FALSE(h.EnsureFileExists(otroNombre, true));
  EXPECT_EQ(otroNombre, carpeta.ruta() + QStringLiteral("/Otra.txt"));
  mensajes.limpiar();

  // Registering again changes nothing and says so.
  h.HHRegister(otra.filePath(QStringLiteral("Manual.chm")));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("The file ") + otra.filePath(QStringLiteral("Manual.chm")) +
                                         QStringLiteral(" is already registered.  HHRegister will not be run as no "
                                                        "action need be taken."));

  h.HHUnRegister(QStringLiteral("Manual.chm"));
  EXPECT_TRUE(h.HHRegFileName().isEmpty());
  h.HHUnRegister(QStringLiteral("Manual.chm"));
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("The file Manual.chm is not registered.  HHUnRegister will not be run as no action need be "
                           "taken."));
}

TEST(VersionesAyuda, TextsNamesAndMinimumConfiguration) {
  EXPECT_EQ(HTMLHelp::TextoVersion(4, 74, 8702, 0), QStringLiteral("4.74.8702.00"));
  EXPECT_EQ(HTMLHelp::TextoVersion(5, 0, 0, 7), QStringLiteral("5.00.0007"));
  EXPECT_EQ(HTMLHelp::NombreVersionHH(QStringLiteral("4.74.8702.00")), QStringLiteral("1.3"));
  EXPECT_EQ(HTMLHelp::NombreVersionIE(QStringLiteral("5.00.2919.6307")), QStringLiteral("5.01"));
  EXPECT_EQ(HTMLHelp::NombreVersionHH(QStringLiteral("9.9")), QStringLiteral("unknown"));

  MensajesGuionados mensajes;
  HTMLHelp h;
  EXPECT_FALSE(h.HHVerifyMinConfig(99, 256));
  EXPECT_EQ(h.HHVersion(), QStringLiteral("unknown"));
  EXPECT_EQ(h.HHFriendlyName(), QStringLiteral("unknown"));
  // A version already known as unknown never passes a minimum.
  EXPECT_FALSE(h.HHVerifyMinConfig(16, 256));
}
