#pragma once
// The parameter dialogs as the report library sees them, answering from a
// GuionDialogos. The condition they hand back is no SQL at all: a branch
// that wrote it into its query would fail.
#include <QDateTime>

#include "GuionDialogos.h"
#include "IIntervalos.h"
#include "dialogs/FiltroItems.h"

namespace consultas_prueba {

class IntervalosGuionados : public IIntervalos {
 public:
  explicit IntervalosGuionados(GuionDialogos& g) : g_(g) {}
  bool form_qryIntervalo(const QString& Campo, QString& Condicion, QString& Descriptor, const QString&,
                         int PosicionLista, const QString&, QDateTime& rFInicio, QDateTime& rFFin, bool ModoMensual,
                         bool) override {
    g_.campos << Campo;
    g_.posiciones << PosicionLista;
    g_.mensuales << ModoMensual;
    g_.expresos << ModoReporteExpreso();
    if (!g_.aceptarPeriodo) return false;
    Condicion = QStringLiteral("esto no es una condición");
    Descriptor = g_.descriptor;
    rFInicio = QDateTime(g_.desde, QTime(0, 0));
    rFFin = QDateTime(g_.hasta, QTime(0, 0));
    return true;
  }
  bool formQryItems(bool& ReporteLibre, QString& CondicionFiltro, QList<bool>& HabilitarListas,
                    QStringList& ValoresListas, QList<bool>& HabilitarChk, QList<bool>& ValoresChk, bool SoloPreparar,
                    bool, bool*) override {
    if (SoloPreparar) {
      ++g_.preparaciones;
      FiltroItems::ArreglosIniciales(HabilitarListas, ValoresListas, HabilitarChk, ValoresChk);
      return true;
    }
    g_.listasVistas = HabilitarListas;
    g_.casillasVistas = HabilitarChk;
    if (!g_.aceptarItems) return false;
    ReporteLibre = g_.libre;
    CondicionFiltro = g_.filtro;
    ValoresListas = g_.valores;
    return true;
  }

 private:
  GuionDialogos& g_;
};

}  // namespace consultas_prueba
