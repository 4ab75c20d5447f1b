// The sales book (38): one line per fiscal document and tax of the month's
// completed sales and advance collections, in the report's company and
// branch (every one with an empty scope); its four designs: the annulled
// documents, the non-contributors' lines of the grouped books, the notes at
// the end, and the fiscal summary (48) over the very same rows. On each
// engine, through builder II.
#include <QRegularExpression>
#include <QSqlQuery>

#include "PruebaLibroVentas.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "querybuilder/ConstructorDatosReporte1.h"
#include "querybuilder/ConsultaLibroVentas.h"
#include "querybuilder/RamaResumenFiscalCompras.h"

namespace libro_ventas_prueba {
namespace {

class LibroVentas : public PruebaLibroVentas {
 protected:
  const QStringList identidad{"cpoDOCUMENTO",     "cpoTipoDOC",       "cpoSERIALIF",      "cpoZ",
                              "AgruparNC",        "cpoCLIENTEDESCRIPCION", "cpoCLIENTERIF", "cpoANULADO",
                              "cpoANULADOCUENTA", "cpoNUMEROFACTURA", "cpoNUMEROND",      "cpoNUMERONC",
                              "cpoNUMEROCONTROL", "cpoNUMEROFACTURAAFECTADA", "cpoCODIGOIMPUESTO",
                              "cpoALICUOTADESC"};
  const QStringList montos{"cpoDOCUMENTO",     "cpoCODIGOIMPUESTO", "cpoBASEIMPONIBLE", "cpoBASEIMPONIBLEcn",
                           "cpoBASEIMPONIBLEnc", "cpoIMPUESTO",     "cpoIMPUESTOcn",    "cpoIMPUESTOnc",
                           "cpoMONTORETENCION", "cpoGRANTOTAL",     "cpoEXENTO",        "cpoALICUOTA",
                           "cpoALICUOTAcn",    "cpoALICUOTAnc"};
  const QStringList agrupadas{"cpoDOCUMENTO", "cpoSERIALIF", "cpoZ", "AgruparNC", "cpoTipoDOC", "cpoALICUOTA",
                              "cpoCLIENTEDESCRIPCION", "cpoCLIENTERIF"};

  // Each document and tax of the fixture: its identity, its amounts and its
  // columns in a grouped book.
  struct Linea {
    QString identidad, montos, agrupada;
  };
  const QString gc = QStringLiteral("VENTAS INTERNAS AFECTAS GENERAL CONTRIBUYENTES:");
  const QString gn = QStringLiteral("VENTAS INTERNAS AFECTAS GENERAL NO CONTRIBUYENTES:");
  const Linea d1e{"A-00010|0|Z1|5|10|CLIENTE C1|J-1|NULL|0|A-00010|NULL|NULL|Z1|NULL|LVE|"
                  "VENTAS INTERNAS AFECTAS EXENTO CONTRIBUYENTES:",
                  "A-00010|LVE|0|0|NULL|0|0|NULL|0|20|20|0|0|NULL", "A-00010|Z1|5|10|0|0|CLIENTE C1|J-1"};
  const Linea d1g{"A-00010|0|Z1|5|10|CLIENTE C1|J-1|NULL|0|A-00010|NULL|NULL|Z1|NULL|LVG|" + gc,
                  "A-00010|LVG|100|100|NULL|16|16|NULL|0|116|0|16|16|NULL", "A-00010|Z1|5|10|0|16|CLIENTE C1|J-1"};
  const Linea d2{"A-00011|0|Z1|5|-1|CLIENTE C2|V-2|NULL|0|A-00011|NULL|NULL|Z1|NULL|LVG|" + gn,
                 "A-00011|LVG|50|NULL|50|8|NULL|8|2|58|0|16|NULL|16", "A-00011|Z1|5|-1|0|16|(NO CONTRIBUYENTES)|NULL"};
  // No prefix: the number alone; the control number, zero-padded.
  const Linea d3{"00012|0|NULL|NULL|-1|CLIENTE C2|V-2|NULL|0|00012|NULL|NULL|C-00007|NULL|LVG|" + gn,
                 "00012|LVG|10|NULL|10|1.6|NULL|1.6|0|11.6|0|16|NULL|16",
                 "00012|NULL|NULL|-1|0|16|(NO CONTRIBUYENTES)|NULL"};
  const Linea d4{"A-00013|0|NULL|NULL|13|(ANULADO)|(ANULADO)|ANUL|1|A-00013|NULL|NULL|NULL|NULL|LVG|" + gc,
                 "A-00013|LVG|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL",
                 "A-00013|NULL|NULL|13|0|NULL|(ANULADO)|(ANULADO)"};
  const Linea d5{"A-00014|0|Z1|6|14|CLIENTE C1|J-1|NULL|0|A-00014|NULL|NULL|Z1|NULL|LVG|" + gc,
                 "A-00014|LVG|5|5|NULL|0.8|0.8|NULL|0|5.8|0|16|16|NULL", "A-00014|Z1|6|14|0|16|CLIENTE C1|J-1"};
  const Linea d6{"N-00003|6|Z1|6|3|CLIENTE C1|J-1|NULL|0|NULL|NULL|N-00003|Z1|A-00014|LVG|" + gc,
                 "N-00003|LVG|-5|-5|NULL|-0.8|-0.8|NULL|0|-5.8|0|16|16|NULL", "N-00003|Z1|6|3|6|16|CLIENTE C1|J-1"};
  const Linea d7{"D-00001|5|Z1|6|-1|CLIENTE C2|V-2|NULL|0|NULL|D-00001|NULL|Z1|A-00011|LVG|" + gn,
                 "D-00001|LVG|3|NULL|3|0.48|NULL|0.48|0|3.48|0|16|NULL|16",
                 "D-00001|Z1|6|-1|5|16|(NO CONTRIBUYENTES)|NULL"};
  const Linea d8{"A-00001|0|Z9|1|1|CLIENTE C1|J-1|NULL|0|A-00001|NULL|NULL|Z9|NULL|LVG|" + gc,
                 "A-00001|LVG|200|200|NULL|32|32|NULL|0|232|0|16|16|NULL", "A-00001|Z9|1|1|0|16|CLIENTE C1|J-1"};
  // No tax rows: the sale's net amount untaxed, at no rate, in a group of
  // its own.
  const QString ngn = QStringLiteral("VENTAS INTERNAS NO GRAVADAS NO CONTRIBUYENTES:");
  const Linea d11{"A-00017|0|Z2|1|-1|CLIENTE C2|V-2|NULL|0|A-00017|NULL|NULL|Z2|NULL|NULL|" + ngn,
                  "A-00017|NULL|0|NULL|0|0|NULL|0|0|30|30|0|NULL|0", "A-00017|Z2|1|-1|0|0|(NO CONTRIBUYENTES)|NULL"};
  const Linea d14{"A-00019|0|Z2|1|-1|CLIENTE C2|V-2|NULL|0|A-00019|NULL|NULL|Z2|NULL|LVG|" + gn,
                  "A-00019|LVG|2|NULL|2|0.32|NULL|0.32|0|2.32|0|16|NULL|16",
                  "A-00019|Z2|1|-1|0|16|(NO CONTRIBUYENTES)|NULL"};
  // A credit note names its customer even in a grouped book.
  const Linea d15{"N-00004|6|Z2|1|-1|CLIENTE C2|V-2|NULL|0|NULL|NULL|N-00004|Z2|A-00019|LVG|" + gn,
                  "N-00004|LVG|-2|NULL|-2|-0.32|NULL|-0.32|0|-2.32|0|16|NULL|16", "N-00004|Z2|1|-1|6|16|CLIENTE C2|V-2"};

  static QStringList De(const QList<const Linea*>& lineas, QString Linea::*campo) {
    QStringList r;
    for (const Linea* l : lineas) r << l->*campo;
    return r;
  }
};

// The book in each design and order, on the fixture's company and on none.
TEST_P(LibroVentas, CadaDocumentoUnaVezEnSuOrden) {
  const struct {
    const char* que;
    bool agrupado;
    bool notasAlFinal;
    bool sinAlcance;
    QList<const Linea*> lineas;
  } casos[] = {
      {"sin agrupar", false, false, false, {&d1e, &d1g, &d2, &d3, &d4, &d6, &d5, &d7, &d11, &d15, &d14}},
      {"sin agrupar, todas las companias", false, false, true,
       {&d1e, &d1g, &d2, &d3, &d8, &d4, &d6, &d5, &d7, &d11, &d15, &d14}},
      {"notas al final", false, true, false, {&d1e, &d1g, &d2, &d3, &d4, &d5, &d11, &d14, &d6, &d7, &d15}},
      // By printer, daily report, customer group, document type and rate.
      {"agrupado", true, false, false, {&d3, &d4, &d2, &d1e, &d1g, &d7, &d6, &d5, &d11, &d14, &d15}},
      {"agrupado, notas al final", true, true, true,
       {&d3, &d4, &d2, &d1e, &d1g, &d7, &d6, &d5, &d11, &d14, &d15, &d8}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    Reportes().LibroFiscalAgrupado(c.agrupado);
    GuionImpresoras::notasAlFinal = c.notasAlFinal;
    auto ctx = Corrida(1, 0, c.sinAlcance);
    ASSERT_TRUE(marco.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*ctx, montos), De(c.lineas, &Linea::montos));
    if (c.agrupado) {
      EXPECT_EQ(Filas(*ctx, agrupadas), De(c.lineas, &Linea::agrupada));
    } else {
      EXPECT_EQ(Filas(*ctx, identidad), De(c.lineas, &Linea::identidad));
    }
    EXPECT_EQ(ctx->DescripcionFiltro, QStringLiteral("Marzo 2026"));
  }
  // The month on the documents' book period, then the printers of that
  // month.
  EXPECT_EQ(dialogos.campos.value(0), QStringLiteral("D.PeriodoLibro"));
  EXPECT_TRUE(dialogos.mensuales.value(0));
  EXPECT_EQ(GuionImpresoras::desde, QDate(2026, 3, 1));
  EXPECT_EQ(GuionImpresoras::hasta, QDate(2026, 3, 31));
  ASSERT_FALSE(OpcionesGuionadas::preguntas.isEmpty());
  const auto& p = OpcionesGuionadas::preguntas.front();
  EXPECT_EQ(p.titulo, QStringLiteral("Seleccionar Tipo de Cliente"));
  EXPECT_EQ(p.opciones,
            (QStringList{"Todos los Clientes", "Sólo contribuyentes", "Sólo NO contribuyentes"}));
  EXPECT_EQ(p.predeterminada, 1);
}

// The kind of customers and the printers restrict the rows, bound; a
// serial with quotes is matched as it is written.
TEST_P(LibroVentas, ClientesEImpresorasRestringen) {
  const struct {
    const char* que;
    qint32 clientes;
    bool filtrar;
    bool sinImpresora;
    QStringList marcadas;
    QList<const Linea*> lineas;
    const char* descriptor;
  } casos[] = {
      {"contribuyentes", 2, false, true, {}, {&d1e, &d1g, &d4, &d6, &d5},
       "Marzo 2026\r\nSólo ventas afectas a contribuyentes"},
      {"no contribuyentes", 3, false, true, {}, {&d2, &d3, &d7, &d11, &d15, &d14},
       "Marzo 2026\r\nSólo ventas afectas a NO contribuyentes"},
      {"una impresora", 1, true, false, {"Z2"}, {&d11, &d15, &d14}, "Marzo 2026"},
      {"sin impresora", 1, true, true, {}, {&d3, &d4}, "Marzo 2026"},
      {"sin impresora y Z9 de otra compania", 1, true, true, {"Z9"}, {&d3, &d4}, "Marzo 2026"},
      {"serial con comillas", 1, true, false, {"Z1' OR '1'='1"}, {}, "Marzo 2026"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    GuionImpresoras::filtrar = c.filtrar;
    GuionImpresoras::sinImpresora = c.sinImpresora;
    GuionImpresoras::marcadas = c.marcadas;
    auto ctx = Corrida(c.clientes);
    ASSERT_TRUE(marco.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*ctx, identidad), De(c.lineas, &Linea::identidad));
    EXPECT_EQ(ctx->DescripcionFiltro, QString::fromUtf8(c.descriptor));
    for (const QString& serial : c.marcadas) EXPECT_FALSE(ctx->SQL.contains(serial));
  }
}

// In graphic mode the book is bound and its summary placed in slot 1 over
// the same rows; the company's fiscal data fill the heading.
TEST_P(LibroVentas, ElResumenFiscalEnLaRanuraSobreLasMismasFilas) {
  for (const bool agrupado : {false, true}) {
    SCOPED_TRACE(agrupado);
    Reportes().LibroFiscalAgrupado(agrupado);
    auto diseno = Libro();
    auto ctx = Corrida(2, 1);
    ctx->Diseno = diseno.get();
    ASSERT_TRUE(marco.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
    ASSERT_NE(diseno->Datos(), nullptr);
    EXPECT_EQ(diseno->Datos()->RecordCount(), 5);
    ASSERT_NE(ctx->Subreportes[0], nullptr);
    EXPECT_EQ(ctx->Subreportes[0]->NombreDiseno(), EleccionDisenoReporte::DisenoFijo(48));
    ASSERT_NE(ctx->Subreportes[0]->Datos(), nullptr);
    EXPECT_EQ(ctx->Subreportes[0]->Datos()->RecordCount(), 5);
    for (size_t i = 1; i < ctx->Subreportes.size(); ++i) EXPECT_EQ(ctx->Subreportes[i], nullptr);
    EXPECT_EQ(diseno->Texto(QStringLiteral("fldDomicilioFiscalCompania")),
              QStringLiteral("RIF: J-000\r\nDOMICILIO FISCAL: CALLE 1\r\n"));
    EXPECT_TRUE(diseno->Propiedad(QStringLiteral("SR1"), QStringLiteral("Visible")).toBool());
  }
}

// The heading's fiscal data name the company's tax id in its country's
// words; a line without its value is left out.
TEST_P(LibroVentas, LosDatosFiscalesDelEncabezadoEnLasPalabrasDelPais) {
  const struct {
    const char* pais;
    const char* telefonos;
    const char* esperado;
  } casos[] = {
      {"VE", "", "RIF: J-000\r\nDOMICILIO FISCAL: CALLE 1\r\n"},
      {"DO", "809-5550000", "RNC: J-000\r\nDOMICILIO FISCAL: CALLE 1\r\nTELEFONOS: 809-5550000\r\n"},
      {"MX", "", "RFC: J-000\r\nDOMICILIO FISCAL: CALLE 1\r\n"},
      {"CO", "", "NIT: J-000\r\nDOMICILIO FISCAL: CALLE 1\r\n"},
      {"PA", "", "RUC: J-000\r\nDOMICILIO FISCAL: CALLE 1\r\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pais);
    app.Compania_().Pais = QString::fromLatin1(c.pais);
    app.Compania_().Telefonos = QString::fromLatin1(c.telefonos);
    auto diseno = Libro();
    auto ctx = Corrida(2, 1);
    ctx->Diseno = diseno.get();
    ASSERT_TRUE(marco.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(diseno->Texto(QStringLiteral("fldDomicilioFiscalCompania")), QString::fromUtf8(c.esperado));
  }
}

// The summary's own rows: by the rate caption it groups by, then customer
// type and tax; the typed choices the book hands it, hostile ones refused.
TEST_P(LibroVentas, ElResumenPorLeyendaDeAlicuota) {
  RamaResumenFiscalCompras resumen;
  const QStringList columnas{"cpoALICUOTADESC", "cpoDOCUMENTO", "cpoCODIGOIMPUESTO", "cpoBASEIMPONIBLE"};
  const QString e = QStringLiteral("VENTAS INTERNAS AFECTAS EXENTO CONTRIBUYENTES:");
  const struct {
    const char* que;
    bool sinAlcance;
    QStringList seriales;
    QStringList filas;
  } casos[] = {
      {"todo",
       false,
       {},
       {e + "|A-00010|LVE|0", gc + "|A-00010|LVG|100", gc + "|A-00013|LVG|NULL", gc + "|N-00003|LVG|-5",
        gc + "|A-00014|LVG|5", gn + "|A-00011|LVG|50", gn + "|00012|LVG|10", gn + "|D-00001|LVG|3",
        gn + "|N-00004|LVG|-2", gn + "|A-00019|LVG|2",
        QStringLiteral("VENTAS INTERNAS NO GRAVADAS NO CONTRIBUYENTES:|A-00017|NULL|0")}},
      {"Z9 sin alcance", true, {"Z9"}, {gc + "|A-00001|LVG|200"}},
      // Matched literally: no serial is called so.
      {"serial hostil", false, {"X OR 1=1"}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    ConsultaLibroVentas::Eleccion el;
    el.desde = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
    el.hasta = QDateTime(QDate(2026, 3, 31), QTime(0, 0));
    el.impresoras.filtrar = !c.seriales.isEmpty();
    el.impresoras.sinImpresora = false;
    el.impresoras.seriales = c.seriales;
    auto ctx = Contexto(48, 1, c.sinAlcance);
    QString motivo;
    ASSERT_TRUE(ConsultaLibroVentas::EscribirResumen(el, ctx->Parametros, motivo));
    ASSERT_TRUE(Admite(resumen, *ctx));
    ASSERT_TRUE(resumen.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*ctx, columnas), c.filas);
  }
  EsperarRechazados(resumen, 48,
                    {{"tipo de cliente como texto",
                      [](ParametrosReporte& p) { p.Codigo(QStringLiteral("TipoCliente"), QStringLiteral("1 OR 1=1")); }},
                     {"serial con comilla",
                      [](ParametrosReporte& p) { p.Codigo(QStringLiteral("Impresoras"), QStringLiteral("Z1' --")); }},
                     {"condicion de texto", [](ParametrosReporte& p) {
                        p.TextoMostrado(QStringLiteral("Condicion"), QStringLiteral(" AND 1=1"));
                      }}});
  // A kind of customer out of range, or no month, is refused with its
  // reason.
  for (const qint64 clientes : {0, 4}) {
    auto ctx = Contexto(48, 1);
    ctx->Parametros.Indicador(QStringLiteral("LibroVentas"), true);
    ctx->Parametros.Fecha(QStringLiteral("Desde"), QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    ctx->Parametros.Fecha(QStringLiteral("Hasta"), QDateTime(QDate(2026, 3, 31), QTime(0, 0)));
    ctx->Parametros.Entero(QStringLiteral("TipoCliente"), clientes);
    EXPECT_FALSE(resumen.Preparar(Reportes(), *ctx));
    EXPECT_FALSE(ctx->Motivo.isEmpty());
    EXPECT_TRUE(ctx->SQL.isEmpty());
  }
}

// The current company, of the country a case names.
class CompaniaDelPais : public ServiciosCompania {
 public:
  CompaniaDelPais() { PrestarServicio<ServiciosCompania>(this); }
  ~CompaniaDelPais() override { RegistroServicios::Retirar<ServiciosCompania>(); }
  CompaniaDelPais(const CompaniaDelPais&) = delete;
  CompaniaDelPais& operator=(const CompaniaDelPais&) = delete;
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idPais = pais;
    return d;
  }
  QString pais;
};

// The caption of a rate group names the class in the company country's
// words, from the row's class number; Venezuela's captions are the rows'
// own, and a rate outside the classes keeps its own name everywhere.
TEST_P(LibroVentas, LaLeyendaDeCadaAlicuotaEnLasPalabrasDelPais) {
  sql("UPDATE Impuestos SET IndiceClase = 1 WHERE idImpuesto = 'LVG'");
  sql("UPDATE Impuestos SET IndiceClase = -1 WHERE idImpuesto = 'LVE'");
  const struct {
    const char* pais;
    const char* clase;
  } casos[] = {{"VE", "GENERAL"},
               {"DO", "TASA REDUCIDA"},
               {"MX", "TASA REGIÓN FRONTERIZA"},
               {"CO", "TARIFA DIFERENCIAL"},
               {"PA", "TARIFA LICORES Y HOSPEDAJE"}};
  CompaniaDelPais compania;
  RamaResumenFiscalCompras resumen;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pais);
    compania.pais = QString::fromLatin1(c.pais);
    ConsultaLibroVentas::Eleccion el;
    el.desde = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
    el.hasta = QDateTime(QDate(2026, 3, 31), QTime(0, 0));
    el.impresoras.filtrar = false;
    auto ctx = Contexto(48, 1);
    QString motivo;
    ASSERT_TRUE(ConsultaLibroVentas::EscribirResumen(el, ctx->Parametros, motivo));
    ASSERT_TRUE(resumen.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
    const QStringList filas = Filas(*ctx, {"cpoDOCUMENTO", "cpoALICUOTADESC"});
    EXPECT_TRUE(filas.contains(QStringLiteral("A-00010|VENTAS INTERNAS AFECTAS ") + QString::fromUtf8(c.clase) +
                               QStringLiteral(" CONTRIBUYENTES:")))
        << filas.join(u'\n').toStdString();
    EXPECT_TRUE(filas.contains(QStringLiteral("A-00010|VENTAS INTERNAS AFECTAS EXENTO CONTRIBUYENTES:")));
    EXPECT_TRUE(filas.contains(QStringLiteral("A-00011|VENTAS INTERNAS AFECTAS ") + QString::fromUtf8(c.clase) +
                               QStringLiteral(" NO CONTRIBUYENTES:")));
  }
}

// Every question declined, the summary not prepared or the printer filter
// giving a text of its own: false, nothing composed, bound or placed.
TEST_P(LibroVentas, LoDeclinadoNoEnlazaNada) {
  const struct {
    const char* que;
    qint32 clientes;
    bool periodo;
    bool impresoras;
    const char* ajena;
    bool disenoResumen;
    bool conMotivo;
  } casos[] = {
      {"pregunta cancelada", 0, true, true, "", true, false},
      {"respuesta fuera de las tres", 4, true, true, "", true, false},
      {"mes declinado", 1, false, true, "", true, false},
      {"impresoras canceladas", 1, true, false, "", true, false},
      {"condicion ajena", 1, true, true, " AND (1=1) ", true, true},
      {"sin diseno del resumen", 1, true, true, "", false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    dialogos.aceptarPeriodo = c.periodo;
    GuionImpresoras::aceptar = c.impresoras;
    GuionImpresoras::condicionAjena = QString::fromLatin1(c.ajena);
    if (!c.disenoResumen) DisenosIntegrados::Quitar(EleccionDisenoReporte::DisenoFijo(48));
    auto diseno = Libro();
    auto ctx = Corrida(c.clientes, 1);
    ctx->Diseno = diseno.get();
    EXPECT_FALSE(marco.Preparar(Reportes(), *ctx));
    EXPECT_TRUE(ctx->SQL.isEmpty());
    EXPECT_EQ(ctx->Motivo.isEmpty(), !c.conMotivo) << ctx->Motivo.toStdString();
    EXPECT_EQ(diseno->Datos(), nullptr);
    for (const auto& r : ctx->Subreportes) EXPECT_EQ(r, nullptr);
    EXPECT_FALSE(diseno->Propiedad(QStringLiteral("SR1"), QStringLiteral("Visible")).toBool());
  }
  // A cancelled question asks nothing more.
  dialogos.campos.clear();
  GuionImpresoras::mostrados = 0;
  auto ctx = Corrida(0);
  EXPECT_FALSE(marco.Preparar(Reportes(), *ctx));
  EXPECT_TRUE(dialogos.campos.isEmpty());
  EXPECT_EQ(GuionImpresoras::mostrados, 0);
  // A period written as text is refused before anything is asked.
  auto hostil = Corrida(1);
  hostil->Parametros.Codigo(QStringLiteral("Desde"), QStringLiteral("2026-03-01' OR '1'='1"));
  EXPECT_FALSE(marco.Preparar(Reportes(), *hostil));
  EXPECT_TRUE(hostil->SQL.isEmpty());
  EXPECT_FALSE(hostil->Motivo.isEmpty());
}

// Text mode composes only: no summary placed, nothing bound. The rate the
// designs bind is the one column of its name.
TEST_P(LibroVentas, ElModoTextoSoloCompone) {
  auto diseno = Libro();
  auto ctx = Corrida(1, 0);
  ctx->Diseno = diseno.get();
  ASSERT_TRUE(marco.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
  EXPECT_EQ(Filas(*ctx, {"cpoDOCUMENTO"}).size(), 11);
  EXPECT_EQ(Columnas(*ctx).filter(QRegularExpression(QStringLiteral("^cpoALICUOTA$"), QRegularExpression::CaseInsensitiveOption)).size(), 1);
  EXPECT_EQ(diseno->Datos(), nullptr);
  for (const auto& r : ctx->Subreportes) EXPECT_EQ(r, nullptr);
}

// Unattended: no question, every customer and printer of the month of the
// run's day.
TEST_P(LibroVentas, ElModoExpresoTomaElMesDelDia) {
  auto ctx = Contexto(38, 0);
  ctx->Expreso = true;
  ctx->Parametros.Fecha(QStringLiteral("Desde"), QDateTime(QDate(2026, 3, 17), QTime(0, 0)));
  ASSERT_TRUE(marco.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
  EXPECT_TRUE(OpcionesGuionadas::preguntas.isEmpty());
  EXPECT_TRUE(dialogos.campos.isEmpty());
  EXPECT_EQ(GuionImpresoras::mostrados, 0);
  EXPECT_EQ(Filas(*ctx, {"cpoDOCUMENTO"}).size(), 11);
}

// The books' summed columns, now shared, group fully on MariaDB's strict
// grouping: the fiscal printer summary (62) and the daily relation (43).
TEST_P(LibroVentas, LosResumenesSumadosAgrupanEstricto) {
  if (motor() == MotorPrueba::MariaDB) {
    QSqlQuery q(conexion_);
    ASSERT_TRUE(q.exec(QStringLiteral("SET SESSION sql_mode = CONCAT(@@SESSION.sql_mode, ',ONLY_FULL_GROUP_BY')")));
  }
  const struct {
    int reporte;
    QStringList columnas;
    QStringList filas;
  } casos[] = {
      // By day, printer, daily report and rate; summed, the other kind of
      // customer reads 0, an annulled unprinted invoice nothing.
      {62,
       {"cpoDIA", "cpoSERIALIMPRESORAFISCAL", "cpoZ", "cpoALICUOTAIMPUESTO", "cpoBASEIMPONIBLEcn",
        "cpoBASEIMPONIBLEnc", "cpoIMPUESTO"},
       {"2026-03-02 00:00|Z1|5|0|0|0|0", "2026-03-02 00:00|Z1|5|16|100|50|24", "2026-03-03 00:00|NULL|NULL|16|0|10|1.6",
        "2026-03-04 00:00|NULL|NULL|16|NULL|0|NULL", "2026-03-05 00:00|Z1|6|16|0|0|0",
        "2026-03-09 00:00|Z2|1|16|0|0|0", "2026-03-31 00:00|Z1|7|16|7|0|1.12"}},
      // By day; the annulled unprinted invoice is counted apart.
      {43,
       {"cpoDIA", "cpoTOTALMOVIMIENTOS", "cpoTOTALANULADAS", "cpoTOTALCREDITOS"},
       {"2026-03-02 00:00|2|0|0", "2026-03-03 00:00|1|0|0", "2026-03-04 00:00|0|1|0", "2026-03-05 00:00|1|0|1",
        "2026-03-07 00:00|1|0|0", "2026-03-09 00:00|1|0|1", "2026-03-31 00:00|1|0|0"}},
  };
  ConstructorDatosReporte1 primero;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.reporte);
    auto ctx = Contexto(c.reporte, 0);
    ASSERT_TRUE(primero.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*ctx, c.columnas), c.filas);
  }
}

// One month as the programme leaves it: an invoice annulled with no
// printer (the annulment links the sale to itself), one annulled after
// printing with the credit note that reverses it, and a return's credit
// note of a third invoice. The annulled invoice shows no amounts and
// affects nothing; each credit note names the invoice it reverses, once,
// with its amounts negative.
TEST_P(LibroVentas, LaAnulacionYLaDevolucionDeUnMismoMes) {
  for (const char* t : {"Documentos", "Ventas_Impuestos", "Ventas"})
    sql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
  Venta({.id = 30, .cliente = "C1"});
  Venta({.id = 31, .cliente = "C1", .anulada = true});
  Afecta(31, 31);
  Venta({.id = 32, .cliente = "C1", .anulada = true});
  Afecta(32, 32);
  // The return of part of sale 30, stored negative.
  Venta({.id = 33, .cliente = "C1"});
  Afecta(33, 30);
  Impuesto(30, "LVG", "100", "16", "0", "0.16");
  Impuesto(31, "LVG", "40", "6.4", "0", "0.16");
  Impuesto(32, "LVG", "5", "0.8", "0", "0.16");
  Impuesto(33, "LVG", "-25", "-4", "0", "0.16");
  Doc({.id = 30, .venta = 30, .tipo = 0, .numero = 30});
  Doc({.id = 31, .venta = 31, .tipo = 0, .numero = 31, .fecha = "2026-03-03 00:00:00"});
  Doc({.id = 32, .venta = 32, .tipo = 0, .numero = 32, .fecha = "2026-03-04 00:00:00", .serial = "'Z1'", .z = "6"});
  Doc({.id = 33, .venta = 32, .tipo = 6, .numero = 5, .prefijo = "'N-'", .fecha = "2026-03-04 10:00:00",
       .serial = "'Z1'", .z = "6"});
  Doc({.id = 34, .venta = 33, .tipo = 6, .numero = 6, .prefijo = "'N-'", .fecha = "2026-03-05 00:00:00"});
  Reportes().LibroFiscalAgrupado(false);
  GuionImpresoras::notasAlFinal = false;
  auto ctx = Corrida(1);
  ASSERT_TRUE(marco.Preparar(Reportes(), *ctx)) << ctx->Motivo.toStdString();
  EXPECT_EQ(Filas(*ctx, identidad),
            (QStringList{"A-00030|0|NULL|NULL|30|CLIENTE C1|J-1|NULL|0|A-00030|NULL|NULL|NULL|NULL|LVG|" + gc,
                         "A-00031|0|NULL|NULL|31|(ANULADO)|(ANULADO)|ANUL|1|A-00031|NULL|NULL|NULL|NULL|LVG|" + gc,
                         "A-00032|0|Z1|6|32|CLIENTE C1|J-1|NULL|0|A-00032|NULL|NULL|Z1|NULL|LVG|" + gc,
                         "N-00005|6|Z1|6|5|CLIENTE C1|J-1|NULL|0|NULL|NULL|N-00005|Z1|A-00032|LVG|" + gc,
                         "N-00006|6|NULL|NULL|6|CLIENTE C1|J-1|NULL|0|NULL|NULL|N-00006|NULL|A-00030|LVG|" + gc}));
  EXPECT_EQ(Filas(*ctx, montos),
            (QStringList{"A-00030|LVG|100|100|NULL|16|16|NULL|0|116|0|16|16|NULL",
                         "A-00031|LVG|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL",
                         "A-00032|LVG|5|5|NULL|0.8|0.8|NULL|0|5.8|0|16|16|NULL",
                         "N-00005|LVG|-5|-5|NULL|-0.8|-0.8|NULL|0|-5.8|0|16|16|NULL",
                         "N-00006|LVG|-25|-25|NULL|-4|-4|NULL|0|-29|0|16|16|NULL"}));
}

VELMORA_EN_CADA_MOTOR(LibroVentas);

}  // namespace
}  // namespace libro_ventas_prueba
