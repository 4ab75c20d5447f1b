#pragma once
#include <QString>
#include <QTableView>

// The open accounts list of the restaurant window: a table that says so,
// over its empty rows, when no account is open.
class VistaCuentasAbiertas : public QTableView {
 public:
  explicit VistaCuentasAbiertas(QWidget* parent = nullptr);

  // What is painted over the list: the empty-list text while the model has
  // no row, nothing otherwise.
  QString TextoVacio() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
};
