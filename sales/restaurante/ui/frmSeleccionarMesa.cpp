/*
 * Fills a three-column grid from the list of free tables and lets one row be chosen. Rows follow
 * the order of the list and sorting is not switched on, so the index Elegida returns is also the
 * index into the vector the caller passed. A double click and the Ok button both end in aceptar,
 * which closes the dialog as accepted only when a row is selected.
 */
#include "restaurante/ui/frmSeleccionarMesa.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "estacion/clsEstacionDeTrabajo.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"

frmSeleccionarMesa::frmSeleccionarMesa(const std::vector<MesaLibre>& mesas, QWidget* parent) : QDialog(parent) {
  // The workstation's word for one table ("Mesa", a clinic's "Unidad").
  const clsEstacionDeTrabajo* estacion = Core::EstacionAplicacion();
  // Without a workstation object, or with an empty name in it, the word falls back to "Mesa", so
  // the title and the button text stay complete.
  const QString mesa = estacion ? estacion->VentanaVentasAreaMesaNombreSingular() : QString();
  const QString palabra = mesa.isEmpty() ? QStringLiteral("Mesa") : mesa;
  setWindowTitle(QStringLiteral("Asignación de ") + palabra);
  tabla_ = new QTableWidget(static_cast<int>(mesas.size()), 3, this);
  tabla_->setHorizontalHeaderLabels({QStringLiteral("Ambiente"), QStringLiteral("Mesa"), QStringLiteral("Descripción")});
  tabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabla_->setSelectionMode(QAbstractItemView::SingleSelection);
  tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabla_->verticalHeader()->setVisible(false);
  tabla_->verticalHeader()->setDefaultSectionSize(48);  // a finger's height
  tabla_->horizontalHeader()->setStretchLastSection(true);
  for (int i = 0; i < static_cast<int>(mesas.size()); ++i) {
    const MesaLibre& m = mesas[static_cast<size_t>(i)];
    const QString textos[] = {m.idAmbiente, m.idMesa, m.Descripcion};
    // The grid takes ownership of the items it is given, so nothing here deletes them.
    for (int k = 0; k < 3; ++k) tabla_->setItem(i, k, new QTableWidgetItem(textos[k]));
  }
  botones_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  botones_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Seleccionar ") + palabra);
  botones_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancelar"));
  connect(tabla_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { aceptar(); });
  // Ok is not wired straight to accept(), since that would close the dialog with no row chosen and
  // hand -1 to the caller as an index.
  connect(botones_, &QDialogButtonBox::accepted, this, [this] { aceptar(); });
  connect(botones_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(tabla_);
  capa->addWidget(botones_);
  resize(480, 420);
}

qint32 frmSeleccionarMesa::Elegida() const {
  const auto filas = tabla_->selectionModel()->selectedRows();
  return filas.isEmpty() ? -1 : filas.first().row();
}

void frmSeleccionarMesa::aceptar() {
  if (Elegida() < 0) {
    ServicioMensajes::MsgBox(QStringLiteral("Debe seleccionar un elemento la lista"), vb::Exclamation,
                             QCoreApplication::applicationName());
    // The dialog stays open after the message, so the user can pick a row or cancel.
    return;
  }
  accept();
}
