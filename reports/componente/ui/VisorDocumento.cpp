/*
 * Shows one page of a laid-out report in a scroll area, under a toolbar that turns pages and sets
 * the zoom. Commands change only the page number, the zoom mode or the percentage; actualizar then
 * brings the toolbar, the page widget and the listeners into line with that state. The document is
 * borrowed by pointer, and during a layout a count of complete pages caps what can be reached.
 * Componer drives such a layout in steps and handles pending events between them, so that finished
 * pages get painted.
 */
#include "VisorDocumento.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <QCoreApplication>
#include <QPointer>

#include "CadenasReportes.h"
#include "componente/ReporteGrafico.h"
#include "VistaPaginaDocumento.h"

namespace {
// Kept in ascending order: actualizar looks for the place of an odd percentage by walking up the
// list.
constexpr int kPorcentajes[] = {25, 50, 75, 100, 125, 150, 200, 300, 400};
// Positions in the zoom box. They must match the order in which the constructor adds the two fit
// entries; percentages start right after them, at 2.
constexpr int kIndiceAncho = 0, kIndiceCompleta = 1;
QString textoPorcentaje(int p) { return QStringLiteral("%1 %").arg(p); }
}  // namespace

VisorDocumento::VisorDocumento(QWidget* padre) : QWidget(padre) {
  auto* disposicion = new QVBoxLayout(this);
  disposicion->setContentsMargins(0, 0, 0, 0);
  disposicion->setSpacing(0);

  barra_ = new QToolBar(this);
  barra_->setObjectName(QStringLiteral("barraVisor"));
  barra_->setIconSize(QSize(16, 16));
  primera_ = barra_->addAction(style()->standardIcon(QStyle::SP_MediaSkipBackward), QStringLiteral("Primera página"),
                               this, &VisorDocumento::PrimeraPagina);
  anterior_ = barra_->addAction(style()->standardIcon(QStyle::SP_MediaSeekBackward),
                                QStringLiteral("Página anterior"), this, &VisorDocumento::PaginaAnterior);
  numero_ = new QSpinBox(barra_);
  numero_->setObjectName(QStringLiteral("numeroPagina"));
  numero_->setRange(0, 0);
  // Without this, typing 12 would jump to page 1 before the second digit arrives.
  numero_->setKeyboardTracking(false);
  barra_->addWidget(numero_);
  total_ = new QLabel(barra_);
  total_->setObjectName(QStringLiteral("totalPaginas"));
  total_->setContentsMargins(4, 0, 4, 0);
  barra_->addWidget(total_);
  siguiente_ = barra_->addAction(style()->standardIcon(QStyle::SP_MediaSeekForward),
                                 QStringLiteral("Página siguiente"), this, &VisorDocumento::PaginaSiguiente);
  ultima_ = barra_->addAction(style()->standardIcon(QStyle::SP_MediaSkipForward), QStringLiteral("Última página"),
                              this, &VisorDocumento::UltimaPagina);
  primera_->setObjectName(QStringLiteral("accionPrimera"));
  anterior_->setObjectName(QStringLiteral("accionAnterior"));
  siguiente_->setObjectName(QStringLiteral("accionSiguiente"));
  ultima_->setObjectName(QStringLiteral("accionUltima"));
  // The keys of a page viewer, wherever the focus is inside it.
  const struct {
    QAction* accion;
    QKeySequence tecla;
  } teclas[] = {{primera_, QKeySequence(Qt::CTRL | Qt::Key_Home)},
                {anterior_, QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
                {siguiente_, QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
                {ultima_, QKeySequence(Qt::CTRL | Qt::Key_End)}};
  for (const auto& t : teclas) {
    t.accion->setShortcut(t.tecla);
    t.accion->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The shortcut context counts from the widget that holds the action, so the viewer must hold
    // it too; the toolbar alone would answer only while it had the focus.
    addAction(t.accion);
  }
  barra_->addSeparator();
  zoom_ = new QComboBox(barra_);
  zoom_->setObjectName(QStringLiteral("zoom"));
  // The two fit entries carry no data, so the search for a percentage in actualizar cannot land on
  // them.
  zoom_->addItem(CadenasReportes::texto(35180));
  zoom_->addItem(CadenasReportes::texto(35181));
  for (int p : kPorcentajes) zoom_->addItem(textoPorcentaje(p), p);
  zoom_->setCurrentIndex(kIndiceCompleta);
  barra_->addWidget(zoom_);
  disposicion->addWidget(barra_);

  area_ = new QScrollArea(this);
  area_->setObjectName(QStringLiteral("areaPagina"));
  area_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  area_->setBackgroundRole(QPalette::Dark);
  // The page widget sets its own size in Mostrar; a resizable area would stretch it to the
  // viewport instead.
  area_->setWidgetResizable(false);
  vista_ = new VistaPaginaDocumento;
  // The scroll area takes ownership here, which is why the view is created without a parent.
  area_->setWidget(vista_);
  disposicion->addWidget(area_, 1);

  connect(numero_, &QSpinBox::valueChanged, this, [this](int n) {
    if (n != pagina_) IrAPagina(n);
  });
  // Emitted only for a choice made by the user, so the index set by actualizar does not come back
  // as a command.
  connect(zoom_, &QComboBox::activated, this, &VisorDocumento::elegirZoom);
  actualizar();
}

VisorDocumento::~VisorDocumento() = default;

void VisorDocumento::FijarDocumento(const DocumentoReporte* documento) {
  documento_ = documento;
  // Drops the cap a previous layout may have left, which would otherwise hide pages of the new
  // document.
  completas_ = -1;
  pagina_ = TotalPaginas() > 0 ? 1 : 0;
  actualizar();
}

// During a layout the document may already hold a page still being filled: with 7 pages stored and
// 6 complete, the total is 6.
int VisorDocumento::TotalPaginas() const {
  if (!documento_) return 0;
  const int n = int(documento_->paginas.size());
  return completas_ >= 0 ? qMin(n, completas_) : n;
}

bool VisorDocumento::Componer(ReporteGrafico& reporte, QString& error, int paginasPorPaso) {
  if (!reporte.Comenzar(error)) return false;
  FijarDocumento(&reporte.Documento());
  // Handling events may run code that deletes the viewer, so this is checked before members are
  // touched again.
  QPointer<VisorDocumento> vivo(this);
  int objetivo = 1;
  while (!reporte.Terminado()) {
    if (!reporte.Continuar(objetivo, error)) {
      if (vivo) {
        // Lifts the cap after a failure, so that whatever was laid out can be reached, an
        // incomplete last page included.
        completas_ = -1;
        PaginasAgregadas();
      }
      return false;
    }
    if (!vivo) return false;
    completas_ = reporte.Terminado() ? -1 : reporte.PaginasCompletas();
    PaginasAgregadas();
    // Let the page paint before the next ones are laid out.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!vivo) return false;
    // The target must move past the complete pages or the loop could stall, hence at least one.
    // With steps of 4 and 1 page complete, the next target is 5.
    objetivo = reporte.PaginasCompletas() + qMax(1, paginasPorPaso);
  }
  completas_ = -1;
  PaginasAgregadas();
  return true;
}

// The range check here also serves the navigation slots: the next page asked for on the last one
// is simply refused.
bool VisorDocumento::IrAPagina(int pagina) {
  if (pagina < 1 || pagina > TotalPaginas()) {
    actualizar();  // the page box goes back to the page shown
    return false;
  }
  if (pagina != pagina_) {
    pagina_ = pagina;
    actualizar();
    // A new page starts at its top; asking for the page already shown keeps the scroll position.
    area_->verticalScrollBar()->setValue(0);
  }
  return true;
}

void VisorDocumento::PrimeraPagina() { IrAPagina(1); }
void VisorDocumento::PaginaAnterior() { IrAPagina(pagina_ - 1); }
void VisorDocumento::PaginaSiguiente() { IrAPagina(pagina_ + 1); }
void VisorDocumento::UltimaPagina() { IrAPagina(TotalPaginas()); }

void VisorDocumento::PaginasAgregadas() {
  const int total = TotalPaginas();
  if (pagina_ == 0 && total > 0) pagina_ = 1;
  // A document laid out again may be shorter; with no pages left this goes back to 0.
  if (pagina_ > total) pagina_ = total;
  actualizar();
}

void VisorDocumento::FijarZoom(ModoZoom modo) {
  modo_ = modo;
  actualizar();
}

// Out-of-range values are clamped, not refused: 5 becomes 10 and 1000 becomes 800.
void VisorDocumento::FijarZoomPorcentaje(int porcentaje) {
  porcentaje_ = qBound(10, porcentaje, 800);
  modo_ = ModoZoom::Porcentaje;
  actualizar();
}

void VisorDocumento::elegirZoom(int indice) {
  if (indice == kIndiceAncho)
    FijarZoom(ModoZoom::AnchoPagina);
  else if (indice == kIndiceCompleta)
    FijarZoom(ModoZoom::PaginaCompleta);
  else if (indice > kIndiceCompleta)
    FijarZoomPorcentaje(zoom_->itemData(indice).toInt());
}

// A twip is 1/1440 inch, so at 96 dpi 100 % is 0.0667 pixels per twip and a page 12240 twips wide
// takes 816 pixels. Without a document the fit modes have no page to measure and use the
// percentage.
double VisorDocumento::Escala() const {
  const double alCien = logicalDpiX() / 1440.0;
  if (modo_ == ModoZoom::Porcentaje || !documento_) return alCien * porcentaje_ / 100.0;
  const ConfiguracionPagina& c = documento_->pagina;
  // The viewport size as if no scroll bar showed; using the current size would let a bar's coming
  // and going change the scale that caused it.
  const QSize vista = area_->maximumViewportSize();
  // Room for a vertical scroll bar when the page is taller than the view.
  const int barra = area_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
  // The floor of 40 keeps the scale positive while the window is tiny or not yet laid out.
  const double ancho = qMax(40, vista.width() - 2 * VistaPaginaDocumento::kMargen - barra);
  const double alto = qMax(40, vista.height() - 2 * VistaPaginaDocumento::kMargen);
  const double porAncho = c.ancho > 0 ? ancho / c.ancho : alCien;
  if (modo_ == ModoZoom::AnchoPagina) return porAncho;
  const double porAlto = c.alto > 0 ? alto / c.alto : alCien;
  // The tighter side wins, so that both fit.
  return qMin(porAncho, porAlto);
}

void VisorDocumento::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (modo_ != ModoZoom::Porcentaje) actualizar();
}

void VisorDocumento::actualizar() {
  const int total = TotalPaginas();
  {
    // Changing the range or value would emit valueChanged and re-enter IrAPagina in the middle of
    // the refresh.
    const QSignalBlocker b(numero_);
    numero_->setRange(total > 0 ? 1 : 0, total);
    numero_->setValue(pagina_);
  }
  numero_->setEnabled(total > 0);
  total_->setText(QStringLiteral("de %1").arg(total));
  primera_->setEnabled(pagina_ > 1);
  anterior_->setEnabled(pagina_ > 1);
  siguiente_->setEnabled(pagina_ < total);
  ultima_->setEnabled(pagina_ < total);
  {
    const QSignalBlocker b(zoom_);
    if (modo_ == ModoZoom::AnchoPagina) {
      zoom_->setCurrentIndex(kIndiceAncho);
    } else if (modo_ == ModoZoom::PaginaCompleta) {
      zoom_->setCurrentIndex(kIndiceCompleta);
    } else {
      int i = zoom_->findData(porcentaje_);
      if (i < 0) {
        // Adds an unlisted percentage in order: 110 stops at 125 and goes in before it. The entry
        // stays in the list for later use.
        int donde = kIndiceCompleta + 1;
        while (donde < zoom_->count() && zoom_->itemData(donde).toInt() < porcentaje_) ++donde;
        zoom_->insertItem(donde, textoPorcentaje(porcentaje_), porcentaje_);
        i = donde;
      }
      zoom_->setCurrentIndex(i);
    }
  }
  // The view counts from 0, so page 0 becomes -1, which it paints as an empty sheet.
  vista_->Mostrar(documento_, pagina_ - 1, Escala());
  // Sent on each refresh, zoom and resize included, so listeners may get the same page twice.
  emit paginaCambiada(pagina_, total);
}
