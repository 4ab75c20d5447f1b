// The export of a finished report without questions, through the report
// service: its rights, express runs, errors and a report's own spreadsheet
// mapping.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "AplicacionReportesDePrueba.h"
#include "DocumentoDePrueba.h"
#include "EntornoTemporal.h"
#include "ImpresionQt.h"
#include "MensajesGuionados.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "engine/ExportarReporteArchivo.h"
#include "engine/clsZelReportes.h"

namespace {

// Builds the smallest design the export can run: one label in a report header section. Its text,
// "Resumen del día", is what the express PDF test later looks for in the written file.
std::shared_ptr<const DisenoReporte> disenoTitulo() {
  ControlReporte titulo;
  titulo.nombre = QStringLiteral("lblTitulo");
  titulo.tipo = TipoControl::Label;
  titulo.texto = QStringLiteral("Resumen del día");
  titulo.ancho = 6000;
  SeccionReporte cabecera;
  cabecera.nombre = QStringLiteral("ReportHeader");
  cabecera.tipo = TipoSeccion::ReportHeader;
  cabecera.alto = 600;
  cabecera.controles << titulo;
  auto d = std::make_shared<DisenoReporte>();
  d->nombre = QStringLiteral("arptPrueba");
  d->secciones << cabecera;
  return d;
}

class ExportarReporte : public ::testing::Test {
 protected:
  // The mapped-sheet exporter is installed globally, and the lambdas given to it hold references
  // to locals of a test. Clearing it here keeps a later test from calling into variables that no
  // longer exist.
  void TearDown() override { ExportacionArchivo::InstalarExportadorHojaMapeada(nullptr); }
  // A service with those rights, in express mode or not.
  std::unique_ptr<clsZelReportes> servicio(std::initializer_list<qint32> permisos, bool expreso) {
    // The connector gets only a raw pointer, so the fixture owns the application. Each call
    // replaces the previous application, which keeps rights from adding up between cases, but a
    // service from an earlier call must not be used afterwards.
    app = std::make_unique<AplicacionReportesDePrueba>(nullptr);
    app->ConcederTodos(permisos);
    auto r = std::make_unique<clsZelReportes>(std::make_shared<ConectorReportesDePrueba>(app.get()));
    r->ModoExpreso(expreso);
    return r;
  }
  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  std::unique_ptr<AplicacionReportesDePrueba> app;
};

}  // namespace

TEST_F(ExportarReporte, DerechosYModoExpreso) {
  // With 118 alone pdf is written while xls and tif are refused; adding 284 opens rtf too. Express
  // mode writes pdf without any right but still refuses htm. "PDF" is refused even with both
  // rights, so the extension is matched by case.
  const struct {
    const char* caso;
    std::initializer_list<qint32> permisos;
    bool expreso;
    const char* extension;
    bool escribe;
  } casos[] = {
      {"todos los formatos, rtf", {118, 284}, false, "rtf", true},
      {"todos los formatos, pdf", {118, 284}, false, "pdf", true},
      {"sólo exportar: pdf", {118}, false, "pdf", true},
      {"sólo exportar: xls no", {118}, false, "xls", false},
      {"sólo exportar: tif no", {118}, false, "tif", false},
      {"sin derechos", {}, false, "pdf", false},
      {"sin derechos en modo expreso: pdf", {}, true, "pdf", true},
      {"sin derechos en modo expreso: htm no", {}, true, "htm", false},
      {"extensión en mayúsculas", {118, 284}, false, "PDF", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto r = servicio(c.permisos, c.expreso);
    ReporteGrafico diseno(disenoTitulo());
    // Each case gets a folder of its own, so the file count below sees only what this case wrote.
    // The name goes through the same conversion here and in the next line, so both reach the same
    // folder.
    QDir(entorno.ruta()).mkpath(QString::fromLatin1(c.caso));
    // Folder and extension are named variables because the export can change them: an empty folder
    // gets filled in and xls becomes xlsx, as later tests check.
    QString carpeta = entorno.ruta(QString::fromLatin1(c.caso)) + u'/', extension = QString::fromLatin1(c.extension);
    const QString ruta = ExportarReporteArchivo(*r, QStringLiteral("Resumen Diario 31.12"), diseno,
                                                QStringLiteral("REPORTES_5"), extension, carpeta);
    // An empty returned path means that nothing was exported.
    EXPECT_EQ(!ruta.isEmpty(), c.escribe) << ruta.toStdString();
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files).size(), c.escribe ? 1 : 0);
    if (c.escribe) {
      // Spaces and the dot inside the title become underscores, so "Resumen Diario 31.12" gives
      // "Resumen_Diario_31_12" and the only dot left starts the extension.
      EXPECT_TRUE(QFileInfo(ruta).fileName().startsWith(QStringLiteral("Resumen_Diario_31_12.")));
      EXPECT_TRUE(QFileInfo::exists(ruta));
    }
  }
  // Checked once for all nine cases: a missing right or an unsupported extension is refused
  // silently, without a message to the user.
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(ExportarReporte, ElPdfExpresoLlevaElReporteEjecutado) {
  auto r = servicio({}, true);
  ReporteGrafico diseno(disenoTitulo());
  // The folder is left empty on purpose, so the export has to choose one and hand it back through
  // this variable.
  QString carpeta, extension = QStringLiteral("pdf");
  const QString ruta = ExportarReporteArchivo(*r, QStringLiteral("Ventas - Artículos Vendidos - Cantidades y Monto"),
                                              diseno, QStringLiteral("REPORTES_5"), extension, carpeta);
  ASSERT_FALSE(ruta.isEmpty());
  EXPECT_FALSE(carpeta.isEmpty());
  EXPECT_EQ(extension, QStringLiteral("pdf"));
  // The returned folder already ends in its separator, as the name is appended directly. Hyphens
  // and accented letters survive in the file name; only the spaces change.
  EXPECT_EQ(ruta, carpeta + QStringLiteral("Ventas_-_Artículos_Vendidos_-_Cantidades_y_Monto.pdf"));
  EXPECT_TRUE(prueba_salida::textoPdf(ruta).contains(QStringLiteral("Resumen del día")));
  // The folder came from the export and not from the fixture's environment, so the test removes it
  // itself.
  QDir(carpeta).removeRecursively();
}

TEST_F(ExportarReporte, UnErrorSeMuestraSalvoEnModoExpreso) {
  for (bool expreso : {false, true}) {
    SCOPED_TRACE(expreso);
    // The message of the first pass would otherwise still be there when the express pass expects
    // none.
    mensajes.limpiar();
    // Both passes hold both rights, so the failure can only come from the folder, which is never
    // created.
    auto r = servicio({118, 284}, expreso);
    ReporteGrafico diseno(disenoTitulo());
    QString carpeta = entorno.ruta(QStringLiteral("no/existe/")), extension = QStringLiteral("rtf");
    EXPECT_TRUE(ExportarReporteArchivo(*r, QStringLiteral("R"), diseno, QStringLiteral("REPORTES_5"), extension,
                                       carpeta)
                    .isEmpty());
    if (expreso) {
      EXPECT_TRUE(mensajes.preguntas().empty());
    } else {
      // This has to stop the test on a mismatch, because the next lines read the last message and
      // need one to exist.
      ASSERT_EQ(mensajes.preguntas().size(), 1u);
      EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Exportar Reporte"));
      EXPECT_FALSE(mensajes.ultima().texto.isEmpty());
    }
  }
}

TEST_F(ExportarReporte, LaHojaPropiaDelReporteVaPrimero) {
  const struct {
    const char* caso;
    bool mapeada;     // the report has its own mapping
    const char* escrito;  // who wrote the file
  } casos[] = {{"con hoja propia", true, "propia"}, {"sin hoja propia", false, "componente"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    QString rutaPedida, clavePedida;
    // Installing replaces the exporter of the previous pass. The lambda refers to variables of
    // this pass, so a new one must be in place before the next export runs.
    ExportacionArchivo::InstalarExportadorHojaMapeada(
        [&](ReporteGrafico&, const QString& ruta, const QString& clave, QString&) {
          rutaPedida = ruta;
          clavePedida = clave;
          using ExportacionArchivo::ResultadoHojaMapeada;
          // Declining hands the job back to the component, which then writes its own workbook to
          // the path.
          if (!c.mapeada) return ResultadoHojaMapeada::Declinada;
          QFile f(ruta);
          // Both the open and the full write of six bytes must succeed to report the sheet as
          // written. The file closes when the lambda returns, so the content is on disk before the
          // test reads it.
          return f.open(QIODevice::WriteOnly) && f.write("propia") == 6 ? ResultadoHojaMapeada::Escrita
                                                                         : ResultadoHojaMapeada::Fallida;
        });
    auto r = servicio({118, 284}, false);
    ReporteGrafico diseno(disenoTitulo());
    QString carpeta = entorno.ruta() + u'/', extension = QStringLiteral("xls");
    // The case name serves as title, giving each case its own file in the shared folder. The
    // second case therefore can't pass on the file left by the first.
    const QString ruta = ExportarReporteArchivo(*r, QString::fromUtf8(c.caso), diseno, QStringLiteral("REPORTES_16"),
                                                extension, carpeta);
    ASSERT_FALSE(ruta.isEmpty());
    // The mapping is given the final path, with the extension already changed from xls to xlsx.
    EXPECT_EQ(rutaPedida, ruta);
    EXPECT_EQ(clavePedida, QStringLiteral("REPORTES_16"));
    EXPECT_EQ(extension, QStringLiteral("xlsx"));
    const QByteArray contenido = prueba_salida::leerTodo(ruta);
    EXPECT_EQ(contenido == "propia", c.mapeada);
    if (!c.mapeada) {
      // An xlsx workbook is a ZIP package, and those begin with the bytes "PK".
      EXPECT_TRUE(contenido.startsWith("PK"));  // the component's workbook
    }
  }
  // A failed own workbook: the component's copy is not written over the
  // path, and the user is told the reason.
  {
    SCOPED_TRACE("hoja propia fallida");
    ExportacionArchivo::InstalarExportadorHojaMapeada(
        [&](ReporteGrafico&, const QString&, const QString&, QString& error) {
          error = QStringLiteral("No se pudo escribir el libro");
          return ExportacionArchivo::ResultadoHojaMapeada::Fallida;
        });
    auto r = servicio({118, 284}, false);
    ReporteGrafico diseno(disenoTitulo());
    QString carpeta = entorno.ruta() + u'/', extension = QStringLiteral("xls");
    // Messages are not cleared in this test, so the new one is counted against those already
    // present.
    const int antes = static_cast<int>(mensajes.preguntas().size());
    EXPECT_TRUE(ExportarReporteArchivo(*r, QStringLiteral("fallida"), diseno, QStringLiteral("REPORTES_97"), extension,
                                       carpeta)
                    .isEmpty());
    // The wildcard catches a leftover under either extension, xls or xlsx.
    EXPECT_TRUE(QDir(carpeta).entryList({QStringLiteral("fallida*")}, QDir::Files).isEmpty());
    ASSERT_EQ(static_cast<int>(mensajes.preguntas().size()), antes + 1);
    EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("No se pudo escribir el libro"));
  }
  // Without the right of every format the mapping is not even asked.
  bool preguntada = false;
  ExportacionArchivo::InstalarExportadorHojaMapeada(
      [&](ReporteGrafico&, const QString&, const QString&, QString&) {
        preguntada = true;
        return ExportacionArchivo::ResultadoHojaMapeada::Escrita;
      });
  // Same report key and extension as the successful case above; only right 284 is missing, so the
  // refusal can be put down to that alone.
  auto r = servicio({118}, false);
  ReporteGrafico diseno(disenoTitulo());
  QString carpeta = entorno.ruta() + u'/', extension = QStringLiteral("xls");
  EXPECT_TRUE(
      ExportarReporteArchivo(*r, QStringLiteral("R"), diseno, QStringLiteral("REPORTES_16"), extension, carpeta).isEmpty());
  EXPECT_FALSE(preguntada);
}
