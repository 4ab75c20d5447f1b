// The sales book and the printed documents in the words of the company's
// country, with the country identities the program installs: the tax id's
// name, a customer's id caption and the tax's abbreviation replace
// Venezuela's, the Z report is not named where the country has none, and a
// Venezuelan company's designs stay as they are.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QRegularExpression>

#include "DisenosFiscalesDePrueba.h"
#include "PaisDePrueba.h"
#include "engine/CatalogoLanzador.h"
#include "engine/ConfiguracionesPredeterminadas.h"
#include "componente/DibujoDocumento.h"
#include "componente/ReporteGrafico.h"
#include "engine/PalabrasPaisDiseno.h"
#include "engine/ValoresGlobales.h"

using namespace disenos_fiscales;

namespace {

class PalabrasPais : public ::testing::Test {
 protected:
  PaisDePrueba compania;
};

TEST_F(PalabrasPais, CadaPaisLeeSusPalabras) {
  struct Caso {
    const char* pais;
    const char* rif;          // "RIF" on a book's column
    const char* rifCliente;   // "RIF / C.I.:" on a document
    const char* total;        // "TOTAL VENTAS CON IVA"
    const char* retenido;     // "I.V.A. RETENIDO"
    const char* empresa;      // the issuer's id on a document's header
    const char* alicuota;     // a book's "% ALÍC." column
    const char* resumen;      // the summary's "Alícuota" column
    const char* frase;        // the return's "gravadas por alícuota general"
  };
  for (const Caso& c : {
           Caso{"VE", "RIF", "RIF / C.I.:", "TOTAL VENTAS CON IVA", "I.V.A. RETENIDO", "RIF: J-1", "% ALÍC.", "Alícuota",
                "gravadas por alícuota general"},
           Caso{"DO", "RNC", "RNC / CI:", "TOTAL VENTAS CON ITBIS", "ITBIS RETENIDO", "RNC: J-1", "% TASA", "Tasa",
                "gravadas por tasa general"},
           Caso{"mx", "RFC", "RFC:", "TOTAL VENTAS CON IVA", "I.V.A. RETENIDO", "RFC: J-1", "% TASA", "Tasa",
                "gravadas por tasa general"},
           Caso{"CO", "NIT", "NIT / CC:", "TOTAL VENTAS CON IVA", "I.V.A. RETENIDO", "NIT: J-1", "% TARIFA", "Tarifa",
                "gravadas por tarifa general"},
           Caso{"PA", "RUC", "RUC:", "TOTAL VENTAS CON ITBMS", "ITBMS RETENIDO", "RUC: J-1", "% TARIFA", "Tarifa",
                "gravadas por tarifa general"},
       }) {
    SCOPED_TRACE(c.pais);
    const auto p = PalabrasPaisDiseno::DePais(QString::fromLatin1(c.pais));
    EXPECT_EQ(PalabrasPaisDiseno::Traducir(QStringLiteral("RIF"), p), QString::fromLatin1(c.rif));
    EXPECT_EQ(PalabrasPaisDiseno::Traducir(QStringLiteral("RIF / C.I.:"), p), QString::fromLatin1(c.rifCliente));
    EXPECT_EQ(PalabrasPaisDiseno::Traducir(QStringLiteral("TOTAL VENTAS CON IVA"), p), QString::fromLatin1(c.total));
    EXPECT_EQ(PalabrasPaisDiseno::Traducir(QStringLiteral("I.V.A. RETENIDO"), p), QString::fromLatin1(c.retenido));
    EXPECT_EQ(ValoresGlobales::TextoRIFCompania(QStringLiteral("J-1"), QString::fromLatin1(c.pais)),
              QString::fromLatin1(c.empresa));
    EXPECT_EQ(PalabrasPaisDiseno::Traducir(QStringLiteral("% ALÍC."), p), QString::fromUtf8(c.alicuota));
    EXPECT_EQ(PalabrasPaisDiseno::Traducir(QStringLiteral("Alícuota"), p), QString::fromUtf8(c.resumen));
    // Within a sentence the word keeps its small letter.
    EXPECT_EQ(PalabrasPaisDiseno::Traducir(QStringLiteral("gravadas por alícuota general"), p),
              QString::fromUtf8(c.frase));
    // Words that only contain the abbreviations stay whole.
    EXPECT_EQ(PalabrasPaisDiseno::Traducir(QStringLiteral("DIVISA PRIVADA RIFA"), p),
              QStringLiteral("DIVISA PRIVADA RIFA"));
  }
}

TEST_F(PalabrasPais, ElLibroDeVentasNoNombraElRIFNiElReporteZFueraDeVenezuela) {
  for (const char* nombre :
       {"arpt1FiscalLibroDeVentas", "arpt1FiscalLibroDeVentas1_2", "arpt1FiscalLibroDeVentas2", "arpt1FiscalLibroDeVentas2_2"}) {
    QString error;
    const auto d = cargar(QString::fromLatin1(nombre), error);
    ASSERT_TRUE(d) << nombre << ": " << error.toStdString();
    for (const char* pais : {"VE", "DO", "MX", "CO", "PA"}) {
      SCOPED_TRACE(std::string(nombre) + " " + pais);
      ReporteGrafico r(d);
      PalabrasPaisDiseno::Aplicar(r, PalabrasPaisDiseno::DePais(QString::fromLatin1(pais)));
      const bool venezuela = qstrcmp(pais, "VE") == 0;
      int etiquetasZ = 0;
      for (const SeccionReporte& s : d->secciones)
        for (const ControlReporte& c : s.controles) {
          const bool visible = r.Propiedad(c.nombre, QStringLiteral("Visible")).toBool();
          if (c.tipo == TipoControl::Label) {
            const QString t = r.Texto(c.nombre);
            if (venezuela) {
              EXPECT_EQ(t, c.texto);
              EXPECT_TRUE(visible) << c.nombre.toStdString();
            } else if (visible) {
              // The tax id's name as a word: a rate's "TARIFA" is no RIF.
              EXPECT_FALSE(t.contains(QRegularExpression(QStringLiteral("\\bRIF\\b")))) << t.toStdString();
              EXPECT_FALSE(t.contains(QStringLiteral("REPORTE Z"), Qt::CaseInsensitive)) << t.toStdString();
              if (qstrcmp(pais, "DO") == 0) {
                EXPECT_FALSE(t.contains(QStringLiteral("IVA"))) << t.toStdString();
              }
            }
            if (c.texto.contains(QStringLiteral("REPORTE Z"), Qt::CaseInsensitive)) ++etiquetasZ;
          } else if (c.campo.compare(QLatin1String("cpoZ"), Qt::CaseInsensitive) == 0) {
            EXPECT_EQ(visible, venezuela) << c.nombre.toStdString();
          }
        }
      // The books that name the Z report (all but the first).
      EXPECT_EQ(etiquetasZ > 0, qstrcmp(nombre, "arpt1FiscalLibroDeVentas") != 0);
    }
  }
}

// A Dominican book prints each voucher's whole NCF in its number columns,
// in smaller letters where a column is too narrow for it; elsewhere the
// columns keep their letters.
TEST_F(PalabrasPais, LasColumnasDeNumeroMuestranElNCFEntero) {
  const QString ncf = QStringLiteral("B0100000000");
  const auto ancho = [](const EstiloTexto& e, const QString& t) {
    return QFontMetricsF(DibujoDocumento::FuenteEnTwips(e), DibujoDocumento::DispositivoTwips()).horizontalAdvance(t);
  };
  for (const char* nombre : {"arpt1FiscalLibroDeVentas", "arpt1FiscalLibroDeVentas1_2", "arpt1FiscalLibroDeVentas2",
                             "arpt1FiscalLibroDeVentas2_2", "arpt1FiscalLibroDeComprasComprobanteImportacion"}) {
    QString error;
    const auto d = cargar(QString::fromLatin1(nombre), error);
    ASSERT_TRUE(d) << nombre << ": " << error.toStdString();
    for (const char* pais : {"VE", "DO", "MX", "CO", "PA"}) {
      SCOPED_TRACE(std::string(nombre) + " " + pais);
      const auto palabras = PalabrasPaisDiseno::DePais(QString::fromLatin1(pais));
      EXPECT_EQ(palabras.numeroMasLargo.isEmpty(), qstrcmp(pais, "DO") != 0);
      ReporteGrafico r(d);
      PalabrasPaisDiseno::Aplicar(r, palabras);
      int columnas = 0;
      for (const SeccionReporte& s : d->secciones)
        for (const ControlReporte& c : s.controles) {
          if (c.tipo != TipoControl::TextBox || !c.visible || c.ancho < 100) continue;
          const bool numero = c.campo.compare(QLatin1String("cpoNUMEROFACTURA"), Qt::CaseInsensitive) == 0 ||
                              c.campo.compare(QLatin1String("cpoNUMERONC"), Qt::CaseInsensitive) == 0 ||
                              c.campo.compare(QLatin1String("cpoNUMEROFACTURAAFECTADA"), Qt::CaseInsensitive) == 0;
          const double puntos = r.Propiedad(c.nombre, QStringLiteral("Puntos")).toDouble();
          // Amounts, dates, names and ids keep their letters.
          const bool deDocumento = c.campo.startsWith(QLatin1String("cpoNUMERO"), Qt::CaseInsensitive) ||
                                   c.campo.startsWith(QLatin1String("cpoDOCUMENTO"), Qt::CaseInsensitive);
          if (palabras.numeroMasLargo.isEmpty() || !deDocumento) {
            EXPECT_EQ(puntos, c.estilo.puntos) << c.nombre.toStdString();
            continue;
          }
          if (!numero) continue;
          ++columnas;
          EstiloTexto e = c.estilo;
          e.puntos = puntos;
          EXPECT_LE(ancho(e, ncf), c.ancho) << c.nombre.toStdString() << " at " << puntos;
          EXPECT_GE(puntos, PalabrasPaisDiseno::kPuntosMinimos);
        }
      if (!palabras.numeroMasLargo.isEmpty()) {
        EXPECT_GT(columnas, 0);
      }
    }
  }
}

// A rate's column named in the country's longer word ("% TARIFA") prints
// the word whole, in smaller letters where the column is too narrow for it.
TEST_F(PalabrasPais, LaColumnaDeLaTasaMuestraLaPalabraEntera) {
  const auto ancho = [](const EstiloTexto& e, const QString& t) {
    return QFontMetricsF(DibujoDocumento::FuenteEnTwips(e), DibujoDocumento::DispositivoTwips()).horizontalAdvance(t);
  };
  for (const char* nombre : {"arpt1FiscalLibroDeComprasComprobanteImportacion", "arpt1FiscalLibroDeVentas",
                             "arpt1FiscalLibroDeVentas2", "arpt1FiscalLibroDeVentas2_2",
                             "arpt1ComprobanteRetencionIVAProv2"}) {
    QString error;
    const auto d = cargar(QString::fromLatin1(nombre), error);
    ASSERT_TRUE(d) << nombre << ": " << error.toStdString();
    for (const auto& [pais, palabra] : {std::pair{"VE", "ALÍC."}, std::pair{"DO", "TASA"}, std::pair{"MX", "TASA"},
                                        std::pair{"CO", "TARIFA"}, std::pair{"PA", "TARIFA"}}) {
      SCOPED_TRACE(std::string(nombre) + " " + pais);
      ReporteGrafico r(d);
      PalabrasPaisDiseno::Aplicar(r, PalabrasPaisDiseno::DePais(QString::fromLatin1(pais)));
      int columnas = 0;
      for (const SeccionReporte& s : d->secciones)
        for (const ControlReporte& c : s.controles) {
          if (c.tipo != TipoControl::Label || c.texto != QStringLiteral("% ALÍC.")) continue;
          ++columnas;
          EXPECT_EQ(r.Texto(c.nombre), QStringLiteral("% ") + QString::fromUtf8(palabra));
          EstiloTexto e = c.estilo;
          e.puntos = r.Propiedad(c.nombre, QStringLiteral("Puntos")).toDouble();
          EXPECT_LE(ancho(e, QString::fromUtf8(palabra)), c.ancho) << c.nombre.toStdString() << " at " << e.puntos;
          if (qstrcmp(pais, "VE") == 0) EXPECT_EQ(e.puntos, c.estilo.puntos);
        }
      EXPECT_EQ(columnas, 1);
    }
  }
}

// The launcher lists the books by the tax of the company's country.
TEST_F(PalabrasPais, ElLanzadorNombraLosLibrosPorElImpuestoDelPais) {
  for (const auto& [pais, libro] : {std::pair{"VE", "Libro de Ventas IVA"}, std::pair{"DO", "Libro de Ventas ITBIS"},
                                    std::pair{"PA", "Libro de Ventas ITBMS"}, std::pair{"CO", "Libro de Ventas IVA"}}) {
    compania.pais = QString::fromLatin1(pais);
    CatalogoLanzador catalogo;
    catalogo.Llenar(QHash<qint32, QString>{});
    QStringList titulos;
    for (const CatalogoLanzador::Entrada& e : catalogo.Entradas()) titulos << e.Titulo;
    EXPECT_TRUE(titulos.contains(QString::fromLatin1(libro))) << pais;
  }
}

// The launcher's descriptions of the fiscal reports, as the permission tree
// ships them, and the reports' own names speak of the tax of the company's
// country, as their titles do; Venezuela keeps "IVA".
TEST_F(PalabrasPais, ElLanzadorDescribeLosReportesFiscalesConElImpuestoDelPais) {
  const QHash<qint32, QString> arbol{
      {26178, QStringLiteral("Permite emitir el reporte «Resumen Declaración del IVA Periodo».")},
      {25028, QStringLiteral("Permite emitir el reporte «Libro de Compras IVA».")},
      {25032, QStringLiteral("Permite emitir el reporte «Libro de Ventas IVA».")}};
  const struct {
    const char* pais;
    const char* siglas;
  } casos[] = {{"VE", "IVA"}, {"DO", "ITBIS"}, {"MX", "IVA"}, {"CO", "IVA"}, {"PA", "ITBMS"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pais);
    const QString siglas = QString::fromLatin1(c.siglas);
    compania.pais = QString::fromLatin1(c.pais);
    CatalogoLanzador catalogo;
    catalogo.Llenar(arbol);
    QHash<qint32, QString> descripciones;
    for (const CatalogoLanzador::Entrada& e : catalogo.Entradas()) descripciones.insert(e.Tag, e.Descripcion);
    EXPECT_EQ(descripciones.value(26178),
              QStringLiteral("Permite emitir el reporte «Resumen Declaración del %1 Periodo».").arg(siglas));
    EXPECT_EQ(descripciones.value(25028), QStringLiteral("Permite emitir el reporte «Libro de Compras %1».").arg(siglas));
    EXPECT_EQ(descripciones.value(25032), QStringLiteral("Permite emitir el reporte «Libro de Ventas %1».").arg(siglas));
    // The reports' names in the configuration and in the preview.
    EXPECT_EQ(ConfiguracionesPredeterminadas::Incorporada(123, compania.pais, QString()).NombreReporte,
              QStringLiteral("Fiscal - Resumen declaración %1 periodo").arg(siglas));
    EXPECT_EQ(ConfiguracionesPredeterminadas::Incorporada(99, compania.pais, QString()).NombreReporte,
              QStringLiteral("Fiscal - Comprobante Retención %1 proveedores").arg(siglas));
    EXPECT_EQ(ConfiguracionesPredeterminadas::Incorporada(38, compania.pais, QString()).NombreReporte,
              QStringLiteral("Fiscal - Listado Fiscal de Ventas"));
  }
}

// The purchase book's supplier classification ("S.R.", "N.R.", "N.D.") only
// sorts the VAT withheld: it is printed where the suppliers card asks it, in
// Venezuela and for a company that withholds VAT, and left out elsewhere
// with its heading; the import declaration's column stays in every country.
class PaisQueRetiene : public PaisDePrueba {
 public:
  bool RetieneIVAAProveedores() const override { return retiene; }
  bool retiene = false;
};

TEST(PalabrasPaisCompras, LaClasificacionDelProveedorSoloDondeLaFichaLaPide) {
  QString error;
  const auto d = cargar(QStringLiteral("arpt1FiscalLibroDeComprasComprobanteImportacion"), error);
  ASSERT_TRUE(d) << error.toStdString();
  const struct {
    const char* pais;
    bool retiene;
    bool clasificacion;
  } casos[] = {{"VE", false, true},  {"VE", true, true},  {"DO", false, false}, {"MX", false, false},
               {"MX", true, true},   {"CO", false, false}, {"PA", false, false}, {"PA", true, true}};
  PaisQueRetiene compania;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.pais) + (c.retiene ? " withholding" : ""));
    compania.pais = QString::fromLatin1(c.pais);
    compania.retiene = c.retiene;
    ReporteGrafico r(d);
    PalabrasPaisDiseno::Aplicar(r, PalabrasPaisDiseno::DePais(compania.pais));
    const auto visible = [&r](const char* nombre) {
      return r.Propiedad(QString::fromLatin1(nombre), QStringLiteral("Visible")).toBool();
    };
    EXPECT_EQ(visible("lblcpoTIPOFISCALPROVEEDOR"), c.clasificacion);
    int campos = 0;
    for (const SeccionReporte& s : d->secciones)
      for (const ControlReporte& k : s.controles) {
        if (k.campo.compare(QLatin1String("cpoTIPOFISCALPROVEEDOR"), Qt::CaseInsensitive) == 0) {
          ++campos;
          EXPECT_EQ(r.Propiedad(k.nombre, QStringLiteral("Visible")).toBool(), c.clasificacion);
        }
      }
    EXPECT_EQ(campos, 1);
    EXPECT_TRUE(visible("lblcpoPLANILLAIMPORTACION"));
    EXPECT_EQ(r.Texto(QStringLiteral("lblcpoPLANILLAIMPORTACION")), QStringLiteral("PLANILLA IMPORT."));
  }
}

}  // namespace
