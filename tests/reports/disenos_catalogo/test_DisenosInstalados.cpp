// The designs installed beside the program (bin/disenos, laid out from the
// catalogue files at build time): each file loads and validates under its
// own name, holds its one data control in the Detail, carries the standard
// controls it declares with their design-time captions, and the index names
// each design with the report numbers and the group that choose it. The
// design choice of each report number gives one of the designs that number
// names. Every installed design also runs on one fixture row.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QSet>

#include "DisenosMinimos.h"
#include "IndiceEsperado.h"
#include "MensajesGuionados.h"
#include "../disenos/OpcionesGuionadas.h"
#include "PruebaServiciosDB.h"
#include "componente/ArchivoDiseno.h"
#include "componente/DibujoDocumento.h"
#include "componente/ReporteGrafico.h"
#include "designs/CatalogoDisenos.h"
#include "designs/EventosComunes.h"
#include "designs/RanurasSubreportes.h"
#include "designs/RegistroDisenos.h"
#include "engine/CaptionsReporte.h"
#include "engine/EleccionDisenoReporte.h"
#include "querybuilder/RamaResumenDiario.h"

using indice_esperado::kDisenos;

namespace {

QString carpeta() { return QCoreApplication::applicationDirPath() + QStringLiteral("/disenos"); }

const indice_esperado::Diseno* esperado(const QString& nombre) {
  for (const auto& d : kDisenos)
    if (nombre == QLatin1String(d.nombre)) return &d;
  return nullptr;
}

struct Instalados {
  QList<CatalogoDisenos::Entrada> indice;
  QString error;
  Instalados() { indice = CatalogoDisenos::LeerIndice(carpeta(), error); }
};
bool placeholder(const QString& t) {
  const QString x = t.trimmed();
  return x.size() > 2 && x.startsWith(QLatin1Char('(')) && x.endsWith(QLatin1Char(')')) && !x.contains(QLatin1Char('\n'));
}

const Instalados& instalados() {
  static const Instalados i;
  return i;
}

int cuantos(const DisenoReporte& d, TipoControl tipo, const char* nombre, TipoSeccion* dondeEsta = nullptr) {
  int n = 0;
  for (const SeccionReporte& s : d.secciones)
    for (const ControlReporte& c : s.controles)
      if (c.tipo == tipo && c.nombre.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0) {
        ++n;
        if (dondeEsta) *dondeEsta = s.tipo;
      }
  return n;
}

const SeccionReporte* seccionDe(const DisenoReporte& d, const char* control) {
  for (const SeccionReporte& s : d.secciones)
    for (const ControlReporte& c : s.controles)
      if (c.nombre.compare(QLatin1String(control), Qt::CaseInsensitive) == 0) return &s;
  return nullptr;
}

TEST(DisenosInstalados, ElIndiceNombraCadaDisenoConSusReportesYSuGrupo) {
  const auto& i = instalados();
  ASSERT_TRUE(i.error.isEmpty()) << i.error.toStdString();
  std::set<QString> enIndice;
  for (const auto& e : i.indice) {
    SCOPED_TRACE(e.nombre.toStdString());
    const auto* x = esperado(e.nombre);
    ASSERT_NE(x, nullptr) << "not a built-in design";
    enIndice.insert(e.nombre);
    EXPECT_EQ(std::vector<int>(e.reportes.begin(), e.reportes.end()), x->reportes);
    EXPECT_EQ(e.grupo, QString::fromLatin1(x->grupo));
    EXPECT_TRUE(QFileInfo::exists(CatalogoDisenos::RutaDiseno(carpeta(), e.nombre)));
  }
  // Every file of the folder is in the index.
  for (const QString& f : QDir(carpeta()).entryList({QStringLiteral("*.vrd")}, QDir::Files))
    EXPECT_TRUE(enIndice.count(QFileInfo(f).completeBaseName())) << f.toStdString();
}

TEST(DisenosInstalados, EstanTodosLosDisenosDeLosGruposYaDispuestos) {
  // A group whose catalogue file holds no design yet is still to come; once
  // every group has designs, every design of the list must be there.
  const auto& i = instalados();
  std::set<QString> grupos, nombres;
  for (const auto& e : i.indice) grupos.insert(e.grupo), nombres.insert(e.nombre);
  QStringList faltan, gruposSinDisenos;
  for (const auto& d : kDisenos) {
    if (!grupos.count(QString::fromLatin1(d.grupo))) {
      if (!gruposSinDisenos.contains(QLatin1String(d.grupo))) gruposSinDisenos << QString::fromLatin1(d.grupo);
      continue;
    }
    if (!nombres.count(QString::fromLatin1(d.nombre))) faltan << QString::fromLatin1(d.nombre);
  }
  EXPECT_TRUE(faltan.isEmpty()) << faltan.join(QLatin1Char(' ')).toStdString();
  if (!gruposSinDisenos.isEmpty())
    GTEST_SKIP() << "groups without designs yet: " << gruposSinDisenos.join(QLatin1Char(' ')).toStdString();
}

// The designs that print "Página n de m" in their label.
const QStringList kConEtiqueta = {
    "arpt1ArticulosTrasladados", "arpt1ArticulosVendidos", "arpt1CajaResumenJornada", "arpt1Clientes",
    "arpt1EstadoDeCuenta1", "arpt1EstadoDeCuenta1R", "arpt1FiscalKardexArticulo", "arpt1FiscalLibroLicores",
    "arpt1FiscalListadoIM", "arpt1FiscalRelacionDiariaVentas", "arpt1HistoriaClinica01",
    "arpt1HistorialAsistenciaPacientes", "arpt1InventarioBarcodes", "arpt1InventarioListadoTallas",
    "arpt1InventarioMovimientoSeriales", "arpt1ItemsCompuestos", "arpt1ListaPreciosTag", "arpt1ListaPreciosUsuario",
    "arpt1ListadoArticulosVendidosMontos", "arpt1ListadoCompras", "arpt1ListadoInventarioComprometido",
    "arpt1ListadoInventarioCostos", "arpt1ListadoInventarioPrecios2", "arpt1ListadoInventarioProveedores",
    "arpt1ListadoInventario_01", "arpt1ListadoInventario_01_Fecha", "arpt1ListadoPlantillasServicios",
    "arpt1ListadoPreciosExistencias", "arpt1MovimientoCaja_01", "arpt1MovimientoCaja_02", "arpt1NotaES",
    "arpt1NotaTraslado", "arpt1PagosCuenta", "arpt1VentasFacturadoCliente", "arpt1VentasFormasDePago",
    "arpt1VentasListadoDeVentas", "arpt1VentasRelacionCompuesto", "arptDetallesVenta", "arptListadoPrecios",
    "arptListadoVentasRango", "arptResumenDiario", "artp1VentasListadoOperacionesVenta", "arpt1ComprobantePago",
    "arpt1DetallesServicioSoloPersonal", "arpt1DetallesServicios", "arpt1FiscalLibroDeComprasComprobanteImportacion",
    "arpt1InventarioResumenKardexFiscal", "arpt1MovimientoInventarioArticulo", "arpt1PagoComision",
    "arpt1RenglonesVentaSeriales", "arpt1ServiciosActividadPersonal", "arpt1ServiciosHoja",
    "arpt1ServiciosRelacionInsumos", "arpt1TextoPlano02Columnas", "arpt1VentasNotaDeEntrega",
    "arpt1VentasNotaDeEntrega02", "arpt1VentasNotaDeEntrega03", "arpt1VentasNotaDeEntrega04",
    "artp1CuentasPlanificacionCobranzas", "arpt1ServiciosListadoGeneral", "arpt1DeclaracionIVAPeriodo",
};

TEST(DisenosInstalados, CadaDisenoCargaValidaYTieneSusControlesEstandar) {
  const auto& i = instalados();
  ASSERT_TRUE(i.error.isEmpty()) << i.error.toStdString();
  const QStringList& conEtiqueta = kConEtiqueta;
  for (const auto& e : i.indice) {
    SCOPED_TRACE(e.nombre.toStdString());
    QString error;
    const auto d = ArchivoDiseno::Leer(CatalogoDisenos::RutaDiseno(carpeta(), e.nombre), error);
    ASSERT_TRUE(d) << error.toStdString();
    EXPECT_EQ(d->nombre, e.nombre);
    EXPECT_TRUE(d->Validar(error)) << error.toStdString();

    // The one data control, in the Detail; the daily summary only hosts.
    TipoSeccion donde = TipoSeccion::ReportHeader;
    const int datos = cuantos(*d, TipoControl::DataControl, "DataControl1", &donde);
    if (e.nombre == QLatin1String("arptResumenDiario")) {
      EXPECT_EQ(datos, 0);
    } else {
      EXPECT_EQ(datos, 1);
      EXPECT_EQ(donde, TipoSeccion::Detail);
    }
    int controlesDatos = 0;
    for (const SeccionReporte& s : d->secciones)
      for (const ControlReporte& c : s.controles) controlesDatos += c.tipo == TipoControl::DataControl;
    EXPECT_EQ(controlesDatos, datos);

    // Standard controls where the design has them: their captions.
    const std::pair<const char*, const char*> captions[] = {{"lblTitulo", "(Titulo Reporte)"},
                                                            {"lblCompania", "(Nombre Compañía)"},
                                                            {"lblFechaImpresion", "(Fecha Impresión)"},
                                                            {"lblPaginaNumero", "Página"},
                                                            {"lblPaginaDe", "de"}};
    for (const auto& [nombre, caption] : captions)
      if (const ControlReporte* c = d->Control(QString::fromLatin1(nombre))) {
        EXPECT_EQ(c->tipo, TipoControl::Label) << nombre;
        EXPECT_EQ(c->texto, QString::fromUtf8(caption)) << nombre;
      }
    if (const SeccionReporte* s = seccionDe(*d, "lblFechaImpresion")) {
      EXPECT_TRUE(s->tipo == TipoSeccion::PageFooter || s->tipo == TipoSeccion::ReportFooter);
    }
    if (const ControlReporte* c = d->Control(QStringLiteral("fldFiltro"))) {
      EXPECT_EQ(c->tipo, TipoControl::TextBox);
    }

    // Page numbers: scheme B fills its two fields itself; scheme A keeps
    // both hidden beside the label, in one band.
    if (d->Control(QStringLiteral("fldPagina")) || d->Control(QStringLiteral("fldTotalPaginas"))) {
      ASSERT_TRUE(d->Control(QStringLiteral("fldPagina")) && d->Control(QStringLiteral("fldTotalPaginas")));
      EXPECT_TRUE(d->Control(QStringLiteral("lblPaginaNumero")) && d->Control(QStringLiteral("lblPaginaDe")));
    }
    // The designs that number their pages with the label have the three
    // controls; others may have them too (the common code fills the label
    // wherever they stand together).
    const bool esquemaA = d->Control(QStringLiteral("lbNumeracionPaginas")) != nullptr;
    if (conEtiqueta.contains(e.nombre)) {
      EXPECT_TRUE(esquemaA) << "scheme-A page controls";
    }
    if (esquemaA) {
      const SeccionReporte* s = seccionDe(*d, "lbNumeracionPaginas");
      EXPECT_EQ(seccionDe(*d, "lbNPDesde"), s);
      EXPECT_EQ(seccionDe(*d, "lbNPHasta"), s);
      EXPECT_TRUE(s->tipo == TipoSeccion::PageHeader || s->tipo == TipoSeccion::PageFooter);
      for (const char* n : {"lbNPDesde", "lbNPHasta"}) {
        const ControlReporte* c = d->Control(QString::fromLatin1(n));
        EXPECT_EQ(c->tipo, TipoControl::TextBox) << n;
        EXPECT_FALSE(c->visible) << n;
      }
    }
  }
}

// Every design of a report number holds each control the run of that
// number writes its captions into (the filter line, the fixed titles), so no
// run stops with the template message.
TEST(DisenosInstalados, CadaDisenoTieneLosControlesDondeSuCorridaEscribe) {
  const auto& i = instalados();
  ASSERT_TRUE(i.error.isEmpty()) << i.error.toStdString();
  for (const auto& e : i.indice) {
    QString error;
    const auto d = ArchivoDiseno::Leer(CatalogoDisenos::RutaDiseno(carpeta(), e.nombre), error);
    ASSERT_TRUE(d) << error.toStdString();
    for (int n : e.reportes) {
      SCOPED_TRACE(e.nombre.toStdString() + " " + std::to_string(n));
      QStringList faltan;
      CaptionsReporte::Establecer(QStringLiteral("REPORTES_%1").arg(n), QStringLiteral("Filtro"),
                                  [&](const QString& control, const QString&) {
                                    if (!d->Control(control)) faltan << control;
                                    return true;
                                  });
      EXPECT_TRUE(faltan.isEmpty()) << faltan.join(QLatin1Char(' ')).toStdString();
    }
  }
}

// Each section of the daily sales summary runs as a subreport: the run's
// only texts are its captions, and they leave no placeholder heading.
TEST(DisenosInstalados, LasSeccionesDelResumenDiarioNoDejanTitulosDeMuestra) {
  for (int n : RamaResumenDiario::Secciones()) {
    const QString nombre = EleccionDisenoReporte::DisenoFijo(n);
    SCOPED_TRACE(std::to_string(n) + " " + nombre.toStdString());
    ASSERT_FALSE(nombre.isEmpty());
    QString error;
    auto d = ArchivoDiseno::Leer(CatalogoDisenos::RutaDiseno(carpeta(), nombre), error);
    ASSERT_TRUE(d) << error.toStdString();
    CaptionsReporte::Establecer(QStringLiteral("REPORTES_%1").arg(n), QString(),
                                [&](const QString& control, const QString& texto) {
                                  ControlReporte* c = d->Control(control);
                                  if (c) c->texto = texto;
                                  return c != nullptr;
                                });
    for (const SeccionReporte& s : d->secciones)
      for (const ControlReporte& c : s.controles)
        if (c.tipo == TipoControl::Label && c.visible) {
          EXPECT_FALSE(placeholder(c.texto)) << c.nombre.toStdString() << " " << c.texto.toStdString();
        }
  }
}

TEST(DisenosInstalados, LaEleccionDeCadaReporteDaUnDisenoQueElNumeroNombra) {
  // Each number's designs by the index of the catalogue.
  std::map<int, std::set<QString>> porNumero;
  for (const auto& d : kDisenos)
    for (int n : d.reportes) porNumero[n].insert(QString::fromLatin1(d.nombre));
  for (int n = 0; n <= 131; ++n) {
    SCOPED_TRACE(n);
    const auto it = porNumero.find(n);
    if (it == porNumero.end()) {
      EXPECT_TRUE(EleccionDisenoReporte::DisenoFijo(n).isEmpty());
      MensajesGuionados m;
      OpcionesGuionadas o;
      EXPECT_TRUE(EleccionDisenoReporte::Elegir(QStringLiteral("REPORTES_%1").arg(n), {}).nombre.isEmpty());
      continue;
    }
    if (it->second.size() == 1) {
      EXPECT_EQ(EleccionDisenoReporte::DisenoFijo(n), *it->second.begin());
      continue;
    }
    // Several: every answer, column layout and country gives one of them,
    // and together they give them all.
    std::set<QString> vistos;
    for (int respuesta : {1, 2, 3, 4})
      for (int columnas : {0, 1, 2, 3, 4, 5})
        for (const char* pais : {"ve", "MX"}) {
          MensajesGuionados m;
          OpcionesGuionadas o;
          m.responder(respuesta == 1 ? vb::Yes : vb::No);
          o.responder(respuesta);
          const QString d =
              EleccionDisenoReporte::Elegir(QStringLiteral("REPORTES_%1").arg(n), {columnas, QString::fromLatin1(pais), {}})
                  .nombre;
          if (d.isEmpty()) continue;  // not an option of this question
          EXPECT_TRUE(it->second.count(d)) << d.toStdString();
          vistos.insert(d);
        }
    EXPECT_EQ(vistos, it->second);
  }
}

// Every installed design run on one row of its own bound columns: it lays
// out, and where it numbers its pages with the label, the label reads
// "Página 1 de 1".
class DisenosInstaladosCorren : public PruebaServiciosDB {};

TEST_P(DisenosInstaladosCorren, CadaDisenoCorreSobreUnaFilaDeSusColumnas) {
  // As the program does at start-up: the folder, then the designs' code.
  RegistroDisenos::Registrar(carpeta());
  const auto& i = instalados();
  ASSERT_TRUE(i.error.isEmpty()) << i.error.toStdString();
  int tabla = 0;
  for (const auto& e : i.indice) {
    SCOPED_TRACE(e.nombre.toStdString());
    QString error;
    const auto d = ArchivoDiseno::Leer(CatalogoDisenos::RutaDiseno(carpeta(), e.nombre), error);
    ASSERT_TRUE(d) << error.toStdString();
    QStringList columnas;
    for (const SeccionReporte& s : d->secciones) {
      if (!s.campoGrupo.isEmpty() && !columnas.contains(s.campoGrupo, Qt::CaseInsensitive)) columnas << s.campoGrupo;
      for (const ControlReporte& c : s.controles) {
        for (const QString& x : {c.campo, c.resumen.campoDistinto})
          if (!x.isEmpty() && !columnas.contains(x, Qt::CaseInsensitive)) columnas << x;
        for (const QString& x : c.series)
          if (!columnas.contains(x, Qt::CaseInsensitive)) columnas << x;
      }
    }
    const QString nombreTabla = QStringLiteral("Fila%1").arg(++tabla);
    QStringList defs, valores;
    for (const QString& c : columnas) {
      defs << QLatin1Char('"') + c + QStringLiteral("\" VARCHAR(40)");
      valores << QStringLiteral("'1'");
    }
    if (defs.isEmpty()) defs << QStringLiteral("n INTEGER"), valores << QStringLiteral("1");
    ejecutar(QStringLiteral("CREATE TABLE %1 (%2)").arg(nombreTabla, defs.join(QStringLiteral(", "))));
    ejecutar(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(nombreTabla, valores.join(QStringLiteral(", "))));
    ReporteGrafico r(d);
    r.FijarConexion(&dbv);
    r.FijarOrigen(QStringLiteral("SELECT * FROM %1").arg(nombreTabla));
    ASSERT_TRUE(r.Ejecutar(error)) << error.toStdString();
    ASSERT_GE(r.Documento().paginas.size(), 1);
    if (d->Control(QStringLiteral("lbNumeracionPaginas"))) {
      EXPECT_EQ(minimos::textos(r.Documento(), QStringLiteral("lbNumeracionPaginas")).value(0),
                QStringLiteral("Página 1 de %1").arg(r.Documento().paginas.size()));
    }
  }
}

// ---- The sweep: every installed design on a fixture table of its own bound
// columns with rows in every section (four records, two values of each group
// column, so every group header and footer prints twice), laid out into
// pages on each engine. On no page do two printed texts overlap, every total
// prints its figure, and no caption is left at its design-time placeholder.

enum class Clase { Texto, Numero, Tasa, Codigo, Fecha, Imagen };

bool esNumerico(const QString& formato) { return formato.contains(QLatin1Char('0')) || formato.contains(QLatin1Char('#')); }
bool esFecha(const QString& formato) {
  const QString f = formato.toLower();
  return !esNumerico(formato) && (f.contains(QLatin1Char('d')) || f.contains(QLatin1Char('y')));
}

// Rates and measures of a unit: a tax rate, a margin, an alcohol grade,
// the litres of a bottle.
bool tasa(const QString& columna) {
  const QString c = columna.toUpper();
  for (const char* x : {"ALICUOTA", "PORCENTAJE", "PCT", "MARGEN", "GRADO", "LITROS"})
    if (c.contains(QLatin1String(x))) return true;
  return false;
}

// The bound columns of a design and what each holds, from the controls
// that show it.
QList<QPair<QString, Clase>> columnasDe(const DisenoReporte& d, QStringList& grupos) {
  QList<QPair<QString, Clase>> r;
  const auto poner = [&](const QString& c, Clase k) {
    if (c.isEmpty()) return;
    for (auto& [n, clase] : r)
      if (n.compare(c, Qt::CaseInsensitive) == 0) {
        if (clase == Clase::Texto) clase = k;
        return;
      }
    r.append({c, k});
  };
  for (const SeccionReporte& s : d.secciones) {
    if (!s.campoGrupo.isEmpty()) {
      poner(s.campoGrupo, Clase::Texto);
      grupos << s.campoGrupo;
    }
    for (const ControlReporte& c : s.controles) {
      Clase k = Clase::Texto;
      if (c.tipo == TipoControl::Image) k = Clase::Imagen;
      else if (c.formato.contains(QLatin1Char('%')) || tasa(c.campo)) k = Clase::Tasa;
      else if (esNumerico(c.formato) && !c.formato.contains(QLatin1Char('.')) && !c.formato.contains(QLatin1Char(',')))
        k = Clase::Codigo;
      else if (c.resumen.funcion == FuncionResumen::Suma || c.resumen.funcion == FuncionResumen::SumaDistinta ||
               esNumerico(c.formato))
        k = Clase::Numero;
      else if (esFecha(c.formato)) k = Clase::Fecha;
      if (c.tipo != TipoControl::Barcode || k != Clase::Texto) poner(c.campo, k);
      else poner(c.campo, Clase::Texto);
      poner(c.resumen.campoDistinto, Clase::Texto);
      for (const QString& x : c.series) poner(x, Clase::Numero);
    }
  }
  return r;
}


// The labels whose design-time caption is a placeholder the run replaces.
QSet<QString> placeholdersDe(const DisenoReporte& d) {
  QSet<QString> r;
  for (const SeccionReporte& s : d.secciones)
    for (const ControlReporte& c : s.controles)
      if (c.tipo == TipoControl::Label && placeholder(c.texto)) r.insert(c.texto.trimmed());
  return r;
}

// A total prints a figure: some digit other than zero.
bool conCifra(const QString& t) {
  for (const QChar c : t)
    if (c.isDigit() && c != QLatin1Char('0')) return true;
  return false;
}

// Where the letters of a laid-out text stand, as the page is drawn: its
// lines in its box by its alignment (wider or taller than the box when they
// do not fit it).
QRectF tintaDe(const ElementoPagina& e) {
  const QFontMetricsF fm(DibujoDocumento::FuenteEnTwips(e.estilo), DibujoDocumento::DispositivoTwips());
  int banderas = e.estilo.alineacion;
  if (e.estilo.ajustar) banderas |= Qt::TextWordWrap;
  return fm.boundingRect(e.caja, banderas, e.texto);
}

// A subreport of three rows of one line each.
DisenoReporte filasDeSubreporte() {
  DisenoReporte d;
  d.nombre = QStringLiteral("arptFilasDePrueba");
  SeccionReporte detalle;
  detalle.nombre = QStringLiteral("Detail");
  detalle.tipo = TipoSeccion::Detail;
  detalle.alto = 240;
  ControlReporte datos;
  datos.nombre = QStringLiteral("DataControl1");
  datos.tipo = TipoControl::DataControl;
  ControlReporte fila;
  fila.nombre = QStringLiteral("lblFilaSubreporte");
  fila.texto = QStringLiteral("Renglón del subreporte");
  fila.ancho = 3000;
  fila.alto = 240;
  detalle.controles = {datos, fila};
  d.secciones = {detalle};
  return d;
}

class BarridoDisenos : public PruebaServiciosDB {};

TEST_P(BarridoDisenos, CadaDisenoSobreFilasEnCadaSeccionNoMontaTextosYMuestraSusTotales) {
  RegistroDisenos::Registrar(carpeta());
  const auto& i = instalados();
  ASSERT_TRUE(i.error.isEmpty()) << i.error.toStdString();
  ASSERT_GE(i.indice.size(), 100);
  const bool maria = motor() == MotorPrueba::MariaDB;
  int tabla = 0;
  for (const auto& e : i.indice) {
    SCOPED_TRACE(e.nombre.toStdString());
    QString error;
    const auto d = ArchivoDiseno::Leer(CatalogoDisenos::RutaDiseno(carpeta(), e.nombre), error);
    ASSERT_TRUE(d) << error.toStdString();
    QStringList grupos;
    const auto columnas = columnasDe(*d, grupos);
    const QString nombreTabla = QStringLiteral("Barrido%1").arg(++tabla);
    QStringList defs;
    for (const auto& [c, k] : columnas)
      defs << QStringLiteral("%1 %2").arg(maria ? QLatin1Char('`') + c + QLatin1Char('`') : QLatin1Char('"') + c + QLatin1Char('"'), k == Clase::Numero || k == Clase::Tasa || k == Clase::Codigo ? QStringLiteral("DECIMAL(19,4)")
                                            : k == Clase::Fecha  ? QStringLiteral("DATE")
                                            : k == Clase::Imagen ? (maria ? QStringLiteral("LONGBLOB") : QStringLiteral("BLOB"))
                                                                 : QStringLiteral("TEXT"));
    if (defs.isEmpty()) defs << QStringLiteral("n INTEGER");
    ejecutar(QStringLiteral("CREATE TABLE %1 (%2)").arg(nombreTabla, defs.join(QStringLiteral(", "))));
    constexpr int kFilas = 4;
    for (int f = 0; f < kFilas; ++f) {
      QStringList valores;
      for (const auto& [c, k] : columnas) {
        if (grupos.contains(c, Qt::CaseInsensitive))
          valores << (k == Clase::Texto ? QStringLiteral("'G%1'").arg(f / 2 + 1)
                      : k == Clase::Fecha ? QStringLiteral("'2026-12-%1'").arg(f / 2 + 10)
                                          : QString::number(f / 2 + 1));
        // Amounts of four figures, rates of two, codes of four digits.
        else if (k == Clase::Numero) valores << QStringLiteral("%1.25").arg(1000 + 250 * f);
        else if (k == Clase::Tasa) valores << QStringLiteral("0.%1").arg(12 + f);
        else if (k == Clase::Codigo) valores << QString::number(1200 + f);
        else if (k == Clase::Fecha) valores << QStringLiteral("'2026-12-%1'").arg(f + 10);
        else if (k == Clase::Imagen) valores << QStringLiteral("NULL");
        else valores << QStringLiteral("'T%1'").arg(f + 1);
      }
      if (valores.isEmpty()) valores << QString::number(f);
      ejecutar(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(nombreTabla, valores.join(QStringLiteral(", "))));
    }
    ReporteGrafico r(d);
    // Each subreport of a host prints three rows, in the slot a run fills
    // and in the control itself.
    std::vector<std::shared_ptr<ReporteGrafico>> subreportes;
    const auto subreporte = [&]() {
      auto sub = std::make_shared<ReporteGrafico>(std::make_shared<const DisenoReporte>(filasDeSubreporte()));
      sub->FijarConexion(&dbv);
      sub->FijarOrigen(QStringLiteral("SELECT 1 AS n UNION ALL SELECT 2 UNION ALL SELECT 3"));
      subreportes.push_back(sub);
      return sub;
    };
    RanurasSubreportes::FijarFuente([&](int) { return subreporte(); });
    for (const SeccionReporte& s : d->secciones)
      for (const ControlReporte& c : s.controles)
        if (c.tipo == TipoControl::SubReport) r.FijarSubreporte(c.nombre, subreporte());
    // What every run sets: the title, the company and the print date.
    r.FijarTexto(QStringLiteral("lblTitulo"), d->titulo);
    for (const char* c : {"lblCompania", "lblCompaniaFiscal"}) r.FijarTexto(QString::fromLatin1(c), QStringLiteral("Compañía de Prueba"));
    r.FijarTexto(QStringLiteral("lblDireccionCompania"), QStringLiteral("Av. Principal 1"));
    r.FijarTexto(QStringLiteral("lblTelefonosCompania"), QStringLiteral("Tlf. 0212-5550000"));
    r.FijarTexto(QStringLiteral("lblRIFCompania"), QStringLiteral("RIF: J-12345678-9"));
    r.FijarTexto(QStringLiteral("lblFechaImpresion"), QStringLiteral("Impreso el 1-ene-2027"));
    r.FijarConexion(&dbv);
    r.FijarOrigen(QStringLiteral("SELECT * FROM %1").arg(nombreTabla));
    const bool corrio = r.Ejecutar(error);
    RanurasSubreportes::FijarFuente({});
    if (!corrio) {
      ADD_FAILURE() << error.toStdString();
      continue;
    }
    const DocumentoReporte& doc = r.Documento();
    EXPECT_GE(doc.paginas.size(), 1);

    // No two boxes of printed text on a page overlap, no printed text runs
    // into the next one (a gap of at least 20 twips between their letters),
    // and no text is cut by its box.
    QStringList montados, cortados;
    for (int p = 0; p < doc.paginas.size(); ++p) {
      const auto& el = doc.paginas[p].elementos;
      std::vector<qsizetype> textos;
      std::vector<QRectF> tinta;
      for (qsizetype a = 0; a < el.size(); ++a) {
        if (el[a].tipo != ElementoPagina::Tipo::Texto || el[a].texto.trimmed().isEmpty()) continue;
        const QRectF t = tintaDe(el[a]);
        // A line of one row may end in a fill of asterisks cut at the box's
        // edge: its words must fit.
        QString palabras = el[a].texto;
        if (!el[a].estilo.ajustar)
          while (palabras.endsWith(QLatin1Char('*')) || palabras.endsWith(QLatin1Char(' '))) palabras.chop(1);
        ElementoPagina sinRelleno = el[a];
        sinRelleno.texto = palabras;
        const QRectF medida = palabras.size() == el[a].texto.size() ? t : tintaDe(sinRelleno);
        if (medida.width() > el[a].caja.width() + 15 || medida.height() > el[a].caja.height() + 15)
          cortados << QStringLiteral("p%1 %2 \"%3\"").arg(p + 1).arg(el[a].control, el[a].texto.left(30));
        textos.push_back(a);
        tinta.push_back(t.intersected(el[a].caja));
      }
      for (size_t i = 0; i < textos.size(); ++i)
        for (size_t j = i + 1; j < textos.size(); ++j) {
          const ElementoPagina &a = el[textos[i]], &b = el[textos[j]];
          const QRectF x = a.caja.intersected(b.caja);
          const QRectF t = tinta[i].adjusted(-10, 0, 10, 0).intersected(tinta[j].adjusted(-10, 0, 10, 0));
          if ((x.width() > 1 && x.height() > 1) || (t.height() > 15 && t.width() > 0))
            montados << QStringLiteral("p%1 %2 \"%3\" / %4 \"%5\"")
                            .arg(p + 1)
                            .arg(a.control, a.texto.left(20), b.control, b.texto.left(20));
        }
    }
    EXPECT_TRUE(montados.isEmpty()) << montados.mid(0, 8).join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(cortados.isEmpty()) << cortados.mid(0, 8).join(QStringLiteral("; ")).toStdString();

    // Every total that prints shows its figure, and every visible total prints.
    QSet<QString> totales;
    for (const SeccionReporte& s : d->secciones)
      for (const ControlReporte& c : s.controles)
        if (s.visible && c.visible && c.resumen.funcion != FuncionResumen::Ninguna) totales.insert(c.nombre.toLower());
    QSet<QString> impresos;
    QStringList sinCifra, placeholders;
    const QSet<QString> marcadores = placeholdersDe(*d);
    for (const PaginaReporte& p : doc.paginas)
      for (const ElementoPagina& x : p.elementos) {
        if (x.tipo != ElementoPagina::Tipo::Texto) continue;
        if (totales.contains(x.control.toLower())) {
          impresos.insert(x.control.toLower());
          if (!conCifra(x.texto)) sinCifra << x.control + QStringLiteral(" \"") + x.texto + QLatin1Char('"');
        }
        if (marcadores.contains(x.texto.trimmed())) placeholders << x.control + QStringLiteral(" ") + x.texto;
      }
    for (const QString& t : totales)
      if (!impresos.contains(t)) sinCifra << t + QStringLiteral(" (no se imprimió)");
    // A host prints the rows of its subreports.
    int subreportesVisibles = 0, filasSubreporte = 0;
    for (const SeccionReporte& s : d->secciones)
      for (const ControlReporte& c : s.controles) subreportesVisibles += s.visible && c.visible && c.tipo == TipoControl::SubReport;
    for (const PaginaReporte& p : doc.paginas)
      for (const ElementoPagina& x : p.elementos) filasSubreporte += x.control == QLatin1String("lblFilaSubreporte");
    if (subreportesVisibles > 0) EXPECT_GE(filasSubreporte, 3) << "the subreports printed no rows";
    EXPECT_TRUE(sinCifra.isEmpty()) << sinCifra.mid(0, 8).join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(placeholders.isEmpty()) << placeholders.mid(0, 8).join(QStringLiteral("; ")).toStdString();
  }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(SQLite, DisenosInstaladosCorren, ::testing::Values(MotorPrueba::SQLite), NombreDeMotor());
VELMORA_EN_CADA_MOTOR(BarridoDisenos);
