#include "backoffice/ConsultaClientesPrefijo.h"

#include <QSqlQuery>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"

QString ConsultaClientesPrefijo::Sql(int cuantos) const {
  // A range on the key instead of LIKE: SQLite only walks an index for LIKE
  // under its own case rules, and the range is the same on both engines.
  return db_.Sintaxis().LimitarRegistrosSQL(
      cuantos, QStringLiteral("SELECT idCliente, Descripcion FROM Clientes WHERE idCliente >= ? ORDER BY idCliente"));
}

std::vector<ConsultaClientesPrefijo::Cliente> ConsultaClientesPrefijo::Buscar(const QString& prefijo, int cuantos) {
  std::vector<Cliente> clientes;
  if (cuantos <= 0) return clientes;
  clientes.reserve(static_cast<size_t>(cuantos));
  const QString texto = prefijo.trimmed();
  bool seguir = true;
  db_.SentenciaReutilizable(Sql(cuantos)).Recorrer({texto}, [&](const QSqlQuery& r) {
    if (!seguir) return;
    const QString codigo = clsRecordset::TextoDe(r.value(0));
    // The walk leaves the prefix at the first code past it.
    if (!codigo.startsWith(texto, Qt::CaseInsensitive)) {
      seguir = false;
      return;
    }
    clientes.push_back({codigo, clsRecordset::TextoDe(r.value(1))});
  });
  return clientes;
}
