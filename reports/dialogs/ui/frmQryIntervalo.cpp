/*
 * Turns a preset or a typed pair of dates into an SQL condition, a description and a day count.
 * The two pickers hold the period itself: choosing a preset only writes its dates into them, and
 * each answer is worked out from what they show when it is asked. Accepting first puts the dates
 * in order. The condition also leaves its ConHora value behind for the descriptor, so the order of
 * those two calls matters.
 */
#include "frmQryIntervalo.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "CadenasReportes.h"
#include "dialogs/CondicionPeriodo.h"
#include "dialogs/PeriodosReporte.h"

namespace {
constexpr int kTextoAceptar = 101;
constexpr int kTextoCancelar = 102;
constexpr int kTextoTitulo = 45126;
constexpr int kTextoMostrar = 45132;
constexpr int kTextoDesde = 45143;
constexpr int kTextoHasta = 45144;

QDateEdit* nuevoSelector(QWidget* padre, const QString& nombre) {
  auto* d = new QDateEdit(padre);
  d->setObjectName(nombre);
  d->setCalendarPopup(true);
  d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  return d;
}
}  // namespace

frmQryIntervalo::frmQryIntervalo(QWidget* parent, const QDate& hoy) : QDialog(parent), hoy_(hoy) {
  setObjectName(QStringLiteral("frmQryIntervalo"));
  setWindowTitle(CadenasReportes::texto(kTextoTitulo));
  liDias = new QListWidget(this);
  liDias->setObjectName(QStringLiteral("liDias"));
  dDesde = nuevoSelector(this, QStringLiteral("dDesde"));
  dHasta = nuevoSelector(this, QStringLiteral("dHasta"));
  bAceptar = new QPushButton(CadenasReportes::texto(kTextoAceptar), this);
  bAceptar->setObjectName(QStringLiteral("bAceptar"));
  bCancelar = new QPushButton(CadenasReportes::texto(kTextoCancelar), this);
  bCancelar->setObjectName(QStringLiteral("bCancelar"));
  bAceptar->setDefault(true);

  auto* rejilla = new QGridLayout(this);
  rejilla->addWidget(new QLabel(CadenasReportes::texto(kTextoMostrar), this), 0, 0, Qt::AlignTop);
  rejilla->addWidget(liDias, 0, 1, 1, 3);
  rejilla->addWidget(new QLabel(CadenasReportes::texto(kTextoDesde), this), 1, 0);
  rejilla->addWidget(dDesde, 1, 1);
  rejilla->addWidget(new QLabel(CadenasReportes::texto(kTextoHasta), this), 1, 2);
  rejilla->addWidget(dHasta, 1, 3);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bAceptar);
  botones->addWidget(bCancelar);
  rejilla->addLayout(botones, 2, 0, 1, 4);
  setTabOrder(liDias, dDesde);
  setTabOrder(dDesde, dHasta);
  setTabOrder(dHasta, bAceptar);
  setTabOrder(bAceptar, bCancelar);

  // The casts give the braced list one element type; with three different pointer types the loop
  // would not compile.
  for (QWidget* w : {static_cast<QWidget*>(liDias), static_cast<QWidget*>(dDesde), static_cast<QWidget*>(dHasta)})
    w->installEventFilter(this);

  // Only a new selection puts a preset's dates in the pickers: dates the
  // user typed stay when the focus comes back to the list.
  connect(liDias, &QListWidget::currentRowChanged, this, [this] { AsignarFechasPeriodo(); });
  // The first click has already moved the selection, so the pickers hold that preset's dates. On
  // the row that was already selected no change is signalled, and dates typed by hand are what
  // gets accepted.
  connect(liDias, &QListWidget::itemDoubleClicked, this, [this] { bAceptar_Click(); });
  connect(bAceptar, &QPushButton::clicked, this, [this] { bAceptar_Click(); });
  connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);
  // Runs last because selecting the first row fires the connection above, which writes to both
  // pickers.
  Local_PrepararForm();
}

bool frmQryIntervalo::Local_PrepararForm() {
  liDias->clear();
  for (int i = 0; i < PeriodosReporte::kCantidadPresets; ++i) {
    // The texts of the presets must be numbered in a row, in the order PeriodosReporte counts
    // them: preset 3 takes text kPrimerTextoPreset + 3.
    auto* item = new QListWidgetItem(CadenasReportes::texto(PeriodosReporte::kPrimerTextoPreset + i), liDias);
    item->setData(Qt::UserRole, i);
  }
  liDias->setCurrentRow(0);
  // After the selection's own signal this writes the same dates again; it makes the result
  // independent of whether a signal was raised.
  AsignarFechasPeriodo();
  return true;
}

void frmQryIntervalo::AsignarFechasPeriodo() {
  const QListWidgetItem* item = liDias->currentItem();
  // Clearing a filled list can signal with no current item; the pickers then keep their dates.
  if (!item) return;
  const PeriodosReporte::Periodo p = PeriodosReporte::Preset(item->data(Qt::UserRole).toInt(), hoy_);
  dDesde->setDate(p.desde);
  dHasta->setDate(p.hasta);
}

// Swaps reversed dates instead of refusing them: from 20/03 to 05/03 becomes 05/03 to 20/03. Equal
// dates stay as they are, a period within one day.
void frmQryIntervalo::ValidarDatos() {
  if (dDesde->date() > dHasta->date()) {
    const QDate d = dDesde->date();
    dDesde->setDate(dHasta->date());
    dHasta->setDate(d);
  }
}

void frmQryIntervalo::bAceptar_Click() {
  ValidarDatos();
  // Nothing in the dialog sets this back, so an instance shown a second time needs Aceptar(false)
  // first, or a cancel would still read as accepted.
  aceptar_ = true;
  accept();
}

QDateTime frmQryIntervalo::Desde() const { return QDateTime(dDesde->date(), QTime(0, 0)); }
// Midnight at the start of the last day, not its end; code that uses this value must allow for the
// hours that follow.
QDateTime frmQryIntervalo::Hasta() const { return QDateTime(dHasta->date(), QTime(0, 0)); }
void frmQryIntervalo::Desde(const QDate& d) { dDesde->setDate(d); }
void frmQryIntervalo::Hasta(const QDate& d) { dHasta->setDate(d); }

QString frmQryIntervalo::CondicionSQL(const clsSQLSyntaxEngine& sintaxis, const QString& Campo, bool ConHora) {
  // DescriptorPeriodo has no such parameter and reads this copy; asked before any condition, it
  // works with false.
  conHora_ = ConHora;
  return CondicionPeriodo::CondicionSQL(sintaxis, Campo, Desde(), Hasta(), ConHora);
}

QString frmQryIntervalo::DescriptorPeriodo() const {
  return CondicionPeriodo::DescriptorPeriodo(Desde(), Hasta(), conHora_);
}

qint32 frmQryIntervalo::CantidadDias() const { return CondicionPeriodo::CantidadDias(Desde(), Hasta()); }

bool frmQryIntervalo::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      if (objeto == liDias) dDesde->setFocus(Qt::TabFocusReason);
      else if (objeto == dDesde) dHasta->setFocus(Qt::TabFocusReason);
      else if (objeto == dHasta) bAceptar->setFocus(Qt::TabFocusReason);
      else return QDialog::eventFilter(objeto, evento);
      // Consumed so that Enter walks from the list through both dates to the accept button; passed
      // on, it could reach the default button and accept too early.
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}
