#pragma once
#include <QHash>
#include <QSet>
#include <QStyledItemDelegate>

#include <functional>

class QComboBox;

// The open list of a box of codes shows each code with its name beside it
// ("ANA — ANA PÉREZ"), and the box's tip names the code it shows; the box
// itself keeps showing, and holding, the code, so whoever reads its text
// still gets the code and a code typed into an editable box is still found.
// The names follow the box's refills: a box emptied and filled again (a
// card opened from it, another inventory) names its new entries too.
class DelegadoCodigoNombre : public QStyledItemDelegate {
  Q_OBJECT
 public:
  // Reads the names by code; called again when a refill brings a code it
  // did not name (one added from the card since).
  using Lector = std::function<QHash<QString, QString>()>;

  using QStyledItemDelegate::QStyledItemDelegate;

  // The names of the box's codes (a code with none shows alone); the list
  // is made wide enough for the longest entry.
  static void Nombrar(QComboBox* caja, const QHash<QString, QString>& nombres);
  static void Nombrar(QComboBox* caja, Lector lector);
  // An entry of the list as it is shown.
  static QString Texto(const QModelIndex& entrada);
  static QString TextoEntrada(const QString& codigo, const QString& nombre);

 protected:
  void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& entrada) const override;

 private:
  static DelegadoCodigoNombre* De(QComboBox* caja);
  void Aplicar(QComboBox* caja);

  QHash<QString, QString> nombres_;
  Lector lector_;
  // Codes read again once without a name found: not read again.
  QSet<QString> sinNombre_;
  bool aplicando_ = false;
};
