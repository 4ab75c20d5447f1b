#include "asientos/ui/SelectorMesPeriodo.h"

SelectorMesPeriodo::SelectorMesPeriodo(QWidget* parent) : QDateEdit(parent) {}

QDate SelectorMesPeriodo::destino(int steps) const {
  const QDate hoy = date();
  if (!hoy.isValid()) return {};
  const int meses = currentSection() == QDateTimeEdit::YearSection ? steps * 12 : steps;
  const QDate mes = QDate(hoy.year(), hoy.month(), 1).addMonths(meses);
  // A month counts while any of its days is in range.
  if (!mes.isValid() || mes > maximumDate() || mes.addMonths(1).addDays(-1) < minimumDate()) return {};
  return qMax(mes, minimumDate());
}

void SelectorMesPeriodo::stepBy(int steps) {
  if (steps == 0) return;
  const QDate d = destino(steps);
  if (!d.isValid()) return;
  const QDateTimeEdit::Section seccion = currentSection();
  setDate(d);
  // The section being stepped stays marked, as a spin box keeps it.
  setSelectedSection(seccion);
}

QAbstractSpinBox::StepEnabled SelectorMesPeriodo::stepEnabled() const {
  if (isReadOnly()) return StepNone;
  StepEnabled r = StepNone;
  if (destino(1).isValid()) r |= StepUpEnabled;
  if (destino(-1).isValid()) r |= StepDownEnabled;
  return r;
}
