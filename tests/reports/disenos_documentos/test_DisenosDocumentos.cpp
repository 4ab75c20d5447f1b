// The printed sales documents laid out on fixture rows of each engine: the
// columns they bind, the column lines that grow with a line, the
// prompt-payment discount, the quantity totals, the kitchen ticket's total
// and the QR code of the Mexican invoice read back from the printed page.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QDir>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

#include "AplicacionReportesDePrueba.h"
#include "ColumnasDocumentos.h"
#include "FixtureDocumentos.h"
#include "LectorQR.h"
#include "PaisDePrueba.h"
#include "componente/DibujoDocumento.h"
#include "designs/CodigoQRFactura.h"
#include "engine/CaptionsReporte.h"
#include "engine/EstadoReportes.h"
#include "engine/PalabrasPaisDiseno.h"

using namespace documentos_prueba;

namespace {

// The literals carry accents ("Ferretería", "Página"), so they are decoded as UTF-8; read as
// Latin-1 they would not match the printed texts.
QString S(const char* t) { return QString::fromUtf8(t); }

// Looks a design up by its exact name in kColumnasDocumentos. A name that is not there is recorded
// as a failure without stopping the test, which goes on with an empty list, so later failures of
// the same test may just follow from that one.
QStringList columnasDe(const char* diseno) {
  for (const auto& c : kColumnasDocumentos)
    if (qstrcmp(c.diseno, diseno) == 0) return documentos_prueba::columnasDe(c);
  ADD_FAILURE() << diseno;
  return {};
}

// The columns a design reads: its bound fields, totals, codes and pictures.
QSet<QString> enlazadas(const DisenoReporte& d) {
  // A set, because a column bound by several controls counts once and the order of the sections
  // means nothing to the comparison.
  QSet<QString> r;
  for (const auto& s : d.secciones) {
    // Sections that do not group and controls that bind nothing have an empty name here; it is
    // left out, or the set would hold a column without a name and match no list.
    if (!s.campoGrupo.isEmpty()) r.insert(s.campoGrupo);
    for (const auto& c : s.controles) {
      if (!c.campo.isEmpty()) r.insert(c.campo);
      // A summary can name a further column besides the control's own, and the record set must
      // carry that one too.
      if (!c.resumen.campoDistinto.isEmpty()) r.insert(c.resumen.campoDistinto);
    }
  }
  return r;
}

// Gives the suite its own name over the shared fixture. The tests are TEST_P, so they run through
// the instantiation at the end of the file and not by themselves.
class DisenosDocumentos : public FixtureDocumentos {};

// Two passes over the same table: the first compares each design with its list without any data,
// the second lays each one out over a row. The sets must be equal, so a column missing from the
// design fails as much as one too many.
TEST_P(DisenosDocumentos, CadaDocumentoLeeLasColumnasDeSuReporteYNadaMas) {
  for (const auto& c : kColumnasDocumentos) {
    SCOPED_TRACE(c.diseno);
    auto d = leerDiseno(S(c.diseno));
    ASSERT_TRUE(d);
    QString error;
    EXPECT_TRUE(d->Validar(error)) << error.toStdString();
    const QStringList esperadas = documentos_prueba::columnasDe(c);
    QSet<QString> lista(esperadas.begin(), esperadas.end());
    EXPECT_EQ(enlazadas(*d), lista);
    // Counts the sections that hold at least one DataControl, not the controls: a section with
    // three of them still gives 1, while two sections with one each give 2 and fail.
    const int datos = static_cast<int>(std::count_if(d->secciones.begin(), d->secciones.end(), [](const auto& s) {
      return std::any_of(s.controles.begin(), s.controles.end(),
                         [](const ControlReporte& k) { return k.tipo == TipoControl::DataControl; });
    }));
    EXPECT_EQ(datos, 1);
  }
  // Each one runs over a row of exactly those columns (and the QR text of
  // the Mexican invoice).
  int n = 0;
  for (const auto& c : kColumnasDocumentos) {
    SCOPED_TRACE(c.diseno);
    QStringList cols = documentos_prueba::columnasDe(c);
    // The list holds what the controls bind, and the QR text is not part of it, so its column is
    // added by hand. The tests of the exempt line and of the tax lines run this same design
    // without the column.
    if (qstrcmp(c.diseno, "arpt1_MX_Ventas_FacturaOficina01") == 0) cols << S("CFDIQR");
    tabla(cols);
    QMap<QString, QString> v;
    // n goes on from one design to the next, so the values are all different (V1, V2, V3...) and
    // no two columns of a row look alike.
    for (const QString& k : cols) v.insert(k, QStringLiteral("V%1").arg(++n));
    fila(v);
    auto r = reporte(S(c.diseno));
    ASSERT_TRUE(r);
    ASSERT_TRUE(correr(*r));
    EXPECT_GE(r->Documento().paginas.size(), 1);
  }
}

// A document line of three rows and one of one.
void lineasDeNota(FixtureDocumentos& f, const QString& diseno, QMap<QString, QString> comunes) {
  // comunes is the function's own copy. These three replace whatever the caller gave for the same
  // columns; what belongs to a single line is set on l1 and l2, each copied from comunes, so
  // nothing of the first line reaches the second.
  comunes.insert(S("cpo_CLIENTE_NOMBRE"), S("Ferretería El Tornillo"));
  comunes.insert(S("cpo_FECHA"), S("2026-12-31"));
  comunes.insert(S("cpoDOCUMENTO_TEXTO"), S("000123"));
  auto l1 = comunes;
  l1.insert(S("cpoDETALLE_CODIGOITEM"), S("A-1"));
  l1.insert(S("cpoDETALLE_NOMBREITEMCONMARCA"), S("Martillo"));
  l1.insert(S("cpoDETALLE_CANTIDAD"), S("2"));
  f.fila(l1);
  auto l2 = comunes;
  l2.insert(S("cpoDETALLE_CODIGOITEM"), S("B-2"));
  // Long enough to wrap over three rows or more of the description's box. The test of the column
  // lines counts on that, and on this line coming after the short one.
  l2.insert(S("cpoDETALLE_NOMBREITEMCONMARCA"),
            S("Taladro percutor inalámbrico de veinte voltios con dos baterías de litio, cargador rápido, maletín "
              "rígido, juego de brocas para concreto, metal y madera, y mango auxiliar de goma antideslizante"));
  l2.insert(S("cpoDETALLE_CANTIDAD"), S("1"));
  (void)diseno;
  f.fila(l2);
}

// One short line and one that wraps, in each of the four notes: a separator that kept its designed
// height would end above the foot of the second line.
TEST_P(DisenosDocumentos, LasLineasDeColumnaBajanHastaElPieDeCadaRenglon) {
  for (const char* nombre : {"arpt1VentasNotaDeEntrega", "arpt1VentasNotaDeEntrega02", "arpt1VentasNotaDeEntrega03",
                             "arpt1VentasNotaDeEntrega04"}) {
    SCOPED_TRACE(nombre);
    tabla(columnasDe(nombre));
    lineasDeNota(*this, S(nombre), {});
    auto r = reporte(S(nombre));
    ASSERT_TRUE(r);
    ASSERT_TRUE(correr(*r));
    const auto& doc = r->Documento();
    // One element for each line, in the order of the rows: index 0 is the short description and 1
    // the long one. The loop below uses the same index for the separators.
    const auto desc = vistos(doc, S("fldcpoDETALLE_NOMBREITEMCONMARCA"));
    ASSERT_EQ(desc.size(), 2u);
    const double fila1 = desc[0].e->caja.height(), fila2 = desc[1].e->caja.height();
    EXPECT_GT(fila2, 2 * fila1);  // the long description wraps over three rows or more
    // The separators of each line: from its top to its foot, all alike.
    const QStringList lineas = [&] {
      QStringList l;
      // The names are taken from the design itself, so a separator added to it is checked as well,
      // and the count expected below has to change with it.
      for (const auto& s : r->Diseno().secciones)
        for (const auto& c : s.controles)
          if (c.nombre.startsWith(S("LineaCentro"))) l << c.nombre;
      return l;
    }();
    // The sizes of the lists that the test of SeparadoresDeLinea expects for these designs: nine
    // for the fourth note, seven for the second, eight for the other two.
    EXPECT_EQ(lineas.size(), qstrcmp(nombre, "arpt1VentasNotaDeEntrega04") == 0   ? 9
                             : qstrcmp(nombre, "arpt1VentasNotaDeEntrega02") == 0 ? 7
                                                                                    : 8);
    for (int renglon = 0; renglon < 2; ++renglon) {
      const QRectF texto = desc[renglon].e->caja;
      for (const QString& l : lineas) {
        const auto v = vistos(doc, l);
        ASSERT_EQ(v.size(), 2u) << l.toStdString();
        // A line's box can have a negative height or width depending on which end it starts from,
        // so it is normalized before its top and bottom are compared.
        const QRectF caja = v[renglon].e->caja.normalized();
        EXPECT_NEAR(caja.top(), texto.top(), 0.5) << l.toStdString();
        // The foot may lie below the text's but not above it, with half a unit of slack for
        // rounding. The next check then holds each separator to the foot of the first one, so that
        // none is longer than its neighbours.
        EXPECT_GE(caja.bottom() + 0.5, texto.bottom()) << l.toStdString();
        EXPECT_NEAR(caja.bottom(), vistos(doc, lineas.first())[renglon].e->caja.normalized().bottom(), 0.5)
            << l.toStdString();
      }
    }
  }
}

struct CasoProntoPago {
  const char* diseno;
  const char* descuento;  // nullptr: NULL
  bool visible;
};

// A zero, written as 0 or as 0.0000, takes away the label and the amount together. NULL is not a
// zero: the label stays, with an empty amount. arpt1VentasFacturaOficina04 is the exception and
// prints both even with a zero.
TEST_P(DisenosDocumentos, ElProntoPagoSoloSeImprimeCuandoElDocumentoLoTiene) {
  const CasoProntoPago casos[] = {
      {"arpt1VentasNotaDeEntrega", "0", false},       {"arpt1VentasNotaDeEntrega", "12.5", true},
      {"arpt1VentasNotaDeEntrega", nullptr, true},    {"arpt1VentasNotaDeEntrega02", "0.0000", false},
      {"arpt1VentasNotaDeEntrega03", "0", false},     {"arpt1VentasNotaDeEntrega04", "0", false},
      {"arpt1VentasNotaDeEntrega04", "3", true},      {"arpt1VentasFacturaOficina", "0", false},
      {"arpt1VentasFacturaOficina", "7.25", true},    {"arpt1VentasFacturaOficina02", "0", false},
      {"arpt1VentasFacturaOficina03", "0", false},    {"arpt1VentasFacturaOficina03", nullptr, true},
      {"arpt1VentasFacturaOficina04", "0", true},     // this invoice always prints it
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.diseno) + " " + (c.descuento ? c.descuento : "NULL"));
    tabla(columnasDe(c.diseno));
    QMap<QString, QString> comunes;
    // For the NULL cases the column is left out of the map, which is how these tests leave a NULL
    // in the row; an empty string would be a different value.
    if (c.descuento) comunes.insert(S("cpoDESCUENTOPRP"), S(c.descuento));
    lineasDeNota(*this, S(c.diseno), comunes);
    auto r = reporte(S(c.diseno));
    ASSERT_TRUE(r);
    ASSERT_TRUE(correr(*r));
    const auto etiqueta = textos(r->Documento(), S("lblPrP"));
    const auto monto = textos(r->Documento(), S("fldPRP"));
    if (c.visible) {
      ASSERT_FALSE(etiqueta.isEmpty());
      EXPECT_EQ(etiqueta.first(), S("DESC. PRONTO PAGO:"));
      // An element with an empty text still counts as printed: for NULL the list has an entry and
      // that entry is empty, whereas a hidden control leaves no entry at all.
      ASSERT_FALSE(monto.isEmpty());
      EXPECT_EQ(monto.first(), c.descuento ? S(c.descuento) : QString());
    } else {
      EXPECT_TRUE(etiqueta.isEmpty());
      EXPECT_TRUE(monto.isEmpty());
    }
  }
}

// Quantities 1 and 2 alternate over 120 lines, so the total is 60 x 1 + 60 x 2 = 180. A total that
// began again on each page would come out smaller, which is why the document has to take at least
// two.
TEST_P(DisenosDocumentos, LosTotalesDeCantidadSumanTodasLasPaginas) {
  struct Caso {
    const char* diseno;
    std::vector<std::pair<const char*, const char*>> totales;  // control, text
  } casos[] = {
      {"arpt1VentasFacturaOficina", {{"fldTotcpoDETALLE_CANTIDAD", "180,00"}}},
      {"arpt1_MX_Ventas_FacturaOficina01", {{"fldTotcpoDETALLE_CANTIDAD", "180,00"}}},
      {"arpt1VentasFacturasLicores",
       {{"fldTotcpoDETALLE_CANTIDAD", "180"}, {"fldTotcpoIUS_TotalUnidades", "2160"},
        {"fldTotcpoIUS_ContenidoTotal_Litros", "1.620,00"}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.diseno);
    QStringList cols = columnasDe(c.diseno);
    if (qstrcmp(c.diseno, "arpt1_MX_Ventas_FacturaOficina01") == 0) cols << S("CFDIQR");
    tabla(cols);
    // 120 lines: several pages; quantities 1 and 2 alternate.
    for (int i = 0; i < 120; ++i) {
      QMap<QString, QString> v{{S("cpoDETALLE_CODIGOITEM"), QStringLiteral("C%1").arg(i)},
                               {S("cpoDETALLE_NOMBREITEMCONMARCA"), QStringLiteral("Artículo %1").arg(i)},
                               {S("cpoDETALLE_CANTIDAD"), i % 2 ? S("2") : S("1")}};
      // Filled just for the design that has these columns. At 12 units and 9 litres for each
      // piece, the 180 pieces give 180 x 12 = 2160 units and 180 x 9 = 1620 litres, printed as
      // 2160 and 1.620,00.
      if (cols.contains(S("cpoIUS_TotalUnidades"))) {
        v.insert(S("cpoIUS_TotalUnidades"), QString::number((i % 2 ? 2 : 1) * 12));
        v.insert(S("cpoIUS_ContenidoTotal_Litros"), QString::number((i % 2 ? 2 : 1) * 9));
      }
      fila(v);
    }
    auto r = reporte(S(c.diseno));
    ASSERT_TRUE(r);
    ASSERT_TRUE(correr(*r));
    EXPECT_GE(r->Documento().paginas.size(), 2);
    for (const auto& [control, texto] : c.totales) {
      const auto v = vistos(r->Documento(), S(control));
      ASSERT_EQ(v.size(), 1u) << control;
      // pagina counts from 1, so on the last page it equals the number of pages. With the single
      // appearance asked for above, this rules out a partial total at the foot of an earlier page.
      EXPECT_EQ(v[0].pagina, r->Documento().paginas.size()) << control;
      EXPECT_EQ(v[0].e->texto, S(texto)) << control;
    }
  }
}

TEST_P(DisenosDocumentos, LasNotasYElTextoPlanoNumeranSusPaginas) {
  for (const char* nombre : {"arpt1VentasNotaDeEntrega", "arpt1VentasNotaDeEntrega02", "arpt1VentasNotaDeEntrega03",
                             "arpt1VentasNotaDeEntrega04", "arpt1TextoPlano02Columnas"}) {
    SCOPED_TRACE(nombre);
    const QStringList cols = columnasDe(nombre);
    tabla(cols);
    // The number goes into the column that the design has for its lines: Texto in the plain text,
    // the item's description in the notes. The other columns stay NULL.
    for (int i = 0; i < 100; ++i)
      fila({{cols.contains(S("Texto")) ? S("Texto") : S("cpoDETALLE_NOMBREITEMCONMARCA"), QString::number(i)}});
    auto r = reporte(S(nombre));
    ASSERT_TRUE(r);
    ASSERT_TRUE(correr(*r));
    const int n = static_cast<int>(r->Documento().paginas.size());
    ASSERT_GE(n, 2);
    QStringList esperadas;
    // With three pages: "Página 1 de 3", "Página 2 de 3", "Página 3 de 3". The first page already
    // names the total, so the texts can be right only if the number of pages is known by the time
    // they are read.
    for (int p = 1; p <= n; ++p) esperadas << QStringLiteral("Página %1 de %2").arg(p).arg(n);
    EXPECT_EQ(textos(r->Documento(), S("lbNumeracionPaginas")), esperadas);
  }
}

// Both rows carry the same heading and the same total, and the total must come out once. Just the
// first has a variant; the second leaves that column NULL and must print neither a text nor an
// empty row for it.
TEST_P(DisenosDocumentos, LaComandaEscribeSuTotalConPuntoYSoloLasVariantesQueHay) {
  tabla(columnasDe("arpt1VentasComanda01"));
  const QMap<QString, QString> comunes{{S("cpoTITULOCOMANDA"), S("COCINA")},
                                       {S("cpoCODIGOVENTA"), S("V000123")},
                                       {S("cpoSUMAPRECIOFULL"), S("1234.5")},
                                       {S("cpoFECHAEMISION"), S("2026-12-31 20:05:00")}};
  auto a = comunes;
  a.insert(S("cpoCANTIDAD"), S("1"));
  a.insert(S("cpoDESCRIPCIONITEM"), S("Hamburguesa"));
  a.insert(S("cpoVARIANTES"), S("Sin cebolla"));
  fila(a);
  auto b = comunes;
  b.insert(S("cpoCANTIDAD"), S("2"));
  b.insert(S("cpoDESCRIPCIONITEM"), S("Refresco"));
  fila(b);
  auto r = reporte(S("arpt1VentasComanda01"));
  ASSERT_TRUE(r);
  ASSERT_TRUE(correr(*r));
  const auto& doc = r->Documento();
  // The workstation writes 1.234,50; the kitchen printer gets the amount.
  EXPECT_EQ(textos(doc, S("tTotal")), QStringList{S("1234.50")});
  EXPECT_EQ(textos(doc, S("fldcpoVARIANTES")), QStringList{S("Sin cebolla")});
  const auto d = vistos(doc, S("fldcpoDESCRIPCIONITEM"));
  ASSERT_EQ(d.size(), 2u);
  // The line with variants takes two rows, the plain one one.
  const auto v = vistos(doc, S("fldcpoVARIANTES"));
  ASSERT_EQ(v.size(), 1u);
  // The second line has to begin where the variants of the first one end, give or take 30 twips,
  // which is about half a millimetre.
  EXPECT_NEAR(d[1].e->caja.top() - d[0].e->caja.top(), v[0].e->caja.bottom() - d[0].e->caja.top(), 30);
  const auto codigo = vistos(doc, S("Barcode1"));
  ASSERT_EQ(codigo.size(), 1u);
  EXPECT_EQ(codigo[0].e->tipo, ElementoPagina::Tipo::Imagen);
  // Widths are in twips, 1440 to the inch, so 4600 are about 81 mm.
  EXPECT_LE(doc.pagina.ancho, 4600);  // the 80 mm roll
}

TEST_P(DisenosDocumentos, ElCodigoQRDeLaFacturaMexicanaSeLeeEnLaPaginaImpresa) {
  if (!LectorQR::Disponible()) GTEST_SKIP() << "zbarimg no está instalado";
  QTemporaryDir temporal;
  ASSERT_TRUE(temporal.isValid());
  const QByteArray tmpAntes = qgetenv("TMPDIR");
  // Temporary files are sent to an empty directory of the test's own, so that any file the report
  // leaves there while it runs can be seen afterwards.
  qputenv("TMPDIR", temporal.path().toLocal8Bit());
  QStringList cols = columnasDe("arpt1_MX_Ventas_FacturaOficina01");
  cols << S("CFDIQR");
  tabla(cols);
  const QString qr = S("https://verificacfdi.facturaelectronica.sat.gob.mx/default.aspx?&id=5803EB8D-81CD-4557-8719-"
                       "26632D2FA434&re=AAA010101AAA&rr=XEXX010101000&tt=0000012345.670000&fe=QmFzZQ==");
  // Each line repeats the same QR text and there are enough of them to fill more than one page, so
  // a code made for each line or for each page would show in the counter.
  for (int i = 0; i < 90; ++i)
    fila({{S("CFDIQR"), qr},
          {S("cpoDETALLE_NOMBREITEMCONMARCA"), QStringLiteral("Artículo %1").arg(i)},
          {S("cpoDETALLE_CANTIDAD"), S("1")}});
  auto r = reporte(S("arpt1_MX_Ventas_FacturaOficina01"));
  ASSERT_TRUE(r);
  // The counter is not reset between reports, so what this run made is the difference between its
  // values before and after.
  const qint64 antes = CodigoQRFactura::Generados();
  ASSERT_TRUE(correr(*r));
  const auto& doc = r->Documento();
  ASSERT_GE(doc.paginas.size(), 2);
  // One code for the whole invoice, made in memory.
  EXPECT_EQ(CodigoQRFactura::Generados() - antes, 1);
  // This has to come before LectorQR::Leer, which is handed a path inside the same directory.
  EXPECT_TRUE(QDir(temporal.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
  const auto imagen = vistos(doc, S("Image1"));
  ASSERT_EQ(imagen.size(), 1u);
  // pagina counts from 1 and ImagenPagina from 0. The whole page is drawn and read, not the
  // picture on its own, so the code must be legible at its printed size and among the other texts.
  const QImage pagina = DibujoDocumento::ImagenPagina(doc, imagen[0].pagina - 1, 200);
  EXPECT_EQ(LectorQR::Leer(pagina, temporal.filePath(S("pagina.png"))), qr);
  qputenv("TMPDIR", tmpAntes);
}

// With no rows the report still runs to its end, but no code is made: the counter stays where it
// was and the page has no picture.
TEST_P(DisenosDocumentos, UnaFacturaMexicanaSinRenglonesNoHaceCodigo) {
  QStringList cols = columnasDe("arpt1_MX_Ventas_FacturaOficina01");
  cols << S("CFDIQR");
  tabla(cols);
  auto r = reporte(S("arpt1_MX_Ventas_FacturaOficina01"));
  ASSERT_TRUE(r);
  const qint64 antes = CodigoQRFactura::Generados();
  ASSERT_TRUE(correr(*r));
  EXPECT_EQ(CodigoQRFactura::Generados(), antes);
  EXPECT_TRUE(vistos(r->Documento(), S("Image1")).empty());
}

// Unlike the case without lines, there is a row here and its QR text is NULL. The run must neither
// fail nor lose the line: the detail is printed and just the picture is absent.
TEST_P(DisenosDocumentos, UnaFacturaMexicanaSinTextoDeVerificacionSeImprimeSinCodigo) {
  QStringList cols = columnasDe("arpt1_MX_Ventas_FacturaOficina01");
  cols << S("CFDIQR");
  tabla(cols);
  fila({{S("cpoDETALLE_NOMBREITEMCONMARCA"), S("Artículo")}, {S("cpoDETALLE_CANTIDAD"), S("1")}});  // CFDIQR NULL
  auto r = reporte(S("arpt1_MX_Ventas_FacturaOficina01"));
  ASSERT_TRUE(r);
  ASSERT_TRUE(correr(*r));
  EXPECT_TRUE(vistos(r->Documento(), S("Image1")).empty());
  EXPECT_EQ(textos(r->Documento(), S("fldcpoDETALLE_NOMBREITEMCONMARCA")), QStringList{S("Artículo")});
}

// The four report keys share one design and the same two rows. The report is created anew for each
// key, so the filter of one cannot be what the next one shows.
TEST_P(DisenosDocumentos, ElTextoPlanoMuestraSusLineasYElFiltroDeSusReportes) {
  tabla({S("Texto")});
  fila({{S("Texto"), S("EFECTIVO                 1.250,00")}});
  fila({{S("Texto"), S("TARJETA                    300,00")}});
  for (const char* clave : {"REPORTES_64", "REPORTES_76", "REPORTES_111", "REPORTES_113"}) {
    SCOPED_TRACE(clave);
    auto r = reporte(S("arpt1TextoPlano02Columnas"));
    ASSERT_TRUE(r);
    // Done before correr, so that the page is laid out with the filter already in place.
    // Establecer is given no report, just this callback, through which it sets the text of a
    // control by name.
    const auto res = CaptionsReporte::Establecer(
        S(clave), S("Caja: 01"), [&r](const QString& c, const QString& t) { return r->FijarTexto(c, t); }, S("Velmora"));
    EXPECT_EQ(res, CaptionsReporte::Resultado::Establecidos);
    ASSERT_TRUE(correr(*r));
    // The runs of spaces must come through whole, since they are what lines the amounts up in a
    // column.
    EXPECT_EQ(textos(r->Documento(), S("fldTexto")),
              (QStringList{S("EFECTIVO                 1.250,00"), S("TARJETA                    300,00")}));
    EXPECT_EQ(textos(r->Documento(), S("fldFiltro")), QStringList{S("Caja: 01")});
  }
}

// The same design runs for a company with a row in Imagenes and for another, 02, that has none and
// keeps its name and tax id as text. The invoice prints no logo even for the company that has one.
TEST_P(DisenosDocumentos, LaNotaDeEntregaLlevaElLogoDeLaCompaniaEnLugarDeSuNombre) {
  const bool maria = motor() == MotorPrueba::MariaDB;
  // In MariaDB a plain BLOB ends at 65,535 bytes, so the column is a LONGBLOB there; SQLite has
  // the one BLOB type.
  ejecutar(QStringLiteral("CREATE TABLE Imagenes (Origen INTEGER, idOrigen VARCHAR(60), Imagen %1)")
               .arg(maria ? QStringLiteral("LONGBLOB") : QStringLiteral("BLOB")));
  // 600 x 300 pixels at 96 dots an inch: 15875 x 7938 hundredths of a
  // millimetre, drawn 4000 x 2000.
  QImage logo(600, 300, QImage::Format_RGB32);
  logo.fill(Qt::darkGreen);
  logo.setDotsPerMeterX(3780);
  logo.setDotsPerMeterY(3780);
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  logo.save(&buf, "PNG");
  QSqlQuery q(db());
  ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO Imagenes VALUES (400, ?, ?)")));
  q.addBindValue(S("0'1"));  // a quote in the code goes in as a value
  q.addBindValue(bytes);
  ASSERT_TRUE(q.exec());

  AplicacionReportesDePrueba app(&dbv);
  // app is declared before estado and so destroyed after it, which matters because the connector
  // is given its address. estado is held for the whole loop.
  auto estado = EstadoReportes::Adquirir(std::make_shared<ConectorReportesDePrueba>(&app));
  struct Caso {
    const char* diseno;
    const char* compania;
    bool logo;
  } casos[] = {{"arpt1VentasNotaDeEntrega", "0'1", true},   {"arpt1VentasNotaDeEntrega02", "0'1", true},
               {"arpt1VentasNotaDeEntrega03", "0'1", true}, {"arpt1VentasNotaDeEntrega04", "0'1", true},
               {"arpt1VentasNotaDeEntrega", "02", false},   {"arpt1VentasFacturaOficina", "0'1", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.diseno) + " " + c.compania);
    // The state was acquired before the loop and the company's code changes under it, so the logo
    // has to be looked up with the code in force when each report runs.
    app.Compania_().Codigo = S(c.compania);
    tabla(columnasDe(c.diseno));
    lineasDeNota(*this, S(c.diseno), {});
    auto r = reporte(S(c.diseno));
    ASSERT_TRUE(r);
    // Both texts are set in every case, so where a logo is printed their absence is the report's
    // doing and not a text nobody gave.
    r->FijarTexto(S("lblCompaniaFiscal"), S("Comercial Velmora, C.A."));
    r->FijarTexto(S("lblRIFCompania"), S("RIF: J-00000000-0"));
    ASSERT_TRUE(correr(*r));
    const auto& d = r->Documento();
    const auto imagen = vistos(d, S("imgLogo"));
    if (c.logo) {
      ASSERT_EQ(imagen.size(), 1u);
      EXPECT_EQ(imagen[0].e->tipo, ElementoPagina::Tipo::Imagen);
      EXPECT_EQ(imagen[0].e->caja, QRectF(720, 720, 4000, 2000));
      EXPECT_TRUE(vistos(d, S("lblCompaniaFiscal")).empty());
      EXPECT_TRUE(vistos(d, S("lblRIFCompania")).empty());
    } else {
      EXPECT_TRUE(imagen.empty());
      if (qstrcmp(c.diseno, "arpt1VentasFacturaOficina") != 0) {
        EXPECT_EQ(textos(d, S("lblCompaniaFiscal")), QStringList{S("Comercial Velmora, C.A.")});
        EXPECT_EQ(textos(d, S("lblRIFCompania")), QStringList{S("RIF: J-00000000-0")});
      }
    }
  }
}

// An invoice of a company of each country, with the country identities
// the program installs: it carries its issuer's name and tax id (and
// Colombia's resolution where its numbering stores one) above its title,
// but for Venezuela's, printed on forms that carry them; the customer's
// id is captioned as the country names it.
TEST_P(DisenosDocumentos, LaFacturaLlevaElEmisorYLaIdentificacionDelClienteComoLaNombraElPais) {
  PaisDePrueba compania;
  struct Caso {
    const char* pais;
    const char* rif;         // the issuer's id as the query gives it
    const char* resolucion;  // stored on the document, or none
    const char* etiquetaCliente;
    int lineasEmisor;        // lines printed above the title
  };
  // Venezuela's row carries an issuer's name and id like the others, so their absence from its
  // page comes from the country and not from the data. Just Colombia's case stores a resolution,
  // hence its third line.
  for (const Caso& c : {Caso{"VE", "RIF: J-12345678-9", nullptr, "RIF / C.I.:", 0},
                        Caso{"DO", "RNC: 1-01-00001-6", nullptr, "RNC / CI:", 2},
                        Caso{"MX", "RFC: AAA010101AAA", nullptr, "RFC:", 2},
                        Caso{"CO", "NIT: 900123456-7",
                             "RESOLUCION FACTURACION SISTEMA POS No. 18760000001 FECHA 01/02/2026 NUMERO DEL 1 AL 5000",
                             "NIT / CC:", 3},
                        Caso{"PA", "RUC: 8-123-456", nullptr, "RUC:", 2}}) {
    SCOPED_TRACE(c.pais);
    compania.pais = S(c.pais);
    tabla(columnasDe("arpt1VentasFacturaOficina"));
    QMap<QString, QString> comunes{{S("cpoDATOSCOMPANIA_NOMBRE"), S("COMERCIAL DEL SOL")},
                                   {S("cpoDATOSCOMPANIA_RIF"), S(c.rif)},
                                   {S("cpoTITULODOCUMENTO"), S("Factura")}};
    if (c.resolucion) comunes.insert(S("cpoDOCUMENTO_RESOLUCIONTEXTO"), S(c.resolucion));
    lineasDeNota(*this, S("arpt1VentasFacturaOficina"), comunes);
    auto r = reporte(S("arpt1VentasFacturaOficina"));
    ASSERT_TRUE(r);
    // As every run of the report service puts them.
    PalabrasPaisDiseno::Aplicar(*r, PalabrasPaisDiseno::DePais(S(c.pais)));
    ASSERT_TRUE(correr(*r));
    const auto& d = r->Documento();
    // Joined in one list so that its size is the number of issuer lines printed: 0 for VE, 2 for
    // DO, MX and PA, 3 for CO. A line printed twice would also break the count.
    const QStringList emisor = textos(d, S("fldEmisorNombre")) + textos(d, S("fldEmisorRIF")) +
                               textos(d, S("fldResolucion"));
    EXPECT_EQ(emisor.size(), c.lineasEmisor) << emisor.join(u'|').toStdString();
    if (c.lineasEmisor > 0) {
      EXPECT_EQ(textos(d, S("fldEmisorNombre")), QStringList{S("COMERCIAL DEL SOL")});
      EXPECT_EQ(textos(d, S("fldEmisorRIF")), QStringList{S(c.rif)});
    }
    // The title follows the last line printed; Venezuela's page is laid out
    // as its forms expect.
    const auto titulo = vistos(d, S("fldTituloDocumento"));
    const auto cliente = vistos(d, S("lblCliente"));
    ASSERT_EQ(titulo.size(), 1u);
    ASSERT_FALSE(cliente.empty());
    // Each issuer line pushes the page down by 240 twips: the title is at 720 with none, at 1200
    // with two and at 1440 with three. The customer's label keeps its 390 below the title in each
    // case.
    EXPECT_DOUBLE_EQ(titulo[0].e->caja.top(), 720 + 240 * c.lineasEmisor);
    EXPECT_DOUBLE_EQ(cliente[0].e->caja.top(), 720 + 390 + 240 * c.lineasEmisor);
    // value(0) gives an empty text when the label was not printed, so the comparison fails cleanly
    // instead of reading outside the list.
    EXPECT_EQ(textos(d, S("lblRIFCliente")).value(0), S(c.etiquetaCliente));
  }
}

// Every invoice prints the sale's exempt amount on its own line of the
// totals, named with the tax of the company's country, and no such line for
// a sale with nothing exempt.
TEST_P(DisenosDocumentos, LaFacturaConRenglonesExentosImprimeSuLineaDeExento) {
  PaisDePrueba compania;
  const struct {
    const char* pais;
    const char* etiqueta;
  } paises[] = {{"VE", "Exento de IVA:"},
                {"DO", "Exento de ITBIS:"},
                {"MX", "Exento de IVA:"},
                {"CO", "Exento de IVA:"},
                {"PA", "Exento de ITBMS:"}};
  const char* const facturas[] = {"arpt1VentasFacturaOficina",   "arpt1VentasFacturaOficina02",
                                  "arpt1VentasFacturaOficina03", "arpt1VentasFacturaOficina04",
                                  "arpt1VentasFacturasLicores",  "arpt1_MX_Ventas_FacturaOficina01"};
  for (const auto& p : paises) {
    compania.pais = S(p.pais);
    for (const char* diseno : facturas) {
      // The cast is needed because the loop deduces one type for the whole braced list, and a bare
      // nullptr beside a string literal has a type of its own and would not compile.
      for (const char* exento : {"25,00", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(std::string(p.pais) + " " + diseno + " " + (exento ? exento : "NULL"));
        QStringList columnas = columnasDe(diseno);
        // lineasDeNota writes a date into cpo_FECHA on both rows, so the table needs that column
        // even for an invoice that does not read it.
        if (!columnas.contains(S("cpo_FECHA"))) columnas << S("cpo_FECHA");
        tabla(columnas);
        QMap<QString, QString> comunes{{S("cpoTOTALNETO"), S("100,00")}};
        if (exento) comunes.insert(S("cpoTOTALEXENTO"), S(exento));
        lineasDeNota(*this, S(diseno), comunes);
        auto r = reporte(S(diseno));
        ASSERT_TRUE(r);
        PalabrasPaisDiseno::Aplicar(*r, PalabrasPaisDiseno::DePais(S(p.pais)));
        ASSERT_TRUE(correr(*r));
        const auto etiqueta = vistos(r->Documento(), S("lblExento"));
        const auto monto = vistos(r->Documento(), S("fldExento"));
        if (!exento) {
          EXPECT_TRUE(etiqueta.empty());
          EXPECT_TRUE(monto.empty());
          // With nothing exempt the label goes away together with the amount, and there is no
          // position left to compare.
          continue;
        }
        ASSERT_FALSE(etiqueta.empty());
        ASSERT_FALSE(monto.empty());
        EXPECT_EQ(textos(r->Documento(), S("lblExento")).value(0), S(p.etiqueta));
        EXPECT_EQ(textos(r->Documento(), S("fldExento")).value(0), S(exento));
        // On the line of its own below the net, beside its amount.
        EXPECT_DOUBLE_EQ(etiqueta[0].e->caja.top(), monto[0].e->caja.top());
        const auto neto = vistos(r->Documento(), S("fldcpoTOTALNETO"));
        ASSERT_FALSE(neto.empty());
        EXPECT_GT(etiqueta[0].e->caja.top(), neto[0].e->caja.top());
        // These rows give no tax, so the tax line is compared just where the design prints it
        // anyway; there the exempt line has to stand between the net and the tax.
        const auto impuesto = vistos(r->Documento(), S("fldcpoIMPUESTO_SIG3_001"));
        if (!impuesto.empty()) EXPECT_LT(etiqueta[0].e->caja.top(), impuesto[0].e->caja.top());
      }
    }
  }
}

// Each tax line of an invoice names its base beside the tax ("ITBMS (15%
// SOBRE 1.234.567,89):"): in the longer abbreviations of the other countries
// and with a base of millions it still takes one line of its box, clear of
// the amount beside it, instead of wrapping onto the next tax line.
TEST_P(DisenosDocumentos, LaLineaDeCadaImpuestoCabeEnSuRenglonJuntoASuMonto) {
  const char* const facturas[] = {"arpt1VentasFacturaOficina",   "arpt1VentasFacturaOficina02",
                                  "arpt1VentasFacturaOficina03", "arpt1VentasFacturaOficina04",
                                  "arpt1VentasFacturasLicores",  "arpt1_MX_Ventas_FacturaOficina01"};
  const char* const siglas[] = {"IVA", "ITBIS", "ITBMS"};
  for (const char* diseno : facturas) {
    for (const char* sigla : siglas) {
      SCOPED_TRACE(std::string(diseno) + " " + sigla);
      tabla(columnasDe(diseno));
      // The column already holds the finished text, so what is tried here is the width of the
      // boxes and not how the line is put together.
      const QString linea = S(sigla) + S(" (15% SOBRE 1.234.567,89):");
      fila({{S("cpoIMPUESTO_SIG3_001"), linea}, {S("cpoIMPUESTO_IMP_001"), S("9999999.99")}});
      auto r = reporte(S(diseno));
      ASSERT_TRUE(r);
      ASSERT_TRUE(correr(*r));
      const auto texto = vistos(r->Documento(), S("fldcpoIMPUESTO_SIG3_001"));
      const auto monto = vistos(r->Documento(), S("fldcpoIMPUESTO_IMP_001"));
      ASSERT_FALSE(texto.empty());
      ASSERT_FALSE(monto.empty());
      EXPECT_EQ(texto[0].e->texto, linea);
      for (const Visto* v : {&texto[0], &monto[0]}) {
        // Measured in the font that DibujoDocumento gives for the element's style and on a device
        // in twips, so the text's advance and the width of its box are in the same unit. An
        // advance wider than the box is what would make the line wrap.
        const QFontMetricsF fm(DibujoDocumento::FuenteEnTwips(v->e->estilo), DibujoDocumento::DispositivoTwips());
        EXPECT_LE(fm.horizontalAdvance(v->e->texto), v->e->caja.width()) << v->e->texto.toStdString();
      }
      // Each text fitting its own box is not enough: the two boxes must not overlap either.
      EXPECT_LE(texto[0].e->caja.right(), monto[0].e->caja.left());
    }
  }
}

// Supplies the engines as the parameter of the suite. Without an instantiation GoogleTest would
// run none of the TEST_P bodies above.
VELMORA_EN_CADA_MOTOR(DisenosDocumentos);

}  // namespace
