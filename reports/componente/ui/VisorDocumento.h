#pragma once
#include <QWidget>

#include "componente/DocumentoReporte.h"

class QAction;
class ReporteGrafico;
class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QToolBar;
class VistaPaginaDocumento;

// The viewer of a laid-out report: one page at a time in a scrolled view,
// the zoom ("Ancho Pág.", "Toda la Pág." and percentages), the first,
// previous, next and last page and "n de m" in a toolbar the viewer window
// can add its own commands to. The document is the caller's and must
// outlive the viewer or be replaced first; a layout that adds pages as it
// goes calls PaginasAgregadas and page 1 shows as soon as it exists.
class VisorDocumento : public QWidget {
  Q_OBJECT
 public:
  enum class ModoZoom { AnchoPagina, PaginaCompleta, Porcentaje };

  explicit VisorDocumento(QWidget* padre = nullptr);
  ~VisorDocumento() override;

  void FijarDocumento(const DocumentoReporte* documento);
  // Lays a report out while showing it: page 1 as soon as it is complete,
  // the rest as they come (a few pages at a time, the screen kept alive in
  // between). False with the layout's reason when it fails; the pages laid
  // out so far stay shown. The report must outlive the viewer's use of its
  // document.
  bool Componer(ReporteGrafico& reporte, QString& error, int paginasPorPaso = 4);
  const DocumentoReporte* Documento() const { return documento_; }

  // 1-based; 0 while the document has no page.
  int PaginaActual() const { return pagina_; }
  int TotalPaginas() const;
  // False (and no change) outside 1..TotalPaginas.
  bool IrAPagina(int pagina);

  ModoZoom Zoom() const { return modo_; }
  int PorcentajeZoom() const { return porcentaje_; }
  void FijarZoom(ModoZoom modo);
  void FijarZoomPorcentaje(int porcentaje);  // 10..800
  // Device pixels per twip now in use.
  double Escala() const;

  // The toolbar, to add the window's own commands; the navigation actions
  // (first, previous, next, last) for their captions.
  QToolBar* BarraHerramientas() const { return barra_; }
  QList<QAction*> AccionesNavegacion() const { return {primera_, anterior_, siguiente_, ultima_}; }
  QScrollArea* AreaDesplazamiento() const { return area_; }

 public slots:
  void PrimeraPagina();
  void PaginaAnterior();
  void PaginaSiguiente();
  void UltimaPagina();
  // The document gained pages (or was laid out again).
  void PaginasAgregadas();

 signals:
  void paginaCambiada(int pagina, int total);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void actualizar();
  void elegirZoom(int indice);

  const DocumentoReporte* documento_ = nullptr;
  int pagina_ = 0;
  // While a layout runs: the pages that are complete (-1: all of them).
  int completas_ = -1;
  ModoZoom modo_ = ModoZoom::PaginaCompleta;
  int porcentaje_ = 100;
  QToolBar* barra_ = nullptr;
  QAction *primera_ = nullptr, *anterior_ = nullptr, *siguiente_ = nullptr, *ultima_ = nullptr;
  QSpinBox* numero_ = nullptr;
  QLabel* total_ = nullptr;
  QComboBox* zoom_ = nullptr;
  QScrollArea* area_ = nullptr;
  VistaPaginaDocumento* vista_ = nullptr;
};
