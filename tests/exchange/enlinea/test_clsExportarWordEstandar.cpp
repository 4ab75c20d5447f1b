// Template filling as the sales module's warranty certificate uses it, on
// small Word and OpenDocument templates made here: fields matched by name
// without regard to case, only the first of a name filled, unknown names
// ignored, the document opened, and what the user is told when the
// template or the word processor fails.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "AbridorGuionado.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "PruebaPlantillasWord.h"
#include "enlinea/clsExportarWordEstandar.h"

namespace {

namespace pw = plantillas_word;

// Each test writes its own template into carpeta, fills it and finishes it. abridor keeps the
// paths it was asked to open and mensajes keeps what the user was told, so the outcome is read
// back from those two records.
class ExportarWordPrueba : public PruebaConEntorno {
 protected:
  // EXPECT is used because gtest's ASSERT macros only compile in functions returning void. A
  // failed write is therefore recorded, and the path is still returned.
  QString escribir(const char* nombre, const std::vector<PaqueteZip::Parte>& partes) {
    const QString ruta = carpeta.filePath(QString::fromLatin1(nombre));
    QString razon;
    EXPECT_TRUE(PaqueteZip::Escribir(ruta, partes, razon)) << razon.toStdString();
    return ruta;
  }
  // The paragraphs of the main part of the document that was opened.
  QStringList abierto(const char* parte) {
    // Exactly one document may have been opened when this is called, so a test that finishes
    // several must clear abridor.abiertos between them. EXPECT does not stop the function, and the
    // emptiness check that follows keeps front() from being called on an empty list.
    EXPECT_EQ(abridor.abiertos.size(), 1);
    if (abridor.abiertos.isEmpty()) return {};
    std::vector<PaqueteZip::Parte> partes;
    QString razon;
    EXPECT_TRUE(PaqueteZip::Leer(abridor.abiertos.front(), partes, razon));
    // The part name must match exactly, case included. A package without that part gives an empty
    // list, which then fails the caller's comparison.
    for (const auto& p : partes)
      if (p.nombre == QLatin1String(parte)) return pw::textos(p.datos);
    return {};
  }
  QTemporaryDir carpeta;
  MensajesGuionados mensajes;
  AbridorGuionado abridor;
};

// Both formats hold the same five fields in the same order, so one expected list serves for both.
TEST_F(ExportarWordPrueba, CamposPorNombreSinMayusculasYSoloElPrimero) {
  struct Caso {
    const char* archivo;
    std::vector<PaqueteZip::Parte> partes;
    const char* parte;
  };
  const Caso casos[] = {
      {"garantia.docx",
       pw::word("<w:p>" + pw::campoWord("numerofactura", "____") + "</w:p><w:p>" + pw::campoWord("CLIENTE") +
                "</w:p><w:p>" + pw::campoWord("Cliente", "segundo") + "</w:p><w:p>" +
                pw::campoWord("Seriales") + "</w:p><w:p>" + pw::campoWord("Otro", "queda") + "</w:p>"),
       "word/document.xml"},
      {"garantia.odt",
       pw::odt("<text:p>" + pw::campoOdt("numerofactura", "____") + "</text:p><text:p>" + pw::campoOdt("CLIENTE") +
               "</text:p><text:p>" + pw::campoOdt("Cliente", "segundo") + "</text:p><text:p>" +
               pw::campoOdt("Seriales") + "</text:p><text:p>" + pw::campoOdt("Otro", "queda") + "</text:p>"),
       "content.xml"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.archivo);
    // The recorder outlives each pass of the loop, and abierto() expects a single entry.
    abridor.abiertos.clear();
    clsExportarWordEstandar w;
    ASSERT_TRUE(w.IniciarPlantilla(escribir(c.archivo, c.partes)));
    w.LlenarCampo(QStringLiteral("NumeroFactura"), QStringLiteral("A-000123"));
    // The template has "CLIENTE" and after it "Cliente". The first in document order takes the
    // text although the second matches the case exactly, so the second still reads "segundo" in
    // the result.
    w.LlenarCampo(QStringLiteral("Cliente"), QStringLiteral("Comercial Peña"));
    // The break goes in as CR LF and is read back as a single "\n" from both formats.
    w.LlenarCampo(QStringLiteral("Seriales"), QStringLiteral("Serial del equipo:\r\nTV 32 S/N: ABC123"));
    w.LlenarCampo(QStringLiteral("NoExiste"), QStringLiteral("nada"));
    ASSERT_TRUE(w.FinalizarPlantilla());
    EXPECT_TRUE(mensajes.preguntas().empty());
    // value(0) gives an empty string when nothing was opened, so this comparison fails without an
    // out-of-range access.
    EXPECT_EQ(abridor.abiertos.value(0), w.RutaDocumento());
    EXPECT_EQ(QFileInfo(w.RutaDocumento()).suffix(), QFileInfo(QString::fromLatin1(c.archivo)).suffix());
    EXPECT_EQ(abierto(c.parte),
              (QStringList{QStringLiteral("A-000123"), QStringLiteral("Comercial Peña"), QStringLiteral("segundo"),
                           QStringLiteral("Serial del equipo:\nTV 32 S/N: ABC123"), QStringLiteral("queda")}));
  }
}

// The main text comes first, wherever the package keeps its header; the
// "{{Nombre}}" marks are filled everywhere.
TEST_F(ExportarWordPrueba, ElTextoPrincipalAntesQueElEncabezado) {
  // The body's Cliente field uses up the one filling, so the header's field of that name keeps
  // "encabezado". Factura exists only in the header and is filled there. The "{{Cliente}}" mark is
  // not bound by the first-only rule and also becomes "Peña".
  clsExportarWordEstandar w;
  ASSERT_TRUE(w.IniciarPlantilla(escribir(
      "e.docx", pw::wordConEncabezado("<w:p>" + pw::campoWord("Cliente", "cuerpo") + "</w:p>",
                                      "<w:p>" + pw::campoWord("Cliente", "encabezado") + "</w:p><w:p>" +
                                          pw::campoWord("Factura", "f") + "</w:p><w:p><w:r><w:t>{{Cliente}}</w:t></w:r></w:p>"))));
  w.LlenarCampo(QStringLiteral("Cliente"), QStringLiteral("Peña"));
  w.LlenarCampo(QStringLiteral("Factura"), QStringLiteral("A-1"));
  ASSERT_TRUE(w.FinalizarPlantilla());
  EXPECT_EQ(abierto("word/document.xml"), QStringList{QStringLiteral("Peña")});
  EXPECT_EQ(abierto("word/header1.xml"),
            (QStringList{QStringLiteral("encabezado"), QStringLiteral("A-1"), QStringLiteral("Peña")}));
}

// Filling only the first field of a name limits fields in the document, not calls: a second
// LlenarCampo with the same name, here in other capitals, replaces the text given before.
TEST_F(ExportarWordPrueba, ElUltimoTextoDeUnNombreEsElQueQueda) {
  clsExportarWordEstandar w;
  ASSERT_TRUE(w.IniciarPlantilla(escribir("p.docx", pw::word("<w:p>" + pw::campoWord("Cliente") + "</w:p>"))));
  w.LlenarCampo(QStringLiteral("Cliente"), QStringLiteral("primero"));
  w.LlenarCampo(QStringLiteral("CLIENTE"), QStringLiteral("luego"));
  ASSERT_TRUE(w.FinalizarPlantilla());
  EXPECT_EQ(abierto("word/document.xml"), QStringList{QStringLiteral("luego")});
}

// A name without a field is no failure, so FinalizarPlantilla still succeeds and the text comes
// out unchanged.
TEST_F(ExportarWordPrueba, SinCamposElDocumentoSeAbreIgual) {
  clsExportarWordEstandar w;
  ASSERT_TRUE(w.IniciarPlantilla(escribir("sin.odt", pw::odt("<text:p>Certificado de garantía</text:p>"))));
  w.LlenarCampo(QStringLiteral("Cliente"), QStringLiteral("X"));
  EXPECT_TRUE(w.FinalizarPlantilla());
  EXPECT_EQ(abierto("content.xml"), QStringList{QStringLiteral("Certificado de garantía")});
}

TEST_F(ExportarWordPrueba, PlantillaQueNoSeAbre) {
  const QString noDocumento = carpeta.filePath(QStringLiteral("nota.txt"));
  QFile f(noDocumento);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("no es un documento");
  // Closing writes the buffered bytes to disk before the template is read.
  f.close();
  // The two paths fail differently: one lies in a folder that was never created, the other is a
  // real file holding plain text. Both must give the same message, with the path in it.
  for (const QString& ruta : {carpeta.filePath(QStringLiteral("no/existe.docx")), noDocumento}) {
    SCOPED_TRACE(ruta.toStdString());
    mensajes.limpiar();
    clsExportarWordEstandar w;
    EXPECT_FALSE(w.IniciarPlantilla(ruta));
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Error al abrir la plantilla de Word:\n") + ruta +
                                           QStringLiteral("\nFavor verifique el acceso a este archivo"));
    // The style combines flags. Comparing with the constant, and not just with zero, demands that
    // every bit of it is set.
    EXPECT_EQ(mensajes.ultima().estilo & vb::Exclamation, vb::Exclamation);
    // Nothing to show afterwards.
    w.LlenarCampo(QStringLiteral("Cliente"), QStringLiteral("X"));
    EXPECT_FALSE(w.FinalizarPlantilla());
    EXPECT_TRUE(abridor.abiertos.isEmpty());
  }
}

TEST_F(ExportarWordPrueba, SinProcesadorDeTextosSeAvisa) {
  // The opener now answers that it failed. That only shows at the last step: the template still
  // opens and is filled, FinalizarPlantilla returns false, and the finished document stays on disk
  // with its path in the message so the user can reach it.
  abridor.respuesta = false;
  clsExportarWordEstandar w;
  ASSERT_TRUE(w.IniciarPlantilla(escribir("p.docx", pw::word("<w:p>" + pw::campoWord("Cliente") + "</w:p>"))));
  EXPECT_FALSE(w.FinalizarPlantilla());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.startsWith(
      QStringLiteral("No se puede instanciar Microsoft Word\nFavor verifique que Word esten bien instalados")));
  EXPECT_TRUE(mensajes.ultima().texto.contains(w.RutaDocumento()));
  EXPECT_TRUE(QFile::exists(w.RutaDocumento()));
}

}  // namespace
