#pragma once
#include <QMetaType>
#include <QString>

class QComboBox;

// The pair of values an entry of the transfer window's lists carries in
// its Qt::UserRole data: a code and what goes with it (unit and lot,
// warehouse and its quantity).
struct Dupla {
  QString T1;
  QString T2;

  // Adds an entry of that text carrying the pair.
  static void Agregar(QComboBox* combo, const QString& texto, const QString& t1, const QString& t2);
  // Selects the first entry whose values are both equal (or, by the
  // first value, whose T1 is); false with the selection unchanged when
  // none is.
  static bool UbicarString(const QString& t1, const QString& t2, QComboBox* combo);
  static bool UbicarPrimerValor(const QString& t1, QComboBox* combo);
  // T1 (or T2) of the selected entry; empty when nothing is selected.
  static QString Valor(const QComboBox* combo, bool segundo);
  // The pair of entry i; empty for an entry without one.
  static Dupla De(const QComboBox* combo, int i);
};
Q_DECLARE_METATYPE(Dupla)
