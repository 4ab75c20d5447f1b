#pragma once
#include <array>
#include <functional>
#include <memory>

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "SolicitudReporte.h"

struct AlcanceCompania;
class ReporteGrafico;
class clsRecordset;

// Everything one report run carries from its start to its end: what was
// asked (module, key, mode, the typed values), the company scope of this
// run, what the data builder prepared (the query with its bound values, the
// description of the filters for the captions, subreports, temporary-table
// instances) and the lines it adds to the trace. A new context is made for
// every run and dropped when the run ends; nothing of it stays on the
// service object except the trace lines.
struct ContextoCorridaReporte {
  static constexpr int kSubreportes = 11;

  // --- What the run was asked.
  QString Modulo;
  QString ClaveReporte;
  // 0 text mode, 1 graphic mode.
  qint32 Modo = 1;
  QString TituloR;
  ParametrosReporte Parametros;
  bool Expreso = false;

  // The company scope of this run only (company, branch, inventory); empty
  // adds no condition and the builder opens its own WHERE.
  std::shared_ptr<const AlcanceCompania> Alcance;

  // --- The design (graphic mode; none in text mode), owned by the run.
  ReporteGrafico* Diseno = nullptr;
  // Subreport designs the builder fills and the design's events attach;
  // empty at the start of every run.
  std::array<std::shared_ptr<ReporteGrafico>, kSubreportes> Subreportes{};

  // --- What the data builder leaves.
  // The query, with "?" for every value, and the values in order. Values
  // never become SQL text and never reach the trace.
  QString SQL;
  QVariantList Valores;
  // True once the builder bound the query to the design itself; otherwise
  // the run binds SQL and Valores to the design after the builder.
  bool DatosEnlazados = false;
  // What the builder works out on the rows once they are read, before
  // anything prints them (the fiscal books round each document's figures
  // so that its lines add up to it); none for most reports. Every binding
  // of the run's query applies it, in either mode.
  std::function<void(clsRecordset&)> AjusteDatos;
  // The filters the user chose (period, ranges, selections), for the
  // captions of the key.
  QString DescripcionFiltro;
  // The document is a text its caller laid out and named (a kitchen
  // ticket, a cash slip borrowing a slip report's layout): its preview goes
  // by the caller's title, not by the catalogue name of the report number.
  bool NombradoPorLlamador = false;
  // Temporary-table rows this run filled: table, instance.
  QList<QPair<QString, QString>> InstanciasTemporales;
  // Lines for the service's trace (kept only while tracing is on).
  QStringList Rastreo;
  // True once the data builder itself wrote the trace line of this call
  // (builder I writes one as each of its calls ends, a subreport's before
  // its main report's); the run then adds no line of its own for it.
  bool RastreoAgregado = false;
  // The builder's reason when it declines (shown by the run when not empty;
  // a user's cancel leaves it empty).
  QString Motivo;
  // Set with the reason when the report cannot be made as the data stand
  // (nothing to start from): the same report asked again would only say
  // the same.
  bool SinRepetir = false;
};
