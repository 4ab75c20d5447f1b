/*
 * Stores a pair of strings in each combo box entry and finds or reads entries by it. The searches
 * and Valor go through De, which turns a null combo, a bad index or an entry without a pair into
 * two empty strings.
 */
#include "Dupla.h"

#include <QComboBox>
#include <QVariant>

void Dupla::Agregar(QComboBox* combo, const QString& texto, const QString& t1, const QString& t2) {
  combo->addItem(texto, QVariant::fromValue(Dupla{t1, t2}));
}

Dupla Dupla::De(const QComboBox* combo, int i) {
  if (!combo || i < 0 || i >= combo->count()) return {};
  const QVariant v = combo->itemData(i, Qt::UserRole);
  return v.canConvert<Dupla>() ? v.value<Dupla>() : Dupla{};
}

bool Dupla::UbicarString(const QString& t1, const QString& t2, QComboBox* combo) {
  for (int i = 0; combo && i < combo->count(); ++i) {
    const Dupla d = De(combo, i);
    // The comparison is exact, case included. Searching for two empty values also matches an entry
    // that carries no pair.
    if (d.T1 == t1 && d.T2 == t2) {
      combo->setCurrentIndex(i);
      return true;
    }
  }
  return false;
}

bool Dupla::UbicarPrimerValor(const QString& t1, QComboBox* combo) {
  for (int i = 0; combo && i < combo->count(); ++i)
    if (De(combo, i).T1 == t1) {
      combo->setCurrentIndex(i);
      return true;
    }
  return false;
}

QString Dupla::Valor(const QComboBox* combo, bool segundo) {
  if (!combo || combo->currentIndex() < 0) return {};
  const Dupla d = De(combo, combo->currentIndex());
  return segundo ? d.T2 : d.T1;
}
