// The transport document writer: its states, its identifier across
// documents, the values AgregarNodo writes and one whole document byte for
// byte against its reference file.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "transporte/XMLUtil.h"
#include "transporte/clsDatosTransporteXMLSalida.h"

namespace {
// Drives the transport writer through its public calls and checks both the live pugixml tree and
// the bytes it serializes to. Each test makes its own writer, gives it a class with NuevoDocumento
// before using the tree, and takes the document from XD() as a shared pointer. The whole-document
// test also needs a reference file under DATOS_TRANSPORTE. If that file cannot be opened, this
// loader records a failure and returns an empty array, so the comparison that follows fails as
// well.
QByteArray referencia(const char* nombre) {
  QFile f(QStringLiteral(DATOS_TRANSPORTE "/") + QString::fromLatin1(nombre));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre;
  return f.readAll();
}

TEST(TransporteXML, UnEscritorNuevoNoTieneDocumentoYUnaClaseVaciaNoLoCambia) {
  clsDatosTransporteXMLSalida w;
  EXPECT_FALSE(w.DocumentoCargado());
  EXPECT_FALSE(w.NodoContenido());
  EXPECT_EQ(w.XD(), nullptr);
  EXPECT_TRUE(w.Clase().isEmpty());
  // The identifier exists before any document does: braces around upper-case hexadecimal groups of
  // 8, 4, 4, 4 and 12 digits.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$"))
                  .match(w.Instancia())
                  .hasMatch())
      << w.Instancia().toStdString();
  EXPECT_FALSE(w.NuevoDocumento(QString()));
  EXPECT_FALSE(w.DocumentoCargado());
  ASSERT_TRUE(w.NuevoDocumento(QStringLiteral("A")));
  // An empty class is also refused once a document exists, and the refusal must leave that
  // document and its class in place.
  EXPECT_FALSE(w.NuevoDocumento(QString()));
  EXPECT_EQ(w.Clase(), QStringLiteral("A"));
  EXPECT_TRUE(w.DocumentoCargado());
}

TEST(TransporteXML, DosDocumentosDeUnEscritorCompartenInstanciaYElSegundoReemplaza) {
  clsDatosTransporteXMLSalida w;
  ASSERT_TRUE(w.NuevoDocumento(QStringLiteral("ConteoArticulos")));
  // Holding this pointer keeps the first document alive after the writer moves on, so the two
  // addresses can be compared and the old tree can still be read.
  const std::shared_ptr<pugi::xml_document> primero = w.XD();
  ASSERT_TRUE(w.NuevoDocumento(QStringLiteral("DC_DefinicionItems")));
  const std::shared_ptr<pugi::xml_document> segundo = w.XD();
  EXPECT_NE(primero, segundo);
  EXPECT_EQ(w.Clase(), QStringLiteral("DC_DefinicionItems"));
  // The first document must still say ConteoArticulos, which shows that the second call built a
  // new tree and did not rewrite the old one.
  for (const auto& [doc, clase] : {std::pair{primero, "ConteoArticulos"}, std::pair{segundo, "DC_DefinicionItems"}}) {
    const pugi::xml_node meta = doc->child("TransporteVelmoraSystems").child("Meta");
    EXPECT_EQ(QString::fromUtf8(meta.child_value("Instancia")), w.Instancia());
    EXPECT_STREQ(meta.child_value("Clase"), clase);
  }
  EXPECT_NE(clsDatosTransporteXMLSalida().Instancia(), w.Instancia());
}

TEST(TransporteXML, LosValoresSeEscribenComoTexto) {
  struct Caso {
    QVariant valor;
    const char* texto;
  };
  // Null and empty values give an empty element, booleans are capitalised, and -9000000000 lies
  // outside the 32-bit range. Text keeps its outer spaces and leading zeros.
  const Caso casos[] = {{QVariant(), ""},
                        {QVariant(QMetaType(QMetaType::QString)), ""},
                        {QString(), ""},
                        {42, "42"},
                        {qint64(-9000000000), "-9000000000"},
                        {true, "True"},
                        {false, "False"},
                        {QStringLiteral(" 007 "), " 007 "},
                        {QStringLiteral("Tornillo 3/8\" & <tuerca>"), "Tornillo 3/8\" & <tuerca>"}};
  for (const Caso& c : casos) {
    pugi::xml_document d;
    pugi::xml_node raiz = d.append_child("r");
    const pugi::xml_node n = XMLUtil::AgregarNodo(d, raiz, QStringLiteral("v"), c.valor);
    // The returned handle is the element just appended, in last place under its parent.
    EXPECT_EQ(n, raiz.last_child());
    // Written out and read back, the text is the same.
    pugi::xml_document leido;
    const QByteArray bytes = XMLUtil::Serializar(d);
    ASSERT_TRUE(leido.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size())));
    EXPECT_STREQ(leido.child("r").child_value("v"), c.texto) << c.texto;
  }
}

TEST(TransporteXML, UnDocumentoCompletoComoSuReferencia) {
  std::shared_ptr<pugi::xml_document> doc;
  QString instancia;
  {
    // The inner scope destroys the writer before anything is serialized, so the identifier and the
    // document pointer are copied out first.
    clsDatosTransporteXMLSalida w;
    ASSERT_TRUE(w.NuevoDocumento(QStringLiteral("DC_DefinicionItems")));
    instancia = w.Instancia();
    doc = w.XD();
    pugi::xml_node contenido = w.NodoContenido();
    pugi::xml_node items = contenido.append_child("Items");
    const struct {
      const char* id;
      const char* descripcion;
      QVariant unidad;
      bool serial;
    } filas[] = {{"A-01", "Caja ñandú 1/2\" & <tapa>", QStringLiteral("UND"), false},
                 {"0042", "Sin unidad", QVariant(), true}};
    for (const auto& f : filas) {
      pugi::xml_node fila = items.append_child("Item");
      XMLUtil::AgregarNodo(*doc, fila, QStringLiteral("ID"), QString::fromUtf8(f.id));
      XMLUtil::AgregarNodo(*doc, fila, QStringLiteral("Descripcion"), QString::fromUtf8(f.descripcion));
      XMLUtil::AgregarNodo(*doc, fila, QStringLiteral("Unidad"), f.unidad);
      XMLUtil::AgregarNodo(*doc, fila, QStringLiteral("Serial"), f.serial);
    }
    XMLUtil::AgregarNodo(*doc, contenido, QStringLiteral("Total"), 2);
  }
  // The writer is gone; the document the producer took is still whole.
  QByteArray bytes = XMLUtil::Serializar(*doc);
  // Each writer has its own identifier, so it is swapped for a fixed mark before comparing with
  // the stored file.
  bytes.replace(instancia.toUtf8(), "{INSTANCIA}");
  EXPECT_EQ(bytes, referencia("DC_DefinicionItems.xml"));
}
}  // namespace
