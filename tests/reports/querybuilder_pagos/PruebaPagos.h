#pragma once
// The payment and cash branches on the shared station fixture
// (support_consultas), with the report service of a test application, its
// party prompt and a scripted period dialog; a second company and a second
// inventory are always there. Whole-number columns are compared as written.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include <memory>
#include <optional>
#include <utility>

#include "../support_consultas/PruebaEstacionReportes.h"
#include "AplicacionReportesDePrueba.h"
#include "FabricaIntervalos.h"
#include "IIntervalos.h"
#include "RegistroServicios.h"

namespace pagos_prueba {

// What the scripted period dialog answers, and how it was asked.
struct GuionPeriodo {
  bool aceptar = true;
  QDate desde{2026, 5, 4};
  QDate hasta{2026, 5, 4};
  QString descriptor = QStringLiteral("Período del 04-may-26");
  // Field, cancel caption, preset, title and both monthly flags of each
  // call, joined by "|".
  QStringList llamadas;
};

// The dialog as the report library sees it. The condition it hands back is
// no SQL at all: a branch that wrote it into its query would fail.
class PeriodoGuionado : public IIntervalos {
 public:
  explicit PeriodoGuionado(GuionPeriodo& g) : g_(g) {}
  bool form_qryIntervalo(const QString& Campo, QString& Condicion, QString& Descriptor, const QString& TextoCancelar,
                         int PosicionLista, const QString& TituloVentana, QDateTime& rFInicio, QDateTime& rFFin,
                         bool ModoMensual, bool ModoMensualMesAnterior) override {
    g_.llamadas << QStringList{Campo, TextoCancelar, QString::number(PosicionLista), TituloVentana,
                               QString::number(ModoMensual), QString::number(ModoMensualMesAnterior)}
                       .join(u'|');
    if (!g_.aceptar) return false;
    Condicion = QStringLiteral("esto no es una condición");
    Descriptor = g_.descriptor;
    rFInicio = QDateTime(g_.desde, QTime(0, 0));
    rFFin = QDateTime(g_.hasta, QTime(0, 0));
    return true;
  }

 private:
  GuionPeriodo& g_;
};

// The program as these reports ask it: the party prompt answers the
// test's code (nullopt: cancelled) and keeps what it was asked.
class AplicacionPagos : public AplicacionReportesDePrueba {
 public:
  using AplicacionReportesDePrueba::AplicacionReportesDePrueba;
  std::optional<QString> actor = QString();
  QStringList busquedas;  // the record card of each look-up query
  QStringList pedidos;    // key field, list query, title, search, all, forced

  QString Ficha_CadenaDeBusquedaEstandar(qint32 ficha, const QString&, bool, const QVariant&, const QVariant&,
                                         const QVariant&, const QVariant&) override {
    busquedas << QString::number(ficha);
    return QStringLiteral("BUSQUEDA %1").arg(ficha);
  }
  bool Ficha_FormPedirElemento(QString& codigo, const QString& campoClave, const QString& llenado,
                               const QString& titulo, bool buscar, const QString& busqueda, bool todos,
                               bool obligar) override {
    pedidos << QStringList{campoClave, llenado, titulo, QString::number(buscar), busqueda, QString::number(todos),
                           QString::number(obligar)}
                   .join(u'|');
    if (!actor) return false;
    codigo = *actor;
    return true;
  }
};

class PruebaPagos : public consultas_prueba::PruebaEstacionReportes<AplicacionPagos> {
 protected:
  PruebaPagos() : PruebaEstacionReportes(QStringLiteral("pagos")) {}

  void SetUp() override {
    PruebaEstacionReportes::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RegistroServicios::Instalar<FabricaIntervalos>(std::make_shared<FabricaIntervalos>(
        [this]() -> std::unique_ptr<IIntervalos> { return std::make_unique<PeriodoGuionado>(periodo); }));
    // A second company with its branch, and a second inventory.
    OtraCompania();
    sql("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('INV2', 'Segundo')");
  }
  void RetirarServicios() override { RegistroServicios::Retirar<FabricaIntervalos>(); }

  // A run of report n in mode 1, on the fixture's scope (or none).
  std::unique_ptr<ContextoCorridaReporte> Contexto(int n, bool sinAlcance = false) {
    return PruebaEstacionReportes::Contexto(n, 1, sinAlcance);
  }
  // A section of the daily summary for the day 2026-05-04 (or, when exacto
  // is given, the cash day between those moments of it) and the register
  // given (a null text: none).
  std::unique_ptr<ContextoCorridaReporte> Seccion(int n, const QString& caja, bool sinAlcance = false,
                                                  std::optional<std::pair<QTime, QTime>> exacto = std::nullopt) {
    auto c = Contexto(n, sinAlcance);
    const QDate dia(2026, 5, 4);
    c->Parametros.Fecha(QStringLiteral("Desde"), QDateTime(dia, exacto ? exacto->first : QTime(0, 0)));
    c->Parametros.Fecha(QStringLiteral("Hasta"), QDateTime(dia, exacto ? exacto->second : QTime(0, 0)));
    if (exacto) c->Parametros.Indicador(QStringLiteral("PeriodoExacto"), true);
    if (!caja.isNull()) c->Parametros.Codigo(QStringLiteral("idCaja"), caja);
    return c;
  }

  static QString Texto(const QVariant& v) { return consultas_prueba::TextoValorEnteros(v); }
  QString TextoColumna(const QVariant& v) const override { return Texto(v); }

  GuionPeriodo periodo;
};

}  // namespace pagos_prueba
