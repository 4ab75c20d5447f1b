/*
 * Gives search dialogs their shared controls and their way of ending. A derived window calls
 * CrearLista in its constructor and creates bCerrar_ itself; the caption setters use those
 * controls without a check, so both must exist before a query is driven. Terminar marks the window
 * closed and drops the query, and Mostrar looks at that mark to skip exec for a search that ended
 * early.
 */
#include "busqueda/ui/DialogoBusqueda.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "reportes/ui/ListadoReportControles.h"
#include "reportes/ui/ReportGrid.h"
#include "texto/TablaCadenas.h"
#include "ui/ventanas/IconosForm.h"

DialogoBusqueda::DialogoBusqueda(bool seleccionAutomatica, const QString& nombre, int titulo, QWidget* parent)
    : QDialog(parent), VentanaBusquedaBase(seleccionAutomatica) {
  setObjectName(nombre);
  setModal(true);
  setProperty("Tag", titulo);
  setWindowTitle(TablaCadenas::zelVuzazir().texto(titulo));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
}

DialogoBusqueda::~DialogoBusqueda() {
  // A fetch still running must find nobody before the controls go, and the
  // grid lets go of the list, which goes first.
  DestruirRecordset();
  if (rpBusqueda_) rpBusqueda_->EstablecerModelo(nullptr);
}

void DialogoBusqueda::CrearLista() {
  lblCantidad_ = new QLabel(this);
  lblCantidad_->setObjectName(QStringLiteral("lblCantidad"));
  pbMarquee_ = new QProgressBar(this);
  pbMarquee_->setObjectName(QStringLiteral("pbMarquee"));
  // A range of 0 to 0 makes the bar run as a busy indicator without a percentage.
  pbMarquee_->setRange(0, 0);
  pbMarquee_->setTextVisible(false);
  pbMarquee_->hide();
  rpBusqueda_ = new ReportGrid(this);
  rpBusqueda_->setObjectName(QStringLiteral("rpBusqueda"));
  rpBusqueda_->EstablecerModelo(&ReportBusqueda());
}

QString DialogoBusqueda::CaptionVentana() const { return windowTitle(); }
void DialogoBusqueda::CaptionVentana(const QString& v) { setWindowTitle(v); }
void DialogoBusqueda::CaptionBotonCerrar(const QString& v) { bCerrar_->setText(v); }
void DialogoBusqueda::CaptionCantidad(const QString& v) { lblCantidad_->setText(v); }
void DialogoBusqueda::Refrescar() { repaint(); }

void DialogoBusqueda::Mostrar(QObject* dueno) {
  // A window that already closed itself (nothing found, a failed first
  // query) is not shown.
  if (cerrada_) return;
  if (auto* w = qobject_cast<QWidget*>(dueno)) {
    // The flags are passed along because setParent without them would turn the dialog into a child
    // widget embedded in its owner.
    setParent(w, windowFlags());
    IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  }
  exec();
}

void DialogoBusqueda::CerrarSiEstaVisible() {
  if (isVisible()) bCerrar_Click();
}

void DialogoBusqueda::Terminar() {
  cerrada_ = true;
  DestruirRecordset();
}

void DialogoBusqueda::CerrarVentana() {
  Terminar();
  // The qualified call skips a derived reject, which in frmBusqueda would run Terminar a second
  // time.
  if (isVisible()) QDialog::reject();
}

void DialogoBusqueda::AlCompletarConsulta() {
  VentanaBusquedaBase::AlCompletarConsulta();
  emit consultaAtendida();
}

void DialogoBusqueda::ExportarLista() { ListadoReportControles::ExportarExcel(rpBusqueda_, windowTitle()); }
