#include "DepositosMercancia.h"

#include "codigos/ResolucionCodigoItem.h"
#include "traslados/ListaDepositos.h"

DepositosMercancia::DepositosMercancia(clsDB& db, QString usuario, QString inventario, bool entrada)
    : db_(db), usuario_(std::move(usuario)), inventario_(std::move(inventario)), entrada_(entrada) {
  if (inventario_.isEmpty()) inventario_ = ResolucionCodigoItem::InventarioActual();
}

bool DepositosMercancia::Llenar() {
  ListaDepositos lista(db_, usuario_, inventario_);
  ListaDepositos::Filtro f;
  f.Entrada = entrada_;
  f.Salida = !entrada_;
  QString inv = inventario_;
  lista.Llenar(f, inv);
  leido_ = true;
  // A failed read leaves the list empty; an empty one holds "DEF".
  ok_ = !lista.Codigos().isEmpty();
  codigos_ = lista.Codigos();
  seleccion_ = lista.Seleccion();
  // The document starts on the inventory's own warehouse when it may be
  // used, as the transfer and the adjustment windows do; it is never
  // added to a list that leaves it out.
  for (const QString& c : codigos_)
    if (c.compare(QStringLiteral("DEF"), Qt::CaseInsensitive) == 0) seleccion_ = c;
  return ok_;
}

bool DepositosMercancia::Permitido(const QString& deposito) {
  if (!leido_) Llenar();
  return ok_ && codigos_.contains(deposito.trimmed(), Qt::CaseInsensitive);
}
