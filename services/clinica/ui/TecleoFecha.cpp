#include "clinica/ui/TecleoFecha.h"

#include <QDateEdit>
#include <QKeyEvent>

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
  Vaciar();
}

void TecleoFecha::Vaciar() { fecha_->setDate(kSinFecha); }

QDate TecleoFecha::Fecha() const { return fecha_->date() == kSinFecha ? QDate() : fecha_->date(); }

bool TecleoFecha::eventFilter(QObject* o, QEvent* e) {
  if (o != fecha_ || e->type() != QEvent::KeyPress) return QObject::eventFilter(o, e);
  const auto* k = static_cast<QKeyEvent*>(e);
  const QString t = k->text();
  if (t.size() == 1 && t.at(0).isDigit()) {
    // A blank box has no parts to type into: it starts from the base date,
    // its day chosen, so what is typed replaces it part by part.
    if (fecha_->date() == kSinFecha) {
      const QDate b = base_ ? base_() : QDate();
      fecha_->setDate(b.isValid() && b > kSinFecha ? b : QDate::currentDate());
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
