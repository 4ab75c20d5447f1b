/*
 * Picks one month of one year and answers with the condition, description and day count of that
 * month. The list and the year box are only inputs: accepting checks the year, works out the first
 * and last day and stores them, and the answers use those stored dates from then on. The event
 * filter guards the year box, checking it on leaving and on Enter and refusing keys that are not
 * digits.
 */
#include "frmQryIntervaloMes.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "CadenasReportes.h"
#include "dialogs/CondicionPeriodo.h"
#include "dialogs/PeriodosReporte.h"

namespace {
constexpr int kTextoAceptar = 101;
constexpr int kTextoCancelar = 102;
}  // namespace

frmQryIntervaloMes::frmQryIntervaloMes(QWidget* parent, const QDate& hoy) : QDialog(parent), hoy_(hoy) {
  setObjectName(QStringLiteral("frmQryIntervaloMes"));
  setWindowTitle(QStringLiteral("Seleccionar año/mes:"));
  // A default that can be replaced from outside; the calls test for an empty function, so clearing
  // it just silences the dialog.
  pitido = [] { QApplication::beep(); };
  liMes = new QListWidget(this);
  liMes->setObjectName(QStringLiteral("liMes"));
  txtAnno = new QLineEdit(this);
  txtAnno->setObjectName(QStringLiteral("txtAnno"));
  txtAnno->setMaxLength(4);
  bAceptar = new QPushButton(CadenasReportes::texto(kTextoAceptar), this);
  bAceptar->setObjectName(QStringLiteral("bAceptar"));
  bCancelar = new QPushButton(CadenasReportes::texto(kTextoCancelar), this);
  bCancelar->setObjectName(QStringLiteral("bCancelar"));
  bAceptar->setDefault(true);

  auto* rejilla = new QGridLayout(this);
  rejilla->addWidget(new QLabel(QStringLiteral("Mes:"), this), 0, 0, Qt::AlignTop);
  rejilla->addWidget(liMes, 0, 1);
  rejilla->addWidget(new QLabel(QStringLiteral("Año:"), this), 1, 0);
  rejilla->addWidget(txtAnno, 1, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(bAceptar);
  botones->addWidget(bCancelar);
  rejilla->addLayout(botones, 2, 0, 1, 2);
  setTabOrder(liMes, txtAnno);
  setTabOrder(txtAnno, bAceptar);
  setTabOrder(bAceptar, bCancelar);

  liMes->installEventFilter(this);
  txtAnno->installEventFilter(this);
  connect(liMes, &QListWidget::currentRowChanged, this, [this](int fila) {
    // Clearing the list can signal row -1, which is no month.
    if (fila < 0) return;
    // Rows count from 0 and months from 1, so row 2 asks for month 3. A blank year box reads as 0.
    const int anno = PeriodosReporte::AnnoSugerido(fila + 1, txtAnno->text().toInt(), hoy_);
    // Compared as numbers and written only on a difference, so an unchanged year keeps its text
    // and cursor.
    if (anno != txtAnno->text().toInt()) txtAnno->setText(QString::number(anno));
  });
  connect(bAceptar, &QPushButton::clicked, this, [this] { bAceptar_Click(); });
  connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);
  Local_PrepararForm();
}

bool frmQryIntervaloMes::Local_PrepararForm() {
  liMes->clear();
  for (int m = 1; m <= 12; ++m) liMes->addItem(CondicionPeriodo::NombreMes(m));
  // The year goes in before the row is selected, because selecting it runs the handler that reads
  // this box.
  txtAnno->setText(QString::number(hoy_.year()));
  liMes->setCurrentRow(hoy_.month() - 1);
  return true;
}

bool frmQryIntervaloMes::ValidarAnno() {
  bool pitar = false;
  const QString t = PeriodosReporte::AnnoValidado(txtAnno->text(), hoy_, pitar);
  // Without the flag the returned text is dropped and the box stays as typed.
  if (!pitar) return true;
  txtAnno->setText(t);
  if (pitido) pitido();
  return false;
}

void frmQryIntervaloMes::CalcularFechas() {
  // The row is handed over counting from 0, unlike the month number AnnoSugerido is given. Until
  // this has run, desde_ and hasta_ are null dates.
  const PeriodosReporte::Periodo p = PeriodosReporte::Mes(liMes->currentRow(), txtAnno->text(), hoy_);
  desde_ = p.desde;
  hasta_ = p.hasta;
}

void frmQryIntervaloMes::bAceptar_Click() {
  // The box shows the year the month is taken in.
  ValidarAnno();
  // Must follow ValidarAnno, since it reads the year from the box. A corrected year does not stop
  // the button, while Enter in the box does stop on one.
  CalcularFechas();
  aceptar_ = true;
  accept();
}

QString frmQryIntervaloMes::CondicionSQL(const clsSQLSyntaxEngine& sintaxis, const QString& Campo, bool ConHora) {
  // Kept for DescriptorPeriodo, which is not told about it; a descriptor asked first would use
  // false.
  conHora_ = ConHora;
  return CondicionPeriodo::CondicionSQL(sintaxis, Campo, dDesde(), dHasta(), ConHora);
}

QString frmQryIntervaloMes::DescriptorPeriodo() const {
  return CondicionPeriodo::DescriptorPeriodo(dDesde(), dHasta(), conHora_);
}

qint32 frmQryIntervaloMes::CantidadDias() const { return CondicionPeriodo::CantidadDias(dDesde(), dHasta()); }

bool frmQryIntervaloMes::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == txtAnno && evento->type() == QEvent::FocusIn) {
    // Put off until the current event is done, because a mouse click that gives the focus would
    // otherwise place the cursor and undo the selection.
    QTimer::singleShot(0, txtAnno, [this] { txtAnno->selectAll(); });
  } else if (objeto == txtAnno && evento->type() == QEvent::FocusOut) {
    // Not consumed: the box still needs the event to finish losing the focus.
    ValidarAnno();
  } else if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (enter && objeto == liMes) {
      txtAnno->setFocus(Qt::TabFocusReason);
      return true;
    }
    if (objeto == txtAnno) {
      if (enter) {
        // A year as typed accepts the period; one the box had to correct
        // stays shown, selected, for the user to see first.
        if (ValidarAnno()) {
          bAceptar_Click();
        } else {
          txtAnno->selectAll();
        }
        // Consumed in both cases, so the default button cannot accept a corrected year behind the
        // user's back.
        return true;
      }
      const QString t = k->text();
      const bool digito = t.size() == 1 && t.at(0) >= u'0' && t.at(0) <= u'9';
      // Editing, focus and Escape keys carry a character on some platforms, so they are let
      // through by key; keys without text, such as the arrows, pass by the last test.
      const bool control = k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab ||
                           k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Escape || t.isEmpty();
      if (!digito && !control) {
        if (pitido) pitido();
        return true;
      }
    }
  }
  return QDialog::eventFilter(objeto, evento);
}
