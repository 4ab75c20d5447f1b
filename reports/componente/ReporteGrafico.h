#pragma once
#include <functional>
#include <memory>

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

#include "DocumentoReporte.h"
#include "numeros/Monto.h"

class clsDB;
class clsRecordset;
struct DisenoReporte;
class ReporteGrafico;

// The hooks a design's code sets: by design name, registered once by the
// designs (EventosDisenos) and taken by every run of that design.
struct EventosReporte {
  std::function<void(ReporteGrafico&)> AlIniciar;      // ReportStart
  std::function<void(ReporteGrafico&)> AlTerminar;     // ReportEnd
  std::function<void(ReporteGrafico&)> SinDatos;       // NoData
  std::function<void(ReporteGrafico&)> AlIniciarPagina;  // PageStart
  // Format: before a section is laid out, once for each time it prints.
  std::function<void(ReporteGrafico&, const QString& seccion)> AlFormatear;
};

// The points a design's code gives a chart (a series of labelled points),
// drawn instead of the records.
struct PuntoGrafico {
  QString etiqueta;
  Monto valor;
};
struct SerieGrafico {
  QString nombre;
  QColor color;  // invalid: the chart's own
  QList<PuntoGrafico> puntos;
};

// One runnable report: a design with its data, its captions and its page
// settings; Ejecutar lays it out into Documento(). The data control is the
// design's own recordset, opened on the bound query given to it; fields are
// looked up by name without regard to case (the first of two equal names
// wins). Setting a text, a visibility or a property of a control the design
// lacks answers false and changes nothing.
class ReporteGrafico {
 public:
  explicit ReporteGrafico(std::shared_ptr<const DisenoReporte> diseno);
  ~ReporteGrafico();
  ReporteGrafico(const ReporteGrafico&) = delete;
  ReporteGrafico& operator=(const ReporteGrafico&) = delete;

  // A design read from a template file (.vrd); nullptr with the reason in
  // error when it cannot be read (the run's "error 5711").
  static std::unique_ptr<ReporteGrafico> DesdeArchivo(const QString& ruta, QString& error);

  const DisenoReporte& Diseno() const;
  QString NombreDiseno() const;
  QString NombreDocumento, Caption;

  // Labels (caption) and text boxes (text) by name.
  bool FijarTexto(const QString& control, const QString& texto);
  QString Texto(const QString& control) const;
  bool FijarVisible(const QString& control, bool visible);
  bool ExisteControl(const QString& control) const;
  // Any other property by name (Y2 of a line, a section's height, a field's
  // format...), as the design's code sets them. With no control name, a
  // setting of the report itself for whoever shows it (the viewer's zoom
  // texts and switches), any name.
  bool FijarPropiedad(const QString& control, const QString& propiedad, const QVariant& valor);
  QVariant Propiedad(const QString& control, const QString& propiedad) const;

  // The data control: the connection and the query (with its "?" values
  // bound in order); Refrescar opens it. False with the database's own
  // message shown when it does not open.
  void FijarConexion(clsDB* db);
  void FijarOrigen(const QString& sql, const QVariantList& valores = {});
  bool Refrescar();
  // A recordset prepared elsewhere (temporary tables, tests).
  void FijarDatos(std::shared_ptr<clsRecordset> rs);
  clsRecordset* Datos() const;
  // The current row's value of a field, during a run (the hooks).
  QVariant Campo(const QString& nombre) const;

  // The design that a SubReport control runs, with its own data.
  bool FijarSubreporte(const QString& control, std::shared_ptr<ReporteGrafico> subreporte);

  // The series a Chart control draws, set by the design's code (false when
  // the control is not a chart of the design).
  bool FijarSeriesGrafico(const QString& control, const QList<SerieGrafico>& series);

  // Hooks of this run on top of the design's registered ones.
  EventosReporte& Eventos();
  ConfiguracionPagina& Pagina();
  const ConfiguracionPagina& Pagina() const;

  // Lays the whole report out. False with the reason when it cannot.
  bool Ejecutar(QString& error);
  // The same in steps, for a viewer that shows the first page while the
  // rest is laid out: Comenzar opens the data (when it is not open) and
  // starts the run; Continuar lays out until at least `paginas` pages are
  // complete or the report ends. Page headers and footers are laid out again
  // once the page count is known (their Format hook runs again then), so
  // "n de m" is right on every page when Terminado(). Ejecutar is Comenzar
  // and Continuar to the end.
  bool Comenzar(QString& error);
  bool Continuar(int paginas, QString& error);
  bool Terminado() const;
  // Pages that will not change any more but for their page count.
  int PaginasCompletas() const;
  // During a run: the name of the section being laid out (the hooks).
  QString SeccionActual() const;
  bool Ejecutado() const;
  const DocumentoReporte& Documento() const;
  // During a run: the page being laid out (1-based) and, once known, the
  // page count.
  int PaginaActual() const;
  int TotalPaginas() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};
