#pragma once
// The stock listings of builder II (serials by document 87-90, the price
// list by tag 117, the serial cost differential 53, composite items 85 and
// barcodes 118) on the shared report query fixture (support_consultas):
// each test runs a key through builder II, as the report run does, or
// calls a branch's query directly, and reads the rows of the query it
// left. Whole-number columns are compared as written.
#include <QString>
#include <QStringList>

#include <memory>

#include "../support_consultas/DisenoPrueba.h"
#include "../support_consultas/PruebaConsultas.h"
#include "builders/ConstructorDatosReporte2.h"

namespace seriales_prueba {

using namespace consultas_prueba;

// The scripted dialogs, keeping the boxes the items filter was shown
// ticked.
class IntervalosSeriales : public IntervalosGuionados {
 public:
  IntervalosSeriales(GuionDialogos& g, QList<bool>& marcadas) : IntervalosGuionados(g), marcadas_(marcadas) {}
  bool formQryItems(bool& ReporteLibre, QString& CondicionFiltro, QList<bool>& HabilitarListas,
                    QStringList& ValoresListas, QList<bool>& HabilitarChk, QList<bool>& ValoresChk, bool SoloPreparar,
                    bool IncluirGrupos, bool* EsGrupo) override {
    if (!SoloPreparar) marcadas_ = ValoresChk;
    return IntervalosGuionados::formQryItems(ReporteLibre, CondicionFiltro, HabilitarListas, ValoresListas,
                                             HabilitarChk, ValoresChk, SoloPreparar, IncluirGrupos, EsGrupo);
  }

 private:
  QList<bool>& marcadas_;
};

class PruebaSeriales : public PruebaConsultas {
 protected:
  PruebaSeriales() : PruebaConsultas(QStringLiteral("seriales")) {}

  std::unique_ptr<IIntervalos> Intervalos() override {
    return std::make_unique<IntervalosSeriales>(dialogos, casillasMarcadas);
  }

  // Report n through builder II with the process's branches.
  bool Construir(ContextoCorridaReporte& c) { return marco.Preparar(Reportes(), c); }

  static QString Texto(const QVariant& v) { return TextoValorEnteros(v); }
  QString TextoColumna(const QVariant& v) const override { return Texto(v); }

  // A design whose detail prints those fields, for the graphic runs.
  static std::unique_ptr<ReporteGrafico> Diseno(const QStringList& campos) {
    return consultas_prueba::DisenoDetalle(QStringLiteral("disenoSeriales"), campos);
  }

  // A brand, a department of a class.
  void Marca(const QString& id) {
    sql(QStringLiteral("INSERT INTO Marcas (idMarca, Descripcion) VALUES ('%1', 'MARCA %1')").arg(id));
  }
  void Departamento(const QString& id, const QString& clase) {
    sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion, ClaseDepartamento) VALUES ('%1', "
                       "'DEPARTAMENTO %1', '%2')")
            .arg(id, clase));
  }

  ConstructorDatosReporte2 marco;
  // The boxes the items filter was last shown ticked.
  QList<bool> casillasMarcadas;
};

}  // namespace seriales_prueba
