// The designs made through the component itself: a registered built-in
// design made anew for every run, a template file from the templates
// folder, the captions and the page label on a real design.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "AplicacionReportesDePrueba.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "componente/ArchivoDiseno.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "engine/AyudasDialogosReporte.h"
#include "engine/CaptionsReporte.h"
#include "engine/CreadorDisenoReporte.h"
#include "engine/DisenosIntegrados.h"
#include "engine/EstadoReportes.h"
#include "engine/clsZelReportes.h"

namespace {

// Names go through fromLatin1 and texts through fromUtf8, so a caption may carry accents while a
// control name here must stay plain ASCII or Latin-1. With no text given, the control starts with
// an empty caption, which lets a test tell a caption written later from one that was there before.
ControlReporte etiqueta(const char* nombre, const char* texto = "", TipoControl tipo = TipoControl::Label) {
  ControlReporte c;
  c.nombre = QString::fromLatin1(nombre);
  c.tipo = tipo;
  c.texto = QString::fromUtf8(texto);
  return c;
}

// Puts the controls side by side in a single page header section. The list comes by value, so the
// caller's controls keep their own positions.
std::shared_ptr<DisenoReporte> diseno(const char* nombre, QList<ControlReporte> controles) {
  auto d = std::make_shared<DisenoReporte>();
  d->nombre = QString::fromLatin1(nombre);
  SeccionReporte s;
  s.nombre = QStringLiteral("PageHeader");
  s.tipo = TipoSeccion::PageHeader;
  s.alto = 1440;
  double x = 0;
  // Left edges grow by 1500 per control: three controls land at 0, 1500 and 3000. The loop writes
  // into the local list, so it must run before that list is copied into the section below; after
  // it, the positions would be lost.
  for (ControlReporte& c : controles) {
    c.izquierda = x;
    x += 1500;
  }
  s.controles = controles;
  d->secciones << s;
  return d;
}

// The order of the members matters: the connector inside reportes_ holds a pointer to app_, so
// app_ has to be built before reportes_ and destroyed after it.
class DisenosReales : public ::testing::Test {
 protected:
  // Registrations are made by name through static calls and would outlive the test that made them.
  // One of the factories refers to a local variable of its test, which is already gone here, so it
  // must not stay registered. Both names are removed after each test, whichever of them it
  // registered.
  void TearDown() override {
    DisenosIntegrados::Quitar(QStringLiteral("arpt1NotaES"));
    DisenosIntegrados::Quitar(QStringLiteral("arpt1SUBResumenCaja"));
  }
  EntornoTemporal entorno_;
  AplicacionReportesDePrueba app_{nullptr};
  clsZelReportes reportes_{std::make_shared<ConectorReportesDePrueba>(&app_)};
};

TEST_F(DisenosReales, CadaCorridaRecibeUnDisenoNuevo) {
  int hechos = 0;
  // The factory counts its runs and builds a new layout on each one. The counter is captured by
  // reference, so the factory may be called only while this test body is running.
  DisenosIntegrados::Registrar(QStringLiteral("arpt1NotaES"), [&hechos] {
    ++hechos;
    return std::shared_ptr<const DisenoReporte>(diseno("arpt1NotaES", {etiqueta("lblTitulo", "NOTA")}));
  });
  EXPECT_TRUE(DisenosIntegrados::Existe(QStringLiteral("arpt1NotaES")));
  MensajesGuionados mensajes;
  std::unique_ptr<ReporteGrafico> a, b;
  // Reports 0 and 13 share the design.
  ASSERT_TRUE(CrearDisenoReporte(reportes_, QStringLiteral("REPORTES"), QStringLiteral("REPORTES_0"), a));
  ASSERT_TRUE(a);
  // This change is the probe: if both reports were given the same object, b would read "cambiado"
  // further down instead of "NOTA".
  EXPECT_TRUE(a->FijarTexto(QStringLiteral("lblTitulo"), QStringLiteral("cambiado")));
  ASSERT_TRUE(CrearDisenoReporte(reportes_, QStringLiteral("REPORTES"), QStringLiteral("REPORTES_13"), b));
  ASSERT_TRUE(b);
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(b->Texto(QStringLiteral("lblTitulo")), QStringLiteral("NOTA"));
  // Two creations, two runs of the factory. Asking Existe() beforehand must not run it either, or
  // the count would be 3.
  EXPECT_EQ(hechos, 2);
  EXPECT_TRUE(mensajes.preguntas().empty());

  // A factory that gives nothing is a design that is not there.
  DisenosIntegrados::Registrar(QStringLiteral("arpt1NotaES"), [] { return std::shared_ptr<const DisenoReporte>(); });
  std::unique_ptr<ReporteGrafico> c;
  // The second registration under the same name has replaced the first, so the null result reaches
  // the creator. It must answer false, leave the pointer null and show one message with the name
  // of the design.
  EXPECT_FALSE(CrearDisenoReporte(reportes_, QStringLiteral("REPORTES"), QStringLiteral("REPORTES_0"), c));
  EXPECT_EQ(c, nullptr);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("El diseño arpt1NotaES no está disponible en esta instalación."));
}

TEST_F(DisenosReales, LaPlantillaDeLaCarpetaSustituyeAlDisenoInterno) {
  // The path is compared as text further down, both as the last design used and inside an error
  // message, so it is brought to its normal form before anything is built on it.
  const QString carpeta = QDir::cleanPath(entorno_.ruta(QStringLiteral("data/reportes/plantillas")));
  ASSERT_TRUE(QDir().mkpath(carpeta));
  const QString ruta = carpeta + QStringLiteral("/propio3.vrd");
  QString error;
  ASSERT_TRUE(ArchivoDiseno::Guardar(*diseno("propio3", {etiqueta("lblCondicionFiltro01", "", TipoControl::Label)}),
                                     ruta, error))
      << error.toStdString();
  MensajesGuionados mensajes;
  DatosDisenoReporte datos;
  datos.RutaPlantilla_Windows = ruta;
  // The same creator serves both the good and the bad template, while the path travels in datos,
  // which is changed between the two calls.
  CreadorDisenoReporte creador(reportes_);
  std::unique_ptr<ReporteGrafico> d;
  // Report 3 would ask; with a template it does not.
  ASSERT_TRUE(creador.Crear(QStringLiteral("REPORTES"), QStringLiteral("REPORTES_3"), datos, d));
  ASSERT_TRUE(d);
  // After a template has loaded, the last design is reported as the full path of the file, not as
  // the name of a built-in design.
  EXPECT_EQ(creador.UltimoDiseno(), ruta);
  EXPECT_TRUE(mensajes.preguntas().empty());
  EXPECT_TRUE(d->ExisteControl(QStringLiteral("lblCondicionFiltro01")));
  // The template's captions: report 3's label takes the filter.
  EXPECT_TRUE(EstablecerCaptionsReporte(reportes_, QStringLiteral("REPORTES_3"), *d, QStringLiteral("Caja 01")));
  EXPECT_EQ(d->Texto(QStringLiteral("lblCondicionFiltro01")), QStringLiteral("Caja 01"));
  // It lacks fldFiltro: report 2 on it is the wrong template.
  EXPECT_FALSE(EstablecerCaptionsReporte(reportes_, QStringLiteral("REPORTES_2"), *d, QStringLiteral("x")));
  // The list was still empty after the creation, and the captions of report 3 are expected to
  // succeed, so the single message belongs to report 2.
  EXPECT_EQ(mensajes.preguntas().size(), 1u);

  // A file in the folder that is not a design is a template that does not load.
  const QString malo = carpeta + QStringLiteral("/malo.vrd");
  {
    // The inner block is needed: the file is closed when f goes out of scope, which puts the
    // content on disk before the creator tries to read it.
    QFile f(malo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The content is XML with a DOCTYPE and an entity that points to another file. The load is
    // expected to end in failure, not in a design.
    f.write("<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><diseno>&e;</diseno>");
  }
  // The message about report 2 is still in the list; without this call the count of one below
  // would be two.
  mensajes.limpiar();
  datos.RutaPlantilla_Windows = malo;
  EXPECT_FALSE(creador.Crear(QStringLiteral("REPORTES"), QStringLiteral("REPORTES_3"), datos, d));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  // Only the start of the text is compared, up to and including the path, so whatever detail
  // follows may change without breaking the test.
  EXPECT_TRUE(mensajes.ultima().texto.startsWith(QStringLiteral("Error al intentar cargar plantilla del reporte:\n") + malo));
}

TEST_F(DisenosReales, LosTextosDelReporte6YLaEtiquetaDePagina) {
  // lblTipoOperacion is left out on purpose, and lblTitulo carries a text of its own so that an
  // overwritten title would show.
  auto d6 = diseno("arpt1SUBResumenCaja", {etiqueta("lblCodigo"), etiqueta("lblDebe"), etiqueta("lblHaber"),
                                           etiqueta("lblTitulo", "COMO LO DEJO LA CORRIDA")});
  // The lambda holds its own share of d6, so the layout lives as long as the registration. It
  // hands out the same layout on every call, which is enough here because the design is created
  // once.
  DisenosIntegrados::Registrar(QStringLiteral("arpt1SUBResumenCaja"),
                               [d6] { return std::shared_ptr<const DisenoReporte>(d6); });
  MensajesGuionados mensajes;
  std::unique_ptr<ReporteGrafico> d;
  ASSERT_TRUE(CrearDisenoReporte(reportes_, QStringLiteral("REPORTES"), QStringLiteral("REPORTES_6"), d));
  // Without lblTipoOperacion: one message, CODIGO stays, the title too.
  EXPECT_FALSE(EstablecerCaptionsReporte(reportes_, QStringLiteral("REPORTES_6"), *d, QString()));
  // The captions are not undone when one fails: lblCodigo already has its new text, while lblDebe
  // is still as empty as it was built.
  EXPECT_EQ(d->Texto(QStringLiteral("lblCodigo")), QStringLiteral("CÓDIGO"));
  EXPECT_EQ(d->Texto(QStringLiteral("lblDebe")), QString());
  EXPECT_EQ(d->Texto(QStringLiteral("lblTitulo")), QStringLiteral("COMO LO DEJO LA CORRIDA"));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, CaptionsReporte::MensajePlantillaIncorrecta());

  // This report is built straight from a layout, without the registry or the creator. The label
  // starts empty and the two fields hold their numbers as text.
  auto pag = diseno("pagina", {etiqueta("lblPagina"), etiqueta("fldPagina", "3", TipoControl::TextBox),
                               etiqueta("fldPaginas", "12", TipoControl::TextBox)});
  ReporteGrafico r(pag);
  EXPECT_TRUE(AyudasDialogosReporte::EtiquetaPaginaDe(r, QStringLiteral("lblPagina"), QStringLiteral("fldPagina"),
                                                      QStringLiteral("fldPaginas")));
  EXPECT_EQ(r.Texto(QStringLiteral("lblPagina")), QStringLiteral("Página 3 de 12"));
  // A missing page field and a missing label are each tried alone, with the other names valid, and
  // each must give false.
  EXPECT_FALSE(AyudasDialogosReporte::EtiquetaPaginaDe(r, QStringLiteral("lblPagina"), QStringLiteral("fldNo"),
                                                       QStringLiteral("fldPaginas")));
  EXPECT_FALSE(AyudasDialogosReporte::EtiquetaPaginaDe(r, QStringLiteral("lblNo"), QStringLiteral("fldPagina"),
                                                       QStringLiteral("fldPaginas")));
}

TEST_F(DisenosReales, LaConfiguracionDelServicioDaLaPlantillaYLasColumnas) {
  const QString carpeta = QDir::cleanPath(entorno_.ruta(QStringLiteral("data/reportes/plantillas")));
  ASSERT_TRUE(QDir().mkpath(carpeta));
  const QString ruta = carpeta + QStringLiteral("/factura.vrd");
  QString error;
  ASSERT_TRUE(ArchivoDiseno::Guardar(*diseno("factura", {etiqueta("lblTitulo")}), ruta, error)) << error.toStdString();

  typeConfiguracionReporte t;
  // The configuration is prepared first and the key and path are set afterwards, so the values of
  // the test are the last ones written.
  reportes_.PrepararTipoConfiguracionReportes(QStringLiteral("REPORTES"), QStringLiteral("REPORTES_1"), t);
  t.Clave = QStringLiteral("REPORTES_1");
  t.RutaPlantilla_Windows = ruta;
  ASSERT_TRUE(reportes_.RegistrarConfiguracionReporte(t, true));
  const std::shared_ptr<EstadoReportes> estado = EstadoReportes::Actual();
  ASSERT_TRUE(estado);
  // The options are read, changed in one field and written back whole, so the other document
  // options keep their values.
  OpcionesDocumento o = estado->Documentos();
  o.DocColumnasFactura = 2;
  estado->Documentos(o);

  MensajesGuionados mensajes;
  std::unique_ptr<ReporteGrafico> d;
  // The column layout is already 2 at this point, yet report 1 must come from the registered
  // template: lblTitulo exists in that file.
  EXPECT_TRUE(CrearDisenoReporte(reportes_, QStringLiteral("REPORTES"), QStringLiteral("REPORTES_1"), d));
  EXPECT_TRUE(d && d->ExisteControl(QStringLiteral("lblTitulo")));
  EXPECT_TRUE(mensajes.preguntas().empty());
  // Report 19 has no template of its own: the column layout chooses.
  typeConfiguracionReporte t19;
  reportes_.PrepararTipoConfiguracionReportes(QStringLiteral("REPORTES"), QStringLiteral("REPORTES_19"), t19);
  t19.Clave = QStringLiteral("REPORTES_19");
  t19.RutaPlantilla_Windows.clear();
  ASSERT_TRUE(reportes_.RegistrarConfiguracionReporte(t19, true));
  // With 2 columns the choice for report 19 is arpt1VentasFacturaOficina03. That design is not
  // available here, so creation fails and the message is what reveals which name was chosen.
  EXPECT_FALSE(CrearDisenoReporte(reportes_, QStringLiteral("REPORTES"), QStringLiteral("REPORTES_19"), d));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("El diseño arpt1VentasFacturaOficina03 no está disponible en esta instalación."));
}

}  // namespace
