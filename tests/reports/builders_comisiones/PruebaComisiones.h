#pragma once
// The commission voucher (107, 108, 109), the sales by salesperson (86)
// and the price comparison (97) of builder II, each test calling the
// builder (and through it the branch) on a run context of its own and
// reading the rows of the query it left or bound. The shared report query
// fixture (support_consultas) makes the database, the station (on MariaDB
// under the daily login the program creates), the scripted dialogs,
// prompts and message boxes; the builders' own registry, the subreport
// designs, the sales listing options, the temporary tables and, on
// MariaDB, ONLY_FULL_GROUP_BY in the station's sql_mode are these tests'.
#include <QSqlQuery>

#include <memory>

#include "../support_consultas/PruebaConsultas.h"
#include "builders/ConstructorDatosReporte2.h"
#include "builders/RamasReporte2.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "computed/TablasTemporalesZel.h"
#include "engine/ConstructorDatosReporte.h"
#include "engine/DisenosIntegrados.h"
#include "engine/EleccionDisenoReporte.h"
#include "engine/EstadoReportes.h"
#include "engine/TablasTemporalesReporte.h"

namespace comisiones_prueba {

// The shared pieces under the names these tests use.
using namespace consultas_prueba;

// The shared dialogs, also answering the sales listing options.
class IntervalosComisiones : public consultas_prueba::IntervalosGuionados {
 public:
  explicit IntervalosComisiones(GuionDialogos& g) : consultas_prueba::IntervalosGuionados(g), g_(g) {}
  bool formQryItems(bool& ReporteLibre, QString& CondicionFiltro, QList<bool>& HabilitarListas,
                    QStringList& ValoresListas, QList<bool>& HabilitarChk, QList<bool>& ValoresChk, bool SoloPreparar,
                    bool expreso, bool* EsGrupo) override {
    const bool r = consultas_prueba::IntervalosGuionados::formQryItems(
        ReporteLibre, CondicionFiltro, HabilitarListas, ValoresListas, HabilitarChk, ValoresChk, SoloPreparar,
        expreso, EsGrupo);
    if (r && !SoloPreparar && EsGrupo) *EsGrupo = false;
    return r;
  }
  bool fQryListadoVentas(qint32& Agrupar, qint32& Ordenar, bool& Categoria, bool& SoloResumen, bool, bool, bool,
                         QString& Ambiente) override {
    ++g_.listados;
    if (!g_.aceptarListado) return false;
    Agrupar = g_.agrupar;
    Ordenar = g_.ordenar;
    Categoria = g_.categoria;
    SoloResumen = g_.resumen;
    Ambiente.clear();
    return true;
  }

 private:
  GuionDialogos& g_;
};

// A design of one title label and a detail band, named as the built-in one.
inline std::shared_ptr<const DisenoReporte> DisenoMinimo(const QString& nombre) {
  auto d = std::make_shared<DisenoReporte>();
  d->nombre = nombre;
  SeccionReporte cabeza;
  cabeza.nombre = QStringLiteral("ReportHeader");
  cabeza.tipo = TipoSeccion::ReportHeader;
  cabeza.alto = 240;
  ControlReporte titulo;
  titulo.nombre = QStringLiteral("lblTitulo");
  titulo.ancho = 4000;
  titulo.alto = 240;
  cabeza.controles << titulo;
  d->secciones << cabeza;
  SeccionReporte detalle;
  detalle.nombre = QStringLiteral("Detail");
  detalle.alto = 100;
  d->secciones << detalle;
  return d;
}

class PruebaComisiones : public consultas_prueba::PruebaConsultas {
 protected:
  PruebaComisiones() : PruebaConsultas(QStringLiteral("comisiones")) {}

  void SetUp() override {
    PruebaConsultas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    TablasTemporalesZel::Instalar();
    // Every valid sale, when the kind of sales is asked.
    OpcionesGuionadas::porOmision = 3;
    if (motor() == MotorPrueba::MariaDB) {
      QSqlQuery q(conexion_);
      ASSERT_TRUE(q.exec(QStringLiteral("SET SESSION sql_mode = CONCAT(@@SESSION.sql_mode, ',ONLY_FULL_GROUP_BY')")));
      ASSERT_TRUE(q.exec(QStringLiteral("SELECT @@SESSION.sql_mode")) && q.next());
      ASSERT_TRUE(q.value(0).toString().contains(QLatin1String("ONLY_FULL_GROUP_BY")));
    }
    // Builder II on this test's registry: its subreports go through
    // builder I of the same registry and come back to it.
    segundo = std::make_shared<ConstructorDatosReporte2>(nullptr, &registro);
    registro.Registrar(RegistroConstructoresReporte::Etapa::II, segundo);
    for (int n : {107, 108, 109}) {
      const QString nombre = EleccionDisenoReporte::DisenoFijo(n);
      ASSERT_FALSE(nombre.isEmpty()) << n;
      DisenosIntegrados::Registrar(nombre, [nombre] { return DisenoMinimo(nombre); });
      disenos << nombre;
    }
  }
  void TearDown() override {
    for (const QString& n : disenos) DisenosIntegrados::Quitar(n);
    PruebaConsultas::TearDown();
  }
  std::unique_ptr<IIntervalos> Intervalos() override { return std::make_unique<IntervalosComisiones>(dialogos); }
  void RetirarPropios() override { RegistroServicios::Retirar<TablasTemporalesReporte>(); }

  std::unique_ptr<ReporteGrafico> NuevoDiseno(int n) {
    return std::make_unique<ReporteGrafico>(DisenoMinimo(EleccionDisenoReporte::DisenoFijo(n)));
  }


  RegistroConstructoresReporte registro;
  std::shared_ptr<ConstructorDatosReporte2> segundo;
  QStringList disenos;
};

}  // namespace comisiones_prueba
