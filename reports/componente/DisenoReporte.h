#pragma once
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include "DocumentoReporte.h"

// A report design: an ordered list of sections (bands), each with its
// controls. Geometry is in twips (1/1440 inch) from the top-left corner of
// the section; a design holds no script and no reference outside itself.
//
// Sections stand in this order: ReportHeader, PageHeader, the group headers
// (outermost first), Detail, the group footers (innermost first, one for
// each header), PageFooter, ReportFooter; every kind but the groups at most
// once. Names of sections and controls are the design's own and are looked
// up without regard to case; no two may be equal.

enum class TipoSeccion { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

enum class TipoControl { Label, TextBox, Line, Shape, DataControl, SubReport, Barcode, Image, Chart };

// What a TextBox shows instead of the plain value of its field.
enum class FuncionResumen { Ninguna, Suma, Cuenta, Minimo, Maximo, SumaDistinta };
// Over which records a summary runs: the whole report, the page, or the
// group of the named group header (reset each time that group starts).
enum class AmbitoResumen { Reporte, Pagina, Grupo };
// A page-number field: the current page, or the report's page count.
enum class NumeroPagina { Ninguno, Actual, Total };

// Where a section forces a new page.
enum class NuevaPagina { Ninguna, Antes, Despues, AntesYDespues };

enum class TipoGrafico { Barras, Lineas };

struct ResumenControl {
  FuncionResumen funcion = FuncionResumen::Ninguna;
  AmbitoResumen ambito = AmbitoResumen::Reporte;
  QString grupo;          // AmbitoResumen::Grupo: the group header's name
  QString campoDistinto;  // SumaDistinta: the column whose distinct values count once
  bool operator==(const ResumenControl&) const = default;
};

struct ControlReporte {
  QString nombre;
  TipoControl tipo = TipoControl::Label;
  bool visible = true;
  // Position and size (Line: see x1..y2).
  double izquierda = 0, arriba = 0, ancho = 1440, alto = 240;
  // Line: from (x1, y1) to (x2, y2).
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  // Label: its caption. TextBox: the text shown when it has no field.
  QString texto;
  // TextBox, Barcode, Image: the record column shown (empty: none).
  QString campo;
  // TextBox: the output format picture ("#,##0.00", "dd/mm/yyyy"...).
  QString formato;
  bool puedeCrecer = false, puedeEncoger = false;
  EstiloTexto estilo;  // font, colours, alignment, wrapping

  ResumenControl resumen;
  NumeroPagina numeroPagina = NumeroPagina::Ninguno;

  // Line, Shape: pen width in twips and colour; Shape: the fill (invalid:
  // none) and rounded corners in twips.
  double grosor = 15;
  QColor colorLinea = Qt::black;
  QColor relleno;
  double radio = 0;

  // Barcode: the zint symbology number (20 is Code 128) and whether the
  // text is printed under the bars.
  int simbologia = 20;
  bool mostrarTextoCodigo = true;

  // Image: the picture's bytes (PNG, JPEG, BMP...) when not from a field;
  // scaled to the box keeping its shape unless estirar.
  QByteArray imagen;
  bool estirar = false;

  // Chart: the category column (campo) and the value columns drawn over the
  // records of the report, as bars or lines.
  TipoGrafico tipoGrafico = TipoGrafico::Barras;
  QStringList series;
  QString tituloGrafico;

  bool operator==(const ControlReporte&) const = default;
};

struct SeccionReporte {
  QString nombre;
  TipoSeccion tipo = TipoSeccion::Detail;
  double alto = 360;
  bool visible = true;
  // GroupHeader: the record column whose change starts a new group.
  QString campoGrupo;
  // GroupHeader: printed again at the top of each page the group goes on to.
  bool repetirEnCadaPagina = false;
  // A section that does not fit in what is left of the page moves to the
  // next one; with mantenerJunto false a tall one is split instead.
  bool mantenerJunto = true;
  NuevaPagina nuevaPagina = NuevaPagina::Ninguna;
  QColor fondo;  // invalid: transparent
  QList<ControlReporte> controles;

  bool operator==(const SeccionReporte&) const = default;
};

struct DisenoReporte {
  QString nombre;     // the design's name: hooks are registered by it
  QString titulo;     // the document name it starts with
  ConfiguracionPagina pagina;
  double anchoImpresion = 0;  // printable width in twips; 0: the page's
  QList<SeccionReporte> secciones;

  bool operator==(const DisenoReporte&) const = default;

  // By name, without regard to case; nullptr when there is none.
  SeccionReporte* Seccion(const QString& nombre);
  const SeccionReporte* Seccion(const QString& nombre) const;
  ControlReporte* Control(const QString& nombre);
  const ControlReporte* Control(const QString& nombre) const;
  // The first section of that kind; nullptr when the design has none.
  const SeccionReporte* SeccionDeTipo(TipoSeccion tipo) const;

  // Checks the design's shape: sections in order with every group header
  // closed by its footer, names unique and not empty, summaries naming a
  // group header that exists, sizes not negative and within a page. False
  // with the reason in error.
  bool Validar(QString& error) const;

  // A section kind or control kind by its name in a design file
  // ("ReportHeader", "TextBox"...) and back; false for an unknown name.
  static QString NombreTipo(TipoSeccion tipo);
  static QString NombreTipo(TipoControl tipo);
  static bool TipoDesdeNombre(const QString& nombre, TipoSeccion& tipo);
  static bool TipoDesdeNombre(const QString& nombre, TipoControl& tipo);
  // The same for a name of single bytes as it stands in the file.
  static bool TipoDesdeNombre(QLatin1StringView nombre, TipoSeccion& tipo);
  static bool TipoDesdeNombre(QLatin1StringView nombre, TipoControl& tipo);
};
