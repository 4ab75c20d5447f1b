/*
 * Checks that the report configurations survive being written to an XML file and read back, and
 * that a damaged, missing or contested file never costs the built-in entries. Most tests build a
 * collection, turn it into bytes with Componer or a handmade document, and read it into a second
 * collection whose entries they compare. The tests on disk go through Leer, Escribir and
 * GuardarConfiguracionReportes in a temporary folder of their own. The last two fork real
 * processes, because the lock and the whole-file replacement only mean something between programs.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include "MensajesGuionados.h"
#include "engine/ArchivoConfiguracionReportes.h"
#include "engine/ConfiguracionesPredeterminadas.h"
#include "engine/EstadoReportes.h"

namespace {

// The warnings of the process while it lives.
class Avisos {
 public:
  // The list is shared by the whole process, so it is emptied here; messages of an earlier test
  // would otherwise count as this one's.
  Avisos() {
    lista().clear();
    anterior_ = qInstallMessageHandler(&Avisos::recibir);
  }
  // The previous handler comes back even when an ASSERT leaves the test early, since the
  // destructor still runs.
  ~Avisos() { qInstallMessageHandler(anterior_); }
  QString todo() const { return lista().join(QLatin1Char('\n')); }

 private:
  // Qt takes a plain function as message handler, with no object attached, so the list has to be
  // reachable from a static method.
  static QStringList& lista() {
    static QStringList l;
    return l;
  }
  // Messages of every level are kept and none is passed on to the previous handler, so while an
  // Avisos lives they do not reach the console.
  static void recibir(QtMsgType, const QMessageLogContext&, const QString& m) { lista() << m; }
  QtMessageHandler anterior_ = nullptr;
};

// Fills a collection with the 132 built-in reports, numbers 0 to 131, in that order. Several tests
// read a file over it, so that what the file leaves out can be told from what it changes.
ColeccionConfiguraciones incorporadas(const QString& pais = QStringLiteral("ve")) {
  ConfiguracionesPredeterminadas tabla;
  tabla.Llenar(pais, QStringLiteral("/datos/"));
  ColeccionConfiguraciones c;
  for (int n = 0; n < ConfiguracionesPredeterminadas::NumeroReportes; ++n) c.Registrar(tabla.Entrada(n));
  return c;
}

QByteArray documento(const QByteArray& elementos) {
  // No encoding is declared, and XML then takes UTF-8, so the accented values of the tests need no
  // conversion.
  return QByteArrayLiteral("<?xml version=\"1.0\"?>\n<Reportes version=\"1.0\">") + elementos +
         QByteArrayLiteral("</Reportes>");
}

// A record with every field the file keeps away from its default.
typeConfiguracionReporte completo() {
  typeConfiguracionReporte t;
  t.Clave = QStringLiteral("BANCOS_Conciliación");
  t.Modulo = QStringLiteral("BANCOS");
  // Quotes, angle brackets, an ampersand and accents in one name exercise the escaping as well as
  // the encoding.
  t.NombreReporte = QStringLiteral("Conciliación \"bancaria\" <mes> & año");
  t.PaginaDOS_PausaEntrePaginas = true;
  t.Soporta_ModoImpresora_DOS = true;
  t.Soporta_ModoImpresora_Windows = false;
  t.EmulacionImpresora_DOS = 3;
  t.PreferirVersion = ePreguntar;
  t.RutaPlantilla_DOS = QStringLiteral("/plantillas/ñandú.txt");
  t.RutaPlantilla_Windows = QStringLiteral("/plantillas/diseño.vrd");
  t.NombreImpresora_DOS = QStringLiteral("Tickera");
  // The printer must have a name: without it the bin, orientation and paper below would be stored
  // as -1 and the round trip would lose them.
  t.NombreImpresora_Windows = QStringLiteral("Láser 'oficina'");
  t.PreferirBandeja_Windows = 7;
  t.PreferirOrientacion_Windows = 2;
  t.PreferirTamanoPapel_Windows = 9;
  t.PaginaDOS_AlturaPagina = 33;
  t.PaginaDOS_MargenSuperior = 1;
  t.PaginaDOS_MargenInferior = 2;
  t.PaginaDOS_Encabezado = 4;
  t.PaginaDOS_PiePagina = 5;
  t.PaginaDOS_MargenIdentar = 6;
  t.PaginaDOS_HojasSueltas = true;
  t.PedirImpresora_DOS = false;
  t.PedirImpresora_Windows = false;
  // The quality has to be one the reader accepts; a value such as -7 would come back as -3.
  t.CalidadImpresion_Windows = -4;
  t.NumeroCopias_DOS = 2;
  t.NumeroCopias_Windows = -1;
  t.CopiasIntercaladas_DOS = true;
  t.CopiasIntercaladas_Windows = true;
  // This flag is not in the file. It matters in memory, because only a modifiable report takes its
  // template path from the file.
  t.EsModificable_Windows = true;
  return t;
}

TEST(ArchivoConfiguracionReportes, CadaCampoDelArchivoVuelveComoSeEscribio) {
  ColeccionConfiguraciones c;
  c.Registrar(completo());
  // The target starts empty, so the key is unknown to it and the entry counts as modifiable; that
  // is why RutaPlantilla_Windows comes back and is not blanked.
  ColeccionConfiguraciones leida;
  const auto r = ArchivoConfiguracionReportes::LeerContenido(ArchivoConfiguracionReportes::Componer(c), leida);
  EXPECT_TRUE(r.leido);
  EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
  ASSERT_EQ(leida.Cantidad(), 1);
  const auto t = *leida.Buscar(completo().Clave);
  const auto e = completo();
  EXPECT_EQ(t.Clave, e.Clave);
  EXPECT_EQ(t.Modulo, e.Modulo);
  EXPECT_EQ(t.NombreReporte, e.NombreReporte);
  EXPECT_EQ(t.PaginaDOS_PausaEntrePaginas, e.PaginaDOS_PausaEntrePaginas);
  EXPECT_EQ(t.Soporta_ModoImpresora_DOS, e.Soporta_ModoImpresora_DOS);
  EXPECT_EQ(t.Soporta_ModoImpresora_Windows, e.Soporta_ModoImpresora_Windows);
  EXPECT_EQ(t.EmulacionImpresora_DOS, e.EmulacionImpresora_DOS);
  EXPECT_EQ(t.PreferirVersion, e.PreferirVersion);
  EXPECT_EQ(t.RutaPlantilla_DOS, e.RutaPlantilla_DOS);
  EXPECT_EQ(t.RutaPlantilla_Windows, e.RutaPlantilla_Windows);
  EXPECT_EQ(t.NombreImpresora_DOS, e.NombreImpresora_DOS);
  EXPECT_EQ(t.NombreImpresora_Windows, e.NombreImpresora_Windows);
  // From here on the literals of completo() are repeated, so a new value there has to be changed
  // here too.
  EXPECT_EQ(t.PreferirBandeja_Windows, 7);
  EXPECT_EQ(t.PreferirOrientacion_Windows, 2);
  EXPECT_EQ(t.PreferirTamanoPapel_Windows, 9);
  EXPECT_EQ(t.PaginaDOS_AlturaPagina, 33);
  EXPECT_EQ(t.PaginaDOS_MargenSuperior, 1);
  EXPECT_EQ(t.PaginaDOS_MargenInferior, 2);
  EXPECT_EQ(t.PaginaDOS_Encabezado, 4);
  EXPECT_EQ(t.PaginaDOS_PiePagina, 5);
  EXPECT_EQ(t.PaginaDOS_MargenIdentar, 6);
  EXPECT_TRUE(t.PaginaDOS_HojasSueltas);
  EXPECT_FALSE(t.PedirImpresora_DOS);
  EXPECT_FALSE(t.PedirImpresora_Windows);
  EXPECT_EQ(t.CalidadImpresion_Windows, -4);
  EXPECT_EQ(t.NumeroCopias_DOS, 2);
  EXPECT_EQ(t.NumeroCopias_Windows, -1);
  EXPECT_TRUE(t.CopiasIntercaladas_DOS);
  EXPECT_TRUE(t.CopiasIntercaladas_Windows);
}

// Pins the exact text of one element: names, order and the form of each value. Other readers of
// the file may depend on any of them, so a change that still survives the round trip above can
// fail here.
TEST(ArchivoConfiguracionReportes, ElElementoLlevaLos29AtributosEnSuOrdenYSusFormas) {
  ColeccionConfiguraciones c;
  auto t = completo();
  t.NombreImpresora_Windows.clear();  // bins, paper and orientation then go as -1
  c.Registrar(t);
  const QString xml = QString::fromUtf8(ArchivoConfiguracionReportes::Componer(c));
  EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"))) << xml.toStdString();
  EXPECT_TRUE(xml.contains(QStringLiteral("<Reportes version=\"") + ArchivoConfiguracionReportes::Version() +
                           QStringLiteral("\">")));
  // True is written as -1 and false as 0, and the mode goes as its number, 2 for ePreguntar. In
  // the name the quotes, the < and the & are escaped while the > stays as it is. Bin 7,
  // orientation 2 and paper 9 all turn into -1 because PrnWIN is empty.
  const QString esperado = QStringLiteral(
      "<Reporte id=\"BANCOS_Conciliación\" Modulo=\"BANCOS\" Nombre=\"Conciliación &quot;bancaria&quot; &lt;mes> "
      "&amp; año\" DOSPausaPaginas=\"-1\" ModoDOS=\"-1\" ModoWIN=\"0\" EmulacionDOS=\"3\" SeleccionModo=\"2\" "
      "RutaTplDOS=\"/plantillas/ñandú.txt\" RutaTplWIN=\"/plantillas/diseño.vrd\" PrnDOS=\"Tickera\" PrnWIN=\"\" "
      "PreferirBandeja_Windows=\"-1\" PreferirOrientacion_Windows=\"-1\" PreferirTamanoPapel_Windows=\"-1\" "
      "DOS_AlturaPagina=\"33\" DOS_MargenSuperior=\"1\" DOS_MargenInferior=\"2\" DOS_Encabezado=\"4\" "
      "DOS_PiePagina=\"5\" DOS_Identar=\"6\" DOS_HojasSueltas=\"-1\" PedirImpresoraDOS=\"0\" "
      "PedirImpresoraWindows=\"0\" CalidadImpresion_Windows=\"-4\" NumeroCopias_DOS=\"2\" "
      "NumeroCopias_Windows=\"-1\" CopiasIntercaladas_DOS=\"-1\" CopiasIntercaladas_Windows=\"-1\" />");
  EXPECT_TRUE(xml.contains(esperado)) << xml.toStdString();
  // The text above is compared with whatever Version() returns, so its form, digits, a point and
  // digits, needs a check of its own.
  EXPECT_TRUE(ArchivoConfiguracionReportes::Version().contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d+$"))));
}

// The file goes back to front and the reader moves each entry to the front of the collection.
// Written as 131, 130 down to 0, the entries read end with 0 first, so the two reversals cancel
// out. Changing only one of them would turn the order round at every save and load.
TEST(ArchivoConfiguracionReportes, LasIncorporadasSeEscribenAlRevesSinSubreportesYVuelvenEnSuOrden) {
  const auto c = incorporadas();
  const QByteArray xml = ArchivoConfiguracionReportes::Componer(c);
  // The space after the name keeps the root element, <Reportes, out of the count. Of the 132
  // reports 27 are subreports and are not written, which leaves 105.
  EXPECT_EQ(xml.count("<Reporte "), 105);
  // The closing quote is part of the search; without it REPORTES_1 would also match REPORTES_10 or
  // REPORTES_131.
  EXPECT_LT(xml.indexOf("id=\"REPORTES_131\""), xml.indexOf("id=\"REPORTES_130\""));
  EXPECT_LT(xml.indexOf("id=\"REPORTES_1\""), xml.indexOf("id=\"REPORTES_0\""));
  EXPECT_EQ(xml.indexOf("id=\"REPORTES_4\""), -1);

  // Reading over a full collection shows what becomes of the entries that the file does not
  // mention.
  auto leida = incorporadas();
  const auto r = ArchivoConfiguracionReportes::LeerContenido(xml, leida);
  EXPECT_EQ(r.registradas, 105);
  const QStringList claves = leida.Claves();
  ASSERT_EQ(claves.size(), 132);
  EXPECT_EQ(claves.mid(0, 6), (QStringList{QStringLiteral("REPORTES_0"), QStringLiteral("REPORTES_1"),
                                           QStringLiteral("REPORTES_2"), QStringLiteral("REPORTES_3"),
                                           QStringLiteral("REPORTES_5"), QStringLiteral("REPORTES_9")}));
  // The 105 entries read fill positions 0 to 104. The 27 subreports were not in the file, so they
  // stay behind them in their own order, from REPORTES_4 at 105 to REPORTES_129 at 131.
  EXPECT_EQ(claves[104], QStringLiteral("REPORTES_131"));
  EXPECT_EQ(claves[105], QStringLiteral("REPORTES_4"));
  EXPECT_EQ(claves[131], QStringLiteral("REPORTES_129"));
}

// What the stored entry has and the file never holds survives the file.
TEST(ArchivoConfiguracionReportes, LaLecturaConservaDisenoFijoPlantillaYSubreporte) {
  auto c = incorporadas();
  // The first key is in lower case and must still find REPORTES_3, so keys are matched without
  // regard to case.
  const QByteArray xml = documento(
      "<Reporte id=\"reportes_3\" RutaTplWIN=\"/otra/plantilla.vrd\" PrnWIN=\"HP\"/>"
      "<Reporte id=\"REPORTES_5\"/>"
      "<Reporte id=\"REPORTES_0\" RutaTplWIN=\"/mia.vrd\"/>"
      "<Reporte id=\"REPORTES_129\"/>");
  ArchivoConfiguracionReportes::LeerContenido(xml, c);
  const auto tres = *c.Buscar(QStringLiteral("REPORTES_3"));
  // Neither the fixed design nor the default template name is in the file. A reader that replaced
  // the entry with a new one would lose both and make the report modifiable.
  EXPECT_FALSE(tres.EsModificable_Windows);
  EXPECT_EQ(tres.DefaultNombrePlantilla, QStringLiteral("velrpt_Caja_MovimientoCaja"));
  EXPECT_TRUE(tres.RutaPlantilla_Windows.isEmpty());  // a fixed design takes no template
  EXPECT_EQ(tres.NombreImpresora_Windows, QStringLiteral("HP"));
  const auto cinco = *c.Buscar(QStringLiteral("REPORTES_5"));
  EXPECT_FALSE(cinco.EsModificable_Windows);
  EXPECT_EQ(cinco.DefaultNombrePlantilla, QStringLiteral("velrpt_Ventas_ResumenDiario"));
  const auto cero = *c.Buscar(QStringLiteral("REPORTES_0"));
  EXPECT_TRUE(cero.EsModificable_Windows);
  EXPECT_EQ(cero.RutaPlantilla_Windows, QStringLiteral("/mia.vrd"));
  EXPECT_EQ(cero.DefaultNombrePlantilla, QStringLiteral("velrpt_ES_NotaDeEntrada"));
  // The subreport mark is what keeps an entry out of the next file, so losing it on reading would
  // change what is saved.
  EXPECT_TRUE(c.Buscar(QStringLiteral("REPORTES_129"))->EsSubReporte);
  // Unknown keys are entries of their own, modifiable, without a template.
  ArchivoConfiguracionReportes::LeerContenido(documento("<Reporte id=\"OTRO_x\"/>"), c);
  EXPECT_TRUE(c.Buscar(QStringLiteral("OTRO_x"))->EsModificable_Windows);
  EXPECT_EQ(c.Claves().first(), QStringLiteral("OTRO_x"));
}

// Each case reads a single element into an empty collection and looks at the entry it produced,
// which shows how a missing, odd or out-of-range value is settled without the element being
// rejected.
TEST(ArchivoConfiguracionReportes, LosValoresSeLeenComoSiempre) {
  struct Caso {
    const char* nombre;
    const char* elemento;
    std::function<void(const typeConfiguracionReporte&)> comprobar;
  };
  const Caso casos[] = {
      {"sin id", "<Reporte Nombre=\"x\"/>",
       [](const auto& t) {
         // An element without an id is not dropped: it becomes an entry under the key "_".
         // Attributes it lacks take their defaults, here -3 for the quality and 66 for the page
         // height.
         EXPECT_EQ(t.Clave, QStringLiteral("_"));
         EXPECT_TRUE(t.EsModificable_Windows);
         EXPECT_EQ(t.CalidadImpresion_Windows, -3);
         EXPECT_EQ(t.PaginaDOS_AlturaPagina, 66);
       }},
      {"sin impresora gráfica", "<Reporte id=\"A\" PreferirBandeja_Windows=\"4\" PreferirTamanoPapel_Windows=\"5\" "
                                 "PreferirOrientacion_Windows=\"6\"/>",
       [](const auto& t) {
         // Bin, paper and orientation belong to a named printer. With no PrnWIN the 4, 5 and 6 of
         // the file are discarded.
         EXPECT_EQ(t.PreferirBandeja_Windows, -1);
         EXPECT_EQ(t.PreferirTamanoPapel_Windows, -1);
         EXPECT_EQ(t.PreferirOrientacion_Windows, -1);
       }},
      {"impresora sin bandeja", "<Reporte id=\"A\" PrnWIN=\"HP\" PreferirTamanoPapel_Windows=\"5\"/>",
       [](const auto& t) {
         // With a printer named, a value that is present is kept, and each one that is missing
         // becomes -1 on its own.
         EXPECT_EQ(t.PreferirBandeja_Windows, -1);
         EXPECT_EQ(t.PreferirTamanoPapel_Windows, 5);
         EXPECT_EQ(t.PreferirOrientacion_Windows, -1);
       }},
      {"calidad 0", "<Reporte id=\"A\" CalidadImpresion_Windows=\"0\"/>",
       [](const auto& t) { EXPECT_EQ(t.CalidadImpresion_Windows, -3); }},
      {"calidad -7", "<Reporte id=\"A\" CalidadImpresion_Windows=\"-7\"/>",
       [](const auto& t) { EXPECT_EQ(t.CalidadImpresion_Windows, -3); }},
      {"calidad -1", "<Reporte id=\"A\" CalidadImpresion_Windows=\"-1\"/>",
       [](const auto& t) { EXPECT_EQ(t.CalidadImpresion_Windows, -1); }},
      {"1 en hojas sueltas y en modo texto", "<Reporte id=\"A\" DOS_HojasSueltas=\"1\" ModoDOS=\"1\"/>",
       [](const auto& t) {
         // The two flags read a 1 differently: for loose sheets it does not count as true, while
         // for the text mode it does. Sharing one conversion between them would change one of the
         // two.
         EXPECT_FALSE(t.PaginaDOS_HojasSueltas);
         EXPECT_TRUE(t.Soporta_ModoImpresora_DOS);
       }},
      {"palabras", "<Reporte id=\"A\" ModoWIN=\"False\" DOSPausaPaginas=\"True\" ModoDOS=\"0\"/>",
       [](const auto& t) {
         // The words True and False are accepted as well as the numbers.
         EXPECT_FALSE(t.Soporta_ModoImpresora_Windows);
         EXPECT_TRUE(t.PaginaDOS_PausaEntrePaginas);
         EXPECT_FALSE(t.Soporta_ModoImpresora_DOS);
       }},
      {"copias sin intercalar", "<Reporte id=\"A\" CopiasIntercaladas_DOS=\"1\" NumeroCopias_Windows=\"3\"/>",
       [](const auto& t) {
         // Collated copies follow the loose-sheets rule, so a 1 is false.
         EXPECT_FALSE(t.CopiasIntercaladas_DOS);
         EXPECT_EQ(t.NumeroCopias_Windows, 3);
       }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    ColeccionConfiguraciones c;
    const auto r = ArchivoConfiguracionReportes::LeerContenido(documento(caso.elemento), c);
    EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    ASSERT_EQ(c.Cantidad(), 1);
    caso.comprobar(c.Entradas().first());
  }
}

// Each content is written to a real file and read over the built-in entries. Whatever is wrong
// with it, the 132 built-in keys must still be there afterwards.
TEST(ArchivoConfiguracionReportes, UnArchivoHostilSeAnotaYLasIncorporadasQuedan) {
  struct Caso {
    const char* nombre;
    QByteArray contenido;
    int registradas;  // taken from the file
    bool conError;
  };
  // A bad value costs its own element and no more: of reports 1, 2 and 9 the middle one has "6x"
  // as height, so two are registered and the error is still reported. A number too large for an
  // integer and a mode outside the known ones are refused the same way. A root without elements is
  // valid, but a file of zero bytes is an error.
  const Caso casos[] = {
      {"solo la declaración y la raíz", documento(""), 0, false},
      {"bytes sin sentido", QByteArray("\x00\xff\xfe garbage <<<", 15), 0, true},
      {"cortado a la mitad", QByteArrayLiteral("<?xml version=\"1.0\"?><Reportes><Reporte id=\"REPORTES_1\""), 0, true},
      {"vacío", QByteArray(), 0, true},
      {"número que no es número",
       documento("<Reporte id=\"REPORTES_1\" PrnDOS=\"bien\"/><Reporte id=\"REPORTES_2\" DOS_AlturaPagina=\"6x\"/>"
                 "<Reporte id=\"REPORTES_9\" PrnDOS=\"también\"/>"),
       2, true},
      {"número enorme", documento("<Reporte id=\"REPORTES_1\" EmulacionDOS=\"99999999999999999999\"/>"), 0, true},
      {"modo que no existe", documento("<Reporte id=\"REPORTES_1\" SeleccionModo=\"7\"/>"), 0, true},
      {"entidades externas",
       QByteArrayLiteral("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                         "<Reportes><Reporte id=\"&x;\"/></Reportes>"),
       1, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("Zel_Reportes.dat"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(caso.contenido);
    f.close();
    auto c = incorporadas();
    // Installed after the file has been prepared, so it collects what the reading says and nothing
    // earlier.
    Avisos avisos;
    const auto r = ArchivoConfiguracionReportes::Leer(ruta, c);
    EXPECT_EQ(r.registradas, caso.registradas);
    EXPECT_EQ(!r.error.isEmpty(), caso.conError) << r.error.toStdString();
    // The warning has to name the file, or the user could not tell which one to look at.
    if (caso.conError) EXPECT_TRUE(avisos.todo().contains(ruta)) << avisos.todo().toStdString();
    // At least 132 and not exactly, because the element with the entity may add an entry under a
    // key of its own.
    EXPECT_GE(c.Cantidad(), 132);
    for (int n = 0; n < 132; ++n) EXPECT_TRUE(c.Contiene(ConfiguracionesPredeterminadas::ClaveReporte(n))) << n;
    // The entity points to a system file, and its text must not turn up in a key: the element is
    // registered without the entity being replaced by that content.
    for (const auto& clave : c.Claves()) EXPECT_FALSE(clave.contains(QStringLiteral("root:"))) << clave.toStdString();
  }
}

// A missing file is normal, as on a first run: leido is false, but there is neither an error nor a
// warning. An empty file, in contrast, does count as an error.
TEST(ArchivoConfiguracionReportes, SinArchivoNoHayNadaQueLeer) {
  QTemporaryDir dir;
  auto c = incorporadas();
  Avisos avisos;
  const auto r = ArchivoConfiguracionReportes::Leer(dir.filePath(QStringLiteral("no.dat")), c);
  EXPECT_FALSE(r.leido);
  EXPECT_TRUE(r.error.isEmpty());
  EXPECT_TRUE(avisos.todo().isEmpty());
  EXPECT_EQ(c.Cantidad(), 132);
}

TEST(ArchivoConfiguracionReportes, SeGuardaSoloSiSeModificoYUnFalloSeDiceConLaRuta) {
  QTemporaryDir dir;
  // The folder "sub" does not exist yet, so the save has to create it as well as the file.
  const QString ruta = dir.filePath(QStringLiteral("sub/Zel_Reportes.dat"));
  auto estado = EstadoReportes::Adquirir(nullptr);
  estado->Configuraciones() = incorporadas();
  // The mark is cleared by hand so that the first save starts from a state known to be unmodified.
  estado->ConfiguracionModificada(false);
  // Collects the message boxes in place of showing them, so a failed save does not stop the test
  // waiting for a click.
  MensajesGuionados mensajes;
  // Having nothing to save counts as success, although no file appears.
  EXPECT_TRUE(ArchivoConfiguracionReportes::GuardarConfiguracionReportes(*estado, ruta, QStringLiteral("Velmora")));
  EXPECT_FALSE(QFile::exists(ruta));

  estado->ConfiguracionModificada(true);
  EXPECT_TRUE(ArchivoConfiguracionReportes::GuardarConfiguracionReportes(*estado, ruta, QStringLiteral("Velmora")));
  EXPECT_TRUE(QFile::exists(ruta));
  // A successful save clears the mark, so the next one would write nothing.
  EXPECT_FALSE(estado->ConfiguracionModificada());
  EXPECT_TRUE(mensajes.preguntas().empty());

  // A folder where the file should be: it cannot be written.
  const QString malo = dir.filePath(QStringLiteral("carpeta"));
  ASSERT_TRUE(QDir().mkpath(malo));
  // The save above cleared the mark; without setting it again the bad path would never be tried
  // and the call would return true.
  estado->ConfiguracionModificada(true);
  EXPECT_FALSE(ArchivoConfiguracionReportes::GuardarConfiguracionReportes(*estado, malo, QStringLiteral("Velmora")));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Error al intentar guardar las opciones del reporte.\r\n\r\n"
                                                    "Favor verifique el acceso a la siguiente ruta/archivo:\r\n") +
                                         QDir::toNativeSeparators(malo));
  // The style may combine the icon with other flags, so only the critical bits are compared.
  EXPECT_EQ(mensajes.ultima().estilo & vb::Critical, vb::Critical);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
  // After a failure the changes are still pending, and the mark must stay so that a later save
  // tries again.
  EXPECT_TRUE(estado->ConfiguracionModificada());
}

// Another program that holds the lock keeps this one from writing; the old
// file stays whole, and a lock left by a program that died is taken over.
TEST(ArchivoConfiguracionReportes, ElBloqueoDeOtroProgramaSeRespeta) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("Zel_Reportes.dat"));
  ColeccionConfiguraciones viejo;
  viejo.Registrar(completo());
  ASSERT_TRUE(ArchivoConfiguracionReportes::Escribir(ruta, viejo));
  // The bytes are kept before anyone competes for the file, to prove later that the refused write
  // did not touch it.
  const QByteArray antes = [&] {
    QFile f(ruta);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();

  // The pipe puts the two processes in order: the parent waits in read until the child says
  // whether it has the lock. Without it the parent could write before the lock was taken.
  int tubo[2];
  ASSERT_EQ(pipe(tubo), 0);
  const pid_t hijo = fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    // The name must be the one Escribir uses, the path with .lock added; with another name the two
    // would never meet.
    QLockFile cerrojo(ruta + QStringLiteral(".lock"));
    const char r = cerrojo.tryLock(1000) ? 'T' : 'N';
    (void)!write(tubo[1], &r, 1);
    // The child keeps the lock while it sleeps here, until the parent kills it.
    pause();
    _exit(0);
  }
  char r = 0;
  ASSERT_EQ(read(tubo[0], &r, 1), 1);
  ASSERT_EQ(r, 'T');
  QString error;
  // It waits 300 ms at most. The holder is alive, so its lock may not be taken over and the write
  // has to give up with an error.
  EXPECT_FALSE(ArchivoConfiguracionReportes::Escribir(ruta, incorporadas(), &error, 300));
  EXPECT_FALSE(error.isEmpty());
  {
    QFile f(ruta);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), antes);
  }
  // SIGKILL lets no destructor run, so the lock file stays on disk, just as after a crash.
  kill(hijo, SIGKILL);
  int estado = 0;
  // The child must be collected before the next write. Until then it remains as a zombie whose
  // process number still exists, and QLockFile would take the owner to be alive.
  waitpid(hijo, &estado, 0);
  close(tubo[0]);
  close(tubo[1]);
  EXPECT_TRUE(ArchivoConfiguracionReportes::Escribir(ruta, incorporadas(), &error, 3000)) << error.toStdString();
  ColeccionConfiguraciones leida;
  EXPECT_EQ(ArchivoConfiguracionReportes::Leer(ruta, leida).registradas, 105);
}

// Two programs saving at once: every read sees one whole file, never a mix,
// and the last one written wins whole.
TEST(ArchivoConfiguracionReportes, DosProgramasGuardandoALaVezNoSeMezclan) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("Zel_Reportes.dat"));
  ColeccionConfiguraciones a = incorporadas(QStringLiteral("ve"));
  ColeccionConfiguraciones b;
  for (int i = 0; i < 300; ++i) {
    auto t = completo();
    // Each record needs its own key; registered under one key they would not add up to 300
    // entries, and the second document has to be clearly different from the first.
    t.Clave = QStringLiteral("OTRO_%1").arg(i);
    b.Registrar(t);
  }
  // Both documents are composed before the fork and serve as the only two contents a reader may
  // ever find.
  const QByteArray docA = ArchivoConfiguracionReportes::Componer(a);
  const QByteArray docB = ArchivoConfiguracionReportes::Componer(b);
  ASSERT_NE(docA, docB);

  pid_t hijos[2];
  for (int k = 0; k < 2; ++k) {
    hijos[k] = fork();
    ASSERT_GE(hijos[k], 0);
    if (hijos[k] == 0) {
      bool bien = true;
      // Escribir stands before the && so that it runs on every turn; with bien first, one failure
      // would skip the remaining writes. The 20 seconds leave room to wait for the other process.
      for (int i = 0; i < 40; ++i) bien = ArchivoConfiguracionReportes::Escribir(ruta, k == 0 ? a : b, nullptr, 20000) && bien;
      // _exit skips the destructors inherited from the parent; a normal return would let the
      // child's copy of QTemporaryDir delete the folder that is still in use.
      _exit(bien ? 0 : 1);
    }
  }
  int lecturas = 0;
  // The reader takes no lock, on purpose: a whole file must be seen even by a program that knows
  // nothing of it. This holds only if the new content replaces the old in one step.
  for (int i = 0; i < 400; ++i) {
    QFile f(ruta);
    // Until the first write is finished there is no file, and that turn is simply skipped.
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QByteArray leido = f.readAll();
    ++lecturas;
    EXPECT_TRUE(leido == docA || leido == docB) << "a mixed or partial file of " << leido.size() << " bytes";
    // Leaves the loop but not the test, so the children are still waited for below.
    if (HasFailure()) break;
  }
  for (pid_t h : hijos) {
    int estado = 0;
    waitpid(h, &estado, 0);
    // The exit status is meaningful only if the process ended by itself, so WIFEXITED is asked
    // first. A 0 means that all 40 writes of that child succeeded.
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
  }
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray final = f.readAll();
  EXPECT_TRUE(final == docA || final == docB);
  // No half-written copy or lock is left behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Zel_Reportes.dat")});
}

}  // namespace
