/*
 * Connects the list helpers to widgets: one function fills a combo or list box from the
 * ListadosDetalle rows of a list number, the other exports a grid while its window is disabled.
 */
#include "reportes/ui/ListadoReportControles.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include "clsDB.h"
#include "nucleo/Core.h"
#include "reportes/ListadoReport.h"
#include "reportes/ui/ReportGrid.h"
#include "ui/clsDBControles.h"

namespace {
// Keeps the user from starting a second export from the same window.
class VentanaOcupada {
 public:
  // Remembers whether the window was enabled, so one that was already disabled stays so
  // afterwards. A null window only gets the wait cursor.
  explicit VentanaOcupada(QWidget* ventana) : ventana_(ventana) {
    if (ventana_) {
      estabaHabilitada_ = ventana_->isEnabled();
      ventana_->setEnabled(false);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~VentanaOcupada() {
    QApplication::restoreOverrideCursor();
    if (ventana_) ventana_->setEnabled(estabaHabilitada_);
  }
  VentanaOcupada(const VentanaOcupada&) = delete;
  VentanaOcupada& operator=(const VentanaOcupada&) = delete;

 private:
  QWidget* ventana_;
  bool estabaHabilitada_ = true;
};
}  // namespace

bool ListadoReportControles::LlenarListado(qint32 numero, QWidget* control, bool seleccionarPrimero, clsDB* db) {
  // Without a database given, the application's own is used.
  clsDB* base = db ? db : Core::BaseDatosAplicacion();
  if (!base || !control) return false;
  clsDBControles controles(*base);
  return controles.LlenarComboBox_ListBox(
      QStringLiteral("SELECT Texto FROM ListadosDetalle WHERE idListado = ") + QString::number(numero), control,
      QStringLiteral("Texto"), false, QString(), true, seleccionarPrimero, 0, false, false);
}

bool ListadoReportControles::ExportarExcel(ReportGrid* grid, const QString& titulo, const QString& hoja) {
  if (!grid || !grid->Modelo()) return false;
  // Lives until the function returns, so the window and cursor are restored whatever the export
  // answers.
  VentanaOcupada ocupada(grid->window());
  return ListadoReport::ExportarExcel(*grid->Modelo(), titulo, hoja);
}
