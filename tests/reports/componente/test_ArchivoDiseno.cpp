// Design files: a design written and read back is the same design, number
// for number; a damaged or hostile file is refused whole with its reason.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "componente/ArchivoDiseno.h"
#include "componente/DisenoReporte.h"
#include "DisenosDePrueba.h"
#include "componente/ReporteGrafico.h"

using namespace disenos_prueba;

namespace {

QByteArray png() {
  QImage img(4, 3, QImage::Format_RGB32);
  img.fill(Qt::red);
  QByteArray b;
  QBuffer buf(&b);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "PNG");
  return b;
}

// A design with every field away from its default somewhere.
DisenoReporte completo() {
  DisenoReporte d = diseno("arptCompleto", {});
  d.titulo = QStringLiteral("Título con \"comillas\" & <signos>");
  d.anchoImpresion = 10800.5;
  d.pagina.ancho = 15840;
  d.pagina.alto = 12240;
  d.pagina.margenIzquierdo = 720.25;
  d.pagina.margenDerecho = 0;
  d.pagina.margenSuperior = 0.1;
  d.pagina.margenInferior = 1e-7;
  d.pagina.orientacion = 2;
  d.pagina.bandeja = 7;
  d.pagina.papel = 9;
  d.pagina.copias = 3;
  d.pagina.impresora = QStringLiteral("Cola ñ");
  d.pagina.calidad = -4;

  SeccionReporte rh = seccion("ReportHeader", TipoSeccion::ReportHeader, 0);
  ControlReporte t = etiqueta("lblTitulo", "(Titulo Reporte)\nsegunda línea\r\ttab  dos  espacios ");
  t.estilo.familia = QStringLiteral("DejaVu Sans");
  t.estilo.puntos = 14.5;
  t.estilo.negrita = t.estilo.cursiva = t.estilo.subrayado = true;
  t.estilo.color = QColor(10, 20, 30, 40);
  t.estilo.fondo = QColor(200, 100, 50);
  t.estilo.alineacion = Qt::AlignHCenter | Qt::AlignVCenter;
  t.estilo.ajustar = false;
  t.visible = false;
  rh.controles << t;
  ControlReporte img;
  img.nombre = QStringLiteral("Image1");
  img.tipo = TipoControl::Image;
  img.imagen = png();
  img.estirar = true;
  rh.controles << img;
  SeccionReporte ph = seccion("PageHeader", TipoSeccion::PageHeader, 400);
  ph.fondo = QColor(0, 0, 0, 0);
  ph.visible = false;
  SeccionReporte gh = seccion("GH_Zona", TipoSeccion::GroupHeader, 300, {}, "cpoZONA");
  gh.repetirEnCadaPagina = true;
  gh.mantenerJunto = false;
  gh.nuevaPagina = NuevaPagina::AntesYDespues;
  SeccionReporte det = seccion("Detail", TipoSeccion::Detail, 250);
  ControlReporte f = campo("fldMonto", "cpoMONTO", "#,##0.00;(#,##0.00)", -0.5, 12.125);
  f.puedeCrecer = f.puedeEncoger = true;
  f.ancho = 0;
  f.alto = 1e5;
  det.controles << f;
  ControlReporte ln;
  ln.nombre = QStringLiteral("LineaCentro01");
  ln.tipo = TipoControl::Line;
  ln.x1 = 1;
  ln.y1 = -2;
  ln.x2 = 3.5;
  ln.y2 = 250;
  ln.grosor = 0;
  ln.colorLinea = QColor();
  det.controles << ln;
  ControlReporte sh;
  sh.nombre = QStringLiteral("Shape1");
  sh.tipo = TipoControl::Shape;
  sh.relleno = QColor(1, 2, 3);
  sh.radio = 90;
  det.controles << sh;
  ControlReporte dc;
  dc.nombre = QStringLiteral("DataControl1");
  dc.tipo = TipoControl::DataControl;
  det.controles << dc;
  ControlReporte bc;
  bc.nombre = QStringLiteral("Barcode1");
  bc.tipo = TipoControl::Barcode;
  bc.campo = QStringLiteral("cpoCODIGO");
  bc.simbologia = 8;
  bc.mostrarTextoCodigo = false;
  det.controles << bc;
  ControlReporte sr;
  sr.nombre = QStringLiteral("SubReport1");
  sr.tipo = TipoControl::SubReport;
  det.controles << sr;
  ControlReporte ch;
  ch.nombre = QStringLiteral("vChart");
  ch.tipo = TipoControl::Chart;
  ch.tipoGrafico = TipoGrafico::Lineas;
  ch.campo = QStringLiteral("cpoFECHA");
  ch.series = {QStringLiteral("cpoA"), QStringLiteral("cpoB")};
  ch.tituloGrafico = QStringLiteral("Ventas");
  det.controles << ch;
  SeccionReporte gf = seccion("GF_Zona", TipoSeccion::GroupFooter, 300);
  ControlReporte sd = total("fldTotal", "cpoCANT", FuncionResumen::SumaDistinta, AmbitoResumen::Grupo, "GH_Zona");
  sd.resumen.campoDistinto = QStringLiteral("cpoLINEA");
  gf.controles << sd;
  SeccionReporte pf = seccion("PageFooter", TipoSeccion::PageFooter, 300);
  ControlReporte np = campo("fldTotalPaginas", "");
  np.numeroPagina = NumeroPagina::Total;
  pf.controles << np;
  SeccionReporte rf = seccion("ReportFooter", TipoSeccion::ReportFooter, 300);
  rf.controles << total("fldMaximo", "cpoMONTO", FuncionResumen::Maximo, AmbitoResumen::Pagina);
  d.secciones = {rh, ph, gh, det, gf, pf, rf};
  return d;
}

TEST(ArchivoDiseno, UnDisenoEscritoYLeidoEsElMismo) {
  const DisenoReporte d = completo();
  QString error;
  ASSERT_TRUE(d.Validar(error)) << error.toStdString();
  const QByteArray texto = ArchivoDiseno::Texto(d);
  auto leido = ArchivoDiseno::LeerTexto(texto, error);
  ASSERT_TRUE(leido) << error.toStdString() << "\n" << texto.toStdString();
  EXPECT_TRUE(*leido == d);
  EXPECT_EQ(leido->secciones[0].controles[0].texto, d.secciones[0].controles[0].texto);
  EXPECT_EQ(leido->pagina.margenInferior, 1e-7);
  // Written again, byte for byte the same file.
  EXPECT_EQ(ArchivoDiseno::Texto(*leido), texto);

  // Through a file, and as the design of a run.
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("completo.vrd"));
  ASSERT_TRUE(ArchivoDiseno::Guardar(d, ruta, error)) << error.toStdString();
  auto r = ReporteGrafico::DesdeArchivo(ruta, error);
  ASSERT_TRUE(r) << error.toStdString();
  EXPECT_TRUE(r->Diseno() == d);
  EXPECT_EQ(r->NombreDiseno(), QStringLiteral("arptCompleto"));

  // A design of defaults only is a short file and still the same design.
  const DisenoReporte minimo = diseno("arptMinimo", {seccion("Detail", TipoSeccion::Detail, 360)});
  auto m = ArchivoDiseno::LeerTexto(ArchivoDiseno::Texto(minimo), error);
  ASSERT_TRUE(m) << error.toStdString();
  EXPECT_TRUE(*m == minimo);
}

TEST(ArchivoDiseno, GuardarNoDejaMedioArchivoNiGuardaUnDisenoInvalido) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("d.vrd"));
  QString error;
  const DisenoReporte bueno = completo();
  ASSERT_TRUE(ArchivoDiseno::Guardar(bueno, ruta, error));
  DisenoReporte malo = bueno;
  malo.secciones.swapItemsAt(0, 6);  // out of order
  EXPECT_FALSE(ArchivoDiseno::Guardar(malo, ruta, error));
  EXPECT_FALSE(error.isEmpty());
  auto sigue = ArchivoDiseno::Leer(ruta, error);
  ASSERT_TRUE(sigue);
  EXPECT_TRUE(*sigue == bueno);
  // A folder that does not exist: a message, no file.
  EXPECT_FALSE(ArchivoDiseno::Guardar(bueno, dir.filePath(QStringLiteral("no/hay/d.vrd")), error));
  EXPECT_FALSE(error.isEmpty());
}

QByteArray envolver(const char* secciones, const char* raiz = R"(<diseno version="1" nombre="x">)") {
  return QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>)") + raiz + secciones + "</diseno>";
}

TEST(ArchivoDiseno, UnArchivoDanadoOHostilSeRechazaEntero) {
  const QByteArray detalle = R"(<seccion nombre="Detail" tipo="Detail"/>)";
  struct Caso {
    const char* nombre;
    QByteArray texto;
    const char* motivo;  // a piece of the reason
  };
  const std::vector<Caso> casos{
      {"vacío", "", "XML"},
      {"no es XML", "esto no es un diseño", "XML"},
      {"cortado", envolver(R"(<seccion nombre="Detail" tipo="Detail">)").left(80), "XML"},
      {"otra raíz", R"(<report version="1" nombre="x"/>)", "no es un diseño"},
      {"dos raíces", envolver("") + "<diseno/>", "raíz"},
      {"sin versión", R"(<diseno nombre="x"><seccion nombre="Detail" tipo="Detail"/></diseno>)", "version"},
      {"versión futura", R"(<diseno version="2" nombre="x"/>)", "versión"},
      {"sin nombre", R"(<diseno version="1"><seccion nombre="Detail" tipo="Detail"/></diseno>)", "nombre"},
      {"entidades en bucle",
       R"(<?xml version="1.0"?><!DOCTYPE d [<!ENTITY a "aaaa"><!ENTITY b "&a;&a;&a;&a;">]><diseno version="1" nombre="&b;"/>)",
       "tipo de documento"},
      {"entidad externa",
       R"(<?xml version="1.0"?><!DOCTYPE d SYSTEM "file:///etc/passwd"><diseno version="1" nombre="x"/>)",
       "tipo de documento"},
      {"instrucción", R"(<?xml version="1.0"?><?xml-stylesheet href="http://x/y.xsl"?><diseno version="1" nombre="x"/>)",
       "instrucciones"},
      {"guion", envolver("<script>alert(1)</script>"), "<script>"},
      {"atributo ajeno", envolver(R"(<seccion nombre="Detail" tipo="Detail" onload="x"/>)"), "onload"},
      {"atributo repetido", envolver(R"(<seccion nombre="Detail" tipo="Detail" alto="1" alto="2"/>)"), "repetido"},
      {"sección desconocida", envolver(R"(<seccion nombre="S" tipo="Script"/>)"), "Script"},
      {"control desconocido",
       envolver(R"(<seccion nombre="Detail" tipo="Detail"><control nombre="c" tipo="OLEObject"/></seccion>)"), "OLEObject"},
      {"número que no es número", envolver(R"(<seccion nombre="Detail" tipo="Detail" alto="mucho"/>)"), "mucho"},
      {"número infinito", envolver(R"(<seccion nombre="Detail" tipo="Detail" alto="1e400"/>)"), "1e400"},
      {"nan", envolver(R"(<seccion nombre="Detail" tipo="Detail" alto="nan"/>)"), "nan"},
      {"altura negativa", envolver(R"(<seccion nombre="Detail" tipo="Detail" alto="-5"/>)"), "altura"},
      {"medida enorme",
       envolver(R"(<seccion nombre="Detail" tipo="Detail"><control nombre="c" tipo="Label" ancho="1e12"/></seccion>)"),
       "medida"},
      {"fuera de orden", envolver(R"(<seccion nombre="Detail" tipo="Detail"/><seccion nombre="RH" tipo="ReportHeader"/>)"),
       "orden"},
      {"dos detalles", envolver(R"(<seccion nombre="D1" tipo="Detail"/><seccion nombre="D2" tipo="Detail"/>)"), "orden"},
      {"grupo sin pie",
       envolver(R"(<seccion nombre="G" tipo="GroupHeader" campoGrupo="c"/><seccion nombre="Detail" tipo="Detail"/>)"),
       "pies de grupo"},
      {"grupo sin columna",
       envolver(R"(<seccion nombre="G" tipo="GroupHeader"/><seccion nombre="Detail" tipo="Detail"/><seccion nombre="F" tipo="GroupFooter"/>)"),
       "columna"},
      {"nombres repetidos",
       envolver(R"(<seccion nombre="Detail" tipo="Detail"><control nombre="a" tipo="Label"/><control nombre="A" tipo="Label"/></seccion>)"),
       "repetido"},
      {"nombres repetidos con acentos",
       envolver(R"(<seccion nombre="Detail" tipo="Detail"><control nombre="Año" tipo="Label"/><control nombre="AÑO" tipo="Label"/></seccion>)"),
       "repetido"},
      {"control con el nombre de una sección",
       envolver(R"(<seccion nombre="Detail" tipo="Detail"><control nombre="x" tipo="Label"/><control nombre="DETAIL" tipo="Label"/></seccion>)"),
       "\"DETAIL\" está repetido"},
      {"control sin nombre",
       envolver(R"(<seccion nombre="Detail" tipo="Detail"><control nombre="  " tipo="Label"/></seccion>)"), "no tiene nombre"},
      {"la primera falta en su orden",
       envolver(R"(<seccion nombre="Detail" tipo="Detail"><control nombre="c" tipo="Label" ancho="1e12"/><control nombre="x" tipo="Label"/><control nombre="X" tipo="Label"/></seccion>)"),
       "medida del control \"c\""},
      {"total de un grupo que no hay",
       envolver(R"(<seccion nombre="Detail" tipo="Detail"><control nombre="t" tipo="TextBox" campo="m" resumen="Suma" ambito="Grupo" grupo="GH"/></seccion>)"),
       "grupo"},
      {"suma distinta sin segunda columna",
       envolver(R"(<seccion nombre="Detail" tipo="Detail"><control nombre="t" tipo="TextBox" campo="m" resumen="SumaDistinta"/></seccion>)"),
       "segunda columna"},
      {"función desconocida",
       envolver(R"(<seccion nombre="Detail" tipo="Detail"><control nombre="t" tipo="TextBox" resumen="Media"/></seccion>)"),
       "Media"},
      {"color por nombre",
       envolver(R"(<seccion nombre="Detail" tipo="Detail"><control nombre="t" tipo="Label" color="red"/></seccion>)"), "red"},
      {"alineación desconocida",
       envolver(R"(<seccion nombre="Detail" tipo="Detail"><control nombre="t" tipo="Label" alineacion="Left|Arriba"/></seccion>)"),
       "Left|Arriba"},
      {"alineación con una parte vacía",
       envolver(R"(<seccion nombre="Detail" tipo="Detail"><control nombre="t" tipo="Label" alineacion="Left||Top"/></seccion>)"),
       "Left||Top"},
      {"alineación que acaba en barra",
       envolver(R"(<seccion nombre="Detail" tipo="Detail"><control nombre="t" tipo="Label" alineacion="Right|"/></seccion>)"),
       "Right|"},
      {"alineación vacía",
       envolver(R"(<seccion nombre="Detail" tipo="Detail"><control nombre="t" tipo="Label" alineacion=""/></seccion>)"),
       "alineacion"},
      {"alineación de otra caja",
       envolver(R"(<seccion nombre="Detail" tipo="Detail"><control nombre="t" tipo="Label" alineacion="left"/></seccion>)"),
       "left"},
      {"lógico que no es lógico",
       envolver(R"(<seccion nombre="Detail" tipo="Detail"><control nombre="t" tipo="Label" visible="si"/></seccion>)"), "si"},
      {"imagen que no es base64",
       envolver(R"(<seccion nombre="Detail" tipo="Detail"><control nombre="i" tipo="Image"><imagen>$$$</imagen></control></seccion>)"),
       "imagen"},
      {"imagen con archivo",
       envolver(R"(<seccion nombre="Detail" tipo="Detail"><control nombre="i" tipo="Image"><imagen archivo="/etc/passwd"/></control></seccion>)"),
       "imagen"},
      {"texto suelto", envolver(R"(<seccion nombre="Detail" tipo="Detail">hola</seccion>)"), "contenido"},
      {"página dos veces", envolver(R"(<pagina/><pagina/>)"), "<pagina>"},
      {"página de tamaño cero", envolver(R"(<pagina ancho="0"/>)"), "página"},
      {"demasiado grande", QByteArray(ArchivoDiseno::kTamanoMaximo + 1, ' '), "grande"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    QString error;
    EXPECT_EQ(ArchivoDiseno::LeerTexto(c.texto, error), nullptr);
    EXPECT_TRUE(error.startsWith(QStringLiteral("El diseño no se pudo leer"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.motivo))) << error.toStdString();
  }
  // The same text made sound is read: the cases fail for their fault only.
  QString error;
  EXPECT_NE(ArchivoDiseno::LeerTexto(envolver(detalle), error), nullptr) << error.toStdString();
  EXPECT_NE(ArchivoDiseno::LeerTexto(envolver(R"(<!-- nota --><seccion nombre="Detail" tipo="Detail"><!-- y otra --></seccion>)"), error), nullptr)
      << error.toStdString();
}

// An attribute is known by its whole name, on the element that admits it,
// and each fault is told as it is, naming the attribute and element.
TEST(ArchivoDiseno, CadaAtributoSeReconoceEnteroYCadaFaltaSeNombra) {
  const auto control = [](const char* atributos) {
    return envolver((QByteArray(R"(<seccion nombre="Detail" tipo="Detail"><control nombre="c" tipo="Label" )") +
                     atributos + "/></seccion>")
                        .constData());
  };
  struct Caso {
    QByteArray texto;
    const char* razon;  // the whole reason, after "El diseño no se pudo leer: "
  };
  const std::vector<Caso> casos{
      {control(R"(anch="1")"), R"(el atributo "anch" no es válido en <control>.)"},
      {control(R"(anchos="1")"), R"(el atributo "anchos" no es válido en <control>.)"},
      {control(R"(Ancho="1")"), R"(el atributo "Ancho" no es válido en <control>.)"},
      {control(R"(campoGrupo="x")"), R"(el atributo "campoGrupo" no es válido en <control>.)"},
      {control(R"(x3="1")"), R"(el atributo "x3" no es válido en <control>.)"},
      {envolver(R"(<seccion nombre="Detail" tipo="Detail" texto="x"/>)"),
       R"(el atributo "texto" no es válido en <seccion>.)"},
      {envolver(R"(<pagina ancho="1" izquierda="1"/>)"), R"(el atributo "izquierda" no es válido en <pagina>.)"},
      {envolver("", R"(<diseno version="1" nombre="x" nombre="y">)"), R"(el atributo "nombre" está repetido en <diseno>.)"},
      // The first fault in the file's order is the one told.
      {control(R"(ancho="1" x="1" ancho="2")"), R"(el atributo "x" no es válido en <control>.)"},
      {control(R"(ancho="1" ancho="2" x="1")"), R"(el atributo "ancho" está repetido en <control>.)"},
      {control(R"(ancho="mucho" alto="poco")"), R"(el valor "mucho" del atributo "ancho" en <control> no es válido.)"},
      {control(R"(alto="poco" ancho="mucho")"), R"(el valor "mucho" del atributo "ancho" en <control> no es válido.)"},
      {envolver(R"(<seccion nombre="Detail" tipo="Detail"><control nombre="c"/></seccion>)"),
       R"(falta el atributo "tipo" en <control>.)"},
      {envolver(R"(<seccion tipo="Detail"/>)"), R"(falta el atributo "nombre" en <seccion>.)"},
      {envolver(R"(<seccion nombre="Detail" tipo="detail"/>)"), R"(el tipo de sección "detail" no existe.)"},
      {envolver(R"(<seccion nombre="Detail" tipo="Detail"><control nombre="c" tipo="Labe"/></seccion>)"),
       R"(el tipo de control "Labe" no existe.)"},
      {envolver("", R"(<diseno version="01" nombre="x">)"),
       "es de una versión de diseño que este programa no conoce (01)."},
      {control(R"(color="#12345g")"), R"(el valor "#12345g" del atributo "color" en <control> no es válido.)"},
      {control(R"(color="#1234567")"), R"(el valor "#1234567" del atributo "color" en <control> no es válido.)"},
      {control(R"(relleno="112233")"), R"(el valor "112233" del atributo "relleno" en <control> no es válido.)"},
      {control("colorLinea=\"#112233&#10;\""),
       "el valor \"#112233\n\" del atributo \"colorLinea\" en <control> no es válido."},
      {control(R"(visible="True")"), R"(el valor "True" del atributo "visible" en <control> no es válido.)"},
      // A damaged text: the place of the fault counted to the text's end.
      {R"(<diseno version="1" nombre="x"><seccion nombre="D)",
       "no es un XML válido (Error parsing element attribute, en la posición 48)."},
      {R"(<diseno version="1" nombre="x")", "no es un XML válido (Error parsing start element tag, en la posición 29)."},
      {"<!-- a -->", "no es un XML válido (No document element found, en la posición 10)."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto.toStdString());
    QString error;
    EXPECT_EQ(ArchivoDiseno::LeerTexto(c.texto, error), nullptr);
    EXPECT_EQ(error, QStringLiteral("El diseño no se pudo leer: ") + QString::fromUtf8(c.razon));
  }

  // Colours in either case and with their alpha, or none.
  QString error;
  const auto d = ArchivoDiseno::LeerTexto(
      control(R"(color="#aabbcc" fondo="#80FF0010" colorLinea="ninguno" relleno="#FfEe01")"), error);
  ASSERT_TRUE(d) << error.toStdString();
  const ControlReporte& leido = d->secciones.at(0).controles.at(0);
  EXPECT_EQ(leido.estilo.color, QColor(0xaa, 0xbb, 0xcc));
  EXPECT_EQ(leido.estilo.fondo, QColor(0xff, 0x00, 0x10, 0x80));
  EXPECT_FALSE(leido.colorLinea.isValid());
  EXPECT_EQ(leido.relleno, QColor(0xff, 0xee, 0x01));
}

TEST(ArchivoDiseno, UnArchivoQueNoSeLeeDaSuRazonYNingunReporte) {
  QTemporaryDir dir;
  QString error;
  EXPECT_EQ(ReporteGrafico::DesdeArchivo(dir.filePath(QStringLiteral("no.vrd")), error), nullptr);
  EXPECT_TRUE(error.contains(QStringLiteral("No existe"))) << error.toStdString();
  const QString ruta = dir.filePath(QStringLiteral("malo.vrd"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<diseno version='1' nombre='x'><seccion nombre='D' tipo='Detail' alto='x'/></diseno>");
  f.close();
  EXPECT_EQ(ReporteGrafico::DesdeArchivo(ruta, error), nullptr);
  EXPECT_TRUE(error.contains(ruta)) << error.toStdString();
  EXPECT_TRUE(error.contains(QStringLiteral("alto"))) << error.toStdString();
}

}  // namespace
