#pragma once
// Small designs built in code for the tests of the built-in designs' code,
// and the helpers that read what a laid-out document shows.
#include <QString>
#include <QStringList>

#include "componente/DisenoReporte.h"
#include "componente/DocumentoReporte.h"

namespace minimos {

inline ControlReporte control(const char* nombre, TipoControl tipo, const char* campo = "", double x = 0) {
  ControlReporte c;
  c.nombre = QString::fromUtf8(nombre);
  c.tipo = tipo;
  c.campo = QString::fromUtf8(campo);
  c.izquierda = x;
  c.ancho = 1800;
  return c;
}
inline ControlReporte etiqueta(const char* nombre, const char* texto = "", double x = 0) {
  ControlReporte c = control(nombre, TipoControl::Label, "", x);
  c.texto = QString::fromUtf8(texto);
  return c;
}
inline ControlReporte campo(const char* nombre, const char* columna, const char* formato = "", double x = 0) {
  ControlReporte c = control(nombre, TipoControl::TextBox, columna, x);
  c.formato = QString::fromUtf8(formato);
  return c;
}
inline ControlReporte pagina(const char* nombre, NumeroPagina n, double x = 0) {
  ControlReporte c = control(nombre, TipoControl::TextBox, "", x);
  c.numeroPagina = n;
  c.visible = false;
  return c;
}
inline SeccionReporte seccion(const char* nombre, TipoSeccion tipo, double alto, QList<ControlReporte> controles = {},
                              const char* grupo = "") {
  SeccionReporte s;
  s.nombre = QString::fromUtf8(nombre);
  s.tipo = tipo;
  s.alto = alto;
  s.controles = std::move(controles);
  s.campoGrupo = QString::fromUtf8(grupo);
  return s;
}
// The scheme-A page controls: hidden current page and page count, and the
// label that shows them.
inline QList<ControlReporte> paginasA() {
  return {pagina("lbNPDesde", NumeroPagina::Actual), pagina("lbNPHasta", NumeroPagina::Total, 2000),
          etiqueta("lbNumeracionPaginas", "", 4000)};
}
// A listing: title in the report header, a page header and footer, one
// detail row of 400 twips a record; pages of 3000 twips without margins
// hold six rows.
inline DisenoReporte listado(const char* nombre, QList<ControlReporte> detalle,
                             QList<ControlReporte> encabezado = {}, QList<ControlReporte> pie = {}) {
  DisenoReporte d;
  d.nombre = QString::fromUtf8(nombre);
  d.pagina.alto = 3000;
  d.pagina.margenSuperior = 0;
  d.pagina.margenInferior = 0;
  detalle.prepend(control("DataControl1", TipoControl::DataControl));
  d.secciones = {seccion("ReportHeader", TipoSeccion::ReportHeader, 300, {etiqueta("lblTitulo", "(Titulo Reporte)")}),
                 seccion("PageHeader", TipoSeccion::PageHeader, 300, std::move(encabezado)),
                 seccion("Detail", TipoSeccion::Detail, 400, std::move(detalle)),
                 seccion("PageFooter", TipoSeccion::PageFooter, 300, std::move(pie)),
                 seccion("ReportFooter", TipoSeccion::ReportFooter, 300)};
  return d;
}

// The texts a control shows, page after page, and on which page.
inline QStringList textos(const DocumentoReporte& d, const QString& control) {
  QStringList r;
  for (const PaginaReporte& p : d.paginas)
    for (const ElementoPagina& e : p.elementos)
      if (e.control.compare(control, Qt::CaseInsensitive) == 0) r << e.texto;
  return r;
}
inline QStringList textosPagina(const DocumentoReporte& d, int pagina, const QString& control) {
  QStringList r;
  for (const ElementoPagina& e : d.paginas.value(pagina).elementos)
    if (e.control.compare(control, Qt::CaseInsensitive) == 0) r << e.texto;
  return r;
}

}  // namespace minimos
