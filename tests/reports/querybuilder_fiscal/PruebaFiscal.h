#pragma once
// The purchases book, goods documents, adjustments, items sold and serial
// listing branches, each test calling a branch (or builder I) on a run
// context of its own and reading the rows of the query it left. The shared
// report query fixture (support_consultas) makes the database, the station,
// the scripted dialogs and prompts, and the rows these tests share; the
// sales listing options and the report temporary tables are these tests'
// own.
#include <memory>

#include "../support_consultas/DisenoPrueba.h"
#include "../support_consultas/PruebaConsultas.h"
#include "computed/TablasTemporalesZel.h"
#include "engine/TablasTemporalesReporte.h"

namespace fiscal_prueba {

// The shared pieces under the names these tests use.
using namespace consultas_prueba;
using OpcionesFiscal = consultas_prueba::OpcionesGuionadas;
using AplicacionFiscal = consultas_prueba::AplicacionConsultas;

// The shared dialogs, also answering the sales listing options; an items
// filter accepted is never a group.
class IntervalosGuionados : public consultas_prueba::IntervalosGuionados {
 public:
  explicit IntervalosGuionados(GuionDialogos& g) : consultas_prueba::IntervalosGuionados(g), g_(g) {}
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

class PruebaFiscal : public consultas_prueba::PruebaConsultas {
 protected:
  PruebaFiscal() : PruebaConsultas(QStringLiteral("fiscal")) {}

  void SetUp() override {
    PruebaConsultas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    TablasTemporalesZel::Instalar();
  }
  std::unique_ptr<IIntervalos> Intervalos() override { return std::make_unique<IntervalosGuionados>(dialogos); }
  void RetirarPropios() override { RegistroServicios::Retirar<TablasTemporalesReporte>(); }
};

}  // namespace fiscal_prueba
