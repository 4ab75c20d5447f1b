#pragma once
#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QVariant>

// A report laid out in pages: what the preview, the printer, PDF and every
// export draw or write. Positions and sizes are twips (1/1440 inch) from the
// page's top-left corner, the unit of the designs.
struct EstiloTexto {
  QString familia = QStringLiteral("Arial");
  double puntos = 10;
  bool negrita = false, cursiva = false, subrayado = false;
  QColor color = Qt::black;
  QColor fondo;              // invalid: transparent
  int alineacion = 0x0001 | 0x0080;  // Qt::AlignLeft | Qt::AlignTop
  bool ajustar = true;       // word wrap inside the box
  bool operator==(const EstiloTexto&) const = default;
};

struct ElementoPagina {
  enum class Tipo { Texto, Linea, Rectangulo, Imagen };
  Tipo tipo = Tipo::Texto;
  QRectF caja;               // Linea: from topLeft to bottomRight
  QString texto;             // Texto: as shown (formatted)
  QVariant valor;            // Texto of a bound field: the raw value (spreadsheet export)
  EstiloTexto estilo;
  double grosor = 15;        // Linea, Rectangulo: pen width in twips
  QColor colorLinea = Qt::black;
  QImage imagen;             // Imagen: pictures, bar codes and charts, drawn ahead
  QString control;           // the design's control that gave it
  QString seccion;           // the section it was laid out in
  QString tipoSeccion;       // that section's kind ("Detail", "PageHeader"...): the spreadsheet takes Detail
};

struct PaginaReporte {
  QList<ElementoPagina> elementos;
};

// Paper and printer of a run: what the design asks and the configuration or
// the user changes. Zero or negative tray, paper and orientation leave the
// printer's own.
struct ConfiguracionPagina {
  double ancho = 12240, alto = 15840;     // twips (Letter)
  double margenIzquierdo = 1440, margenDerecho = 1440, margenSuperior = 1440, margenInferior = 1440;
  int orientacion = 0;                    // 1 portrait, 2 landscape
  int bandeja = 0;
  int papel = 0;                          // the paper-size code of the printer dialog
  int copias = 1;
  QString impresora;                      // empty: the default printer
  int calidad = -3;                       // -1 draft ... -4 high
  bool operator==(const ConfiguracionPagina&) const = default;
};

struct DocumentoReporte {
  QString nombre;            // the document name (file names, print jobs)
  ConfiguracionPagina pagina;
  QList<PaginaReporte> paginas;
};
