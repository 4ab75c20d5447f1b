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

#include "DisenosMinimos.h"
#include "IndiceEsperado.h"
#include "MensajesGuionados.h"
#include "../disenos/OpcionesGuionadas.h"
#include "PruebaServiciosDB.h"
#include "componente/ArchivoDiseno.h"
#include "componente/ReporteGrafico.h"
#include "designs/CatalogoDisenos.h"
#include "designs/EventosComunes.h"
#include "designs/RegistroDisenos.h"
#include "engine/EleccionDisenoReporte.h"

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

}  // namespace

INSTANTIATE_TEST_SUITE_P(SQLite, DisenosInstaladosCorren, ::testing::Values(MotorPrueba::SQLite), NombreDeMotor());
