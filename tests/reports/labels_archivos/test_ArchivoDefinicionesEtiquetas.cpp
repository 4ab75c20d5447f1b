// The label definition files: the layout they are written in (read back by
// a reader of its own), what a reader takes from a file and what it refuses
// without touching the caller's record, the file of each label nature, the
// configuration right, the message of a failed save and a program killed
// while it saves.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QXmlStreamReader>

#include <utility>
#include <vector>

#include "AplicacionReportesDePrueba.h"
#include "MensajesGuionados.h"
#include "labels/ArchivoDefinicionesEtiquetas.h"
#include "labels/clsEtiquetas.h"

namespace {

using Atributos = std::vector<std::pair<QString, QString>>;

// What a plain XML reader sees in a written file: whether it opened with a
// declaration, the root's name and attributes, each child's name and
// attributes, in document order.
struct Documento {
  bool declaracion = false;
  QString raiz;
  Atributos atributosRaiz;
  std::vector<std::pair<QString, Atributos>> hijos;
};

// Keeps the attributes in the order they were written, so the tests can compare whole lists and
// pick one attribute by its position.
Atributos atributos(const QXmlStreamReader& r) {
  Atributos a;
  for (const QXmlStreamAttribute& x : r.attributes()) a.emplace_back(x.name().toString(), x.value().toString());
  return a;
}

// Follows the depth of the elements: 1 is the root, 2 a definition. A deeper element or text that
// is not white space is reported as a failure, but the walk goes on and the caller still gets what
// was found.
Documento leer(const QByteArray& datos) {
  Documento d;
  QXmlStreamReader r(datos);
  int profundidad = 0;
  while (!r.atEnd()) {
    switch (r.readNext()) {
      case QXmlStreamReader::StartDocument:
        // The reader reports a start of document even for a file without a declaration; only the
        // version tells them apart, as it is empty then.
        d.declaracion = !r.documentVersion().isEmpty();
        break;
      case QXmlStreamReader::StartElement:
        if (++profundidad == 1) {
          d.raiz = r.name().toString();
          d.atributosRaiz = atributos(r);
        } else if (profundidad == 2) {
          d.hijos.emplace_back(r.name().toString(), atributos(r));
        } else {
          ADD_FAILURE() << "nested element " << r.name().toString().toStdString();
        }
        break;
      case QXmlStreamReader::EndElement:
        --profundidad;
        break;
      case QXmlStreamReader::Characters:
        // Line breaks between elements are allowed, so only other characters count as text.
        if (!r.isWhitespace()) ADD_FAILURE() << "text in the document";
        break;
      default:
        break;
    }
  }
  // A parse error also ends the loop, since atEnd() turns true on it; without this check a
  // document cut short would pass for a shorter one.
  EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
  return d;
}

// A missing file and an empty one both give an empty array; tests that must tell them apart ask
// QFile::exists.
QByteArray contenido(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// The assertion leaves only this helper, not the test that called it, and it needs a function that
// returns void. The data reaches the disk when f is destroyed, before the caller goes on.
void escribirArchivo(const QString& ruta, const QByteArray& datos) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(datos);
}

// A record whose fields differ from one another where it matters: a negative number, a zero, two
// measures ending in one half, and a printer name with accents, quotes and an ampersand that XML
// must escape. The halves do not survive writing (40.5 is written as 40), so a test that reads the
// record back and compares it must first make them whole.
typeModoImpresionEtiquetas paginaDePrueba() {
  typeModoImpresionEtiquetas t;
  t.MaxColumnasPorPagina = 3;
  t.MaxFilasPorPagina = 8;
  t.EsFormaContinua = -2;
  t.vOffSetX = 0;
  t.vOffSetY = 150;
  t.SeparacionVertical = 2.5f;
  t.SeparacionHorizontal = 200;
  t.AnchoImpresion = 40.5f;
  t.AlturaImpresion = 2120;
  t.TrabajosSeparados = true;
  t.Papel_Tamano = 9;
  t.NombreImpresora = QStringLiteral("Oficina «Ñandú» & \"A4\"");
  t.BandejaImpresora = 15;
  return t;
}

// A native definition whose description needs escaping. An inactive one gets a null printer name,
// which QString holds equal to the empty text read back from the file.
typeModoImpresionEtiquetasN nativa(const QString& nombre, bool activo, qint32 emulacion) {
  typeModoImpresionEtiquetasN t;
  t.Nombre = nombre;
  t.Lenguaje = QStringLiteral("EPL2");
  t.Descripcion = QStringLiteral("Etiqueta de góndola <2x1>");
  t.Ancho = QStringLiteral("2,25 cm");
  t.Alto = QStringLiteral("0,75 cm");
  t.UbicacionArchivo = QStringLiteral("/srv/plantillas/") + nombre + QStringLiteral(".prn");
  t.Activo = activo;
  t.NombreImpresora = activo ? QStringLiteral("Zebra") : QString();
  t.Emulacion = emulacion;
  return t;
}

// Compares the measures exactly, with no tolerance, so 40.5 and the 40 it is written as are
// different records.
bool igual(const typeModoImpresionEtiquetas& a, const typeModoImpresionEtiquetas& b) {
  return a.MaxColumnasPorPagina == b.MaxColumnasPorPagina && a.MaxFilasPorPagina == b.MaxFilasPorPagina &&
         a.EsFormaContinua == b.EsFormaContinua && a.vOffSetX == b.vOffSetX && a.vOffSetY == b.vOffSetY &&
         a.SeparacionVertical == b.SeparacionVertical && a.SeparacionHorizontal == b.SeparacionHorizontal &&
         a.AnchoImpresion == b.AnchoImpresion && a.AlturaImpresion == b.AlturaImpresion &&
         a.TrabajosSeparados == b.TrabajosSeparados && a.Papel_Tamano == b.Papel_Tamano &&
         a.NombreImpresora == b.NombreImpresora && a.BandejaImpresora == b.BandejaImpresora;
}

bool igual(const typeModoImpresionEtiquetasN& a, const typeModoImpresionEtiquetasN& b) {
  return a.Nombre == b.Nombre && a.Lenguaje == b.Lenguaje && a.Descripcion == b.Descripcion && a.Ancho == b.Ancho &&
         a.Alto == b.Alto && a.UbicacionArchivo == b.UbicacionArchivo && a.Activo == b.Activo &&
         a.NombreImpresora == b.NombreImpresora && a.Emulacion == b.Emulacion;
}

// Entry 0 is compared as well, so a reader that touches the unused first place of the list is
// noticed.
bool igual(const QList<typeModoImpresionEtiquetasN>& a, const QList<typeModoImpresionEtiquetasN>& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (!igual(a[i], b[i])) return false;
  return true;
}

// Wraps the given children in a declaration and a root. The root says cantidad 1 however many
// children follow; the cases with none, two or five of them therefore show that the readers count
// the elements and not this attribute.
QByteArray xml(const char* cuerpo) {
  return QByteArray("<?xml version=\"1.0\"?>\n<ETIQUETAS version=\"1.0\" cantidad=\"1\">") + cuerpo +
         "</ETIQUETAS>\n";
}

TEST(ArchivoDefinicionesEtiquetas, TheGraphicFileKeepsItsLayout) {
  const Documento d = leer(ArchivoDefinicionesEtiquetas::Componer(paginaDePrueba()));
  EXPECT_TRUE(d.declaracion);
  EXPECT_EQ(d.raiz, QStringLiteral("ETIQUETAS"));
  // Only the shape of the version is fixed, digits on both sides of one point such as "1.0", so
  // that a new version number does not break the test.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+$")).match(ArchivoDefinicionesEtiquetas::Version()).hasMatch());
  EXPECT_EQ(d.atributosRaiz, (Atributos{{"version", ArchivoDefinicionesEtiquetas::Version()}, {"cantidad", "1"}}));
  ASSERT_EQ(d.hijos.size(), 1u);
  EXPECT_EQ(d.hijos[0].first, QStringLiteral("definicion_etiqueta"));
  // The order counts too, since the lists are compared place by place. The halves have gone to the
  // even neighbour (40.5 to "40", 2.5 to "2") and a true TrabajosSeparados is written as "-1".
  const Atributos esperados{
      {"id", "1"},
      {"NombreEtiqueta", "(Predeterminado)"},
      {"AlturaImpresion", "2120"},
      {"AnchoImpresion", "40"},
      {"BandejaImpresora", "15"},
      {"EsFormaContinua", "-2"},
      {"MaxColumnasPorPagina", "3"},
      {"MaxFilasPorPagina", "8"},
      {"NombreImpresora", QStringLiteral("Oficina «Ñandú» & \"A4\"")},
      {"Papel_Tamano", "9"},
      {"SeparacionHorizontal", "200"},
      {"SeparacionVertical", "2"},
      {"TrabajosSeparados", "-1"},
      {"vOffSetX", "0"},
      {"vOffSetY", "150"},
  };
  EXPECT_EQ(d.hijos[0].second, esperados);

  typeModoImpresionEtiquetas falso = paginaDePrueba();
  falso.TrabajosSeparados = false;
  // Place 12, counted from id at 0, is TrabajosSeparados.
  EXPECT_EQ(leer(ArchivoDefinicionesEtiquetas::Componer(falso)).hijos[0].second[12],
            (std::pair<QString, QString>{"TrabajosSeparados", "0"}));
}

// The measures keep whole hundredths of a millimetre, halves to even.
TEST(ArchivoDefinicionesEtiquetas, MeasuresAreRoundedHalfToEven) {
  // The halves go both ways, 12.5 down to 12 and 13.5 up to 14, which rules out plain rounding up;
  // 2120.49 and 2120.51 stand on each side of a half. The value -0.4 must come out as "0" and not
  // as "-0".
  const struct {
    float valor;
    const char* escrito;
  } casos[] = {{12.5f, "12"}, {13.5f, "14"}, {40.5f, "40"}, {2.5f, "2"}, {0.5f, "0"},   {1.5f, "2"},
               {-2.5f, "-2"}, {-0.4f, "0"}, {2120.49f, "2120"}, {2120.51f, "2121"}, {-3.5f, "-4"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    typeModoImpresionEtiquetas t;
    // Two fields from different places of the record, so the rule is not checked on one attribute
    // alone.
    t.AnchoImpresion = c.valor;
    t.vOffSetY = c.valor;
    const QByteArray datos = ArchivoDefinicionesEtiquetas::Componer(t);
    const Atributos a = leer(datos).hijos.at(0).second;
    // Places 3 and 14 are AnchoImpresion and vOffSetY in the order the graphic file keeps.
    EXPECT_EQ(a[3].second, QString::fromLatin1(c.escrito));
    EXPECT_EQ(a[14].second, QString::fromLatin1(c.escrito));
    typeModoImpresionEtiquetas l;
    ASSERT_TRUE(ArchivoDefinicionesEtiquetas::LeerContenido(datos, l));
    // What comes back is the rounded measure: a record saved with 13.5 is loaded with 14.
    EXPECT_EQ(l.AnchoImpresion, QString::fromLatin1(c.escrito).toFloat());
  }
}

TEST(ArchivoDefinicionesEtiquetas, TheNativeFileKeepsItsLayout) {
  // The list counts from 1: entry 0 is an empty place that is never written. Three entries
  // therefore give cantidad 2, and the id of each definition is its index in the list.
  const QList<typeModoImpresionEtiquetasN> lista{{}, nativa(QStringLiteral("Góndola"), true, 3),
                                                 nativa(QStringLiteral("Caja"), false, -1)};
  const Documento d = leer(ArchivoDefinicionesEtiquetas::ComponerN(lista));
  EXPECT_TRUE(d.declaracion);
  EXPECT_EQ(d.atributosRaiz, (Atributos{{"version", ArchivoDefinicionesEtiquetas::Version()}, {"cantidad", "2"}}));
  ASSERT_EQ(d.hijos.size(), 2u);
  // Here a true value is written as "1", unlike the "-1" of the graphic file, so the two writers
  // cannot share that conversion.
  EXPECT_EQ(d.hijos[0].second, (Atributos{{"id", "1"},
                                          {"Nombre", QStringLiteral("Góndola")},
                                          {"Lenguaje", "EPL2"},
                                          {"Descripcion", QStringLiteral("Etiqueta de góndola <2x1>")},
                                          {"Activo", "1"},
                                          {"Ancho", "2,25 cm"},
                                          {"Alto", "0,75 cm"},
                                          {"UbicacionArchivo", QStringLiteral("/srv/plantillas/Góndola.prn")},
                                          {"Emulacion", "3"},
                                          {"Impresora", "Zebra"}}));
  EXPECT_EQ(d.hijos[1].second[0], (std::pair<QString, QString>{"id", "2"}));
  EXPECT_EQ(d.hijos[1].second[4], (std::pair<QString, QString>{"Activo", "0"}));
  EXPECT_EQ(d.hijos[1].second[8], (std::pair<QString, QString>{"Emulacion", "-1"}));
  // An empty printer is still written as an attribute. Leaving it out would make the reader keep
  // whatever printer the entry had before.
  EXPECT_EQ(d.hijos[1].second[9], (std::pair<QString, QString>{"Impresora", ""}));

  QList<typeModoImpresionEtiquetasN> leida;
  ASSERT_TRUE(ArchivoDefinicionesEtiquetas::LeerContenidoN(ArchivoDefinicionesEtiquetas::ComponerN(lista), leida));
  // The reader starts from an empty list and must rebuild the unused entry 0 too, or the sizes
  // would differ.
  EXPECT_TRUE(igual(leida, lista));
}

// A list without definitions writes a bare root; reading it changes
// nothing and still succeeds.
TEST(ArchivoDefinicionesEtiquetas, AnEmptyListWritesNoDefinition) {
  // Both forms of an empty list count: no entries at all, and only the unused entry 0.
  for (const QList<typeModoImpresionEtiquetasN>& vacia : {QList<typeModoImpresionEtiquetasN>{},
                                                         QList<typeModoImpresionEtiquetasN>{{}}}) {
    const QByteArray datos = ArchivoDefinicionesEtiquetas::ComponerN(vacia);
    const Documento d = leer(datos);
    EXPECT_EQ(d.atributosRaiz[1], (std::pair<QString, QString>{"cantidad", "0"}));
    EXPECT_TRUE(d.hijos.empty());
    // The list read over already has a definition, so a reader that cut it down to the file's
    // count of zero would lose "Previa" and fail here.
    QList<typeModoImpresionEtiquetasN> previa{{}, nativa(QStringLiteral("Previa"), true, 1)};
    const auto antes = previa;
    EXPECT_TRUE(ArchivoDefinicionesEtiquetas::LeerContenidoN(datos, previa));
    EXPECT_TRUE(igual(previa, antes));
  }
}

// What the graphic reader takes from a file over a record that already
// holds values.
TEST(ArchivoDefinicionesEtiquetas, TheGraphicReaderTakesWhatTheFileHolds) {
  const typeModoImpresionEtiquetas previa = paginaDePrueba();
  // Each case gives the children of the root, the change they must make to a filled record and,
  // for one case, what follows the root. The expected record is the old one with cambio applied,
  // so any other field the reader alters also fails the case.
  const struct Caso {
    const char* nombre;
    const char* cuerpo;
    void (*cambio)(typeModoImpresionEtiquetas&);
    const char* despues = "";
  } casos[] = {
      {"every attribute",
       "<definicion_etiqueta id=\"1\" NombreEtiqueta=\"otra\" AlturaImpresion=\"1700\" AnchoImpresion=\"3500\" "
       "BandejaImpresora=\"7\" EsFormaContinua=\"1\" MaxColumnasPorPagina=\"2\" MaxFilasPorPagina=\"0\" "
       "NombreImpresora=\"\" Papel_Tamano=\"256\" SeparacionHorizontal=\"-5\" SeparacionVertical=\"12.5\" "
       "TrabajosSeparados=\"0\" vOffSetX=\"10\" vOffSetY=\"20\"/>",
       [](typeModoImpresionEtiquetas& t) {
         // All the fields get values other than those of paginaDePrueba, so an attribute that was
         // skipped cannot go unnoticed. NombreEtiqueta is in the file too, but has no field to go
         // to.
         t.AlturaImpresion = 1700;
         t.AnchoImpresion = 3500;
         t.BandejaImpresora = 7;
         t.EsFormaContinua = 1;
         t.MaxColumnasPorPagina = 2;
         t.MaxFilasPorPagina = 0;
         // An attribute that is present but empty clears the field; only a missing one keeps it.
         t.NombreImpresora.clear();
         t.Papel_Tamano = 256;
         t.SeparacionHorizontal = -5;
         // The reader takes 12.5 with its fraction. Rounding belongs to Componer alone.
         t.SeparacionVertical = 12.5f;
         t.TrabajosSeparados = false;
         t.vOffSetX = 10;
         t.vOffSetY = 20;
       }},
      {"missing attributes keep the fields", "<definicion_etiqueta id=\"1\" MaxFilasPorPagina=\"4\"/>",
       [](typeModoImpresionEtiquetas& t) { t.MaxFilasPorPagina = 4; }},
      {"no definition 1", "<definicion_etiqueta id=\"2\" MaxFilasPorPagina=\"4\"/>", [](typeModoImpresionEtiquetas&) {}},
      {"an id that only looks like 1", "<definicion_etiqueta id=\"01\" MaxFilasPorPagina=\"4\"/>",
       [](typeModoImpresionEtiquetas&) {}},
      {"the first of two", "<definicion_etiqueta id=\"1\" MaxFilasPorPagina=\"4\"/><definicion_etiqueta id=\"1\" "
                           "MaxFilasPorPagina=\"5\"/>",
       [](typeModoImpresionEtiquetas& t) { t.MaxFilasPorPagina = 4; }},
      {"no definition at all", "", [](typeModoImpresionEtiquetas&) {}},
      {"separate jobs as 1", "<definicion_etiqueta id=\"1\" TrabajosSeparados=\"1\"/>",
       [](typeModoImpresionEtiquetas& t) { t.TrabajosSeparados = true; }},
      {"separate jobs as the word", "<definicion_etiqueta id=\"1\" TrabajosSeparados=\"True\"/>",
       [](typeModoImpresionEtiquetas& t) { t.TrabajosSeparados = true; }},
      {"separate jobs off as the word", "<definicion_etiqueta id=\"1\" TrabajosSeparados=\"false\"/>",
       [](typeModoImpresionEtiquetas& t) { t.TrabajosSeparados = false; }},
      {"separate jobs off as 0", "<definicion_etiqueta id=\"1\" TrabajosSeparados=\"0\"/>",
       [](typeModoImpresionEtiquetas& t) { t.TrabajosSeparados = false; }},
      {"a comment after the root", "<definicion_etiqueta id=\"1\" Papel_Tamano=\"1\"/>",
       [](typeModoImpresionEtiquetas& t) { t.Papel_Tamano = 1; }, "<!-- editado a mano -->\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    typeModoImpresionEtiquetas t = previa;
    // True means that the file is well formed, not that something was taken from it: the cases
    // with no definition 1, or with no definition at all, also succeed and leave the record as it
    // was.
    ASSERT_TRUE(ArchivoDefinicionesEtiquetas::LeerContenido(xml(c.cuerpo) + c.despues, t));
    typeModoImpresionEtiquetas esperada = previa;
    c.cambio(esperada);
    EXPECT_TRUE(igual(t, esperada));
  }
}

// Files that are not ours, or that break the layout: false and the record
// and the list untouched.
TEST(ArchivoDefinicionesEtiquetas, ABrokenFileChangesNothing) {
  // Every entry goes through both readers. The cases about values therefore carry two bad
  // attributes, one that the graphic reader converts and Emulacion for the native one; each reader
  // has to refuse because of its own. For instance, 40000 does not fit in the 16 bits of
  // EsFormaContinua, while Emulacion needs 40000000000 to go beyond its 32.
  const struct {
    const char* nombre;
    QByteArray datos;
  } casos[] = {
      {"empty", ""},
      {"not XML", "EtiquetasW"},
      {"cut short", "<?xml version=\"1.0\"?><ETIQUETAS><definicion_etiqueta id=\"1\" MaxFilasPorPagina=\"4\"/>"},
      {"no declaration", "<ETIQUETAS><definicion_etiqueta id=\"1\" MaxFilasPorPagina=\"4\"/></ETIQUETAS>"},
      {"a comment before the root",
       "<?xml version=\"1.0\"?><!-- x --><ETIQUETAS><definicion_etiqueta id=\"1\" MaxFilasPorPagina=\"4\"/></ETIQUETAS>"},
      {"two roots", xml("<definicion_etiqueta id=\"1\" MaxFilasPorPagina=\"4\"/>") + "<ETIQUETAS/>"},
      {"a child without id", xml("<definicion_etiqueta id=\"1\" MaxFilasPorPagina=\"4\"/><definicion_etiqueta/>")},
      {"text under the root", xml("<definicion_etiqueta id=\"1\" MaxFilasPorPagina=\"4\"/>hola")},
      {"a comment under the root", xml("<definicion_etiqueta id=\"1\" MaxFilasPorPagina=\"4\"/><!-- x -->")},
      {"a whole number that is none", xml("<definicion_etiqueta id=\"1\" MaxFilasPorPagina=\"cuatro\" Emulacion=\"x\"/>")},
      {"a fraction where a whole number goes", xml("<definicion_etiqueta id=\"1\" MaxFilasPorPagina=\"4.5\" Emulacion=\"4.5\"/>")},
      {"beyond 32 bits", xml("<definicion_etiqueta id=\"1\" Papel_Tamano=\"4294967296\" Emulacion=\"4294967296\"/>")},
      {"beyond 16 bits", xml("<definicion_etiqueta id=\"1\" EsFormaContinua=\"40000\" Emulacion=\"40000000000\"/>")},
      {"a measure that is none", xml("<definicion_etiqueta id=\"1\" AnchoImpresion=\"ancho\" Emulacion=\"\"/>")},
      {"an endless measure", xml("<definicion_etiqueta id=\"1\" AnchoImpresion=\"1e400\" Emulacion=\"-\"/>")},
      {"not a number measure", xml("<definicion_etiqueta id=\"1\" vOffSetX=\"nan\" Emulacion=\"nan\"/>")},
      {"separate jobs as a word of no meaning", xml("<definicion_etiqueta id=\"1\" TrabajosSeparados=\"si\" Emulacion=\"si\"/>")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The record is filled, so a partial read would show. In several cases a good definition with
    // MaxFilasPorPagina 4 comes before the fault, and the field must still be 8: nothing may be
    // stored until the whole document is accepted.
    typeModoImpresionEtiquetas t = paginaDePrueba();
    EXPECT_FALSE(ArchivoDefinicionesEtiquetas::LeerContenido(c.datos, t));
    EXPECT_TRUE(igual(t, paginaDePrueba()));
    const QList<typeModoImpresionEtiquetasN> previa{{}, nativa(QStringLiteral("A"), true, 1),
                                                    nativa(QStringLiteral("B"), false, 2)};
    // The native list is held to the same rule: neither its size nor any entry may change on a
    // refusal.
    QList<typeModoImpresionEtiquetasN> l = previa;
    EXPECT_FALSE(ArchivoDefinicionesEtiquetas::LeerContenidoN(c.datos, l));
    EXPECT_TRUE(igual(l, previa));
  }
}

// The native reader: as many entries as elements under the root, each
// found by its id, over what the entry held.
TEST(ArchivoDefinicionesEtiquetas, TheNativeReaderFindsEachDefinitionByItsId) {
  const QList<typeModoImpresionEtiquetasN> previa{{}, nativa(QStringLiteral("A"), true, 1),
                                                  nativa(QStringLiteral("B"), false, 2),
                                                  nativa(QStringLiteral("C"), true, 3)};
  // Here tamano is the size of the list after reading, with the unused entry 0 counted, so it is
  // the number of elements under the root plus one.
  const struct Caso {
    const char* nombre;
    const char* cuerpo;
    qsizetype tamano;
    void (*cambio)(QList<typeModoImpresionEtiquetasN>&);
  } casos[] = {
      {"ids 1 and 3: entry 2 as it was, 3 not read",
       "<definicion_etiqueta id=\"1\" Nombre=\"Uno\"/><definicion_etiqueta id=\"3\" Nombre=\"Tres\"/>", 3,
       [](QList<typeModoImpresionEtiquetasN>& l) { l[1].Nombre = QStringLiteral("Uno"); }},
      {"the first of two of one id",
       "<definicion_etiqueta id=\"1\" Nombre=\"Uno\"/><definicion_etiqueta id=\"1\" Nombre=\"Otro\"/>", 3,
       [](QList<typeModoImpresionEtiquetasN>& l) { l[1].Nombre = QStringLiteral("Uno"); }},
      {"active only as 1",
       "<definicion_etiqueta id=\"1\" Activo=\"true\"/><definicion_etiqueta id=\"2\" Activo=\"1\"/>"
       "<definicion_etiqueta id=\"3\" Activo=\"-1\"/>",
       4,
       [](QList<typeModoImpresionEtiquetasN>& l) {
         // Activo knows a single true value, "1". Both "true" and "-1" switch an active entry off
         // without an error, although TrabajosSeparados in the graphic file takes them as true.
         l[1].Activo = false;
         l[2].Activo = true;
         l[3].Activo = false;
       }},
      {"a definition without printer keeps the entry's",
       "<definicion_etiqueta id=\"1\" Impresora=\"\"/><definicion_etiqueta id=\"2\" Emulacion=\"-7\"/>", 3,
       [](QList<typeModoImpresionEtiquetasN>& l) {
         // The empty Impresora clears the "Zebra" that entry 1 had.
         l[1].NombreImpresora.clear();
         l[2].Emulacion = -7;
       }},
      {"more definitions than entries",
       "<definicion_etiqueta id=\"4\" Nombre=\"Cuatro\" Activo=\"1\"/><definicion_etiqueta id=\"3\"/>"
       "<definicion_etiqueta id=\"2\"/><definicion_etiqueta id=\"1\"/><definicion_etiqueta id=\"5\" "
       "Lenguaje=\"ZPL\"/>",
       6,
       [](QList<typeModoImpresionEtiquetasN>& l) {
         // Five elements give entries 0 to 5, whatever their order in the file. Entries 4 and 5
         // did not exist before, so they start out empty and get only the attributes written; 1 to
         // 3 are found but carry no attributes and stay as they were.
         typeModoImpresionEtiquetasN cuatro;
         cuatro.Nombre = QStringLiteral("Cuatro");
         cuatro.Activo = true;
         typeModoImpresionEtiquetasN cinco;
         cinco.Lenguaje = QStringLiteral("ZPL");
         l[4] = cuatro;
         l[5] = cinco;
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QList<typeModoImpresionEtiquetasN> l = previa;
    ASSERT_TRUE(ArchivoDefinicionesEtiquetas::LeerContenidoN(xml(c.cuerpo), l));
    QList<typeModoImpresionEtiquetasN> esperada = previa;
    // The size changes first, because cambio writes to entries that may lie beyond the old end.
    // Growing adds empty entries, shrinking drops the last ones.
    esperada.resize(c.tamano);
    c.cambio(esperada);
    EXPECT_TRUE(igual(l, esperada));
  }

  // Into an empty list: entry 2 of a file of ids 1 and 3 is an empty one.
  QList<typeModoImpresionEtiquetasN> l;
  ASSERT_TRUE(ArchivoDefinicionesEtiquetas::LeerContenidoN(
      xml("<definicion_etiqueta id=\"1\" Nombre=\"Uno\" Activo=\"1\" Emulacion=\"2\"/>"
          "<definicion_etiqueta id=\"3\" Nombre=\"Tres\"/>"),
      l));
  ASSERT_EQ(l.size(), 3);
  // Entry 0 is created, yet stays empty.
  EXPECT_TRUE(igual(l[0], {}));
  EXPECT_EQ(l[1].Nombre, QStringLiteral("Uno"));
  EXPECT_TRUE(igual(l[2], {}));
}

// The engine over the files of its folder, with the test's grants.
class DefinicionesEnMotor : public ::testing::Test {
 protected:
  // The right is granted before any test saves, because the engine asks for it on each save. A
  // test about refusals takes it away again.
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    app.Conceder(25025);
    motor = std::make_unique<clsEtiquetas>(&app, carpeta.path());
  }
  // The full path of a file in the test's own folder, the same one the engine works in.
  QString ruta(const char* nombre) const { return QDir(carpeta.path()).filePath(QString::fromLatin1(nombre)); }

  QTemporaryDir carpeta;
  MensajesGuionados mensajes;
  AplicacionReportesDePrueba app{nullptr};
  // Declared last so that it is destroyed first: the engine was given a pointer to app, and its
  // folder must still exist while it does.
  std::unique_ptr<clsEtiquetas> motor;
};

TEST_F(DefinicionesEnMotor, APageIsStoredAndReadBack) {
  typeModoImpresionEtiquetas t = paginaDePrueba();
  // Whole measures, because the record is compared exactly after the round trip and 2.5 would come
  // back as 2.
  t.SeparacionVertical = 2;
  t.AnchoImpresion = 40;
  ASSERT_TRUE(motor->GuardarConfiguracionEtiquetas(t));
  // The file holds the bytes of Componer and nothing else, so the tests of the layout also hold
  // for what the engine stores.
  EXPECT_EQ(contenido(ruta("EtiquetasW.dat")), ArchivoDefinicionesEtiquetas::Componer(t));
  typeModoImpresionEtiquetas l;
  ASSERT_TRUE(motor->CargarConfiguracionEtiqueta(l));
  EXPECT_TRUE(igual(l, t));
  // Every load reads the file again.
  escribirArchivo(ruta("EtiquetasW.dat"), xml("<definicion_etiqueta id=\"1\" MaxFilasPorPagina=\"0\"/>"));
  ASSERT_TRUE(motor->CargarConfiguracionEtiqueta(l, true));
  // The stored page had 8 rows. Getting 0 shows that the file changed from outside was read, and
  // that zero is taken as a value and not as a missing one.
  EXPECT_EQ(l.MaxFilasPorPagina, 0);
  // A missing file: false, the record as it was.
  QFile::remove(ruta("EtiquetasW.dat"));
  // Filled again, because the load before this one changed l; the comparison below needs a known
  // record.
  l = t;
  EXPECT_FALSE(motor->CargarConfiguracionEtiqueta(l));
  EXPECT_TRUE(igual(l, t));
  // A load that finds no file is told only by its result; no message is shown to the user.
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// The nature given to each call chooses the file, whatever nature the
// engine holds at that moment: a service list never lands in the item
// labels' file, nor the other way round.
TEST_F(DefinicionesEnMotor, EachNatureHasItsOwnFile) {
  const QList<typeModoImpresionEtiquetasN> articulos{{}, nativa(QStringLiteral("Articulo"), true, 1)};
  const QList<typeModoImpresionEtiquetasN> servicios{{}, nativa(QStringLiteral("Servicio"), true, 2),
                                                     nativa(QStringLiteral("Orden"), false, 3)};
  // The engine is set to the opposite nature before each save. An engine that went by its own
  // nature instead of the argument would write the wrong file.
  motor->NaturalezaEtiqueta(clsEtiquetas::eItem);
  ASSERT_TRUE(motor->GuardarConfiguracionEtiquetasN(servicios, clsEtiquetas::eNumeroSimple));
  EXPECT_FALSE(QFile::exists(ruta("EtiquetasN.dat")));
  EXPECT_EQ(contenido(ruta("EtiquetasNServ.dat")), ArchivoDefinicionesEtiquetas::ComponerN(servicios));

  motor->NaturalezaEtiqueta(clsEtiquetas::eNumeroSimple);
  ASSERT_TRUE(motor->GuardarConfiguracionEtiquetasN(articulos, clsEtiquetas::eItem));
  EXPECT_EQ(contenido(ruta("EtiquetasN.dat")), ArchivoDefinicionesEtiquetas::ComponerN(articulos));
  // Saving the item labels must leave the service file exactly as it was.
  EXPECT_EQ(contenido(ruta("EtiquetasNServ.dat")), ArchivoDefinicionesEtiquetas::ComponerN(servicios));

  // Loading service labels reads their file though the item file exists.
  QList<typeModoImpresionEtiquetasN> l;
  motor->NaturalezaEtiqueta(clsEtiquetas::eItem);
  ASSERT_TRUE(motor->CargarConfiguracionEtiquetaN(l, clsEtiquetas::eNumeroSimple));
  EXPECT_TRUE(igual(l, servicios));
  ASSERT_TRUE(motor->CargarConfiguracionEtiquetaN(l, clsEtiquetas::eItem));
  EXPECT_TRUE(igual(l, articulos));
  // Without an argument the engine's own nature decides, and that is eItem since the line before
  // the loads.
  EXPECT_EQ(motor->NombreArchivoEtiquetaN(), ruta("EtiquetasN.dat"));
  // This form is given a nature but no engine, and still answers with this test's folder: the
  // folder is known to the class and not just to one object, so an engine must have been built
  // first.
  EXPECT_EQ(clsEtiquetas::NombreArchivoEtiquetaN(clsEtiquetas::eNumeroSimple), ruta("EtiquetasNServ.dat"));

  // A missing file: false, the list as it was.
  QFile::remove(ruta("EtiquetasNServ.dat"));
  EXPECT_FALSE(motor->CargarConfiguracionEtiquetaN(l, clsEtiquetas::eNumeroSimple));
  // Here l still holds the item labels from the last good load, which is what the failed one must
  // leave.
  EXPECT_TRUE(igual(l, articulos));
}

// Without the label configuration right neither save writes anything.
TEST_F(DefinicionesEnMotor, SavingNeedsTheConfigurationRight) {
  ASSERT_TRUE(motor->GuardarConfiguracionEtiquetas(paginaDePrueba()));
  // Saved while the right was still granted, so there is a file that a refused save could damage.
  const QByteArray antes = contenido(ruta("EtiquetasW.dat"));
  app.Conceder(25025, false);
  // The count so far includes the save above, so only the questions asked from here on are
  // compared.
  const int preguntas = app.VecesPreguntado(25025);
  typeModoImpresionEtiquetas otra = paginaDePrueba();
  otra.MaxFilasPorPagina = 1;
  EXPECT_FALSE(motor->GuardarConfiguracionEtiquetas(otra));
  EXPECT_FALSE(motor->GuardarConfiguracionEtiquetasN({{}, nativa(QStringLiteral("A"), true, 1)}, clsEtiquetas::eItem));
  EXPECT_FALSE(motor->GuardarConfiguracionEtiquetasN({{}, nativa(QStringLiteral("A"), true, 1)},
                                                     clsEtiquetas::eNumeroSimple));
  // Three refused saves, three questions: each save asks again, and an answer given earlier is not
  // kept.
  EXPECT_EQ(app.VecesPreguntado(25025), preguntas + 3);
  EXPECT_EQ(app.ModuloPreguntado(25025), QStringLiteral("REPORTES"));
  EXPECT_EQ(contenido(ruta("EtiquetasW.dat")), antes);
  // For the native files it is their absence that counts, as contenido could not tell a missing
  // file from an empty one.
  EXPECT_FALSE(QFile::exists(ruta("EtiquetasN.dat")));
  EXPECT_FALSE(QFile::exists(ruta("EtiquetasNServ.dat")));
  // Reading needs no right.
  typeModoImpresionEtiquetas l;
  EXPECT_TRUE(motor->CargarConfiguracionEtiqueta(l));
}

// A folder that cannot be written: the message says so with the file's
// path, under the product's name, and the save is false.
TEST_F(DefinicionesEnMotor, AFailedSaveIsTold) {
  // A file where the data folder should be: nothing can be made below it.
  escribirArchivo(ruta("datos"), "no es una carpeta");
  // The right is still granted, so this save can fail only at the writing. A plain file in the
  // folder's place stops it even for a superuser, whom folder permissions would not hold back.
  clsEtiquetas otro(&app, ruta("datos"));
  const QString archivo = QDir(ruta("datos")).filePath(QStringLiteral("EtiquetasW.dat"));
  EXPECT_FALSE(otro.GuardarConfiguracionEtiquetas(paginaDePrueba()));
  // One failed save gives one message, not one for each step that failed.
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  const auto& m = mensajes.ultima();
  EXPECT_EQ(m.texto, QStringLiteral("No se pudo guardar la configuración de etiquetas.\n\n"
                                    "Verifique que su usuario puede escribir en la carpeta de datos común del "
                                    "programa.\n\n") +
                         QDir::toNativeSeparators(archivo));
  // The style also carries the buttons; the mask 0x70 leaves only the bits of the icon.
  EXPECT_EQ(m.estilo & 0x70, static_cast<int>(vb::Critical));
  EXPECT_EQ(m.titulo, QStringLiteral("Velmora"));

  EXPECT_FALSE(otro.GuardarConfiguracionEtiquetasN({{}, nativa(QStringLiteral("A"), true, 1)},
                                                   clsEtiquetas::eNumeroSimple));
  ASSERT_EQ(mensajes.preguntas().size(), 2u);
  // The path at the end must be that of the file chosen by the nature, not the one from the
  // earlier message.
  EXPECT_TRUE(mensajes.ultima().texto.endsWith(
      QDir::toNativeSeparators(QDir(ruta("datos")).filePath(QStringLiteral("EtiquetasNServ.dat")))));
  // The file that stood in the way is neither replaced nor emptied by the attempts.
  EXPECT_EQ(contenido(ruta("datos")), QByteArray("no es una carpeta"));
}

// Builds entry 0 empty and then as many definitions as asked, with names that begin with the
// prefix. The 200 letters in each description make the document large, over 600000 bytes for 3000
// entries, so that a save takes long enough to be caught halfway.
QList<typeModoImpresionEtiquetasN> listaGrande(const QString& prefijo, int cantidad) {
  QList<typeModoImpresionEtiquetasN> l{{}};
  for (int i = 1; i <= cantidad; ++i) {
    typeModoImpresionEtiquetasN t = nativa(prefijo + QString::number(i), i % 2 == 0, i);
    t.Descripcion = QString(200, QLatin1Char('x'));
    l << t;
  }
  return l;
}

// A program killed while it saves, again and again, leaves either the old
// file or the new one, whole and readable.
TEST_F(DefinicionesEnMotor, KilledWhileSavingLeavesAWholeFile) {
  // The two lists differ in names and in length, so a mixture of both documents, or one cut short,
  // equals neither.
  const QList<typeModoImpresionEtiquetasN> vieja = listaGrande(QStringLiteral("Vieja"), 3000);
  const QList<typeModoImpresionEtiquetasN> nueva = listaGrande(QStringLiteral("Nueva"), 4000);
  const QByteArray docVieja = ArchivoDefinicionesEtiquetas::ComponerN(vieja);
  const QByteArray docNueva = ArchivoDefinicionesEtiquetas::ComponerN(nueva);
  const QString archivo = ruta("EtiquetasN.dat");
  for (int vuelta = 0; vuelta < 6; ++vuelta) {
    SCOPED_TRACE(vuelta);
    // Every round begins with the old file. If the last one had left the new file, the wait below
    // would end at once, before this round's child had saved anything.
    ASSERT_TRUE(motor->GuardarConfiguracionEtiquetasN(vieja, clsEtiquetas::eItem));
    // The child gets its own copy of the engine and of the two lists, all built before this point,
    // and works on the same file.
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
      // Never outlives the test, whatever happens to it.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      // There is no way out of this loop but the signal, so the child never runs the rest of the
      // test or reports results of its own. Going back and forth between the documents keeps a
      // replacement under way nearly all the time.
      for (;;) {
        motor->GuardarConfiguracionEtiquetasN(nueva, clsEtiquetas::eItem);
        motor->GuardarConfiguracionEtiquetasN(vieja, clsEtiquetas::eItem);
      }
    }
    // Once the child has replaced the file at least once, kill it at some
    // moment of a later save.
    QElapsedTimer reloj;
    // The wait is limited to 20 seconds, so a child that never manages to save cannot hang the
    // test.
    reloj.start();
    while (contenido(archivo) != docNueva && reloj.elapsed() < 20000) QThread::usleep(200);
    // The pause grows with each round, from 1000 microseconds to 2700 and up to 9500 in the sixth,
    // so the kills fall at different points of a save.
    QThread::usleep(static_cast<unsigned long>(1000 + vuelta * 1700));
    kill(hijo, SIGKILL);
    int estado = 0;
    // Only after the child has been waited for is it certain that nobody writes any more; reading
    // the file earlier could catch a replacement still going on.
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    // The child must have ended by a signal. An exit of its own would mean that no save was
    // interrupted.
    ASSERT_TRUE(WIFSIGNALED(estado));
    const QByteArray queda = contenido(archivo);
    // The comparison is by whole content. The size in the message helps to tell an empty or cut
    // file from one with other content.
    EXPECT_TRUE(queda == docVieja || queda == docNueva) << "size " << queda.size();
    QList<typeModoImpresionEtiquetasN> l;
    // The engine itself must also be able to load what is left, without any repair after the kill.
    ASSERT_TRUE(motor->CargarConfiguracionEtiquetaN(l, clsEtiquetas::eItem));
    EXPECT_TRUE(igual(l, vieja) || igual(l, nueva));
  }
}

}  // namespace
