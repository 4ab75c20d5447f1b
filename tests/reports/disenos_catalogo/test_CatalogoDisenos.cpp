// The folder of built-in designs and its index: lines that are refused with
// their line number, designs read only when a run first asks for one and
// then kept, a design missing from the folder or a damaged file that is
// reported and read again once it is mended.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DisenosMinimos.h"
#include "componente/ArchivoDiseno.h"
#include "componente/ReporteGrafico.h"
#include "designs/CatalogoDisenos.h"
#include "engine/DisenosIntegrados.h"

using namespace minimos;

namespace {

void escribir(const QString& ruta, const QByteArray& texto) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(texto);
}

void guardarDiseno(const QString& carpeta, const char* nombre, const char* titulo = "(Titulo Reporte)") {
  DisenoReporte d = listado(nombre, {campo("fldValor", "cpoValor")});
  d.secciones[0].controles[0].texto = QString::fromUtf8(titulo);
  QString error;
  ASSERT_TRUE(ArchivoDiseno::Guardar(d, CatalogoDisenos::RutaDiseno(carpeta, QString::fromLatin1(nombre)), error))
      << error.toStdString();
}

QString tituloDe(const QString& nombre) {
  auto r = DisenosIntegrados::Crear(nombre);
  return r ? r->Diseno().Control(QStringLiteral("lblTitulo"))->texto : QStringLiteral("<ninguno>");
}

TEST(CatalogoDisenos, LineasDelIndice) {
  const struct {
    const char* texto;
    const char* error;  // empty: read; else a piece of the message
    int entradas;
  } casos[] = {
      {"arpt1NotaES\t0 13\tinventario\n", "", 1},
      {"# comentario\n\narpt1NotaES\t0 13\tinventario\r\narpt1SUBResumenCaja\t6\tlistados_ventas\n", "", 2},
      {"arpt1SUBOdontograma\t-\tservicios\n", "", 1},
      {"arpt1NotaES\t0 13\n", "línea 1", 0},
      {"arpt1NotaES\t0 13\tinventario\nmal\n", "línea 2", 0},
      {"\t0\tinventario\n", "línea 1", 0},
      {"arpt1NotaES\t0 x\tinventario\n", "número de reporte", 0},
      {"arpt1NotaES\t-4\tinventario\n", "número de reporte", 0},
      {"arpt1NotaES\t13 13\tinventario\n", "número de reporte", 0},
      {"arpt1NotaES\t0\tinventario\nARPT1NOTAES\t13\tinventario\n", "ya está en el índice", 0},
      {"../fuera\t0\tinventario\n", "nombre de diseño no válido", 0},
      {"arpt1 Nota\t0\tinventario\n", "nombre de diseño no válido", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    QTemporaryDir dir;
    escribir(dir.filePath(QStringLiteral("indice.tsv")), c.texto);
    QString error;
    const auto indice = CatalogoDisenos::LeerIndice(dir.path(), error);
    EXPECT_EQ(indice.size(), c.entradas);
    if (*c.error)
      EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << error.toStdString();
    else
      EXPECT_TRUE(error.isEmpty()) << error.toStdString();
  }
  QTemporaryDir vacia;
  QString error;
  EXPECT_TRUE(CatalogoDisenos::LeerIndice(vacia.path(), error).isEmpty());
  EXPECT_TRUE(error.contains(QStringLiteral("No se puede leer el índice"))) << error.toStdString();
  EXPECT_EQ(CatalogoDisenos::Registrar(vacia.path(), error), 0);

  // The numbers and the group as written.
  QTemporaryDir dir;
  escribir(dir.filePath(QStringLiteral("indice.tsv")), "arpt1VentasFacturaOficina\t1 17 19\tdocumentos_venta\n");
  const auto i = CatalogoDisenos::LeerIndice(dir.path(), error);
  ASSERT_EQ(i.size(), 1);
  EXPECT_EQ(i[0].nombre, QStringLiteral("arpt1VentasFacturaOficina"));
  EXPECT_EQ(i[0].reportes, (QList<int>{1, 17, 19}));
  EXPECT_EQ(i[0].grupo, QStringLiteral("documentos_venta"));
}

TEST(CatalogoDisenos, UnDisenoSeLeeAlPedirloUnaVezYSeConserva) {
  QTemporaryDir dir;
  escribir(dir.filePath(QStringLiteral("indice.tsv")), "arptPruebaLectura\t-\tpruebas\n");
  // Damaged when registered: registering reads nothing.
  escribir(CatalogoDisenos::RutaDiseno(dir.path(), QStringLiteral("arptPruebaLectura")), "<diseno");
  QString error;
  ASSERT_EQ(CatalogoDisenos::Registrar(dir.path(), error), 1) << error.toStdString();
  EXPECT_TRUE(DisenosIntegrados::Existe(QStringLiteral("arptPruebaLectura")));
  // Asked while damaged: none (reported), and asked again once mended.
  EXPECT_EQ(tituloDe(QStringLiteral("arptPruebaLectura")), QStringLiteral("<ninguno>"));
  guardarDiseno(dir.path(), "arptPruebaLectura", "Primera");
  EXPECT_EQ(tituloDe(QStringLiteral("arptPruebaLectura")), QStringLiteral("Primera"));
  // Read once: a later change of the file does not reach the runs...
  guardarDiseno(dir.path(), "arptPruebaLectura", "Segunda");
  EXPECT_EQ(tituloDe(QStringLiteral("arptPruebaLectura")), QStringLiteral("Primera"));
  // ...nor what a run changes in its own copy.
  {
    auto r = DisenosIntegrados::Crear(QStringLiteral("arptPruebaLectura"));
    ASSERT_TRUE(r);
    r->FijarTexto(QStringLiteral("lblTitulo"), QStringLiteral("cambiado"));
  }
  EXPECT_EQ(tituloDe(QStringLiteral("arptPruebaLectura")), QStringLiteral("Primera"));
  DisenosIntegrados::Quitar(QStringLiteral("arptPruebaLectura"));
}

TEST(CatalogoDisenos, UnDisenoQueFaltaOQueEsDeOtroNombre) {
  QTemporaryDir dir;
  escribir(dir.filePath(QStringLiteral("indice.tsv")),
           "arptPruebaFalta\t-\tpruebas\narptPruebaAjeno\t-\tpruebas\narptPruebaPresente\t-\tpruebas\n");
  guardarDiseno(dir.path(), "arptPruebaPresente");
  // A file under the name of another design.
  guardarDiseno(dir.path(), "arptOtroDiseno");
  ASSERT_TRUE(QFile::rename(CatalogoDisenos::RutaDiseno(dir.path(), QStringLiteral("arptOtroDiseno")),
                            CatalogoDisenos::RutaDiseno(dir.path(), QStringLiteral("arptPruebaAjeno"))));
  QString error;
  ASSERT_EQ(CatalogoDisenos::Registrar(dir.path(), error), 3) << error.toStdString();
  EXPECT_EQ(tituloDe(QStringLiteral("arptPruebaFalta")), QStringLiteral("<ninguno>"));
  EXPECT_EQ(tituloDe(QStringLiteral("arptPruebaAjeno")), QStringLiteral("<ninguno>"));
  EXPECT_EQ(tituloDe(QStringLiteral("arptPruebaPresente")), QStringLiteral("(Titulo Reporte)"));
  // Put back while the program runs.
  guardarDiseno(dir.path(), "arptPruebaFalta", "Repuesto");
  EXPECT_EQ(tituloDe(QStringLiteral("arptPruebaFalta")), QStringLiteral("Repuesto"));
  for (const char* n : {"arptPruebaFalta", "arptPruebaAjeno", "arptPruebaPresente"})
    DisenosIntegrados::Quitar(QString::fromLatin1(n));
}

}  // namespace
