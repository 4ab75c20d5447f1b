#pragma once
#include <QString>
#include <QVariantList>

#include <functional>
#include <vector>

class clsDB;

// The rows of a computed report table written as the fills write them: in
// blocks of a multi-row insert, all in one transaction, so a failure leaves
// none. Every full block goes through one statement prepared once; a
// shorter one (the last) on its own.
class EscrituraEnBloques {
 public:
  // `bloques`: each block's values, `columnas` of them a row; a full block
  // holds `filasPorBloque` rows. `insercion(n)`: the insert of n rows.
  // Whether the transaction committed.
  static bool Escribir(clsDB& db, const std::vector<QVariantList>& bloques, int columnas, int filasPorBloque,
                       const std::function<QString(int)>& insercion);
};
