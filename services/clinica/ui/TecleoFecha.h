#pragma once
// A date box that may stay blank (its minimum date shown as nothing) and
// takes a date typed whole, "15/06/2015", with or without its separators:
// the box moves to the next part by itself once a part is full, so the
// separator typed after it is the person's own and must not skip a part.
#include <QDate>
#include <QObject>
#include <functional>

class QDateEdit;

class TecleoFecha : public QObject {
 public:
  // `base` gives the date the first digit typed in a blank box starts from.
  TecleoFecha(QDateEdit* fecha, std::function<QDate()> base);

  // Puts the box blank: no date known.
  void Vaciar();
  // The date shown, or an invalid date when the box is blank.
  QDate Fecha() const;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QDate Base() const;

  QDateEdit* fecha_;
  std::function<QDate()> base_;
  int seccionDelDigito_ = -1;  // the part the last digit was typed into
  bool tecleoPorEmpezar_ = false;  // no key typed since the box got focus
};
