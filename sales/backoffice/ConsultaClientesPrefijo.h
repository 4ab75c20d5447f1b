#pragma once
#include <QString>
#include <QtGlobal>

#include <vector>

class clsDB;

// The customers offered while a code is typed into a customer box: the
// first codes in key order that begin with the typed text, with their
// names, read from the key index a page at a time and never the whole
// table. The range starts at the text itself, so the database walks the
// primary key from there and stops after one page.
class ConsultaClientesPrefijo {
 public:
  struct Cliente {
    QString idCliente;
    QString Descripcion;
  };
  static constexpr int kPagina = 50;

  explicit ConsultaClientesPrefijo(clsDB& db) : db_(db) {}

  // At most `cuantos` customers whose code begins with `prefijo` (in the
  // database's own comparison of codes), in code order; empty when the
  // query failed or nothing matches.
  std::vector<Cliente> Buscar(const QString& prefijo, int cuantos = kPagina);

  // The statement, with the prefix bound as its only value.
  QString Sql(int cuantos) const;

 private:
  clsDB& db_;
};
