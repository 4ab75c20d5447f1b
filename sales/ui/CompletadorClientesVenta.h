#pragma once
#include <QCompleter>

#include <memory>

#include "backoffice/ConsultaClientesPrefijo.h"

class QLineEdit;
class QStandardItemModel;
class clsDB;

// The completer of a customer code box: as the user types, the first page
// of customers whose code begins with the text, read from the database
// each time (the box never holds the whole customer table). Each entry is
// the code, with the customer's name beside it in the list.
class CompletadorClientesVenta : public QCompleter {
 public:
  CompletadorClientesVenta(clsDB& db, QLineEdit* caja, QObject* padre = nullptr);

  // Reads the page for the text (what typing does).
  void Actualizar(const QString& texto);
  int Filas() const;

 private:
  ConsultaClientesPrefijo consulta_;
  QStandardItemModel* modelo_;
};
