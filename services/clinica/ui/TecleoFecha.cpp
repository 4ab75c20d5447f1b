#include "clinica/ui/TecleoFecha.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaObject>

namespace {

const QDate kSinFecha(1900, 1, 1);

bool EsSeparador(const QString& t) {
  return t == QLatin1String("/") || t == QLatin1String("-") || t == QLatin1String(".");
}

}  // namespace

TecleoFecha::TecleoFecha(QDateEdit* fecha, std::function<QDate()> base)
    : QObject(fecha), fecha_(fecha), base_(std::move(base)) {
  fecha_->setMinimumDate(kSinFecha);
  fecha_->setSpecialValueText(QStringLiteral(" "));
  fecha_->installEventFilter(this);
  if (fecha_->calendarPopup())
    if (QCalendarWidget* c = fecha_->calendarWidget()) c->installEventFilter(this);
  Vaciar();
}

QDate TecleoFecha::Base() const {
  const QDate b = base_ ? base_() : QDate();
  return b.isValid() && b > kSinFecha ? b : QDate::currentDate();
}

void TecleoFecha::Vaciar() { fecha_->setDate(kSinFecha); }

QDate TecleoFecha::Fecha() const { return fecha_->date() == kSinFecha ? QDate() : fecha_->date(); }

bool TecleoFecha::eventFilter(QObject* o, QEvent* e) {
  // The calendar of a blank box opens on the base date's month, not on the
  // blank's own year 1900; nothing is chosen until a day is clicked.
  if (o != fecha_ && e->type() == QEvent::Show && fecha_->date() == kSinFecha) {
    if (auto* c = qobject_cast<QCalendarWidget*>(o)) {
      const QDate b = Base();
      c->setCurrentPage(b.year(), b.month());
    }
    return false;
  }
  // However the box is reached, the first digit typed starts a whole date
  // at its day: a click that lands on the month or the year must not leave
  // the old day standing under a date typed in full.
  if (o == fecha_ && e->type() == QEvent::FocusIn) tecleoPorEmpezar_ = true;
  if (o == fecha_ && e->type() == QEvent::FocusIn &&
      static_cast<QFocusEvent*>(e)->reason() != Qt::MouseFocusReason && fecha_->date() != kSinFecha) {
    QMetaObject::invokeMethod(
        fecha_,
        [f = fecha_] {
          f->setCurrentSection(QDateTimeEdit::DaySection);
          f->setSelectedSection(QDateTimeEdit::DaySection);
        },
        Qt::QueuedConnection);
    return false;
  }
  if (o != fecha_ || e->type() != QEvent::KeyPress) return QObject::eventFilter(o, e);
  const auto* k = static_cast<QKeyEvent*>(e);
  const QString t = k->text();
  const bool primeraTecla = tecleoPorEmpezar_;
  tecleoPorEmpezar_ = false;
  if (t.size() == 1 && t.at(0).isDigit()) {
    if (primeraTecla && fecha_->date() != kSinFecha) {
      fecha_->setCurrentSection(QDateTimeEdit::DaySection);
      fecha_->setSelectedSection(QDateTimeEdit::DaySection);
    }
    // A blank box has no parts to type into: it starts from the base date,
    // its day chosen, so what is typed replaces it part by part.
    if (fecha_->date() == kSinFecha) {
      fecha_->setDate(Base());
      fecha_->setCurrentSection(QDateTimeEdit::DaySection);
      fecha_->setSelectedSection(QDateTimeEdit::DaySection);
    }
    seccionDelDigito_ = static_cast<int>(fecha_->currentSection());
    return false;
  }
  if (EsSeparador(t)) {
    // The box already moved on after a full part: this separator is that move.
    const bool yaAvanzo = seccionDelDigito_ >= 0 && static_cast<int>(fecha_->currentSection()) != seccionDelDigito_;
    seccionDelDigito_ = -1;
    return yaAvanzo;
  }
  seccionDelDigito_ = -1;
  return false;
}
