#pragma once
#include <QDateEdit>

// The month box of a period: a month and its year, with a calendar to
// choose it by any of its days. Stepping it (the arrow keys, page up and
// down, the mouse wheel) on the month goes a month at a time across the
// year's end both ways, December to the next year's January and January
// to the last year's December; on the year it goes a year at a time. A
// step lands on the first day of its month and stops at the box's first
// and last months.
class SelectorMesPeriodo : public QDateEdit {
  Q_OBJECT

 public:
  explicit SelectorMesPeriodo(QWidget* parent = nullptr);

  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override;

 private:
  // The first day of the month `steps` steps away, or an invalid date when
  // that month is beyond the box's range.
  QDate destino(int steps) const;
};
