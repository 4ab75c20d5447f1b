#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

class clsDB;

// Who and where a system adjustment is made for: the inventory, company and
// branch its rows belong to, the user its header names, and where its
// header gets its upload batch. The caller builds it once per document, so
// every move of the document hangs under the same values.
struct ContextoAjusteSistema {
  QString Inventario;
  QString Compania;
  QString Sede;
  QString Usuario;
  // The open upload batch of a company and branch, read on the connection
  // given (the one whose transaction writes the header): 0 when the rows
  // travel in no batch, below 0 when none could be had (the header is not
  // made).
  std::function<qint32(clsDB& db, const QString& compania, const QString& sede)> LoteAbierto;

  // The current company, branch and inventory, with the batch of the
  // exchange client (none while it is not installed); an empty user is the
  // one logged in to the application.
  static ContextoAjusteSistema Actual(const QString& usuario = {});
};
