/*
 * Fills a table once from the accounts handed in and keeps nothing else of them, so the list does
 * not follow later changes. The choice is not stored either: Clave works it out from the selected
 * row, or from cuentaNueva_, which outranks the row. The Ok button follows Clave through the
 * selection signal.
 */
#include "restaurante/ui/frmCuentaDestino.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <iterator>

#include "formato/FormatoValores.h"

frmCuentaDestino::frmCuentaDestino(const std::vector<CuentaAbierta>& cuentas, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Seleccione la cuenta destino"));
  tabla_ = new QTableWidget(static_cast<int>(cuentas.size()), static_cast<int>(Titulos().size()), this);
  tabla_->setHorizontalHeaderLabels(Titulos());
  tabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabla_->setSelectionMode(QAbstractItemView::SingleSelection);
  tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabla_->verticalHeader()->setVisible(false);
  tabla_->verticalHeader()->setDefaultSectionSize(48);  // a finger's height
  tabla_->horizontalHeader()->setStretchLastSection(true);
  for (int i = 0; i < static_cast<int>(cuentas.size()); ++i) {
    const CuentaAbierta& c = cuentas[static_cast<size_t>(i)];
    // The order here must match Titulos, and the total must stay at index kColumnaTotal, which
    // sets its right alignment. The number in column 0 is plain digits because Clave hands that
    // text back as the key.
    const QString textos[] = {QString::number(c.idVenta),
                              c.Ambiente,
                              c.Mesa,
                              c.idUsuario,
                              c.FechaCreacion.isValid() ? c.FechaCreacion.toString(QStringLiteral("dd/MM/yyyy hh:mm"))
                                                        : QString(),
                              FormatoValores::formatear(c.GranTotal, QStringLiteral("#,##0.00"))};
    for (int k = 0; k < static_cast<int>(std::size(textos)); ++k) {
      auto* celda = new QTableWidgetItem(textos[k]);
      if (k == kColumnaTotal) celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      tabla_->setItem(i, k, celda);
    }
  }
  tabla_->resizeColumnsToContents();
  botones_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  botones_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Aceptar"));
  botones_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancelar"));
  // Nothing is selected at the start; the selection handler below enables the button once Clave
  // has a key.
  botones_->button(QDialogButtonBox::Ok)->setEnabled(false);
  nueva_ = botones_->addButton(QStringLiteral("Cuenta &nueva"), QDialogButtonBox::ActionRole);
  nueva_->setObjectName(QStringLiteral("bCuentaNueva"));
  // A button with ActionRole triggers neither accepted nor rejected, so it closes the dialog
  // itself. The flag is set first so that Clave already answers "0" when the caller regains
  // control.
  connect(nueva_, &QPushButton::clicked, this, [this] {
    cuentaNueva_ = true;
    accept();
  });
  for (QAbstractButton* b : botones_->buttons()) b->setMinimumHeight(48);
  connect(tabla_, &QTableWidget::itemSelectionChanged, this,
          [this] { botones_->button(QDialogButtonBox::Ok)->setEnabled(!Clave().isEmpty()); });
  connect(tabla_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { accept(); });
  connect(botones_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(tabla_);
  capa->addWidget(botones_);
  resize(720, 420);
}

// Does not look at how the dialog ended: after a cancel with account 1523 selected it still
// returns "1523". A caller has to check the dialog's result before using the key.
QString frmCuentaDestino::Clave() const {
  if (cuentaNueva_) return QStringLiteral("0");
  const auto filas = tabla_->selectionModel()->selectedRows();
  if (filas.isEmpty()) return {};
  const QTableWidgetItem* i = tabla_->item(filas.first().row(), 0);
  return i ? i->text() : QString();
}

QStringList frmCuentaDestino::Titulos() {
  return {QStringLiteral("Cuenta"),  QStringLiteral("Ambiente"),          QStringLiteral("Mesa"),
          QStringLiteral("Usuario"), QStringLiteral("Fecha de creación"), QStringLiteral("Total")};
}
